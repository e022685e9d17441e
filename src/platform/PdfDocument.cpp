/*
 * Sorts a file through checks from cheap to costly, so that a failure gets the most telling
 * status, and turns a status into a message. openPdf looks at the file's existence and size, then
 * at its first bytes, and hands it to poppler last. pdfOpenMessage joins the sentence that names
 * the file with the reason for the status.
 */
#include "platform/PdfDocument.h"

#include "platform/PdfTexts.h"

#include <QFile>
#include <QFileInfo>

#include <poppler-qt6.h>

OpenedPdf openPdf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || !info.isReadable())
        return {nullptr, PdfOpenStatus::CannotRead};
    if (info.size() == 0)
        return {nullptr, PdfOpenStatus::Empty};
    if (!looksLikePdf(path))
        return {nullptr, PdfOpenStatus::NotAPdf};
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document)
        return {nullptr, PdfOpenStatus::NotAPdf};
    // Asked before the pages are counted, so that a file needing a password is told as Encrypted
    // and not as NoPages.
    if (document->isLocked())
        return {nullptr, PdfOpenStatus::Encrypted};
    if (document->numPages() < 1)
        return {nullptr, PdfOpenStatus::NoPages};
    document->setRenderHint(Poppler::Document::Antialiasing, true);
    document->setRenderHint(Poppler::Document::TextAntialiasing, true);
    return {std::move(document), PdfOpenStatus::Ok};
}

std::string pdfOpenMessage(PdfOpenStatus status, const std::string& path)
{
    switch (status) {
    case PdfOpenStatus::Ok:
        return {};
    case PdfOpenStatus::CannotRead:
        return PdfTexts::cannotOpen(path) + text(PdfTexts::kMissing);
    case PdfOpenStatus::Empty:
        return PdfTexts::cannotOpen(path) + text(PdfTexts::kEmpty);
    case PdfOpenStatus::NotAPdf:
        return PdfTexts::cannotOpen(path) + text(PdfTexts::kNotAPdf);
    case PdfOpenStatus::Encrypted:
        return PdfTexts::cannotOpen(path) + text(PdfTexts::kEncrypted);
    case PdfOpenStatus::NoPages:
        return PdfTexts::cannotOpen(path) + text(PdfTexts::kNoPages);
    }
    return PdfTexts::cannotOpen(path);
}

bool looksLikePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(1024).contains("%PDF-");
}
