#include "print/PrintCommand.h"
#include "records/RecordBook.h"

#include "document/FormDocument.h"
#include "print/PrintTexts.h"
#include "raster/ImageLibrary.h"
#include "support/RecordingDeviceContext.h"
#include "support/RecordingProgress.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

// A device of any resolution that records what is drawn.
class Device : public RecordingDeviceContext {
public:
    Device(int dpiX, int dpiY, DcSize page)
        : RecordingDeviceContext(DeviceTechnology::RasterPrinter, 24, 8, 8), dpiX_(dpiX), dpiY_(dpiY), page_(page)
    {
    }
    int dotsPerInchX() const override { return dpiX_; }
    int dotsPerInchY() const override { return dpiY_; }
    DcSize size() const override { return page_; }

private:
    int dpiX_, dpiY_;
    DcSize page_;
};

class FakeBitmap : public PageBitmap {
public:
    FakeBitmap(int32_t w, int32_t h, int32_t dpi) : device(dpi, dpi, {w, h}), pixels(static_cast<std::size_t>(w) * h * 4, 0xFF)
    {
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = h;
        info.bmiHeader.biBitCount = 32;
    }
    DeviceContext& dc() override { return device; }
    BitmapRows rows() override { return BitmapRows{&info, pixels.data(), info.bmiHeader.biWidth * 4, true}; }
    Device device;
    BitmapInfo info;
    std::vector<uint8_t> pixels;
};

// A printer whose jobs are recording devices.
class FakePrinter : public Printer {
public:
    PrinterInfo printer{"Laser", 600, 600, {4800, 6600}, false, false};
    bool dialogAnswer = true;
    bool endAnswer = true;
    int dialogs = 0, setups = 0, newPages = 0;
    std::vector<std::string> titles;
    std::vector<std::unique_ptr<Device>> jobs;   // one device per job, pages in order
    std::vector<std::shared_ptr<FakeBitmap>> bitmaps;  // kept after the command is done with them

    bool printDialog() override { return ++dialogs, dialogAnswer; }
    void setupDialog() override { ++setups; }
    PrinterInfo info() const override { return printer; }
    DeviceContext* beginJob(const std::string& title) override
    {
        titles.push_back(title);
        jobs.push_back(std::make_unique<Device>(printer.dotsPerInchX, printer.dotsPerInchY, printer.printable));
        return jobs.back().get();
    }
    bool newPage() override { return ++newPages, true; }
    bool endJob() override { return endAnswer; }
    std::unique_ptr<PageBitmap> pageBitmap(int32_t w, int32_t h, int32_t dpi) override
    {
        struct Handle : PageBitmap {
            std::shared_ptr<FakeBitmap> b;
            DeviceContext& dc() override { return b->dc(); }
            BitmapRows rows() override { return b->rows(); }
        };
        auto handle = std::make_unique<Handle>();
        handle->b = std::make_shared<FakeBitmap>(w, h, dpi);
        bitmaps.push_back(handle->b);
        return handle;
    }
};

std::vector<DcCall> texts(const RecordingDeviceContext& dc) { return dc.callsOf(DcOp::DrawText); }

// A form drawn at 100 pixels per inch with the paper's corner at image pixel (40, 100); two fields.
struct PrintFixture : ::testing::Test {
    FormDocument doc;
    FakePrinter printer;
    ScriptedDialogs dialogs;
    CalibrationStore calibrations;
    RecordingProgress progress;
    PrintContext ctx{doc, printer, dialogs, calibrations, &progress, "15.12.2026"};

    void SetUp() override
    {
        doc.image = makeBitmap(900, 1300, 8, nullptr, 256);
        doc.point1 = {40 + 100, 100 + 200};  // 25.4 mm, 50.8 mm
        doc.point2 = {40 + 800, 100 + 1100};
        doc.point1LeftMm = 25.4;
        doc.point1TopMm = 50.8;
        doc.point2LeftMm = 203.2;
        doc.point2TopMm = 279.4;
        for (const char* name : {"Name", "<datum>"}) {
            doc.appendField();
            doc.fields.back().name = name;
        }
        doc.fields[0].box = {140, 300, 440, 340};  // 1 inch right of and 2 inches below the corner
        doc.fields[0].multiline = 1;
        doc.fields[0].alignment = 2;
        doc.fields[1].box = {540, 300, 700, 340};
        for (int r = 0; r < 3; ++r) {
            Record rec;
            for (const FieldDef& e : doc.fields)
                rec.values.push_back(valueFromField(e));
            rec.values[0].text = "Wert " + std::to_string(r + 1);
            rec.values[1].text = "kein Datum";
            doc.records.push_back(rec);
        }
        doc.selectRecord(2);
    }
};

TEST_F(PrintFixture, RecordLandsAtItsMillimetres)
{
    ASSERT_TRUE(printRecord(ctx, PrintChoice{}));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.titles[0], PrintTexts::kJobTitle);
    const auto drawn = texts(*printer.jobs[0]);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "Wert 2");
    // One inch right of and two inches below the paper's corner at 600 dpi, the box 3 by 0.4 inches.
    EXPECT_EQ(drawn[0].dest, (Rect{600, 1200, 2400, 1440}));
    EXPECT_EQ(drawn[0].value, TextFlags::WordBreak | TextFlags::Right);
    // The date field prints today, whatever its value.
    EXPECT_EQ(drawn[1].text, "15.12.2026");
    // A 10-point font on 600 dpi.
    const auto fonts = printer.jobs[0]->callsOf(DcOp::SelectFont);
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(static_cast<int32_t>(fonts[0].value), -83);
    EXPECT_EQ(progress.values, (std::vector<int>{50, 100, 0}));
    EXPECT_TRUE(printer.jobs[0]->callsOf(DcOp::DrawRowsScaled).empty());
}

// A field moved since the fields were last taken over into the records: printing and the preview
// ask first. "Ja" takes the fields over, then prints; "Nein" prints the records as they are;
// "Abbrechen" prints nothing. The field names are a test print of the fields: no question.
TEST_F(PrintFixture, ChangedFieldsAreTakenOverOnRequestBeforePrinting)
{
    int takeOvers = 0;
    ctx.takeOverFields = [&] {
        ++takeOvers;
        rebuildRecordsFromFields(doc.records, doc.fields);
    };
    ASSERT_TRUE(printRecord(ctx, PrintChoice{}));
    EXPECT_TRUE(dialogs.shown.empty()) << "the records follow the fields";
    doc.bringToTop(1);
    ASSERT_TRUE(printRecord(ctx, PrintChoice{}));
    EXPECT_TRUE(dialogs.shown.empty()) << "the stacking order alone changes nothing printed";

    doc.field(2).box = {140, 500, 440, 540};   // "Name" moved two inches down
    struct Case {
        MsgResult answer;
        bool printed;
        int32_t top;   // of "Name" on the 600-dpi page
    };
    for (const Case c : {Case{MsgResult::Cancel, false, 0}, Case{MsgResult::No, true, 1200}, Case{MsgResult::Yes, true, 2400}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        printer.jobs.clear();
        dialogs = ScriptedDialogs({c.answer});
        EXPECT_EQ(printRecord(ctx, PrintChoice{}), c.printed);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, PrintTexts::kFieldsNotTakenOver);
        EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNoCancel);
        ASSERT_EQ(printer.jobs.size(), c.printed ? 1u : 0u);
        if (c.printed) {
            const auto drawn = texts(*printer.jobs[0]);
            const auto name = std::find_if(drawn.begin(), drawn.end(), [](const DcCall& t) { return t.text == "Wert 2"; });
            ASSERT_NE(name, drawn.end());
            EXPECT_EQ(name->dest.top, c.top);
        }
    }
    EXPECT_EQ(takeOvers, 1);
    EXPECT_EQ(doc.record(2).values[1].text, "Wert 2") << "every value stays with its field";
    dialogs = ScriptedDialogs();
    ASSERT_TRUE(printRecord(ctx, PrintChoice{}));
    EXPECT_TRUE(dialogs.shown.empty()) << "taken over: nothing to ask";

    // Every record and the preview ask as well; the field names do not.
    doc.field(1).box = {540, 400, 700, 440};
    dialogs = ScriptedDialogs({MsgResult::Cancel, MsgResult::Cancel});
    EXPECT_EQ(printAllRecords(ctx, PrintChoice{}), 0);
    EXPECT_EQ(composePreview(ctx, PrintChoice{}), nullptr);
    EXPECT_EQ(dialogs.shown.size(), 2u);
    dialogs = ScriptedDialogs();
    EXPECT_TRUE(printRecord(ctx, PrintChoice{false, PrintData::FieldNames}));
    EXPECT_TRUE(dialogs.shown.empty());
    // Without a take-over to offer (the batch tool) the records print as they are.
    ctx.takeOverFields = nullptr;
    EXPECT_TRUE(printRecord(ctx, PrintChoice{}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PrintFixture, ACheckBoxFieldPrintsItsMarkOrNothingAsTheFillerTicksIt)
{
    // A field taken over from a PDF check box holds "1" in record 1, "nein" in record 2 and "ja"
    // in record 3: the page, the preview and the printer show the mark, never the digit.
    doc.fields[0].setKind(FieldKind::CheckBox);
    const char* values[] = {"1", "nein", "ja"};
    for (int r = 0; r < 3; ++r) {
        doc.records[static_cast<std::size_t>(r)].values[0].reserved2 = doc.fields[0].reserved2;
        doc.records[static_cast<std::size_t>(r)].values[0].text = values[r];
    }
    EXPECT_EQ(pageTexts(doc, PrintData::CurrentRecord, 1, "heute")[0].text, "X");
    EXPECT_EQ(pageTexts(doc, PrintData::CurrentRecord, 2, "heute")[0].text, "");
    EXPECT_EQ(pageTexts(doc, PrintData::CurrentRecord, 3, "heute")[0].text, "X");
    EXPECT_EQ(pageTexts(doc, PrintData::FieldNames, 1, "heute")[0].text, "Name") << "the names stay names";
    doc.selectRecord(1);
    ASSERT_TRUE(printRecord(ctx, PrintChoice{}));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(texts(*printer.jobs[0])[0].text, "X");
}

TEST_F(PrintFixture, CalibrationAndShiftMoveThePrintout)
{
    struct Case {
        const char* what;
        PrinterInfo printer;
        std::optional<Calibration> override;
        double shiftX, shiftY;
        Rect expect;
    };
    calibrations.measured("Laser", {3, 2, 100, 100});
    const PrinterInfo laser{"Laser", 600, 600, {4800, 6600}, false, false};
    const PrinterInfo other{"Tinte", 600, 600, {4800, 6600}, false, false};
    const PrinterInfo pdf{"", 600, 600, {4800, 6600}, false, true};
    calibrations.measured("Tinte", {0, 0, 100, 100});
    // The installation's calibration is now Tinte's (the last measured); Laser keeps its own.
    const int32_t mm3 = static_cast<int32_t>(3 / 25.39995 * 600);
    const int32_t mm2 = static_cast<int32_t>(2 / 25.39995 * 600);
    const Case cases[] = {
        {"own calibration", laser, std::nullopt, 0, 0, {600 - mm3, 1200 - mm2, 2400 - mm3, 1440 - mm2}},
        {"shift equal to the margin", laser, std::nullopt, 3, 2, {600, 1200, 2400, 1440}},
        {"another printer", other, std::nullopt, 0, 0, {600, 1200, 2400, 1440}},
        {"a PDF has none", pdf, std::nullopt, 0, 0, {600, 1200, 2400, 1440}},
        {"asked for", pdf, Calibration{3, 2, 100, 100}, 0, 0, {600 - mm3, 1200 - mm2, 2400 - mm3, 1440 - mm2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printer.printer = c.printer;
        printer.jobs.clear();
        ctx.calibrationOverride = c.override;
        doc.printShiftRightMm = c.shiftX;
        doc.printShiftDownMm = c.shiftY;
        ASSERT_TRUE(printRecord(ctx, PrintChoice{}));
        EXPECT_EQ(texts(*printer.jobs.at(0)).at(0).dest, c.expect);
    }
    // A 101 mm square: the printer's inch holds more paper, so the box starts further left.
    calibrations.measured("Laser", {0, 0, 101, 100});
    printer.printer = laser;
    printer.jobs.clear();
    ctx.calibrationOverride.reset();
    doc.printShiftRightMm = doc.printShiftDownMm = 0;
    PrinterScale told{0, 0};
    ctx.printerScale = &told;
    ASSERT_TRUE(printRecord(ctx, PrintChoice{}));
    EXPECT_EQ(texts(*printer.jobs[0])[0].dest.left, static_cast<int32_t>(25.4 / mmPerPrinterInch(101) * 600));
    EXPECT_DOUBLE_EQ(told.mmPerInchX, mmPerPrinterInch(101));
}

TEST_F(PrintFixture, RefusalsPrintNothing)
{
    doc.selectRecord(4);
    EXPECT_FALSE(printRecord(ctx, PrintChoice{}));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, PrintTexts::kInvalidRecord);
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(printer.dialogs, 0);

    doc.selectRecord(1);
    printer.dialogAnswer = false;
    EXPECT_FALSE(printRecord(ctx, PrintChoice{}));
    EXPECT_TRUE(printer.jobs.empty());

    printer.dialogAnswer = true;
    doc.point2 = doc.point1;  // no usable geometry
    EXPECT_FALSE(printRecord(ctx, PrintChoice{}));
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(PrintFixture, FieldNamesPrintTheLiveFieldsEvenWithoutRecords)
{
    doc.fields[0].name = "Empfänger";
    doc.fields[0].box = {140, 400, 440, 440};
    doc.clearRecords();
    doc.selectRecord(1);
    ASSERT_TRUE(printRecord(ctx, PrintChoice{false, PrintData::FieldNames}));
    const auto drawn = texts(*printer.jobs[0]);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "Empfänger");
    EXPECT_EQ(drawn[0].dest.top, 1800);
    EXPECT_EQ(drawn[1].text, "15.12.2026");
}

TEST_F(PrintFixture, FormImageFirstFromThePapersCorner)
{
    ASSERT_TRUE(printRecord(ctx, PrintChoice{true, PrintData::CurrentRecord}));
    const auto& calls = printer.jobs[0]->calls;
    const auto image = std::find_if(calls.begin(), calls.end(), [](const DcCall& c) { return c.op == DcOp::DrawRowsScaled; });
    const auto text = std::find_if(calls.begin(), calls.end(), [](const DcCall& c) { return c.op == DcOp::DrawText; });
    ASSERT_NE(image, calls.end());
    EXPECT_LT(image - calls.begin(), text - calls.begin());
    // The scanned margin is not printed: the picture starts at the image pixel holding the paper's
    // corner (40, 100), and that corner lands on the printable area's corner, to the device pixel,
    // even where rounding put the corner a hair inside pixel (39, 99).
    EXPECT_NEAR(image->source.left, 40, 1);
    EXPECT_EQ(image->source.top, 0);
    EXPECT_EQ(image->source.right, 900);
    const double scaleX = static_cast<double>(image->dest.width()) / image->source.width();
    const double scaleY = static_cast<double>(image->dest.height()) / image->source.height();
    EXPECT_NEAR(scaleX, 6.0, 0.01);
    EXPECT_NEAR(scaleY, 6.0, 0.01);
    EXPECT_NEAR(image->dest.left + (40 - image->source.left) * scaleX, 0.0, 1.0);
    const int32_t firstRow = 1300 - image->source.height();
    EXPECT_NEAR(image->dest.top + (100 - firstRow) * scaleY, 0.0, 1.0);
    EXPECT_NEAR(image->dest.right, 860 * 6, 1);
    EXPECT_NEAR(image->dest.bottom, 1200 * 6, 1);
}

TEST_F(PrintFixture, AllRecordsAfterOnePrintDialogOneJobEachOrOnePdf)
{
    std::vector<int32_t> shown;
    ctx.recordShown = [&] { shown.push_back(doc.currentRecordNumber()); };
    EXPECT_EQ(printAllRecords(ctx, PrintChoice{}), 3);
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_EQ(printer.jobs.size(), 3u);
    EXPECT_EQ(texts(*printer.jobs[2])[0].text, "Wert 3");
    // Every record was shown while it printed; afterwards the one selected before is again.
    EXPECT_EQ(doc.currentRecordNumber(), 2);
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 2}));

    printer.jobs.clear();
    printer.printer.writesPdfFile = true;
    EXPECT_EQ(printAllRecords(ctx, PrintChoice{}), 3);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.newPages, 2);
    const auto drawn = texts(*printer.jobs[0]);
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[4].text, "Wert 3");
    EXPECT_EQ(doc.currentRecordNumber(), 2);

    // A cancelled print dialog prints nothing and selects nothing.
    printer.jobs.clear();
    shown.clear();
    printer.dialogAnswer = false;
    EXPECT_EQ(printAllRecords(ctx, PrintChoice{}), 0);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(shown.empty());

    printer.dialogAnswer = true;
    doc.clearRecords();
    EXPECT_EQ(printAllRecords(ctx, PrintChoice{}), 0);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

// Every command that prints asks before it replaces a PDF file that exists, after its print dialog.
TEST_F(PrintFixture, PdfFileThatExistsIsReplacedOnlyAfterAsking)
{
    TempDir dir;
    const auto old = dir.file("fertig.pdf");
    std::ofstream(old) << "%PDF-1.4 drei Seiten";
    const struct {
        const char* what;
        std::function<bool()> print;
        bool alsoOnTheCommandLine;
    } commands[] = {
        {"Drucken", [&] { return printRecord(ctx, PrintChoice{}); }, true},
        {"Alle Datensätze drucken", [&] { return printAllRecords(ctx, PrintChoice{}) > 0; }, true},
        {"Testrechteck drucken", [&] { return printTestSquare(printer, dialogs); }, false},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.what);
        printer.printer.writesPdfFile = true;
        printer.printer.outputFile = old.string();
        printer.printer.replacingAgreed = false;
        ctx.askBeforeReplacing = true;
        printer.dialogs = 0;
        printer.jobs.clear();
        dialogs = ScriptedDialogs({MsgResult::No});

        EXPECT_FALSE(c.print());
        EXPECT_EQ(printer.dialogs, 1);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, PrintTexts::replacePdf(old.string()));
        EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
        EXPECT_TRUE(printer.jobs.empty());
        EXPECT_EQ(doc.currentRecordNumber(), 2);

        dialogs = ScriptedDialogs({MsgResult::Yes});
        EXPECT_TRUE(c.print());
        EXPECT_EQ(dialogs.shown.size(), 1u);
        EXPECT_FALSE(printer.jobs.empty());

        // No question when the print dialog has asked already, for a file that does not exist yet,
        // on paper, and from a command line that names its output.
        for (auto change : std::vector<std::function<void()>>{
                 [&] { printer.printer.replacingAgreed = true; },
                 [&] { printer.printer.outputFile = dir.file("neu.pdf").string(); },
                 [&] { printer.printer.writesPdfFile = false; },
                 [&] { ctx.askBeforeReplacing = false; }}) {
            printer.printer.writesPdfFile = true;
            printer.printer.outputFile = old.string();
            printer.printer.replacingAgreed = false;
            change();
            dialogs = ScriptedDialogs({MsgResult::No});
            printer.jobs.clear();
            if (!c.alsoOnTheCommandLine && !ctx.askBeforeReplacing)
                continue;
            EXPECT_TRUE(c.print());
            EXPECT_TRUE(dialogs.shown.empty());
        }
    }
}

TEST_F(PrintFixture, PdfThatCannotBeWrittenIsReported)
{
    printer.printer.writesPdfFile = true;
    printer.printer.outputFile = "/kein/ordner/aus.pdf";
    printer.endAnswer = false;
    EXPECT_FALSE(printRecord(ctx, PrintChoice{}));
    EXPECT_EQ(printAllRecords(ctx, PrintChoice{}), 0);
    EXPECT_EQ(dialogs.shownTexts(),
              (std::vector<std::string>(2, PrintTexts::cannotWritePdf("/kein/ordner/aus.pdf"))));
    EXPECT_EQ(doc.currentRecordNumber(), 2);
}

TEST_F(PrintFixture, UnequalResolutionsComposeOnePageAndStretchItOnce)
{
    printer.printer.dotsPerInchX = 600;
    printer.printer.dotsPerInchY = 300;
    printer.printer.printable = {4800, 3300};
    ASSERT_TRUE(printRecord(ctx, PrintChoice{}));
    // The texts are measured first on a page of their own, at the resolution they are drawn at.
    ASSERT_EQ(printer.bitmaps.size(), 2u);
    EXPECT_EQ(printer.bitmaps[0]->device.dotsPerInchY(), 200);
    // 8 by 11 inches at 200 dpi, the texts on it at 200 dpi.
    const Device& page = printer.bitmaps[1]->device;
    EXPECT_EQ(page.size(), (DcSize{1600, 2200}));
    const auto drawn = texts(page);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].dest, (Rect{200, 400, 800, 480}));
    EXPECT_EQ(static_cast<int32_t>(page.callsOf(DcOp::SelectFont)[0].value), -27);
    const auto stretched = printer.jobs[0]->callsOf(DcOp::DrawRowsScaled);
    ASSERT_EQ(stretched.size(), 1u);
    EXPECT_EQ(stretched[0].dest, (Rect{0, 0, 4800, 3300}));
    EXPECT_EQ(stretched[0].source, (Rect{0, 0, 1600, 2200}));
    EXPECT_TRUE(texts(*printer.jobs[0]).empty());
}

TEST_F(PrintFixture, PreviewIsThePageAt150Dpi)
{
    printer.printer.printable = {4800, 6600};  // 8 by 11 inches
    dialogs.shown.clear();
    auto page = composePreview(ctx, PrintChoice{true, PrintData::CurrentRecord});
    ASSERT_TRUE(page);
    EXPECT_EQ(printer.setups, 1);
    ASSERT_EQ(printer.bitmaps.size(), 1u);
    const Device& d = printer.bitmaps[0]->device;
    EXPECT_EQ(d.size(), (DcSize{1200, 1650}));
    const auto drawn = texts(d);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].dest, (Rect{150, 300, 600, 360}));
    EXPECT_EQ(static_cast<int32_t>(d.callsOf(DcOp::SelectFont)[0].value), -20);
    EXPECT_FALSE(d.callsOf(DcOp::DrawRowsScaled).empty());
    EXPECT_TRUE(printer.jobs.empty());

    doc.selectRecord(0);
    EXPECT_FALSE(composePreview(ctx, PrintChoice{}));
    EXPECT_EQ(dialogs.shown.back().text, PrintTexts::kInvalidRecord);
}

// A value that does not fit its box is named before anything is printed: the user prints it all the
// same or not at all; every record's in one question when all are printed; a caller may decide
// without a box (the batch tool). Field names are a test print and never asked about.
TEST_F(PrintFixture, ValuesThatDoNotFitAreListedBeforePrinting)
{
    // The first field wraps 225 characters a line into 15 lines on the recording device.
    const std::string tooLong(225 * 15 + 1, 'x');
    doc.record(1).values[0].text = tooLong;
    doc.record(2).values[0].text = tooLong;
    doc.record(3).values[0].text = std::string(225 * 15, 'x');
    EXPECT_EQ(valuesThatDoNotFit(ctx, 1, 3), (std::vector<ValueThatDoesNotFit>{{1, "Name"}, {2, "Name"}}));

    ScriptedDialogs no({MsgResult::No});
    PrintContext asking{doc, printer, no, calibrations, nullptr, "15.12.2026"};
    EXPECT_FALSE(printRecord(asking, PrintChoice{}));
    EXPECT_TRUE(printer.jobs.empty());
    ASSERT_EQ(no.shown.size(), 1u);
    EXPECT_EQ(no.shown[0].text, PrintTexts::doNotFitQuestion({"Datensatz 2: „Name“"}, 1));
    EXPECT_EQ(no.shown[0].buttons, MsgButtons::YesNo);

    ScriptedDialogs yes({MsgResult::Yes});
    PrintContext agreeing{doc, printer, yes, calibrations, nullptr, "15.12.2026"};
    EXPECT_EQ(printAllRecords(agreeing, PrintChoice{}), 3);
    ASSERT_EQ(yes.shown.size(), 1u);
    EXPECT_EQ(yes.shown[0].text, PrintTexts::doNotFitQuestion({"Datensatz 1: „Name“", "Datensatz 2: „Name“"}, 2));
    // Printed as it is, cut at the box.
    EXPECT_EQ(texts(*printer.jobs[0])[0].text, tooLong);

    std::vector<ValueThatDoesNotFit> told;
    ctx.printDespiteValuesThatDoNotFit = [&](const std::vector<ValueThatDoesNotFit>& found) {
        told = found;
        return false;
    };
    printer.jobs.clear();
    dialogs.shown.clear();
    EXPECT_EQ(printAllRecords(ctx, PrintChoice{}), 0);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(printRecord(ctx, PrintChoice{false, PrintData::FieldNames}));
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(PrintFixture, PreviewFramesAValueThatDoesNotFit)
{
    printer.printer.printable = {4800, 6600};
    auto plain = composePreview(ctx, PrintChoice{});
    ASSERT_TRUE(plain);
    EXPECT_TRUE(printer.bitmaps.back()->device.callsOf(DcOp::Rectangle).empty());
    doc.record(2).values[0].text = std::string(4000, 'x');
    auto marked = composePreview(ctx, PrintChoice{});
    ASSERT_TRUE(marked);
    const Device& d = printer.bitmaps.back()->device;
    const auto frames = d.callsOf(DcOp::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    // Around the box of the first field at 150 dpi.
    EXPECT_EQ(frames[0].dest, (Rect{148, 298, 602, 362}));
}

// Onto the source PDF: only a form from a PDF, only into a PDF file, only when the printer can take
// the page; each refusal is a message and nothing is printed. The picture is never drawn under it.
TEST_F(PrintFixture, OntoTheSourcePdfOnlyWhenItCanBeDone)
{
    PrintChoice onto{true, PrintData::CurrentRecord, true};
    EXPECT_FALSE(printRecord(ctx, onto));
    doc.sourcePdf = SourcePdf{"/formulare/vorlage.pdf", 1};
    EXPECT_FALSE(printRecord(ctx, onto));
    printer.printer.writesPdfFile = true;
    printer.printer.outputFile = "/tmp/aus.pdf";
    EXPECT_EQ(printAllRecords(ctx, onto), 0);
    EXPECT_EQ(dialogs.shownTexts(), (std::vector<std::string>{PrintTexts::kNoSourcePdf, PrintTexts::kOntoSourceNeedsPdfFile,
                                                              "Dieser Drucker kann nicht auf eine PDF-Vorlage drucken."}));
    EXPECT_TRUE(printer.jobs.empty());

    struct TakingPrinter : FakePrinter {
        std::string taken;
        std::string printOntoPdfPage(const std::string& path, int32_t page) override
        {
            taken = path + " " + std::to_string(page);
            return {};
        }
    } taking;
    taking.printer = printer.printer;
    PrintContext takingCtx{doc, taking, dialogs, calibrations, nullptr, "15.12.2026"};
    ASSERT_TRUE(printRecord(takingCtx, onto));
    EXPECT_EQ(taking.taken, "/formulare/vorlage.pdf 1");
    ASSERT_EQ(taking.jobs.size(), 1u);
    EXPECT_TRUE(taking.jobs[0]->callsOf(DcOp::DrawRowsScaled).empty());
    EXPECT_EQ(texts(*taking.jobs[0])[0].text, "Wert 2");
}

TEST(TestSquare, HundredMillimetresUncorrectedAfterThePrintDialog)
{
    EXPECT_EQ(testSquarePixels(600), 2362);
    EXPECT_EQ(testSquarePixels(300), 1181);
    FakePrinter printer;
    ScriptedDialogs dialogs;
    printer.dialogAnswer = false;
    EXPECT_FALSE(printTestSquare(printer, dialogs));
    EXPECT_TRUE(printer.jobs.empty());
    printer.dialogAnswer = true;
    ASSERT_TRUE(printTestSquare(printer, dialogs));
    EXPECT_EQ(printer.dialogs, 2);
    EXPECT_EQ(printer.titles, (std::vector<std::string>{"Feldwerk Testdruck"}));
    const auto rects = printer.jobs[0]->callsOf(DcOp::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].dest, (Rect{0, 0, 2362, 2362}));
    EXPECT_EQ(printer.jobs[0]->callsOf(DcOp::SetBrush).back().value, 0x00C0C0C0u);
}

// The messages filled in from one pattern each read exactly as the German sentences always did.
TEST(PrintTexts, FilledPatternsGiveTheGermanSentences)
{
    const std::pair<std::string, std::string> cases[] = {
        {PrintTexts::doesNotFitLine(3, "Betrag"), "Datensatz 3: „Betrag“"},
        {PrintTexts::doNotFitQuestion({"Datensatz 3: „Betrag“"}, 1),
         "Dieser Wert passt nicht in sein Feld und würde abgeschnitten gedruckt:\n\nDatensatz 3: „Betrag“\n\n"
         "Trotzdem drucken?"},
        {PrintTexts::doNotFitQuestion({"a", "b"}, 5),
         "Diese Werte passen nicht in ihre Felder und würden abgeschnitten gedruckt:\n\na\nb\n… und 3 weitere\n\n"
         "Trotzdem drucken?"},
        {PrintTexts::calibratesPrinter(""), "Diese Werte gelten für jeden Drucker ohne eigene Kalibrierung."},
        {PrintTexts::calibratesPrinter("Laser"), "Diese Werte gelten für den Drucker \"Laser\"."},
        {PrintTexts::replacePdf("/a/%1.pdf"), "Die Datei „/a/%1.pdf“ ist bereits vorhanden.\nMöchten Sie sie ersetzen?"},
        {PrintTexts::cannotWritePdf("a.pdf"), "Die PDF-Datei „a.pdf“ konnte nicht geschrieben werden.\nEine bereits "
                                              "vorhandene Datei dieses Namens ist unverändert geblieben."},
        {PrintTexts::filledPdfSaved("b.pdf"), "Das ausgefüllte PDF-Formular wurde gespeichert:\nb.pdf"},
    };
    for (const auto& [shown, german] : cases)
        EXPECT_EQ(shown, german);
}

} // namespace
