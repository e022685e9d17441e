// Printing 1000 records of 20 fields onto the PDF page a form came from: the printed pages composed
// by the printer adapter, then laid over copies of the source page. The source is the form's
// picture (an A4 grid at 300 dpi) printed into a PDF.

#include "platform/QtPrinter.h"
#include "print/PrintCommand.h"

#include "SilentDialogs.h"
#include "TwentyFieldForm.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

void BM_Print_AllRecordsOntoSourcePdf(benchmark::State& state)
{
    FormDocument doc = twentyFieldForm(1000, 120);
    for (int32_t r = 0; r < bitmapHeight(doc.image); r += 40)
        std::fill_n(doc.image.row(r), doc.image.stride, uint8_t{0x00});
    QTemporaryDir dir;
    SilentDialogs dialogs;
    CalibrationStore calibrations;
    const QString source = dir.filePath(QStringLiteral("vorlage.pdf"));
    {
        QtPrinter printer;
        printer.usePdfFile(source);
        PrintContext ctx{doc, printer, dialogs, calibrations};
        ctx.askBeforeReplacing = false;
        if (!printRecord(ctx, PrintChoice{true, PrintData::FieldNames})) {
            state.SkipWithError("no source PDF");
            return;
        }
    }
    for (int r = 0; r < 1000; ++r) {
        Record rec;
        for (const FieldDef& e : doc.fields) {
            rec.values.push_back(valueFromField(e));
            rec.values.back().text = "Wert " + std::to_string(r + 1);
        }
        doc.records.push_back(std::move(rec));
    }
    doc.sourcePdf = SourcePdf{source.toStdString(), 1};
    for (auto _ : state) {
        QtPrinter printer;
        printer.usePdfFile(dir.filePath(QStringLiteral("alle.pdf")));
        PrintContext ctx{doc, printer, dialogs, calibrations};
        ctx.askBeforeReplacing = false;
        if (printAllRecords(ctx, PrintChoice{false, PrintData::CurrentRecord, true}) != doc.recordCount()) {
            state.SkipWithError("printing failed");
            break;
        }
    }
}
BENCHMARK(BM_Print_AllRecordsOntoSourcePdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
