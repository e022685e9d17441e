#pragma once
// The Printer port over Qt's printer support (CUPS on Linux): a printer of the system, or a PDF file.
// A PDF is exact: its printable area is the whole sheet, its pages have the paper's exact size, texts
// stay text in their fonts, and the form image is stored once however many pages show it. A PDF job
// is composed in memory and written at its end, through a temporary file that replaces the old
// one only when every byte was written. Without a printer installed the output is a PDF file. The
// dialogs belong to the widgets' subclass; here they go on without asking.

#include "platform/QtDeviceContext.h"
#include "ports/Printer.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>

#include <memory>

class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    QPrinter& qprinter() { return printer_; }
    const QPrinter& qprinter() const { return printer_; }

    // Writes the jobs into a PDF file.
    void usePdfFile(const QString& file);
    // Prints on a printer of the system; false when there is none of that name.
    bool usePrinter(const QString& name);
    void setPaper(QPageSize::PageSizeId paper);
    void setLandscape(bool landscape);
    // Whether the system has any printer.
    static bool anyPrinterInstalled();

    bool printDialog() override { return true; }
    void setupDialog() override {}
    PrinterInfo info() const override;
    DeviceContext* beginJob(const std::string& title) override;
    bool newPage() override;
    bool endJob() override;
    std::unique_ptr<PageBitmap> pageBitmap(int32_t width, int32_t height, int32_t dpi) override;
    // The next PDF job goes onto the source page, on sheets of its size (forgotten after the job).
    std::string printOntoPdfPage(const std::string& path, int32_t page) override;

protected:
    // A PDF has no unprintable margin: the whole sheet, from its corner.
    void makePdfExact();

private:
    bool writesPdf() const { return printer_.outputFormat() == QPrinter::PdfFormat; }
    bool finishPdf();
    DeviceContext* startPainting(const std::string& title);
    void forgetSourcePdf();

    QPrinter printer_;
    QPainter painter_;
    std::unique_ptr<QtDeviceContext> dc_;
    // The PDF job being composed, and the file it goes to.
    QBuffer pdf_;
    std::unique_ptr<QPdfWriter> pdfWriter_;
    QString pdfFile_;
    // The PDF page the next job is laid onto; empty for an ordinary job.
    std::string sourcePdf_;
    int32_t sourcePage_ = 0;
    // The page layout before it took the source page's size, given back after the job.
    QPageLayout layoutBeforeSource_;
};

// A white page in memory at a resolution (the preview, printers with unequal resolutions).
class QtPageBitmap : public PageBitmap {
public:
    QtPageBitmap(int32_t width, int32_t height, int32_t dpi);
    ~QtPageBitmap() override;
    bool valid() const { return !image_.isNull(); }
    DeviceContext& dc() override { return *dc_; }
    BitmapRows rows() override;
    // The page; the painting is finished first.
    const QImage& image();

private:
    QImage image_;
    QPainter painter_;
    std::unique_ptr<QtDeviceContext> dc_;
    BitmapInfo info_;
};

// The resolution of the system's default printer, or 600 when no printer is installed.
int currentPrinterResolution(const QPrinter* printer = nullptr);
