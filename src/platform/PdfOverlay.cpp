/*
 * Measures a source page as viewers show it and lays composed pages of values over copies of it.
 * Both entry points open the source through openQuietly and work with its trim box, so the size
 * told by pdfShownPage belongs to the area the values are later placed in. The overlay flattens
 * the source's annotations, builds a new document with one copy per values page, gives each copy
 * its own resources and writes the result to memory. Exceptions of qpdf become a status here,
 * which pdfOverlayMessage puts into words.
 */
#include "platform/PdfOverlay.h"

#include "platform/PdfTexts.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cmath>
#include <memory>

namespace {

// Opens a PDF quietly (its warnings are no business of the user's); null when it cannot be read.
std::unique_ptr<QPDF> openQuietly(const std::string& path)
{
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    try {
        pdf->processFile(path.c_str());
        // An encrypted file is refused when it permits neither reading for accessibility nor
        // extraction; one of the two is enough. A file that needs a password to open already
        // throws in processFile.
        if (pdf->isEncrypted() && !pdf->allowAccessibility() && !pdf->allowExtractAll())
            return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
    return pdf;
}

// Brings /Rotate, also when inherited from the page tree, to 0, 90, 180 or 270. Adding 360 after
// the first remainder handles negative angles: -90 gives 270, and 450 gives 90. The division drops
// what is not a quarter turn, so 100 gives 90.
int normalisedRotation(QPDFPageObjectHelper& page)
{
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    const long long degrees = rotate.isInteger() ? rotate.getIntValue() : 0;
    return static_cast<int>(((degrees % 360) + 360) % 360 / 90 * 90);
}

} // namespace

std::optional<PdfShownPage> pdfShownPage(const std::string& sourcePath, int page, PdfOverlayStatus& why)
{
    // Set before anything can fail, so that an early return or an exception leaves a fitting
    // reason; the other outcomes overwrite it.
    why = PdfOverlayStatus::SourceUnreadable;
    const auto pdf = openQuietly(sourcePath);
    if (!pdf)
        return std::nullopt;
    try {
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*pdf).getAllPages();
        if (page < 1 || static_cast<std::size_t>(page) > pages.size()) {
            why = PdfOverlayStatus::NoSuchPage;
            return std::nullopt;
        }
        QPDFPageObjectHelper& p = pages[static_cast<std::size_t>(page - 1)];
        const QPDFObjectHandle::Rectangle box = p.getTrimBox().getArrayAsRectangle();
        PdfShownPage frame;
        frame.rotation = normalisedRotation(p);
        const double w = std::fabs(box.urx - box.llx), h = std::fabs(box.ury - box.lly);
        // A quarter turn swaps the sides: a box of 595 × 842 points with /Rotate 90 is shown 842
        // wide and 595 high.
        const bool turned = frame.rotation == 90 || frame.rotation == 270;
        frame.widthPoints = turned ? h : w;
        frame.heightPoints = turned ? w : h;
        // Written as "not greater than 0" so that a size that is not a number is refused too.
        if (!(frame.widthPoints > 0) || !(frame.heightPoints > 0)) {
            why = PdfOverlayStatus::NoSize;
            return std::nullopt;
        }
        why = PdfOverlayStatus::Ok;
        return frame;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Changes `out` at the very end, so on any other status it keeps what it held. The source is
// altered in memory only; its file stays as it is.
PdfOverlayStatus overlayOntoSourcePage(const std::string& sourcePath, int page, std::string_view values, std::string& out)
{
    const auto source = openQuietly(sourcePath);
    if (!source)
        return PdfOverlayStatus::SourceUnreadable;
    QPDF composed;
    composed.setSuppressWarnings(true);
    try {
        // Has a try block of its own so that unreadable values are not blamed on the source. qpdf
        // does not copy the memory, so `values` must stay valid until the result is written.
        composed.processMemoryFile("values", values.data(), values.size());
    } catch (const std::exception&) {
        return PdfOverlayStatus::ValuesUnreadable;
    }
    try {
        QPDFPageDocumentHelper sourcePages(*source);
        std::vector<QPDFPageObjectHelper> pages = sourcePages.getAllPages();
        if (page < 1 || static_cast<std::size_t>(page) > pages.size())
            return PdfOverlayStatus::NoSuchPage;
        // What the page's fields and notes show becomes its content, as it would print.
        QPDFAcroFormDocumentHelper(*source).generateAppearancesIfNeeded();
        // Annotations with the print flag are drawn into the page, those marked invisible or
        // hidden are not.
        sourcePages.flattenAnnotations(an_print, an_invisible | an_hidden);
        pages = sourcePages.getAllPages();
        QPDFPageObjectHelper original = pages[static_cast<std::size_t>(page - 1)];
        // Annotations that flattening left in the list go as well, so that the copies carry page
        // content alone.
        original.getObjectHandle().removeKey("/Annots");

        // Declared after `source` and `composed` and so destroyed before them: the streams copied
        // into it may still draw their data from those two while it is written.
        QPDF result;
        result.emptyPDF();
        result.setSuppressWarnings(true);
        QPDFPageDocumentHelper resultPages(result);
        // The source page once in the result; each further record's page a shallow copy of it, all
        // made before any of them gets its values.
        resultPages.addPage(original, false);
        // Fetched from the result, because `original` still belongs to the source document.
        QPDFPageObjectHelper first = resultPages.getAllPages().front();
        const std::vector<QPDFPageObjectHelper> valuePages = QPDFPageDocumentHelper(composed).getAllPages();
        std::vector<QPDFPageObjectHelper> targets{first};
        // Starts at 1, as the first values page uses `first` itself; three values pages give
        // `first` and two copies. A copy made after the values were added would show the first
        // record's values under its own. Without any values page the result is the bare source
        // page.
        for (std::size_t i = 1; i < valuePages.size(); ++i) {
            targets.push_back(first.shallowCopyPage());
            resultPages.addPage(targets.back(), false);
        }
        for (std::size_t i = 0; i < valuePages.size(); ++i) {
            QPDFPageObjectHelper& target = targets[i];
            // Each page its own resources, so that each names its own values.
            QPDFObjectHandle pageObject = target.getObjectHandle();
            QPDFObjectHandle resources = target.getAttribute("/Resources", true);
            if (!resources.isDictionary()) {
                resources = QPDFObjectHandle::newDictionary();
                pageObject.replaceKey("/Resources", resources);
            }
            // The copy is shallow, so the dictionaries inside it are still shared between the
            // pages. /XObject is therefore copied as well before a name is added to it.
            resources = resources.shallowCopy();
            pageObject.replaceKey("/Resources", resources);
            QPDFObjectHandle xobjects = resources.getKey("/XObject");
            xobjects = xobjects.isDictionary() ? xobjects.shallowCopy() : QPDFObjectHandle::newDictionary();
            resources.replaceKey("/XObject", xobjects);

            QPDFPageObjectHelper valuesPage = valuePages[i];
            // The form is made in the composed document and must be copied into the result before
            // a page there can refer to it.
            QPDFObjectHandle form = result.copyForeignObject(valuesPage.getFormXObjectForPage());
            int suffix = 0;
            // Counts up from /Fx0 to the first name the page's resources do not use, so that no
            // drawing of the source is replaced.
            const std::string name = resources.getUniqueResourceName("/Fx", suffix);
            xobjects.replaceKey(name, form);
            const std::string placing =
                target.placeFormXObject(form, name, target.getTrimBox().getArrayAsRectangle(), true, true, true);
            // The source's content is enclosed in q and Q, so that a scale, colour or clipping it
            // leaves behind does not affect the values drawn after it. The line breaks keep the
            // operators apart from the content's last token.
            target.addPageContents(QPDFObjectHandle::newStream(&result, "q\n"), true);
            target.addPageContents(QPDFObjectHandle::newStream(&result, "\nQ\nq\n" + placing + "\nQ\n"), false);
        }
        QPDFWriter writer(result);
        writer.setOutputMemory();
        // A classic cross-reference table, as every reader and our own check of whole files expect.
        writer.setObjectStreamMode(qpdf_o_disable);
        // The file's ID is computed from its content instead of the time, so equal content gives
        // an equal ID.
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        out.assign(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
    } catch (const std::exception&) {
        // Whatever fails after the values were opened is reported as a fault of the source.
        return PdfOverlayStatus::SourceUnreadable;
    }
    return PdfOverlayStatus::Ok;
}

std::string pdfOverlayMessage(PdfOverlayStatus status, const std::string& sourcePath, int page)
{
    switch (status) {
    case PdfOverlayStatus::Ok:
        return {};
    case PdfOverlayStatus::SourceUnreadable:
        return PdfTexts::cannotPrintOnto(sourcePath) + text(PdfTexts::kNotAPdf);
    case PdfOverlayStatus::NoSuchPage:
        return PdfTexts::cannotPrintOnto(sourcePath) + PdfTexts::noSuchPage(page);
    case PdfOverlayStatus::NoSize:
        return PdfTexts::cannotPrintOnto(sourcePath) + PdfTexts::sourcePageWithoutSize(page);
    case PdfOverlayStatus::ValuesUnreadable:
        return PdfTexts::cannotPrintOnto(sourcePath) + text(PdfTexts::kComposedPagesUnreadable);
    }
    // Reached for a value outside the enumeration; the message then gives no reason.
    return PdfTexts::cannotPrintOnto(sourcePath);
}
