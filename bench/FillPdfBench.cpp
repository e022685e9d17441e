// feldwerk-batch fill-pdf --all --merge: a fillable PDF of two pages and eight fields filled with the
// 1000 records of a form into one file, run as a user runs it (goal: under 2 s).

#include "document/FormFile.h"
#include "records/RecordBook.h"
#include "support/PdfFormFixtures.h"

#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Makes a new folder with the empty PDF and a form file of the given number of records, and
// returns it. The caller has to remove the folder. Any failure aborts, since there would be
// nothing to measure.
fs::path makeFiles(int records)
{
    const fs::path folder = makeBenchFolder("feldwerk-fill-bench");
    if (!writePdfFixture(folder / "leer.pdf", everyKindOfField()))
        std::abort();
    FormDocument doc;
    for (const char* name : {"Kunde.Name", "Kunde.Ort", "Bemerkung", "PLZ", "Zustimmung", "Zahlart", "Land", "Seite2"}) {
        doc.appendField();
        doc.fields.back().name = name;
        doc.fields.back().box = Rect{10, 10, 100, 30};
    }
    // Records differ so that the values are not all alike: record 0 gets postcode 10000, an empty
    // tick and "karte", record 1 gets 10001, "X" and "bar".
    for (int r = 0; r < records; ++r) {
        Record record = recordFromFields(doc.fields);
        const std::string n = std::to_string(r + 1);
        const std::string texts[] = {"Jürgen Größe " + n, "München", "„Schöne“ Grüße und " + n + " € für die Kasse",
                                     std::to_string(10000 + r), r % 2 ? "X" : "", r % 2 ? "bar" : "karte",
                                     "Deutschland", "Straße " + n};
        // Values and texts are matched by position, in the order of the field names above. A ninth
        // field therefore needs a ninth text, or the index runs past the array.
        for (std::size_t i = 0; i < record.values.size(); ++i)
            record.values[i].text = texts[i];
        doc.records.push_back(std::move(record));
    }
    if (writeFormFile(doc, folder / "daten.frm", nullptr) != FormFileStatus::Ok)
        std::abort();
    return folder;
}

void BM_BatchFillPdfAllMerged(benchmark::State& state)
{
    const fs::path folder = makeFiles(static_cast<int>(state.range(0)));
    const std::string out = (folder / "alle.pdf").string();
    for (auto _ : state) {
        if (!runToEnd({FELDWERK_BATCH, "fill-pdf", (folder / "leer.pdf").string(), out, "--form", (folder / "daten.frm").string(),
                       "--all", "--merge"})
                 .succeeded) {
            state.SkipWithError("feldwerk-batch fill-pdf failed");
            break;
        }
    }
    // Size of the merged file in millions of bytes; it must be read before the folder is removed.
    state.counters["pdf_MB"] = static_cast<double>(fs::file_size(out)) / 1e6;
    // With an error code, a failed clean-up does not throw.
    std::error_code ec;
    fs::remove_all(folder, ec);
}
// The argument is the number of records.
BENCHMARK(BM_BatchFillPdfAllMerged)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
