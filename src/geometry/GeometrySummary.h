#pragma once
// The reference geometry of a document in four numbers, for reports such as `feldwerk-batch info`.

#include <nlohmann/json.hpp>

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

// The summary as `feldwerk-batch info` reports it:
// {"ok": B, "mm_per_pixel": [sx, sy], "paper_origin": [x0, y0]}, both arrays null when B is false.
nlohmann::ordered_json geometryJson(const GeometrySummary& s);
