#pragma once
// "Helligkeit und Kontrast": a table of 256 values applied to every colour component — to the
// colour table of an image with one (1, 4 or 8 bits; the pixels stay), to the pixel bytes of a
// true-colour image. Brightness first, then contrast; both start again from an untouched copy, so
// Cancel gives back exactly the image as it was.

#include "raster/Bitmap.h"

#include <array>
#include <cstdint>
#include <optional>

class ProgressSink;

using ComponentTable = std::array<uint8_t, 256>;

inline constexpr int32_t kMinBrightness = -127;
inline constexpr int32_t kMaxBrightness = 127;
inline constexpr int32_t kMinContrast = 0;
inline constexpr int32_t kMaxContrast = 200;
inline constexpr int32_t kNeutralContrast = 100;

// v + amount, limited to 0 … 255 (amount is kept within −127 … 127).
ComponentTable brightnessTable(int32_t amount);
// amount ≤ 100: (v − 127) × amount div 100 + 127; above: with k = 200 − amount, v × k div 100 for
// v < 128, else 255 − (255 − v) × k div 100 (amount is kept within 0 … 200).
ComponentTable contrastTable(int32_t amount);

// Applies `table` to every colour component of `image` (progress over the palette entries or the
// rows).
void applyComponentTable(Bitmap& image, const ComponentTable& table, ProgressSink* progress);
void adjustBrightness(Bitmap& image, int32_t amount, ProgressSink* progress);
void adjustContrast(Bitmap& image, int32_t amount, ProgressSink* progress);

// The dialog's work on the document image: the untouched copy taken when it opens, the preview
// from that copy, and the end in one definite image.
class BrightnessContrastSession {
public:
    // Takes the copy of `image`; false (and no session) when there is no memory for it.
    bool begin(const Bitmap& image);
    bool active() const { return original_.hasPixels(); }
    // "&Vorschau": `image` becomes the copy with brightness `brightness` and then contrast `contrast`.
    void preview(Bitmap& image, int32_t brightness, int32_t contrast, ProgressSink* progress) const;
    // OK: the preview stays; the copy is released.
    void accept();
    // Cancel: `image` becomes the untouched copy again.
    void cancel(Bitmap& image);

private:
    Bitmap original_;
};
