#include "history/PackedPicture.h"

#include "raster/ParallelRows.h"

#include <zlib.h>

#include <algorithm>
#include <new>

namespace {

// Rows per band: about a megabyte of a 600-dpi A4 scan, enough for zlib to find its repeats and
// small enough for every core to get bands.
constexpr int32_t kBandBytes = 1 << 20;
// zlib's fastest level with runs only (no search for earlier repeats): a step is recorded while
// the user waits, and a scan's rows are runs of paper and ink with noise between, which repeats
// elsewhere would hardly shorten.
constexpr int kPackLevel = 1;

// Packs `size` bytes at `source` into `target` (room for compressBound(size) bytes); the packed
// size, or 0 when zlib lacks memory.
uLong packBytes(const uint8_t* source, uLong size, uint8_t* target, uLong room)
{
    z_stream stream{};
    if (deflateInit2(&stream, kPackLevel, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        return 0;
    stream.next_in = const_cast<Bytef*>(source);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = target;
    stream.avail_out = static_cast<uInt>(room);
    const int result = deflate(&stream, Z_FINISH);
    const uLong packed = stream.total_out;
    deflateEnd(&stream);
    return result == Z_STREAM_END ? packed : 0;
}

int32_t rowsPerBand(int32_t stride)
{
    return std::max<int32_t>(1, kBandBytes / std::max<int32_t>(stride, 1));
}

} // namespace

std::shared_ptr<const PackedPicture> PackedPicture::pack(const Bitmap& picture)
{
    auto packed = std::make_shared<PackedPicture>();
    packed->stride_ = picture.stride;
    packed->hasPalette_ = picture.hasPalette;
    packed->logicalPalette_ = picture.logicalPalette;
    if (picture.info)
        packed->info_ = std::make_unique<BitmapInfo>(*picture.info);
    packed->heldBytes_ = sizeof(PackedPicture) + (picture.info ? sizeof(BitmapInfo) : 0);
    if (!picture.hasPixels() || !picture.info)
        return packed;

    const int32_t height = picture.info->bmiHeader.biHeight;
    const int32_t band = rowsPerBand(picture.stride);
    packed->hasPixels_ = true;
    packed->rowsPerBand_ = band;
    packed->bands_.resize(static_cast<std::size_t>((height + band - 1) / band));

    ProgressReporter noProgress(nullptr);
    parallelRows(
        height, noProgress,
        [&] {
            return [&, scratch = std::vector<uint8_t>()](int32_t begin, int32_t end) mutable {
                const auto rowBytes = static_cast<uLong>(picture.stride) * static_cast<uLong>(end - begin);
                scratch.resize(compressBound(rowBytes));
                const uLong size = packBytes(picture.row(begin), rowBytes, scratch.data(), static_cast<uLong>(scratch.size()));
                if (size == 0)
                    throw std::bad_alloc();   // zlib fails here only for want of memory
                packed->bands_[static_cast<std::size_t>(begin / band)].assign(scratch.begin(),
                                                                              scratch.begin() + static_cast<std::ptrdiff_t>(size));
            };
        },
        rowThreads(height), band);

    for (const std::vector<uint8_t>& b : packed->bands_)
        packed->heldBytes_ += b.size() + sizeof(b);
    return packed;
}

Bitmap PackedPicture::unpack() const
{
    Bitmap picture;
    picture.stride = stride_;
    picture.hasPalette = hasPalette_;
    picture.logicalPalette = logicalPalette_;
    try {
        if (info_)
            picture.info = std::make_unique<BitmapInfo>(*info_);
        if (!hasPixels_ || !info_)
            return picture;
        const int32_t height = info_->bmiHeader.biHeight;
        picture.pixels = PixelBuffer(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height));
        if (picture.pixels.empty())
            return Bitmap();
        picture.pixelData = picture.pixels.data();

        ProgressReporter noProgress(nullptr);
        parallelRows(
            height, noProgress,
            [&] {
                return [&](int32_t begin, int32_t end) {
                    const std::vector<uint8_t>& b = bands_[static_cast<std::size_t>(begin / rowsPerBand_)];
                    uLongf size = static_cast<uLongf>(stride_) * static_cast<uLongf>(end - begin);
                    const uLongf expected = size;
                    if (uncompress(picture.row(begin), &size, b.data(), static_cast<uLong>(b.size())) != Z_OK ||
                        size != expected)
                        throw std::bad_alloc();
                };
            },
            rowThreads(height), rowsPerBand_);
    } catch (const std::bad_alloc&) {
        return Bitmap();
    }
    return picture;
}
