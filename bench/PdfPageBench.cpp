// Opening an A4 PDF page at 300 dpi: our rendering into the form's picture (24 bits) side by side
// with pdftoppm -r 300 of the same page, run as a user runs it (the goal: no slower than pdftoppm).
// The page is a typical form made with Qt's PDF writer: text in three sizes, ruled lines and boxes.

#include "platform/PdfDocument.h"
#include "platform/PdfPages.h"

#include <poppler-qt6.h>

#include <QFont>
#include <QPainter>
#include <QPdfWriter>

#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path& formPdf()
{
    static const fs::path file = [] {
        std::string folder = (fs::temp_directory_path() / "feldwerk-pdf-bench-XXXXXX").string();
        if (!mkdtemp(folder.data()))
            std::abort();
        const fs::path pdf = fs::path(folder) / "formular.pdf";
        QPdfWriter writer(QString::fromStdString(pdf.string()));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(1200);
        QPainter painter(&writer);
        const auto mm = [](double v) { return v * 1200 / 25.4; };
        QFont title(QStringLiteral("Liberation Sans"));
        title.setPointSizeF(16);
        painter.setFont(title);
        painter.drawText(QPointF(mm(20), mm(25)), QStringLiteral("Antrag auf Erstattung von Reisekosten"));
        QFont body(QStringLiteral("Liberation Sans"));
        body.setPointSizeF(9);
        painter.setFont(body);
        painter.setPen(QPen(Qt::black, mm(0.2)));
        for (int row = 0; row < 40; ++row) {
            const double y = mm(40 + row * 6);
            painter.drawText(QPointF(mm(20), y - mm(1)),
                             QStringLiteral("Zeile %1: Name, Vorname, Anschrift, Bankverbindung (IBAN)").arg(row + 1));
            painter.drawLine(QPointF(mm(110), y), QPointF(mm(190), y));
            for (int cell = 0; cell < 8; ++cell)
                painter.drawRect(QRectF(mm(110 + cell * 10), y - mm(5), mm(10), mm(5)));
        }
        QFont small(QStringLiteral("Liberation Serif"));
        small.setPointSizeF(6);
        painter.setFont(small);
        painter.drawText(QRectF(mm(20), mm(285), mm(170), mm(10)), Qt::TextWordWrap,
                         QStringLiteral("Mit meiner Unterschrift bestätige ich die Richtigkeit der Angaben. "
                                        "Die Hinweise zum Datenschutz auf der Rückseite habe ich gelesen."));
        painter.end();
        return pdf;
    }();
    return file;
}

void BM_RenderPdfPageA4At300Dpi(benchmark::State& state)
{
    OpenedPdf opened = openPdf(QString::fromStdString(formPdf().string()));
    if (!opened.document) {
        state.SkipWithError("PDF not opened");
        return;
    }
    for (auto _ : state) {
        RenderedPdfPage rendered = renderPdfPage(*opened.document, {1, 300, PdfColours::Colour}, nullptr);
        if (rendered.status != PdfRenderStatus::Ok)
            state.SkipWithError("page not rendered");
        benchmark::DoNotOptimize(rendered.picture.pixelData);
    }
}
BENCHMARK(BM_RenderPdfPageA4At300Dpi)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The whole opening as "Öffnen..." does it: opening the file as well.
void BM_OpenAndRenderPdfPageA4At300Dpi(benchmark::State& state)
{
    for (auto _ : state) {
        OpenedPdf opened = openPdf(QString::fromStdString(formPdf().string()));
        RenderedPdfPage rendered = renderPdfPage(*opened.document, {1, 300, PdfColours::Colour}, nullptr);
        benchmark::DoNotOptimize(rendered.picture.pixelData);
    }
}
BENCHMARK(BM_OpenAndRenderPdfPageA4At300Dpi)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The peer: pdftoppm -r 300 of the same page into a PPM file.
void BM_PdftoppmA4At300Dpi(benchmark::State& state)
{
    const std::string in = formPdf().string();
    const std::string out = (formPdf().parent_path() / "seite").string();
    for (auto _ : state) {
        if (!runToEnd({"pdftoppm", "-r", "300", "-f", "1", "-l", "1", in, out}).succeeded) {
            state.SkipWithError("pdftoppm missing or failed");
            return;
        }
    }
}
BENCHMARK(BM_PdftoppmA4At300Dpi)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
