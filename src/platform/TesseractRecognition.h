#pragma once
// Reading the printed words of a picture with the `tesseract` program (Debian: tesseract-ocr with its
// German data, tesseract-ocr-deu). Optional at run time: without the program or its German data
// nothing is read, and the fields found are numbered instead of named.

#include "ports/TextRecognition.h"

#include <QString>

#include <optional>
#include <string_view>

class TesseractRecognition : public TextRecognition {
public:
    // `program` is looked up on the search path unless it is a path; `timeLimitMs` is how long one
    // picture may take before the program is stopped and nothing is read.
    explicit TesseractRecognition(QString program = QStringLiteral("tesseract"), int timeLimitMs = 60000);

    // The program is found and lists German ("deu") among its languages; asked once, then kept.
    bool available() override;
    // Runs the program on the picture (a PNG in a temporary folder) and reads its table of words.
    // While it runs, the progress creeps forward by the time it takes.
    std::vector<RecognizedWord> recognizeWords(const uint8_t* grey, int32_t width, int32_t height,
                                               double pixelsPerMm, ProgressSink* progress) override;

private:
    QString program_;
    int timeLimitMs_;
    QString executable_;
    std::optional<bool> available_;
};

// The words of the program's tab-separated table ("tsv"): the rows of level 5 (a word) with a
// confidence of 0 or more and a text that is not blank, each with its box (left, top, width,
// height) in picture pixels. The heading, cut-off rows and rows with numbers that do not read are
// left out; text that is not valid UTF-8 is repaired.
std::vector<RecognizedWord> parseTesseractWords(std::string_view tsv);
