#include "retouch/BrightnessContrast.h"

#include "ports/ProgressSink.h"
#include "retouch/PackedPixels.h"
#include "retouch/RowWorkers.h"

#include <algorithm>
#include <cstring>

ComponentTable brightnessTable(int32_t amount)
{
    amount = std::clamp(amount, kMinBrightness, kMaxBrightness);
    ComponentTable t{};
    for (int32_t v = 0; v < 256; ++v)
        t[static_cast<std::size_t>(v)] = static_cast<uint8_t>(std::clamp(v + amount, 0, 255));
    return t;
}

ComponentTable contrastTable(int32_t amount)
{
    amount = std::clamp(amount, kMinContrast, kMaxContrast);
    ComponentTable t{};
    for (int32_t v = 0; v < 256; ++v) {
        int32_t r;
        if (amount <= 100) {
            r = (v - 127) * amount / 100 + 127;
        } else {
            const int32_t k = 200 - amount;
            r = v < 128 ? v * k / 100 : 255 - (255 - v) * k / 100;
        }
        t[static_cast<std::size_t>(v)] = static_cast<uint8_t>(std::clamp(r, 0, 255));
    }
    return t;
}

namespace {

// Writes table(source component) into `target` for every component: the colour table when the
// image has one, else the pixel bytes (both images of the same size and depth; they may be one).
void mapComponents(const Bitmap& source, Bitmap& target, const ComponentTable& table, ProgressSink* progress)
{
    ProgressReporter report(progress);
    report.reset();
    const int bits = bitmapBitsPerPixel(target);
    const int entries = paletteCount(bits);
    if (entries > 0) {
        for (int i = 0; i < entries; ++i) {
            report.row(i, entries);
            const PaletteEntry c = source.logicalPalette.entries[static_cast<std::size_t>(i)];
            setPaletteEntry(target, i, table[c.red], table[c.green], table[c.blue]);
        }
    } else if (target.hasPixels() && source.hasPixels()) {
        const int32_t H = bitmapHeight(target);
        const auto used = static_cast<std::size_t>(bitmapWidth(target)) * 3;
        forEachRowRun(H, target.stride, report, [&](int32_t begin, int32_t end) {
            // Rows from the top, as the user watches the progress.
            for (int32_t r = begin; r < end; ++r) {
                const uint8_t* s = pictureRow(source, r);
                uint8_t* d = pictureRow(target, r);
                for (std::size_t i = 0; i < used; ++i)
                    d[i] = table[s[i]];
            }
        });
    }
    report.reset();
}

} // namespace

void applyComponentTable(Bitmap& image, const ComponentTable& table, ProgressSink* progress)
{
    mapComponents(image, image, table, progress);
}

void adjustBrightness(Bitmap& image, int32_t amount, ProgressSink* progress)
{
    applyComponentTable(image, brightnessTable(amount), progress);
}

void adjustContrast(Bitmap& image, int32_t amount, ProgressSink* progress)
{
    applyComponentTable(image, contrastTable(amount), progress);
}

bool BrightnessContrastSession::begin(const Bitmap& image)
{
    original_ = Bitmap{};
    if (!image.hasPixels())
        return false;
    original_ = image.clone();
    return original_.hasPixels();
}

void BrightnessContrastSession::preview(Bitmap& image, int32_t brightness, int32_t contrast, ProgressSink* progress) const
{
    if (!active() || !image.hasPixels() || bitmapWidth(image) != bitmapWidth(original_) || bitmapHeight(image) != bitmapHeight(original_) ||
        bitmapBitsPerPixel(image) != bitmapBitsPerPixel(original_))
        return;
    // Brightness and then contrast of each component is one table: one pass from the copy gives
    // the same bytes as restoring the copy and running both.
    const ComponentTable b = brightnessTable(brightness);
    const ComponentTable k = contrastTable(contrast);
    ComponentTable both{};
    for (std::size_t v = 0; v < 256; ++v)
        both[v] = k[b[v]];
    if (paletteCount(bitmapBitsPerPixel(image)) > 0) {
        // The pixels of a palette image never change; only the copy's colour table is mapped.
        image.logicalPalette = original_.logicalPalette;
        *image.info = *original_.info;
    }
    mapComponents(original_, image, both, progress);
}

void BrightnessContrastSession::accept() { original_ = Bitmap{}; }

void BrightnessContrastSession::cancel(Bitmap& image)
{
    if (!active())
        return;
    image = std::move(original_);
    original_ = Bitmap{};
}
