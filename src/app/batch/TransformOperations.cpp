// The retouch operations of `feldwerk-batch image`: flips, turns, free rotation, resizing,
// cropping, straightening a scan and cropping it to its paper, brightness and contrast, with the values the dialogs take. Fields and reference points
// follow the picture as they do in the program.

#include "app/batch/ImageOperations.h"

#include "retouch/BrightnessContrast.h"
#include "retouch/Crop.h"
#include "retouch/FlipsAndTurns.h"
#include "retouch/FreeRotation.h"
#include "retouch/PictureChange.h"
#include "retouch/Resize.h"
#include "retouch/RetouchDialogs.h"
#include "retouch/RetouchTexts.h"
#include "retouch/ScanGeometry.h"

#include <charconv>
#include <cmath>
#include <new>
#include <vector>
#include "text/UiText.h"

namespace {

// Empty pieces are kept and the result has at least one element, so callers may read parts[0]
// unchecked. "rotate:12:right" gives "rotate", "12", "right"; "crop:" gives "crop" and an empty
// string.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        // After a trailing separator start equals text.size(); find then reports npos and substr
        // yields an empty last part instead of throwing.
        start = at + 1;
    }
}

// The whole text has to be the number: from_chars stops at the first character it can't use, so
// "12px" fails because result.ptr isn't at the end. A leading minus is accepted, a plus sign or
// blank is not, and a number beyond 32 bits fails through result.ec. After a failure value may
// already have been overwritten (12 for "12px"), so callers must not use it.
bool parseWholeNumber(const std::string& text, int32_t& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc{} && result.ptr == end;
}

// Reads a decimal point whatever the locale. from_chars also accepts "inf" and "nan"; isfinite
// turns them away, which matters because a NaN would slip through the range test in the rotate
// branch, where both comparisons would be false.
bool parseNumber(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc{} && result.ptr == end && std::isfinite(value);
}

using MakePicture = std::function<Bitmap(const Bitmap& old)>;
// What the new picture does to the places on the old one.
using PlacesChange = std::function<PictureChange(const Bitmap& old, const Bitmap& made)>;

// The new picture becomes the form's, the fields and points follow it.
void adopt(FormDocument& form, const std::string& word, Bitmap made, const PlacesChange& placesChange, std::string& note)
{
    // Has to be worked out before the next line: here form.image is still the old picture and made
    // still owns the new one, and placesChange may need the sizes of both.
    const PictureChange change = placesChange(form.image, made);
    const FollowReport report = adoptChangedPicture(form, std::move(made), change);
    // The note is written only when fields had to be kept inside; otherwise the caller's note
    // stays as it was.
    if (!report.keptInside.empty())
        note = word + ": " + RetouchTexts::fieldsKeptInside(report.keptInside);
}

// An operation that makes a new picture; its failure is a lack of memory.
ImageOperation replacingPicture(const std::string& word, MakePicture make, PlacesChange placesChange)
{
    return ImageOperation{word, [word, make = std::move(make), placesChange = std::move(placesChange)](
                                    FormDocument& form, std::string& error, std::string& note) {
                              Bitmap made;
                              try {
                                  made = make(form.image);
                              } catch (const std::bad_alloc&) {
                                  // Running out of memory is turned into an empty bitmap, so that
                                  // it meets the same check and the same message as a make
                                  // function that returns no pixels.
                                  made = Bitmap{};
                              }
                              if (!made.hasPixels()) {
                                  error = text(FW_TEXT("BatchTexts", "%1: das neue Bild konnte nicht erstellt "
                                                                     "werden (zu groß oder zu wenig Speicher)"),
                                               {word});
                                  return false;
                              }
                              adopt(form, word, std::move(made), placesChange, note);
                              return true;
                          }};
}

// A change of the same size whose places follow `change` (width, height).
PlacesChange sameSize(PictureChange (*change)(int32_t, int32_t))
{
    return [change](const Bitmap& old, const Bitmap&) { return change(bitmapWidth(old), bitmapHeight(old)); };
}

// An operation that changes the pixels where they are.
ImageOperation inPlace(const std::string& word, std::function<void(Bitmap&)> change)
{
    return ImageOperation{word, [change = std::move(change)](FormDocument& form, std::string&, std::string&) {
                              change(form.image);
                              return true;
                          }};
}

// Lets a branch report its fault and leave in one return statement. The filled error is what tells
// a malformed operation from a word that isn't handled here.
std::optional<ImageOperation> malformed(std::string& error, const std::string& word, const std::string& why)
{
    error = text(FW_TEXT("BatchTexts", "fehlerhafte Operation \"%1\": %2"), {word, why});
    return std::nullopt;
}

} // namespace

// Three outcomes: an operation; nullopt with a message in error, when the name is known but its
// values are wrong; nullopt with an empty error, when the word is none of these operations. Values
// are checked here as far as possible without a picture; what depends on the picture is checked
// when the operation is applied.
std::optional<ImageOperation> parseTransformOperation(const std::string& word, std::string& error)
{
    // A message left over from an earlier word would make an unknown word look malformed.
    error.clear();
    if (word == "flip-h")
        return replacingPicture(word, [](const Bitmap& old) { return flipHorizontally(old, nullptr); },
                                sameSize(PictureChange::flipH));
    if (word == "flip-v")
        return replacingPicture(word, [](const Bitmap& old) { return flipVertically(old, nullptr); },
                                sameSize(PictureChange::flipV));
    if (word == "rotate-left")
        return replacingPicture(word, [](const Bitmap& old) { return rotateLeft(old, nullptr); },
                                sameSize(PictureChange::turnLeft));
    if (word == "rotate-right")
        return replacingPicture(word, [](const Bitmap& old) { return rotateRight(old, nullptr); },
                                sameSize(PictureChange::turnRight));
    if (word == "rotate-180")
        return replacingPicture(word, [](const Bitmap& old) { return rotate180(old, nullptr); },
                                sameSize(PictureChange::turnHalf));

    // The words without values were compared whole above, so "flip-h:1" matches none of them and
    // ends at the last return.
    const std::vector<std::string> parts = split(word, ':');
    const std::string& name = parts[0];
    if (name == "rotate") {
        double angle = 0;
        // The order of the tests matters: the count guards parts[1], and angle is compared only
        // after it was parsed. The message spells the limits out as text, so it has to be changed
        // together with the constants.
        if (parts.size() < 2 || !parseNumber(parts[1], angle) || angle < kMinFreeAngle || angle > kMaxFreeAngle)
            return malformed(error, word, text(FW_TEXT("BatchTexts", "rotate:WINKEL[:right][:bg=RRGGBB] mit einem Winkel von 0.01 bis 359.99")));
        bool clockwise = false;
        std::optional<uint32_t> backgroundRgb;
        // Additions may come in either order, as in "rotate:12.5:bg=FF8000:right". Each is
        // accepted once; a repeated one falls through to the last branch and is refused.
        for (std::size_t i = 2; i < parts.size(); ++i) {
            const std::string& addition = parts[i];
            if (addition == "right" && !clockwise) {
                clockwise = true;
            } else if (addition.rfind("bg=", 0) == 0 && !backgroundRgb && addition.size() == 9) {
                uint32_t rgb = 0;
                const char* end = addition.data() + addition.size();
                // Skips the three characters of "bg=". The length of 9 leaves six characters, and
                // since parsing has to reach the end, all six must be hex digits; from_chars takes
                // neither a "0x" prefix nor a sign here.
                const auto result = std::from_chars(addition.data() + 3, end, rgb, 16);
                if (result.ec != std::errc{} || result.ptr != end)
                    return malformed(error, word, text(FW_TEXT("BatchTexts", "bg= erwartet sechs Hexziffern RRGGBB")));
                backgroundRgb = rgb;
            } else {
                return malformed(error, word, text(FW_TEXT("BatchTexts", "unbekannter Zusatz \"%1\" (möglich: right, bg=RRGGBB)"), {addition}));
            }
        }
        // The rotation takes the colour with red in the low byte; pictures with a colour table get
        // its nearest entry.
        const uint32_t rgb = backgroundRgb.value_or(0xFFFFFF);
        // Swaps the outer two bytes: 0x123456 becomes 0x12 | 0x3400 | 0x560000 = 0x563412. The
        // default white is the same either way round.
        const uint32_t backgroundBgr = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
        // One value for both functions below, so that the pixels and the places on them turn the
        // same way.
        const int32_t direction = clockwise ? 1 : 0;
        return replacingPicture(
            word,
            [angle, direction, backgroundBgr](const Bitmap& old) {
                return rotateByAngle(old, angle, direction, backgroundBgr, nullptr);
            },
            [angle, direction](const Bitmap& old, const Bitmap& made) {
                // Takes the size of the picture actually made, so the rotation alone decides how
                // large the result is and no second calculation has to agree with it.
                return PictureChange::freeTurn(bitmapWidth(old), bitmapHeight(old), bitmapWidth(made),
                                               bitmapHeight(made), angle, direction);
            });
    }
    if (name == "resize") {
        int32_t width = 0, height = 0;
        // Without a second part the list stays empty, and the test for exactly two sizes below
        // refuses the word.
        const std::vector<std::string> size = parts.size() >= 2 ? split(parts[1], 'x') : std::vector<std::string>{};
        // False both when the addition is missing and when it is something else. The next
        // condition separates the two: "resize:800x600" passes, "resize:800x600:fast" has three
        // parts and is malformed.
        const bool interpolate = parts.size() == 3 && parts[2] == "interpolate";
        if (parts.size() < 2 || parts.size() > 3 || (parts.size() == 3 && !interpolate) || size.size() != 2 ||
            !parseWholeNumber(size[0], width) || !parseWholeNumber(size[1], height) || width < kMinSide ||
            width > kMaxSide || height < kMinSide || height > kMaxSide)
            return malformed(error, word, text(FW_TEXT("BatchTexts", "resize:BREITExHÖHE[:interpolate] mit Seiten von 1 bis 32767")));
        return replacingPicture(
            word, [width, height, interpolate](const Bitmap& old) { return resizeImage(old, width, height, interpolate, nullptr); },
            [width, height](const Bitmap& old, const Bitmap&) {
                return PictureChange::resize(bitmapWidth(old), bitmapHeight(old), width, height);
            });
    }
    if (name == "crop") {
        // A missing or an extra part leaves the list empty, so the single test for four sides
        // covers these cases as well.
        const std::vector<std::string> sides = parts.size() == 2 ? split(parts[1], ',') : std::vector<std::string>{};
        Rect area;
        // Right and bottom are the first column and row outside the area, so the strict
        // comparisons guarantee at least one pixel. "crop:10,0,110,50" keeps 100 × 50 pixels.
        if (sides.size() != 4 || !parseWholeNumber(sides[0], area.left) || !parseWholeNumber(sides[1], area.top) ||
            !parseWholeNumber(sides[2], area.right) || !parseWholeNumber(sides[3], area.bottom) || area.left < 0 ||
            area.top < 0 || area.right <= area.left || area.bottom <= area.top)
            return malformed(error, word, text(FW_TEXT("BatchTexts", "crop:LINKS,OBEN,RECHTS,UNTEN mit LINKS < RECHTS und OBEN < UNTEN")));
        // The picture isn't known while parsing, so the right and bottom limits are checked here,
        // against the picture the form holds when the operation is applied.
        return ImageOperation{word, [word, area](FormDocument& form, std::string& failure, std::string& note) {
                                  const Bitmap& picture = form.image;
                                  // Equal is allowed because the edges lie outside the area: on a
                                  // picture 1000 pixels wide a right edge of 1000 passes and 1001
                                  // is refused.
                                  if (area.right > bitmapWidth(picture) || area.bottom > bitmapHeight(picture)) {
                                      failure = text(FW_TEXT("BatchTexts", "%1: der Bereich reicht über das Bild "
                                                                           "hinaus (%2 × %3 Pixel)"),
                                                     {word, std::to_string(bitmapWidth(picture)),
                                                      std::to_string(bitmapHeight(picture))});
                                      return false;
                                  }
                                  Bitmap cut = cropImage(picture, area, nullptr);
                                  if (!cut.hasPixels()) {
                                      failure = text(FW_TEXT("BatchTexts", "%1: das neue Bild konnte nicht erstellt werden"), {word});
                                      return false;
                                  }
                                  adopt(form, word, std::move(cut),
                                        [area](const Bitmap& old, const Bitmap&) {
                                            return PictureChange::crop(bitmapWidth(old), bitmapHeight(old), area);
                                        },
                                        note);
                                  return true;
                              }};
    }
    if (word == "deskew") {
        // A straight page (or one whose skew cannot be told) is left exactly as it is.
        return ImageOperation{word, [word](FormDocument& form, std::string& error, std::string& note) {
                                  double skew = 0;
                                  try {
                                      // Measuring needs its own handler, because it runs before
                                      // the picture-making step whose handler sits in
                                      // replacingPicture.
                                      skew = measureSkew(form.image);
                                  } catch (const std::bad_alloc&) {
                                      error = text(FW_TEXT("BatchTexts", "%1: zu wenig Speicher, um die Schräglage zu messen"), {word});
                                      return false;
                                  }
                                  if (skew == 0)
                                      return true;
                                  // straightenPicture gets the skew itself, while fields and
                                  // points get this angle and direction. Both must describe the
                                  // same rotation, or the fields drift off the printed lines.
                                  const SkewTurn turn = turnStraightening(skew);
                                  // The skew is known only now, so the operation is built on the
                                  // spot and applied at once. Its result, error and note are
                                  // passed on as this operation's own.
                                  return replacingPicture(
                                             word, [skew](const Bitmap& old) { return straightenPicture(old, skew); },
                                             [turn](const Bitmap& old, const Bitmap& made) {
                                                 return PictureChange::freeTurn(bitmapWidth(old), bitmapHeight(old),
                                                                                bitmapWidth(made), bitmapHeight(made),
                                                                                turn.angle, turn.direction);
                                             })
                                      .apply(form, error, note);
                              }};
    }
    if (word == "crop-paper") {
        // A picture without a bed around its sheet is left exactly as it is.
        return ImageOperation{word, [word](FormDocument& form, std::string& error, std::string& note) {
                                  Rect paper;
                                  try {
                                      paper = findPaper(form.image);
                                  } catch (const std::bad_alloc&) {
                                      error = text(FW_TEXT("BatchTexts", "%1: zu wenig Speicher, um das Blatt zu finden"), {word});
                                      return false;
                                  }
                                  // A rectangle that covers the whole picture means there is
                                  // nothing to cut; returning here saves a copy and leaves fields
                                  // and points alone.
                                  if (paper == Rect{0, 0, bitmapWidth(form.image), bitmapHeight(form.image)})
                                      return true;
                                  // The same rectangle cuts the pixels and moves the places, so
                                  // the two can't disagree.
                                  return replacingPicture(
                                             word, [paper](const Bitmap& old) { return cropImage(old, paper, nullptr); },
                                             [paper](const Bitmap& old, const Bitmap&) {
                                                 return PictureChange::crop(bitmapWidth(old), bitmapHeight(old), paper);
                                             })
                                      .apply(form, error, note);
                              }};
    }
    if (name == "brightness" || name == "contrast") {
        const bool brightness = name == "brightness";
        // Limits and message both come from these constants, so the text follows when a limit
        // changes.
        const int32_t lowest = brightness ? kMinBrightness : kMinContrast;
        const int32_t highest = brightness ? kMaxBrightness : kMaxContrast;
        int32_t amount = 0;
        if (parts.size() != 2 || !parseWholeNumber(parts[1], amount) || amount < lowest || amount > highest)
            return malformed(error, word,
                             text(FW_TEXT("BatchTexts", "%1:N mit N von %2 bis %3"),
                                  {name, std::to_string(lowest), std::to_string(highest)}));
        if (brightness)
            return inPlace(word, [amount](Bitmap& picture) { adjustBrightness(picture, amount, nullptr); });
        return inPlace(word, [amount](Bitmap& picture) { adjustContrast(picture, amount, nullptr); });
    }
    // Reached with error still empty, which tells the caller that the word is not one of these
    // operations.
    return std::nullopt;
}
