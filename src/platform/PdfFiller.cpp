/*
 * Fills the form fields of a PDF in memory and draws text values itself, so that viewers need not
 * make appearances. PdfFormFiller keeps the file's bytes, and each write or check loads them into
 * a fresh FillSession, so that one output carries nothing over from another. A session's apply
 * sets the field values and builds the drawings, noting what did not fit or could not be shown.
 * Flattened output needs addFlattenedCopies after each apply and finishFlattening once after the
 * last; writeSession then completes the fonts, writes to memory and replaces the target file.
 */
#include "platform/PdfFiller.h"

#include "fields/PdfFieldMapping.h"
#include "files/ReplaceFile.h"
#include "platform/PdfDocument.h"
#include "platform/PdfFormFields.h"
#include "platform/PdfTexts.h"
#include "platform/PdfUnicodeFont.h"
#include "text/Utf8.h"
#include "text/Windows1252.h"

#include <QFile>

#include <poppler-qt6.h>

// qpdf's smart pointers are the standard ones.
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif
#include <qpdf/Buffer.hh>
#include <qpdf/Constants.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <unordered_map>

namespace {

// Advance widths of Helvetica for the Windows-1252 bytes, in thousandths of the font size (the
// same as Arial's and Liberation Sans's; the control bytes as a space).
constexpr int kHelveticaWidths[256] = {
    278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278,
    278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278,
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584, 365,
    556, 278, 222, 556, 333, 1000, 556, 556, 333, 1000, 667, 333, 1000, 278, 611, 278,
    278, 222, 222, 333, 333, 350, 556, 1000, 333, 1000, 500, 333, 944, 278, 500, 667,
    278, 333, 556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 552,
    400, 549, 333, 333, 333, 576, 537, 278, 333, 333, 365, 556, 834, 834, 834, 611,
    667, 667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,
    556, 556, 556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 549, 611, 556, 556, 556, 556, 500, 556, 500
};

// The resource names of our fonts in appearance streams and page resources.
constexpr const char* kFontResource = "/FwHelv";
constexpr const char* kUnicodeFontResource = "/FwUni";
// The name the embedded subset of DejaVu Sans goes by (six capitals, a plus, the font's name).
constexpr const char* kUnicodeFontName = "/FWDJVS+DejaVuSans";
// Padding between a box's edge and its text, in points (as viewers leave it).
constexpr double kPadding = 2.0;
// The size a field of automatic size starts from, and the smallest it shrinks to.
constexpr double kLargestAutoSize = 12.0;
constexpr double kSmallestAutoSize = 4.0;
// Helvetica's cap height and line distance in font sizes.
constexpr double kCapHeight = 0.718;
constexpr double kLineHeight = 1.15;
constexpr double kAscent = 0.9;
// What a measured text may exceed its room by before it counts as not fitting (rounding).
constexpr double kTolerance = 0.01;

// Formats a number for PDF syntax with at most two decimals and no trailing zeros: 12.50 becomes
// 12.5, and -0.001, printed as -0.00, becomes 0. The loop stops at the point, so the zeros before
// it survive and 100.00 becomes 100.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string out = text;
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out.pop_back();
    return out == "-0" ? "0" : out;
}

// One character as drawn: its code in the font (one byte of Windows-1252, or two bytes of a glyph
// number of the Unicode font) and its advance in thousandths of the font size.
struct Shown {
    std::string code;
    double advance = 0;
    // Marks where wrappedLines may break; the code alone does not tell, as it depends on the font.
    bool space = false;
};
using ShownText = std::vector<Shown>;

// Advances are thousandths of the font size, so two characters of 556 at 12 points measure 1112 *
// 12 / 1000 = 13.344 points. Empty text measures 0.
double widthOf(const ShownText& text, double size)
{
    double units = 0;
    for (const Shown& c : text)
        units += c.advance;
    return units * size / 1000.0;
}

// Writes the codes as a PDF hex string, which needs no escaping and serves one-byte and two-byte
// codes alike: the byte 0x41 gives <41>, the glyph 0x0123 gives <0123>.
std::string hexString(const ShownText& text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "<";
    for (const Shown& c : text)
        for (char byte : c.code) {
            // Unsigned first, as a byte above 0x7F in a signed char would shift to a negative
            // index.
            const auto b = static_cast<unsigned char>(byte);
            out += digits[b >> 4];
            out += digits[b & 15];
        }
    return out + ">";
}

// The lines of the paragraphs word-wrapped into `width` at `size`; `tooWide` is set when a word
// alone is wider than the width (it is cut at the box).
std::vector<ShownText> wrappedLines(const std::vector<ShownText>& paragraphs, double width, double size, bool& tooWide)
{
    std::vector<ShownText> lines;
    // Each paragraph yields at least one line, so an empty one still takes up its line's height.
    for (const ShownText& paragraph : paragraphs) {
        ShownText line;
        std::size_t start = 0;
        while (true) {
            std::size_t end = start;
            while (end < paragraph.size() && !paragraph[end].space)
                ++end;
            // The word is empty between two spaces in a row; joining it below keeps both spaces in
            // the line.
            const ShownText word(paragraph.begin() + static_cast<std::ptrdiff_t>(start),
                                 paragraph.begin() + static_cast<std::ptrdiff_t>(end));
            // The flag is set here but not cleared, so the caller resets it before a new run.
            if (widthOf(word, size) > width + kTolerance)
                tooWide = true;
            // A line still empty takes the word without a space before it, so spaces at the start
            // of a paragraph are not drawn.
            if (line.empty()) {
                line = word;
            } else {
                ShownText longer = line;
                // This is the space the previous word ended at. start is at least 1 here, since a
                // line holds something after a first pass at the earliest.
                longer.push_back(paragraph[start - 1]);
                longer.insert(longer.end(), word.begin(), word.end());
                // A full line goes out without the space at the break, and the word opens the next
                // line.
                if (widthOf(longer, size) > width) {
                    lines.push_back(std::move(line));
                    line = word;
                } else {
                    line = std::move(longer);
                }
            }
            // A paragraph that ends in a space makes one more pass, in which start equals its size
            // and the word is empty.
            if (end >= paragraph.size())
                break;
            start = end + 1;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// A field's drawing and whether its value fits.
struct Appearance {
    std::string stream;
    bool fits = true;
};

// The drawing of `paragraphs` in a box of `width` × `height` points, its lower-left corner at the
// origin, as the field's appearance says: its size (0: as large as fits), alignment, lines and comb
// cells. `font` names the font resource the codes are of.
Appearance textAppearance(const PdfWidget& widget, const std::vector<ShownText>& paragraphs, const char* font,
                          double width, double height)
{
    Appearance result;
    // The characters of the paragraphs without their breaks. The comb and single-line branches
    // draw from this; for them charactersOf has already turned breaks into spaces.
    ShownText all;
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        all.insert(all.end(), paragraphs[i].begin(), paragraphs[i].end());
    // A value of nothing but line breaks counts as empty too. The bare marked-content pair still
    // gives the field an appearance, one that draws nothing.
    if (all.empty()) {
        result.stream = "/Tx BMC\nEMC\n";
        return result;
    }
    const bool multiline = (widget.flags & kPdfMultilineFlag) != 0;
    // The length limit gives the number of cells, so without one the comb flag is ignored and the
    // text is set as a single line. The multiline flag wins over comb.
    const bool comb = !multiline && (widget.flags & kPdfCombFlag) && widget.maxLength > 0;
    const DefaultAppearance da = parseDefaultAppearance(widget.defaultAppearance);
    // At least 1 point, so that a box smaller than its padding still leaves a positive room for
    // the automatic sizes.
    const double innerWidth = std::max(1.0, width - 2 * kPadding);
    const double innerHeight = std::max(1.0, height - 2 * kPadding);
    // From here on 0 stands for automatic size.
    double size = da.named && da.size > 0 ? da.size : 0;

    // Clips to the box less one point on each side, so that a text too large for it is cut, then
    // opens the text object in black. A box of 100 by 20 gives the clip "1 1 98 18 re". The
    // matching ET, Q and EMC are added at the end.
    std::string out = "/Tx BMC\nq 1 1 " + number(std::max(0.0, width - 2)) + " " + number(std::max(0.0, height - 2)) +
                      " re W n\nBT\n0 g\n";
    if (comb) {
        const double cell = width / widget.maxLength;
        // The automatic size is the smallest of the starting size, the height over the line
        // distance and 1.2 cell widths. Cells 8 points wide in a box 24 high give min(12, 20 /
        // 1.15 = 17.39, 9.6) = 9.6.
        if (size == 0)
            size = std::min({kLargestAutoSize, innerHeight / kLineHeight, cell * 1.2});
        out += std::string(font) + " " + number(size) + " Tf\n";
        // Centres the height of the capitals: at size 12 in a box 20 high the baseline lies at (20
        // - 12 * 0.718) / 2 = 5.69.
        const double y = (height - size * kCapHeight) / 2;
        // Characters beyond the last cell are not drawn. setWidget cuts a Text value to maxLength
        // beforehand, so a longer one here comes from elsewhere, such as a value the file already
        // held.
        const std::size_t count = std::min(all.size(), static_cast<std::size_t>(widget.maxLength));
        if (all.size() > count)
            result.fits = false;
        for (std::size_t i = 0; i < count; ++i) {
            const ShownText one{all[i]};
            // Centres the character in its cell: in the third cell of width 10, a character 6 wide
            // starts at 20 + (10 - 6) / 2 = 22. Tm sets an absolute position, so the advance of
            // the character before has no effect.
            const double x = cell * static_cast<double>(i) + (cell - widthOf(one, size)) / 2;
            out += "1 0 0 1 " + number(x) + " " + number(y) + " Tm " + hexString(one) + " Tj\n";
        }
    } else if (multiline) {
        bool tooWide = false;
        auto linesAt = [&](double at) {
            // Cleared for each try, so that the flag tells of this size alone and not of a larger
            // one tried before.
            tooWide = false;
            return wrappedLines(paragraphs, innerWidth, at, tooWide);
        };
        auto tooHigh = [&](const std::vector<ShownText>& lines, double at) {
            // Three lines at size 12 need 3 * 12 * 1.15 = 41.4 points.
            return static_cast<double>(lines.size()) * at * kLineHeight > innerHeight + kTolerance;
        };
        if (size == 0) {
            size = kLargestAutoSize;
            // Goes down from 12 in steps of 0.5 to the first size whose lines fit both ways.
            // Smaller text breaks at other places, so it is wrapped anew each time. If no size
            // fits, the loop ends at 4 without trying it, and the check below judges that size.
            while (size > kSmallestAutoSize) {
                const std::vector<ShownText> lines = linesAt(size);
                if (!tooHigh(lines, size) && !tooWide)
                    break;
                size -= 0.5;
            }
        }
        // Wrapped once more at the final size, as the loop may end on a size it has not wrapped
        // and a fixed size skips the loop.
        const std::vector<ShownText> lines = linesAt(size);
        if (tooHigh(lines, size) || tooWide)
            result.fits = false;
        out += std::string(font) + " " + number(size) + " Tf\n";
        // The first baseline lies 0.9 font sizes below the top padding, the next ones a line
        // distance lower each. In a box 60 high at size 12 they are 60 - 2 - 10.8 = 47.2, then
        // 47.2 - 13.8 = 33.4.
        double y = height - kPadding - size * kAscent;
        for (const ShownText& line : lines) {
            const double w = widthOf(line, size);
            const double x = widget.quadding == 1 ? (width - w) / 2 : widget.quadding == 2 ? width - kPadding - w : kPadding;
            out += "1 0 0 1 " + number(x) + " " + number(y) + " Tm " + hexString(line) + " Tj\n";
            y -= size * kLineHeight;
        }
    } else {
        if (size == 0) {
            // Width grows in proportion to the size, so one division finds the size without a
            // loop: a text 240 points wide at size 12 in a room of 120 gets 12 * 120 / 240 = 6.
            // The lower bound may leave the text too wide, which the check below reports.
            size = std::min(kLargestAutoSize, innerHeight / kLineHeight);
            const double w = widthOf(all, size);
            if (w > innerWidth)
                size = std::max(kSmallestAutoSize, size * innerWidth / w);
        }
        out += std::string(font) + " " + number(size) + " Tf\n";
        const double w = widthOf(all, size);
        // The tolerance matters for a size just shrunk to the exact room, where rounding could
        // leave the width a hair above it.
        if (w > innerWidth + kTolerance)
            result.fits = false;
        const double x = widget.quadding == 1 ? (width - w) / 2 : widget.quadding == 2 ? width - kPadding - w : kPadding;
        const double y = (height - size * kCapHeight) / 2;
        out += "1 0 0 1 " + number(x) + " " + number(y) + " Tm " + hexString(all) + " Tj\n";
    }
    result.stream = out + "ET\nQ\nEMC\n";
    return result;
}

// The characters of a value, without carriage returns, and with its line breaks as spaces unless
// the field has several lines.
std::vector<char32_t> charactersOf(const std::string& value, bool multiline)
{
    std::vector<char32_t> characters;
    // The loop has no step of its own, as decode moves pos past the character it read.
    for (std::size_t pos = 0; pos < value.size();) {
        char32_t c = utf8::decode(value, pos);
        // Invalid bytes become a visible character, so the rest of the value is still used.
        if (c == utf8::kInvalid)
            c = utf8::kReplacementCharacter;
        // Dropped before the break is handled, so that a carriage return with a line feed makes
        // one break and not two.
        if (c == U'\r')
            continue;
        if (c == U'\n' && !multiline)
            c = U' ';
        characters.push_back(c);
    }
    return characters;
}

// The value cut to `most` characters (of UTF-8).
std::string firstCharacters(const std::string& value, std::size_t most)
{
    // Moves over whole characters, so that the cut does not split a UTF-8 sequence: "äbc" cut to 2
    // gives "äb", which is 3 bytes. A value with fewer characters comes back whole.
    std::size_t pos = 0;
    for (std::size_t n = 0; n < most && pos < value.size(); ++n)
        utf8::decode(value, pos);
    return value.substr(0, pos);
}

// Counts in the same unit firstCharacters cuts by, so that the two agree on what is too long. "äb"
// counts 2 though it has 3 bytes; decode moves pos on while the loop counts.
std::size_t characterCount(const std::string& value)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < value.size(); ++count)
        utf8::decode(value, pos);
    return count;
}

// One widget of the file with its field.
struct FillWidget {
    // This handle and the next refer to objects of the session's document, so a change through
    // them changes what is written.
    QPDFObjectHandle annotation;
    // Several widgets may belong to one field, which then holds the value for them together.
    QPDFObjectHandle field;
    PdfWidget description;
    std::string value;     // the field's value as the file holds it
    std::size_t page = 0;  // index among the pages
};

// The DejaVu Sans of the process, read once.
const PdfUnicodeFont* unicodeFont()
{
    // May be null, in which case shownParagraphs stays with Helvetica. A function's static is
    // initialized once, on the first call, even when threads arrive together, and sessions then
    // share the font.
    static const std::unique_ptr<PdfUnicodeFont> font = PdfUnicodeFont::load();
    return font.get();
}

// A file loaded for filling: its widgets and our fonts.
class FillSession {
public:
    // Reads the document, collects its fillable widgets page by page and prepares Helvetica. With
    // a field tree that is not Ok it stops early, without widgets or fonts, so status() has to be
    // checked first; open does so for the bytes that later sessions load again. The bytes must
    // outlive the session, because qpdf reads from the buffer without copying it.
    explicit FillSession(const std::string& bytes)
    {
        // Keeps qpdf from printing its warnings about damaged files to standard error.
        pdf_.setSuppressWarnings(true);
        pdf_.processMemoryFile("form.pdf", bytes.data(), bytes.size());
        pages_ = QPDFPageDocumentHelper(pdf_).getAllPages();
        const PdfFieldTree tree(pdf_);
        status_ = tree.status();
        if (status_ != PdfFormStatus::Ok)
            return;
        for (std::size_t i = 0; i < pages_.size(); ++i)
            for (PdfFormWidget& w : tree.widgetsOfPage(pages_[i])) {
                if (w.description.kind == PdfFieldKind::Other)
                    continue;
                // Widgets are referred to by index, as pointers would dangle when widgets_ grows.
                const std::size_t index = widgets_.size();
                byName_[w.description.name].push_back(index);
                // emplace keeps the first button where two share a group and a state. That is
                // enough, as the index serves to find the group and state, and selectRadio then
                // sets the whole group.
                if (w.description.kind == PdfFieldKind::RadioButton && !w.description.onState.empty())
                    byChoice_.emplace(w.description.name + "." + w.description.onState, index);
                // The description is moved away here, so the two indexes above must take their
                // names from it first.
                widgets_.push_back({w.annotation, w.field, std::move(w.description), std::move(w.value), i});
            }
        // Helvetica is one of the standard PDF fonts and needs no embedding. WinAnsiEncoding
        // matches the Windows-1252 bytes that shownParagraphs writes.
        helvetica_ = pdf_.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
        // One shared dictionary serves the appearances drawn in Helvetica, instead of a new one
        // for each widget.
        helveticaResources_ = pdf_.makeIndirectObject(QPDFObjectHandle::parse("<< /Font << >> >>"));
        helveticaResources_.getKey("/Font").replaceKey(kFontResource, helvetica_);
    }

    QPDF& pdf() { return pdf_; }
    PdfFormStatus status() const { return status_; }

    // Lists each name once, in the order of the pages and their widgets, with the choices of a
    // radio group as "group.choice", the keys byChoice_ uses. A group "pay" with the states "cash"
    // and "card" gives pay, pay.cash, pay.card.
    std::vector<std::string> names() const
    {
        std::vector<std::string> names;
        std::set<std::string> listed;
        for (const FillWidget& w : widgets_) {
            if (listed.insert(w.description.name).second)
                names.push_back(w.description.name);
            if (w.description.kind == PdfFieldKind::RadioButton && !w.description.onState.empty()) {
                const std::string choice = w.description.name + "." + w.description.onState;
                if (listed.insert(choice).second)
                    names.push_back(choice);
            }
        }
        return names;
    }

    // Sets the record's values; names without a field go into `unknown`, what a value lost into
    // `problems`.
    void apply(const PdfFieldValues& values, std::set<std::string>& unknown, std::vector<std::string>& warnings,
               std::vector<PdfValueProblem>& problems)
    {
        // Kept in a member during the call, so that the helpers deep in the drawing can note
        // problems without passing the list along.
        problems_ = &problems;
        for (const auto& [name, value] : values) {
            bool found = false;
            if (const auto named = byName_.find(name); named != byName_.end()) {
                found = true;
                const std::vector<std::size_t>& widgets = named->second;
                // The first widget's kind stands for those that share the name. A radio group is
                // set as a whole, other fields widget by widget.
                if (widgets_[widgets.front()].description.kind == PdfFieldKind::RadioButton)
                    chooseRadio(name, value, warnings);
                else
                    for (std::size_t i : widgets)
                        setWidget(widgets_[i], name, value);
            }
            // Looked up even when a field was found, as one name may be both a field and a
            // "group.choice".
            if (const auto choice = byChoice_.find(name); choice != byChoice_.end()) {
                found = true;
                const FillWidget& w = widgets_[choice->second];
                // A value that does not check the button leaves the group alone, so that an
                // unchecked "pay.card" does not undo a "pay.cash" set before it.
                if (valueChecksButton(value, w.description.onState))
                    selectRadio(w.description.name, w.description.onState);
            }
            // When records are merged the set outlives this call, so a missing field is warned
            // about once and not for each record.
            if (!found && unknown.insert(name).second)
                warnings.push_back(PdfTexts::unknownFieldName(name));
        }
        // Text fields we did not fill keep their value; those without an appearance get ours, as no
        // viewer is asked to make appearances any more.
        for (FillWidget& w : widgets_) {
            const bool textual = w.description.kind == PdfFieldKind::Text || w.description.kind == PdfFieldKind::Choice;
            // Comes after the values, as a field just filled has its appearance by now. Without a
            // name, nothing about the file's own values gets into the record's problems.
            if (textual && !w.annotation.getKey("/AP").isDictionary())
                setTextAppearance(w, w.value, nullptr);
        }
        // The list belongs to the caller, who may move it away after this call.
        problems_ = nullptr;
        QPDFObjectHandle acroForm = pdf_.getRoot().getKey("/AcroForm");
        if (acroForm.isDictionary()) {
            // Left in place, this entry would ask viewers to make their own appearances over ours.
            acroForm.removeKey("/NeedAppearances");
            // With XFA beside the fields, viewers that know XFA would show its data, not ours.
            acroForm.removeKey("/XFA");
        }
        // Usage rights are signed for the file as it was; a viewer would call the changed one broken.
        QPDFObjectHandle perms = pdf_.getRoot().getKey("/Perms");
        if (perms.isDictionary()) {
            perms.removeKey("/UR3");
            perms.removeKey("/UR");
            if (perms.getKeys().empty())
                pdf_.getRoot().removeKey("/Perms");
        }
    }

    // Replaces every page by its flattened copies, one per `fill` call; then removes the fields.
    void addFlattenedCopies()
    {
        // Called after each apply, while the fields still hold that record. The copies wait in
        // flattened_ and the original pages stay in the document, since the next record is filled
        // into them.
        std::vector<std::vector<std::size_t>> widgetsOfPage(pages_.size());
        for (std::size_t w = 0; w < widgets_.size(); ++w)
            widgetsOfPage[widgets_[w].page].push_back(w);
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            QPDFObjectHandle original = pages_[i].getObjectHandle();
            // The page, its resources and its XObject dictionary are each copied one level deep
            // before they change, so that the original page and pages sharing these dictionaries
            // keep theirs. The fonts and images inside stay shared, so the copies do not multiply
            // them.
            QPDFObjectHandle copy = original.shallowCopy();
            QPDFObjectHandle resources = pages_[i].getAttribute("/Resources", false);
            resources = resources.isDictionary() ? resources.shallowCopy() : QPDFObjectHandle::newDictionary();
            QPDFObjectHandle xobjects = resources.getKey("/XObject");
            xobjects = xobjects.isDictionary() ? xobjects.shallowCopy() : QPDFObjectHandle::newDictionary();
            std::string content = "q\n";
            // Needed to place annotations that are flagged not to turn with the page.
            int32_t rotate = pdfPageFrame(pages_[i]).rotation;
            int counter = 0;
            for (std::size_t index : widgetsOfPage[i]) {
                FillWidget& w = widgets_[index];
                QPDFAnnotationObjectHelper annotation(w.annotation);
                // For a button with one drawing for each state this picks the one /AS names, which
                // is how the choices of setWidget and selectRadio reach the page.
                QPDFObjectHandle appearance = annotation.getAppearanceStream("/N");
                if (!appearance.isStream())
                    continue;
                std::string name;
                // Counts on until a name is free, as the page may already use such names for
                // XObjects of its own.
                do
                    name = "/FwFlat" + std::to_string(++counter);
                while (xobjects.hasKey(name));
                QPDFObjectHandle dict = appearance.getDict();
                // The Do operator needs the subtype to draw the stream, and an appearance taken
                // from the file may lack it.
                if (!dict.hasKey("/Subtype"))
                    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
                if (!dict.hasKey("/Type"))
                    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
                // Gives the operators that place the appearance on the widget's rectangle. For a
                // hidden or invisible widget it gives nothing, and the stream then stays out of
                // the resources.
                const std::string drawn =
                    annotation.getPageContentForAppearance(name, rotate, 0, an_hidden | an_invisible);
                if (drawn.empty())
                    continue;
                xobjects.replaceKey(name, appearance);
                content += drawn;
            }
            content += "Q\n";
            resources.replaceKey("/XObject", xobjects);
            copy.replaceKey("/Resources", resources);
            // The page's own drawing, framed so that a graphics state it leaves does not reach ours.
            QPDFObjectHandle contents = QPDFObjectHandle::newArray();
            contents.appendItem(QPDFObjectHandle::newStream(&pdf_, "q\n"));
            // A page may hold one stream, an array of streams or none. With none, just the two
            // framing streams remain.
            QPDFObjectHandle own = original.getKey("/Contents");
            if (own.isArray())
                for (int k = 0; k < own.getArrayNItems(); ++k)
                    contents.appendItem(own.getArrayItem(k));
            else if (own.isStream())
                contents.appendItem(own);
            // Closes the q opened before the page's own streams, then draws the widgets over them.
            contents.appendItem(QPDFObjectHandle::newStream(&pdf_, "Q\n" + content));
            copy.replaceKey("/Contents", contents);
            QPDFObjectHandle annots = original.getKey("/Annots");
            if (annots.isArray()) {
                QPDFObjectHandle kept = QPDFObjectHandle::newArray();
                for (int k = 0; k < annots.getArrayNItems(); ++k) {
                    QPDFObjectHandle a = annots.getArrayItem(k);
                    // Widgets go, as they are now part of the drawing; other annotations, such as
                    // links, stay.
                    if (!(a.isDictionary() && a.getKey("/Subtype").isNameAndEquals("/Widget")))
                        kept.appendItem(a);
                }
                copy.replaceKey("/Annots", kept);
            }
            // Inherited entries go with the page, which leaves the tree it inherited them from.
            for (const char* key : {"/MediaBox", "/CropBox", "/Rotate"}) {
                QPDFObjectHandle inherited = pages_[i].getAttribute(key, false);
                if (!inherited.isNull())
                    copy.replaceKey(key, inherited);
            }
            // The copy must not point into the old page tree; addPage gives it its place in the
            // tree later.
            copy.removeKey("/Parent");
            flattened_.push_back(pdf_.makeIndirectObject(copy));
        }
    }

    // After the last copy: the pages are the flattened copies, and the file has no fields.
    void finishFlattening()
    {
        QPDFPageDocumentHelper pages(pdf_);
        // The copies are appended in the order they were made, so the pages of the first record
        // come before those of the second. Two pages and three records give six pages.
        for (QPDFObjectHandle& copy : flattened_)
            pages.addPage(QPDFPageObjectHelper(copy), false);
        // pages_ was read before there were copies, so this removes just the originals.
        for (QPDFPageObjectHelper& page : pages_)
            pages.removePage(page);
        pdf_.getRoot().removeKey("/AcroForm");
    }

    // Before writing: the Unicode font gets the glyphs the file uses, their widths and their text.
    void finishFonts()
    {
        // Not set up means that no value needed the Unicode font.
        if (!unicode_.isInitialized())
            return;
        // unicode_ is built after unicodeFont() gave a font, so the pointer is not null here.
        const PdfUnicodeFont& font = *unicodeFont();
        std::set<uint32_t> glyphs;
        std::set<char32_t> characters;
        for (const auto& [glyph, character] : usedGlyphs_) {
            glyphs.insert(glyph);
            characters.insert(character);
        }
        std::string widths = "[";
        // Glyph 36 with an advance of 684 adds "36 [684] ". A glyph missing from the list would be
        // spaced by /DW, which is 1000.
        for (uint32_t g : glyphs)
            widths += std::to_string(g) + " [" + number(font.advance(g)) + "] ";
        widths += "]";
        QPDFObjectHandle descendant = unicode_.getKey("/DescendantFonts").getArrayItem(0);
        descendant.replaceKey("/W", QPDFObjectHandle::parse(widths));
        QPDFObjectHandle file = descendant.getKey("/FontDescriptor").getKey("/FontFile2");
        // Subset here and not while filling, because the glyphs of the last record are known just
        // now. An empty subset could not take later characters.
        const std::string program = font.subset(glyphs, characters);
        file.replaceStreamData(program, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        // /Length1 is the length of the font program before compression, which may differ from the
        // length of the stream as written.
        file.getDict().replaceKey("/Length1", QPDFObjectHandle::newInteger(static_cast<long long>(program.size())));
        // The codes in the text are glyph numbers, so viewers need this map back to characters for
        // searching and copying.
        std::string cmap =
            "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
            "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
            "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
            "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        std::vector<std::pair<uint32_t, char32_t>> entries(usedGlyphs_.begin(), usedGlyphs_.end());
        // A bfchar block may hold at most 100 entries, so 250 glyphs make blocks of 100, 100 and
        // 50.
        for (std::size_t i = 0; i < entries.size(); i += 100) {
            const std::size_t n = std::min<std::size_t>(100, entries.size() - i);
            cmap += std::to_string(n) + " beginbfchar\n";
            for (std::size_t k = i; k < i + n; ++k)
                cmap += "<" + hex4(entries[k].first) + "> <" + utf16Hex(entries[k].second) + ">\n";
            cmap += "endbfchar\n";
        }
        cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        unicode_.getKey("/ToUnicode").replaceStreamData(cmap, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    }

private:
    // Four digits match the two-byte codes: 0x1F gives 001F. The mask keeps a larger number from
    // printing a fifth digit.
    static std::string hex4(uint32_t value)
    {
        char text[8];
        std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(value & 0xFFFF));
        return text;
    }
    // The map's targets are UTF-16, so characters from 0x10000 on need a surrogate pair. U+1F600
    // less 0x10000 is 0xF600; its upper bits 0x3D give D83D and its lower ten bits 0x200 give
    // DE00.
    static std::string utf16Hex(char32_t c)
    {
        if (c < 0x10000)
            return hex4(c);
        const uint32_t v = static_cast<uint32_t>(c) - 0x10000;
        return hex4(0xD800 + (v >> 10)) + hex4(0xDC00 + (v & 0x3FF));
    }

    // The problem entry of a field in the record being applied.
    PdfValueProblem* problemOf(const std::string& name)
    {
        if (!problems_)
            return nullptr;
        for (PdfValueProblem& p : *problems_)
            if (p.field == name)
                return &p;
        // The new entry tells of no loss yet; the caller fills it in at once. The pointer holds
        // until the list next grows or shrinks.
        problems_->push_back({name, false, {}});
        return &problems_->back();
    }
    void noteDoesNotFit(const std::string& name)
    {
        if (PdfValueProblem* p = problemOf(name))
            p->doesNotFit = true;
    }
    void noteUnshown(const std::string& name, char32_t c)
    {
        PdfValueProblem* p = problemOf(name);
        if (!p)
            return;
        std::string one;
        utf8::append(one, c);
        // Tells each lost character once, however often the value has it. Searching by bytes
        // works, as the UTF-8 sequence of one character does not match across the bytes of others.
        if (p->unshownCharacters.find(one) == std::string::npos)
            p->unshownCharacters += one;
    }
    // Removes the field's entry when it tells of neither kind of loss, so that the list names just
    // the fields that lost something.
    void dropEmptyProblem(const std::string& name)
    {
        if (!problems_)
            return;
        for (auto it = problems_->begin(); it != problems_->end(); ++it)
            if (it->field == name && !it->doesNotFit && it->unshownCharacters.empty()) {
                // Erasing makes the iterator invalid, so the loop has to end here. problemOf keeps
                // a field to one entry, so there is no second to look for.
                problems_->erase(it);
                return;
            }
    }

    // Stores the value in the field and makes this widget show it. For a field with several
    // widgets /V is written again with the same value, while each widget gets a drawing for its
    // own box.
    void setWidget(FillWidget& w, const std::string& name, const std::string& value)
    {
        switch (w.description.kind) {
        case PdfFieldKind::Text:
        case PdfFieldKind::Choice: {
            // The field's own limit holds for what it stores as well as for what it shows.
            std::string kept = value;
            if (w.description.kind == PdfFieldKind::Text && w.description.maxLength > 0 &&
                characterCount(value) > static_cast<std::size_t>(w.description.maxLength)) {
                // With a limit of 3, "abcde" is stored and drawn as "abc". The loss is noted here,
                // since the shortened text may well fit the box.
                kept = firstCharacters(value, static_cast<std::size_t>(w.description.maxLength));
                noteDoesNotFit(name);
            }
            w.field.replaceKey("/V", QPDFObjectHandle::newUnicodeString(kept));
            setTextAppearance(w, kept, &name);
            break;
        }
        case PdfFieldKind::CheckBox: {
            // Without an on state there is no appearance to switch to, so such a box stays off
            // whatever the value.
            const bool on = valueChecksButton(value, w.description.onState) && !w.description.onState.empty();
            const std::string state = on ? "/" + w.description.onState : "/Off";
            w.field.replaceKey("/V", QPDFObjectHandle::newName(state));
            // /V is the field's value and /AS picks the drawing shown, so the two have to name the
            // same state.
            w.annotation.replaceKey("/AS", QPDFObjectHandle::newName(state));
            break;
        }
        // Radio buttons depend on the rest of their group and go through selectRadio; widgets of
        // kind Other are left out when the session loads.
        case PdfFieldKind::RadioButton:
        case PdfFieldKind::Other:
            break;
        }
    }

    void chooseRadio(const std::string& group, const std::string& value, std::vector<std::string>& warnings)
    {
        // An empty value is known too and switches the group off. Otherwise the value has to equal
        // a button's on state exactly, upper and lower case included.
        bool known = value.empty();
        for (std::size_t i : byName_.at(group))
            if (widgets_[i].description.onState == value)
                known = true;
        if (known)
            selectRadio(group, value);
        else
            warnings.push_back(PdfTexts::noSuchChoice(group, value));
    }

    // Goes through the whole group, so that the button chosen before is switched off together with
    // switching on the new one. An empty state turns the buttons off and sets the value to /Off.
    void selectRadio(const std::string& group, const std::string& state)
    {
        for (std::size_t i : byName_.at(group)) {
            FillWidget& w = widgets_[i];
            const bool chosen = !state.empty() && w.description.onState == state;
            w.annotation.replaceKey("/AS", QPDFObjectHandle::newName(chosen ? "/" + state : "/Off"));
            w.field.replaceKey("/V", QPDFObjectHandle::newName(state.empty() ? "/Off" : "/" + state));
        }
    }

    // The characters of a value as one font draws them: Helvetica when it has them all, else the
    // Unicode font; what neither can show is told (under `name`) and left out.
    std::vector<ShownText> shownParagraphs(const std::vector<char32_t>& characters, const std::string* name,
                                           bool& unicode)
    {
        // The first pass tests whether Windows-1252 holds the whole value, the second makes the
        // codes. One character outside it moves the whole value to the Unicode font: "5 €" stays
        // in Helvetica, "Łódź" does not.
        bool winAnsi = true;
        std::vector<std::string> bytes;
        for (char32_t c : characters) {
            std::string one;
            utf8::append(one, c);
            bool lossless = true;
            // A line break is in neither font and must not decide the choice. It still gets an
            // entry, so that bytes[i] belongs to characters[i].
            bytes.push_back(c == U'\n' ? std::string("\n") : utf8ToWindows1252(one, '?', &lossless));
            winAnsi = winAnsi && lossless;
        }
        // Null means either that Helvetica has the characters or that there is no Unicode font; in
        // the second case the loop below notes what Helvetica lacks.
        const PdfUnicodeFont* font = winAnsi ? nullptr : unicodeFont();
        unicode = font != nullptr;
        // Starts with one paragraph, so n breaks give n + 1 of them, and an empty value gives one
        // empty paragraph.
        std::vector<ShownText> paragraphs(1);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const char32_t c = characters[i];
            if (c == U'\n') {
                paragraphs.emplace_back();
                continue;
            }
            if (!font) {
                bool lossless = true;
                std::string one;
                utf8::append(one, c);
                // Converted again just to learn whether this one character is lost, as the first
                // pass kept a single answer for the whole value.
                utf8ToWindows1252(one, '?', &lossless);
                if (!lossless && name)
                    noteUnshown(*name, c);
                const auto byte = static_cast<unsigned char>(bytes[i][0]);
                paragraphs.back().push_back({bytes[i], static_cast<double>(helveticaWidth(byte)), c == U' '});
                continue;
            }
            const uint32_t glyph = font->glyph(c);
            // Glyph 0 is a font's sign for a missing character; drawing it would show a box or
            // nothing useful.
            if (glyph == 0) {
                if (name)
                    noteUnshown(*name, c);
                continue;
            }
            // Collected for finishFonts across the records. emplace keeps the first character
            // where two share a glyph, and copied text then gives that one.
            usedGlyphs_.emplace(glyph, c);
            // High byte first, as Identity-H reads its two-byte codes: glyph 0x0123 gives the
            // bytes 01 and 23.
            const std::string code{static_cast<char>((glyph >> 8) & 0xFF), static_cast<char>(glyph & 0xFF)};
            paragraphs.back().push_back({code, font->advance(glyph), c == U' '});
        }
        return paragraphs;
    }

    // Builds the Unicode font's objects on the first call and returns the same resources
    // afterwards, so the output holds the font once. The font program and the ToUnicode map start
    // as empty streams that finishFonts fills. To be called just when shownParagraphs reported the
    // Unicode font, as the metrics come from unicodeFont() without a null check.
    QPDFObjectHandle unicodeResources()
    {
        if (!unicode_.isInitialized()) {
            const PdfUnicodeFont::Metrics m = unicodeFont()->metrics();
            QPDFObjectHandle file = QPDFObjectHandle::newStream(&pdf_, std::string());
            QPDFObjectHandle descriptor = pdf_.makeIndirectObject(QPDFObjectHandle::parse(
                "<< /Type /FontDescriptor /FontName " + std::string(kUnicodeFontName) + " /Flags 32 /FontBBox [" +
                std::to_string(m.xMin) + " " + std::to_string(m.yMin) + " " + std::to_string(m.xMax) + " " +
                std::to_string(m.yMax) + "] /ItalicAngle 0 /Ascent " + std::to_string(m.ascent) + " /Descent " +
                std::to_string(m.descent) + " /CapHeight " + std::to_string(m.capHeight) + " /StemV 80 >>"));
            descriptor.replaceKey("/FontFile2", file);
            // The identity map makes a code in the text the glyph number itself, which is what
            // shownParagraphs writes.
            QPDFObjectHandle descendant = pdf_.makeIndirectObject(QPDFObjectHandle::parse(
                "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + std::string(kUnicodeFontName) +
                " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /CIDToGIDMap /Identity"
                " /DW 1000 >>"));
            descendant.replaceKey("/FontDescriptor", descriptor);
            unicode_ = pdf_.makeIndirectObject(QPDFObjectHandle::parse(
                "<< /Type /Font /Subtype /Type0 /BaseFont " + std::string(kUnicodeFontName) +
                " /Encoding /Identity-H >>"));
            QPDFObjectHandle descendants = QPDFObjectHandle::newArray();
            descendants.appendItem(descendant);
            unicode_.replaceKey("/DescendantFonts", descendants);
            unicode_.replaceKey("/ToUnicode", QPDFObjectHandle::newStream(&pdf_, std::string()));
            unicodeResources_ = pdf_.makeIndirectObject(QPDFObjectHandle::parse("<< /Font << >> >>"));
            unicodeResources_.getKey("/Font").replaceKey(kFontResource, helvetica_);
            unicodeResources_.getKey("/Font").replaceKey(kUnicodeFontResource, unicode_);
        }
        return unicodeResources_;
    }

    // Gives the widget an appearance of `value`; what it loses is told under `name` (when given).
    void setTextAppearance(FillWidget& w, const std::string& value, const std::string* name)
    {
        const PdfRectangle& r = w.description.rect;
        // Absolute values, as a rectangle may name its two corners in either order.
        double width = std::abs(r.x1 - r.x0), height = std::abs(r.y1 - r.y0);
        // A widget turned by /MK /R (as on turned pages, so that its text reads upright) lays its
        // text out in the turned box; the matrix turns it back onto the rectangle.
        int32_t turned = 0;
        if (QPDFObjectHandle mk = w.annotation.getKey("/MK"); mk.isDictionary() && mk.getKey("/R").isInteger())
            turned = quarterTurns(static_cast<int32_t>(mk.getKey("/R").getIntValue() % 360));
        // A widget 20 wide and 100 high turned by 90 lays its text out in a box of 100 by 20.
        if (turned == 90 || turned == 270)
            std::swap(width, height);
        const bool multiline = (w.description.flags & kPdfMultilineFlag) != 0;
        bool unicode = false;
        const std::vector<ShownText> paragraphs = shownParagraphs(charactersOf(value, multiline), name, unicode);
        const Appearance drawn =
            textAppearance(w.description, paragraphs, unicode ? kUnicodeFontResource : kFontResource, width, height);
        if (!drawn.fits && name)
            noteDoesNotFit(*name);
        // Comes after both kinds of loss had their chance to be noted, so an entry that tells of
        // one stays.
        if (name)
            dropEmptyProblem(*name);
        // A new stream each time instead of changing the old one, as the flattened copies of
        // earlier records still draw theirs.
        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf_, drawn.stream);
        QPDFObjectHandle dict = stream.getDict();
        dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        // In the turned box's own measure, the same width and height the text was laid out with.
        dict.replaceKey("/BBox", QPDFObjectHandle::newFromRectangle(QPDFObjectHandle::Rectangle(0, 0, width, height)));
        // The matrix is [c s -s c 0 0] with the cosine and sine of the turn: 90 gives [0 1 -1 0 0
        // 0], 180 gives [-1 0 0 -1 0 0]. It needs no shift, as the turned box is fitted onto the
        // widget's rectangle when the appearance is drawn.
        if (turned != 0) {
            const int c = turned == 180 ? -1 : 0;
            const int s = turned == 90 ? 1 : turned == 270 ? -1 : 0;
            dict.replaceKey("/Matrix", QPDFObjectHandle::parse("[" + std::to_string(c) + " " + std::to_string(s) + " " +
                                                               std::to_string(-s) + " " + std::to_string(c) + " 0 0]"));
        }
        dict.replaceKey("/Resources", unicode ? unicodeResources() : helveticaResources_);
        QPDFObjectHandle ap = QPDFObjectHandle::newDictionary();
        ap.replaceKey("/N", stream);
        w.annotation.replaceKey("/AP", ap);
        // /AS chooses among the drawings of several states; with one stream under /N there is
        // nothing to choose.
        w.annotation.removeKey("/AS");
    }

    // Declared first and so destroyed last, after the handles below that refer to its objects.
    QPDF pdf_;
    PdfFormStatus status_ = PdfFormStatus::Ok;
    // The original pages as loaded. They serve as the pattern for each record's copies until
    // finishFlattening removes them.
    std::vector<QPDFPageObjectHelper> pages_;
    std::vector<FillWidget> widgets_;
    // The widgets of each field name, and the radio button of each "group.choice".
    std::unordered_map<std::string, std::vector<std::size_t>> byName_;
    std::unordered_map<std::string, std::size_t> byChoice_;
    // The copies in output order, not part of the page tree until finishFlattening.
    std::vector<QPDFObjectHandle> flattened_;
    QPDFObjectHandle helvetica_;
    QPDFObjectHandle helveticaResources_;
    QPDFObjectHandle unicode_;            // null until a value needs it
    QPDFObjectHandle unicodeResources_;
    std::map<uint32_t, char32_t> usedGlyphs_;  // glyph → the character it shows
    // Points to the caller's list while apply runs.
    std::vector<PdfValueProblem>* problems_ = nullptr;
};

// Writes the whole document to memory before touching the target, so that an error in qpdf leaves
// an existing file as it was. Failures of either step give the same message.
bool writeSession(FillSession& session, const QString& out, std::string& message)
{
    std::string bytes;
    try {
        // Has to come before the writer runs, as the font's streams are still empty until then.
        session.finishFonts();
        QPDFWriter writer(session.pdf());
        writer.setOutputMemory();
        // Packs objects into compressed streams, which makes the file smaller.
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        bytes.assign(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
    } catch (const std::exception&) {
        message = PdfTexts::cannotWrite(out.toStdString());
        return false;
    }
    if (replaceFileWithBytes(QFile::encodeName(out).toStdString(), bytes) != ReplaceFileStatus::Ok) {
        message = PdfTexts::cannotWrite(out.toStdString());
        return false;
    }
    return true;
}

} // namespace

// An unsigned byte cannot leave the table's 256 entries.
int helveticaWidth(unsigned char byte)
{
    return kHelveticaWidths[byte];
}

PdfFormFiller::PdfFormFiller() = default;
PdfFormFiller::~PdfFormFiller() = default;

// Checks the file with poppler first, for a message that fits the reason, then loads it with qpdf
// to collect the field names. It has to succeed before the write methods are used, as they work on
// the bytes kept here.
bool PdfFormFiller::open(const QString& path, std::string& message)
{
    shownPath_ = path.toStdString();
    {
        // The block frees poppler's document before the file is read again; just its status
        // matters here.
        const OpenedPdf opened = openPdf(path);
        if (opened.status != PdfOpenStatus::Ok) {
            message = pdfOpenMessage(opened.status, shownPath_);
            return false;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        message = pdfOpenMessage(PdfOpenStatus::CannotRead, shownPath_);
        return false;
    }
    const QByteArray read = file.readAll();
    // Later sessions load these bytes and not the file, so what is filled is what was checked
    // here, even if the file changes meanwhile.
    bytes_.assign(read.constData(), static_cast<std::size_t>(read.size()));
    notes_.clear();
    try {
        FillSession session(bytes_);
        // Asked before the tree's status, so that a form with nothing but XFA gets its own
        // message.
        if (isXfaOnlyForm(session.pdf())) {
            message = PdfTexts::xfaOnly(shownPath_);
            return false;
        }
        if (session.status() != PdfFormStatus::Ok) {
            message = pdfFormTreeMessage(session.status(), shownPath_);
            return false;
        }
        names_ = session.names();
        QPDF& pdf = session.pdf();
        // A file can open without a password and still forbid changes. That is noted for the
        // caller and does not stop the filling.
        if (pdf.isEncrypted() && (!pdf.allowModifyForm() || !pdf.allowModifyAnnotation() || !pdf.allowModifyOther()))
            notes_.push_back(PdfTexts::changesForbidden(shownPath_));
    } catch (const std::exception&) {
        message = pdfOpenMessage(PdfOpenStatus::NotAPdf, shownPath_);
        return false;
    }
    if (names_.empty()) {
        message = PdfTexts::noFillableFields(shownPath_);
        return false;
    }
    return true;
}

const std::vector<std::string>& PdfFormFiller::fieldNames() const
{
    return names_;
}

bool PdfFormFiller::writeFilled(const PdfFieldValues& values, bool flatten, const QString& out,
                                std::vector<std::string>& warnings, std::string& message,
                                std::vector<PdfValueProblem>* problems) const
{
    try {
        // A fresh session starts from the form as opened, so calls do not see each other's values.
        FillSession session(bytes_);
        std::set<std::string> unknown;
        std::vector<PdfValueProblem> found;
        session.apply(values, unknown, warnings, found);
        // Handed over before writing, so the caller has the problems even when the output cannot
        // be written.
        if (problems)
            *problems = std::move(found);
        // Without flattening the fields stay in the file and can still be edited.
        if (flatten) {
            session.addFlattenedCopies();
            session.finishFlattening();
        }
        return writeSession(session, out, message);
    } catch (const std::exception&) {
        message = PdfTexts::cannotWrite(out.toStdString());
        return false;
    }
}

bool PdfFormFiller::writeMerged(const std::vector<PdfFieldValues>& records, const QString& out,
                                std::vector<std::string>& warnings, std::string& message,
                                std::vector<std::vector<PdfValueProblem>>* problems) const
{
    try {
        // One session for the records together, so that the output holds the fonts and the pages'
        // shared objects once.
        FillSession session(bytes_);
        std::set<std::string> unknown;
        for (const PdfFieldValues& values : records) {
            std::vector<PdfValueProblem> found;
            session.apply(values, unknown, warnings, found);
            // Adds a list for each record, an empty one too, so that the lists follow the order of
            // the records.
            if (problems)
                problems->push_back(std::move(found));
            // Has to run before the next record's apply, which overwrites the fields and
            // appearances.
            session.addFlattenedCopies();
        }
        session.finishFlattening();
        return writeSession(session, out, message);
    } catch (const std::exception&) {
        message = PdfTexts::cannotWrite(out.toStdString());
        return false;
    }
}

std::vector<PdfValueProblem> PdfFormFiller::problemsOf(const PdfFieldValues& values) const
{
    std::vector<PdfValueProblem> found;
    try {
        // Fills in memory exactly as writing would and drops the result, so the problems match
        // those of writeFilled.
        FillSession session(bytes_);
        std::set<std::string> unknown;
        std::vector<std::string> warnings;
        session.apply(values, unknown, warnings, found);
    } catch (const std::exception&) {
        // the file was read once already; writing it will say what is wrong
    }
    return found;
}

PdfFieldValues pdfFieldValuesOf(const Record& record, const std::string& today, const std::set<std::string>& leftOut)
{
    PdfFieldValues values;
    // Keeps the record's order. Fields without a name or named in leftOut are skipped, and a date
    // field gets today's date in place of its own text.
    for (const FieldValue& value : record.values)
        if (!value.name.empty() && !leftOut.count(value.name))
            values.emplace_back(value.name, isDateField(value.name) ? today : value.text);
    return values;
}
