#pragma once
// The keys of the JSON object `feldwerk-batch info` prints. Scripts read them, so they keep their
// bytes whatever the code around them is called; nothing else spells them.

namespace FormInfoKeys {
// The whole form.
inline constexpr const char* kPoint1 = "point1";
inline constexpr const char* kPoint2 = "point2";
inline constexpr const char* kMillimetres = "mm";
inline constexpr const char* kPrintShift = "shift";
inline constexpr const char* kFields = "fields";
inline constexpr const char* kRecords = "records";
inline constexpr const char* kImage = "image";
inline constexpr const char* kGeometry = "geometry";
// The PDF page the picture came from, when there is one: {"path": …, "page": …}.
inline constexpr const char* kSourcePdf = "source_pdf";
inline constexpr const char* kPath = "path";
inline constexpr const char* kPage = "page";

// A field definition, and a record's value (which adds its text).
inline constexpr const char* kName = "name";
inline constexpr const char* kBox = "rect";
inline constexpr const char* kColour = "color";
inline constexpr const char* kFontHeight = "height";
inline constexpr const char* kFontName = "font";
inline constexpr const char* kFontPitch = "pitch";
inline constexpr const char* kFontSize = "size";
inline constexpr const char* kFontStyle = "style";
inline constexpr const char* kStoredFitting = "future1";
inline constexpr const char* kReserved2 = "future2";
inline constexpr const char* kMultiline = "multiline";
inline constexpr const char* kAlignment = "ausricht";
inline constexpr const char* kText = "text";
// What the first spare member holds read as box cells (0 = none) and "clip" or "shrink".
inline constexpr const char* kCells = "cells";
inline constexpr const char* kFit = "fit";

// The picture.
inline constexpr const char* kWidth = "width";
inline constexpr const char* kHeight = "height";
inline constexpr const char* kBitsPerPixel = "bits";
inline constexpr const char* kColourCount = "colors";
inline constexpr const char* kPalette = "palette";
inline constexpr const char* kRowsSha256 = "rows_sha256";

// The reference geometry.
inline constexpr const char* kGeometryOk = "ok";
inline constexpr const char* kMmPerPixel = "mm_per_pixel";
inline constexpr const char* kPaperOrigin = "paper_origin";
} // namespace FormInfoKeys
