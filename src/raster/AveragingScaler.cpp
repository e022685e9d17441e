#include "raster/AveragingScaler.h"

#include "raster/ParallelRows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <new>
#include <thread>
#include <type_traits>
#include <vector>

// How the picture is built, for each destination row: the source rows of its box are added up
// column by column ("column sums", one per colour channel, in 16 bits while that cannot overflow);
// then the column sums of each destination column's box are added up and divided by the number of
// pixels in the box. True colour and grey-ramp rows are summed as they are, four rows in one pass;
// other palette rows are first turned into rows of such bytes through their colour table; 1-bit
// rows are counted eight pixels at a time.

namespace {

static_assert(std::endian::native == std::endian::little, "the scaler writes 32-bit pixels as B, G, R, 0xFF");

constexpr uint32_t kOpaque = 0xFF000000u;

// The finished rows reach the device in bands of about this many bytes: few device calls, and few
// starts of the worker threads that build a band.
constexpr std::size_t kBandBytes = 1024 * 1024;

// Destination rows a thread takes at a time: small runs, so that no thread waits long for another.
constexpr int32_t kRowsPerRun = 8;

// Below this many source pixels one thread builds the picture faster than several.
constexpr int64_t kPixelsPerThread = 1 << 21;

// Source rows summed in one pass over the column sums.
constexpr int kRowsPerPass = 4;

// What the column sums hold.
enum class ColumnSum {
    Bgr,          // 24 bits: blue, green and red
    GreyRamp,     // 8 bits whose colour table is the grey ramp (entry i is grey i): the index itself
    PaletteGrey,  // 4 or 8 bits whose entries are all grey: the entry's grey level
    Palette,      // 4 or 8 bits: the entry's blue, green and red
    Ones,         // 1 bit: how many pixels are 1 (the colour follows from the two entries)
};

struct Plan {
    const Bitmap* image = nullptr;
    int bits = 0;
    ColumnSum sum = ColumnSum::Bgr;
    int channels = 3;
    int32_t imageHeight = 0;

    // Source columns firstColumn .. firstColumn + columns - 1 are summed; the wanted destination
    // columns take the sums from begin[ii] to end[ii] - 1, counted from firstColumn.
    int32_t firstColumn = 0;
    int32_t columns = 0;
    std::vector<int32_t> begin;
    std::vector<int32_t> end;
    int32_t narrowest = 1;   // the least and the most of end - begin
    int32_t widest = 1;
    // The three sums of a box fit into 16 bits each.
    bool packedSums = false;

    // Source rows (from the top) of destination row i: rowBegin(i) .. rowEnd(i) - 1.
    int32_t top = 0;
    int32_t sourceHeight = 0;
    int32_t height = 0;
    int64_t rowBegin(int32_t i) const { return top + int64_t{sourceHeight} * i / height; }
    int64_t rowEnd(int32_t i) const { return std::max(top + int64_t{sourceHeight} * (i + 1) / height, rowBegin(i) + 1); }

    // Palette rows turned into bytes: per 8-bit index its blue, green, red (and a spare byte) or
    // its grey; per 4-bit byte (two pixels) both pixels' blue, green, red or greys.
    std::array<uint32_t, 256> bgrOfIndex{};
    std::array<uint8_t, 256> greyOfIndex{};
    std::array<uint64_t, 256> bgrOfPair{};
    std::array<uint16_t, 256> greysOfPair{};
    // 1 bit: the pixel for each share (0 to 255) of colour 1.
    std::array<uint32_t, 256> mix{};

    const uint8_t* sourceRow(int64_t fromTop) const { return image->row(static_cast<int32_t>(imageHeight - 1 - fromTop)); }
};

bool allGrey(const Bitmap& image, int count)
{
    for (int i = 0; i < count; ++i) {
        const RgbQuad& q = image.info->bmiColors[static_cast<std::size_t>(i)];
        if (q.rgbRed != q.rgbGreen || q.rgbGreen != q.rgbBlue)
            return false;
    }
    return true;
}

bool isGreyRamp(const Bitmap& image)
{
    for (int i = 0; i < 256; ++i) {
        const RgbQuad& q = image.info->bmiColors[static_cast<std::size_t>(i)];
        if (q.rgbRed != i || q.rgbGreen != i || q.rgbBlue != i)
            return false;
    }
    return true;
}

// Adds the first `n` bytes of N rows to the column sums in one pass over them; with First the sums
// start there. The rows are read in runs, and each run asks for the bytes a little further on in
// every row: the processor's own read-ahead stops at each page boundary of a row, and the
// addition waits for memory, not for arithmetic.
template <int N, bool First, typename Acc>
void addByteRows(const uint8_t* const* rows, int32_t n, Acc* __restrict acc)
{
    constexpr int32_t kRun = 512;
    constexpr int32_t kAhead = 1024;
    constexpr int32_t kCacheLine = 64;
    const uint8_t* __restrict r0 = rows[0];
    const uint8_t* __restrict r1 = rows[N > 1 ? 1 : 0];
    const uint8_t* __restrict r2 = rows[N > 2 ? 2 : 0];
    const uint8_t* __restrict r3 = rows[N > 3 ? 3 : 0];
    for (int32_t run = 0; run < n; run += kRun) {
        const int32_t runEnd = std::min(n, run + kRun);
        for (int j = 0; j < N; ++j)
            for (int32_t ahead = runEnd + kAhead; ahead < runEnd + kAhead + kRun && ahead < n; ahead += kCacheLine)
                __builtin_prefetch(rows[j] + ahead);
        for (int32_t k = run; k < runEnd; ++k) {
            unsigned v = r0[k];
            if constexpr (N > 1)
                v += r1[k];
            if constexpr (N > 2)
                v += r2[k];
            if constexpr (N > 3)
                v += r3[k];
            acc[k] = static_cast<Acc>(First ? v : acc[k] + v);
        }
    }
}

template <typename Acc>
void addByteRows(const uint8_t* const* rows, int count, bool first, int32_t n, Acc* acc)
{
    switch (count) {
    case 4:
        first ? addByteRows<4, true>(rows, n, acc) : addByteRows<4, false>(rows, n, acc);
        break;
    case 3:
        first ? addByteRows<3, true>(rows, n, acc) : addByteRows<3, false>(rows, n, acc);
        break;
    case 2:
        first ? addByteRows<2, true>(rows, n, acc) : addByteRows<2, false>(rows, n, acc);
        break;
    default:
        first ? addByteRows<1, true>(rows, n, acc) : addByteRows<1, false>(rows, n, acc);
        break;
    }
}

// A palette row's summed columns as bytes (three per pixel, or one grey), through the colour
// table. `out` has room for 8 bytes beyond the last pixel's.
void paletteBytes(const Plan& p, const uint8_t* row, uint8_t* __restrict out)
{
    const int32_t n = p.columns;
    if (p.bits == 8) {
        const uint8_t* s = row + p.firstColumn;
        if (p.sum == ColumnSum::PaletteGrey) {
            for (int32_t k = 0; k < n; ++k)
                out[k] = p.greyOfIndex[s[k]];
        } else {
            for (int32_t k = 0; k < n; ++k)
                std::memcpy(out + 3 * static_cast<std::ptrdiff_t>(k), &p.bgrOfIndex[s[k]], 4);
        }
        return;
    }
    // 4 bits: firstColumn and columns are even here, so whole bytes of two pixels.
    const uint8_t* s = row + p.firstColumn / 2;
    const int32_t pairs = n / 2;
    if (p.sum == ColumnSum::PaletteGrey) {
        for (int32_t b = 0; b < pairs; ++b)
            std::memcpy(out + 2 * static_cast<std::ptrdiff_t>(b), &p.greysOfPair[s[b]], 2);
    } else {
        for (int32_t b = 0; b < pairs; ++b)
            std::memcpy(out + 6 * static_cast<std::ptrdiff_t>(b), &p.bgrOfPair[s[b]], 8);
    }
}

// For each byte of a 1-bit row, its eight pixels (0 or 1, leftmost first) in eight lanes of type
// Acc, as the 64-bit words that hold them: one addition of a word adds to several column sums at
// once, and no lane ever carries into the next (a sum of n rows is at most n).
template <typename Acc>
const std::array<std::array<uint64_t, sizeof(Acc)>, 256>& bitsOfByte()
{
    static const auto table = [] {
        std::array<std::array<uint64_t, sizeof(Acc)>, 256> t{};
        for (int b = 0; b < 256; ++b) {
            std::array<Acc, 8> lanes{};
            for (int j = 0; j < 8; ++j)
                lanes[static_cast<std::size_t>(j)] = static_cast<Acc>((b >> (7 - j)) & 1);
            std::memcpy(t[static_cast<std::size_t>(b)].data(), lanes.data(), sizeof lanes);
        }
        return t;
    }();
    return table;
}

// Counts the 1 pixels of a 1-bit row into the column sums; with First the sums start there.
// firstColumn and columns are whole bytes here.
template <bool First, typename Acc>
void addBitRow(const Plan& p, const uint8_t* row, Acc* acc)
{
    const auto& table = bitsOfByte<Acc>();
    const uint8_t* s = row + p.firstColumn / 8;
    const int32_t bytes = p.columns / 8;
    auto* words = reinterpret_cast<unsigned char*>(acc);
    for (int32_t b = 0; b < bytes; ++b) {
        const std::array<uint64_t, sizeof(Acc)>& e = table[s[b]];
        for (std::size_t w = 0; w < sizeof(Acc); ++w) {
            unsigned char* at = words + (static_cast<std::size_t>(b) * sizeof(Acc) + w) * 8;
            uint64_t v = e[w];
            if constexpr (!First) {
                uint64_t sum;
                std::memcpy(&sum, at, sizeof sum);
                v += sum;
            }
            std::memcpy(at, &v, sizeof v);
        }
    }
}

// sum / count rounded, with scale = 2^32 / count rounded: exact for every sum that is a whole
// multiple of count (a solid area), within a rounding step for the others.
uint32_t level(uint64_t sum, uint64_t scale) { return static_cast<uint32_t>((sum * scale + (uint64_t{1} << 31)) >> 32); }

// Turns the column sums of one destination row (`rows` source rows) into its pixels, adding them
// up per box in `Sum`. `scales` has room for one entry per box width.
template <typename Acc, typename Sum>
void finishRow(const Plan& p, const Acc* acc, int32_t rows, uint32_t* out, std::vector<uint64_t>& scales)
{
    for (int32_t w = p.narrowest; w <= p.widest; ++w) {
        const uint64_t count = static_cast<uint64_t>(w) * static_cast<uint64_t>(rows);
        scales[static_cast<std::size_t>(w - p.narrowest)] = ((uint64_t{1} << 32) + count / 2) / count;
    }
    const std::size_t wanted = p.begin.size();
    const int32_t* begin = p.begin.data();
    const int32_t* end = p.end.data();
    auto scaleOf = [&](std::size_t ii) { return scales[static_cast<std::size_t>(end[ii] - begin[ii] - p.narrowest)]; };
    auto sumOf = [&](std::size_t ii) {
        Sum sum = 0;
        for (const Acc* a = acc + begin[ii]; a < acc + end[ii]; ++a)
            sum += *a;
        return sum;
    };

    switch (p.sum) {
    case ColumnSum::Bgr:
    case ColumnSum::Palette:
        if constexpr (std::is_same_v<Acc, uint16_t>) {
            if (p.packedSums) {
                // Blue, green and red of a column read as one 64-bit word (the fourth lane, the next
                // column's blue, masked off): three sums in one addition, no lane overflows.
                for (std::size_t ii = 0; ii < wanted; ++ii) {
                    uint64_t lanes = 0;
                    for (const Acc* a = acc + 3 * begin[ii]; a < acc + 3 * end[ii]; a += 3) {
                        uint64_t v;
                        std::memcpy(&v, a, sizeof v);
                        lanes += v & 0x0000FFFFFFFFFFFFu;
                    }
                    const uint64_t scale = scaleOf(ii);
                    out[ii] = kOpaque | (level((lanes >> 32) & 0xFFFF, scale) << 16) |
                              (level((lanes >> 16) & 0xFFFF, scale) << 8) | level(lanes & 0xFFFF, scale);
                }
                return;
            }
        }
        for (std::size_t ii = 0; ii < wanted; ++ii) {
            Sum blue = 0, green = 0, red = 0;
            for (const Acc* a = acc + 3 * begin[ii]; a < acc + 3 * end[ii]; a += 3) {
                blue += a[0];
                green += a[1];
                red += a[2];
            }
            const uint64_t scale = scaleOf(ii);
            out[ii] = kOpaque | (level(red, scale) << 16) | (level(green, scale) << 8) | level(blue, scale);
        }
        return;
    case ColumnSum::Ones:
        // The share of colour 1 in 256 steps, then the two colours mixed in that share.
        for (std::size_t ii = 0; ii < wanted; ++ii)
            out[ii] = p.mix[level(uint64_t{255} * sumOf(ii), scaleOf(ii))];
        return;
    case ColumnSum::GreyRamp:
    case ColumnSum::PaletteGrey:
        for (std::size_t ii = 0; ii < wanted; ++ii)
            out[ii] = kOpaque | level(sumOf(ii), scaleOf(ii)) * 0x010101u;
        return;
    }
}

// The column sums of destination row i.
template <typename Acc>
void sumBox(const Plan& p, int32_t i, Acc* acc, std::vector<uint8_t>& paletteRows)
{
    const int64_t r0 = p.rowBegin(i);
    const int64_t r1 = p.rowEnd(i);
    if (p.sum == ColumnSum::Ones) {
        addBitRow<true>(p, p.sourceRow(r0), acc);
        for (int64_t r = r0 + 1; r < r1; ++r)
            addBitRow<false>(p, p.sourceRow(r), acc);
        return;
    }
    const int32_t n = p.columns * p.channels;
    const std::size_t stride = static_cast<std::size_t>(n) + 8;
    std::array<const uint8_t*, kRowsPerPass> rows{};
    for (int64_t r = r0; r < r1; r += kRowsPerPass) {
        const int count = static_cast<int>(std::min<int64_t>(kRowsPerPass, r1 - r));
        for (int g = 0; g < count; ++g) {
            const uint8_t* row = p.sourceRow(r + g);
            if (p.sum == ColumnSum::Bgr || p.sum == ColumnSum::GreyRamp) {
                rows[static_cast<std::size_t>(g)] = row + static_cast<std::ptrdiff_t>(p.firstColumn) * p.channels;
            } else {
                uint8_t* bytes = paletteRows.data() + stride * static_cast<std::size_t>(g);
                paletteBytes(p, row, bytes);
                rows[static_cast<std::size_t>(g)] = bytes;
            }
        }
        addByteRows(rows.data(), count, r == r0, n, acc);
    }
}

template <typename Acc, typename Sum>
void buildRows(const Plan& p, int32_t firstRow, int32_t rowCount, uint8_t* band, std::size_t rowBytes)
{
    const int64_t sourcePixels = int64_t{p.columns} * (p.rowEnd(firstRow + rowCount - 1) - p.rowBegin(firstRow));
    const int threads = static_cast<int>(std::clamp<int64_t>(
        sourcePixels / kPixelsPerThread, 1, std::min<int64_t>(8, std::max(1u, std::thread::hardware_concurrency()))));
    const std::size_t sums = static_cast<std::size_t>(p.columns) * static_cast<std::size_t>(p.channels);
    const bool palette = p.sum == ColumnSum::Palette || p.sum == ColumnSum::PaletteGrey;
    ProgressReporter noProgress(nullptr);
    parallelRows(
        rowCount, noProgress,
        [&] {
            // One spare sum for the packed reading of the last column.
            return [&p, firstRow, band, rowBytes, acc = std::vector<Acc>(sums + 1),
                    scales = std::vector<uint64_t>(static_cast<std::size_t>(p.widest - p.narrowest + 1)),
                    paletteRows = std::vector<uint8_t>(palette ? (sums + 8) * kRowsPerPass : 0)](int32_t from,
                                                                                                 int32_t to) mutable {
                for (int32_t j = from; j < to; ++j) {
                    const int32_t i = firstRow + j;
                    sumBox(p, i, acc.data(), paletteRows);
                    finishRow<Acc, Sum>(p, acc.data(), static_cast<int32_t>(p.rowEnd(i) - p.rowBegin(i)),
                                        reinterpret_cast<uint32_t*>(band + rowBytes * static_cast<std::size_t>(j)), scales);
                }
            };
        },
        threads, kRowsPerRun);
}

void prepareColours(Plan& p, const Bitmap& image)
{
    if (p.bits > 8)
        return;
    const int entries = 1 << p.bits;
    std::array<uint32_t, 16> bgr{};
    for (int i = 0; i < entries; ++i) {
        const RgbQuad& q = image.info->bmiColors[static_cast<std::size_t>(i)];
        const uint32_t value = uint32_t{q.rgbBlue} | (uint32_t{q.rgbGreen} << 8) | (uint32_t{q.rgbRed} << 16);
        p.bgrOfIndex[static_cast<std::size_t>(i)] = value;
        p.greyOfIndex[static_cast<std::size_t>(i)] = q.rgbRed;
        if (i < 16)
            bgr[static_cast<std::size_t>(i)] = value;
    }
    if (p.bits == 4) {
        for (std::size_t b = 0; b < 256; ++b) {
            p.bgrOfPair[b] = uint64_t{bgr[b >> 4]} | (uint64_t{bgr[b & 15]} << 24);
            p.greysOfPair[b] = static_cast<uint16_t>(p.greyOfIndex[b >> 4] | (p.greyOfIndex[b & 15] << 8));
        }
    }
    if (p.bits == 1) {
        for (uint32_t t = 0; t < 256; ++t) {
            uint32_t pixel = kOpaque;
            for (int c = 0; c < 3; ++c) {
                const uint32_t c0 = (bgr[0] >> (8 * c)) & 0xFF;
                const uint32_t c1 = (bgr[1] >> (8 * c)) & 0xFF;
                pixel |= (c0 * (255 - t) + c1 * t + 127) / 255 << (8 * c);
            }
            p.mix[t] = pixel;
        }
    }
}

} // namespace

bool drawAveraged(DeviceContext& dc, int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap& image,
                  int32_t left, int32_t top, int32_t sourceWidth, int32_t sourceHeight, DestWindow window)
{
    const int bits = bitmapBitsPerPixel(image);
    const int32_t W = bitmapWidth(image);
    const int32_t H = bitmapHeight(image);
    window.c0 = std::max(window.c0, 0);
    window.r0 = std::max(window.r0, 0);
    window.c1 = std::min(window.c1, width);
    window.r1 = std::min(window.r1, height);
    if (!image.hasPixels() || (bits != 1 && bits != 4 && bits != 8 && bits != 24) || (bits <= 8 && !image.info))
        return false;
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0 || left < 0 || top < 0 ||
        int64_t{left} + sourceWidth > W || int64_t{top} + sourceHeight > H)
        return false;
    if (window.c0 >= window.c1 || window.r0 >= window.r1)
        return true;

    try {
        Plan p;
        p.image = &image;
        p.bits = bits;
        p.imageHeight = H;
        p.top = top;
        p.sourceHeight = sourceHeight;
        p.height = height;
        if (bits == 24) {
            p.sum = ColumnSum::Bgr;
        } else if (bits == 1) {
            p.sum = ColumnSum::Ones;
            p.channels = 1;
        } else if (bits == 8 && isGreyRamp(image)) {
            p.sum = ColumnSum::GreyRamp;
            p.channels = 1;
        } else if (allGrey(image, 1 << bits)) {
            p.sum = ColumnSum::PaletteGrey;
            p.channels = 1;
        } else {
            p.sum = ColumnSum::Palette;
        }
        prepareColours(p, image);

        // The source columns of the wanted destination columns.
        auto columnBegin = [&](int64_t ii) { return left + int64_t{sourceWidth} * ii / width; };
        int64_t firstColumn = columnBegin(window.c0);
        int64_t lastColumn = std::max(columnBegin(window.c1), columnBegin(window.c1 - 1) + 1);
        // 1 and 4 bits are read in whole bytes; the pixels beyond the picture's width that this
        // sums are never used.
        const int64_t perByte = bits == 1 ? 8 : bits == 4 ? 2 : 1;
        firstColumn -= firstColumn % perByte;
        lastColumn = (lastColumn + perByte - 1) / perByte * perByte;
        p.firstColumn = static_cast<int32_t>(firstColumn);
        p.columns = static_cast<int32_t>(lastColumn - firstColumn);
        const int32_t outWidth = window.c1 - window.c0;
        p.begin.resize(static_cast<std::size_t>(outWidth));
        p.end.resize(static_cast<std::size_t>(outWidth));
        p.narrowest = INT32_MAX;
        p.widest = 1;
        for (int32_t ii = 0; ii < outWidth; ++ii) {
            const int64_t b = columnBegin(window.c0 + ii);
            const int64_t e = std::max(columnBegin(window.c0 + ii + 1), b + 1);
            p.begin[static_cast<std::size_t>(ii)] = static_cast<int32_t>(b - firstColumn);
            p.end[static_cast<std::size_t>(ii)] = static_cast<int32_t>(e - firstColumn);
            p.narrowest = std::min(p.narrowest, static_cast<int32_t>(e - b));
            p.widest = std::max(p.widest, static_cast<int32_t>(e - b));
        }

        // Column sums of a box of more than 257 rows could overflow 16 bits, box sums of more than
        // 2^32 / 255 pixels 32 bits.
        const int64_t tallest = int64_t{sourceHeight} / height + 1;
        const bool narrowSums = tallest <= 257 && tallest * p.widest * 255 < (int64_t{1} << 32);
        p.packedSums = tallest * p.widest * 255 < (int64_t{1} << 16);

        const int32_t outHeight = window.r1 - window.r0;
        const std::size_t rowBytes = static_cast<std::size_t>(outWidth) * 4;
        const int32_t bandRows =
            static_cast<int32_t>(std::clamp<std::size_t>(kBandBytes / rowBytes, 1, static_cast<std::size_t>(outHeight)));
        // From the heap, which hands the same memory out again at the next paint: fresh pages from
        // the kernel would cost more to touch than the band costs to build.
        std::vector<uint8_t> band(rowBytes * static_cast<std::size_t>(bandRows));
        BitmapInfo bandInfo;
        bandInfo.bmiHeader.biWidth = outWidth;
        bandInfo.bmiHeader.biBitCount = 32;
        BitmapRows rows;
        rows.info = &bandInfo;
        rows.bits = band.data();
        rows.stride = static_cast<int32_t>(rowBytes);
        rows.topDown = true;
        for (int32_t start = window.r0; start < window.r1; start += bandRows) {
            const int32_t count = std::min(bandRows, window.r1 - start);
            if (narrowSums)
                buildRows<uint16_t, uint32_t>(p, start, count, band.data(), rowBytes);
            else
                buildRows<uint32_t, uint64_t>(p, start, count, band.data(), rowBytes);
            bandInfo.bmiHeader.biHeight = count;
            dc.drawRows(x + window.c0, y + start, outWidth, count, 0, 0, rows);
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
