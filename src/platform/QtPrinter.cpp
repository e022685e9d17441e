/*
 * Runs print jobs through one QPainter that draws either on a system printer or into a PDF held in
 * memory. A job goes from beginJob() over newPage() to endJob(), and one job can run at a time.
 * For a PDF, endJob() also lays the pages over a source page if one was set, and then writes the
 * file. The layout taken from a source page lasts for one job. The page bitmap offers the same
 * kind of device context over a QImage, whose painting ends as soon as the pixels are asked for.
 */
#include "platform/QtPrinter.h"

#include "platform/PdfOverlay.h"
#include "platform/PdfTexts.h"

#include "platform/PageDevice.h"
#include "print/PdfFile.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinterInfo>

#include <cmath>

QtPrinter::QtPrinter() : printer_(QPrinter::HighResolution)
{
    // QPrinter starts in PdfFormat by itself when the system has no default printer.
    if (printer_.outputFormat() == QPrinter::PdfFormat)
        makePdfExact();
}

QtPrinter::~QtPrinter()
{
    // A job still open is finished as by endJob(), so that its PDF is written; the result is lost
    // here.
    if (painter_.isActive())
        endJob();
}

void QtPrinter::makePdfExact()
{
    printer_.setFullPage(true);
    printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void QtPrinter::usePdfFile(const QString& file)
{
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(file);
    makePdfExact();
}

bool QtPrinter::usePrinter(const QString& name)
{
    // An unknown name returns before anything is set, so the earlier output stays in force.
    const QPrinterInfo found = QPrinterInfo::printerInfo(name);
    if (found.isNull())
        return false;
    printer_.setOutputFormat(QPrinter::NativeFormat);
    printer_.setPrinterName(name);
    printer_.setFullPage(false);
    return true;
}

void QtPrinter::setPaper(QPageSize::PageSizeId paper)
{
    printer_.setPageSize(QPageSize(paper));
    if (printer_.outputFormat() == QPrinter::PdfFormat)
        makePdfExact();
}

void QtPrinter::setLandscape(bool landscape)
{
    printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool QtPrinter::anyPrinterInstalled() { return !QPrinterInfo::availablePrinters().isEmpty(); }

PrinterInfo QtPrinter::info() const
{
    PrinterInfo i;
    i.writesPdfFile = printer_.outputFormat() == QPrinter::PdfFormat;
    i.name = i.writesPdfFile ? std::string() : printer_.printerName().toStdString();
    if (i.writesPdfFile)
        i.outputFile = QFile::encodeName(printer_.outputFileName()).toStdString();
    const int dpi = printer_.resolution();
    i.dotsPerInchX = dpi;
    i.dotsPerInchY = dpi;
    const QPageLayout layout = printer_.pageLayout();
    if (i.writesPdfFile) {
        // The whole sheet at its exact size (Qt's size in pixels comes from whole points).
        const QRectF sheet = layout.fullRect(QPageLayout::Millimeter);
        // A4 at 600 dpi gives 210 / 25.4 * 600 = 4960 by 7015 pixels, with the fractions cut off.
        i.printable = DcSize{static_cast<int32_t>(sheet.width() / 25.4 * dpi),
                             static_cast<int32_t>(sheet.height() / 25.4 * dpi)};
    } else {
        const QRect area = printer_.fullPage() ? layout.fullRectPixels(dpi) : layout.paintRectPixels(dpi);
        i.printable = DcSize{area.width(), area.height()};
    }
    i.landscape = layout.orientation() == QPageLayout::Landscape;
    return i;
}

DeviceContext* QtPrinter::beginJob(const std::string& title)
{
    DeviceContext* device = startPainting(title);
    // A job that could not start gives up its source page as well, so that a later ordinary job is
    // not laid onto it.
    if (!device)
        forgetSourcePdf();
    return device;
}

void QtPrinter::forgetSourcePdf()
{
    // layoutBeforeSource_ is filled only while a source page is set; without one, restoring it
    // would replace the user's layout by an unset one.
    if (!sourcePdf_.empty())
        printer_.setPageLayout(layoutBeforeSource_);
    sourcePdf_.clear();
    sourcePage_ = 0;
}

DeviceContext* QtPrinter::startPainting(const std::string& title)
{
    if (painter_.isActive())
        return nullptr;
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        if (printer_.outputFileName().isEmpty())
            return nullptr;
        // The printer is open to callers through qprinter(), so its margins may have changed since
        // they were last set to zero.
        makePdfExact();
    }
    printer_.setDocName(QString::fromStdString(title));
    if (writesPdf()) {
        // Composed in memory with the printer's page and resolution; written when the job ends.
        pdfFile_ = printer_.outputFileName();
        pdf_.setData(QByteArray());
        if (!pdf_.open(QIODevice::WriteOnly))
            return nullptr;
        pdfWriter_ = std::make_unique<QPdfWriter>(&pdf_);
        pdfWriter_->setTitle(QString::fromStdString(title));
        pdfWriter_->setCreator(QStringLiteral("Feldwerk"));
        // The writer takes over the printer's resolution and layout, so that positions worked out
        // from info() fit its pages.
        pdfWriter_->setResolution(printer_.resolution());
        pdfWriter_->setPageLayout(printer_.pageLayout());
        if (!painter_.begin(pdfWriter_.get())) {
            pdfWriter_.reset();
            pdf_.close();
            return nullptr;
        }
    } else if (!painter_.begin(&printer_)) {
        return nullptr;
    }
    dc_ = std::make_unique<QtDeviceContext>(painter_, DeviceTechnology::RasterPrinter);
    dc_->setImageReuse(true);
    return dc_.get();
}

bool QtPrinter::newPage()
{
    if (!painter_.isActive())
        return false;
    return pdfWriter_ ? pdfWriter_->newPage() : printer_.newPage();
}

bool QtPrinter::endJob()
{
    if (!painter_.isActive())
        return false;
    // The device context draws through painter_, so it goes before the painter ends.
    dc_.reset();
    const bool ended = painter_.end();
    bool finished = ended;
    // finishPdf() stands first in the && so that it runs, and releases the writer and the buffer,
    // even when the painter ended badly.
    if (pdfWriter_)
        finished = finishPdf() && ended;
    // This has to come after finishPdf(), which still reads the source page and the sheet size of
    // this job.
    forgetSourcePdf();
    return finished;
}

// Returns an empty string on success and otherwise the message for the user, with the printer left
// as it was. A second call before the job replaces the source page but keeps the layout saved by
// the first, which is the user's own.
std::string QtPrinter::printOntoPdfPage(const std::string& path, int32_t page)
{
    if (!writesPdf())
        return PdfTexts::cannotPrintOnto(path) + text(PdfTexts::kOnlyIntoPdfFiles);
    PdfOverlayStatus why = PdfOverlayStatus::Ok;
    const std::optional<PdfShownPage> frame = pdfShownPage(path, page, why);
    if (!frame)
        return pdfOverlayMessage(why, path, page);
    // The sheets are the source page as viewers show it.
    if (sourcePdf_.empty())
        layoutBeforeSource_ = printer_.pageLayout();
    // Portrait comes first because a landscape layout would swap the width and height of the page
    // as shown.
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setPageSize(QPageSize(QSizeF(frame->widthPoints, frame->heightPoints), QPageSize::Point,
                                   QStringLiteral("PDF-Vorlage"), QPageSize::ExactMatch));
    makePdfExact();
    sourcePdf_ = path;
    sourcePage_ = page;
    return {};
}

bool QtPrinter::finishPdf()
{
    // The writer has pdf_ as its device, so it is released before the buffer is closed. The swap
    // then takes the bytes without a copy and leaves the buffer empty.
    pdfWriter_.reset();
    pdf_.close();
    QByteArray bytes;
    bytes.swap(pdf_.buffer());
    // The sheet's exact size in points, from its size in millimetres (its size in points is rounded).
    const QRectF sheetMm = printer_.pageLayout().fullRect(QPageLayout::Millimeter);
    // A4 comes to 595.276 by 841.890 points here, where whole points would say 595 by 842.
    const PdfSheet sheet{sheetMm.width() * 72.0 / 25.4, sheetMm.height() * 72.0 / 25.4};
    if (!sourcePdf_.empty()) {
        // The composed pages go over copies of the source page; the file keeps the source's boxes.
        std::string onto;
        if (overlayOntoSourcePage(sourcePdf_, sourcePage_, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                  onto) != PdfOverlayStatus::Ok)
            return false;
        bytes = QByteArray(onto.data(), static_cast<qsizetype>(onto.size()));
    }
    const std::span<char> pdf(bytes.data(), static_cast<std::size_t>(bytes.size()));
    return writePdfFile(QFile::encodeName(pdfFile_).toStdString(), pdf, sheet) == PdfFileStatus::Ok;
}

std::unique_ptr<PageBitmap> QtPrinter::pageBitmap(int32_t width, int32_t height, int32_t dpi)
{
    auto page = std::make_unique<QtPageBitmap>(width, height, dpi);
    // An invalid page has no device context, so it is not handed out.
    if (!page->valid())
        return nullptr;
    return page;
}

QtPageBitmap::QtPageBitmap(int32_t width, int32_t height, int32_t dpi)
{
    // The product is taken in 64 bits, so it cannot overflow. The bound of 2^28 pixels is 1 GiB at
    // four bytes each.
    if (width <= 0 || height <= 0 || dpi <= 0 || int64_t{width} * height > (int64_t{1} << 28))
        return;
    image_ = QImage(width, height, QImage::Format_RGB32);
    if (image_.isNull())
        return;
    // QImage keeps its resolution in dots per metre: 600 dpi becomes 23622.
    const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image_.setDotsPerMeterX(perMetre);
    image_.setDotsPerMeterY(perMetre);
    image_.fill(Qt::white);
    painter_.begin(&image_);
    dc_ = std::make_unique<QtDeviceContext>(painter_, DeviceTechnology::RasterPrinter);
    info_.bmiHeader.biWidth = width;
    info_.bmiHeader.biHeight = height;
    info_.bmiHeader.biBitCount = 32;
}

QtPageBitmap::~QtPageBitmap()
{
    dc_.reset();
    if (painter_.isActive())
        painter_.end();
}

const QImage& QtPageBitmap::image()
{
    // Once the painting is finished dc_ is null, so dc() must not be called after image() or
    // rows().
    if (painter_.isActive()) {
        dc_.reset();
        painter_.end();
        dc_.reset();
    }
    return image_;
}

BitmapRows QtPageBitmap::rows()
{
    const QImage& page = image();
    BitmapRows r;
    // The result points into this object's own header and pixels and is valid no longer than the
    // page.
    r.info = &info_;
    r.bits = page.constBits();
    r.stride = static_cast<int32_t>(page.bytesPerLine());
    r.topDown = true;
    return r;
}

int currentPrinterResolution(const QPrinter* printer)
{
    // A PDF printer does not answer for itself here; the system's default printer is asked
    // instead.
    if (printer && printer->outputFormat() == QPrinter::NativeFormat)
        return printer->resolution();
    if (!QtPrinter::anyPrinterInstalled())
        return PageDevice::kDefaultDpi;
    QPrinter defaultPrinter(QPrinter::HighResolution);
    return defaultPrinter.resolution();
}
