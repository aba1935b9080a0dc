// Prints the figures that stand in for listening to the shipped music: each piece's length, peak and
// RMS level as the build encoded it, and how different its form's parts are: as sound, the distance
// between their spectra (1 - cosine similarity of the amplitude at every semitone from C2 to C7; 0 is
// the same sound, 1 shares nothing), and as notes, the share of one part's notes (place in the part,
// pitch, instrument) that the other does not play. Usage: music_figures SOURCE_DIR DATA_DIR
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tools/synth/NoteName.h"
#include "tools/synth/OggVorbis.h"
#include "tools/synth/Recipe.h"

namespace {

// Energy at each semitone C2..C7 over `from`..`to` (frames) of the mono mix, from 4096-frame windows
// every quarter second (Goertzel, Hann window).
std::vector<double> Spectrum(const std::vector<double>& mono, int rate, size_t from, size_t to) {
    constexpr size_t kWindow = 4096;
    std::vector<double> bins(61, 0.0);
    for (size_t at = from; at + kWindow <= to; at += size_t(rate) / 4) {
        for (int b = 0; b < 61; ++b) {
            double w = 2 * std::numbers::pi * synth::NoteFrequency(36 + b) / rate;
            double c = 2 * std::cos(w), s1 = 0, s2 = 0;
            for (size_t i = 0; i < kWindow; ++i) {
                double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / (kWindow - 1));
                double s0 = mono[at + i] * hann + c * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            bins[size_t(b)] += s1 * s1 + s2 * s2 - c * s1 * s2;
        }
    }
    return bins;
}

double Distance(const std::vector<double>& a, const std::vector<double>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // Square roots: amplitude, so one loud note does not outweigh the rest of the part.
        double x = std::sqrt(a[i]), y = std::sqrt(b[i]);
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    return aa > 0 && bb > 0 ? 1 - ab / std::sqrt(aa * bb) : 1;
}

using NoteKey = std::tuple<long, int, int>;  // 1/96 beat from the part's start, MIDI note, instrument

std::set<NoteKey> NotesOf(const synth::Recipe& r, size_t part) {
    std::set<NoteKey> out;
    for (const synth::Track& t : r.tracks)
        if (t.formPart == int(part))
            for (const synth::Note& n : t.notes)
                out.emplace(std::lround((n.beat - r.form[part].startBeat) * 96), n.midi,
                            int(t.voice.instrument));
    return out;
}

// 1 - |a and b| / |a or b|.
double NoteDistance(const std::set<NoteKey>& a, const std::set<NoteKey>& b) {
    size_t both = 0;
    for (const NoteKey& k : a) both += b.count(k);
    size_t either = a.size() + b.size() - both;
    return either ? 1 - double(both) / double(either) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::fprintf(stderr, "usage: music_figures SOURCE_DIR DATA_DIR\n");
        return 2;
    }
    std::vector<fs::path> recipes;
    for (const auto& e : fs::directory_iterator(fs::path(argv[1]) / "content/sound"))
        if (e.path().stem().string().rfind("bgm_", 0) == 0) recipes.push_back(e.path());
    std::sort(recipes.begin(), recipes.end());
    std::printf("%-16s %8s %9s %6s %6s  %s\n", "piece", "length", "peak", "RMS", "size",
                "parts (spectral distance to the part before); over pairs of different parts: spectral min / "
                "mean, notes min / mean");
    for (const fs::path& path : recipes) {
        std::string name = path.stem().string();
        synth::RecipeResult r = synth::LoadRecipe(path.string());
        synth::PcmAudio a;
        std::string error;
        std::string file = std::string(argv[2]) + "/sound/" + name + ".ogg";
        if (!r.recipe || !synth::ReadOggVorbis(file, a, &error)) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), r.recipe ? error.c_str() : r.error.c_str());
            return 1;
        }
        double peak = 0, sum = 0;
        for (int16_t s : a.samples) {
            peak = std::max(peak, std::abs(s / 32768.0));
            sum += (s / 32768.0) * (s / 32768.0);
        }
        std::vector<double> mono(a.frames());
        for (size_t i = 0; i < mono.size(); ++i) {
            double m = 0;
            for (int c = 0; c < a.channels; ++c) m += a.samples[i * size_t(a.channels) + size_t(c)];
            mono[i] = m / a.channels / 32768.0;
        }
        std::vector<std::vector<double>> spectra;
        std::string parts;
        for (const synth::FormPart& p : r.recipe->form) {
            size_t from = size_t(p.startBeat * r.recipe->secondsPerBeat() * a.sampleRate);
            size_t to = std::min(mono.size(),
                                 size_t((p.startBeat + p.beats) * r.recipe->secondsPerBeat() * a.sampleRate));
            spectra.push_back(Spectrum(mono, a.sampleRate, from, to));
            char text[64];
            if (spectra.size() == 1)
                std::snprintf(text, sizeof text, "%s%+d", p.section.c_str(), p.transpose);
            else
                std::snprintf(text, sizeof text, " %s%+d (%.2f)", p.section.c_str(), p.transpose,
                              Distance(spectra[spectra.size() - 2], spectra.back()));
            parts += text;
        }
        std::vector<std::set<NoteKey>> notes;
        for (size_t i = 0; i < r.recipe->form.size(); ++i) notes.push_back(NotesOf(*r.recipe, i));
        double least = 1, total = 0, leastNotes = 1, totalNotes = 0;
        int pairs = 0;
        for (size_t i = 0; i < spectra.size(); ++i)
            for (size_t j = i + 1; j < spectra.size(); ++j) {
                if (notes[i] == notes[j]) continue;  // a part played again
                double d = Distance(spectra[i], spectra[j]), n = NoteDistance(notes[i], notes[j]);
                least = std::min(least, d);
                total += d;
                leastNotes = std::min(leastNotes, n);
                totalNotes += n;
                ++pairs;
            }
        std::printf("%-16s %7.1fs %6.1fdB %6.3f %5.2fM  %s; %.2f / %.2f, %.2f / %.2f\n", name.c_str(),
                    a.seconds(), 20 * std::log10(peak), std::sqrt(sum / double(a.samples.size())),
                    double(fs::file_size(file)) / (1 << 20), parts.c_str(), least,
                    pairs ? total / pairs : 0.0, leastNotes, pairs ? totalNotes / pairs : 0.0);
    }
    return 0;
}
