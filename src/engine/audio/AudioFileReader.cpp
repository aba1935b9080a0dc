/*
 * Reads a sound file's format, channels, sample rate and frame count by parsing its headers,
 * without decoding a sample. ReadFile measures the file, opens it and picks a parser by extension;
 * ReadWav walks the RIFF chunks from the front, while ReadOgg reads the first page and then
 * searches the file's tail. Both parsers take a seekable stream plus its size and use ReadAt for
 * absolute reads. A failure returns ok = false with a message that starts with the given name.
 */
#include "engine/audio/AudioFileReader.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {

namespace {

// Built byte by byte, so neither the host's byte order nor the pointer's alignment matters: 44 AC
// 00 00 gives 0xAC44 = 44100.
uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}
uint64_t Le64(const unsigned char* p) {
    return uint64_t(Le32(p)) | uint64_t(Le32(p + 4)) << 32;
}

bool ReadAt(std::istream& in, uint64_t offset, void* out, size_t n) {
    // An earlier short read leaves the fail bit set, and seekg would then do nothing, so the state
    // is cleared first.
    in.clear();
    in.seekg(std::streamoff(offset));
    in.read(static_cast<char*>(out), std::streamsize(n));
    return in.gcount() == std::streamsize(n);
}

AudioFileInfoResult Fail(const std::string& name, const std::string& what) {
    return {false, {}, name + ": " + what};
}

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

AudioFileInfoResult AudioFileReader::ReadFile(const std::string& path) {
    std::error_code ec;
    uint64_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) return Fail(path, "cannot be read");
    std::string ext = Lower(std::filesystem::path(path).extension().string());
    if (ext == ".wav") return ReadWav(in, size, path);
    if (ext == ".ogg") return ReadOgg(in, size, path);
    return Fail(path, "is neither a .wav nor an .ogg file");
}

AudioFileInfoResult AudioFileReader::ReadWav(std::istream& in, uint64_t size, const std::string& name) {
    unsigned char riff[12];
    if (size < 12 || !ReadAt(in, 0, riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return Fail(name, "not a WAV file (no RIFF/WAVE header)");
    AudioFileInfo info;
    info.format = AudioFormat::Wav;
    bool haveFormat = false;
    uint16_t blockAlign = 0;
    uint64_t at = 12;
    // Each pass needs a whole 8-byte chunk header. Offsets are 64-bit and a chunk size is at most
    // 32 bits, so the sums below cannot wrap.
    while (at + 8 <= size) {
        unsigned char head[8];
        if (!ReadAt(in, at, head, 8)) break;
        uint64_t chunkSize = Le32(head + 4);
        uint64_t body = at + 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (chunkSize < 16 || body + 16 > size || !ReadAt(in, body, fmt, 16))
                return Fail(name, "the fmt chunk is cut short (truncated file?)");
            uint16_t tag = Le16(fmt);
            if (tag != 1 && tag != 3 && tag != 0xFFFE)
                return Fail(name, "sample format " + std::to_string(tag) + " is not PCM or float");
            info.channels = Le16(fmt + 2);
            info.sampleRate = int(Le32(fmt + 4));
            blockAlign = Le16(fmt + 12);
            if (info.channels == 0 || info.sampleRate == 0 || blockAlign == 0)
                return Fail(name, "the fmt chunk gives no channels, rate or frame size");
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            // blockAlign is the divisor below and is set only by the fmt chunk, so the data cannot
            // be measured before it.
            if (!haveFormat) return Fail(name, "the data chunk comes before the fmt chunk");
            if (body + chunkSize > size)
                return Fail(name, "the data chunk holds " + std::to_string(chunkSize) +
                                      " bytes but the file ends after " + std::to_string(size - body) +
                                      " (truncated file?)");
            // A frame is one sample for every channel: 176400 bytes at 4 bytes a frame are 44100
            // frames. A trailing partial frame is dropped.
            info.frames = chunkSize / blockAlign;
            return {true, info, {}};
        }
        at = body + chunkSize + (chunkSize & 1);  // chunks are padded to an even size
    }
    return Fail(name, haveFormat ? "no data chunk (truncated file?)" : "no fmt chunk (truncated file?)");
}

AudioFileInfoResult AudioFileReader::ReadOgg(std::istream& in, uint64_t size, const std::string& name) {
    // First page: its first packet must be the Vorbis identification header.
    unsigned char page[27 + 255];
    if (size < 28 || !ReadAt(in, 0, page, 27) || std::memcmp(page, "OggS", 4) != 0)
        return Fail(name, "not an Ogg file (no OggS page)");
    // One byte, so at most 255 table entries, which is what the page buffer has room for after the
    // 27-byte header.
    unsigned segments = page[26];
    if (!ReadAt(in, 27, page + 27, segments))
        return Fail(name, "the first page is cut short (truncated file?)");
    unsigned char id[30];
    if (!ReadAt(in, 27 + segments, id, sizeof id))
        return Fail(name, "the first page is cut short (truncated file?)");
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return Fail(name, "not an Ogg Vorbis stream");
    // Kept to recognise this stream's own pages in the tail, where pages of another stream may be
    // mixed in.
    uint32_t serial = Le32(page + 14);
    AudioFileInfo info;
    info.format = AudioFormat::OggVorbis;
    info.channels = id[11];
    info.sampleRate = int(Le32(id + 12));
    if (info.channels == 0 || info.sampleRate == 0)
        return Fail(name, "the Vorbis header gives no channels or rate");

    // Last page of this stream with a granule position: the number of frames decoded by its end.
    // Pages are at most 64 KiB, so the tail holds at least one whole page header.
    uint64_t tailSize = std::min<uint64_t>(size, 70000);
    std::vector<unsigned char> tail(tailSize);
    if (!ReadAt(in, size - tailSize, tail.data(), tail.size()))
        return Fail(name, "cannot be read to its end");
    // Searches backwards, so the first match is the last page. It starts 27 bytes before the end
    // so that the header reads through p + 17 stay inside the buffer, and it leaves at i == 0
    // before the unsigned index can wrap.
    for (size_t i = tail.size() >= 27 ? tail.size() - 27 : 0;; --i) {
        const unsigned char* p = tail.data() + i;
        if (std::memcmp(p, "OggS", 4) == 0 && p[4] == 0 && Le32(p + 14) == serial) {
            uint64_t granule = Le64(p + 6);
            // All ones marks a page on which no packet ends; it has no position, so the search
            // goes on to an earlier page.
            if (granule != ~uint64_t(0)) {
                info.frames = granule;
                return {true, info, {}};
            }
        }
        if (i == 0) break;
    }
    return Fail(name, "no final Ogg page with a position (truncated file?)");
}

}  // namespace engine
