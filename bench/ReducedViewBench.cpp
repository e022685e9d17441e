// A reduced view of an A4 scan at 600 dpi (4960 x 7016) at about a sixth of its size (826 x 1169,
// a screen's worth), as the views of the program show it: drawBitmap through the Qt device context
// (averaging every source pixel) against Qt's own smooth drawing of the same pixels, once as
// QPainter::drawImage with SmoothPixmapTransform and once as QImage::scaled with
// Qt::SmoothTransformation drawn one to one. A 1-bit form (one-pixel box lines on white) and the
// 24-bit scan of the other benchmarks. Wall-clock time, and the processor time of all threads
// (both sides may use worker threads; on a busy machine the latter is the steadier measure).

#include "A4Scan.h"
#include "SilentDialogs.h"
#include "platform/QtDeviceContext.h"
#include "raster/DrawBitmap.h"
#include "raster/ImageLibrary.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int32_t kViewWidth = kA4Width / 6;    // 826
constexpr int32_t kViewHeight = kA4Height / 6;  // 1169

// A blank form in black and white: one-pixel lines of boxes and rows, some short strokes as
// printed words.
const Bitmap& form1Bit()
{
    static const Bitmap page = [] {
        Bitmap d = makeBitmap(kA4Width, kA4Height, 1, nullptr, 0);
        setPaletteEntry(d, 0, 0, 0, 0);
        setPaletteEntry(d, 1, 255, 255, 255);
        for (int32_t y = 0; y < kA4Height; ++y) {
            const int32_t fromTop = kA4Height - 1 - y;
            uint8_t* row = d.row(y);
            std::memset(row, 0xFF, static_cast<std::size_t>(d.stride));
            const bool rule = fromTop % 118 == 0;
            for (int32_t x = 0; x < kA4Width; ++x) {
                const bool column = x % 413 == 0;
                const bool word = fromTop % 118 > 30 && fromTop % 118 < 60 && (x / 7 + fromTop / 118) % 5 == 0 &&
                                  (x + fromTop) % 3 == 0;
                if (rule || column || word)
                    row[x >> 3] = static_cast<uint8_t>(row[x >> 3] & ~(0x80u >> (x & 7)));
            }
        }
        return d;
    }();
    return page;
}

const Bitmap& scan(int bits) { return bits == 1 ? form1Bit() : a4Scan(); }

// The same pixels as a QImage, top row first.
const QImage& scanAsQImage(int bits)
{
    static QImage images[2];
    QImage& q = images[bits == 1 ? 0 : 1];
    if (q.isNull()) {
        const Bitmap& d = scan(bits);
        q = QImage(kA4Width, kA4Height, bits == 1 ? QImage::Format_Mono : QImage::Format_BGR888);
        if (bits == 1)
            q.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        const std::size_t rowBytes = bits == 1 ? static_cast<std::size_t>((kA4Width + 7) / 8)
                                               : static_cast<std::size_t>(kA4Width) * 3;
        for (int32_t y = 0; y < kA4Height; ++y)
            std::memcpy(q.scanLine(y), d.row(kA4Height - 1 - y), rowBytes);
    }
    return q;
}

QImage& view()
{
    static QImage target(kViewWidth, kViewHeight, QImage::Format_RGB32);
    return target;
}

void ours(benchmark::State& state, int bits)
{
    const Bitmap& image = scan(bits);
    QImage& target = view();
    SilentDialogs dialogs;
    for (auto _ : state) {
        QPainter painter(&target);
        QtDeviceContext dc(painter, DeviceTechnology::RasterDisplay);
        drawBitmap(dc, {0, 0, kViewWidth, kViewHeight}, image, {0, 0, kA4Width, kA4Height}, {true}, dialogs);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

void qtSmoothDrawImage(benchmark::State& state, int bits)
{
    const QImage& image = scanAsQImage(bits);
    QImage& target = view();
    for (auto _ : state) {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRect(0, 0, kViewWidth, kViewHeight), image);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

void qtSmoothScaled(benchmark::State& state, int bits)
{
    const QImage& image = scanAsQImage(bits);
    QImage& target = view();
    for (auto _ : state) {
        const QImage scaled = image.scaled(kViewWidth, kViewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&target);
        painter.drawImage(QPoint(0, 0), scaled);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

void ReducedView_DrawBitmap_1bit(benchmark::State& state) { ours(state, 1); }
void ReducedView_QtSmoothDrawImage_1bit(benchmark::State& state) { qtSmoothDrawImage(state, 1); }
void ReducedView_QtSmoothScaled_1bit(benchmark::State& state) { qtSmoothScaled(state, 1); }
void ReducedView_DrawBitmap_24bit(benchmark::State& state) { ours(state, 24); }
void ReducedView_QtSmoothDrawImage_24bit(benchmark::State& state) { qtSmoothDrawImage(state, 24); }
void ReducedView_QtSmoothScaled_24bit(benchmark::State& state) { qtSmoothScaled(state, 24); }

BENCHMARK(ReducedView_DrawBitmap_1bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(ReducedView_QtSmoothDrawImage_1bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(ReducedView_QtSmoothScaled_1bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(ReducedView_DrawBitmap_24bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(ReducedView_QtSmoothDrawImage_24bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(ReducedView_QtSmoothScaled_24bit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
