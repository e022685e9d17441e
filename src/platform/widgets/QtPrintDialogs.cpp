#include "platform/widgets/QtPrintDialogs.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>

bool QtDialogPrinter::printDialog()
{
    QPrintDialog dialog(&qprinter(), parent_);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok && qprinter().outputFormat() == QPrinter::PdfFormat)
        makePdfExact();
    return ok;
}

void QtDialogPrinter::setupDialog()
{
    QPageSetupDialog dialog(&qprinter(), parent_);
    dialog.exec();
    if (qprinter().outputFormat() == QPrinter::PdfFormat)
        makePdfExact();
}

DeviceContext* QtDialogPrinter::beginJob(const std::string& title)
{
    if (qprinter().outputFormat() == QPrinter::PdfFormat && qprinter().outputFileName().isEmpty()) {
        const QString file = QFileDialog::getSaveFileName(parent_, QStringLiteral("PDF-Datei speichern unter"),
                                                          QString(), QStringLiteral("PDF (*.pdf)"));
        if (file.isEmpty())
            return nullptr;
        qprinter().setOutputFileName(file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? file : file + QStringLiteral(".pdf"));
    }
    return QtPrinter::beginJob(title);
}
