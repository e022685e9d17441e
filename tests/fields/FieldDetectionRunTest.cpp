// "Felder erkennen…" from picture to proposals: the picture in grey from every depth with its rows
// from the top, the words read only when there are boxes and a recognizer, at the picture's
// resolution, and one run of the progress display that ends cleared.

#include "fields/FieldDetection.h"
#include "fields/FieldDetectionRun.h"
#include "raster/ImageLibrary.h"
#include "support/RecordingProgress.h"

#include <gtest/gtest.h>

namespace {

// A recognizer that keeps what it was given.
class RecordingRecognition : public TextRecognition {
public:
    // The answer available() gives. Setting it to false plays a recognizer whose data is not
    // there.
    bool installed = true;
    int calls = 0;
    int32_t width = 0, height = 0;
    std::vector<uint8_t> grey;
    double pixelsPerMm = 0;
    bool available() override { return installed; }
    // The pixels are copied, so the test can compare them after the call without relying on the
    // caller's buffer. Progress is reported from 50 to 100 on the reader's own scale, which the
    // caller has to fit into the scale of the whole run.
    std::vector<RecognizedWord> recognizeWords(const uint8_t* pixels, int32_t w, int32_t h, double ppm,
                                               ProgressSink* progress) override
    {
        ++calls;
        width = w;
        height = h;
        // One byte per pixel, with no padding between the rows. The cast widens the product before
        // the multiplication, so that it is not computed in 32 bits.
        grey.assign(pixels, pixels + static_cast<std::ptrdiff_t>(w) * h);
        pixelsPerMm = ppm;
        if (progress) {
            progress->showProgress(50);
            progress->showProgress(100);
        }
        return {RecognizedWord{"Name", Rect{1, 1, 3, 2}}};
    }
};

} // namespace

TEST(GreyPictureForReading, EveryDepthGivesItsGreysWithTheTopRowFirst)
{
    struct Depth {
        int bits;
        uint32_t white, black;
    };
    // White is the highest value of each depth: 1, 15, 255 or 0xFFFFFF. All four must come out as
    // the same grey values.
    for (const Depth d : {Depth{1, 1, 0}, Depth{4, 15, 0}, Depth{8, 255, 0}, Depth{24, 0xFFFFFF, 0}}) {
        SCOPED_TRACE(d.bits);
        Bitmap picture = makeBitmap(5, 3, d.bits, nullptr, 0);
        ASSERT_TRUE(picture.hasPixels());
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 5; ++x)
                setPixel(picture, x, y, d.white);
        // A single black pixel shows the order of the rows. As the top row comes first, it lands
        // at index 0 * 5 + 1 = 1; without the flip it would be at 2 * 5 + 1 = 11.
        setPixel(picture, 1, 2, d.black);  // memory row 2 is the top row
        const std::vector<uint8_t> grey = greyPicture(picture);
        // Exactly 5 * 3 bytes, so any padding of the bitmap's rows must not be carried over.
        ASSERT_EQ(grey.size(), 15u);
        for (std::size_t i = 0; i < grey.size(); ++i)
            EXPECT_EQ(grey[i], i == 1 ? 0 : 255) << i;
    }
    EXPECT_TRUE(greyPicture(Bitmap{}).empty());
}

TEST(FieldDetectionRun, WordsAreReadOnlyWhenBoxesWereFoundAndARecognizerIsThere)
{
    FormDocument doc;
    doc.image = makeBitmap(40, 20, 8, nullptr, 0);
    double finderResolution = 0;
    // The finder captures this by reference, so clearing it later makes the same finder report no
    // boxes.
    std::vector<PrintedBox> found = {PrintedBox{PrintedBoxKind::Box, Rect{5, 5, 30, 15}, 0}};
    // Takes the place of the real search and notes the resolution it was given. It reports 100 at
    // its own end, although reading the words is still to come.
    const PrintedBoxFinder finder = [&](const Bitmap& picture, double ppm, ProgressSink* progress) {
        EXPECT_EQ(&picture, &doc.image);
        finderResolution = ppm;
        if (progress)
            progress->showProgress(100);
        return found;
    };

    RecordingRecognition reader;
    RecordingProgress progress;
    detectFields(doc, &reader, &progress, finder);
    EXPECT_DOUBLE_EQ(finderResolution, picturePixelsPerMm(doc));
    ASSERT_EQ(reader.calls, 1);
    EXPECT_EQ(reader.width, 40);
    EXPECT_EQ(reader.height, 20);
    EXPECT_EQ(reader.grey, greyPicture(doc.image));
    EXPECT_DOUBLE_EQ(reader.pixelsPerMm, finderResolution);
    // One run: from the start up to 100, never back, then cleared.
    ASSERT_GE(progress.values.size(), 3u);
    EXPECT_EQ(progress.values.front(), 0);
    EXPECT_EQ(progress.values.back(), 0);
    // The closing 0 is left out of the order check. If the finder's 100 and the reader's 50 were
    // passed on as they are, the values would fall here and the check would fail.
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end() - 1));
    EXPECT_EQ(progress.values[progress.values.size() - 2], 100);

    // Three runs that must not read: a recognizer that is not available, no boxes found, and no
    // recognizer at all. They also run without a progress sink.
    reader.installed = false;
    detectFields(doc, &reader, nullptr, finder);
    found.clear();
    reader.installed = true;
    detectFields(doc, &reader, nullptr, finder);
    detectFields(doc, nullptr, nullptr, finder);
    EXPECT_EQ(reader.calls, 1) << "neither without the recognizer's data nor without boxes";

    FormDocument empty;
    empty.image = Bitmap{};
    bool searched = false;
    // A picture without pixels ends the run before the finder is called, and the result is empty.
    EXPECT_TRUE(detectFields(empty, &reader, nullptr, [&](const Bitmap&, double, ProgressSink*) {
                    searched = true;
                    return std::vector<PrintedBox>{};
                }).empty());
    EXPECT_FALSE(searched);
}
