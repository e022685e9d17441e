#pragma once
// The texts of showing images: the size read-outs and the messages of image drawing. The three
// messages appear only on devices that refuse to stretch images; they are English, as they always
// were.

inline constexpr const char* kPixelsSuffix = " Pixels";

inline constexpr const char* kDrawNoBitmap = "Could not create bitmap.";
inline constexpr const char* kDrawNoSetRows = "The device does not support the Funtkion setdibits!";
inline constexpr const char* kDrawNoStretchBlt = "The device does not support the function StretchBlt!";
