#include "SaneTestSetup.h"

#include "raster/ImageLibrary.h"

#include <dlfcn.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <vector>

void useSaneTestScanners()
{
    setenv("SANE_CONFIG_DIR", FELDWERK_SOURCE_DIR "/tests/acquire/sane", 1);
    // SANE unloads its backends at sane_exit; keeping the test backend loaded lets the leak checker
    // name it (it keeps buffers of cancelled scans, see tests/lsan.supp).
    static void* keep = dlopen("/usr/lib/x86_64-linux-gnu/sane/libsane-test.so.1", RTLD_NOW | RTLD_NODELETE);
    (void)keep;
}

Bitmap loadPngForTest(const std::string& path)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return Bitmap{};
    const bool colour = (image.format & PNG_FORMAT_FLAG_COLOR) != 0;
    image.format = colour ? PNG_FORMAT_BGR : PNG_FORMAT_GRAY;
    const auto w = static_cast<int32_t>(image.width);
    const auto h = static_cast<int32_t>(image.height);
    Bitmap d = makeBitmap(w, h, colour ? 24 : 8, nullptr, 0);
    if (!d.hasPixels()) {
        png_image_free(&image);
        return Bitmap{};
    }
    // A negative stride asks libpng for bottom-up rows, as a Bitmap keeps them.
    if (!png_image_finish_read(&image, nullptr, d.pixelData, -d.stride, nullptr))
        return Bitmap{};
    return d;
}
