#include "retouch/ColourDepth.h"

#include "ports/ProgressSink.h"
#include "raster/ParallelRows.h"
#include "raster/ImageLibrary.h"
#include "raster/codecs/CodecCommon.h"
#include "retouch/NearestColour.h"
#include "retouch/HalftoneTables.h"
#include "retouch/FloydSteinberg.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <new>
#include <random>
#include <utility>

namespace {

constexpr int kCells = 32768;   // five bits per component

bool isSupportedDepth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

// The colour of every palette entry of a palette image.
std::array<PaletteEntry, 256> paletteOf(const Bitmap& d)
{
    std::array<PaletteEntry, 256> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const RgbQuad& q = d.info->bmiColors[i];
        colours[i] = PaletteEntry{q.rgbRed, q.rgbGreen, q.rgbBlue, 0};
    }
    return colours;
}

void setPalette(Bitmap& d, int first, const PaletteEntry* colours, int count)
{
    for (int i = 0; i < count; ++i)
        setPaletteEntry(d, first + i, colours[i].red, colours[i].green, colours[i].blue);
}

// ---- raising ---------------------------------------------------------------------------------

// A random colour whose components are multiples of 4 from 0 to 252.
PaletteEntry randomColour(std::mt19937& random)
{
    const auto component = [&] { return static_cast<uint8_t>((random() % 64) * 4); };
    const uint8_t r = component();
    const uint8_t g = component();
    const uint8_t b = component();
    return PaletteEntry{r, g, b, 0};
}

// Index image -> index image: every old index i becomes `to[i]`.
void copyIndices(const Bitmap& image, Bitmap& out, const std::array<uint8_t, 256>& to, ProgressSink* progress)
{
    const int32_t width = bitmapWidth(image);
    const int32_t height = bitmapHeight(image);
    std::vector<uint8_t> indices(static_cast<std::size_t>(width));
    ProgressReporter reporter(progress);
    for (int32_t y = 0; y < height; ++y) {
        unpackIndexRow(image.row(y), width, bitmapBitsPerPixel(image), indices.data());
        for (uint8_t& i : indices)
            i = to[i];
        packIndexRow(indices.data(), width, bitmapBitsPerPixel(out), out.row(y));
        reporter.row(y, height);
    }
}

// Index image -> 24 bits: every pixel takes the colour of its palette entry.
void indicesToColours(const Bitmap& image, Bitmap& out, ProgressSink* progress)
{
    const int32_t width = bitmapWidth(image);
    const int32_t height = bitmapHeight(image);
    const std::array<PaletteEntry, 256> colours = paletteOf(image);
    std::vector<uint8_t> indices(static_cast<std::size_t>(width));
    ProgressReporter reporter(progress);
    for (int32_t y = 0; y < height; ++y) {
        unpackIndexRow(image.row(y), width, bitmapBitsPerPixel(image), indices.data());
        uint8_t* p = out.row(y);
        for (const uint8_t i : indices) {
            const PaletteEntry& c = colours[i];
            *p++ = c.blue;
            *p++ = c.green;
            *p++ = c.red;
        }
        reporter.row(y, height);
    }
}

// ---- lowering --------------------------------------------------------------------------------

// Every pixel to the nearest entry of `out`'s palette. Rows are independent and spread over the
// cores; each thread keeps its own answers.
void mapNearest(const Bitmap& image, Bitmap& out, ProgressSink* progress)
{
    const int32_t width = bitmapWidth(image);
    const int32_t height = bitmapHeight(image);
    const int targetBits = bitmapBitsPerPixel(out);
    if (bitmapBitsPerPixel(image) != 24) {
        // A palette image: one search per palette entry.
        std::array<uint8_t, 256> to{};
        const std::array<PaletteEntry, 256> colours = paletteOf(image);
        for (std::size_t i = 0; i < to.size(); ++i)
            to[i] = static_cast<uint8_t>(nearestPaletteIndex(out.logicalPalette, colours[i].red, colours[i].green, colours[i].blue));
        copyIndices(image, out, to, progress);
        return;
    }
    parallelRows(height, progress, [&] {
        return [&, nearest = NearestColour(out.logicalPalette), indices = std::vector<uint8_t>(static_cast<std::size_t>(width))](
                   int32_t begin, int32_t end) mutable {
            for (int32_t y = begin; y < end; ++y) {
                const uint8_t* p = image.row(y);
                for (int32_t x = 0; x < width; ++x, p += 3)
                    indices[static_cast<std::size_t>(x)] = nearest(p[2], p[1], p[0]);
                packIndexRow(indices.data(), width, targetBits, out.row(y));
            }
        };
    });
}

// 1 bit by threshold: white where the mean of the components (24 bits) or the luminance of the
// palette colour (palette images) reaches 128.
void mapThreshold(const Bitmap& image, Bitmap& out, ProgressSink* progress)
{
    const int32_t width = bitmapWidth(image);
    const int32_t height = bitmapHeight(image);
    if (bitmapBitsPerPixel(image) != 24) {
        std::array<uint8_t, 256> to{};
        const std::array<PaletteEntry, 256> colours = paletteOf(image);
        for (std::size_t i = 0; i < to.size(); ++i)
            to[i] = (30 * colours[i].red + 59 * colours[i].green + 11 * colours[i].blue) / 100 >= 128 ? 1 : 0;
        copyIndices(image, out, to, progress);
        return;
    }
    parallelRows(height, progress, [&] {
        return [&, indices = std::vector<uint8_t>(static_cast<std::size_t>(width))](int32_t begin, int32_t end) mutable {
            for (int32_t y = begin; y < end; ++y) {
                const uint8_t* p = image.row(y);
                for (int32_t x = 0; x < width; ++x, p += 3)
                    indices[static_cast<std::size_t>(x)] = (p[0] + p[1] + p[2]) / 3 >= 128 ? 1 : 0;
                packIndexRow(indices.data(), width, 1, out.row(y));
            }
        };
    });
}

// The ordered halftone of a 24-bit image into the halftone palette. The threshold matrix is laid
// from the top-left pixel of the picture: its first index is the column mod 8, its second the row
// from the top mod 8.
void mapHalftone(const Bitmap& image, Bitmap& out, ProgressSink* progress)
{
    const int32_t width = bitmapWidth(image);
    const int32_t height = bitmapHeight(image);
    parallelRows(height, progress, [&] {
        return [&](int32_t begin, int32_t end) {
            for (int32_t y = begin; y < end; ++y) {
                const int32_t top = height - 1 - y;
                const uint8_t* p = image.row(y);
                uint8_t* target = out.row(y);
                for (int32_t x = 0; x < width; ++x, p += 3) {
                    const int t = kHalftoneThresholds[static_cast<std::size_t>(8 * (x % 8) + top % 8)];
                    const auto level = [t](uint8_t v) { return kDividedBy51[v] + (kModulo51[v] > t ? 1 : 0); };
                    const int cell = level(p[2]) + kTimes6[static_cast<std::size_t>(level(p[1]))] +
                                     kTimes36[static_cast<std::size_t>(level(p[0]))];
                    target[x] = kCubeCellToHalftoneEntry[static_cast<std::size_t>(cell)];
                }
            }
        };
    });
}

// The palette of a reduction, by target depth and settings.
std::vector<PaletteEntry> reductionPalette(const Bitmap& image, int targetBits, const DepthReductionSettings& s, ProgressSink* progress)
{
    switch (targetBits) {
    case 1:
        return {};   // the library's black and white
    case 4:
        if (s.optimisedPalette)
            return popularityPalette(image, 16, 5, progress);
        return {kStandard16Palette.begin(), kStandard16Palette.end()};
    default:
        // The ordered halftone needs the halftone palette whatever the palette buttons say.
        if (!s.optimisedPalette || s.mapping == kMappingHalftone)
            return {kHalftonePalette.begin(), kHalftonePalette.end()};
        if (!s.withSystemColours)
            return popularityPalette(image, 256, 4, progress);
        std::vector<PaletteEntry> palette(kHalftonePalette.begin(), kHalftonePalette.end());
        const std::vector<PaletteEntry> ideal = popularityPalette(image, 236, 4, progress);
        std::copy(ideal.begin(), ideal.end(), palette.begin() + 10);
        return palette;
    }
}

} // namespace

void unpackRgb24(uint32_t colour, int& red, int& green, int& blue)
{
    red = static_cast<int>(colour & 0xFFu);
    green = static_cast<int>((colour >> 8) & 0xFFu);
    blue = static_cast<int>((colour >> 16) & 0xFFu);
}

void sortCellsByCount(uint16_t* table, uint16_t* cellOrder, int l, int r)
{
    // The two parts left after partitioning do not overlap, so which is sorted first does not
    // matter: the smaller one recurses and the larger one loops, keeping the stack shallow.
    while (l < r) {
        const uint16_t x = table[(l + r) / 2];
        int i = l;
        int j = r;
        do {
            while (table[i] < x)
                ++i;
            while (table[j] > x)
                --j;
            if (i <= j) {
                std::swap(table[i], table[j]);
                std::swap(cellOrder[i], cellOrder[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - l < r - i) {
            if (l < j)
                sortCellsByCount(table, cellOrder, l, j);
            l = i;
        } else {
            if (i < r)
                sortCellsByCount(table, cellOrder, i, r);
            r = j;
        }
    }
}

std::vector<PaletteEntry> popularityPalette(const Bitmap& image, int count, int shift, ProgressSink* progress)
{
    ProgressReporter reporter(progress);
    reporter.reset();
    std::vector<uint16_t> table(kCells, 0);
    std::vector<uint16_t> cellOrder(kCells);
    for (int i = 0; i < kCells; ++i)
        cellOrder[static_cast<std::size_t>(i)] = static_cast<uint16_t>(i);

    const auto cellOf = [shift](int r, int g, int b) { return ((r >> shift) << 10) | ((g >> shift) << 5) | (b >> shift); };
    uint16_t* counters = table.data();
    const auto countCell = [counters](int c) {
        if (counters[c] == 65535) {
            for (int i = 0; i < kCells; ++i)
                counters[i] = static_cast<uint16_t>(counters[i] >> 1);
        }
        ++counters[c];
    };

    // What each cell holds, to give its entry the mean colour of its pixels: how many pixels fell
    // into it (never halved) and the sums of their components.
    struct CellSum {
        uint64_t pixels = 0;
        uint64_t red = 0, green = 0, blue = 0;
    };
    std::vector<CellSum> sums(kCells);

    const int32_t width = bitmapWidth(image);
    const int32_t height = bitmapHeight(image);
    const int bits = bitmapBitsPerPixel(image);
    if (image.hasPixels() && (bits == 8 || bits == 24)) {
        std::array<int, 256> paletteCell{};
        std::array<uint64_t, 256> indexPixels{};
        const std::array<PaletteEntry, 256> colours = bits == 8 ? paletteOf(image) : std::array<PaletteEntry, 256>{};
        if (bits == 8) {
            for (std::size_t i = 0; i < colours.size(); ++i)
                paletteCell[i] = cellOf(colours[i].red, colours[i].green, colours[i].blue);
        }
        // The counters halve when one overflows, so the order counts: rows from the top of the
        // picture, each from the left.
        for (int32_t top = 0; top < height; ++top) {
            const uint8_t* p = image.row(height - 1 - top);
            if (bits == 24) {
                for (int32_t x = 0; x < width; ++x, p += 3) {
                    const int c = cellOf(p[2], p[1], p[0]);
                    countCell(c);
                    CellSum& sum = sums[static_cast<std::size_t>(c)];
                    ++sum.pixels;
                    sum.red += p[2];
                    sum.green += p[1];
                    sum.blue += p[0];
                }
            } else {
                for (int32_t x = 0; x < width; ++x) {
                    countCell(paletteCell[p[x]]);
                    ++indexPixels[p[x]];
                }
            }
            reporter.row(top, height);
        }
        if (bits == 8) {
            for (std::size_t i = 0; i < colours.size(); ++i) {
                CellSum& sum = sums[static_cast<std::size_t>(paletteCell[i])];
                sum.pixels += indexPixels[i];
                sum.red += indexPixels[i] * colours[i].red;
                sum.green += indexPixels[i] * colours[i].green;
                sum.blue += indexPixels[i] * colours[i].blue;
            }
        }
    }

    sortCellsByCount(table.data(), cellOrder.data(), 0, kCells - 1);
    std::vector<PaletteEntry> palette(static_cast<std::size_t>(std::clamp(count, 0, 256)));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int e = cellOrder[kCells - 1 - i];
        const CellSum& sum = sums[static_cast<std::size_t>(e)];
        if (sum.pixels > 0) {
            // The mean of the cell's pixels, rounded: a cell of white paper gives white.
            const auto mean = [&sum](uint64_t total) {
                return static_cast<uint8_t>((total + sum.pixels / 2) / sum.pixels);
            };
            palette[i] = PaletteEntry{mean(sum.red), mean(sum.green), mean(sum.blue), 0};
        } else {
            // A cell without pixels (fewer occupied cells than entries): its lower corner, stored
            // as bytes, so that cells beyond the image's reach wrap as a byte does.
            palette[i] = PaletteEntry{static_cast<uint8_t>((e >> 10) << shift), static_cast<uint8_t>(((e >> 5) & 31) << shift),
                               static_cast<uint8_t>((e & 31) << shift), 0};
        }
    }
    reporter.reset();
    return palette;
}

uint32_t clockSeed()
{
    return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

Bitmap raisedDepthCopy(const Bitmap& image, int targetBits, uint32_t seed, ProgressSink* progress)
{
    const int bits = bitmapBitsPerPixel(image);
    if (!image.hasPixels() || !isSupportedDepth(bits) || !isSupportedDepth(targetBits) || targetBits <= bits)
        return Bitmap{};
    const int32_t width = bitmapWidth(image);
    const int32_t height = bitmapHeight(image);
    Bitmap out = makeBitmap(width, height, targetBits, nullptr, 0);
    if (!out.hasPixels())
        return out;

    ProgressReporter reporter(progress);
    reporter.reset();
    if (targetBits == 24) {
        indicesToColours(image, out, progress);
    } else {
        // A palette image: the old entries keep their colours, the new ones are random. From 1 bit
        // the two old colours go to the first and the last entry.
        std::mt19937 random(seed);
        const std::array<PaletteEntry, 256> old = paletteOf(image);
        const int entries = 1 << targetBits;
        std::array<uint8_t, 256> to{};
        for (int i = 0; i < entries; ++i) {
            const PaletteEntry c = randomColour(random);
            setPaletteEntry(out, i, c.red, c.green, c.blue);
        }
        if (bits == 1) {
            setPalette(out, 0, &old[0], 1);
            setPalette(out, entries - 1, &old[1], 1);
            to[1] = static_cast<uint8_t>(entries - 1);
        } else {
            setPalette(out, 0, old.data(), 1 << bits);
            for (std::size_t i = 0; i < to.size(); ++i)
                to[i] = static_cast<uint8_t>(i);
        }
        copyIndices(image, out, to, progress);
    }
    reporter.reset();
    return out;
}

Bitmap loweredDepthCopy(const Bitmap& image, int targetBits, const DepthReductionSettings& settings, ProgressSink* progress)
{
    const int bits = bitmapBitsPerPixel(image);
    if (!image.hasPixels() || !isSupportedDepth(bits) || (targetBits != 1 && targetBits != 4 && targetBits != 8) || targetBits >= bits)
        return Bitmap{};
    const int32_t width = bitmapWidth(image);
    const int32_t height = bitmapHeight(image);
    Bitmap out = makeBitmap(width, height, targetBits, nullptr, 0);
    if (!out.hasPixels())
        return out;

    const std::vector<PaletteEntry> palette = reductionPalette(image, targetBits, settings, progress);
    setPalette(out, 0, palette.data(), static_cast<int>(palette.size()));

    ProgressReporter reporter(progress);
    reporter.reset();
    if (targetBits == 1 && settings.mapping == kMappingNearest)
        mapThreshold(image, out, progress);
    else if (settings.mapping == kMappingFloydSteinberg || targetBits == 1)
        ditherFloydSteinberg(image, out, progress);
    else if (settings.mapping == kMappingHalftone && targetBits == 8)
        mapHalftone(image, out, progress);
    else
        mapNearest(image, out, progress);
    reporter.reset();
    return out;
}

namespace {

// Replaces `image` by the image `make` builds, when it builds one; memory running out counts as no
// image.
template <typename Make>
bool replaceWith(Bitmap& image, ProgressSink* progress, Make make)
{
    try {
        Bitmap out = make();
        if (!out.hasPixels())
            return false;
        image = std::move(out);
        return true;
    } catch (const std::bad_alloc&) {
        ProgressReporter(progress).reset();
        return false;
    }
}

} // namespace

bool raiseDepth(Bitmap& image, int targetBits, ProgressSink* progress, uint32_t seed)
{
    return replaceWith(image, progress, [&] { return raisedDepthCopy(image, targetBits, seed, progress); });
}

bool lowerDepth(Bitmap& image, int targetBits, const DepthReductionSettings& settings, ProgressSink* progress)
{
    return replaceWith(image, progress, [&] { return loweredDepthCopy(image, targetBits, settings, progress); });
}
