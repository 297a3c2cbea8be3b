/*
 * Checks stretchPixels on tiny pictures whose pixels are numbered, so that a result can be written
 * down as a list of source pixel numbers. A test makes a source and a destination Picture, passes
 * both as row views, and reads the destination back through all(), or byte by byte where the
 * padding matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "backends/sdl/pixel_stretch.h"

namespace {

// A picture of `width` x `height` pixels numbered row by row from 1, with padding at each row's end.
struct Picture {
    int width, height, pitch;
    std::vector<std::uint8_t> bytes;
    // The 8 spare bytes make the pitch differ from the row's width (24 bytes for 4 pixels), so
    // code that steps by width instead of pitch gives wrong rows. Without `numbered` the pixels
    // stay 0.
    Picture(int w, int h, bool numbered)
        : width(w), height(h), pitch(w * 4 + 8), bytes(std::size_t(pitch * h)) {
        for (int i = 0; numbered && i < w * h; ++i) set(i % w, i / w, std::uint32_t(i + 1));
    }
    // The view points into `bytes`, so it is good only while this picture lives.
    sdl::PixelRows rows() { return {bytes.data(), width, height, pitch}; }
    std::uint32_t at(int x, int y) const {
        std::uint32_t v = 0;
        std::memcpy(&v, bytes.data() + y * pitch + x * 4, 4);
        return v;
    }
    void set(int x, int y, std::uint32_t v) { std::memcpy(bytes.data() + y * pitch + x * 4, &v, 4); }
    std::vector<std::uint32_t> all() const {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) out.push_back(at(x, y));
        return out;
    }
};

TEST(PixelStretch, EachPixelTakesTheSourcePixelUnderItsCentre) {
    struct Case {
        const char* what;
        int fromW, fromH, toW, toH;
        bool mirrorX, mirrorY;
        // Halving puts the first centre at 0.5 x 4 / 2 = 1.0 across and 0.5 x 2 / 1 = 1.0 down. A
        // centre on a border takes the later pixel, so that is column 1, row 1: pixel 6.
        std::vector<std::uint32_t> expected;
    };
    // The source: 1 2 3 4 / 5 6 7 8.
    const std::vector<Case> cases = {
        {"copied as it is", 4, 2, 4, 2, false, false, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"mirrored across", 4, 2, 4, 2, true, false, {4, 3, 2, 1, 8, 7, 6, 5}},
        {"mirrored upside down", 4, 2, 4, 2, false, true, {5, 6, 7, 8, 1, 2, 3, 4}},
        {"halved", 4, 2, 2, 1, false, false, {6, 8}},
        {"grown, rows repeated", 4, 2, 8, 3, false, false, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6,
                                                            7, 7, 8, 8, 5, 5, 6, 6, 7, 7, 8, 8}},
        {"shrunk by a pixel", 4, 2, 3, 2, false, false, {1, 3, 4, 5, 7, 8}},
        {"shrunk by a pixel and mirrored: the mirror image", 4, 2, 3, 2, true, false, {4, 3, 1, 8, 7, 5}},
    };
    for (const Case& c : cases) {
        Picture from(c.fromW, c.fromH, true), to(c.toW, c.toH, false);
        sdl::stretchPixels(from.rows(), to.rows(), c.mirrorX, c.mirrorY);
        EXPECT_EQ(to.all(), c.expected) << c.what;
    }
}

TEST(PixelStretch, NothingIsWrittenPastTheDestinationRows) {
    Picture from(3, 3, true), to(5, 4, false);
    std::memset(to.bytes.data(), 0xAB, to.bytes.size());
    sdl::stretchPixels(from.rows(), to.rows(), false, false);
    // Looks at the padding alone: for a row of 5 pixels, bytes 20 to 27.
    for (int y = 0; y < to.height; ++y)
        for (int b = to.width * 4; b < to.pitch; ++b)
            EXPECT_EQ(to.bytes[std::size_t(y * to.pitch + b)], 0xAB);
}

}  // namespace
