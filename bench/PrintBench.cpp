// feldwerk-batch print --all --with-image of a form with 20 fields and 1000 or 5000 records into one
// PDF, run as a user runs it: wall time per run and the program's peak memory (max RSS). The form
// holds an A4 scan at 300 dpi in one bit per pixel.

#include "document/FormFile.h"

#include "TwentyFieldForm.h"

#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path makeForm(int records)
{
    const fs::path file = makeBenchFolder("feldwerk-print-bench") / "formular.frm";
    FormDocument doc = twentyFieldForm(1000, 120);
    for (int32_t r = 0; r < bitmapHeight(doc.image); ++r)
        for (int32_t i = 0; i < doc.image.stride; ++i)
            doc.image.row(r)[i] = (r % 40 == 0 || i % 25 == 0) ? 0x00 : 0xFF;  // a grid of lines
    for (int i = 0; i < doc.fieldCount(); ++i)
        doc.fields[static_cast<std::size_t>(i)].alignment = i % 3;
    for (int r = 0; r < records; ++r) {
        Record rec;
        for (const FieldDef& e : doc.fields) {
            rec.values.push_back(valueFromField(e));
            rec.values.back().text = "Wert " + std::to_string(r + 1) + " von " + e.name;
        }
        doc.records.push_back(std::move(rec));
    }
    if (writeFormFile(doc, file, nullptr) != FormFileStatus::Ok)
        std::abort();
    return file;
}

void BM_BatchPrintAllWithImage(benchmark::State& state)
{
    const fs::path form = makeForm(static_cast<int>(state.range(0)));
    const std::string pdf = (form.parent_path() / "alle.pdf").string();
    long maxRssKb = 0;
    for (auto _ : state) {
        const ProgramRun run = runToEnd({FELDWERK_BATCH, "print", form.string(), "--pdf", pdf, "--all", "--with-image"});
        if (!run.succeeded) {
            state.SkipWithError("feldwerk-batch print failed");
            break;
        }
        maxRssKb = std::max(maxRssKb, run.maxRssKb);
    }
    state.counters["maxRSS_MB"] = static_cast<double>(maxRssKb) / 1024.0;
    state.counters["pdf_MB"] = static_cast<double>(fs::file_size(pdf)) / 1e6;
    std::error_code ec;
    fs::remove_all(form.parent_path(), ec);
}
BENCHMARK(BM_BatchPrintAllWithImage)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
