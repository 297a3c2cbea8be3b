#pragma once
// Pictures stretched to the exact pixels of a destination on the CPU: nearest pixel, each destination
// pixel taking the source pixel under its centre, mirrored as asked. The software renderer's own
// mirrored stretch goes through its rotation code and costs a millisecond for a figure's limb, which a
// walk that changes the hero's size at every step pays for every part at every frame.

#include <cstdint>

namespace sdl {

// 32-bit pixels, rows `pitch` bytes apart.
struct PixelRows {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

// `from` stretched onto the whole of `to`, copied as they are (alpha included).
void stretchPixels(const PixelRows& from, const PixelRows& to, bool mirrorX, bool mirrorY);

}  // namespace sdl
