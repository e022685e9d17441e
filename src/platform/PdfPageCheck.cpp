/*
 * Looks for defects of one PDF page that would spoil its picture: an /Annots entry that is not an
 * array, a media box without area, or an image too large for the reader. checkPdfPage tests in
 * this order and stops at the first defect; the image search descends through nested form
 * XObjects. The result is a PdfPageCheck passed along by reference, which pdfPageDefectMessage
 * turns into text.
 */
#include "platform/PdfPageCheck.h"

#include "platform/PdfTexts.h"

#include <QFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <cmath>
#include <cstdint>
#include <exception>
#include <set>

namespace {

// The largest picture poppler's readers take: a row of more than 2^31 bytes, or more than 2^31
// pixels, is refused and the picture left out.
constexpr int64_t kMaxReaderBytes = INT32_MAX;
// How deep pictures inside drawings inside drawings are looked for.
constexpr int kMaxFormDepth = 16;

// A colour space with parameters is an array led by its family name, so [/CalRGB ...] is judged by
// its first item. Whatever is not named here counts as one component, which keeps the row estimate
// low.
int64_t componentsOf(QPDFObjectHandle space)
{
    if (space.isArray() && space.getArrayNItems() > 0)
        space = space.getArrayItem(0);
    if (space.isNameAndEquals("/DeviceRGB") || space.isNameAndEquals("/CalRGB") || space.isNameAndEquals("/Lab"))
        return 3;
    if (space.isNameAndEquals("/DeviceCMYK"))
        return 4;
    return 1;
}

// Returns true and fills `check` when the image exceeds a limit or has a side below 1; without a
// numeric width and height it is not judged. The products are taken in double, where they cannot
// overflow as integers would. 50000 × 50000 pixels make 2.5 billion and are refused; 30000 × 30000
// in RGB with 8 bits make 900 million pixels and rows of 90000 bytes, and pass.
bool impossible(QPDFObjectHandle dict, PdfPageCheck& check)
{
    QPDFObjectHandle w = dict.getKey("/Width"), h = dict.getKey("/Height");
    if (!w.isNumber() || !h.isNumber())
        return false;
    const double width = w.getNumericValue(), height = h.getNumericValue();
    const double bits = dict.getKey("/BitsPerComponent").isInteger() ? dict.getKey("/BitsPerComponent").getIntValue() : 8;
    const double components = static_cast<double>(componentsOf(dict.getKey("/ColorSpace")));
    if (width >= 1 && height >= 1 && width * components * std::max(1.0, bits) / 8 < kMaxReaderBytes &&
        width * height < kMaxReaderBytes)
        return false;
    check.defect = PdfPageDefect::ImpossibleImage;
    // Clamped before the cast, because converting a double outside the range of int64_t is
    // undefined; an infinite size is told as 0.
    check.imageWidth = std::isfinite(width) ? static_cast<int64_t>(std::clamp(width, -1e15, 1e15)) : 0;
    check.imageHeight = std::isfinite(height) ? static_cast<int64_t>(std::clamp(height, -1e15, 1e15)) : 0;
    return true;
}

// Searches depth first and ends at the first impossible image. `seen` is shared by the whole
// search, so an image used in several places is tested once and forms that contain each other do
// not loop. Depths 0 to 16 are searched.
bool findImpossibleImage(QPDFObjectHandle resources, int depth, std::set<QPDFObjGen>& seen, PdfPageCheck& check)
{
    if (!resources.isDictionary() || depth > kMaxFormDepth)
        return false;
    QPDFObjectHandle xobjects = resources.getKey("/XObject");
    if (!xobjects.isDictionary())
        return false;
    for (const std::string& key : xobjects.getKeys()) {
        QPDFObjectHandle x = xobjects.getKey(key);
        if (!x.isStream() || (x.isIndirect() && !seen.insert(x.getObjGen()).second))
            continue;
        QPDFObjectHandle dict = x.getDict();
        if (dict.getKey("/Subtype").isNameAndEquals("/Image") && impossible(dict, check))
            return true;
        if (dict.getKey("/Subtype").isNameAndEquals("/Form") &&
            findImpossibleImage(dict.getKey("/Resources"), depth + 1, seen, check))
            return true;
    }
    return false;
}

} // namespace

// A file that qpdf cannot read, or a page number outside it, gives a check without a defect: this
// function reports on pages it could look at.
PdfPageCheck checkPdfPage(const QString& path, int page)
{
    PdfPageCheck check;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(path).constData());
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        if (page < 1 || static_cast<std::size_t>(page) > pages.size())
            return check;
        QPDFPageObjectHelper& p = pages[static_cast<std::size_t>(page - 1)];
        QPDFObjectHandle annots = p.getObjectHandle().getKey("/Annots");
        // A missing /Annots reads as null and is in order.
        if (!annots.isNull() && !annots.isArray()) {
            check.defect = PdfPageDefect::AnnotsNotAList;
            return check;
        }
        QPDFObjectHandle box = p.getMediaBox();
        if (box.isRectangle()) {
            const QPDFObjectHandle::Rectangle r = box.getArrayAsRectangle();
            // The sides may be given in either order, hence the absolute values; a box that is not
            // a rectangle is not judged.
            if (!(std::abs(r.urx - r.llx) > 0) || !(std::abs(r.ury - r.lly) > 0)) {
                check.defect = PdfPageDefect::NoSize;
                return check;
            }
        }
        std::set<QPDFObjGen> seen;
        // The return value is not needed, as the finding is already in `check`. Resources
        // inherited from the page tree are searched too.
        findImpossibleImage(p.getAttribute("/Resources", false), 0, seen, check);
    } catch (const std::exception&) {
        return {};
    }
    return check;
}

std::string pdfPageDefectMessage(const PdfPageCheck& check, int page)
{
    switch (check.defect) {
    case PdfPageDefect::None:
        return {};
    case PdfPageDefect::AnnotsNotAList:
        return PdfTexts::pageAnnotsNotAList(page);
    case PdfPageDefect::NoSize:
        return PdfTexts::pageWithoutSize(page);
    case PdfPageDefect::ImpossibleImage:
        return PdfTexts::pageImageImpossible(page, check.imageWidth, check.imageHeight);
    }
    // Reached for a value outside the enumeration, which is treated like no defect.
    return {};
}
