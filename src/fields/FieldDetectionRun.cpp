#include "fields/FieldDetectionRun.h"

#include "fields/FieldDetection.h"
#include "raster/ImageLibrary.h"
#include "retouch/PackedPixels.h"

#include <array>

namespace {

// The share of the progress that finding the boxes takes when words are read after it.
constexpr int kFindingShare = 40;

// Passes a part's progress (0 … 100) on as the stretch `from` … `to` of the whole.
class ProgressStretch : public ProgressSink {
public:
    ProgressStretch(ProgressSink* whole, int from, int to) : whole_(whole), from_(from), to_(to) {}
    void showProgress(int percent) override
    {
        if (whole_)
            whole_->showProgress(from_ + (to_ - from_) * std::clamp(percent, 0, 100) / 100);
    }

private:
    ProgressSink* whole_;
    int from_;
    int to_;
};

uint8_t greyOf(uint32_t red, uint32_t green, uint32_t blue)
{
    return static_cast<uint8_t>((red * 299 + green * 587 + blue * 114 + 500) / 1000);
}

} // namespace

std::vector<uint8_t> greyPicture(const Bitmap& picture)
{
    if (!picture.hasPixels())
        return {};
    const int32_t width = bitmapWidth(picture), height = bitmapHeight(picture);
    const int bits = bitmapBitsPerPixel(picture);
    std::array<uint8_t, 256> greys{};
    for (int i = 0; i < paletteCount(bits); ++i) {
        const PaletteEntry& e = picture.logicalPalette.entries[static_cast<std::size_t>(i)];
        greys[static_cast<std::size_t>(i)] = greyOf(e.red, e.green, e.blue);
    }
    std::vector<uint8_t> grey(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = pictureRow(picture, y);
        uint8_t* out = grey.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        if (bits == 24) {
            for (int32_t x = 0; x < width; ++x, row += 3)
                out[x] = greyOf(row[2], row[1], row[0]);
        } else if (bits == 8) {
            for (int32_t x = 0; x < width; ++x)
                out[x] = greys[row[x]];
        } else {
            for (int32_t x = 0; x < width; ++x)
                out[x] = greys[packedPixel(row, bits, x)];
        }
    }
    return grey;
}

std::vector<ProposedField> detectFields(const FormDocument& doc, TextRecognition* recognition, ProgressSink* progress,
                                        const PrintedBoxFinder& finder)
{
    ProgressReporter report(progress);
    report.reset();
    if (!doc.image.hasPixels())
        return {};
    const double pixelsPerMm = picturePixelsPerMm(doc);
    const bool reading = recognition && recognition->available();
    ProgressStretch finding(progress, 0, reading ? kFindingShare : 100);
    const std::vector<PrintedBox> boxes = finder(doc.image, pixelsPerMm, &finding);
    std::vector<RecognizedWord> words;
    if (reading && !boxes.empty()) {
        const std::vector<uint8_t> grey = greyPicture(doc.image);
        ProgressStretch wordsRead(progress, kFindingShare, 100);
        words = recognition->recognizeWords(grey.data(), bitmapWidth(doc.image), bitmapHeight(doc.image), pixelsPerMm,
                                            &wordsRead);
    }
    std::vector<ProposedField> proposals = proposeDetectedFields(doc, boxes, words);
    report.reset();
    return proposals;
}
