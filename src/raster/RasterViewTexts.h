#pragma once
// The texts of showing images: the size read-outs and the messages of image drawing. The three
// messages appear only on devices that refuse to stretch images; their source wording is English, as
// it always was.

#include "text/UiText.h"

// A width or height read-out: "320 Pixels".
inline constexpr UiText kPixelCount = FW_TEXT("RasterViewTexts", "%1 Pixels");

inline constexpr UiText kDrawNoBitmap = FW_TEXT("RasterViewTexts", "Could not create bitmap.");
inline constexpr UiText kDrawNoSetRows = FW_TEXT("RasterViewTexts", "The device does not support the Funtkion setdibits!");
inline constexpr UiText kDrawNoStretchBlt = FW_TEXT("RasterViewTexts", "The device does not support the function StretchBlt!");
