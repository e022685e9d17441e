// Every picture reader: the bytes go through decodeImage, which picks the codec by content; when the
// content names no format, every format is tried as the fallback a file name's extension would give.
// A decoded image must be whole: pixels, a colour table and a size within the library's limits.

#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "ports/ProgressSink.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

class CheckingProgress final : public ProgressSink {
public:
    void showProgress(int percent) override
    {
        if (percent < 0 || percent > 100)
            std::abort();
    }
};

void decodeAs(std::span<const uint8_t> bytes, ImageFormat fallback)
{
    CheckingProgress progress;
    DecodeResult r = decodeImage(bytes, &progress, fallback);
    if (!r.ok())
        return;
    const Bitmap& d = r.image;
    const int bits = bitmapBitsPerPixel(d);
    if (!d.info || bitmapWidth(d) < 1 || bitmapHeight(d) < 1 || bitmapWidth(d) > kMaxImageSide || bitmapHeight(d) > kMaxImageSide ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24))
        std::abort();
    // Touch the first and the last row so a short pixel buffer shows.
    volatile uint8_t sink = d.row(0)[0];
    sink = d.row(bitmapHeight(d) - 1)[d.stride - 1];
    (void)sink;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    if (sniffImageFormat(bytes) != ImageFormat::Unknown) {
        decodeAs(bytes, ImageFormat::Unknown);
        return 0;
    }
    for (ImageFormat f : {ImageFormat::Unknown, ImageFormat::Bmp, ImageFormat::Gif, ImageFormat::Ilbm,
                          ImageFormat::Jpeg, ImageFormat::Pcx, ImageFormat::Tga, ImageFormat::Tiff,
                          ImageFormat::Png, ImageFormat::Pnm})
        decodeAs(bytes, f);
    return 0;
}
