#pragma once
// The reference geometry of a document in four numbers, for reports such as `feldwerk-batch info`.

#include <optional>

class FormDocument;

struct GeometrySummary {
    bool ok = false;   // the silent geometry check passes
    // Set only when `ok`: millimetres per image pixel, and where the paper's top-left corner lies
    // on the image (in image pixels).
    std::optional<double> sx, sy;
    std::optional<double> x0, y0;
};

GeometrySummary summarizeGeometry(const FormDocument& doc);
