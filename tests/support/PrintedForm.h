#pragma once
// A blank paper form made in the test, as a scanner would see it: closed boxes with labels beside,
// above or inside them, rows of comb cells, write-on lines with their labels below, a large box for
// remarks, a frame around a section, a filled bar, a heading, an underlined heading and paragraphs of
// word-like glyphs — every place to write in at a known spot in millimetres. Rendered at any
// resolution and depth, with noise and, if asked, JPEG artefacts.

#include "ports/Rect.h"
#include "raster/ImageLibrary.h"
#include "retouch/PrintedBoxes.h"
#include "support/JpegRoundTrip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct MmRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// A place to write in that the form has: its kind, its writing area in millimetres (inside the
// printed lines; for a write-on line the 7 mm above it) and its number of cells.
struct ExpectedBox {
    PrintedBoxKind kind = PrintedBoxKind::Box;
    MmRect area;
    int32_t cells = 0;
};

struct FormScanSetup {
    int32_t dpi = 300;
    int bits = 8;              // 1, 8 or 24
    int noise = 10;            // each pixel moves by up to ± this much
    int jpegQuality = 0;       // > 0: saved as a JPEG of this quality and read back
    uint32_t seed = 3;
    double bedMm = 0;          // > 0: the sheet lies on a dark scanner bed showing this far around it
};

// A label printed on the form, as a reader of words would give it.
struct PrintedLabel {
    std::string text;
    MmRect box;
};

struct PrintedFormScan {
    Bitmap picture;
    double pixelsPerMm = 0;
    std::vector<ExpectedBox> expected;
    std::vector<PrintedLabel> labels;
};

namespace printed_form_detail {

constexpr double kStroke = 0.3;   // mm: the printed lines
constexpr uint8_t kPaper = 238;
constexpr uint8_t kInk = 35;
constexpr uint8_t kBed = 28;

class Page {
public:
    Page(double pixelsPerMm, uint32_t seed, double bedMm)
        : px_(pixelsPerMm), offset_(mm(bedMm)), width_(mm(210) + 2 * offset_), height_(mm(297) + 2 * offset_),
          grey_(static_cast<std::size_t>(width_) * height_, kBed), seed_(seed * 2654435761u + 11u)
    {
        for (int32_t y = offset_; y < height_ - offset_; ++y)
            std::memset(grey_.data() + static_cast<std::size_t>(y) * width_ + offset_, kPaper,
                        static_cast<std::size_t>(width_ - 2 * offset_));
    }
    int32_t mm(double v) const { return static_cast<int32_t>(std::lround(v * px_)); }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    uint8_t at(int32_t x, int32_t y) const { return grey_[static_cast<std::size_t>(y) * width_ + x]; }
    uint32_t next() { return seed_ = seed_ * 1664525u + 1013904223u, seed_ >> 8; }

    // A filled rectangle in millimetres (edges rounded to pixels).
    void fill(double left, double top, double right, double bottom)
    {
        fillPx(mm(left), mm(top), mm(right), mm(bottom));
    }
    // A rectangle of printed lines whose writing area (inside the lines) is `inner`.
    void box(const MmRect& inner)
    {
        const int32_t l = mm(inner.left), t = mm(inner.top), r = mm(inner.right), b = mm(inner.bottom);
        const int32_t s = std::max(1, mm(kStroke));
        fillPx(l - s, t - s, r + s, t);
        fillPx(l - s, b, r + s, b + s);
        fillPx(l - s, t, l, b);
        fillPx(r, t, r + s, b);
    }
    // A horizontal line whose top edge is at `top`.
    void line(double left, double right, double top) { fillPx(mm(left), mm(top), mm(right), mm(top) + std::max(1, mm(kStroke))); }
    // A word of `letters` glyphs `size` mm high with its top at `top`; answers its right end.
    double word(double left, double top, int letters, double size)
    {
        const double letterWidth = size * 0.55, gap = size * 0.18, stroke = std::max(size * 0.11, 0.2);
        double x = left;
        for (int i = 0; i < letters; ++i) {
            const uint32_t shape = next();
            const double high = (shape & 1) ? top : top + size * 0.35;   // ascender or x-height
            fill(x, high, x + stroke, top + size);                               // left stem
            if (shape & 2)
                fill(x + letterWidth - stroke, top + size * 0.35, x + letterWidth, top + size);   // right stem
            if (shape & 4)
                fill(x, top + size * 0.35, x + letterWidth, top + size * 0.35 + stroke);          // bar above
            if (shape & 8)
                fill(x, top + size - stroke, x + letterWidth, top + size);                        // foot
            if (shape & 16)
                fill(x, top + size * 0.65, x + letterWidth * 0.8, top + size * 0.65 + stroke);    // middle bar
            x += letterWidth + gap;
        }
        return x;
    }
    // Words from `left` to `right` at `top`.
    void textLine(double left, double right, double top, double size)
    {
        double x = left;
        while (x < right - size * 3) {
            const int letters = 2 + static_cast<int>(next() % 8);
            x = word(x, top, letters, size) + size * 0.5;
        }
    }

    Bitmap render(int bits, int noise)
    {
        Bitmap picture = makeBitmap(width_, height_, bits == 24 ? 24 : 8, nullptr, 0);
        for (int32_t y = 0; y < height_; ++y) {
            uint8_t* out = picture.row(height_ - 1 - y);
            for (int32_t x = 0; x < width_; ++x) {
                int grey = at(x, y);
                if (noise > 0)
                    grey += static_cast<int>(next() % static_cast<uint32_t>(2 * noise + 1)) - noise;
                const auto g = static_cast<uint8_t>(std::clamp(grey, 0, 255));
                if (bits == 24) {
                    out[x * 3] = static_cast<uint8_t>(std::max(0, g - 8));
                    out[x * 3 + 1] = g;
                    out[x * 3 + 2] = g;
                } else {
                    out[x] = g;
                }
            }
        }
        if (bits == 1) {
            Bitmap black = makeBitmap(width_, height_, 1, nullptr, 0);
            for (int32_t y = 0; y < height_; ++y) {
                const uint8_t* in = picture.row(y);
                uint8_t* out = black.row(y);
                for (int32_t x = 0; x < width_; ++x)
                    if (in[x] >= 128)
                        out[x >> 3] |= static_cast<uint8_t>(0x80u >> (x & 7));
            }
            return black;
        }
        return picture;
    }

private:
    void fillPx(int32_t l, int32_t t, int32_t r, int32_t b)
    {
        l += offset_, t += offset_, r += offset_, b += offset_;
        for (int32_t y = std::max(0, t); y < std::min(height_, b); ++y)
            for (int32_t x = std::max(0, l); x < std::min(width_, r); ++x)
                grey_[static_cast<std::size_t>(y) * width_ + x] = kInk;
    }

    double px_;
    int32_t offset_;
    int32_t width_, height_;
    std::vector<uint8_t> grey_;
    uint32_t seed_;
};

} // namespace printed_form_detail

// The form at `setup`'s resolution and depth.
inline PrintedFormScan scanPrintedForm(const FormScanSetup& setup)
{
    using printed_form_detail::Page;
    PrintedFormScan scan;
    scan.pixelsPerMm = setup.dpi / 25.4;
    Page page(scan.pixelsPerMm, setup.seed, setup.bedMm);
    const double bed = page.mm(setup.bedMm) / scan.pixelsPerMm;   // as the pixels have it
    auto expect = [&](PrintedBoxKind kind, MmRect area, int32_t cells) {
        area = MmRect{area.left + bed, area.top + bed, area.right + bed, area.bottom + bed};
        scan.expected.push_back(ExpectedBox{kind, area, cells});
    };
    // A label of as many glyphs as its text has characters.
    auto label = [&](std::string text, double left, double top, double size) {
        const double right = page.word(left, top, static_cast<int>(text.size()), size);
        scan.labels.push_back(PrintedLabel{std::move(text), MmRect{left + bed, top + bed, right + bed, top + size + bed}});
    };

    // A heading in large letters and an underlined heading: no places to write in.
    page.textLine(20, 120, 12, 7);
    page.textLine(20, 90, 26, 3.5);
    page.line(20, 92, 30.2);

    // Boxes with their labels on the left.
    const char* const boxLabels[] = {"Name:", "Vorname:", "Straße", "PLZ, Ort"};
    for (int i = 0; i < 4; ++i) {
        const double top = 40 + i * 13;
        label(boxLabels[i], 20, top + 2.5, 3);
        const MmRect inner{62, top, i == 3 ? 120.0 : 190.0, top + 8};
        page.box(inner);
        expect(PrintedBoxKind::Box, inner, 0);
    }
    // Two boxes side by side sharing a line ("Datum | Unterschrift"), their labels inside at the top.
    {
        const MmRect date{20, 96, 70, 108}, signature{70 + printed_form_detail::kStroke, 96, 190, 108};
        page.box(date);
        page.box(signature);
        label("Datum", 21, 96.6, 2);
        label("Unterschrift", 71, 96.6, 2);
        expect(PrintedBoxKind::Box, date, 0);
        expect(PrintedBoxKind::Box, signature, 0);
    }
    // A comb row of 10 cells and one of 22 narrower cells, each with a label above.
    auto comb = [&](double left, double top, int cells, double cellWidth, double height) {
        const double s = printed_form_detail::kStroke;
        for (int c = 0; c < cells; ++c)
            page.box(MmRect{left + c * (cellWidth + s), top, left + c * (cellWidth + s) + cellWidth, top + height});
        expect(PrintedBoxKind::CombRow, MmRect{left, top, left + cells * (cellWidth + s) - s, top + height}, cells);
    };
    label("Kundennummer", 20, 116, 3);
    comb(20, 121, 10, 5, 7);
    label("IBAN", 100, 116, 3);
    comb(85, 121, 22, 4.5, 7);
    // A frame around a section holding two boxes and text: the frame is no place to write in.
    page.box(MmRect{15, 136, 195, 176});
    page.textLine(20, 180, 139, 3);
    {
        const MmRect a{20, 147, 100, 157}, b{110, 147, 190, 157};
        page.box(a);
        page.box(b);
        expect(PrintedBoxKind::Box, a, 0);
        expect(PrintedBoxKind::Box, b, 0);
    }
    page.textLine(20, 180, 162, 3);
    page.textLine(20, 120, 168, 3);
    // A filled bar with a large box for remarks below it.
    page.fill(20, 181, 190, 187);
    {
        const MmRect remarks{20, 190, 190, 225};
        page.box(remarks);
        label("Bemerkungen", 21, 190.8, 2);
        expect(PrintedBoxKind::Box, remarks, 0);
    }
    // A box whose bottom line carries ticks 1.5 mm high: a comb row of 20 cells.
    {
        label("Kontonummer", 20, 226.6, 2.4);
        const MmRect ticked{20, 230, 110, 237};
        page.box(ticked);
        for (int t = 1; t < 20; ++t)
            page.fill(20 + t * 4.5 - printed_form_detail::kStroke / 2, 235.5, 20 + t * 4.5 + printed_form_detail::kStroke / 2, 237);
        expect(PrintedBoxKind::CombRow, ticked, 20);
    }
    // Write-on lines with their labels below.
    page.line(20, 90, 255);
    label("Ort, Datum", 20, 256.5, 2.5);
    expect(PrintedBoxKind::WriteOnLine, MmRect{20, 248, 90, 255}, 0);
    page.line(110, 190, 255);
    label("Unterschrift", 110, 256.5, 2.5);
    expect(PrintedBoxKind::WriteOnLine, MmRect{110, 248, 190, 255}, 0);
    // A paragraph of small print at the bottom.
    for (int row = 0; row < 4; ++row)
        page.textLine(20, 190, 266 + row * 4.5, 2.5);

    scan.picture = page.render(setup.bits, setup.noise);
    if (setup.jpegQuality > 0)
        passThroughJpeg(scan.picture, setup.jpegQuality);
    return scan;
}
