#include "print/PrintCommand.h"

#include "document/FormDocument.h"
#include "geometry/FormSizeCheck.h"
#include "geometry/Trunc.h"
#include "ports/Dialogs.h"
#include "ports/ProgressSink.h"
#include "print/PrintTexts.h"

#include <filesystem>

namespace {

// Printers whose two resolutions differ get the page composed at this resolution and stretched.
constexpr int32_t kUnequalDpi = 200;

bool currentRecordExists(PrintContext& ctx, const PrintChoice& choice)
{
    const int32_t recordNumber = ctx.doc.currentRecordNumber();
    if (choice.data == PrintData::CurrentRecord && (recordNumber < 1 || recordNumber > ctx.doc.recordCount())) {
        ctx.dialogs.messageBox(PrintTexts::kInvalidRecord, "", MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    return true;
}

// Draws the selected record's page onto a job's page.
void drawPage(PrintContext& ctx, DeviceContext& device, const PrintChoice& choice, const Calibration& calibration,
              const PrinterInfo& info)
{
    const std::vector<PageText> texts = pageTexts(ctx.doc, choice.data, ctx.doc.currentRecordNumber(), ctx.today);
    const int32_t dotsPerInchX = device.dotsPerInchX();
    const int32_t dotsPerInchY = device.dotsPerInchY();
    if (dotsPerInchX == dotsPerInchY) {
        if (const auto geometry =
                PageGeometry::of(ReferenceGeometry::of(ctx.doc),
                                 pageSetup(ctx.doc, calibration, info.landscape, dotsPerInchX, dotsPerInchY)))
            renderPage(device, ctx.doc, texts, choice.withImage, *geometry, dotsPerInchY, ctx.progress, ctx.dialogs);
        return;
    }
    // Composed once at one resolution and stretched onto the printer in a single operation.
    const DcSize page = device.size();
    const int32_t pageWidth = static_cast<int32_t>(int64_t{page.width} * kUnequalDpi / dotsPerInchX);
    const int32_t pageHeight = static_cast<int32_t>(int64_t{page.height} * kUnequalDpi / dotsPerInchY);
    if (pageWidth <= 0 || pageHeight <= 0)
        return;
    auto bitmap = ctx.printer.pageBitmap(pageWidth, pageHeight, kUnequalDpi);
    const auto geometry = PageGeometry::of(ReferenceGeometry::of(ctx.doc),
                                    pageSetup(ctx.doc, calibration, info.landscape, kUnequalDpi, kUnequalDpi));
    if (!bitmap || !geometry)
        return;
    renderPage(bitmap->dc(), ctx.doc, texts, choice.withImage, *geometry, kUnequalDpi, ctx.progress, ctx.dialogs);
    device.drawRowsScaled(0, 0, static_cast<int32_t>(int64_t{pageWidth} * dotsPerInchX / kUnequalDpi),
                          static_cast<int32_t>(int64_t{pageHeight} * dotsPerInchY / kUnequalDpi), 0, 0, pageWidth,
                          pageHeight, bitmap->rows(), RasterOp::SrcCopy);
}

Calibration takeCalibration(PrintContext& ctx, const PrinterInfo& info)
{
    const Calibration calibration = calibrationFor(info, ctx.calibrations, ctx.calibrationOverride);
    if (ctx.printerScale)
        *ctx.printerScale = PrinterScale{calibration.mmPerInchX(), calibration.mmPerInchY()};
    return calibration;
}

// Whether the job may go on: a PDF file that exists is replaced only when the user agrees (unless
// the print dialog has asked already).
bool mayWriteOutput(Printer& printer, Dialogs& dialogs, bool ask)
{
    const PrinterInfo info = printer.info();
    if (!ask || !info.writesPdfFile || info.outputFile.empty() || info.replacingAgreed)
        return true;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(info.outputFile), ec))
        return true;
    return dialogs.messageBox(PrintTexts::replacePdf(info.outputFile), "", MsgIcon::Question, MsgButtons::YesNo) ==
           MsgResult::Yes;
}

DeviceContext* startJob(Printer& printer, Dialogs& dialogs, const char* title)
{
    DeviceContext* device = printer.beginJob(title);
    if (!device)
        dialogs.messageBox(PrintTexts::kJobFailed, "", MsgIcon::Error, MsgButtons::Ok);
    return device;
}

bool finishJob(Printer& printer, Dialogs& dialogs, ProgressSink* progress)
{
    ProgressReporter(progress).reset();
    const PrinterInfo info = printer.info();
    if (printer.endJob())
        return true;
    const std::string failed =
        info.writesPdfFile ? PrintTexts::cannotWritePdf(info.outputFile) : std::string(PrintTexts::kJobFailed);
    dialogs.messageBox(failed, "", MsgIcon::Error, MsgButtons::Ok);
    return false;
}

DeviceContext* startJob(PrintContext& ctx, const char* title) { return startJob(ctx.printer, ctx.dialogs, title); }
bool finishJob(PrintContext& ctx) { return finishJob(ctx.printer, ctx.dialogs, ctx.progress); }

// One job for the selected record, after every check and dialog.
bool printJob(PrintContext& ctx, const PrintChoice& choice)
{
    const PrinterInfo info = ctx.printer.info();
    const Calibration calibration = takeCalibration(ctx, info);
    DeviceContext* device = startJob(ctx, PrintTexts::kJobTitle);
    if (!device)
        return false;
    drawPage(ctx, *device, choice, calibration, info);
    return finishJob(ctx);
}

void selectRecord(PrintContext& ctx, int32_t recordNumber)
{
    ctx.doc.selectRecord(recordNumber);
    if (ctx.recordShown)
        ctx.recordShown();
}

} // namespace

Calibration calibrationFor(const PrinterInfo& printer, const CalibrationStore& store,
                           const std::optional<Calibration>& override)
{
    if (override)
        return *override;
    if (printer.writesPdfFile)
        return Calibration{};
    return store.forPrinter(printer.name);
}

PageSetup pageSetup(const FormDocument& doc, const Calibration& calibration, bool landscape, int32_t dotsPerInchX,
                    int32_t dotsPerInchY)
{
    PageSetup setup;
    setup.mmPerInchX = calibration.mmPerInchX();
    setup.mmPerInchY = calibration.mmPerInchY();
    setup.marginLeftMm = calibration.marginLeftMm;
    setup.marginTopMm = calibration.marginTopMm;
    setup.landscape = landscape;
    setup.dotsPerInchX = dotsPerInchX;
    setup.dotsPerInchY = dotsPerInchY;
    setup.printShiftRightMm = doc.printShiftRightMm;
    setup.printShiftDownMm = doc.printShiftDownMm;
    return setup;
}

bool printRecord(PrintContext& ctx, const PrintChoice& choice)
{
    if (!currentRecordExists(ctx, choice) || !checkReferenceGeometry(ctx.doc, true, ctx.dialogs))
        return false;
    if (!ctx.printer.printDialog() || !mayWriteOutput(ctx.printer, ctx.dialogs, ctx.askBeforeReplacing))
        return false;
    return printJob(ctx, choice);
}

int printAllRecords(PrintContext& ctx, const PrintChoice& choice)
{
    const int32_t count = ctx.doc.recordCount();
    if (count == 0 || !checkReferenceGeometry(ctx.doc, true, ctx.dialogs))
        return 0;
    if (!ctx.printer.printDialog() || !mayWriteOutput(ctx.printer, ctx.dialogs, ctx.askBeforeReplacing))
        return 0;
    const int32_t selected = ctx.doc.currentRecordNumber();
    const PrinterInfo info = ctx.printer.info();
    int pages = 0;
    if (!info.writesPdfFile) {
        for (int32_t recordNumber = 1; recordNumber <= count; ++recordNumber) {
            selectRecord(ctx, recordNumber);
            if (!printJob(ctx, choice))
                break;
            ++pages;
        }
    } else if (DeviceContext* device = startJob(ctx, PrintTexts::kJobTitle)) {
        // A PDF file is written anew by every job: all records go into one job, one page each.
        const Calibration calibration = takeCalibration(ctx, info);
        for (int32_t recordNumber = 1; recordNumber <= count; ++recordNumber) {
            selectRecord(ctx, recordNumber);
            if (recordNumber > 1 && !ctx.printer.newPage())
                break;
            drawPage(ctx, *device, choice, calibration, info);
            ++pages;
        }
        if (!finishJob(ctx))
            pages = 0;
    }
    if (ctx.doc.currentRecordNumber() != selected)
        selectRecord(ctx, selected);
    return pages;
}

std::unique_ptr<PageBitmap> composePreview(PrintContext& ctx, const PrintChoice& choice)
{
    ctx.printer.setupDialog();
    if (!currentRecordExists(ctx, choice) || !checkReferenceGeometry(ctx.doc, true, ctx.dialogs))
        return nullptr;
    const PrinterInfo info = ctx.printer.info();
    const Calibration calibration = calibrationFor(info, ctx.calibrations, ctx.calibrationOverride);
    const auto geometry = PageGeometry::of(ReferenceGeometry::of(ctx.doc),
                                    pageSetup(ctx.doc, calibration, info.landscape, kPreviewDpi, kPreviewDpi));
    if (!geometry || info.dotsPerInchX <= 0 || info.dotsPerInchY <= 0)
        return nullptr;
    const int32_t pageWidth = static_cast<int32_t>(int64_t{info.printable.width} * kPreviewDpi / info.dotsPerInchX);
    const int32_t pageHeight = static_cast<int32_t>(int64_t{info.printable.height} * kPreviewDpi / info.dotsPerInchY);
    if (pageWidth <= 0 || pageHeight <= 0)
        return nullptr;
    auto bitmap = ctx.printer.pageBitmap(pageWidth, pageHeight, kPreviewDpi);
    if (!bitmap)
        return nullptr;
    renderPage(bitmap->dc(), ctx.doc, pageTexts(ctx.doc, choice.data, ctx.doc.currentRecordNumber(), ctx.today),
               choice.withImage, *geometry, kPreviewDpi, nullptr, ctx.dialogs);
    return bitmap;
}

int32_t testSquarePixels(int32_t dpi) { return trunc32(kTestSquareMm / kMmPerInch * dpi); }

bool printTestSquare(Printer& printer, Dialogs& dialogs)
{
    if (!printer.printDialog() || !mayWriteOutput(printer, dialogs, true))
        return false;
    DeviceContext* device = startJob(printer, dialogs, PrintTexts::kTestJobTitle);
    if (!device)
        return false;
    device->setBrush(DcBrush{BrushStyle::Solid, 0x00C0C0C0});
    device->setPen(DcPen{PenStyle::Solid, 1, 0});
    device->setDrawMode(DrawMode::CopyPen);
    device->rectangle(Rect{0, 0, testSquarePixels(device->dotsPerInchX()), testSquarePixels(device->dotsPerInchY())});
    return finishJob(printer, dialogs, nullptr);
}
