// The retouch operations of `feldwerk-batch image`: flips, turns, free rotation, resizing,
// cropping, brightness and contrast, with the values the dialogs take. Fields and reference points
// follow the picture as they do in the program.

#include "app/batch/ImageOps.h"

#include "retouch/BrightnessContrast.h"
#include "retouch/Crop.h"
#include "retouch/FlipsAndTurns.h"
#include "retouch/FreeRotation.h"
#include "retouch/PictureChange.h"
#include "retouch/Resize.h"
#include "retouch/RetouchDialogs.h"
#include "retouch/RetouchTexts.h"

#include <charconv>
#include <cmath>
#include <new>
#include <vector>

namespace {

// Yields at least one part, even for an empty text, which is why parts[0] needs no check later.
// Neighbouring separators give empty parts: "10,,20" becomes "10", "" and "20".
std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        // Without a further separator the rest of the text is the last part.
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

// Succeeds only if the number fills the whole text and fits into 32 bits: "-5" passes, while "",
// "+5", "5 " and "99999999999" fail. The value counts only when true is returned.
bool parseInt(const std::string& s, int32_t& v)
{
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, v);
    return !s.empty() && r.ec == std::errc{} && r.ptr == end;
}

// Exponents are accepted, so "1e2" is 100. "nan" would parse as well and then pass a test of the
// form v < low || v > high, hence the check for a finite value.
bool parseNumber(const std::string& s, double& v)
{
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, v);
    return !s.empty() && r.ec == std::errc{} && r.ptr == end && std::isfinite(v);
}

using MakeImage = std::function<Bitmap(const Bitmap&)>;
// What the new picture does to the places on the old one.
using ChangeOf = std::function<PictureChange(const Bitmap& old, const Bitmap& made)>;

// The new picture becomes the form's, the fields and points follow it.
void adopt(FormDocument& form, const std::string& word, Bitmap made, const ChangeOf& changeOf, std::string& note)
{
    // changeOf looks at both pictures, so it must run before the new one is moved into the form on
    // the next line.
    const PictureChange change = changeOf(form.image, made);
    const FollowReport report = adoptChangedPicture(form, std::move(made), change);
    if (!report.keptInside.empty())
        note = word + ": " + RetouchTexts::fieldsKeptInside(report.keptInside);
}

// An operation that makes a new picture; its failure is a lack of memory.
ImageOp replacing(const std::string& word, MakeImage make, ChangeOf changeOf)
{
    return ImageOp{word, [word, make = std::move(make), changeOf = std::move(changeOf)](
                             FormDocument& form, std::string& error, std::string& note) {
                       Bitmap result;
                       try {
                           result = make(form.image);
                       } catch (const std::bad_alloc&) {
                           // An empty bitmap stands for the failed allocation, so one check below
                           // covers both ways of getting no picture.
                           result = Bitmap{};
                       }
                       if (!result.hasPixels()) {
                           error = word + ": das neue Bild konnte nicht erstellt werden "
                                          "(zu groß oder zu wenig Speicher)";
                           return false;
                       }
                       adopt(form, word, std::move(result), changeOf, note);
                       return true;
                   }};
}

// A change of the same size whose places follow `change` (width, height).
ChangeOf sameSize(PictureChange (*change)(int32_t, int32_t))
{
    return [change](const Bitmap& old, const Bitmap&) { return change(bitmapWidth(old), bitmapHeight(old)); };
}

// For changes of pixel values alone: places keep their coordinates, so there is no PictureChange
// and no report about fields. The operation can't fail by its return value.
ImageOp inPlace(const std::string& word, std::function<void(Bitmap&)> change)
{
    return ImageOp{word, [change = std::move(change)](FormDocument& form, std::string&, std::string&) {
                       change(form.image);
                       return true;
                   }};
}

// The return value is nullopt, just as for an unknown word; the text in error makes the
// difference.
std::optional<ImageOp> malformed(std::string& error, const std::string& word, const std::string& why)
{
    error = "fehlerhafte Operation \"" + word + "\": " + why;
    return std::nullopt;
}

} // namespace

// The caller tells the results apart by error: filled means a known operation with wrong values,
// empty together with nullopt means the word isn't handled here. The returned operation holds its
// parsed values by value and doesn't refer back to the word.
std::optional<ImageOp> parseTransformOp(const std::string& word, std::string& error)
{
    // Needed for that distinction, since the caller may pass a string that still holds an older
    // message.
    error.clear();
    if (word == "flip-h")
        return replacing(word, [](const Bitmap& d) { return flipHorizontally(d, nullptr); }, sameSize(PictureChange::flipH));
    if (word == "flip-v")
        return replacing(word, [](const Bitmap& d) { return flipVertically(d, nullptr); }, sameSize(PictureChange::flipV));
    if (word == "rotate-left")
        return replacing(word, [](const Bitmap& d) { return rotateLeft(d, nullptr); }, sameSize(PictureChange::turnLeft));
    if (word == "rotate-right")
        return replacing(word, [](const Bitmap& d) { return rotateRight(d, nullptr); },
                         sameSize(PictureChange::turnRight));
    if (word == "rotate-180")
        return replacing(word, [](const Bitmap& d) { return rotate180(d, nullptr); }, sameSize(PictureChange::turnHalf));

    const std::vector<std::string> parts = split(word, ':');
    const std::string& name = parts[0];
    if (name == "rotate") {
        double angle = 0;
        // The count is tested first so that "rotate" alone never reaches parts[1].
        if (parts.size() < 2 || !parseNumber(parts[1], angle) || angle < kMinFreeAngle || angle > kMaxFreeAngle)
            return malformed(error, word, "rotate:WINKEL[:right][:bg=RRGGBB] mit einem Winkel von 0.01 bis 359.99");
        bool right = false;
        std::optional<uint32_t> background;
        for (std::size_t i = 2; i < parts.size(); ++i) {
            const std::string& p = parts[i];
            // The test on right makes a second "right" end in the error branch; background does
            // the same for a second "bg=".
            if (p == "right" && !right) {
                right = true;
            } else if (p.rfind("bg=", 0) == 0 && !background && p.size() == 9) {
                uint32_t rgb = 0;
                // Six characters remain after "bg=", and parsing must consume them all:
                // "bg=00FF80" gives 0x00FF80, "bg=00FF8G" stops early and is refused.
                const auto r = std::from_chars(p.data() + 3, p.data() + p.size(), rgb, 16);
                if (r.ec != std::errc{} || r.ptr != p.data() + p.size())
                    return malformed(error, word, "bg= erwartet sechs Hexziffern RRGGBB");
                background = rgb;
            } else {
                return malformed(error, word, "unbekannter Zusatz \"" + p + "\" (möglich: right, bg=RRGGBB)");
            }
        }
        // The colour as red in the low byte; images with a colour table get entry 0.
        const uint32_t rgb = background.value_or(0xFFFFFF);
        // Red and blue change places and green stays: 0xFF8000 becomes 0xFF | 0x8000 | 0 =
        // 0x0080FF.
        const uint32_t colorRef = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
        return replacing(
            word,
            [angle, right, colorRef](const Bitmap& d) {
                // The depth is known only when the operation is applied, so the choice between
                // colour and entry number is made here and not while parsing. Up to 8 bits per
                // pixel the given background has no effect.
                return rotateByAngle(d, angle, right ? 1 : 0, bitmapBitsPerPixel(d) > 8 ? colorRef : 0, nullptr);
            },
            [angle, right](const Bitmap& old, const Bitmap& made) {
                // The turning direction must match the one given to rotateByAngle, or fields and
                // points would turn against the picture.
                return PictureChange::freeTurn(bitmapWidth(old), bitmapHeight(old), bitmapWidth(made), bitmapHeight(made), angle,
                                               right ? 1 : 0);
            });
    }
    if (name == "resize") {
        int32_t w = 0, h = 0;
        const std::vector<std::string> size = parts.size() >= 2 ? split(parts[1], 'x') : std::vector<std::string>{};
        const bool interpolate = parts.size() == 3 && parts[2] == "interpolate";
        // Evaluated from left to right: the counts protect the accesses to size[0] and size[1].
        // "800x" has an empty second side and "800x600x2" has three, so both are refused.
        if (parts.size() < 2 || parts.size() > 3 || (parts.size() == 3 && !interpolate) || size.size() != 2 ||
            !parseInt(size[0], w) || !parseInt(size[1], h) || w < kMinSide || w > kMaxSide || h < kMinSide ||
            h > kMaxSide)
            return malformed(error, word, "resize:BREITExHÖHE[:interpolate] mit Seiten von 1 bis 32767");
        return replacing(
            word, [w, h, interpolate](const Bitmap& d) { return resizeImage(d, w, h, interpolate, nullptr); },
            [w, h](const Bitmap& old, const Bitmap&) { return PictureChange::resize(bitmapWidth(old), bitmapHeight(old), w, h); });
    }
    if (name == "crop") {
        const std::vector<std::string> v = parts.size() == 2 ? split(parts[1], ',') : std::vector<std::string>{};
        Rect r;
        // The rectangle must hold at least one pixel, so equal sides are refused. Whether it fits
        // the picture can't be told yet.
        if (v.size() != 4 || !parseInt(v[0], r.left) || !parseInt(v[1], r.top) || !parseInt(v[2], r.right) ||
            !parseInt(v[3], r.bottom) || r.left < 0 || r.top < 0 || r.right <= r.left || r.bottom <= r.top)
            return malformed(error, word, "crop:LINKS,OBEN,RECHTS,UNTEN mit LINKS < RECHTS und OBEN < UNTEN");
        return ImageOp{word, [word, r](FormDocument& form, std::string& err, std::string& note) {
                           const Bitmap& image = form.image;
                           // Right and bottom are exclusive, so they may equal the width and
                           // height; "crop:0,0,640,480" keeps the whole of a 640 × 480 picture.
                           if (r.right > bitmapWidth(image) || r.bottom > bitmapHeight(image)) {
                               err = word + ": der Bereich reicht über das Bild hinaus (" +
                                     std::to_string(bitmapWidth(image)) + " × " + std::to_string(bitmapHeight(image)) +
                                     " Pixel)";
                               return false;
                           }
                           Bitmap cut = cropImage(image, r, nullptr);
                           if (!cut.hasPixels()) {
                               err = word + ": das neue Bild konnte nicht erstellt werden";
                               return false;
                           }
                           // The same rectangle that cut the pixels shifts the places. From here
                           // on image refers to the form's new picture.
                           adopt(form, word, std::move(cut),
                                 [r](const Bitmap& old, const Bitmap&) {
                                     return PictureChange::crop(bitmapWidth(old), bitmapHeight(old), r);
                                 },
                                 note);
                           return true;
                       }};
    }
    if (name == "brightness" || name == "contrast") {
        const bool bright = name == "brightness";
        const int32_t lo = bright ? kMinBrightness : kMinContrast;
        const int32_t hi = bright ? kMaxBrightness : kMaxContrast;
        int32_t v = 0;
        // Exactly one value is expected, so "contrast" and "contrast:5:6" are both malformed. The
        // limits in the message are the ones tested.
        if (parts.size() != 2 || !parseInt(parts[1], v) || v < lo || v > hi)
            return malformed(error, word,
                             name + ":N mit N von " + std::to_string(lo) + " bis " + std::to_string(hi));
        if (bright)
            return inPlace(word, [v](Bitmap& d) { adjustBrightness(d, v, nullptr); });
        return inPlace(word, [v](Bitmap& d) { adjustContrast(d, v, nullptr); });
    }
    // No message here: error was cleared at the start, so the caller can see that the word is
    // unknown and not faulty.
    return std::nullopt;
}
