// Printing 1000 records of 20 fields into one PDF through the printer adapter, with values a third
// wider than their boxes: the fields clip them (measured, reported, cut at the box) or shrink their
// font until they fit. Shrinking should cost at most half as much again.

#include "document/FormDocument.h"
#include "platform/QtPrinter.h"
#include "print/PrintCommand.h"
#include "raster/ImageLibrary.h"

#include "SilentDialogs.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

FormDocument formWithLongValues(int records, TextFit fit)
{
    FormDocument doc;
    doc.image = makeBitmap(2480, 3508, 1, nullptr, 2);
    doc.point1 = {236, 472};  // 20/40 mm at 300 dpi
    doc.point2 = {2244, 3071};
    doc.point1LeftMm = 20;
    doc.point1TopMm = 40;
    doc.point2LeftMm = 190;
    doc.point2TopMm = 260;
    for (int i = 0; i < 20; ++i) {
        doc.appendField();
        FieldDef& e = doc.field(doc.fieldCount());
        e.name = "Feld " + std::to_string(i + 1);
        // 40 mm wide, 12 mm high; every fifth field wraps its lines.
        e.box = {200 + (i % 2) * 1100, 400 + (i / 2) * 300, 672 + (i % 2) * 1100, 542 + (i / 2) * 300};
        e.multiline = i % 5 == 4;
        e.font.size = 12;
        e.setFitting({0, fit});
    }
    for (int r = 0; r < records; ++r) {
        Record rec;
        for (const FieldDef& e : doc.fields) {
            rec.values.push_back(valueFromField(e));
            rec.values.back().text = e.multiline ? "Wert " + std::to_string(r + 1) +
                                                       " mit einem langen Text, der in drei oder vier Zeilen umbricht und "
                                                       "nicht mehr in das Feld passt"
                                                 : "Wert " + std::to_string(r + 1) + " etwas zu lang";
        }
        doc.records.push_back(std::move(rec));
    }
    doc.selectRecord(1);
    return doc;
}

void BM_Print_AllRecordsFittingText(benchmark::State& state)
{
    const TextFit fit = state.range(0) == 0 ? TextFit::Clip : TextFit::Shrink;
    FormDocument doc = formWithLongValues(1000, fit);
    QTemporaryDir dir;
    SilentDialogs dialogs;
    CalibrationStore calibrations;
    for (auto _ : state) {
        QtPrinter printer;
        printer.usePdfFile(dir.filePath(QStringLiteral("alle.pdf")));
        PrintContext ctx{doc, printer, dialogs, calibrations};
        ctx.askBeforeReplacing = false;
        ctx.printDespiteValuesThatDoNotFit = [](const std::vector<ValueThatDoesNotFit>&) { return true; };
        if (printAllRecords(ctx, PrintChoice{}) != doc.recordCount()) {
            state.SkipWithError("printing failed");
            break;
        }
    }
    state.SetLabel(fit == TextFit::Clip ? "clip" : "shrink");
}
BENCHMARK(BM_Print_AllRecordsFittingText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
