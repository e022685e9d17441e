#pragma once
// Reading the printed words of a picture (optical character recognition), used to name the fields
// found on a scan after their labels. Optional: without a recognizer installed, nothing is read.

#include "ports/ProgressSink.h"
#include "ports/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

struct RecognizedWord {
    std::string text;   // UTF-8
    Rect box;           // picture pixels
};

class TextRecognition {
public:
    virtual ~TextRecognition() = default;
    // Whether words can be read at all (the recognizer and its German data are installed).
    virtual bool available() = 0;
    // The words of a grey picture (`width` × `height` bytes, rows from the top, 0 black … 255 white)
    // of `pixelsPerMm` pixels per millimetre; empty when none can be read or reading fails.
    virtual std::vector<RecognizedWord> recognizeWords(const uint8_t* grey, int32_t width, int32_t height,
                                                       double pixelsPerMm, ProgressSink* progress) = 0;
};
