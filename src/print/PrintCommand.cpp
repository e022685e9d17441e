/*
 * Carries out the printing commands: one record, all records, a preview bitmap and the calibration
 * test square. Each passes a chain of checks and questions that can end it before anything is
 * drawn; pages then get their texts and geometry and go through renderPage. Measuring, preview and
 * print all take their calibration from calibrationFor, so they agree on it. drawPage draws
 * whichever record the document has selected, so printAllRecords moves the selection along and
 * puts it back at the end.
 */
#include "print/PrintCommand.h"

#include "document/FormDocument.h"
#include "geometry/FormSizeCheck.h"
#include "geometry/Trunc.h"
#include "ports/Dialogs.h"
#include "ports/ProgressSink.h"
#include "print/PrintTexts.h"

#include <algorithm>
#include <filesystem>

namespace {

// Printers whose two resolutions differ get the page composed at this resolution and stretched.
constexpr int32_t kUnequalDpi = 200;
// The frame the preview draws around a value that does not fit (0x00BBGGRR: red).
constexpr uint32_t kDoesNotFitFrameColour = 0x000000E0;

bool currentRecordExists(PrintContext& ctx, const PrintChoice& choice)
{
    const int32_t recordNumber = ctx.doc.currentRecordNumber();
    if (choice.data == PrintData::CurrentRecord && (recordNumber < 1 || recordNumber > ctx.doc.recordCount())) {
        ctx.dialogs.messageBox(PrintTexts::kInvalidRecord, "", MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    return true;
}

// With records whose copies of the field layout differ from the fields, asks whether to take the
// fields over first, and does; false when the user cancels.
bool takeOverChangedFields(PrintContext& ctx, const PrintChoice& choice)
{
    // When names are printed, there are no records, no callback is set or the copies already
    // match, there is nothing to ask and printing goes on.
    if (choice.data != PrintData::CurrentRecord || !ctx.takeOverFields || ctx.doc.recordCount() < 1 ||
        recordsFollowFields(ctx.doc.records, ctx.doc.fields))
        return true;
    switch (ctx.dialogs.messageBox(PrintTexts::kFieldsNotTakenOver, PrintTexts::kFieldsNotTakenOverTitle,
                                   MsgIcon::Question, MsgButtons::YesNoCancel)) {
    case MsgResult::Yes:
        ctx.takeOverFields();
        return true;
    // Printing goes on with the records' older copies, because pageTexts takes box, font and
    // layout from the record itself.
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

// Draws the selected record's page onto a job's page.
void drawPage(PrintContext& ctx, DeviceContext& device, const PrintChoice& choice, const Calibration& calibration,
              const PrinterInfo& info)
{
    const std::vector<PageText> texts = pageTexts(ctx.doc, choice.data, ctx.doc.currentRecordNumber(), ctx.today);
    const int32_t dotsPerInchX = device.dotsPerInchX();
    const int32_t dotsPerInchY = device.dotsPerInchY();
    if (dotsPerInchX == dotsPerInchY) {
        // Without a usable geometry the page stays empty; both printing commands run
        // checkReferenceGeometry before they get here. The form image is left out for a print onto
        // the source PDF, whose page takes its place.
        if (const auto geometry =
                PageGeometry::of(ReferenceGeometry::of(ctx.doc),
                                 pageSetup(ctx.doc, calibration, info.landscape, dotsPerInchX, dotsPerInchY)))
            renderPage(device, ctx.doc, texts, choice.withImage && !choice.ontoSourcePdf, *geometry, dotsPerInchY,
                       ctx.progress, ctx.dialogs);
        return;
    }
    // Composed once at one resolution and stretched onto the printer in a single operation.
    const DcSize page = device.size();
    // The printer's page in bitmap pixels, rounded down: 4800 pixels at 600 dpi become 4800 * 200
    // / 600 = 1600. The product is formed in 64 bits so that a large page cannot overflow it.
    const int32_t pageWidth = static_cast<int32_t>(int64_t{page.width} * kUnequalDpi / dotsPerInchX);
    const int32_t pageHeight = static_cast<int32_t>(int64_t{page.height} * kUnequalDpi / dotsPerInchY);
    if (pageWidth <= 0 || pageHeight <= 0)
        return;
    auto bitmap = ctx.printer.pageBitmap(pageWidth, pageHeight, kUnequalDpi);
    // Both axes use the bitmap's single resolution; the difference between the printer's axes
    // comes in only with the stretching below.
    const auto geometry = PageGeometry::of(ReferenceGeometry::of(ctx.doc),
                                    pageSetup(ctx.doc, calibration, info.landscape, kUnequalDpi, kUnequalDpi));
    if (!bitmap || !geometry)
        return;
    renderPage(bitmap->dc(), ctx.doc, texts, choice.withImage && !choice.ontoSourcePdf, *geometry, kUnequalDpi,
               ctx.progress, ctx.dialogs);
    // The target size is worked out from the rounded bitmap size, not from the page, to keep the
    // scale true: 1001 pixels at 600 dpi give 333 bitmap pixels, which are stretched to 999 and
    // not to 1001.
    device.drawRowsScaled(0, 0, static_cast<int32_t>(int64_t{pageWidth} * dotsPerInchX / kUnequalDpi),
                          static_cast<int32_t>(int64_t{pageHeight} * dotsPerInchY / kUnequalDpi), 0, 0, pageWidth,
                          pageHeight, bitmap->rows(), RasterOp::SrcCopy);
}

// Besides choosing the calibration, hands the scale in use to the caller through printerScale, if
// that is set. The preview and the fit check call calibrationFor directly and so leave that value
// alone.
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
    // Must run after the print dialog, because the output file and the agreement to replace it are
    // read from the printer here.
    const PrinterInfo info = printer.info();
    if (!ask || !info.writesPdfFile || info.outputFile.empty() || info.replacingAgreed)
        return true;
    // With an error code, exists does not throw; a path that cannot be examined counts as absent
    // and the job goes on.
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(info.outputFile), ec))
        return true;
    return dialogs.messageBox(PrintTexts::replacePdf(info.outputFile), "", MsgIcon::Question, MsgButtons::YesNo) ==
           MsgResult::Yes;
}

// A null result has already been reported to the user, so callers just return.
DeviceContext* startJob(Printer& printer, Dialogs& dialogs, const std::string& title)
{
    DeviceContext* device = printer.beginJob(title);
    if (!device)
        dialogs.messageBox(PrintTexts::kJobFailed, "", MsgIcon::Error, MsgButtons::Ok);
    return device;
}

bool finishJob(Printer& printer, Dialogs& dialogs, ProgressSink* progress)
{
    ProgressReporter(progress).reset();
    // Taken before endJob, so that a failure message names the file this job was writing.
    const PrinterInfo info = printer.info();
    if (printer.endJob())
        return true;
    const std::string failed =
        info.writesPdfFile ? PrintTexts::cannotWritePdf(info.outputFile) : std::string(PrintTexts::kJobFailed);
    dialogs.messageBox(failed, "", MsgIcon::Error, MsgButtons::Ok);
    return false;
}

// Shorthands for commands that have a context; printTestSquare has none and calls the longer
// forms.
DeviceContext* startJob(PrintContext& ctx, const std::string& title) { return startJob(ctx.printer, ctx.dialogs, title); }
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

// The resolution a page of this printer is drawn at.
int32_t drawingDpi(const PrinterInfo& info)
{
    // Has to choose as drawPage does, or values would be measured at another resolution than the
    // one they are drawn at.
    return info.dotsPerInchX == info.dotsPerInchY ? info.dotsPerInchY : kUnequalDpi;
}

// Lists the records' values that do not fit and asks whether to print them all the same; true
// when nothing needs asking.
bool mayPrintValuesThatDoNotFit(PrintContext& ctx, const PrintChoice& choice, int32_t first, int32_t last)
{
    if (choice.data != PrintData::CurrentRecord)
        return true;  // the names of the fields are a test print
    const std::vector<ValueThatDoesNotFit> found = valuesThatDoNotFit(ctx, first, last);
    if (found.empty())
        return true;
    // The callback replaces the message box and gets the full list. The box shows at most 15 lines
    // together with the total, so 40 values give 15 lines and the number 40.
    if (ctx.printDespiteValuesThatDoNotFit)
        return ctx.printDespiteValuesThatDoNotFit(found);
    constexpr std::size_t kListed = 15;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < found.size() && i < kListed; ++i)
        lines.push_back(PrintTexts::doesNotFitLine(found[i].record, found[i].field));
    return ctx.dialogs.messageBox(PrintTexts::doNotFitQuestion(lines, found.size()), PrintTexts::kDoNotFitTitle,
                                  MsgIcon::Warning, MsgButtons::YesNo) == MsgResult::Yes;
}

// For a print onto the source PDF: the printer writes a PDF file and takes the source page; false
// after the message otherwise.
bool mayPrintOntoSource(PrintContext& ctx, const PrintChoice& choice)
{
    if (!choice.ontoSourcePdf)
        return true;
    if (ctx.doc.sourcePdf.empty()) {
        ctx.dialogs.messageBox(PrintTexts::kNoSourcePdf, "", MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    if (!ctx.printer.info().writesPdfFile) {
        ctx.dialogs.messageBox(PrintTexts::kOntoSourceNeedsPdfFile, "", MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    // An empty answer means the printer accepted the page; any other text is shown to the user as
    // it stands. Both commands make this call last, just before a job starts, so an earlier
    // refusal never reaches it.
    const std::string problem = ctx.printer.printOntoPdfPage(ctx.doc.sourcePdf.path, ctx.doc.sourcePdf.page);
    if (!problem.empty()) {
        ctx.dialogs.messageBox(problem, "", MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    return true;
}

// Changes the document's real selection, since drawPage reads the record number from there, and
// then tells the caller, if it wants to know.
void selectRecord(PrintContext& ctx, int32_t recordNumber)
{
    ctx.doc.selectRecord(recordNumber);
    if (ctx.recordShown)
        ctx.recordShown();
}

} // namespace

std::vector<ValueThatDoesNotFit> valuesThatDoNotFit(PrintContext& ctx, int32_t first, int32_t last)
{
    std::vector<ValueThatDoesNotFit> found;
    // The range is cut to the existing records: 0 to 99 with five records becomes 1 to 5, and
    // without records first exceeds last and the list is empty.
    first = std::max(first, 1);
    last = std::min(last, ctx.doc.recordCount());
    if (first > last)
        return found;
    const PrinterInfo info = ctx.printer.info();
    const int32_t dpi = drawingDpi(info);
    const Calibration calibration = calibrationFor(info, ctx.calibrations, ctx.calibrationOverride);
    const auto geometry =
        PageGeometry::of(ReferenceGeometry::of(ctx.doc), pageSetup(ctx.doc, calibration, info.landscape, dpi, dpi));
    // Text is measured at the page's resolution, as it is drawn; a page of one pixel will do.
    const auto measuring = geometry ? ctx.printer.pageBitmap(1, 1, dpi) : nullptr;
    // Without a geometry or a bitmap nothing can be measured; the empty list then means that no
    // question is asked.
    if (!measuring)
        return found;
    for (int32_t record = first; record <= last; ++record) {
        const Record& values = ctx.doc.record(record);
        const std::vector<PageText> texts = pageTexts(ctx.doc, PrintData::CurrentRecord, record, ctx.today);
        // pageTexts makes one text per value in the same order, so a text's index is also the
        // index of its value. The record is passed by number, which leaves the selection where it
        // is.
        for (const std::size_t i : textsThatDoNotFit(measuring->dc(), texts, *geometry, dpi))
            found.push_back({record, i < values.values.size() ? values.values[i].name : std::string()});
    }
    return found;
}

// The override wins over everything. A PDF file has no paper path to correct and gets the start
// values, with zero margins and a 100 mm square; only a real printer is looked up in the store.
Calibration calibrationFor(const PrinterInfo& printer, const CalibrationStore& store,
                           const std::optional<Calibration>& override)
{
    if (override)
        return *override;
    if (printer.writesPdfFile)
        return Calibration{};
    return store.forPrinter(printer.name);
}

// The calibration stays in the paper's axes even in landscape. PageGeometry::of swaps the axes, so
// swapping them here as well would undo the turn.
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
    // The document is settled before the printer's dialog opens. The checks after the dialog
    // depend on what it leaves in the printer: the output file, the resolution and the calibration
    // that belongs to the printer.
    if (!currentRecordExists(ctx, choice) || !takeOverChangedFields(ctx, choice) ||
        !checkReferenceGeometry(ctx.doc, true, ctx.dialogs))
        return false;
    if (!ctx.printer.printDialog() || !mayWriteOutput(ctx.printer, ctx.dialogs, ctx.askBeforeReplacing))
        return false;
    const int32_t record = ctx.doc.currentRecordNumber();
    if (!mayPrintValuesThatDoNotFit(ctx, choice, record, record) || !mayPrintOntoSource(ctx, choice))
        return false;
    return printJob(ctx, choice);
}

int printAllRecords(PrintContext& ctx, const PrintChoice& choice)
{
    const int32_t count = ctx.doc.recordCount();
    // The selected record is not checked here, because each record is selected in turn. Without
    // records nothing is printed, not even field names.
    if (count == 0 || !takeOverChangedFields(ctx, choice) || !checkReferenceGeometry(ctx.doc, true, ctx.dialogs))
        return 0;
    if (!ctx.printer.printDialog() || !mayWriteOutput(ctx.printer, ctx.dialogs, ctx.askBeforeReplacing) ||
        !mayPrintValuesThatDoNotFit(ctx, choice, 1, count) || !mayPrintOntoSource(ctx, choice))
        return 0;
    const int32_t selected = ctx.doc.currentRecordNumber();
    const PrinterInfo info = ctx.printer.info();
    int pages = 0;
    if (!info.writesPdfFile) {
        // One job per record: the first that fails ends the run, and the result counts the jobs
        // finished before it.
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
            // The job starts with its first page open, so a new one is needed only from the second
            // record on. If that fails, the job is still finished with the pages drawn so far.
            if (recordNumber > 1 && !ctx.printer.newPage())
                break;
            drawPage(ctx, *device, choice, calibration, info);
            ++pages;
        }
        // All pages share one file, so a failed job means that none of them counts.
        if (!finishJob(ctx))
            pages = 0;
    }
    // Reached after a failure as well. With record 3 of 5 selected, the loop ends on 5 and 3 is
    // selected again; if the last record was selected, no further notice is needed.
    if (ctx.doc.currentRecordNumber() != selected)
        selectRecord(ctx, selected);
    return pages;
}

std::unique_ptr<PageBitmap> composePreview(PrintContext& ctx, const PrintChoice& choice)
{
    // The question about changed fields before the printer's own dialog.
    if (!takeOverChangedFields(ctx, choice))
        return nullptr;
    // The dialog's outcome is not looked at; the preview is composed for whatever the printer
    // reports afterwards.
    ctx.printer.setupDialog();
    if (!currentRecordExists(ctx, choice) || !checkReferenceGeometry(ctx.doc, true, ctx.dialogs))
        return nullptr;
    const PrinterInfo info = ctx.printer.info();
    const Calibration calibration = calibrationFor(info, ctx.calibrations, ctx.calibrationOverride);
    const auto geometry = PageGeometry::of(ReferenceGeometry::of(ctx.doc),
                                    pageSetup(ctx.doc, calibration, info.landscape, kPreviewDpi, kPreviewDpi));
    if (!geometry || info.dotsPerInchX <= 0 || info.dotsPerInchY <= 0)
        return nullptr;
    // Each axis is converted with its own printer resolution, so the preview keeps the page's
    // proportions even when the two differ.
    const int32_t pageWidth = static_cast<int32_t>(int64_t{info.printable.width} * kPreviewDpi / info.dotsPerInchX);
    const int32_t pageHeight = static_cast<int32_t>(int64_t{info.printable.height} * kPreviewDpi / info.dotsPerInchY);
    if (pageWidth <= 0 || pageHeight <= 0)
        return nullptr;
    auto bitmap = ctx.printer.pageBitmap(pageWidth, pageHeight, kPreviewDpi);
    if (!bitmap)
        return nullptr;
    const std::vector<PageText> texts = pageTexts(ctx.doc, choice.data, ctx.doc.currentRecordNumber(), ctx.today);
    // Fit is judged here at the preview's resolution, while valuesThatDoNotFit measures at the one
    // used for printing.
    const std::vector<std::size_t> notFitting =
        // Onto the source PDF, its page shows as the picture rendered from it.
        renderPage(bitmap->dc(), ctx.doc, texts, choice.withImage || choice.ontoSourcePdf, *geometry, kPreviewDpi, nullptr,
                   ctx.dialogs);
    if (choice.data == PrintData::CurrentRecord) {
        // A value that does not fit is framed in red around its box.
        DeviceContext& dc = bitmap->dc();
        dc.setDrawMode(DrawMode::CopyPen);
        dc.setPen(DcPen{PenStyle::Solid, 2, kDoesNotFitFrameColour});
        dc.setBrush(DcBrush{BrushStyle::Hollow, 0});
        for (const std::size_t i : notFitting) {
            const Rect box = geometry->fieldRect(texts[i].box);
            // The frame lies two pixels outside the box, so 100 to 200 becomes 98 to 202, and the
            // hollow brush leaves the value visible.
            dc.rectangle(Rect{box.left - 2, box.top - 2, box.right + 2, box.bottom + 2});
        }
    }
    return bitmap;
}

// Uses the nominal inch and not the calibrated one, since the printed square is what the
// calibration is measured from. At 600 dpi, 100 / 25.4 * 600 = 2362.2 gives 2362 pixels.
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
    // Drawn at the device origin without margins or shift, so that its place on the paper shows
    // the printer's own offset. Each side follows the resolution of its axis.
    device->rectangle(Rect{0, 0, testSquarePixels(device->dotsPerInchX()), testSquarePixels(device->dotsPerInchY())});
    return finishJob(printer, dialogs, nullptr);
}
