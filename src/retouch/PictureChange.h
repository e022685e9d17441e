#pragma once
// Fields and reference points live on the picture. When a crop, a resize, a flip or a turn makes a
// new picture, every field box (of the definitions and of each record's values) and both reference
// points go where the same part of the picture went, so that the form still fits its picture.
//
// A crop, a resize or a free turn keeps the reference points' millimetres: a point marks a place on
// the paper, and after the change it marks the same place. A crop therefore changes no printed
// millimetre (points and boxes shift alike); a resize scales points and boxes alike, so the
// pixel↔millimetre map keeps every field's place on paper within the rounding of one new pixel.
//
// A mirror or a quarter or half turn does the same to the paper as to the picture, so the points'
// millimetres are mirrored or turned with it: a mirrored picture prints where it printed (its
// content mirrored), a quarter turn makes an upright form a lying one that prints as the picture now
// shows it. The paper is taken to reach as far beyond the picture on the right and at the bottom as
// it does on the left and at the top (exact for a scan or a PDF page of the whole sheet).
//
// Positions are pixel edges, as the reference points and field boxes always are: x = width is the
// right edge of the last column.

#include "ports/Rect.h"
#include "raster/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

class FormDocument;

class PictureChange {
public:
    // The part `kept` (columns kept.Left … kept.Right − 1, rows likewise; inside the picture) becomes
    // the picture.
    static PictureChange crop(int32_t width, int32_t height, Rect kept);
    // The picture scaled to `newWidth` × `newHeight` by Resize (places go where its steps put the
    // pixels, which for a large picture may be a few pixels from the plain ratio of the sizes).
    static PictureChange resize(int32_t width, int32_t height, int32_t newWidth, int32_t newHeight);
    // Left and right change places; top and bottom change places.
    static PictureChange flipH(int32_t width, int32_t height);
    static PictureChange flipV(int32_t width, int32_t height);
    // Quarter turns as rotateLeft and rotateRight make them, and the half turn of rotate180.
    static PictureChange turnLeft(int32_t width, int32_t height);
    static PictureChange turnRight(int32_t width, int32_t height);
    static PictureChange turnHalf(int32_t width, int32_t height);
    // A turn by `angle` degrees as rotateByAngle makes it (`direction` 1 clockwise, else counter-clockwise),
    // giving a picture of `newWidth` × `newHeight`.
    static PictureChange freeTurn(int32_t width, int32_t height, int32_t newWidth, int32_t newHeight,
                                  long double angle, int32_t direction);

    int32_t oldWidth() const { return width_; }
    int32_t oldHeight() const { return height_; }
    int32_t newWidth() const { return newWidth_; }
    int32_t newHeight() const { return newHeight_; }

    struct Place {
        long double x = 0;
        long double y = 0;
    };
    // Where a place of the old picture lies on the new one, not rounded.
    Place map(long double x, long double y) const;
    // A reference point moved with the picture, rounded to the nearest pixel edge (halves to even).
    Point movePoint(Point p) const;
    // A field box moved with the picture (left ≤ right, top ≤ bottom). Crops, resizes, flips and
    // quarter turns move its corners; a free turn moves its centre and keeps it upright and of its
    // size. It may reach beyond the new picture; keepInside cuts it back.
    Rect moveBox(Rect r) const;
    // Where a place `mm` millimetres from the left and the top edge of a paper of `paperWidth` ×
    // `paperHeight` millimetres lies on the paper after the change: mirrored or turned with the
    // picture; unchanged by a crop, a resize or a free turn.
    Place moveMillimetres(Place mm, long double paperWidth, long double paperHeight) const;

private:
    enum class Kind { Crop, Resize, FlipH, FlipV, TurnLeft, TurnRight, TurnHalf, FreeTurn };
    PictureChange(Kind kind, int32_t width, int32_t height, int32_t newWidth, int32_t newHeight);

    Kind kind_;
    int32_t width_;
    int32_t height_;
    int32_t newWidth_;
    int32_t newHeight_;
    int32_t left_ = 0;   // crop: the kept part's top-left corner
    int32_t top_ = 0;
    long double sin_ = 0;   // free turn
    long double cos_ = 1;
};

// A box cut back to a picture of `width` × `height`. A box with nothing left inside keeps its size
// (as far as the picture allows) at the nearest edge, so it stays visible and can be grabbed.
Rect keepInside(Rect r, int32_t width, int32_t height);

// What following a picture change did beyond moving.
struct FollowReport {
    // The names of the fields (of the definitions and of record values) that would have left the
    // picture and were kept inside it, each once, in the order of the fields.
    std::vector<std::string> keptInside;
};

// Moves the field boxes, the boxes of every record value and both reference points of `doc` with
// the change of its picture (the document's image is expected to be the new one already, or to
// become it); boxes that would leave the new picture are kept inside. Millimetres, print shift,
// texts and fonts stay.
FollowReport followPicture(FormDocument& doc, const PictureChange& change);

// Makes `image`, which `change` made from the document's picture, the document's picture, and moves
// the fields, record boxes and reference points with it (followPicture).
FollowReport adoptChangedPicture(FormDocument& doc, Bitmap image, const PictureChange& change);
