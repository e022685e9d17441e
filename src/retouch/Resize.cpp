#include "retouch/Resize.h"

#include "ports/ProgressSink.h"
#include "retouch/PackedPixels.h"
#include "retouch/RowWorkers.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

struct Step {
    int32_t index;     // (n × scale) shr 10
    uint32_t fraction; // (n × scale) and 1023
};

std::vector<Step> steps(int32_t count, int64_t scale)
{
    std::vector<Step> s(static_cast<std::size_t>(count));
    for (int32_t n = 0; n < count; ++n) {
        const int64_t p = static_cast<int64_t>(n) * scale;
        s[static_cast<std::size_t>(n)] = Step{static_cast<int32_t>(p >> 10), static_cast<uint32_t>(p & 1023)};
    }
    return s;
}

// One old row interpolated across: for every new column and colour byte
// ((1023 − fx) × p0 + fx × p1) shr 10, with p1 the next old column (the last one at the edge).
void across(const uint8_t* row, const std::vector<Step>& xs, const std::vector<int32_t>& next, uint16_t* out)
{
    const std::size_t n = xs.size();
    for (std::size_t x = 0; x < n; ++x) {
        const uint32_t f = xs[x].fraction;
        const uint32_t g = 1023 - f;
        const uint8_t* p0 = row + static_cast<std::ptrdiff_t>(xs[x].index) * 3;
        const uint8_t* p1 = row + static_cast<std::ptrdiff_t>(next[x]) * 3;
        out[3 * x] = static_cast<uint16_t>((g * p0[0] + f * p1[0]) >> 10);
        out[3 * x + 1] = static_cast<uint16_t>((g * p0[1] + f * p1[1]) >> 10);
        out[3 * x + 2] = static_cast<uint16_t>((g * p0[2] + f * p1[2]) >> 10);
    }
}

// The old columns (or memory rows) new column n covers: from its step's index to the next one's,
// at least one; an enlarged direction takes the one column the nearest-neighbour rule takes.
std::vector<std::pair<int32_t, int32_t>> blocks(const std::vector<Step>& steps, int32_t oldSize)
{
    const std::size_t n = steps.size();
    const bool shrinking = static_cast<int64_t>(n) < oldSize;
    std::vector<std::pair<int32_t, int32_t>> b(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int32_t first = steps[i].index;
        int32_t end = first + 1;
        if (shrinking)
            end = std::max(end, i + 1 < n ? steps[i + 1].index : oldSize);
        b[i] = {first, std::min(end, std::max(oldSize, first + 1))};
    }
    return b;
}

// A two-colour picture made smaller: each new pixel takes the darker colour when at least
// min(1/2, 1/k) of the old pixels it covers have it, k being the longest side of the blocks of old
// pixels the new ones cover. A line of one old pixel fills at least 1/k of every block it crosses,
// so every printed line stays (as in the averaged reduced views) where taking one old pixel of
// each block would drop it between the samples.
void shrinkTwoColours(const Bitmap& source, Bitmap& out, const std::vector<Step>& xs, const std::vector<Step>& ys,
                      ProgressReporter& report)
{
    const int32_t W = bitmapWidth(source), H = bitmapHeight(source);
    const auto columns = blocks(xs, W);
    const auto rows = blocks(ys, H);
    int32_t longest = 1;
    for (const auto& [first, end] : columns)
        longest = std::max(longest, end - first);
    for (const auto& [first, end] : rows)
        longest = std::max(longest, end - first);
    const double share = std::min(0.5, 1.0 / longest);
    const auto luminance = [&](int i) {
        const PaletteEntry& e = source.logicalPalette.entries[static_cast<std::size_t>(i)];
        return 299 * e.red + 587 * e.green + 114 * e.blue;
    };
    const uint8_t ink = source.logicalPalette.entryCount >= 2 && luminance(1) < luminance(0) ? 1 : 0;
    forEachRowRun(static_cast<int32_t>(rows.size()), out.stride, report, [&](int32_t begin, int32_t end) {
        std::vector<int32_t> inked(columns.size());
        for (int32_t y = begin; y < end; ++y) {
            std::fill(inked.begin(), inked.end(), 0);
            const auto [firstRow, endRow] = rows[static_cast<std::size_t>(y)];
            for (int32_t r = firstRow; r < endRow; ++r) {
                const uint8_t* s = source.row(r);
                for (std::size_t x = 0; x < columns.size(); ++x)
                    for (int32_t c = columns[x].first; c < columns[x].second; ++c)
                        inked[x] += packedPixel(s, 1, c) == ink;
            }
            uint8_t* d = out.row(y);
            for (std::size_t x = 0; x < columns.size(); ++x) {
                const int32_t area = (endRow - firstRow) * (columns[x].second - columns[x].first);
                const bool dark = inked[x] >= share * area - 1e-9;
                orPackedPixel(d, 1, static_cast<int32_t>(x), dark ? ink : static_cast<uint8_t>(1 - ink));
            }
        }
    });
}

} // namespace

Bitmap resizeImage(const Bitmap& source, int32_t newWidth, int32_t newHeight, bool interpolate, ProgressSink* progress)
{
    if (!source.hasPixels() || newWidth <= 0 || newHeight <= 0) {
        ProgressReporter(progress).reset();
        return Bitmap{};
    }
    const int32_t W = bitmapWidth(source);
    const int32_t H = bitmapHeight(source);
    const int64_t stepX = resizeStep(W, newWidth);
    const int64_t stepY = resizeStep(H, newHeight);
    const int bits = bitmapBitsPerPixel(source);
    const std::vector<Step> xs = steps(newWidth, stepX);
    const std::vector<Step> ys = steps(newHeight, stepY);

    return buildImage(source, newWidth, newHeight, progress, [&](Bitmap& out, ProgressReporter& report) {
        if (bits == 24 && interpolate && newWidth >= W && newHeight >= H) {
            std::vector<int32_t> next(xs.size());
            for (std::size_t x = 0; x < xs.size(); ++x)
                next[x] = std::min(xs[x].index + 1, W - 1);
            const std::size_t rowValues = static_cast<std::size_t>(newWidth) * 3;
            forEachRowRun(newHeight, out.stride, report, [&](int32_t begin, int32_t end) {
                // The two old rows last interpolated across, kept while new rows repeat them.
                std::vector<uint16_t> lines[2] = {std::vector<uint16_t>(rowValues), std::vector<uint16_t>(rowValues)};
                int32_t lineRow[2] = {-1, -1};
                // The slot of old row `oldRow`, interpolated across unless it is there; a new one goes
                // into the slot that does not hold `keepRow`.
                auto slot = [&](int32_t oldRow, int32_t keepRow) {
                    for (int k = 0; k < 2; ++k)
                        if (lineRow[k] == oldRow)
                            return k;
                    const int k = lineRow[0] == keepRow ? 1 : 0;
                    across(source.row(oldRow), xs, next, lines[k].data());
                    lineRow[k] = oldRow;
                    return k;
                };
                for (int32_t y = begin; y < end; ++y) {
                    const Step& sy = ys[static_cast<std::size_t>(y)];
                    const int32_t below = std::min(sy.index + 1, H - 1);
                    const int topSlot = slot(sy.index, below);
                    const uint16_t* topLine = lines[topSlot].data();
                    const uint16_t* bottomLine = lines[slot(below, sy.index)].data();
                    const uint32_t fy = sy.fraction;
                    const uint32_t gy = 1023 - fy;
                    uint8_t* d = out.row(y);
                    for (std::size_t i = 0; i < rowValues; ++i)
                        d[i] = static_cast<uint8_t>((topLine[i] * gy + bottomLine[i] * fy) >> 10);
                }
            });
            return;
        }

        if (bits == 1 && (newWidth < W || newHeight < H)) {
            shrinkTwoColours(source, out, xs, ys, report);
            return;
        }

        forEachRowRun(newHeight, out.stride, report, [&](int32_t begin, int32_t end) {
            for (int32_t y = begin; y < end; ++y) {
                const uint8_t* s = source.row(ys[static_cast<std::size_t>(y)].index);
                uint8_t* d = out.row(y);
                switch (bits) {
                case 24:
                    for (std::size_t x = 0; x < xs.size(); ++x) {
                        const uint8_t* p = s + static_cast<std::ptrdiff_t>(xs[x].index) * 3;
                        d[3 * x] = p[0];
                        d[3 * x + 1] = p[1];
                        d[3 * x + 2] = p[2];
                    }
                    break;
                case 8:
                    for (std::size_t x = 0; x < xs.size(); ++x)
                        d[x] = s[xs[x].index];
                    break;
                default:
                    for (std::size_t x = 0; x < xs.size(); ++x)
                        orPackedPixel(d, bits, static_cast<int32_t>(x), packedPixel(s, bits, xs[x].index));
                    break;
                }
            }
    });
    });
}
