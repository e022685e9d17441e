/*
 * Turns the widgets of a PDF page into fields measured in picture pixels. Every position goes
 * through shown(), which moves it from the page's upward axes to the upright page, and is then
 * scaled and rounded by toPixel(). proposedField() adds font, alignment and fitting from the
 * appearance string and the flags, and proposedFields() runs it over a page and sorts out widgets
 * that cannot hold a value. The overloads taking a dpi only work out a scale and pass it on. The
 * functions share no state, so they can be called in any order.
 */
#include "fields/PdfFieldMapping.h"

#include "fields/PdfFieldTexts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

constexpr double kPointsPerInch = 72.0;
// The longest list of a choice list's entries a note shows.
constexpr std::size_t kLongestEntriesNote = 60;

// Rounds to the nearest pixel and clamps to the int32_t range, because casting a double outside
// that range is undefined. In the default rounding mode halves go to the even number: 2.5 gives 2
// and 3.5 gives 4.
int32_t toPixel(double value)
{
    const double rounded = std::nearbyint(value);
    // Written as a negated comparison so that NaN, for which every comparison is false, also ends
    // here and never reaches the cast.
    if (!(rounded > std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (!(rounded < std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

struct ShownPoint {
    double x = 0, y = 0;  // points from the shown page's top-left corner, y downwards
};

// Where a point of the page (PDF points) is shown when the page stands as the viewer turns it.
ShownPoint shown(double x, double y, const PdfPageFrame& page)
{
    const PdfRectangle& c = page.cropBox;
    const double width = std::abs(c.x1 - c.x0), height = std::abs(c.y1 - c.y0);
    // Distances from the crop box's lower left corner. The smaller coordinate is taken because the
    // box may name its corners in either order, and it need not start at 0.
    const double u = x - std::min(c.x0, c.x1), v = y - std::min(c.y0, c.y1);
    // On an unturned 595 × 842 page the point (100, 700) is shown at (100, 142). Turned by 90 it
    // lies at (700, 100), by 180 at (495, 700) and by 270 at (142, 495).
    switch (quarterTurns(page.rotation)) {
    case 90:
        return {v, u};
    case 180:
        return {width - u, v};
    case 270:
        return {height - v, width - u};
    default:
        return {u, height - v};
    }
}

std::string lowercase(std::string text)
{
    // tolower() is undefined for negative values, which a plain char above 127 can have, hence the
    // cast to unsigned char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The program's typeface for a font resource of a form (the names Acrobat and LibreOffice give the
// standard fonts), and whether it is bold or italic.
void applyFontResource(const std::string& resource, FieldFont& font)
{
    // The prefixes below are in small letters, so the name is lowered first. An empty resource
    // matches none of them and gives plain Arial.
    const std::string name = lowercase(resource);
    if (name.rfind("cour", 0) == 0 || name.find("mono") != std::string::npos)
        font.name = "Courier New";
    else if (name.rfind("tiro", 0) == 0 || name.rfind("times", 0) == 0 || name.find("serif") != std::string::npos)
        font.name = "Times New Roman";
    else
        font.name = "Arial";
    const bool bold = name.find("bo") != std::string::npos;   // HeBo, Helvetica-Bold, TiBI
    const bool italic = name.find("it") != std::string::npos || name.find("obl") != std::string::npos ||
                        name == "tibi" || name == "hebi";
    font.style = static_cast<uint8_t>((bold ? FieldFont::Bold : 0) | (italic ? FieldFont::Italic : 0));
}

} // namespace

// The remainder keeps the sign of the rotation in C++, so a negative one is lifted by a full turn
// before the division: -90 becomes 270, 450 becomes 90, and 100 is cut to 90.
int32_t quarterTurns(int32_t rotation)
{
    int32_t turned = rotation % 360;
    if (turned < 0)
        turned += 360;
    return turned / 90 * 90;
}

PdfPictureScale pictureScaleAtDpi(double dpi)
{
    return {dpi / kPointsPerInch, dpi / kPointsPerInch};
}

// Measures the page between its shown corners, so width and height are already exchanged for a
// quarter turn. A page 595 points wide on a picture of 2480 pixels gives about 4.168 per point,
// and its right edge then falls exactly on 2480.
PdfPictureScale pictureScaleOf(const PdfPageFrame& page, int32_t width, int32_t height)
{
    const ShownPoint a = shown(page.cropBox.x0, page.cropBox.y0, page);
    const ShownPoint b = shown(page.cropBox.x1, page.cropBox.y1, page);
    const double shownWidth = std::abs(b.x - a.x), shownHeight = std::abs(b.y - a.y);
    PdfPictureScale scale;
    // The test for more than 0 keeps out a division by zero, and it is false for NaN as well.
    scale.x = shownWidth > 0 && std::isfinite(shownWidth) ? width / shownWidth : 1.0;
    scale.y = shownHeight > 0 && std::isfinite(shownHeight) ? height / shownHeight : 1.0;
    return scale;
}

// At 72 dpi a page of 595 × 842 points gives 595 × 842 pixels, and 842 × 595 when it is turned by
// 90.
Rect pictureOfPage(const PdfPageFrame& page, double dpi)
{
    const ShownPoint a = shown(page.cropBox.x0, page.cropBox.y0, page);
    const ShownPoint b = shown(page.cropBox.x1, page.cropBox.y1, page);
    const double scale = dpi / kPointsPerInch;
    return {0, 0, toPixel(std::abs(b.x - a.x) * scale), toPixel(std::abs(b.y - a.y) * scale)};
}

// Turning the page can swap which corner is left or upper, so the edges are sorted only after
// shown(). At scale 2 on an unturned 595 × 842 page, (100, 700) to (200, 720) becomes left 200,
// top 244, right 400, bottom 284.
Rect pixelBoxOnPicture(const PdfRectangle& rect, const PdfPageFrame& page, const PdfPictureScale& scale)
{
    const ShownPoint a = shown(rect.x0, rect.y0, page);
    const ShownPoint b = shown(rect.x1, rect.y1, page);
    return {toPixel(std::min(a.x, b.x) * scale.x), toPixel(std::min(a.y, b.y) * scale.y),
            toPixel(std::max(a.x, b.x) * scale.x), toPixel(std::max(a.y, b.y) * scale.y)};
}

Rect pixelBoxOnPicture(const PdfRectangle& rect, const PdfPageFrame& page, double dpi)
{
    return pixelBoxOnPicture(rect, page, pictureScaleAtDpi(dpi));
}

// Reads the string as operands followed by their operator. For "/Helv 12 Tf 0 g" the "Tf" finds
// "/Helv" and "12" waiting, and "g" then drops the 0. A later valid "Tf" replaces an earlier one,
// while an invalid one leaves the earlier result alone.
DefaultAppearance parseDefaultAppearance(const std::string& da)
{
    // The operands before each operator; "Tf" takes a font name and a size.
    DefaultAppearance found;
    std::istringstream tokens(da);
    std::string token;
    std::vector<std::string> operands;
    while (tokens >> token) {
        if (token == "Tf") {
            if (operands.size() >= 2 && operands[operands.size() - 2].rfind('/', 0) == 0) {
                try {
                    std::size_t used = 0;
                    const double size = std::stod(operands.back(), &used);
                    // The whole token has to be a number, so "12pt" is refused. Size 0 is let
                    // through because it asks for automatic sizing.
                    if (used == operands.back().size() && std::isfinite(size) && size >= 0) {
                        found.fontResource = operands[operands.size() - 2].substr(1);
                        found.size = size;
                        found.named = true;
                    }
                } catch (const std::exception&) {
                    // not a number: this Tf names no size
                }
            }
            operands.clear();
        } else if (!token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '\'' ||
                                      token[0] == '"')) {
            operands.clear();  // another operator
        } else {
            operands.push_back(token);
        }
    }
    return found;
}

ProposedField proposedField(const PdfWidget& widget, const PdfPageFrame& page, double dpi)
{
    return proposedField(widget, page, pictureScaleAtDpi(dpi));
}

ProposedField proposedField(const PdfWidget& widget, const PdfPageFrame& page, const PdfPictureScale& scale)
{
    ProposedField proposed;
    proposed.kind = widget.kind;
    FieldDef& field = proposed.field;
    field.box = pixelBoxOnPicture(widget.rect, page, scale);
    field.name = widget.name;

    const DefaultAppearance da = parseDefaultAppearance(widget.defaultAppearance);
    applyFontResource(da.fontResource, field.font);
    // Sizes below 0.5 would round to 0 points, so they count as automatic too.
    const bool autoSize = !da.named || da.size < 0.5;
    field.font.size = autoSize ? kAutoSizeStartPoints
                               : std::clamp(static_cast<int32_t>(std::lround(da.size)), int32_t{1}, int32_t{1638});
    field.font.height = FieldFont::heightForSize(field.font.size);
    FieldFitting fitting;
    if (autoSize) {
        fitting.fit = TextFit::Shrink;
        proposed.note = PdfFieldTexts::kAutoSize;
    }
    // Values outside 0 to 2 fall back to left.
    field.alignment = widget.quadding >= 0 && widget.quadding <= 2 ? widget.quadding : 0;

    switch (widget.kind) {
    case PdfFieldKind::CheckBox:
    case PdfFieldKind::RadioButton:
        // A box that takes a cross: one cell, the cross centred, shrunk to the box when it is small.
        fitting = {1, TextFit::Shrink};
        // Replaces the alignment, typeface and style read from the widget, but the font size
        // worked out above stays.
        field.alignment = 1;
        field.font.name = "Arial";
        field.font.style = 0;
        field.setKind(FieldKind::CheckBox);
        if (widget.kind == PdfFieldKind::CheckBox) {
            proposed.note = PdfFieldTexts::kCheckBox;
        } else {
            field.name = widget.name + "." + widget.onState;
            proposed.note = PdfFieldTexts::radioButton(widget.name, widget.onState);
        }
        break;
    case PdfFieldKind::Choice: {
        std::string entries;
        for (const std::string& option : widget.options) {
            if (!entries.empty())
                entries += ", ";
            entries += option;
        }
        if (entries.size() > kLongestEntriesNote)
            entries = entries.substr(0, kLongestEntriesNote) + " …";
        // Replaces the note on automatic size, though the shrinking itself stays in the fitting.
        proposed.note = PdfFieldTexts::choiceList(entries);
        break;
    }
    case PdfFieldKind::Text:
    case PdfFieldKind::Other:
        if (widget.flags & kPdfMultilineFlag)
            field.multiline = 1;
        // Cells need a known length and a single line, so the multiline flag wins over the comb
        // flag. A length of 22 gives 22 cells if kMaxBoxCells allows it; a longer one leaves the
        // field without cells and says so in the note.
        if ((widget.flags & kPdfCombFlag) && widget.maxLength > 0 && !field.multiline) {
            if (widget.maxLength <= kMaxBoxCells) {
                fitting.cells = widget.maxLength;
            } else {
                proposed.note = PdfFieldTexts::combTooLong(widget.maxLength);
            }
        }
        break;
    }
    // Set after the switch because its branches may still replace the fitting or add cells to it.
    field.setFitting(fitting);
    return proposed;
}

std::vector<ProposedField> proposedFields(const std::vector<PdfWidget>& widgets, const PdfPageFrame& page, double dpi)
{
    return proposedFields(widgets, page, pictureScaleAtDpi(dpi));
}

std::vector<ProposedField> proposedFields(const std::vector<PdfWidget>& widgets, const PdfPageFrame& page,
                                          const PdfPictureScale& scale, std::vector<LeftOutPdfField>* leftOut)
{
    std::vector<ProposedField> fields;
    for (const PdfWidget& widget : widgets) {
        if (widget.kind != PdfFieldKind::Other && !widget.name.empty()) {
            fields.push_back(proposedField(widget, page, scale));
        } else if (leftOut) {
            // A missing name is reported first, so a push button without a name is listed as
            // nameless.
            leftOut->push_back({widget.name, widget.name.empty() ? std::string(PdfFieldTexts::kLeftOutNameless)
                                                                 : std::string(PdfFieldTexts::kLeftOutButton)});
        }
    }
    return fields;
}

// Compares names exactly, including case. With "Name" and "Name 2" taken, "Name" becomes "Name 3".
// The search ends because the list of names is finite.
std::string unusedFieldName(const std::string& name, const std::vector<std::string>& existing)
{
    auto taken = [&](const std::string& candidate) {
        return std::find(existing.begin(), existing.end(), candidate) != existing.end();
    };
    if (!taken(name))
        return name;
    for (int suffix = 2;; ++suffix)
        if (const std::string candidate = name + " " + std::to_string(suffix); !taken(candidate))
            return candidate;
}

// Only the value is trimmed: " bar " matches the state "bar", "Bar" does not match it. An empty
// state name is skipped, or a blank value would match it.
bool valueChecksButton(const std::string& value, const std::string& onState)
{
    return valueTicksCheckBox(value) || (!onState.empty() && trimmed(value) == onState);
}
