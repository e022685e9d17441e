#include "retouch/BrightnessContrast.h"

#include "ports/ProgressSink.h"
#include "retouch/PackedPixels.h"
#include "retouch/RowWorkers.h"

#include <algorithm>
#include <cstring>

ComponentTable brightnessTable(int32_t solarf)
{
    solarf = std::clamp(solarf, kMinBrightness, kMaxBrightness);
    ComponentTable t{};
    for (int32_t v = 0; v < 256; ++v)
        t[static_cast<std::size_t>(v)] = static_cast<uint8_t>(std::clamp(v + solarf, 0, 255));
    return t;
}

ComponentTable contrastTable(int32_t solarf)
{
    solarf = std::clamp(solarf, kMinContrast, kMaxContrast);
    ComponentTable t{};
    for (int32_t v = 0; v < 256; ++v) {
        int32_t r;
        if (solarf <= 100) {
            r = (v - 127) * solarf / 100 + 127;
        } else {
            const int32_t k = 200 - solarf;
            r = v < 128 ? v * k / 100 : 255 - (255 - v) * k / 100;
        }
        t[static_cast<std::size_t>(v)] = static_cast<uint8_t>(std::clamp(r, 0, 255));
    }
    return t;
}

namespace {

// Writes table(source component) into `target` for every component: the colour table when the
// image has one, else the pixel bytes (both images of the same size and depth; they may be one).
void mapComponents(const dib& source, dib& target, const ComponentTable& table, ProgressSink* progress)
{
    ProgressReporter report(progress);
    report.reset();
    const int bits = DibTief(target);
    const int entries = paletteCount(bits);
    if (entries > 0) {
        for (int i = 0; i < entries; ++i) {
            report.row(i, entries);
            const rgb0_ c = source.pal.rgb0[static_cast<std::size_t>(i)];
            setPaletteEntry(target, i, table[c.red], table[c.green], table[c.blue]);
        }
    } else if (target.hasPixels() && source.hasPixels()) {
        const int32_t H = DibHoch(target);
        const auto used = static_cast<std::size_t>(DibBreit(target)) * 3;
        forEachRowRun(H, target.bytew, report, [&](int32_t begin, int32_t end) {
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

void applyComponentTable(dib& image, const ComponentTable& table, ProgressSink* progress)
{
    mapComponents(image, image, table, progress);
}

void Helligkeit(dib& image, int32_t solarf, ProgressSink* progress)
{
    applyComponentTable(image, brightnessTable(solarf), progress);
}

void Kontrast(dib& image, int32_t solarf, ProgressSink* progress)
{
    applyComponentTable(image, contrastTable(solarf), progress);
}

bool BrightnessContrastSession::begin(const dib& image)
{
    HKdi = dib{};
    if (!image.hasPixels())
        return false;
    HKdi = image.clone();
    return HKdi.hasPixels();
}

void BrightnessContrastSession::preview(dib& image, int32_t hell, int32_t kontrast, ProgressSink* progress) const
{
    if (!active() || !image.hasPixels() || DibBreit(image) != DibBreit(HKdi) || DibHoch(image) != DibHoch(HKdi) ||
        DibTief(image) != DibTief(HKdi))
        return;
    // Brightness and then contrast of each component is one table: one pass from the copy gives
    // the same bytes as restoring the copy and running both.
    const ComponentTable b = brightnessTable(hell);
    const ComponentTable k = contrastTable(kontrast);
    ComponentTable both{};
    for (std::size_t v = 0; v < 256; ++v)
        both[v] = k[b[v]];
    if (paletteCount(DibTief(image)) > 0) {
        // The pixels of a palette image never change; only the copy's colour table is mapped.
        image.pal = HKdi.pal;
        *image.pmi = *HKdi.pmi;
    }
    mapComponents(HKdi, image, both, progress);
}

void BrightnessContrastSession::accept() { HKdi = dib{}; }

void BrightnessContrastSession::cancel(dib& image)
{
    if (!active())
        return;
    image = std::move(HKdi);
    HKdi = dib{};
}
