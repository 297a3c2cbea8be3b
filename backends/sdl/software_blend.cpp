/*
 * Blends pictures and flat colours straight into the pixels of a 32-bit surface. A fill or copy
 * first checks format and blend mode, cuts its rectangle to the surface and the clip, locks the
 * surface if it must, and then works row by row. With SSE2 a row goes four pixels at a time and
 * the remainder one by one, so the vector and scalar versions must round alike, or the last pixels
 * of a row would differ from their neighbours. True means the request is dealt with, even if
 * nothing changed; false means no pixel was touched and the caller has to draw it another way. Two
 * read-only scans tell whether a surface is opaque inside its border or of one colour.
 */
#include "backends/sdl/software_blend.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sdl {

namespace {

// x / 255 for every x of 16 bits.
constexpr Uint32 div255(Uint32 x) {
    // Multiplying by 0x8081 and shifting by 23 rounds down like the integer division. The largest
    // 16-bit x gives 65535 * 32897 = 2155904895, which still fits 32 unsigned bits.
    return (x * 0x8081u) >> 23;
}

// SDL's blitter, one pixel: the tint, the source premultiplied by its alpha, then blended or added.
// Channels are B, G, R, A in memory order; the alpha of an XRGB destination stays 0.
struct Tint {
    // tintFor() fills this struct by position, so the order of the fields matters.
    Uint32 channel[4];  // B, G, R, A
    bool add = false;
    bool destAlpha = false;
};

// The source pixel tinted and premultiplied by its alpha: B, G, R, A.
struct Tinted {
    Uint32 channel[4];
};

// Alpha has to be finished in the first loop, because the second multiplies the colours by the
// tinted alpha. With a white tint, 0x80FF0000 gives alpha 128 and red 255, and then red 255 * 128
// / 255 = 128.
Tinted tinted(Uint32 s, const Tint& t) {
    Tinted out;
    for (int i = 0; i < 4; ++i) out.channel[i] = div255(((s >> (8 * i)) & 0xFF) * t.channel[i]);
    for (int i = 0; i < 3; ++i) out.channel[i] = div255(out.channel[i] * out.channel[3]);
    return out;
}

// The blend needs no clamp: a premultiplied channel is at most a, and the destination's share at
// most 255 - a. With a = 128, a source channel of 128 over 100 gives 128 + 12700 / 255 = 128 + 49
// = 177. Adding can pass 255, so it is clamped, and it leaves the destination's alpha alone.
Uint32 combined(const Tinted& src, Uint32 d, const Tint& t) {
    const Uint32 a = src.channel[3];
    Uint32 out = 0;
    for (int i = 0; i < 3; ++i) {
        const Uint32 dst = (d >> (8 * i)) & 0xFF;
        const Uint32 v =
            t.add ? std::min(255u, src.channel[i] + dst) : src.channel[i] + div255((255 - a) * dst);
        out |= v << (8 * i);
    }
    const Uint32 dstA = d >> 24;
    if (t.destAlpha) out |= (t.add ? dstA : a + div255((255 - a) * dstA)) << 24;
    return out;
}

Uint32 tintOne(Uint32 s, Uint32 d, const Tint& t) {
    return combined(tinted(s, t), d, t);
}

#if defined(__SSE2__)
// The high half of the product is already a shift by 16, and 7 more make the 23 of the scalar
// version. The multiplication is unsigned, so the cast to short only carries the bits.
__m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Two pixels widened to 16 bits a channel.
__m128i tintTwo(__m128i s, __m128i d, __m128i tint, __m128i alphaLane, const Tint& t) {
    // Both factors are at most 255, so the product is at most 65025 and the low 16 bits hold all
    // of it.
    s = div255(_mm_mullo_epi16(s, tint));
    // The alpha of each pixel in its four lanes, then 255 in the alpha lane: the premultiplication
    // leaves the alpha as it is.
    const __m128i a =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i byColour =
        _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, _mm_set1_epi16(255)));
    // In the alpha lane this is alpha * 255 / 255, which gives alpha back exactly.
    s = div255(_mm_mullo_epi16(s, byColour));
    __m128i out;
    if (t.add) {
        // The signed minimum will do, since two channels add up to 510 at most.
        const __m128i sum = _mm_min_epi16(_mm_add_epi16(s, d), _mm_set1_epi16(255));
        out = _mm_or_si128(_mm_andnot_si128(alphaLane, sum), _mm_and_si128(alphaLane, d));
    } else {
        const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), a);
        out = _mm_add_epi16(s, div255(_mm_mullo_epi16(inverse, d)));
    }
    return t.destAlpha ? out : _mm_andnot_si128(alphaLane, out);
}

// SDL's blitter for an untinted blend onto four bytes a pixel (its MMX one, on every x86 processor),
// one pixel: a clear pixel leaves the destination, an opaque one replaces it whole, and the rest
// weigh each channel by shifts of eight rather than by 255, alpha included.
Uint32 plainBlendOne(Uint32 s, Uint32 d) {
    // The two early returns matter because the shifts lose a little: a clear pixel over 255 would
    // come out as 255 * 255 >> 8 = 254. In between, the loss stays: white at alpha 128 over opaque
    // white gives 127 + 126 = 253 in the colours and in the alpha.
    const Uint32 a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    Uint32 out = 0;
    for (int i = 0; i < 4; ++i) {
        const Uint32 weight = i == 3 ? 255 : a;
        out |= ((((s >> (8 * i)) & 0xFF) * weight >> 8) + (((d >> (8 * i)) & 0xFF) * (255 - a) >> 8))
               << (8 * i);
    }
    return out;
}

// Two pixels widened to 16 bits a channel, blended as plainBlendOne() does between the clear and
// the opaque.
__m128i plainBlendTwo(__m128i s, __m128i d, __m128i alphaLane) {
    const __m128i a =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    // Alpha is at most 255, so OR with 255 gives exactly 255 in the alpha lane, the same weight
    // plainBlendOne() uses there.
    const __m128i byColour = _mm_or_si128(a, _mm_and_si128(alphaLane, _mm_set1_epi16(255)));
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, byColour), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, inverse), 8));
}

// A group of four that is all clear or all opaque takes a short way; a mixed group is blended
// whole and then sorted out pixel by pixel.
void plainBlendRow(const Uint32* src, Uint32* dst, int n) {
    const __m128i zero = _mm_setzero_si128();
    // The arguments run from the highest lane down, so the set lanes are 3 and 7, the alphas of
    // the two pixels.
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i alpha = _mm_and_si128(s, alphaBytes);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero), opaque = _mm_cmpeq_epi32(alpha, alphaBytes);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;  // most of a sprite's box
        auto* to = reinterpret_cast<__m128i*>(dst + i);
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {  // most of its inside
            _mm_storeu_si128(to, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(to);
        const __m128i blended = _mm_packus_epi16(
            plainBlendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alphaLane),
            plainBlendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alphaLane));
        // Clear and opaque pixels in a mixed group take the destination or the source unchanged,
        // as the early returns of plainBlendOne() do; the blended value would be slightly too dark
        // for them.
        const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s));
        _mm_storeu_si128(to, _mm_or_si128(kept, _mm_andnot_si128(_mm_or_si128(clear, opaque), blended)));
    }
    for (; i < n; ++i) dst[i] = plainBlendOne(src[i], dst[i]);
}

void tintRow(const Uint32* src, Uint32* dst, int n, const Tint& t) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint =
        _mm_set_epi16(short(t.channel[3]), short(t.channel[2]), short(t.channel[1]), short(t.channel[0]),
                      short(t.channel[3]), short(t.channel[2]), short(t.channel[1]), short(t.channel[0]));
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Four clear pixels leave the destination as it is (most of a sprite's box).
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaBytes), zero)) == 0xFFFF) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo =
            tintTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tint, alphaLane, t);
        const __m128i hi =
            tintTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), tint, alphaLane, t);
        // The lanes are already within 0 to 255, so the saturating pack loses nothing.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
    for (; i < n; ++i) dst[i] = tintOne(src[i], dst[i], t);
}

// The colour arrives tinted and premultiplied, so its alpha and the inverse are worked out once
// for the row and only the destination is read per pixel.
void fillRow(const Tinted& src, Uint32* dst, int n, const Tint& t) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const auto lanes = [](Uint32 b, Uint32 g, Uint32 r, Uint32 a) {
        return _mm_set_epi16(short(a), short(r), short(g), short(b), short(a), short(r), short(g), short(b));
    };
    const __m128i colour = lanes(src.channel[0], src.channel[1], src.channel[2], src.channel[3]);
    const Uint32 a = src.channel[3];
    const __m128i inverse = _mm_set1_epi16(short(255 - a));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i out[2];
        for (int half = 0; half < 2; ++half) {
            const __m128i wide = half ? _mm_unpackhi_epi8(d, zero) : _mm_unpacklo_epi8(d, zero);
            __m128i v;
            if (t.add) {
                const __m128i sum = _mm_min_epi16(_mm_add_epi16(colour, wide), _mm_set1_epi16(255));
                v = _mm_or_si128(_mm_andnot_si128(alphaLane, sum), _mm_and_si128(alphaLane, wide));
            } else {
                v = _mm_add_epi16(colour, div255(_mm_mullo_epi16(inverse, wide)));
            }
            out[half] = t.destAlpha ? v : _mm_andnot_si128(alphaLane, v);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(out[0], out[1]));
    }
    for (; i < n; ++i) dst[i] = combined(src, dst[i], t);
}
#else
// This draws nothing, so kCopiesPlainBlends has to be false wherever it is built: tintedCopy()
// would otherwise call it and still report success.
void plainBlendRow(const Uint32*, Uint32*, int) {}  // never asked for: SDL blends these itself

void tintRow(const Uint32* src, Uint32* dst, int n, const Tint& t) {
    for (int i = 0; i < n; ++i) dst[i] = tintOne(src[i], dst[i], t);
}

void fillRow(const Tinted& src, Uint32* dst, int n, const Tint& t) {
    for (int i = 0; i < n; ++i) dst[i] = combined(src, dst[i], t);
}
#endif

}  // namespace

bool tintedCopyFits(Uint32 destFormat, SDL_BlendMode mode, SDL_Color tint) {
    // The AND of the four channels is 0xFF only when all of them are 255; a white tint at alpha
    // 128 gives 128 and counts as tinted.
    const bool tinted = (tint.r & tint.g & tint.b & tint.a) != 0xFF;
    return (destFormat == SDL_PIXELFORMAT_ARGB8888 || destFormat == SDL_PIXELFORMAT_RGB888) &&
           (mode == SDL_BLENDMODE_ADD || (mode == SDL_BLENDMODE_BLEND && (tinted || kCopiesPlainBlends)));
}

// Unlike a copy, a fill is taken in blend mode whether its tint is plain white or not.
bool tintedFillFits(Uint32 destFormat, SDL_BlendMode mode) {
    return (destFormat == SDL_PIXELFORMAT_ARGB8888 || destFormat == SDL_PIXELFORMAT_RGB888) &&
           (mode == SDL_BLENDMODE_ADD || mode == SDL_BLENDMODE_BLEND);
}

namespace {

// `drawn` is `wanted` cut to the surface and the clip; false when nothing of it shows.
bool visiblePart(const SDL_Rect& wanted, const SDL_Surface& dest, const SDL_Rect& clip, SDL_Rect& drawn) {
    const SDL_Rect surface{0, 0, dest.w, dest.h};
    SDL_Rect onSurface{};
    return SDL_IntersectRect(&wanted, &surface, &onSurface) && SDL_IntersectRect(&onSurface, &clip, &drawn);
}

Tint tintFor(const SDL_Surface& dest, SDL_Color tint, SDL_BlendMode mode) {
    // SDL_Color runs R, G, B, A; the channels are turned round here to match the byte shifts in
    // tinted() and combined().
    return {{tint.b, tint.g, tint.r, tint.a},
            mode == SDL_BLENDMODE_ADD,
            dest.format->format == SDL_PIXELFORMAT_ARGB8888};
}

Uint32* destRow(SDL_Surface& dest, int x, int y) {
    // The pitch counts bytes and may include padding, so the row is found in bytes before the
    // pointer becomes one to pixels.
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(dest.pixels) + y * dest.pitch) + x;
}

}  // namespace

bool tintedFill(Uint32 pixel, const SDL_Rect& rect, SDL_Surface& dest, const SDL_Rect& clip, SDL_Color tint,
                SDL_BlendMode mode) {
    if (!tintedFillFits(dest.format->format, mode)) return false;
    SDL_Rect drawn{};
    if (!visiblePart(rect, dest, clip, drawn)) return true;
    const Tint t = tintFor(dest, tint, mode);
    const Tinted colour = tinted(pixel, t);
    // Only the blend returns here; a clear colour in add mode goes on and adds zero.
    if (colour.channel[3] == 0 && !t.add) return true;  // a clear colour changes nothing
    if (SDL_MUSTLOCK(&dest) && SDL_LockSurface(&dest) != 0) return false;
    // An opaque colour covers what was there.
    const bool covers = colour.channel[3] == 255 && !t.add;
    // With alpha 255 the destination's weight is 0, so blending over 0 gives the value for any
    // pixel beneath, with the alpha byte set on ARGB and 0 on RGB888.
    const Uint32 opaque = combined(colour, 0, t);
    for (int y = 0; y < drawn.h; ++y) {
        Uint32* row = destRow(dest, drawn.x, drawn.y + y);
        if (covers)
            std::fill(row, row + drawn.w, opaque);
        else
            fillRow(colour, row, drawn.w, t);
    }
    if (SDL_MUSTLOCK(&dest)) SDL_UnlockSurface(&dest);
    return true;
}

// The outermost ring of pixels is not looked at, so a surface under 3 pixels either way has no
// inside and fails. The pixels are read without a lock, so the surface must not need one.
bool opaqueInside(const SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888 || surface.w < 3 || surface.h < 3) return false;
    const auto* pixels = static_cast<const Uint8*>(surface.pixels);
    for (int y = 1; y + 1 < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(pixels + y * surface.pitch);
        // A row's alphas are gathered by AND: one pixel at 0xFE clears a bit, and the test after
        // the row fails.
        Uint32 all = 0xFF000000u;
        for (int x = 1; x + 1 < surface.w; ++x) all &= row[x];
        if ((all & 0xFF000000u) != 0xFF000000u) return false;
    }
    return true;
}

// Whole pixels are compared, alpha included, so two clear pixels with different colour bits do not
// match. The output is written only on success.
bool uniformColour(const SDL_Surface& surface, Uint32& pixel) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888 || surface.w <= 0 || surface.h <= 0) return false;
    const auto* pixels = static_cast<const Uint8*>(surface.pixels);
    const Uint32 first = *reinterpret_cast<const Uint32*>(pixels);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(pixels + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if (row[x] != first) return false;
    }
    pixel = first;
    return true;
}

// The source's pixel format is not checked here: it must be four bytes a pixel, B, G, R, A in
// memory, with colours not yet multiplied by alpha.
bool tintedCopy(const TintSource& source, const SDL_Rect& sourceRect, SDL_Surface& dest, SDL_Point at,
                const SDL_Rect& clip, SDL_Color tint, SDL_BlendMode mode) {
    if (!source.pixels || !tintedCopyFits(dest.format->format, mode, tint)) return false;
    const SDL_Rect bounds{0, 0, source.width, source.height};
    SDL_Rect inside{};
    // A source rectangle reaching past the picture, or an empty one, is refused rather than
    // trimmed, so the rows below read only inside the source.
    if (!SDL_IntersectRect(&sourceRect, &bounds, &inside) || !SDL_RectEquals(&inside, &sourceRect))
        return false;
    // The destination rectangle cut to the clip and the surface, and the source with it.
    SDL_Rect drawn{};
    if (!visiblePart({at.x, at.y, sourceRect.w, sourceRect.h}, dest, clip, drawn)) return true;
    if (tint.a == 0) return true;  // a copy faded out changes nothing
    const Tint t = tintFor(dest, tint, mode);
    // Only an untinted blend takes the shift-by-eight arithmetic; an untinted add still goes
    // through tintRow().
    const bool plain = mode == SDL_BLENDMODE_BLEND && (tint.r & tint.g & tint.b & tint.a) == 0xFF;
    if (SDL_MUSTLOCK(&dest) && SDL_LockSurface(&dest) != 0) return false;
    // What was cut from the left and top is skipped in the source too: a copy from x = 5 placed at
    // -10 and drawn from 0 starts reading at 5 + (0 - -10) = 15.
    const int sx = sourceRect.x + (drawn.x - at.x), sy = sourceRect.y + (drawn.y - at.y);
    for (int row = 0; row < drawn.h; ++row) {
        const auto* s = reinterpret_cast<const Uint32*>(source.pixels + (sy + row) * source.pitch) + sx;
        Uint32* d = destRow(dest, drawn.x, drawn.y + row);
        if (plain)
            plainBlendRow(s, d, drawn.w);
        else
            tintRow(s, d, drawn.w, t);
    }
    if (SDL_MUSTLOCK(&dest)) SDL_UnlockSurface(&dest);
    return true;
}

}  // namespace sdl
