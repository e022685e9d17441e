/*
 * Adds dialogs to the base printer, all working on the same QPrinter. The print dialog records an
 * existing PDF file the user agreed to replace, info() reports that agreement, and beginJob() asks
 * for a file name if none is set before it hands over to the base class.
 */
#include "platform/widgets/QtPrintDialogs.h"

#include "platform/QtText.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>

bool QtDialogPrinter::printDialog()
{
    // Cleared first, so an agreement from an earlier dialog does not survive a cancelled one.
    agreedFile_.clear();
    QPrintDialog dialog(&qprinter(), parent_);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok && qprinter().outputFormat() == QPrinter::PdfFormat) {
        makePdfExact();
        // The dialog accepts a file that exists only after asking whether to replace it.
        const QString file = qprinter().outputFileName();
        if (!file.isEmpty() && QFileInfo::exists(file))
            agreedFile_ = file;
    }
    return ok;
}

void QtDialogPrinter::setupDialog()
{
    QPageSetupDialog dialog(&qprinter(), parent_);
    dialog.exec();
    if (qprinter().outputFormat() == QPrinter::PdfFormat)
        makePdfExact();
}

PrinterInfo QtDialogPrinter::info() const
{
    PrinterInfo i = QtPrinter::info();
    // The agreement counts only for that very file: once the output name changes, it no longer
    // applies.
    i.replacingAgreed = i.writesPdfFile && !agreedFile_.isEmpty() && agreedFile_ == qprinter().outputFileName();
    return i;
}

DeviceContext* QtDialogPrinter::beginJob(const std::string& title)
{
    if (qprinter().outputFormat() == QPrinter::PdfFormat && qprinter().outputFileName().isEmpty()) {
        // Qt's file dialog asks before it accepts a file that exists.
        const QString file = QFileDialog::getSaveFileName(parent_, qs(FW_TEXT("QtPrintDialogs", "PDF-Datei speichern unter")),
                                                          QString(), QStringLiteral("PDF (*.pdf)"));
        // Cancelling the file dialog starts no job; the caller gets null.
        if (file.isEmpty())
            return nullptr;
        qprinter().setOutputFileName(file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? file : file + QStringLiteral(".pdf"));
    }
    return QtPrinter::beginJob(title);
}
