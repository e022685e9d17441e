/*
 * Turns the page options of a command line into a PdfRenderRequest and renders the requested page
 * as a picture. The options from pdfPageOptions write into the caller's request, which is then
 * passed to readInputPdfPage. That function opens the file, checks the page and renders it, and at
 * the first stage that fails prints one message and returns nullopt.
 */
#include "app/batch/BatchPdf.h"

#include "platform/PdfDocument.h"
#include "platform/PdfPageCheck.h"
#include "text/UiText.h"

#include <poppler-qt6.h>

#include <QDir>
#include <QFileInfo>

#include <charconv>
#include <new>

namespace {
// Accepts the text only if all of it is a number that fits an int. For "300dpi" the parsing stops
// at "d" and the answer is false, though value is then already 300, so use value only after true.
// "-1" does parse and is left to the callers' range checks.
bool parseWhole(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}
} // namespace

// The options keep a reference to request, so it must outlive them. The prefix is copied into
// each, and an empty string from a parser means the value was accepted.
std::vector<CommandOption> pdfPageOptions(const std::string& prefix, PdfRenderRequest& request)
{
    return {
        valueOption("--page", prefix + text(FW_TEXT("BatchTexts", "--page braucht eine Seitennummer")),
                    [prefix, &request](const std::string& value) -> std::string {
                        if (!parseWhole(value, request.page) || request.page < 1)
                            return prefix + text(FW_TEXT("BatchTexts", "ungültige Seitennummer %1 (ab 1)"), {value});
                        return {};
                    }),
        valueOption("--dpi", prefix + text(FW_TEXT("BatchTexts", "--dpi braucht eine Auflösung")),
                    [prefix, &request](const std::string& value) -> std::string {
                        if (!parseWhole(value, request.dpi) || request.dpi < kMinPdfResolution ||
                            request.dpi > kMaxPdfResolution)
                            return prefix + text(FW_TEXT("BatchTexts", "ungültige Auflösung %1 (10 bis 2400 dpi)"), {value});
                        return {};
                    }),
        valueOption("--depth", prefix + text(FW_TEXT("BatchTexts", "--depth braucht 1, 8 oder 24")),
                    [prefix, &request](const std::string& value) -> std::string {
                        // Parsed into a local number first, so request.colours changes only for a
                        // depth that is accepted.
                        int bits = 0;
                        const std::optional<PdfColours> colours =
                            parseWhole(value, bits) ? pdfColoursOfBits(bits) : std::nullopt;
                        if (!colours)
                            return prefix + text(FW_TEXT("BatchTexts", "ungültige Farbtiefe %1 (1, 8 oder 24)"), {value});
                        request.colours = *colours;
                        return {};
                    }),
    };
}

std::optional<PdfPagePicture> readInputPdfPage(const std::string& path, const PdfRenderRequest& request)
{
    // The absolute path goes into the result's SourcePdf and so does not depend on the working
    // directory. The message about a failed opening names the path as it was typed.
    const QString absolutePath = QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
    silencePdfReaderMessages();
    OpenedPdf opened = openPdf(absolutePath);
    if (!opened.document) {
        batchFail(pdfOpenMessage(opened.status, path));
        return std::nullopt;
    }
    // What poppler would leave out or replace without a word is said instead.
    if (const PdfPageCheck check = checkPdfPage(absolutePath, request.page); check.defect != PdfPageDefect::None) {
        batchFail(pdfPageDefectMessage(check, request.page));
        return std::nullopt;
    }
    RenderedPdfPage rendered;
    // Large requests can run out of memory: an A4 page at 2400 dpi has about 19843 by 28063
    // pixels, some 1.67 GB at 24 bits. The exception becomes a status, so it ends in a message
    // like other render failures.
    try {
        rendered = renderPdfPage(*opened.document, request, nullptr);
    } catch (const std::bad_alloc&) {
        rendered.status = PdfRenderStatus::OutOfMemory;
    }
    if (rendered.status != PdfRenderStatus::Ok) {
        batchFail(pdfRenderMessage(rendered, request, opened.document->numPages()));
        return std::nullopt;
    }
    return PdfPagePicture{std::move(rendered.picture), rendered.size.widthMm, rendered.size.heightMm,
                          SourcePdf{absolutePath.toStdString(), request.page}};
}
