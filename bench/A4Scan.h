#pragma once
// The test picture of the image benchmarks: an A4 scan at 600 dpi, 24 bits (4960 × 7016, about
// 100 MB), mostly white paper with darker lines and tinted boxes plus a little scanner noise.

#include "raster/Bitmap.h"

#include <filesystem>

inline constexpr int32_t kA4Width = 4960;
inline constexpr int32_t kA4Height = 7016;

const Bitmap& a4Scan();

// A file of the benchmarks in the temporary folder: "feldwerk-bench-a4" + ext.
std::filesystem::path benchFile(const char* ext);
