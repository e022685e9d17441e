/*
 * Builds the page the image benchmarks work on and names their temporary files. The page is drawn
 * on the first call of a4Scan and kept until the program ends, so later callers share one bitmap
 * and must not expect a fresh copy.
 */
#include "A4Scan.h"

#include "raster/ImageLibrary.h"

#include <string>

const Bitmap& a4Scan()
{
    static const Bitmap page = [] {
        Bitmap d = makeBitmap(kA4Width, kA4Height, 24, nullptr, 0);
        uint32_t seed = 12345;
        for (int32_t y = 0; y < kA4Height; ++y) {
            uint8_t* row = d.row(y);
            for (int32_t x = 0; x < kA4Width; ++x) {
                // The fixed start value gives the same noise on every run, which keeps timings
                // comparable.
                seed = seed * 1664525u + 1013904223u;
                const int n = static_cast<int>((seed >> 24) & 7);
                // Paper lies in 245 to 252 and lines in 40 to 47, so no channel passes 255.
                int v = 245 + n;
                if (y % 300 < 4 || x % 700 < 3)
                    v = 40 + n;
                uint8_t* p = row + 3 * x;
                const bool box = (x / 900 + y / 1100) % 3 == 0;
                p[0] = static_cast<uint8_t>(box ? v * 3 / 4 : v);
                p[1] = static_cast<uint8_t>(v);
                p[2] = static_cast<uint8_t>(box ? v * 7 / 8 : v);
            }
        }
        return d;
    }();
    return page;
}

std::filesystem::path benchFile(const char* ext)
{
    return std::filesystem::temp_directory_path() / (std::string("feldwerk-bench-a4") + ext);
}
