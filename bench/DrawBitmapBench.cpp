// Drawing a reduced view of an A4 scan at 600 dpi (4960 x 7016) onto a 1000 x 1414 image: drawBitmap
// through the Qt device context (which averages the pixels it leaves out) against Qt's own scaled
// drawImage of the same pixels (which drops them). Wall-clock time: Qt spreads its scaling over
// worker threads, so its CPU time of the calling thread says little. ReducedViewBench.cpp compares
// with Qt's smooth drawing.

#include "platform/QtDeviceContext.h"
#include "SilentDialogs.h"
#include "raster/DrawBitmap.h"
#include "raster/ImageLibrary.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int32_t kImageWidth = 4960;
constexpr int32_t kImageHeight = 7016;
constexpr int32_t kViewWidth = 1000;
constexpr int32_t kViewHeight = 1414;

// A scan-like picture: smooth gradients with some structure, every row different.
const Bitmap& scan(int bits)
{
    static Bitmap images[2];
    Bitmap& d = images[bits == 24 ? 1 : 0];
    if (!d.hasPixels()) {
        d = makeBitmap(kImageWidth, kImageHeight, bits, nullptr, 0);
        for (int32_t y = 0; y < kImageHeight; ++y) {
            uint8_t* row = d.row(y);
            for (int32_t x = 0; x < kImageWidth; ++x) {
                if (bits == 24) {
                    row[x * 3] = static_cast<uint8_t>(x ^ y);
                    row[x * 3 + 1] = static_cast<uint8_t>(x + y);
                    row[x * 3 + 2] = static_cast<uint8_t>(x * 3 - y);
                } else {
                    row[x] = static_cast<uint8_t>(x ^ (y >> 1));
                }
            }
        }
    }
    return d;
}

// The same pixels as a QImage, top row first.
const QImage& scanAsQImage(int bits)
{
    static QImage images[2];
    QImage& q = images[bits == 24 ? 1 : 0];
    if (q.isNull()) {
        const Bitmap& d = scan(bits);
        q = QImage(kImageWidth, kImageHeight, bits == 24 ? QImage::Format_BGR888 : QImage::Format_Indexed8);
        if (bits == 8) {
            QVector<QRgb> table(256);
            for (int i = 0; i < 256; ++i) {
                const RgbQuad& c = d.info->bmiColors[static_cast<std::size_t>(i)];
                table[i] = qRgb(c.rgbRed, c.rgbGreen, c.rgbBlue);
            }
            q.setColorTable(table);
        }
        const std::size_t rowBytes = static_cast<std::size_t>(kImageWidth) * (bits / 8);
        for (int32_t y = 0; y < kImageHeight; ++y)
            std::memcpy(q.scanLine(y), d.row(kImageHeight - 1 - y), rowBytes);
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
        drawBitmap(dc, {0, 0, kViewWidth, kViewHeight}, image, {0, 0, kImageWidth, kImageHeight}, {true}, dialogs);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

void qtScaled(benchmark::State& state, int bits)
{
    const QImage& image = scanAsQImage(bits);
    QImage& target = view();
    for (auto _ : state) {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(0, 0, kViewWidth, kViewHeight), image);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

void DrawBitmap_24bit(benchmark::State& state) { ours(state, 24); }
void DrawBitmap_8bit(benchmark::State& state) { ours(state, 8); }
void QtScaled_24bit(benchmark::State& state) { qtScaled(state, 24); }
void QtScaled_8bit(benchmark::State& state) { qtScaled(state, 8); }

BENCHMARK(DrawBitmap_24bit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QtScaled_24bit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawBitmap_8bit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QtScaled_8bit)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
