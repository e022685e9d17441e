/*
 * Turns a PDF path into one rendered page: open, ask the chooser, render, then pack the result
 * with the document and its source. A failure to open or render is reported through the dialogs,
 * while a cancelled choice returns nothing without a message.
 */
#include "acquire/ui/PdfPageReader.h"

#include "acquire/ui/PdfPageDialog.h"
#include "platform/PdfDocument.h"
#include "ports/Dialogs.h"
#include "ports/ProgressSink.h"
#include "ui/BusyCursor.h"

#include <poppler-qt6.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <new>

namespace {
void tell(Dialogs& dialogs, const std::string& message)
{
    dialogs.messageBox(message, "", MsgIcon::Error, MsgButtons::Ok);
}
} // namespace

PdfPageChooser pdfPageChooserDialog()
{
    return [](const Poppler::Document& document, QWidget* parent) { return PdfPageDialog::choose(document, parent); };
}

std::optional<ReadPdfPage> readPdfPage(const QString& path, QWidget* parent, const PdfPageChooser& chooser,
                                       Dialogs& dialogs, ProgressSink* progress)
{
    // The absolute path is opened and stored as the source, so it does not depend on the working
    // directory later; the message for a failed open shows the path as it was given.
    const QString absolutePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    silencePdfReaderMessages();
    OpenedPdf opened = openPdf(absolutePath);
    if (!opened.document) {
        tell(dialogs, pdfOpenMessage(opened.status, path.toStdString()));
        return std::nullopt;
    }
    const std::optional<PdfRenderRequest> request = chooser(*opened.document, parent);
    if (!request)
        return std::nullopt;

    RenderedPdfPage rendered;
    try {
        // The cursor object lives just for this block, so it is gone before a message box appears,
        // also when rendering throws.
        const BusyCursor waiting;
        rendered = renderPdfPage(*opened.document, *request, progress);
    } catch (const std::bad_alloc&) {
        // Running out of memory becomes an ordinary status, so it takes the same message path as
        // the other render failures.
        rendered = {};
        rendered.status = PdfRenderStatus::OutOfMemory;
    }
    if (rendered.status != PdfRenderStatus::Ok) {
        tell(dialogs, pdfRenderMessage(rendered, *request, opened.document->numPages()));
        return std::nullopt;
    }
    ReadPdfPage read;
    // The document moves out last because the failure message above still needs its page count.
    read.document = std::move(opened.document);
    read.request = *request;
    read.pixelsPerPointX = rendered.pixelsPerPointX;
    read.pixelsPerPointY = rendered.pixelsPerPointY;
    read.page.picture = std::move(rendered.picture);
    read.page.pageWidthMm = rendered.size.widthMm;
    read.page.pageHeightMm = rendered.size.heightMm;
    read.page.source = SourcePdf{absolutePath.toStdString(), request->page};
    return read;
}
