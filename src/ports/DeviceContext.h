#pragma once
// What the program needs of a screen, a printer or an off-screen bitmap to draw on it: images
// (DIB rows stretched or copied, compatible bitmaps), lines and shapes with pens and brushes,
// clipping, fonts and text. Every view and the printout draw through this port; the platform
// implements it over its painter, tests over a recorder.
//
// Coordinates are device pixels, x to the right and y downwards from the top-left corner of the
// device (for a printer: of the printable area). Rectangles are GDI-style: `right` and `bottom`
// lie just outside. Colours are 0x00BBGGRR values; a value with the top byte set names a system
// colour (the low byte is its index, e.g. 0x80000005 is the window background).
//
// Operations that can be refused by a device report it (false or null), because callers fall
// back to other ways of getting a picture onto the device.

#include "ports/BitmapRows.h"
#include "ports/FieldFont.h"
#include "ports/Rect.h"

#include <cstdint>
#include <memory>
#include <string>

enum class DeviceTechnology {
    RasterDisplay,  // a screen or a widget
    RasterPrinter,  // a printer or a print file
    Bitmap,         // an off-screen image in memory
};

// What a device can do with images.
struct RasterCaps {
    bool drawsRows = true;    // copies DIB rows unscaled (drawRows)
    bool drawsRowsScaled = true;  // stretches DIB rows (drawRowsScaled)
    // A printer (or print file) keeps every pixel of a stretched picture and scales it only when
    // the page is output; a page that is drawn into memory at its own resolution does not.
    bool scalesAtOutput = true;
};

// How a device shrinks images: drop the eliminated rows and columns, or average them.
enum class StretchMode { ColorOnColor, Halftone };

// How source pixels combine with the device's pixels.
enum class RasterOp {
    SrcCopy,     // source
    SrcAnd,      // source AND destination
    SrcPaint,    // source OR destination
    SrcInvert,   // source XOR destination
    NotSrcCopy,  // inverted source
};

struct DcSize {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const DcSize&, const DcSize&) = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null };

struct DcPen {
    PenStyle style = PenStyle::Solid;
    int32_t width = 1;   // device pixels; 0 and 1 are one pixel
    uint32_t color = 0;  // 0x00BBGGRR
    friend bool operator==(const DcPen&, const DcPen&) = default;
};

enum class BrushStyle { Solid, Hollow };

struct DcBrush {
    BrushStyle style = BrushStyle::Solid;
    uint32_t color = 0x00FFFFFF;
    friend bool operator==(const DcBrush&, const DcBrush&) = default;
};

// How the pen combines with the device's pixels (lines, outlines).
enum class DrawMode {
    CopyPen,    // the pen's colour
    XorPen,     // pen XOR destination
    NotXorPen,  // NOT (pen XOR destination): a black pen inverts, twice restores
    Not,        // inverted destination, whatever the pen's colour
};

// Whether text cells get the background colour behind them.
enum class TextBackground { Transparent, Opaque };

// Flags of drawText; left, top and several lines are the default.
namespace TextFlags {
inline constexpr uint32_t Left = 0x0000;
inline constexpr uint32_t Center = 0x0001;
inline constexpr uint32_t Right = 0x0002;
inline constexpr uint32_t VCenter = 0x0004;
inline constexpr uint32_t Bottom = 0x0008;
inline constexpr uint32_t WordBreak = 0x0010;
inline constexpr uint32_t SingleLine = 0x0020;
inline constexpr uint32_t NoClip = 0x0100;
}  // namespace TextFlags

class DeviceBitmap;

class DeviceContext {
public:
    virtual ~DeviceContext() = default;

    // --- the device ---
    virtual DeviceTechnology technology() const = 0;
    virtual RasterCaps rasterCaps() const = 0;
    virtual int bitsPerPixel() const = 0;
    // Resolution in dots per inch.
    virtual int dotsPerInchX() const = 0;
    virtual int dotsPerInchY() const = 0;
    // The drawable area (for a printer: the printable area of the page).
    virtual DcSize size() const = 0;
    // Where the printable area starts on the paper; (0, 0) for screens and bitmaps.
    virtual Point printableOffset() const = 0;

    // --- images ---
    virtual void setStretchMode(StretchMode mode) = 0;
    // Draws the source block (sx, sy, sw, sh) of `rows` scaled into the destination (x, y, w, h).
    // sy counts memory rows, i.e. from the bottom of the picture for bottom-up rows; the colour
    // table holds RGB entries. Parts of the source block outside the rows draw nothing.
    virtual bool drawRowsScaled(int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy, int32_t sw,
                               int32_t sh, const BitmapRows& rows, RasterOp rop) = 0;
    // Copies the w x h block whose first memory row is sy and first column sx unscaled to (x, y).
    virtual bool drawRows(int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy,
                                   const BitmapRows& rows) = 0;
    // A bitmap in the device's own format, with the memory context it is selected into; null
    // when the device cannot make one of that size.
    virtual std::unique_ptr<DeviceBitmap> createCompatibleBitmap(int32_t width, int32_t height) = 0;
    // Copies the block (sx, sy, sw, sh) of a compatible bitmap (y from its top) scaled into the
    // destination.
    virtual bool stretchBlt(int32_t x, int32_t y, int32_t w, int32_t h, const DeviceBitmap& source, int32_t sx,
                            int32_t sy, int32_t sw, int32_t sh, RasterOp rop) = 0;

    // --- lines and shapes ---
    virtual void setPen(const DcPen& pen) = 0;
    virtual void setBrush(const DcBrush& brush) = 0;
    virtual void setDrawMode(DrawMode mode) = 0;
    virtual void moveTo(int32_t x, int32_t y) = 0;
    // A line from the current position to (x, y), without the end point; (x, y) becomes current.
    virtual void lineTo(int32_t x, int32_t y) = 0;
    // Outline with the pen, inside with the brush, within the rectangle.
    virtual void rectangle(const Rect& r) = 0;
    virtual void ellipse(const Rect& r) = 0;
    // Fills the rectangle with a colour, without pen.
    virtual void fillRect(const Rect& r, uint32_t color) = 0;

    // --- clipping ---
    virtual void setClipRect(const Rect& r) = 0;
    virtual void clearClip() = 0;
    // Takes the rectangle out of the drawing area (out of the whole device when nothing clips).
    virtual void excludeClipRect(const Rect& r) = 0;

    // --- text ---
    // The font's height is in device pixels of this device: negative is the character height,
    // positive the cell height. Its colour is not used; see setTextColor.
    virtual void selectFont(const FieldFont& font) = 0;
    virtual void setTextColor(uint32_t color) = 0;
    virtual void setTextBackground(TextBackground mode) = 0;
    virtual void setTextBackgroundColor(uint32_t color) = 0;
    // Width and height of one line of UTF-8 text in the selected font.
    virtual DcSize textExtent(const std::string& text) = 0;
    // Draws UTF-8 text into the rectangle with TextFlags; returns the height of the text drawn.
    virtual int32_t drawText(const std::string& text, const Rect& r, uint32_t flags) = 0;
    // The rectangle the text needs with these flags (width kept for WordBreak), without drawing.
    virtual Rect measureText(const std::string& text, const Rect& r, uint32_t flags) = 0;
};

// A compatible bitmap with its memory context.
class DeviceBitmap {
public:
    virtual ~DeviceBitmap() = default;
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
    // Sets all rows of the bitmap from DIB rows of the same size; false when the device refuses.
    virtual bool setRows(const BitmapRows& rows) = 0;
};
