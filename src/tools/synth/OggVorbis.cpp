/*
 * Converts between interleaved 16-bit samples and Ogg Vorbis bytes, both held in memory, with thin
 * wrappers that read or write a file and put its path in front of the error. Encoding goes from
 * samples to float blocks, to Vorbis packets, to Ogg pages added to a string; Encoder owns the
 * library state and its Drain moves finished packets on after each block. Decoding lets vorbisfile
 * pull bytes from a string through ReadMemory. An empty string from the encoder means failure.
 */
#include "tools/synth/OggVorbis.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace synth {

namespace {

// A fixed stream serial: a random one would make every build's files differ.
constexpr int kSerial = 0x414c5950;
// Frames handed to the encoder at a time.
constexpr size_t kBlock = 4096;

void Append(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

// The encoder's state, torn down in the reverse order of its setup whatever way encoding ends.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Set only once dsp, block and stream are initialised. A refused format returns before that,
    // and the destructor must then leave those three alone.
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // Every packet the analysis has ready goes into pages; `flush` forces out a partial page.
    void Drain(std::string& out) {
        // Pages that fill up on the way are taken at once; the closing flush writes out what is
        // left, so no packet waits in the stream between calls.
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // The null packet hands the result to the bitrate layer, which gives out the finished
            // packets in the loop below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) Append(out, page);
            }
        }
        while (ogg_stream_flush(&stream, &page)) Append(out, page);
    }
};

// Follows fread: copies at most what is left, moves the position in `source` on and returns the
// number of items. With 10 bytes left, a request for 4096 items of one byte copies 10 and returns
// 10; the next returns 0, which ends the stream.
size_t ReadMemory(void* ptr, size_t size, size_t count, void* source) {
    auto* s = static_cast<std::pair<const std::string*, size_t>*>(source);
    size_t n = std::min(size * count, s->first->size() - s->second);
    std::memcpy(ptr, s->first->data() + s->second, n);
    s->second += n;
    return size ? n / size : 0;
}

// An empty file is read successfully as an empty string; it is the decoder that then refuses it.
bool ReadAll(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

}  // namespace

std::string EncodeOggVorbis(const PcmAudio& audio, double quality, std::string* error) {
    Encoder e;
    // Has to come before the analysis state is set up, because vorbis_analysis_init reads the
    // rate, channels and quality settings from info.
    if (vorbis_encode_init_vbr(&e.info, audio.channels, audio.sampleRate, float(quality)) != 0) {
        if (error)
            *error = "the Vorbis encoder takes no " + std::to_string(audio.channels) + " channels at " +
                     std::to_string(audio.sampleRate) + " Hz, quality " + std::to_string(quality);
        return {};
    }
    vorbis_comment_add_tag(&e.comment, "ENCODER", "alleypaw-synth");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, kSerial);
    e.analysing = true;

    std::string out;
    ogg_packet id, comments, codebooks;
    // A Vorbis stream must open with these three packets in this order; a decoder cannot read any
    // audio without them.
    vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &id);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page)) Append(out, page);  // audio starts on a page of its own

    // With no frames the loop is skipped, but the headers are already in `out`, so silence of
    // length zero is still not mistaken for a failure.
    const size_t frames = audio.frames();
    const size_t channels = size_t(audio.channels);
    for (size_t at = 0; at < frames; at += kBlock) {
        size_t n = std::min(kBlock, frames - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, int(n));
        // Splits interleaved samples into one float array per channel and scales them to -1..1: in
        // stereo, frame 5 comes from samples 10 and 11, and a value of 16384 becomes 0.5.
        for (size_t i = 0; i < n; ++i)
            for (size_t c = 0; c < channels; ++c)
                buffer[c][i] = float(audio.samples[(at + i) * channels + c]) / 32768.0f;
        vorbis_analysis_wrote(&e.dsp, int(n));
        e.Drain(out);
    }
    vorbis_analysis_wrote(&e.dsp, 0);  // end of stream: the last page carries the exact length
    e.Drain(out);
    return out;
}

bool WriteOggVorbis(const std::string& path, const PcmAudio& audio, double quality, std::string* error) {
    std::string bytes = EncodeOggVorbis(audio, quality, error);
    if (bytes.empty()) {
        // EncodeOggVorbis has filled `error` whenever it returns nothing, so there is a message to
        // put the path in front of.
        if (error) *error = path + ": " + *error;
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
        if (error) *error = path + ": cannot be written";
        return false;
    }
    return true;
}

bool DecodeOggVorbis(const std::string& bytes, PcmAudio& out, std::string* error) {
    std::pair<const std::string*, size_t> source{&bytes, 0};
    ov_callbacks callbacks{ReadMemory, nullptr, nullptr, nullptr};  // unseekable: read straight through
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) {
        if (error) *error = "not an Ogg Vorbis stream";
        return false;
    }
    // -1 asks for the stream now being read; rate and channel count are taken once, before any
    // samples are decoded.
    vorbis_info* info = ov_info(&file, -1);
    out.sampleRate = int(info->rate);
    out.channels = info->channels;
    out.samples.clear();
    char buffer[16384];
    int section = 0;
    bool ok = true;
    while (true) {
        // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. The result is a
        // byte count and may be less than the buffer holds: 4096 bytes are 2048 samples, or 1024
        // stereo frames.
        long n = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            if (error) *error = "the stream is damaged";
            // Leaves the loop instead of returning, so that ov_clear still runs. The samples
            // decoded up to here stay in `out`.
            ok = false;
            break;
        }
        const auto* s = reinterpret_cast<const int16_t*>(buffer);
        out.samples.insert(out.samples.end(), s, s + n / 2);
    }
    ov_clear(&file);
    return ok;
}

bool ReadOggVorbis(const std::string& path, PcmAudio& out, std::string* error) {
    std::string bytes;
    if (!ReadAll(path, bytes)) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    if (!DecodeOggVorbis(bytes, out, error)) {
        if (error) *error = path + ": " + *error;
        return false;
    }
    return true;
}

}  // namespace synth
