#pragma once
// A scan made in the test: a sheet with boxes, ruled lines and rows of word-like blocks at known
// places, turned by a known angle, laid on a scanner bed and given some noise, at 1, 8 or 24 bits.

#include "ports/Rect.h"
#include "raster/ImageLibrary.h"
#include "retouch/FreeRotation.h"
#include "support/JpegRoundTrip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

struct ScanSetup {
    int32_t dpi = 150;
    double angle = 0;          // degrees the sheet is turned counter-clockwise as the user sees it
    int32_t margin = 40;       // bed pixels around the (turned) sheet
    uint8_t bed = 25;          // grey of the bed
    int noise = 12;            // each pixel moves by up to ± this much
    int bits = 24;
    uint32_t seed = 1;
    int jpegQuality = 0;       // > 0: saved as a JPEG of this quality and read back
    bool frame = false;        // a printed frame (0.8 mm) 8 mm inside the sheet's edge, around everything
};

struct ScannedPage {
    Bitmap picture;
    Rect paper;   // where the sheet lies when it is not turned
    int32_t paperWidth = 0;
    int32_t paperHeight = 0;
};

namespace scanned_page_detail {

inline void fillBox(Bitmap& page, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t grey)
{
    const int32_t h = bitmapHeight(page), w = bitmapWidth(page);
    for (int32_t y = std::max(0, top); y < std::min(h, bottom); ++y)
        std::memset(page.row(h - 1 - y) + std::max(0, left), grey, static_cast<std::size_t>(std::max(0, std::min(w, right) - std::max(0, left))));
}

} // namespace scanned_page_detail

// An A4 sheet (210 × 297 mm) at `setup.dpi` as the scanner would see it.
inline ScannedPage scanPage(const ScanSetup& setup)
{
    using scanned_page_detail::fillBox;
    const double px = setup.dpi / 25.4;
    auto mm = [px](double v) { return static_cast<int32_t>(std::lround(v * px)); };
    const int32_t width = mm(210), height = mm(297);
    Bitmap page = makeBitmap(width, height, 8, nullptr, 0);   // grey ramp: index = grey
    const uint8_t paper = 236, ink = 30;
    fillBox(page, 0, 0, width, height, paper);
    const int32_t stroke = std::max(1, mm(0.3));
    uint32_t s = setup.seed * 2654435761u + 7u;
    auto next = [&s] { return s = s * 1664525u + 1013904223u, s >> 8; };
    // Boxes in two columns.
    for (int i = 0; i < 6; ++i) {
        const double left = 20 + (i % 2) * 90, top = 40 + (i / 2) * 25;
        const int32_t l = mm(left), t = mm(top), r = mm(left + 80), b = mm(top + 15);
        fillBox(page, l, t, r, t + stroke, ink);
        fillBox(page, l, b - stroke, r, b, ink);
        fillBox(page, l, t, l + stroke, b, ink);
        fillBox(page, r - stroke, t, r, b, ink);
    }
    // Rows of words.
    for (int row = 0; row < 14; ++row) {
        const double top = 125 + row * 7;
        double x = 20;
        while (x < 185) {
            const double word = 4 + static_cast<double>(next() % 160) / 10;
            fillBox(page, mm(x), mm(top), mm(std::min(190.0, x + word)), mm(top + 2.4), ink);
            x += word + 2.2;
        }
    }
    if (setup.frame) {   // a heavy one, as forms have it
        const int32_t l = mm(8), t = mm(8), r = width - mm(8), b = height - mm(8), stroke = mm(0.8);
        fillBox(page, l, t, r, t + stroke, ink);
        fillBox(page, l, b - stroke, r, b, ink);
        fillBox(page, l, t, l + stroke, b, ink);
        fillBox(page, r - stroke, t, r, b, ink);
    }
    // Write-on lines.
    for (int i = 0; i < 4; ++i)
        fillBox(page, mm(20), mm(235 + i * 12), mm(190), mm(235 + i * 12) + stroke, ink);

    ScannedPage scan;
    scan.paperWidth = width;
    scan.paperHeight = height;
    Bitmap turned = setup.angle == 0
                        ? std::move(page)
                        : rotateByAngle(page, std::abs(setup.angle), setup.angle > 0 ? 0 : 1,
                                        setup.bed * 0x010101u, nullptr);
    const int32_t tw = bitmapWidth(turned), th = bitmapHeight(turned);
    const int32_t sw = tw + 2 * setup.margin, sh = th + 2 * setup.margin;
    scan.paper = Rect{setup.margin, setup.margin, setup.margin + width, setup.margin + height};
    scan.picture = makeBitmap(sw, sh, setup.bits, nullptr, 0);
    for (int32_t y = 0; y < sh; ++y) {
        uint8_t* out = scan.picture.row(sh - 1 - y);
        const int32_t ty = y - setup.margin;
        for (int32_t x = 0; x < sw; ++x) {
            const int32_t tx = x - setup.margin;
            int grey = setup.bed;
            if (ty >= 0 && ty < th && tx >= 0 && tx < tw)
                grey = turned.row(th - 1 - ty)[tx];
            if (setup.noise > 0)
                grey += static_cast<int>(next() % static_cast<uint32_t>(2 * setup.noise + 1)) - setup.noise;
            const auto g = static_cast<uint8_t>(std::clamp(grey, 0, 255));
            if (setup.bits == 24) {
                out[x * 3] = static_cast<uint8_t>(std::max(0, g - 6));   // a little warm
                out[x * 3 + 1] = g;
                out[x * 3 + 2] = g;
            } else if (setup.bits == 8) {
                out[x] = g;
            } else if (g >= 128) {
                out[x >> 3] |= static_cast<uint8_t>(0x80u >> (x & 7));
            }
        }
    }
    if (setup.jpegQuality > 0)
        passThroughJpeg(scan.picture, setup.jpegQuality);
    return scan;
}
