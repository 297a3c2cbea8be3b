#pragma once
// Cut-scene video through FFmpeg: frames decoded in step with the game's clock and converted to
// RGBA for the renderer's streaming texture. The picture only; a missing file ends at once.

#include <filesystem>
#include <memory>

#include "engine/media/video_decoder.h"

namespace sdl {

class FfmpegVideoSystem final : public engine::VideoSystem {
  public:
    explicit FfmpegVideoSystem(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}
    std::unique_ptr<engine::VideoDecoder> open(const std::string& path) override;

  private:
    std::filesystem::path root_;
};

}  // namespace sdl
