#pragma once
// Tinted copies for SDL's software renderer. A copy whose colour or alpha is modulated (a fade, a
// veil, every text) takes SDL's generic per-pixel blitter, which costs ten times a plain blend:
// this one computes the same pixels, bit for bit, four at a time. A plain blend (every picture of a
// room) it computes four at a time too, where SDL's blitter takes each pixel on its own.

#include <SDL.h>

namespace sdl {

// A rectangle of ARGB8888 pixels to copy from.
struct TintSource {
    const Uint8* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
};

// Whether tintedCopy() also draws untinted blends (most pictures): SDL's blitter for those rounds
// differently, and that rounding is known only for the one it takes on x86 processors. Elsewhere SDL
// draws them itself.
#if defined(__SSE2__)
inline constexpr bool kCopiesPlainBlends = true;
#else
inline constexpr bool kCopiesPlainBlends = false;
#endif

// Whether tintedCopy() draws onto pixels of this format (the window's and the offscreen picture's)
// in this blend mode and tint.
bool tintedCopyFits(Uint32 destFormat, SDL_BlendMode mode, SDL_Color tint);
bool tintedFillFits(Uint32 destFormat, SDL_BlendMode mode);

// What SDL_BlitSurface does with `sourceRect` of `source` at `at` on `dest` with the surface's colour
// and alpha modulation `tint` and blend mode `mode`, cut to `clip` (dest pixels) and to the dest.
// The source rectangle must lie inside the source. False (nothing drawn) when it cannot.
bool tintedCopy(const TintSource& source, const SDL_Rect& sourceRect, SDL_Surface& dest, SDL_Point at,
                const SDL_Rect& clip, SDL_Color tint, SDL_BlendMode mode);

// The same for a picture of one colour (`pixel`, ARGB8888) drawn over `rect`: a fill, however far
// the picture is stretched.
bool tintedFill(Uint32 pixel, const SDL_Rect& rect, SDL_Surface& dest, const SDL_Rect& clip, SDL_Color tint,
                SDL_BlendMode mode);

// Whether every one of `surface`'s ARGB8888 pixels is fully opaque, but for its outermost ring: a
// picture rasterised to whole pixels has soft edges where its size is not whole.
bool opaqueInside(const SDL_Surface& surface);

// The one colour of all of `surface`'s ARGB8888 pixels, if they have one.
bool uniformColour(const SDL_Surface& surface, Uint32& pixel);

}  // namespace sdl
