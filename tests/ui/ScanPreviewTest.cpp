// The preview box of "Scannen": the whole image fitted into the box at its top-left corner.
#include "acquire/ui/ScanPreview.h"

#include "raster/ImageLibrary.h"
#include "support/ScriptedDialogs.h"

#include <QImage>
#include <QtTest>

class ScanPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheWholeImageFittedAtTheTopLeft_data();
    void showsTheWholeImageFittedAtTheTopLeft();
    void withoutImageShowsOnlyTheBackground();
};

namespace {

// Left half red, right half blue; the top two rows of the picture white, so that the view's top
// row is white also at half the size (a reduced view shows the mean of the rows it covers).
Bitmap testImage(int32_t w, int32_t h)
{
    Bitmap d = makeBitmap(w, h, 24, nullptr, 0);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            setPixel(d, x, y, y >= h - 2 ? 0xFFFFFF : (x < w / 2 ? 0x0000FF : 0xFF0000));
    return d;
}

QImage render(ScanPreview& preview)
{
    return preview.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void ScanPreviewTest::showsTheWholeImageFittedAtTheTopLeft_data()
{
    QTest::addColumn<int>("boxWidth");
    QTest::addColumn<int>("boxHeight");
    QTest::addColumn<int>("drawnWidth");
    QTest::addColumn<int>("drawnHeight");
    // The start image's proportions in a wide box (height-bound) and in a tall box (width-bound).
    QTest::newRow("wide box") << 200 << 100 << 160 << 100;
    QTest::newRow("tall box") << 160 << 300 << 160 << 100;
    QTest::newRow("enlarged") << 640 << 480 << 640 << 400;
}

void ScanPreviewTest::showsTheWholeImageFittedAtTheTopLeft()
{
    QFETCH(int, boxWidth);
    QFETCH(int, boxHeight);
    QFETCH(int, drawnWidth);
    QFETCH(int, drawnHeight);

    ScriptedDialogs dialogs;
    Bitmap image = testImage(320, 200);
    ScanPreview preview(dialogs);
    preview.resize(boxWidth, boxHeight);
    preview.setImage(&image);
    const QImage shot = render(preview);
    QCOMPARE(shot.size(), QSize(boxWidth, boxHeight));

    const QRgb background = preview.palette().color(QPalette::Dark).rgb();
    QCOMPARE(shot.pixel(0, 0), qRgb(255, 255, 255));                            // the picture's top row
    QCOMPARE(shot.pixel(drawnWidth / 4, drawnHeight / 2), qRgb(255, 0, 0));       // left half
    QCOMPARE(shot.pixel(drawnWidth * 3 / 4, drawnHeight / 2), qRgb(0, 0, 255));   // right half
    QCOMPARE(shot.pixel(drawnWidth - 1, drawnHeight - 1), qRgb(0, 0, 255));
    if (drawnWidth < boxWidth)
        QCOMPARE(shot.pixel(drawnWidth, 0), background);
    if (drawnHeight < boxHeight)
        QCOMPARE(shot.pixel(0, drawnHeight), background);
    QVERIFY(dialogs.shown.empty());
}

void ScanPreviewTest::withoutImageShowsOnlyTheBackground()
{
    ScriptedDialogs dialogs;
    ScanPreview preview(dialogs);
    preview.resize(50, 40);
    const QRgb background = preview.palette().color(QPalette::Dark).rgb();
    QImage shot = render(preview);
    QCOMPARE(shot.pixel(0, 0), background);
    Bitmap empty;
    preview.setImage(&empty);
    shot = render(preview);
    QCOMPARE(shot.pixel(25, 20), background);
}

QTEST_MAIN(ScanPreviewTest)
#include "ScanPreviewTest.moc"
