#pragma once
// What the engine asks of a video backend: open a file, step it in time, hand out the frame.

#include <memory>
#include <string>

#include "engine/canvas/renderer.h"

namespace engine {

class VideoDecoder {
  public:
    virtual ~VideoDecoder() = default;
    // Moves the video on by `seconds`; true when the shown frame changed.
    virtual bool advance(double seconds) = 0;
    virtual bool isFinished() const = 0;
    virtual const PixelFrame& frame() const = 0;
    virtual double duration() const = 0;  // seconds; 0 when unknown
};

class VideoSystem {
  public:
    virtual ~VideoSystem() = default;
    // A decoder for the file (path relative to the asset root), or null when it cannot be played
    // (logged once); the caller treats null as a video that has ended.
    virtual std::unique_ptr<VideoDecoder> open(const std::string& path) = 0;
};

}  // namespace engine
