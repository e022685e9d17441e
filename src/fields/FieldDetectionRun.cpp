/*
 * Runs field detection in a fixed order: find the boxes, read the words if that can help, then
 * propose fields from both. Finder and recognizer each report 0 to 100, and a ProgressStretch maps
 * each onto its own part of the caller's progress.
 */
#include "fields/FieldDetectionRun.h"

#include "fields/FieldDetection.h"
#include "raster/ImageLibrary.h"
#include "retouch/GreyPicture.h"

#include <algorithm>

namespace {

// The share of the progress that finding the boxes takes when words are read after it.
constexpr int kFindingShare = 40;

// Passes a part's progress (0 … 100) on as the stretch `from` … `to` of the whole.
class ProgressStretch : public ProgressSink {
public:
    ProgressStretch(ProgressSink* whole, int from, int to) : whole_(whole), from_(from), to_(to) {}
    void showProgress(int percent) override
    {
        // For the stretch 40 to 100, a part at 50 percent shows 40 + 60 * 50 / 100 = 70. Clamping
        // keeps a part from leaving its stretch.
        if (whole_)
            whole_->showProgress(from_ + (to_ - from_) * std::clamp(percent, 0, 100) / 100);
    }

private:
    ProgressSink* whole_;
    int from_;
    int to_;
};

} // namespace

std::vector<uint8_t> greyPicture(const Bitmap& picture)
{
    if (!picture.hasPixels())
        return {};
    return reducedGreyImage(picture, 1).pixels;
}

std::vector<ProposedField> detectFields(const FormDocument& doc, TextRecognition* recognition, ProgressSink* progress,
                                        const PrintedBoxFinder& finder)
{
    ProgressReporter report(progress);
    report.reset();
    if (!doc.image.hasPixels())
        return {};
    const double pixelsPerMm = picturePixelsPerMm(doc);
    // Settled before the search, because it decides whether finding fills the whole progress or
    // only the first 40 percent.
    const bool reading = recognition && recognition->available();
    ProgressStretch finding(progress, 0, reading ? kFindingShare : 100);
    const std::vector<PrintedBox> boxes = finder(doc.image, pixelsPerMm, &finding);
    std::vector<RecognizedWord> words;
    if (reading && !boxes.empty()) {
        // The buffer has to match the full bitmap width and height passed along with it, and it
        // must live until recognizeWords returns.
        const std::vector<uint8_t> grey = greyPicture(doc.image);
        ProgressStretch wordsRead(progress, kFindingShare, 100);
        words = recognition->recognizeWords(grey.data(), bitmapWidth(doc.image), bitmapHeight(doc.image), pixelsPerMm,
                                            &wordsRead);
    }
    std::vector<ProposedField> proposals = proposeDetectedFields(doc, boxes, words);
    report.reset();
    return proposals;
}
