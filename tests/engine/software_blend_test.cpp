// Tinted copies on the software renderer: the same pixels as SDL's own blitter.
#ifdef VIMBLE_HAVE_SDL

#include <gtest/gtest.h>

#include <random>
#include <string>

#include <SDL.h>

#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/software_blend.h"

namespace {

// Checks the project's own blending routines against SDL's blitter, which serves as the reference.
// The tests fill surfaces with random pixels from fixed seeds and duplicate the destination before
// anything is drawn. SDL then blends into the duplicate and the routine under test into the
// original, with the same tint, mode and clip, and the two must agree pixel for pixel. A last test
// checks that the copy routine returns false for requests it does not support.
sdl::SurfacePtr randomSurface(int w, int h, Uint32 format, std::mt19937& random) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    std::uniform_int_distribution<int> byte(0, 255), edge(0, 5), run(1, 9);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        int pick = 0, left = 0;
        for (int x = 0; x < w; ++x) {
            // Alpha at its edges often, and in runs (clear or opaque across whole groups of pixels, as
            // in a sprite's box): SDL treats 0 and 255 apart.
            if (left-- <= 0) {
                // Four of the six picks mean random alpha, the other two clear and opaque. A run
                // of 3 sets left to 2, so the next two pixels keep the pick and the one after
                // draws a new one.
                pick = edge(random);
                left = run(random) - 1;
            }
            // In a random run each pixel gets its own alpha, while clear and opaque runs hold a
            // single value.
            const Uint32 a = pick == 0 ? 0u : pick == 1 ? 255u : Uint32(byte(random));
            row[x] = a << 24 | Uint32(byte(random)) << 16 | Uint32(byte(random)) << 8 | Uint32(byte(random));
        }
    }
    return s;
}

sdl::SurfacePtr copyOf(const SDL_Surface& s) {
    // Converting to the surface's own format yields a separate surface with the same pixels. The
    // cast is there because SDL's signature takes a non-const pointer.
    return sdl::SurfacePtr(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&s), s.format->format, 0));
}

struct Case {
    const char* what;
    SDL_Color tint;
    SDL_BlendMode mode;
    Uint32 destFormat;
};

TEST(TintedCopy, MatchesSdlsBlitterPixelForPixel) {
    const Case cases[] = {
        {"a fade", {255, 255, 255, 46}, SDL_BLENDMODE_BLEND, SDL_PIXELFORMAT_RGB888},
        {"a coloured text", {255, 237, 199, 255}, SDL_BLENDMODE_BLEND, SDL_PIXELFORMAT_RGB888},
        {"a tinted fade", {20, 5, 13, 153}, SDL_BLENDMODE_BLEND, SDL_PIXELFORMAT_RGB888},
        {"onto a picture with alpha", {200, 100, 50, 128}, SDL_BLENDMODE_BLEND, SDL_PIXELFORMAT_ARGB8888},
        {"a light", {255, 220, 150, 180}, SDL_BLENDMODE_ADD, SDL_PIXELFORMAT_RGB888},
        {"a light onto alpha", {90, 255, 255, 255}, SDL_BLENDMODE_ADD, SDL_PIXELFORMAT_ARGB8888},
        {"an untinted light", {255, 255, 255, 255}, SDL_BLENDMODE_ADD, SDL_PIXELFORMAT_RGB888},
        {"a picture", {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, SDL_PIXELFORMAT_RGB888},
        {"a picture onto alpha", {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, SDL_PIXELFORMAT_ARGB8888},
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Full white at full alpha in blend mode changes nothing about the source, so this is an
        // ordinary alpha blend. Additive cases do not count as plain, even untinted.
        const bool plain = c.mode == SDL_BLENDMODE_BLEND && c.tint.r == 255 && c.tint.g == 255 &&
                           c.tint.b == 255 && c.tint.a == 255;
        if (plain && !sdl::kCopiesPlainBlends) continue;  // SDL draws those itself there
        // Widths that leave one to three pixels after the groups of four; a source rectangle inside.
        const sdl::SurfacePtr source = randomSurface(37, 23, SDL_PIXELFORMAT_ARGB8888, random);
        const sdl::SurfacePtr dest = randomSurface(41, 29, c.destFormat, random);
        const sdl::SurfacePtr expected = copyOf(*dest);
        const SDL_Rect from{2, 3, 31, 17};
        // The copy is 31×17, so it covers x from -3 to 27 and y from 14 to 30. Clipping leaves
        // columns 0 to 27 and rows 14 to 28, and the first visible source column is 2 + 3 = 5.
        const SDL_Point at{-3, 14};  // off the left edge and past the bottom
        const SDL_Rect clip{0, 2, 40, 27};

        // These settings belong to the SDL surface and affect only SDL's blit. The routine under
        // test gets the bare pixels and takes tint, mode and clip as arguments.
        SDL_SetSurfaceColorMod(source.get(), c.tint.r, c.tint.g, c.tint.b);
        SDL_SetSurfaceAlphaMod(source.get(), c.tint.a);
        SDL_SetSurfaceBlendMode(source.get(), c.mode);
        SDL_SetClipRect(expected.get(), &clip);
        // SDL writes the clipped rectangle back into this argument, so it needs a variable of its
        // own.
        SDL_Rect to{at.x, at.y, from.w, from.h};
        ASSERT_EQ(SDL_BlitSurface(source.get(), &from, expected.get(), &to), 0);

        const sdl::TintSource pixels{static_cast<const Uint8*>(source->pixels), source->pitch, source->w,
                                     source->h};
        // A refusal would leave the destination undrawn, so it ends the test here instead of
        // showing up as a mass of differing pixels.
        ASSERT_TRUE(sdl::tintedCopy(pixels, from, *dest, at, clip, c.tint, c.mode));
        int differing = 0;
        std::string first;
        for (int y = 0; y < dest->h; ++y)
            for (int x = 0; x < dest->w; ++x) {
                const Uint32 want = static_cast<const Uint32*>(expected->pixels)[y * expected->pitch / 4 + x];
                const Uint32 got = static_cast<const Uint32*>(dest->pixels)[y * dest->pitch / 4 + x];
                // An XRGB pixel's top byte shows nothing.
                const Uint32 shown = c.destFormat == SDL_PIXELFORMAT_RGB888 ? 0xFFFFFFu : 0xFFFFFFFFu;
                // The counter is raised only on a mismatch, so the text records the first one and
                // the total still covers the whole surface.
                if ((want & shown) != (got & shown) && differing++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(got) +
                            " instead of " + std::to_string(want);
            }
        EXPECT_EQ(differing, 0) << first;
    }
}

// Expects a 32-bit format and coordinates inside the surface, as neither is checked. The pitch is
// in bytes, hence the division by four.
Uint32 pixelAt(const SDL_Surface& s, int x, int y) {
    return static_cast<const Uint32*>(s.pixels)[y * s.pitch / 4 + x];
}

TEST(TintedFill, IsSdlsCopyOfAPictureOfOneColour) {
    struct Fill {
        const char* what;
        Uint32 colour;
        SDL_Color tint;
        SDL_BlendMode mode;
        Uint32 destFormat;
    };
    const Fill fills[] = {
        {"the fader, part way", 0xFF101010, {0, 0, 0, 140}, SDL_BLENDMODE_BLEND, SDL_PIXELFORMAT_RGB888},
        {"a veil with its own alpha",
         0x80402030,
         {255, 255, 255, 153},
         SDL_BLENDMODE_BLEND,
         SDL_PIXELFORMAT_ARGB8888},
        {"opaque black", 0xFF000000, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, SDL_PIXELFORMAT_RGB888},
        {"clear", 0x00FFFFFF, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, SDL_PIXELFORMAT_ARGB8888},
        {"a light", 0xC0FFE0A0, {255, 200, 100, 200}, SDL_BLENDMODE_ADD, SDL_PIXELFORMAT_ARGB8888},
    };
    std::mt19937 random(11);
    for (const Fill& f : fills) {
        SCOPED_TRACE(f.what);
        const sdl::SurfacePtr dest = randomSurface(23, 13, f.destFormat, random);
        const sdl::SurfacePtr expected = copyOf(*dest);
        // The fill spans x from -4 to 16 and y from 3 to 32. The clip cuts it to columns 1 to 16
        // and rows 3 to 11, so all four sides of the destination keep pixels that must not change.
        const SDL_Rect rect{-4, 3, 21, 30}, clip{1, 0, 22, 12};
        const sdl::SurfacePtr one(
            SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888));
        // SDL_FillRect stores the value without blending, so the surface holds exactly this
        // colour, alpha included, and stands for a picture of one colour.
        SDL_FillRect(one.get(), nullptr, f.colour);
        SDL_SetSurfaceColorMod(one.get(), f.tint.r, f.tint.g, f.tint.b);
        SDL_SetSurfaceAlphaMod(one.get(), f.tint.a);
        SDL_SetSurfaceBlendMode(one.get(), f.mode);
        SDL_SetClipRect(expected.get(), &clip);
        SDL_Rect to = rect;
        ASSERT_EQ(SDL_BlitSurface(one.get(), nullptr, expected.get(), &to), 0);

        ASSERT_TRUE(sdl::tintedFill(f.colour, rect, *dest, clip, f.tint, f.mode));
        // The top byte of an XRGB pixel is not part of the picture, so it is left out of the
        // comparison there. With ARGB the resulting alpha has to match as well.
        const Uint32 shown = f.destFormat == SDL_PIXELFORMAT_RGB888 ? 0xFFFFFFu : 0xFFFFFFFFu;
        for (int y = 0; y < dest->h; ++y)
            for (int x = 0; x < dest->w; ++x)
                ASSERT_EQ(pixelAt(*dest, x, y) & shown, pixelAt(*expected, x, y) & shown) << x << "," << y;
    }
}

TEST(TintedCopy, RefusesWhatItCannotDrawExactly) {
    std::mt19937 random(3);
    const sdl::SurfacePtr source = randomSurface(8, 8, SDL_PIXELFORMAT_ARGB8888, random);
    const sdl::SurfacePtr dest = randomSurface(8, 8, SDL_PIXELFORMAT_ARGB8888, random);
    const sdl::SurfacePtr rgb565(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565));
    const sdl::TintSource pixels{static_cast<const Uint8*>(source->pixels), source->pitch, 8, 8};
    // The second rectangle reaches to 4 + 8 = 12 in a source only 8 pixels wide and high.
    const SDL_Rect all{0, 0, 8, 8}, pastTheSource{4, 4, 8, 8};
    const SDL_Color fade{255, 255, 255, 100}, none{255, 255, 255, 255};
    // Each refused call departs from a supported one in a single respect: the source rectangle,
    // then a 16-bit destination, then the blend mode.
    EXPECT_FALSE(sdl::tintedCopy(pixels, pastTheSource, *dest, {0, 0}, all, fade, SDL_BLENDMODE_BLEND));
    EXPECT_FALSE(sdl::tintedCopy(pixels, all, *rgb565, {0, 0}, all, fade, SDL_BLENDMODE_BLEND));
    EXPECT_FALSE(sdl::tintedCopy(pixels, all, *dest, {0, 0}, all, fade, SDL_BLENDMODE_MOD));
    // An untinted blend is accepted exactly when the constant says so, which is also the condition
    // the pixel comparison uses to skip such cases.
    EXPECT_EQ(sdl::tintedCopy(pixels, all, *dest, {0, 0}, all, none, SDL_BLENDMODE_BLEND),
              sdl::kCopiesPlainBlends);
}

}  // namespace

#endif  // VIMBLE_HAVE_SDL
