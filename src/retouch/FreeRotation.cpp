/*
 * Turns a picture by walking over the new image and computing, for each pixel, the place in the
 * old picture it comes from. Both turns take the new size from rotatedSize and the sine and cosine
 * from turning, then fill the rows in the callback they hand to buildImage. Offsets are measured
 * from the same integer centres in both. rotateByAngle rounds the place to one old pixel, while
 * rotateByAngleSmoothly keeps the fraction and blends four.
 */
#include "retouch/FreeRotation.h"

#include "ports/ProgressSink.h"
#include "retouch/NearestColour.h"
#include "retouch/PackedPixels.h"
#include "retouch/RowWorkers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Sine and cosine of one turn in two precisions: s and c settle the close cases, sd and cd are the
// same values rounded to double for the per-pixel arithmetic.
struct Turning {
    long double s = 0;
    long double c = 0;
    double sd = 0;
    double cd = 0;
};

Turning turning(long double angle, int32_t direction)
{
    // Only 1 reverses the turn; any other value counts as counter-clockwise. As rows grow
    // downwards, +90 degrees gives s = 1 and c near 0, so a new pixel right of the centre reads
    // from below it.
    if (direction == 1)
        angle = -angle;
    const long double theta = kPi * angle / 180.0L;
    Turning t;
    t.s = std::sin(theta);
    t.c = std::cos(theta);
    t.sd = static_cast<double>(t.s);
    t.cd = static_cast<double>(t.c);
    return t;
}

// round(a·c − b·s) exactly as extended precision gives it.
inline int64_t exactRound(long double a, long double b, long double c, long double s)
{
    return static_cast<int64_t>(std::nearbyint(a * c - b * s));
}

// The same value from double arithmetic, which differs from the extended result by far less than
// 1e-9 for any image size; only a value that close to a half could round differently, and those
// few are recomputed in extended precision.
inline int64_t fastRound(int32_t a, int32_t b, double c, double s, long double cl, long double sl)
{
    // floor(v + 0.5) without a library call; v + 0.5 near an integer is v near a half.
    const double t = a * c - b * s + 0.5;
    auto n = static_cast<int64_t>(t);
    // The cast cuts towards zero, so a negative t needs one step down to become a floor: for v =
    // −1.3, t is −0.8, the cast gives 0 and the step −1.
    if (t < static_cast<double>(n))
        --n;
    const double d = t - static_cast<double>(n);
    // A tie such as v = 2.5 gives t = 3 and d = 0; the floor would answer 3 where rounding halves
    // to even answers 2, so both ends of the range go to exactRound.
    if (d < 1e-6 || d > 1.0 - 1e-6)
        return exactRound(a, b, cl, sl);
    return n;
}

} // namespace

RotatedSize rotatedSize(int32_t width, int32_t height, long double angle, int32_t direction)
{
    const Turning t = turning(angle, direction);
    const int32_t hw = width / 2, hh = height / 2;
    const int32_t hw2 = width - hw, hh2 = height - hh;
    // Corners as offsets from the centre pixel. The larger half of an odd side goes right and
    // down, so a width of 5 spans −2 to 3 and the differences below give back 5 at angle 0; 5 × 3
    // turned by 90 degrees gives 3 × 5.
    const int32_t corners[4][2] = {{hw2, -hh}, {hw2, hh2}, {-hw, hh2}, {-hw, -hh}};
    // Starting at 0 cannot enlarge the box, because the centre lies within the corners and maps to
    // 0.
    int64_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const auto& k : corners) {
        const int64_t x = exactRound(k[0], k[1], t.c, t.s);
        // y = round(u·s + v·c) = round(u·s − (−v)·c)
        const int64_t y = static_cast<int64_t>(std::nearbyint(k[0] * t.s + k[1] * t.c));
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return RotatedSize{maxX - minX, maxY - minY};
}

Bitmap rotateByAngle(const Bitmap& source, long double angle, int32_t direction, uint32_t background, ProgressSink* progress)
{
    if (!source.hasPixels()) {
        ProgressReporter(progress).reset();
        return Bitmap{};
    }
    const int32_t W = bitmapWidth(source);
    const int32_t H = bitmapHeight(source);
    const RotatedSize size = rotatedSize(W, H, angle, direction);
    const auto nw = static_cast<int32_t>(std::clamp<int64_t>(size.width, 0, INT32_MAX));
    const auto nh = static_cast<int32_t>(std::clamp<int64_t>(size.height, 0, INT32_MAX));
    const Turning t = turning(angle, direction);
    const int bits = bitmapBitsPerPixel(source);
    // In the byte order of a 24-bit pixel, blue first, so that the inner loop can read it through
    // the same pointer as an old pixel: 0x00FF0000 gives 255, 0, 0.
    const uint8_t bg[3] = {static_cast<uint8_t>(background >> 16), static_cast<uint8_t>(background >> 8),
                           static_cast<uint8_t>(background)};
    const auto bgIndex = static_cast<uint8_t>(
        source.hasPalette ? nearestPaletteIndex(source.logicalPalette, static_cast<int>(background & 0xFF),
                                                static_cast<int>((background >> 8) & 0xFF),
                                                static_cast<int>((background >> 16) & 0xFF))
                          : 0);
    const int32_t cx = W / 2, cy = H / 2;
    // Row r from the top of the old picture.
    const uint8_t* top = source.row(H - 1);
    // Memory holds the bottom row first, so one picture row down is one stride back.
    const std::ptrdiff_t down = -static_cast<std::ptrdiff_t>(source.stride);

    // The new image is filled in tiles, so that the old pixels one tile reads lie on a few rows
    // and pages instead of a new row for every other pixel.
    constexpr int32_t kTileWidth = 64;
    return buildImage(source, nw, nh, progress, [&](Bitmap& out, ProgressReporter& report) {
        forEachRowRun(nh, out.stride, report, [&](int32_t begin, int32_t end) {
            for (int32_t i0 = 0; i0 < nw; i0 += kTileWidth) {
                const int32_t i1 = std::min(nw, i0 + kTileWidth);
                for (int32_t j = begin; j < end; ++j) {
                    const int32_t v = j - nh / 2;
                    uint8_t* d = pictureRow(out, j);
                    for (int32_t i = i0; i < i1; ++i) {
                        const int32_t u = i - nw / 2;
                        // sx = round(u·c − v·s) + W div 2;  sy = round(u·s + v·c) + H div 2
                        const int64_t sx = fastRound(u, v, t.cd, t.sd, t.c, t.s) + cx;
                        // With −v for b and the sine and cosine exchanged, a·c − b·s turns into
                        // u·s + v·c, so the one helper serves both coordinates.
                        const int64_t sy = fastRound(u, -v, t.sd, t.cd, t.s, t.c) + cy;
                        // Must be settled before an old pixel is addressed: near the corners sx
                        // and sy may be negative or beyond the old size.
                        const bool inside = sx >= 0 && sx < W && sy >= 0 && sy < H;
                        if (bits == 24) {
                            uint8_t* p = d + static_cast<std::ptrdiff_t>(i) * 3;
                            const uint8_t* q = inside ? top + sy * down + sx * 3 : bg;
                            p[0] = q[0];
                            p[1] = q[1];
                            p[2] = q[2];
                        } else if (bits == 8) {
                            d[i] = inside ? top[sy * down + sx] : bgIndex;
                        } else {
                            const auto x = static_cast<int32_t>(sx);
                            orPackedPixel(d, bits, i, inside ? packedPixel(top + sy * down, bits, x) : bgIndex);
                        }
                    }
                }
            }
        }, 32);
    });
}

namespace {

struct Rgb {
    float red = 0, green = 0, blue = 0;
};

float luminance(const Rgb& c) { return 0.299f * c.red + 0.587f * c.green + 0.114f * c.blue; }

} // namespace

// A new pixel is made in one of three ways: whole-number blending of bytes inside 24-bit and
// grey-ramp pictures, float blending through colourAt along the edges and for other tables, or
// plain background where all four neighbours lie outside. The last two yield an Rgb that is then
// converted to what the depth stores.
Bitmap rotateByAngleSmoothly(const Bitmap& source, long double angle, int32_t direction, uint32_t background,
                             ProgressSink* progress)
{
    if (!source.hasPixels()) {
        ProgressReporter(progress).reset();
        return Bitmap{};
    }
    const int32_t W = bitmapWidth(source);
    const int32_t H = bitmapHeight(source);
    const RotatedSize size = rotatedSize(W, H, angle, direction);
    const auto nw = static_cast<int32_t>(std::clamp<int64_t>(size.width, 0, INT32_MAX));
    const auto nh = static_cast<int32_t>(std::clamp<int64_t>(size.height, 0, INT32_MAX));
    const Turning t = turning(angle, direction);
    const int bits = bitmapBitsPerPixel(source);
    const Rgb fill{static_cast<float>(background & 0xFF), static_cast<float>((background >> 8) & 0xFF),
                   static_cast<float>((background >> 16) & 0xFF)};
    // The colours of the table, and for two colours which is the darker.
    std::vector<Rgb> table;
    // At least one entry is taken even when the table counts none, so that table.front() in
    // colourAt has something to return.
    if (bits <= 8)
        for (int i = 0; i < std::max<int>(1, source.logicalPalette.entryCount); ++i) {
            const PaletteEntry& e = source.logicalPalette.entries[static_cast<std::size_t>(i)];
            table.push_back(Rgb{static_cast<float>(e.red), static_cast<float>(e.green), static_cast<float>(e.blue)});
        }
    const bool twoColours = bits == 1 && table.size() >= 2;
    const uint8_t darker = twoColours && luminance(table[1]) < luminance(table[0]) ? 1 : 0;
    const float darkLuminance = twoColours ? luminance(table[darker]) : 0;
    const float lightLuminance = twoColours ? luminance(table[1 - darker]) : 0;

    // True colour and a grey ramp of 256 entries blend their bytes themselves, without the table.
    bool greyRamp = bits == 8 && source.logicalPalette.entryCount == 256;
    // In such a ramp the index is itself the brightness, so averaging indices averages colours.
    // One entry out of place sends the picture through the table instead.
    for (int i = 0; greyRamp && i < 256; ++i) {
        const PaletteEntry& e = source.logicalPalette.entries[static_cast<std::size_t>(i)];
        greyRamp = e.red == i && e.green == i && e.blue == i;
    }
    const bool blendBytes = bits == 24 || greyRamp;
    const int bytesPerPixel = bits == 24 ? 3 : 1;

    const auto colourAt = [&](int64_t x, int64_t y) -> Rgb {
        if (x < 0 || x >= W || y < 0 || y >= H)
            return fill;
        const uint8_t* row = pictureRow(source, static_cast<int32_t>(y));
        if (bits == 24) {
            const uint8_t* p = row + x * 3;
            return Rgb{static_cast<float>(p[2]), static_cast<float>(p[1]), static_cast<float>(p[0])};
        }
        const uint8_t index = bits == 8 ? row[x] : packedPixel(row, bits, static_cast<int32_t>(x));
        return index < table.size() ? table[index] : table.front();
    };

    return buildImage(source, nw, nh, progress, [&](Bitmap& out, ProgressReporter& report) {
        forEachRowRun(nh, out.stride, report, [&](int32_t begin, int32_t end) {
            // Created within the callback, so each run of rows has its own lookup; it stays empty
            // for 24 bits and for two colours.
            std::optional<NearestColour> nearest;
            if (bits <= 8 && !twoColours)
                nearest.emplace(source.logicalPalette);
            for (int32_t j = begin; j < end; ++j) {
                // The integer half is subtracted before the conversion to double, as in
                // rotateByAngle; halving in floating point would shift odd sizes by half a pixel.
                const double v = j - nh / 2;
                uint8_t* d = pictureRow(out, j);
                for (int32_t i = 0; i < nw; ++i) {
                    const double u = i - nw / 2;
                    // The place the nearest turn rounds to a pixel, kept exact.
                    const double sx = u * t.cd - v * t.sd + W / 2;
                    const double sy = u * t.sd + v * t.cd + H / 2;
                    // floor rather than a cast, so that −0.25 gives column −1 with a share of 0.75
                    // for column 0, not column 0 with a negative share.
                    const double fx = std::floor(sx), fy = std::floor(sy);
                    const auto x0 = static_cast<int64_t>(fx), y0 = static_cast<int64_t>(fy);
                    const auto ax = static_cast<float>(sx - fx), ay = static_cast<float>(sy - fy);
                    // All four neighbours must be inside, since the block reads one pixel to the
                    // right and one row down without further checks.
                    if (blendBytes && x0 >= 0 && y0 >= 0 && x0 + 1 < W && y0 + 1 < H) {
                        // Inside: the four bytes of each channel, weighed in 256ths.
                        const auto wx = static_cast<uint32_t>(ax * 256.0f + 0.5f);
                        const auto wy = static_cast<uint32_t>(ay * 256.0f + 0.5f);
                        const uint8_t* above = pictureRow(source, static_cast<int32_t>(y0)) + x0 * bytesPerPixel;
                        const uint8_t* below = above - source.stride;
                        uint8_t* q = d + static_cast<std::ptrdiff_t>(i) * bytesPerPixel;
                        for (int k = 0; k < bytesPerPixel; ++k) {
                            // Each pair of weights adds up to 256, so the two passes scale by
                            // 65536 and 32768 rounds the shift. Bytes 100 and 200 with wx = 64
                            // give 100·192 + 200·64 = 32000, and two equal rows then give 125. The
                            // largest sum, 255·65536 + 32768, fits in 32 bits.
                            const uint32_t upper = above[k] * (256 - wx) + above[k + bytesPerPixel] * wx;
                            const uint32_t lower = below[k] * (256 - wx) + below[k + bytesPerPixel] * wx;
                            q[k] = static_cast<uint8_t>((upper * (256 - wy) + lower * wy + 32768) >> 16);
                        }
                        continue;
                    }
                    Rgb c;
                    // A place one column or row outside is still blended: with x0 = −1 the
                    // right-hand neighbours can belong to the picture, so its edges fade into the
                    // background.
                    if (x0 + 1 < 0 || x0 >= W || y0 + 1 < 0 || y0 >= H) {
                        c = fill;
                    } else {
                        const Rgb a = colourAt(x0, y0), b = colourAt(x0 + 1, y0);
                        const Rgb e = colourAt(x0, y0 + 1), f = colourAt(x0 + 1, y0 + 1);
                        const auto blend = [&](float pa, float pb, float pe, float pf) {
                            return (pa * (1 - ax) + pb * ax) * (1 - ay) + (pe * (1 - ax) + pf * ax) * ay;
                        };
                        c = Rgb{blend(a.red, b.red, e.red, f.red), blend(a.green, b.green, e.green, f.green),
                                blend(a.blue, b.blue, e.blue, f.blue)};
                    }
                    const auto byte = [](float value) {
                        return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
                    };
                    if (bits == 24) {
                        uint8_t* p = d + static_cast<std::ptrdiff_t>(i) * 3;
                        p[0] = byte(c.blue);
                        p[1] = byte(c.green);
                        p[2] = byte(c.red);
                    } else if (greyRamp) {
                        d[i] = byte(luminance(c));
                    } else if (twoColours) {
                        const float span = lightLuminance - darkLuminance;
                        // For black and white the span is 255 and the limit 114.75, so a blend of
                        // luminance 140 becomes ink (115) and 141 stays light (114). When both
                        // colours are equally bright the span is 0 and every pixel gets entry 1.
                        const bool ink = span > 0 && (lightLuminance - luminance(c)) >= kInkShare * span;
                        orPackedPixel(d, bits, i, ink ? darker : static_cast<uint8_t>(1 - darker));
                    } else {
                        const uint8_t index = nearest ? (*nearest)(byte(c.red), byte(c.green), byte(c.blue)) : 0;
                        if (bits == 8)
                            d[i] = index;
                        else
                            orPackedPixel(d, bits, i, index);
                    }
                }
            }
        }, 32);
    });
}
