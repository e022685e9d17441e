// Painting the field canvas while a field is dragged on an A4 scan at 600 dpi (4960 x 7016, 24 bits)
// in a 1920 x 1080 canvas: one frame of the visible part (fields, then the image around them) at
// several zooms, and the repaint of what one drag step changed. Compare with QtScaled_24bit
// (DrawBitmapBench.cpp), Qt's own scaled drawing of the whole scan into a 1000 x 1414 view.

#include "document/FormDocument.h"
#include "fields/FieldCanvas.h"
#include "platform/QtDeviceContext.h"
#include "SilentDialogs.h"
#include "raster/ImageLibrary.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int32_t kImageWidth = 4960;
constexpr int32_t kImageHeight = 7016;
constexpr int32_t kCanvasWidth = 1920;
constexpr int32_t kCanvasHeight = 1080;

class NoFieldDialogs : public FieldDialogs {
public:
    bool askFieldName(std::string&) override { return false; }
    bool askFieldBox(PosSize&, int32_t, int32_t) override { return false; }
    bool askBoxCells(int32_t&) override { return false; }
    void showFieldList(const std::vector<ObjectListRow>&, const std::function<void(int32_t)>&) override {}
};

// A form as it is worked on: the scan, a usable geometry and thirty fields down the page.
FormDocument& form()
{
    static FormDocument doc;
    if (!doc.image.hasPixels() || bitmapWidth(doc.image) != kImageWidth) {
        doc.image = makeBitmap(kImageWidth, kImageHeight, 24, nullptr, 0);
        for (int32_t y = 0; y < kImageHeight; ++y) {
            uint8_t* row = doc.image.row(y);
            for (int32_t x = 0; x < kImageWidth; ++x) {
                row[x * 3] = static_cast<uint8_t>(x ^ y);
                row[x * 3 + 1] = static_cast<uint8_t>(x + y);
                row[x * 3 + 2] = static_cast<uint8_t>(x * 3 - y);
            }
        }
        doc.point1 = Point{0, 0};
        doc.point2 = Point{kImageWidth, kImageHeight};
        doc.point2LeftMm = 210.0;
        doc.point2TopMm = 297.0;
        for (int i = 0; i < 30; ++i) {
            doc.appendField();
            doc.fields.back().box = Rect{300 + (i % 2) * 2200, 400 + (i / 2) * 420, 2300 + (i % 2) * 2200, 700 + (i / 2) * 420};
            doc.fields.back().name = "Feld " + std::to_string(i + 1);
        }
        doc.selectField(7);
    }
    return doc;
}

// The canvas at `zoom`, scrolled so that the visible part shows the middle of the image.
struct Scene {
    SilentDialogs dialogs;
    NoFieldDialogs fieldDialogs;
    FieldCanvas canvas;
    Rect visible;
    explicit Scene(double zoom) : canvas(form(), dialogs, fieldDialogs)
    {
        canvas.setViewportSize(kCanvasWidth, kCanvasHeight);
        canvas.applyZoomAndGrid(zoom, 1);
        const ImageFit fit = canvas.fit();
        const int32_t x = std::max(0, (fit.drawnWidth - kCanvasWidth) / 2);
        const int32_t y = std::max(0, (fit.drawnHeight - kCanvasHeight) / 2);
        visible = Rect{x, y, x + kCanvasWidth, y + kCanvasHeight};
    }
};

QImage& screen()
{
    static QImage target(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    return target;
}

void paint(Scene& scene, const Rect& area)
{
    QPainter painter(&screen());
    painter.translate(-scene.visible.left, -scene.visible.top);
    QtDeviceContext dc(painter, DeviceTechnology::RasterDisplay);
    scene.canvas.paintCanvas(dc, area);
}

// One frame of the whole visible canvas; the argument is the zoom in tenths.
void FieldCanvas_Repaint(benchmark::State& state)
{
    Scene scene(static_cast<double>(state.range(0)) / 10.0);
    for (auto _ : state) {
        paint(scene, scene.visible);
        benchmark::DoNotOptimize(screen().constBits());
    }
}

// What one step of a move drag repaints: the field's old and new place.
void FieldCanvas_DragStep(benchmark::State& state)
{
    Scene scene(static_cast<double>(state.range(0)) / 10.0);
    const double s = scene.canvas.fit().scaleX;
    const Rect& r = form().field(7).box;
    const Rect area{static_cast<int32_t>(r.left * s) - 2, static_cast<int32_t>(r.top * s) - 2,
                      static_cast<int32_t>(r.right * s) + 12, static_cast<int32_t>(r.bottom * s) + 12};
    for (auto _ : state) {
        paint(scene, area);
        benchmark::DoNotOptimize(screen().constBits());
    }
}

BENCHMARK(FieldCanvas_Repaint)->Arg(10)->Arg(25)->Arg(40)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FieldCanvas_DragStep)->Arg(10)->Arg(25)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
