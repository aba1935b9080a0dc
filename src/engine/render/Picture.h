#pragma once
// A picture from a PNG or SVG file, or from pixels made at run time (text, generated art).
// Sizes are in pixels of art at 1080p; world size = pixel size / pixelsPerUnit. The pixels are decoded
// (SVG rasterised) on first use, not at load, so start-up only reads file headers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// RGBA8, straight alpha, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// What decoding a picture needs, copied out of it so another thread can decode while it is in use.
struct PictureSource {
    std::string name, path, svgText, pngBytes;
    int width = 0, height = 0;
    bool isSvg = false;
};

class Picture {
  public:
    // Reads only what gives the size (PNG header, SVG width/height). Null with `error` set when the
    // file is missing, unreadable or not a PNG/SVG. The name is the file name without extension.
    static std::shared_ptr<Picture> Load(const std::string& path, std::string* error = nullptr);
    // SVG text already in memory (tests, generated art).
    static std::shared_ptr<Picture> FromSvg(std::string name, std::string svgText,
                                            std::string* error = nullptr);
    static std::shared_ptr<Picture> FromImage(std::string name, Image image);
    // Reads the size from a PNG or SVG already in memory; `name` is used in messages and as the name.
    static std::shared_ptr<Picture> FromBytes(std::string name, const std::string& bytes,
                                              std::string* error = nullptr);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Normalised pivot, (0,0) bottom-left, (0.5,0) bottom centre (world sprites), (0.5,0.5) centre (UI).
    Vec2 pivot{0.5f, 0.0f};
    float pixelsPerUnit = 100.0f;
    Vec2 worldSize() const { return {width_ / pixelsPerUnit, height_ / pixelsPerUnit}; }

    // The pixels at `scale` × the art size (SVG is rasterised at that size; PNG is returned as it is).
    // Decoded once per scale and kept (the few most recent scales: a window resized again and again
    // does not pile up copies). Null when decoding fails; lastDecodeError() then says why.
    const Image* Pixels(float scale = 1.0f) const;
    const std::string& lastDecodeError() const { return decodeError_; }
    // Decoding apart from the picture, on any thread: what Pixels does before it keeps the result.
    // `scale` as DecodeScale gives it. Null with `error` set when it fails.
    PictureSource source() const;
    static std::unique_ptr<Image> Decode(const PictureSource& source, float scale, std::string* error);
    // The scale Pixels(scale) decodes at: 1 for raster pictures, `scale` (1 when not positive) for SVG.
    float DecodeScale(float scale) const;
    // Keeps pixels decoded elsewhere as Pixels(scale) would have made them; pixels already kept for
    // that scale win and `image` is dropped. Answers what Pixels(scale) now answers (null image: null).
    const Image* AdoptPixels(float scale, std::unique_ptr<Image> image) const;
    // Whether Pixels(scale) would answer without decoding.
    bool HasPixels(float scale) const;
    bool isSvg() const { return isSvg_; }

    // New pixels for a picture made at run time (text re-rendered in place): the size follows the
    // image and version() is bumped so backends upload it again.
    void ReplaceImage(Image image);

    // A slot for the render backend's texture of this picture (owned by the backend's cache).
    mutable std::shared_ptr<void> backendTexture;
    mutable uint64_t backendTextureKey = 0;
    // Bumped when the pixels change (text pictures re-rendered in place).
    uint64_t version() const { return version_; }

  private:
    Picture() = default;
    std::string name_, path_;
    std::string svgText_;  // SVG kept in memory when made FromSvg
    int width_ = 0, height_ = 0;
    bool isSvg_ = false;
    uint64_t version_ = 1;
    std::string pngBytes_;  // PNG kept in memory when made FromBytes
    mutable std::vector<std::pair<float, std::unique_ptr<Image>>> decoded_;
    mutable std::string decodeError_;
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace engine
