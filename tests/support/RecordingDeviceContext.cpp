/*
 * Plays a device context in memory: calls that change state or draw are appended to `calls`, and
 * bitmap drawing also lands on a canvas of 0xRRGGBB pixels that tests read with pixel(). Rows
 * reach the canvas directly through drawRows and drawRowsScaled, or by way of a bitmap from
 * createCompatibleBitmap, filled by setRows and copied by stretchBlt. The refuse flags make single
 * steps fail, and the failed attempt is still recorded with its result. Pens, shapes, fills,
 * clipping and text are recorded without touching the canvas.
 */
#include "support/RecordingDeviceContext.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A bitmap that keeps its pixels as 0xRRGGBB, top row first, whatever format the rows came in. It
// logs into its owner's `calls`, so the context must outlive it.
class RecordingBitmap : public DeviceBitmap {
public:
    RecordingBitmap(RecordingDeviceContext& owner, int32_t width, int32_t height, bool refuseSetRows)
        : owner_(owner), width_(width), height_(height), refuse_(refuseSetRows),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0)
    {
    }
    int32_t width() const override { return width_; }
    int32_t height() const override { return height_; }
    bool setRows(const BitmapRows& rows) override
    {
        // Only rows of exactly the bitmap's size are taken; a refused call is logged and leaves
        // the pixels as they were.
        const bool ok = !refuse_ && rows.valid() && rows.width() == width_ && rows.height() == height_;
        owner_.calls.push_back(DcCall{DcOp::SetRows, {0, 0, width_, height_}, {}, rows.bitCount(), {rows.width(), rows.height()}, rows.topDown,
                                      RasterOp::SrcCopy, ok});
        if (!ok)
            return false;
        for (int32_t y = 0; y < height_; ++y) {
            // Bottom-up rows are turned here, so stretchBlt needs no flip: with height 10, y 0
            // reads row 9.
            const int32_t row = rows.topDown ? y : height_ - 1 - y;
            for (int32_t x = 0; x < width_; ++x)
                pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
                    bitmapRowsColor(rows, x, row);
        }
        return true;
    }
    // Top row first.
    uint32_t at(int32_t x, int32_t y) const
    {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    }

private:
    RecordingDeviceContext& owner_;
    int32_t width_;
    int32_t height_;
    bool refuse_;
    std::vector<uint32_t> pixels_;
};

} // namespace

// `row` counts rows as they lie in memory; callers translate from the picture's top for bottom-up
// rows. Neither `x` nor `row` is checked, so callers keep both inside the picture.
uint32_t bitmapRowsColor(const BitmapRows& rows, int32_t x, int32_t row)
{
    const uint8_t* p = rows.bits + static_cast<std::ptrdiff_t>(row) * rows.stride;
    auto fromTable = [&](uint32_t index) {
        const RgbQuad& q = rows.info->bmiColors[index & 0xFFu];
        return (uint32_t{q.rgbRed} << 16) | (uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
    };
    switch (rows.bitCount()) {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
        return fromTable((p[x >> 3] >> (7 - (x & 7))) & 1u);
    case 4:
        // Even pixels are in the high half of the byte: x = 4 and x = 5 share byte 2, high half
        // first.
        return fromTable((x & 1) ? (p[x >> 1] & 0x0Fu) : (p[x >> 1] >> 4u));
    case 8:
        return fromTable(p[x]);
    case 24: {
        const uint8_t* q = p + static_cast<std::ptrdiff_t>(x) * 3;
        // Bytes are stored as blue, green, red.
        return (uint32_t{q[2]} << 16) | (uint32_t{q[1]} << 8) | q[0];
    }
    case 32: {
        // The fourth byte of the pixel is ignored.
        const uint8_t* q = p + static_cast<std::ptrdiff_t>(x) * 4;
        return (uint32_t{q[2]} << 16) | (uint32_t{q[1]} << 8) | q[0];
    }
    // Other depths, 16 bits among them, read as black.
    default:
        return 0;
    }
}

// The canvas starts as kUntouched throughout, so a test can tell pixels never drawn from drawn
// ones.
RecordingDeviceContext::RecordingDeviceContext(DeviceTechnology technology, int bitsPerPixel, int32_t canvasWidth,
                                               int32_t canvasHeight)
    : technology_(technology), bitsPerPixel_(bitsPerPixel), width_(canvasWidth), height_(canvasHeight),
      canvas_(static_cast<std::size_t>(canvasWidth) * static_cast<std::size_t>(canvasHeight), kUntouched)
{
}

std::vector<DcCall> RecordingDeviceContext::callsOf(DcOp op) const
{
    std::vector<DcCall> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [op](const DcCall& c) { return c.op == op; });
    return out;
}

// Outside the canvas the answer is kUntouched too, the same as for a pixel inside that nothing has
// drawn.
uint32_t RecordingDeviceContext::pixel(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return kUntouched;
    return canvas_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

// Clips to the canvas, so the drawing methods may run past its edges. Clip rectangles set by
// setClipRect play no part.
void RecordingDeviceContext::put(int32_t x, int32_t y, uint32_t rgb)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    canvas_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = rgb;
}

// The mode is logged and kept, but the scaling below picks one source pixel per destination pixel
// in any mode.
void RecordingDeviceContext::setStretchMode(StretchMode mode)
{
    stretchMode_ = mode;
    calls.push_back(DcCall{DcOp::SetStretchMode, {}, {}, 0, {}, false, RasterOp::SrcCopy, true, static_cast<uint32_t>(mode)});
}

// Scales by nearest pixel, rounding down. `rop` is only recorded: the source colour replaces what
// was there.
bool RecordingDeviceContext::drawRowsScaled(int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy,
                                           int32_t sw, int32_t sh, const BitmapRows& rows, RasterOp rop)
{
    const bool ok = !refuseDrawRowsScaled && rows.valid();
    calls.push_back(DcCall{DcOp::DrawRowsScaled, {x, y, x + w, y + h}, {sx, sy, sx + sw, sy + sh}, rows.bitCount(),
                           {rows.width(), rows.height()}, rows.topDown, rop, ok});
    // A zero or negative size draws nothing, yet still counts as success when the call was not
    // refused.
    if (!ok || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return ok;
    for (int32_t j = 0; j < h; ++j) {
        // Destination row j from the top; the block's rows from its top.
        const int32_t fromTop = static_cast<int32_t>(int64_t{sh} * j / h);
        // The source rectangle is given in memory rows, so for bottom-up rows its top is the last
        // of them. With sy = 10, sh = 20 and h = 40, j = 0 reads row 29 and j = 39 reads row 10.
        const int32_t row = rows.topDown ? sy + fromTop : sy + sh - 1 - fromTop;
        // Parts of the source rectangle outside the picture leave the canvas as it was.
        if (row < 0 || row >= rows.height())
            continue;
        for (int32_t i = 0; i < w; ++i) {
            // The product is taken in 64 bits, as two large 32-bit sizes would overflow.
            const int32_t col = sx + static_cast<int32_t>(int64_t{sw} * i / w);
            if (col >= 0 && col < rows.width())
                put(x + i, y + j, bitmapRowsColor(rows, col, row));
        }
    }
    return true;
}

// Draws one to one, so the recorded source rectangle has the destination's width and height. A
// zero or negative size skips the loops and still answers true.
bool RecordingDeviceContext::drawRows(int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy,
                                               const BitmapRows& rows)
{
    const bool ok = !refuseDrawRows && rows.valid();
    calls.push_back(DcCall{DcOp::DrawRows, {x, y, x + w, y + h}, {sx, sy, sx + w, sy + h}, rows.bitCount(),
                           {rows.width(), rows.height()}, rows.topDown, RasterOp::SrcCopy, ok});
    if (!ok)
        return false;
    for (int32_t j = 0; j < h; ++j) {
        // For bottom-up rows the block's top is row sy + h - 1: with sy = 10 and h = 20, j = 0
        // reads row 29.
        const int32_t row = rows.topDown ? sy + j : sy + h - 1 - j;
        if (row < 0 || row >= rows.height())
            continue;
        for (int32_t i = 0; i < w; ++i)
            if (sx + i >= 0 && sx + i < rows.width())
                put(x + i, y + j, bitmapRowsColor(rows, sx + i, row));
    }
    return true;
}

std::unique_ptr<DeviceBitmap> RecordingDeviceContext::createCompatibleBitmap(int32_t width, int32_t height)
{
    const bool ok = !refuseCreateBitmap && width > 0 && height > 0;
    calls.push_back(DcCall{DcOp::CreateCompatibleBitmap, {0, 0, width, height}, {}, 0, {}, false, RasterOp::SrcCopy, ok});
    if (!ok)
        return nullptr;
    // The new bitmap copies refuseSetRows now; changing the flag later affects only bitmaps
    // created afterwards.
    return std::make_unique<RecordingBitmap>(*this, width, height, refuseSetRows);
}

// Scales like drawRowsScaled, but without a flip, because the bitmap holds its top row first.
// `rop` is only recorded here as well.
bool RecordingDeviceContext::stretchBlt(int32_t x, int32_t y, int32_t w, int32_t h, const DeviceBitmap& source,
                                        int32_t sx, int32_t sy, int32_t sw, int32_t sh, RasterOp rop)
{
    const bool ok = !refuseStretchBlt;
    calls.push_back(DcCall{DcOp::StretchBlt, {x, y, x + w, y + h}, {sx, sy, sx + sw, sy + sh}, 0, {}, true, rop, ok});
    if (!ok || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return ok;
    // The cast is unchecked: `source` has to come from createCompatibleBitmap of this class.
    const auto& bitmap = static_cast<const RecordingBitmap&>(source);
    for (int32_t j = 0; j < h; ++j) {
        const int32_t row = sy + static_cast<int32_t>(int64_t{sh} * j / h);
        for (int32_t i = 0; i < w; ++i) {
            const int32_t col = sx + static_cast<int32_t>(int64_t{sw} * i / w);
            if (row >= 0 && row < bitmap.height() && col >= 0 && col < bitmap.width())
                put(x + i, y + j, bitmap.at(col, row));
        }
    }
    return true;
}

void RecordingDeviceContext::setPen(const DcPen& pen)
{
    // Of the pen only the colour is kept in the log, as with the brush below.
    calls.push_back(DcCall{DcOp::SetPen, {}, {}, 0, {}, false, RasterOp::SrcCopy, true, pen.color});
}
void RecordingDeviceContext::setBrush(const DcBrush& brush)
{
    calls.push_back(DcCall{DcOp::SetBrush, {}, {}, 0, {}, false, RasterOp::SrcCopy, true, brush.color});
}
void RecordingDeviceContext::setDrawMode(DrawMode mode)
{
    calls.push_back(DcCall{DcOp::SetDrawMode, {}, {}, 0, {}, false, RasterOp::SrcCopy, true, static_cast<uint32_t>(mode)});
}
// A point is logged as a rectangle whose corners coincide.
void RecordingDeviceContext::moveTo(int32_t x, int32_t y) { calls.push_back(DcCall{DcOp::MoveTo, {x, y, x, y}}); }
void RecordingDeviceContext::lineTo(int32_t x, int32_t y) { calls.push_back(DcCall{DcOp::LineTo, {x, y, x, y}}); }
void RecordingDeviceContext::rectangle(const Rect& r) { calls.push_back(DcCall{DcOp::Rectangle, r}); }
void RecordingDeviceContext::ellipse(const Rect& r) { calls.push_back(DcCall{DcOp::Ellipse, r}); }
void RecordingDeviceContext::fillRect(const Rect& r, uint32_t color)
{
    calls.push_back(DcCall{DcOp::FillRect, r, {}, 0, {}, false, RasterOp::SrcCopy, true, color});
}
void RecordingDeviceContext::setClipRect(const Rect& r) { calls.push_back(DcCall{DcOp::SetClipRect, r}); }
void RecordingDeviceContext::clearClip() { calls.push_back(DcCall{DcOp::ClearClip}); }
void RecordingDeviceContext::excludeClipRect(const Rect& r) { calls.push_back(DcCall{DcOp::ExcludeClipRect, r}); }
// Made-up metrics that do not depend on installed fonts. With textScalesWithFont a character is
// half as wide as the font is high, so height -24 gives 12 by 24; otherwise it is 8 by 16. The
// sign is dropped because font heights may be negative, and the minimum of 1 keeps measureText
// from dividing by zero.
int32_t RecordingDeviceContext::characterWidth() const
{
    return textScalesWithFont ? std::max(1, std::abs(fontHeight_) / 2) : 8;
}
int32_t RecordingDeviceContext::lineHeight() const
{
    return textScalesWithFont ? std::max(1, std::abs(fontHeight_)) : 16;
}
void RecordingDeviceContext::selectFont(const FieldFont& font)
{
    fontHeight_ = font.height;
    // A negative height wraps in the unsigned value: -24 is logged as 4294967272, and casting back
    // to int32_t restores it.
    calls.push_back(DcCall{DcOp::SelectFont, {}, {}, 0, {}, false, RasterOp::SrcCopy, true,
                           static_cast<uint32_t>(font.height), font.name});
}
void RecordingDeviceContext::setTextColor(uint32_t color)
{
    calls.push_back(DcCall{DcOp::SetTextColor, {}, {}, 0, {}, false, RasterOp::SrcCopy, true, color});
}
void RecordingDeviceContext::setTextBackground(TextBackground mode)
{
    calls.push_back(DcCall{DcOp::SetTextBackground, {}, {}, 0, {}, false, RasterOp::SrcCopy, true, static_cast<uint32_t>(mode)});
}
void RecordingDeviceContext::setTextBackgroundColor(uint32_t color)
{
    calls.push_back(DcCall{DcOp::SetTextBackgroundColor, {}, {}, 0, {}, false, RasterOp::SrcCopy, true, color});
}
// Counts bytes, so a character of several bytes is as wide as that many characters. Measuring is
// not logged, here or in measureText.
DcSize RecordingDeviceContext::textExtent(const std::string& text)
{
    return {static_cast<int32_t>(text.size()) * characterWidth(), lineHeight()};
}
int32_t RecordingDeviceContext::drawText(const std::string& text, const Rect& r, uint32_t flags)
{
    calls.push_back(DcCall{DcOp::DrawText, r, {}, 0, {}, false, RasterOp::SrcCopy, true, flags, text});
    // A fixed height, whatever the font, the flags or the text's length.
    return 16;
}
Rect RecordingDeviceContext::measureText(const std::string& text, const Rect& r, uint32_t flags)
{
    const int32_t character = characterWidth();
    const auto width = static_cast<int32_t>(text.size()) * character;
    const int32_t room = r.right - r.left;
    // One line when wrapping is off, when the text fits, or when not even one character fits. The
    // last case also keeps perLine below at 1 or more.
    if ((flags & TextFlags::WordBreak) == 0 || room < character || width <= room)
        return {r.left, r.top, r.left + width, r.top + lineHeight()};
    // Wrapped at any character: as many lines as the box's width needs.
    const int32_t perLine = room / character;
    // Division rounded up. 25 characters of width 8 in a room of 100 make 12 per line and (25 +
    // 11) / 12 = 3 lines, so the answer is 96 wide and 48 high.
    const auto lines = (static_cast<int32_t>(text.size()) + perLine - 1) / perLine;
    return {r.left, r.top, r.left + perLine * character, r.top + lineHeight() * lines};
}
