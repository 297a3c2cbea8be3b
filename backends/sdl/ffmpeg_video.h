#pragma once
// Cut-scene video through FFmpeg: frames decoded in step with the game's clock and converted to
// RGBA for the renderer's streaming texture. The picture only; a missing file ends at once, and so do
// all videos when FFmpeg's libraries cannot be opened (they are opened at the first video).

#include <filesystem>
#include <memory>

#include "engine/media/video_decoder.h"

namespace sdl {

class FfmpegLibrary;

class FfmpegVideoSystem final : public engine::VideoSystem {
  public:
    explicit FfmpegVideoSystem(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}
    std::unique_ptr<engine::VideoDecoder> open(const std::string& path) override;

  private:
    std::filesystem::path root_;
    std::shared_ptr<const FfmpegLibrary> library_;
    bool triedLibrary_ = false;
};

}  // namespace sdl
