#include "tools/synth/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/NoteName.h"
#include "tools/synth/Voice.h"

namespace synth {

namespace {

// Seconds of echo worth keeping: until the repeats fall below -40 dB.
double EchoTailSeconds(const Track& t, double secondsPerBeat) {
    if (t.echo <= 0) return 0;
    double repeats = t.echoFeedback > 0 ? std::ceil(std::log(0.01) / std::log(t.echoFeedback)) : 1;
    return std::min(10.0, (repeats + 1) * t.echoBeats * secondsPerBeat);
}

double NoteEndSeconds(const Note& n, const Track& t, double secondsPerBeat) {
    return (n.beat + n.length) * secondsPerBeat + std::max(t.voice.release, kMinRelease);
}

uint64_t NoteSeed(size_t track, size_t note) {
    return (uint64_t(track + 1) << 32) ^ uint64_t(note * 2654435761u);
}

}  // namespace

PcmAudio Render(const Recipe& recipe) {
    const int sr = recipe.sampleRate;
    const double spb = recipe.secondsPerBeat();

    double soundEnd = 0;  // where the last release and echo die away
    for (const Track& t : recipe.tracks) {
        double tail = EchoTailSeconds(t, spb);
        for (const Note& n : t.notes) soundEnd = std::max(soundEnd, NoteEndSeconds(n, t, spb) + tail);
    }
    size_t total = size_t(std::lround((recipe.lengthSeconds ? *recipe.lengthSeconds : soundEnd) * sr));
    total = std::max<size_t>(total, 1);
    size_t bufferLength = std::max(total, size_t(std::ceil(soundEnd * sr)) + 1);

    std::vector<double> left(bufferLength, 0.0), right(bufferLength, 0.0);
    std::vector<double> track;
    for (size_t ti = 0; ti < recipe.tracks.size(); ++ti) {
        const Track& t = recipe.tracks[ti];
        if (t.notes.empty()) continue;
        // A track of one section only sounds over that section and its tails: mixing only that span
        // keeps a long piece of many sections as quick to render as its notes.
        double first = t.notes.front().beat, last = 0;
        for (const Note& n : t.notes) {
            first = std::min(first, n.beat);
            last = std::max(last, NoteEndSeconds(n, t, spb));
        }
        size_t from = std::min(bufferLength, size_t(std::floor(first * spb * sr)));
        size_t to = std::min(bufferLength, size_t(std::ceil((last + EchoTailSeconds(t, spb)) * sr)) + 1);
        track.assign(to - from, 0.0);
        for (size_t ni = 0; ni < t.notes.size(); ++ni) {
            const Note& n = t.notes[ni];
            std::vector<float> v =
                RenderVoice(t.voice, NoteFrequency(n.midi), n.length * spb, n.velocity, sr, NoteSeed(ti, ni));
            size_t start = size_t(std::lround(n.beat * spb * sr)) - from;
            for (size_t i = 0; i < v.size() && start + i < track.size(); ++i) track[start + i] += v[i];
        }
        if (t.echo > 0) {
            size_t d = std::max<size_t>(1, size_t(std::lround(t.echoBeats * spb * sr)));
            std::vector<double> wet(track.size(), 0.0);
            for (size_t i = d; i < track.size(); ++i) wet[i] = track[i - d] + t.echoFeedback * wet[i - d];
            for (size_t i = 0; i < track.size(); ++i) track[i] += t.echo * wet[i];
        }
        double angle = (t.pan + 1) * std::numbers::pi / 4;  // equal power: the same loudness at every pan
        double gl = recipe.channels == 2 ? std::cos(angle) : 1.0;
        double gr = recipe.channels == 2 ? std::sin(angle) : 0.0;
        for (size_t i = 0; i < track.size(); ++i) {
            left[from + i] += track[i] * t.volume * gl;
            right[from + i] += track[i] * t.volume * gr;
        }
    }

    if (recipe.loop) {
        // What rings past the end belongs at the start of the next pass.
        for (size_t i = total; i < bufferLength; ++i) {
            left[i % total] += left[i];
            right[i % total] += right[i];
        }
    } else {
        // A length shorter than the sound cuts it: fade the cut rather than click.
        size_t fade = std::min(total, size_t(kMinRelease * sr));
        for (size_t i = 0; i < fade; ++i) {
            double g = double(i) / double(fade);
            left[total - 1 - i] *= g;
            right[total - 1 - i] *= g;
        }
    }

    double peak = 0;
    for (size_t i = 0; i < total; ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    double gain = peak > 0 ? std::pow(10.0, recipe.peakDb / 20) / peak : 0.0;

    PcmAudio out;
    out.sampleRate = sr;
    out.channels = recipe.channels;
    out.samples.reserve(total * size_t(recipe.channels));
    auto pcm = [](double x) { return int16_t(std::clamp(std::lround(x * 32767.0), -32768l, 32767l)); };
    for (size_t i = 0; i < total; ++i) {
        out.samples.push_back(pcm(left[i] * gain));
        if (recipe.channels == 2) out.samples.push_back(pcm(right[i] * gain));
    }
    return out;
}

}  // namespace synth
