/*
 * Tries an exact palette first: each new colour gets the next index as it is met, until a 257th
 * appears. In that case the pixels are summed into 32768 bins, the occupied bins are cut into at
 * most 256 boxes, each box is averaged into a palette entry, and every pixel is looked up again.
 * The histogram has to be complete before the cut, and the palette final before the lookup.
 */
#include "raster/codecs/ColourQuantiser.h"

#include "raster/codecs/CodecCommon.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

namespace {

// Sums of the full 8-bit samples, so that a palette entry averages real pixels instead of bin
// centres. They have 64 bits because 255 added more than 16843009 times overflows 32.
struct Bin {
    uint32_t count = 0;
    uint64_t r = 0, g = 0, b = 0;
};

// Keeps the top 5 bits of each channel: (255, 128, 7) gives 31, 16 and 0, so bin 31744 + 512 + 0 =
// 32256. The loops below compute the same index from their coordinates, so the layout must change
// everywhere at once.
inline int binOf(uint8_t r, uint8_t g, uint8_t b) { return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3); }

// A box of the median cut: a range of 5-bit coordinates per channel over the histogram.
struct Box {
    int lo[3];
    int hi[3];
    uint64_t population = 0;
};

// Narrows the box to its occupied bins and recounts its pixels. The first and last slice on each
// axis then hold pixels, so a cut between them leaves some on both sides. An empty box keeps its
// bounds and gets population 0.
void shrink(Box& box, const std::vector<Bin>& hist)
{
    int lo[3] = {31, 31, 31}, hi[3] = {0, 0, 0};
    uint64_t pop = 0;
    for (int r = box.lo[0]; r <= box.hi[0]; ++r)
        for (int g = box.lo[1]; g <= box.hi[1]; ++g)
            for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                const Bin& bin = hist[static_cast<std::size_t>((r << 10) | (g << 5) | b)];
                if (!bin.count)
                    continue;
                pop += bin.count;
                const int c[3] = {r, g, b};
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], c[k]);
                    hi[k] = std::max(hi[k], c[k]);
                }
            }
    box.population = pop;
    if (pop)
        for (int k = 0; k < 3; ++k) {
            box.lo[k] = lo[k];
            box.hi[k] = hi[k];
        }
}

std::vector<RgbQuad> medianCut(const std::vector<Bin>& hist)
{
    std::vector<Box> boxes;
    Box all{{0, 0, 0}, {31, 31, 31}, 0};
    shrink(all, hist);
    boxes.push_back(all);
    while (boxes.size() < 256) {
        // Split the box with the longest side weighted by how many pixels it holds.
        int best = -1;
        double bestScore = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            const int side = std::max({b.hi[0] - b.lo[0], b.hi[1] - b.lo[1], b.hi[2] - b.lo[2]});
            if (side == 0)
                continue;
            // A side of 10 with 100 pixels scores 10000 and is split before a side of 2 with 2000
            // pixels, which scores 8000.
            const double score = static_cast<double>(side) * static_cast<double>(side) *
                                 static_cast<double>(b.population);
            if (score > bestScore) {
                bestScore = score;
                best = static_cast<int>(i);
            }
        }
        // Each box is down to a single bin, so the palette stays below 256 entries; 300 colours
        // that share one bin end as one entry.
        if (best < 0)
            break;
        Box box = boxes[static_cast<std::size_t>(best)];
        int axis = 0;
        for (int k = 1; k < 3; ++k)
            if (box.hi[k] - box.lo[k] > box.hi[axis] - box.lo[axis])
                axis = k;
        // Population per slice along the axis, then the median slice.
        std::array<uint64_t, 32> slice{};
        for (int r = box.lo[0]; r <= box.hi[0]; ++r)
            for (int g = box.lo[1]; g <= box.hi[1]; ++g)
                for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                    const int c[3] = {r, g, b};
                    slice[static_cast<std::size_t>(c[axis])] += hist[static_cast<std::size_t>((r << 10) | (g << 5) | b)].count;
                }
        // The cut is the first slice at which half the pixels are reached: populations 10, 20, 50,
        // 20 on slices 3 to 6 add up to 10, 30, 80, so cut is 5. Stopping before the last slice
        // leaves that one for b.
        uint64_t acc = 0;
        int cut = box.lo[axis];
        for (int v = box.lo[axis]; v < box.hi[axis]; ++v) {
            acc += slice[static_cast<std::size_t>(v)];
            cut = v;
            if (acc * 2 >= box.population)
                break;
        }
        Box a = box, b = box;
        a.hi[axis] = cut;
        b.lo[axis] = cut + 1;
        shrink(a, hist);
        shrink(b, hist);
        boxes[static_cast<std::size_t>(best)] = a;
        if (b.population)
            boxes.push_back(b);
    }
    std::vector<RgbQuad> palette;
    for (const Box& box : boxes) {
        uint64_t n = 0, r = 0, g = 0, b = 0;
        for (int x = box.lo[0]; x <= box.hi[0]; ++x)
            for (int y = box.lo[1]; y <= box.hi[1]; ++y)
                for (int z = box.lo[2]; z <= box.hi[2]; ++z) {
                    const Bin& bin = hist[static_cast<std::size_t>((x << 10) | (y << 5) | z)];
                    n += bin.count;
                    r += bin.r;
                    g += bin.g;
                    b += bin.b;
                }
        // Adding n / 2 rounds to nearest: two pixels of 10 and 13 give (23 + 1) / 2 = 12.
        if (n)
            palette.push_back(RgbQuad{static_cast<uint8_t>((b + n / 2) / n), static_cast<uint8_t>((g + n / 2) / n),
                                      static_cast<uint8_t>((r + n / 2) / n), 0});
    }
    return palette;
}

// Nearest palette entry by squared distance, remembered per colour in a small direct-mapped cache.
class NearestColour {
public:
    explicit NearestColour(const std::vector<RgbQuad>& palette) : palette_(palette), keys_(kSize, kEmpty), values_(kSize) {}
    uint8_t find(uint8_t r, uint8_t g, uint8_t b)
    {
        const uint32_t key = (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
        // The product wraps at 32 bits and its top 16 bits are the slot. Colours that share a slot
        // evict each other, which costs a new search but gives no wrong answer, because the whole
        // key is compared.
        const uint32_t slot = (key * 2654435761u) >> (32 - kBits);
        if (keys_[slot] == key)
            return values_[slot];
        int best = 0;
        int bestDist = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < palette_.size(); ++i) {
            const int dr = palette_[i].rgbRed - r, dg = palette_[i].rgbGreen - g, db = palette_[i].rgbBlue - b;
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDist) {
                bestDist = d;
                best = static_cast<int>(i);
            }
        }
        keys_[slot] = key;
        values_[slot] = static_cast<uint8_t>(best);
        return static_cast<uint8_t>(best);
    }

private:
    static constexpr int kBits = 16;
    static constexpr uint32_t kSize = 1u << kBits;
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;
    // A reference, so the palette must outlive this object and stay unchanged, or remembered
    // indices go stale.
    const std::vector<RgbQuad>& palette_;
    std::vector<uint32_t> keys_;
    std::vector<uint8_t> values_;
};

} // namespace

QuantisedImage quantiseColours(const Bitmap& image)
{
    QuantisedImage q;
    const int32_t w = bitmapWidth(image);
    const int32_t h = bitmapHeight(image);
    q.indices.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));

    // Few colours: keep them exactly.
    std::unordered_map<uint32_t, uint8_t> exact;
    bool few = true;
    for (int32_t y = 0; y < h && few; ++y) {
        const uint8_t* row = topRow(image, y);
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t key = (uint32_t{row[3 * x + 2]} << 16) | (uint32_t{row[3 * x + 1]} << 8) | row[3 * x];
            auto it = exact.find(key);
            if (it == exact.end()) {
                if (exact.size() == 256) {
                    few = false;
                    break;
                }
                // The size is read before the insertion, so it equals the position that push_back
                // fills next.
                it = exact.emplace(key, static_cast<uint8_t>(exact.size())).first;
                q.palette.push_back(RgbQuad{row[3 * x], row[3 * x + 1], row[3 * x + 2], 0});
            }
            q.indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = it->second;
        }
    }
    if (few)
        return q;

    std::vector<Bin> hist(32768);
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* row = topRow(image, y);
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t b = row[3 * x], g = row[3 * x + 1], r = row[3 * x + 2];
            Bin& bin = hist[static_cast<std::size_t>(binOf(r, g, b))];
            ++bin.count;
            bin.r += r;
            bin.g += g;
            bin.b += b;
        }
    }
    // Replaces the colours gathered by the abandoned exact pass; the loop below likewise
    // overwrites all indices.
    q.palette = medianCut(hist);
    NearestColour nearest(q.palette);
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* row = topRow(image, y);
        uint8_t* out = q.indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int32_t x = 0; x < w; ++x)
            out[x] = nearest.find(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    }
    return q;
}
