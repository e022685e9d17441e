#include "platform/PdfFiller.h"

#include "fields/PdfFieldMapping.h"
#include "files/ReplaceFile.h"
#include "platform/PdfDocument.h"
#include "platform/PdfFormFields.h"
#include "platform/PdfTexts.h"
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
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <set>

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

// The resource name of our font in appearance streams and page resources.
constexpr const char* kFontResource = "/FwHelv";
// Padding between a box's edge and its text, in points (as viewers leave it).
constexpr double kPadding = 2.0;
// The size a field of automatic size starts from, and the smallest it shrinks to.
constexpr double kLargestAutoSize = 12.0;
constexpr double kSmallestAutoSize = 4.0;
// Helvetica's cap height and line distance in font sizes.
constexpr double kCapHeight = 0.718;
constexpr double kLineHeight = 1.15;
constexpr double kAscent = 0.9;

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

double textWidth(const std::string& winAnsi, double size)
{
    double units = 0;
    for (char c : winAnsi)
        units += helveticaWidth(static_cast<unsigned char>(c));
    return units * size / 1000.0;
}

std::string hexString(const std::string& winAnsi)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "<";
    for (char c : winAnsi) {
        const auto b = static_cast<unsigned char>(c);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out + ">";
}

// The lines of `text` word-wrapped into `width` (its own line breaks kept).
std::vector<std::string> wrappedLines(const std::string& text, double width, double size)
{
    std::vector<std::string> lines;
    std::string paragraph;
    auto wrap = [&](const std::string& words) {
        std::string line;
        std::size_t start = 0;
        while (start <= words.size()) {
            std::size_t end = words.find(' ', start);
            if (end == std::string::npos)
                end = words.size();
            const std::string word = words.substr(start, end - start);
            const std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && textWidth(longer, size) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            start = end + 1;
        }
        lines.push_back(line);
    };
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        wrap(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// The drawing of `value` in a box of `width` × `height` points, its lower-left corner at the origin,
// as the field's appearance says: its size (0: as large as fits), alignment, lines and comb cells.
std::string textAppearance(const PdfWidget& widget, const std::string& value, double width, double height)
{
    std::string text;
    {
        std::string cleaned;
        for (char c : value)
            if (c != '\r')
                cleaned += c;
        text = utf8ToWindows1252(cleaned);
    }
    const bool multiline = (widget.flags & kPdfMultilineFlag) != 0;
    const bool comb = !multiline && (widget.flags & kPdfCombFlag) && widget.maxLength > 0;
    if (!multiline)
        std::replace(text.begin(), text.end(), '\n', ' ');
    const DefaultAppearance da = parseDefaultAppearance(widget.defaultAppearance);
    const double innerWidth = std::max(1.0, width - 2 * kPadding);
    const double innerHeight = std::max(1.0, height - 2 * kPadding);
    double size = da.named && da.size > 0 ? da.size : 0;

    std::string out = "/Tx BMC\nq 1 1 " + number(std::max(0.0, width - 2)) + " " + number(std::max(0.0, height - 2)) +
                      " re W n\nBT\n0 g\n";
    if (text.empty())
        return "/Tx BMC\nEMC\n";
    if (comb) {
        const double cell = width / widget.maxLength;
        if (size == 0)
            size = std::min({kLargestAutoSize, innerHeight / kLineHeight, cell * 1.2});
        out += std::string(kFontResource) + " " + number(size) + " Tf\n";
        const double y = (height - size * kCapHeight) / 2;
        const std::size_t count = std::min(text.size(), static_cast<std::size_t>(widget.maxLength));
        for (std::size_t i = 0; i < count; ++i) {
            const std::string one(1, text[i]);
            const double x = cell * static_cast<double>(i) + (cell - textWidth(one, size)) / 2;
            out += "1 0 0 1 " + number(x) + " " + number(y) + " Tm " + hexString(one) + " Tj\n";
        }
    } else if (multiline) {
        if (size == 0) {
            size = kLargestAutoSize;
            while (size > kSmallestAutoSize &&
                   static_cast<double>(wrappedLines(text, innerWidth, size).size()) * size * kLineHeight > innerHeight)
                size -= 0.5;
        }
        out += std::string(kFontResource) + " " + number(size) + " Tf\n";
        double y = height - kPadding - size * kAscent;
        for (const std::string& line : wrappedLines(text, innerWidth, size)) {
            const double w = textWidth(line, size);
            const double x = widget.quadding == 1 ? (width - w) / 2 : widget.quadding == 2 ? width - kPadding - w : kPadding;
            out += "1 0 0 1 " + number(x) + " " + number(y) + " Tm " + hexString(line) + " Tj\n";
            y -= size * kLineHeight;
        }
    } else {
        if (size == 0) {
            size = std::min(kLargestAutoSize, innerHeight / kLineHeight);
            const double w = textWidth(text, size);
            if (w > innerWidth)
                size = std::max(kSmallestAutoSize, size * innerWidth / w);
        }
        out += std::string(kFontResource) + " " + number(size) + " Tf\n";
        const double w = textWidth(text, size);
        const double x = widget.quadding == 1 ? (width - w) / 2 : widget.quadding == 2 ? width - kPadding - w : kPadding;
        const double y = (height - size * kCapHeight) / 2;
        out += "1 0 0 1 " + number(x) + " " + number(y) + " Tm " + hexString(text) + " Tj\n";
    }
    return out + "ET\nQ\nEMC\n";
}

// One widget of the file with its field.
struct FillWidget {
    QPDFObjectHandle annotation;
    QPDFObjectHandle field;
    PdfWidget description;
    std::size_t page = 0;  // index among the pages
};

// A file loaded for filling: its widgets and our font.
class FillSession {
public:
    explicit FillSession(const std::string& bytes)
    {
        pdf_.setSuppressWarnings(true);
        pdf_.processMemoryFile("form.pdf", bytes.data(), bytes.size());
        pages_ = QPDFPageDocumentHelper(pdf_).getAllPages();
        QPDFAcroFormDocumentHelper form(pdf_);
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            const std::vector<PdfWidget> described = pdfPageWidgets(pdf_, pages_[i]);
            std::vector<QPDFAnnotationObjectHelper> annotations = form.getWidgetAnnotationsForPage(pages_[i]);
            std::size_t d = 0;
            for (QPDFAnnotationObjectHelper& annotation : annotations) {
                QPDFFormFieldObjectHelper field = form.getFieldForAnnotation(annotation);
                if (field.isNull() || d >= described.size())
                    continue;
                widgets_.push_back({annotation.getObjectHandle(), field.getObjectHandle(), described[d++], i});
            }
        }
        font_ = pdf_.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    }

    QPDF& pdf() { return pdf_; }
    std::vector<FillWidget>& widgets() { return widgets_; }
    std::vector<QPDFPageObjectHelper>& pages() { return pages_; }

    std::vector<std::string> names() const
    {
        std::vector<std::string> names;
        auto add = [&](const std::string& name) {
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        };
        for (const FillWidget& w : widgets_) {
            if (w.description.kind == PdfFieldKind::Other)
                continue;
            add(w.description.name);
            if (w.description.kind == PdfFieldKind::RadioButton && !w.description.onState.empty())
                add(w.description.name + "." + w.description.onState);
        }
        return names;
    }

    // Sets the record's values; names without a field go into `unknown`.
    void apply(const PdfFieldValues& values, std::set<std::string>& unknown, std::vector<std::string>& warnings)
    {
        for (const auto& [name, value] : values) {
            bool found = false;
            for (FillWidget& w : widgets_) {
                if (w.description.name == name) {
                    found = true;
                    setWidget(w, value, warnings);
                } else if (w.description.kind == PdfFieldKind::RadioButton &&
                           name == w.description.name + "." + w.description.onState) {
                    found = true;
                    if (valueChecksButton(value, w.description.onState))
                        selectRadio(w.description.name, w.description.onState);
                }
            }
            if (!found && unknown.insert(name).second)
                warnings.push_back(PdfTexts::unknownFieldName(name));
        }
        // Text fields we did not fill keep their value; those without an appearance get ours, as no
        // viewer is asked to make appearances any more.
        for (FillWidget& w : widgets_) {
            const bool textual = w.description.kind == PdfFieldKind::Text || w.description.kind == PdfFieldKind::Choice;
            if (textual && !w.annotation.getKey("/AP").isDictionary())
                setTextAppearance(w, QPDFFormFieldObjectHelper(w.field).getValueAsString());
        }
        QPDFObjectHandle acroForm = pdf_.getRoot().getKey("/AcroForm");
        if (acroForm.isDictionary()) {
            acroForm.removeKey("/NeedAppearances");
            // With XFA beside the fields, viewers that know XFA would show its data, not ours.
            acroForm.removeKey("/XFA");
        }
    }

    // Replaces every page by its flattened copies, one per `fill` call; then removes the fields.
    void addFlattenedCopies()
    {
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            QPDFObjectHandle original = pages_[i].getObjectHandle();
            QPDFObjectHandle copy = original.shallowCopy();
            QPDFObjectHandle resources = pages_[i].getAttribute("/Resources", false);
            resources = resources.isDictionary() ? resources.shallowCopy() : QPDFObjectHandle::newDictionary();
            QPDFObjectHandle xobjects = resources.getKey("/XObject");
            xobjects = xobjects.isDictionary() ? xobjects.shallowCopy() : QPDFObjectHandle::newDictionary();
            std::string content = "q\n";
            int32_t rotate = pdfPageFrame(pages_[i]).rotation;
            int counter = 0;
            for (FillWidget& w : widgets_) {
                if (w.page != i)
                    continue;
                QPDFAnnotationObjectHelper annotation(w.annotation);
                QPDFObjectHandle appearance = annotation.getAppearanceStream("/N");
                if (!appearance.isStream())
                    continue;
                std::string name;
                do
                    name = "/FwFlat" + std::to_string(++counter);
                while (xobjects.hasKey(name));
                QPDFObjectHandle dict = appearance.getDict();
                if (!dict.hasKey("/Subtype"))
                    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
                if (!dict.hasKey("/Type"))
                    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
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
            QPDFObjectHandle own = original.getKey("/Contents");
            if (own.isArray())
                for (int k = 0; k < own.getArrayNItems(); ++k)
                    contents.appendItem(own.getArrayItem(k));
            else if (own.isStream())
                contents.appendItem(own);
            contents.appendItem(QPDFObjectHandle::newStream(&pdf_, "Q\n" + content));
            copy.replaceKey("/Contents", contents);
            QPDFObjectHandle annots = original.getKey("/Annots");
            if (annots.isArray()) {
                QPDFObjectHandle kept = QPDFObjectHandle::newArray();
                for (int k = 0; k < annots.getArrayNItems(); ++k) {
                    QPDFObjectHandle a = annots.getArrayItem(k);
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
            copy.removeKey("/Parent");
            flattened_.push_back(pdf_.makeIndirectObject(copy));
        }
    }

    // After the last copy: the pages are the flattened copies, and the file has no fields.
    void finishFlattening()
    {
        QPDFPageDocumentHelper pages(pdf_);
        for (QPDFObjectHandle& copy : flattened_)
            pages.addPage(QPDFPageObjectHelper(copy), false);
        for (QPDFPageObjectHelper& page : pages_)
            pages.removePage(page);
        pdf_.getRoot().removeKey("/AcroForm");
    }

private:
    void setWidget(FillWidget& w, const std::string& value, std::vector<std::string>& warnings)
    {
        switch (w.description.kind) {
        case PdfFieldKind::Text:
        case PdfFieldKind::Choice:
            w.field.replaceKey("/V", QPDFObjectHandle::newUnicodeString(value));
            setTextAppearance(w, value);
            break;
        case PdfFieldKind::CheckBox: {
            const bool on = valueChecksButton(value, w.description.onState) && !w.description.onState.empty();
            const std::string state = on ? "/" + w.description.onState : "/Off";
            w.field.replaceKey("/V", QPDFObjectHandle::newName(state));
            w.annotation.replaceKey("/AS", QPDFObjectHandle::newName(state));
            break;
        }
        case PdfFieldKind::RadioButton: {
            // Every widget of the group sees the value; the first one decides.
            bool known = value.empty();
            for (const FillWidget& other : widgets_)
                if (other.description.name == w.description.name && other.description.onState == value)
                    known = true;
            if (&w == &firstOfGroup(w.description.name)) {
                if (known)
                    selectRadio(w.description.name, value);
                else
                    warnings.push_back(PdfTexts::noSuchChoice(w.description.name, value));
            }
            break;
        }
        case PdfFieldKind::Other:
            break;
        }
    }

    const FillWidget& firstOfGroup(const std::string& name) const
    {
        for (const FillWidget& w : widgets_)
            if (w.description.name == name)
                return w;
        return widgets_.front();
    }

    void selectRadio(const std::string& group, const std::string& state)
    {
        for (FillWidget& w : widgets_) {
            if (w.description.name != group)
                continue;
            const bool chosen = !state.empty() && w.description.onState == state;
            w.annotation.replaceKey("/AS", QPDFObjectHandle::newName(chosen ? "/" + state : "/Off"));
            w.field.replaceKey("/V", QPDFObjectHandle::newName(state.empty() ? "/Off" : "/" + state));
        }
    }

    void setTextAppearance(FillWidget& w, const std::string& value)
    {
        const PdfRectangle& r = w.description.rect;
        double width = std::abs(r.x1 - r.x0), height = std::abs(r.y1 - r.y0);
        // A widget turned by /MK /R (as on turned pages, so that its text reads upright) lays its
        // text out in the turned box; the matrix turns it back onto the rectangle.
        int32_t turned = 0;
        if (QPDFObjectHandle mk = w.annotation.getKey("/MK"); mk.isDictionary() && mk.getKey("/R").isInteger())
            turned = quarterTurns(static_cast<int32_t>(mk.getKey("/R").getIntValue() % 360));
        if (turned == 90 || turned == 270)
            std::swap(width, height);
        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf_, textAppearance(w.description, value, width, height));
        QPDFObjectHandle dict = stream.getDict();
        dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        dict.replaceKey("/BBox", QPDFObjectHandle::newFromRectangle(QPDFObjectHandle::Rectangle(0, 0, width, height)));
        if (turned != 0) {
            const int c = turned == 180 ? -1 : 0;
            const int s = turned == 90 ? 1 : turned == 270 ? -1 : 0;
            dict.replaceKey("/Matrix", QPDFObjectHandle::parse("[" + std::to_string(c) + " " + std::to_string(s) + " " +
                                                               std::to_string(-s) + " " + std::to_string(c) + " 0 0]"));
        }
        QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey(kFontResource, font_);
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/Font", fonts);
        dict.replaceKey("/Resources", resources);
        QPDFObjectHandle ap = QPDFObjectHandle::newDictionary();
        ap.replaceKey("/N", stream);
        w.annotation.replaceKey("/AP", ap);
        w.annotation.removeKey("/AS");
    }

    QPDF pdf_;
    std::vector<QPDFPageObjectHelper> pages_;
    std::vector<FillWidget> widgets_;
    std::vector<QPDFObjectHandle> flattened_;
    QPDFObjectHandle font_;
};

bool writeSession(FillSession& session, const QString& out, std::string& message)
{
    std::string bytes;
    try {
        QPDFWriter writer(session.pdf());
        writer.setOutputMemory();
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

int helveticaWidth(unsigned char byte)
{
    return kHelveticaWidths[byte];
}

PdfFormFiller::PdfFormFiller() = default;
PdfFormFiller::~PdfFormFiller() = default;

bool PdfFormFiller::open(const QString& path, std::string& message)
{
    shownPath_ = path.toStdString();
    {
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
    bytes_.assign(read.constData(), static_cast<std::size_t>(read.size()));
    try {
        FillSession session(bytes_);
        if (isXfaOnlyForm(session.pdf())) {
            message = PdfTexts::xfaOnly(shownPath_);
            return false;
        }
        names_ = session.names();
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
                                std::vector<std::string>& warnings, std::string& message) const
{
    try {
        FillSession session(bytes_);
        std::set<std::string> unknown;
        session.apply(values, unknown, warnings);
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
                                std::vector<std::string>& warnings, std::string& message) const
{
    try {
        FillSession session(bytes_);
        std::set<std::string> unknown;
        for (const PdfFieldValues& values : records) {
            session.apply(values, unknown, warnings);
            session.addFlattenedCopies();
        }
        session.finishFlattening();
        return writeSession(session, out, message);
    } catch (const std::exception&) {
        message = PdfTexts::cannotWrite(out.toStdString());
        return false;
    }
}

PdfFieldValues pdfFieldValuesOf(const Record& record, const std::string& today, const std::set<std::string>& leftOut)
{
    PdfFieldValues values;
    for (const FieldValue& value : record.values)
        if (!value.name.empty() && !leftOut.count(value.name))
            values.emplace_back(value.name, isDateField(value.name) ? today : value.text);
    return values;
}
