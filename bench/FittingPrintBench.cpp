// Printing 1000 records of 20 fields into one PDF through the printer adapter, with values a third
// wider than their boxes: the fields clip them (measured, reported, cut at the box) or shrink their
// font until they fit. Shrinking should cost at most half as much again.

#include "document/FormDocument.h"
#include "platform/QtPrinter.h"
#include "print/PrintCommand.h"
#include "SilentDialogs.h"
#include "TwentyFieldForm.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

FormDocument formWithLongValues(int records, TextFit fit)
{
    // 40 mm wide, 12 mm high.
    FormDocument doc = twentyFieldForm(472, 142);
    for (FieldDef& e : doc.fields) {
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
