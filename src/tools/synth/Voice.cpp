#include "tools/synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// splitmix64: tiny, and its sequence is ours, not a library's, so output bytes never change under us.
class Noise {
  public:
    explicit Noise(uint64_t seed) : state_(seed) {}
    double Next() {  // -1..1
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        return double(z >> 11) / double(1ull << 52) - 1.0;
    }

  private:
    uint64_t state_;
};

class OnePoleLowPass {
  public:
    OnePoleLowPass(double cutoff, int sampleRate) : a_(1 - std::exp(-kTwoPi * cutoff / sampleRate)) {}
    double Process(double x) { return y_ += a_ * (x - y_); }

  private:
    double a_;
    double y_ = 0;
};

// Level of the note's gate: a raised-cosine rise, held, then a raised-cosine fall from wherever the
// level was when the gate closed. Smooth at both ends, so no step reaches the output.
class GateEnvelope {
  public:
    GateEnvelope(double attack, double gate, double release)
        : attack_(std::max(attack, kMinAttack)),
          gate_(gate),
          release_(std::max(release, kMinRelease)),
          levelAtGate_(Rise(gate)) {}
    double total() const { return gate_ + release_; }
    double At(double t) const {
        if (t < gate_) return Rise(t);
        double k = (t - gate_) / release_;
        if (k >= 1) return 0;
        return levelAtGate_ * 0.5 * (1 + std::cos(std::numbers::pi * k));
    }

  private:
    double Rise(double t) const {
        return t >= attack_ ? 1.0 : 0.5 * (1 - std::cos(std::numbers::pi * t / attack_));
    }
    double attack_, gate_, release_, levelAtGate_;
};

// Falls by 60 dB over `seconds`.
double Decay60(double t, double seconds) {
    return std::exp(-6.907755 * t / seconds);
}

double PolyBlep(double phase, double dt) {
    if (phase < dt) {
        double x = phase / dt;
        return x + x - x * x - 1;
    }
    if (phase > 1 - dt) {
        double x = (phase - 1) / dt;
        return x * x + x + x + 1;
    }
    return 0;
}

void RenderPluck(const VoiceDef& v, double f, std::vector<float>& out, int sr, uint64_t seed) {
    // Karplus–Strong: a burst of softened noise circulating through a delay of one period, averaged on
    // every pass. The averaging adds half a sample of delay, taken off the line so the pitch stays true.
    double period = sr / f;
    double delay = std::max(2.0, period - 0.5);
    double loopGain = std::min(0.99995, std::pow(0.001, 1.0 / (v.decay * f)));
    Noise noise(seed);
    OnePoleLowPass soften(200 + 9000 * v.brightness * v.brightness, sr);
    size_t burst = size_t(std::lround(period));
    std::vector<double> excitation(burst);
    double mean = 0;
    for (auto& e : excitation) mean += (e = soften.Process(noise.Next()));
    mean /= double(std::max<size_t>(burst, 1));
    for (auto& e : excitation) e -= mean;  // no DC offset left ringing in the loop
    std::vector<double> y(out.size());
    auto past = [&](double back, size_t n) {
        double pos = double(n) - back;
        if (pos < 0) return 0.0;
        size_t i = size_t(pos);
        double frac = pos - double(i);
        double a = y[i];
        double b = i + 1 < n ? y[i + 1] : a;
        return a + (b - a) * frac;
    };
    for (size_t n = 0; n < out.size(); ++n) {
        double x = n < burst ? excitation[n] : 0.0;
        y[n] = x + loopGain * 0.5 * (past(delay, n) + past(delay + 1, n));
        out[n] = float(y[n] * 1.6);
    }
}

void RenderMallet(const VoiceDef& v, double f, double velocity, std::vector<float>& out, int sr) {
    // Two-operator FM whose modulation dies away faster than the tone: a bright strike, a round ring.
    double index = v.index * (0.4 + 0.6 * v.brightness) * std::sqrt(velocity);
    for (size_t n = 0; n < out.size(); ++n) {
        double t = double(n) / sr;
        double mod = index * Decay60(t, v.decay * 0.35) * std::sin(kTwoPi * v.ratio * f * t);
        out[n] = float(std::sin(kTwoPi * f * t + mod) * Decay60(t, v.decay));
    }
}

double SustainShape(const VoiceDef& v, double t) {
    return v.sustain + (1 - v.sustain) * std::exp(-3 * t / std::max(v.decay, 0.01));
}

void RenderLead(const VoiceDef& v, double f, std::vector<float>& out, int sr) {
    // A band-limited square through two gentle low-pass poles: hollow and soft, never buzzing. The
    // vibrato fades in, so short notes stay straight.
    OnePoleLowPass lp1(v.cutoff, sr), lp2(v.cutoff, sr);
    double phase = 0;
    for (size_t n = 0; n < out.size(); ++n) {
        double t = double(n) / sr;
        double vib = v.vibrato * std::min(1.0, std::max(0.0, (t - 0.15) / 0.25)) * std::sin(kTwoPi * 5 * t);
        double dt = f * std::pow(2.0, vib / 12) / sr;
        double sq =
            (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
        phase += dt;
        if (phase >= 1) phase -= 1;
        out[n] = float(lp2.Process(lp1.Process(sq)) * 0.7 * SustainShape(v, t));
    }
}

void RenderBass(const VoiceDef& v, double f, std::vector<float>& out, int sr) {
    for (size_t n = 0; n < out.size(); ++n) {
        double t = double(n) / sr;
        double w = kTwoPi * f * t;
        double tone = std::sin(w) + 0.3 * std::sin(2 * w) + 0.08 * std::sin(3 * w);
        out[n] = float(tone * 0.75 * SustainShape(v, t));
    }
}

void RenderNoise(const VoiceDef& v, std::vector<float>& out, int sr, uint64_t seed) {
    Noise noise(seed);
    OnePoleLowPass lp1(v.cutoff, sr), lp2(v.cutoff, sr);
    double gain = std::min(6.0, std::sqrt(sr / (2.0 * v.cutoff)));  // keeps the level steady across cutoffs
    for (auto& s : out) s = float(lp2.Process(lp1.Process(noise.Next())) * gain);
}

void RenderKick(const VoiceDef& v, double f, std::vector<float>& out, int sr) {
    // A sine swept down from well above the note onto it: a round thump with no click on top.
    double phase = 0;
    for (size_t n = 0; n < out.size(); ++n) {
        double t = double(n) / sr;
        double freq = f + 2 * f * std::exp(-t / 0.03);
        phase += kTwoPi * freq / sr;
        out[n] = float(std::sin(phase) * Decay60(t, v.decay));
    }
}

void RenderShaker(const VoiceDef& v, std::vector<float>& out, int sr, uint64_t seed) {
    Noise noise(seed);
    OnePoleLowPass body(1500, sr), top(v.cutoff, sr);
    for (size_t n = 0; n < out.size(); ++n) {
        double x = noise.Next();
        double high = x - body.Process(x);  // only the hiss, not the rumble
        out[n] = float(top.Process(high) * Decay60(double(n) / sr, v.decay));
    }
}

}  // namespace

std::vector<float> RenderVoice(const VoiceDef& v, double frequency, double gateSeconds, double velocity,
                               int sampleRate, uint64_t seed) {
    GateEnvelope gate(v.attack, gateSeconds, v.release);
    std::vector<float> out(size_t(std::ceil(gate.total() * sampleRate)), 0.0f);
    switch (v.instrument) {
        case Instrument::Pluck:
            RenderPluck(v, frequency, out, sampleRate, seed);
            break;
        case Instrument::Mallet:
            RenderMallet(v, frequency, velocity, out, sampleRate);
            break;
        case Instrument::Lead:
            RenderLead(v, frequency, out, sampleRate);
            break;
        case Instrument::Bass:
            RenderBass(v, frequency, out, sampleRate);
            break;
        case Instrument::Noise:
            RenderNoise(v, out, sampleRate, seed);
            break;
        case Instrument::Kick:
            RenderKick(v, frequency, out, sampleRate);
            break;
        case Instrument::Shaker:
            RenderShaker(v, out, sampleRate, seed);
            break;
    }
    for (size_t n = 0; n < out.size(); ++n) out[n] *= float(velocity * gate.At(double(n) / sampleRate));
    return out;
}

}  // namespace synth
