#include "raster/FieldText.h"

#include "text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <vector>

uint32_t fieldTextFlags(int32_t multiline, int32_t alignment)
{
    uint32_t flags = TextFlags::Left;
    if (multiline != 0)
        flags |= TextFlags::WordBreak;
    if (alignment == 1)
        flags |= TextFlags::Center;
    else if (alignment == 2)
        flags |= TextFlags::Right;
    return flags;
}

int32_t printFontHeight(int32_t points, int32_t dpi)
{
    return static_cast<int32_t>(-((int64_t{points} * dpi) / 72));
}

Rect boxCell(const Rect& box, int32_t cells, int32_t index)
{
    const int64_t width = int64_t{box.right} - box.left;
    const auto edge = [&](int32_t i) { return static_cast<int32_t>(box.left + width * i / cells); };
    return Rect{edge(index), box.top, edge(index + 1), box.bottom};
}

namespace {

void selectAt(DeviceContext& dc, const FieldFont& font, int32_t deviceHeight)
{
    FieldFont f = font;
    f.height = deviceHeight;
    dc.selectFont(f);
}

int32_t widthOf(const Rect& r) { return r.right - r.left; }
int32_t heightOf(const Rect& r) { return r.bottom - r.top; }

// The characters of a text as cells take them: one code point each, a combining accent staying with
// the character before it (a decomposed umlaut is one character).
std::vector<std::string> cellCharacters(const std::string& text)
{
    std::vector<std::string> characters;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = utf8::decode(text, pos);
        const bool combining = (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
                               (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
                               (cp >= 0xFE20 && cp <= 0xFE2F);
        if (combining && !characters.empty())
            characters.back().append(text, start, pos - start);
        else
            characters.emplace_back(text, start, pos - start);
    }
    return characters;
}

bool isControl(const std::string& character)
{
    return character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x20;
}

// The first cell a text of `count` characters takes in `cells` cells.
int32_t firstCell(int32_t cells, std::size_t count, int32_t alignment)
{
    if (count >= static_cast<std::size_t>(cells))
        return 0;
    const auto spare = cells - static_cast<int32_t>(count);
    return alignment == 1 ? spare / 2 : alignment == 2 ? spare : 0;
}

constexpr uint32_t kCellFlags = TextFlags::Center | TextFlags::VCenter | TextFlags::SingleLine;

// Whether the text fits at the selected font, and by how much the font would have to shrink to
// make it fit (a factor below 1; an estimate, shrinking checks again).
struct Measure {
    bool fits = true;
    double scale = 1.0;
};

Measure measureAt(DeviceContext& dc, const std::string& text, const std::vector<std::string>& characters,
                  const Rect& box, const FieldTextLayout& layout)
{
    Measure m;
    const int32_t boxWidth = widthOf(box), boxHeight = heightOf(box);
    const auto need = [&](int32_t have, int32_t room, bool mayTouch) {
        if (have <= 0)
            return;
        if (mayTouch ? have > room : have >= room) {
            m.fits = false;
            m.scale = std::min(m.scale, room <= 0 ? 0.0 : static_cast<double>(room) / have);
        }
    };
    if (layout.fitting.cells > 0) {
        const int32_t cells = layout.fitting.cells;
        if (characters.size() > static_cast<std::size_t>(cells))
            m.fits = false;  // no size makes room for more characters than cells
        const std::size_t shown = std::min(characters.size(), static_cast<std::size_t>(cells));
        const int32_t first = firstCell(cells, characters.size(), layout.alignment);
        for (std::size_t i = 0; i < shown; ++i) {
            if (isControl(characters[i]) || characters[i] == " ")
                continue;
            const Rect cell = boxCell(box, cells, first + static_cast<int32_t>(i));
            const Rect needed = dc.measureText(characters[i], cell, kCellFlags);
            need(widthOf(needed), widthOf(cell), true);
            need(heightOf(needed), boxHeight, true);
        }
        return m;
    }
    if (text.empty())
        return m;
    const uint32_t flags = fieldTextFlags(layout.multiline, layout.alignment);
    const Rect needed = dc.measureText(text, box, flags);
    // One line must stay short of the box's right edge; wrapped lines may fill the box.
    need(widthOf(needed), boxWidth, layout.multiline != 0);
    if (layout.multiline != 0 && heightOf(needed) > boxHeight && heightOf(needed) > 0) {
        // Wrapped text shrinks in both directions: its area goes with the square of the size.
        m.fits = false;
        m.scale = std::min(m.scale, std::sqrt(static_cast<double>(std::max(boxHeight, 0)) / heightOf(needed)));
    } else {
        need(heightOf(needed), boxHeight, true);
    }
    return m;
}

// The device height of the font at `halfPoints` half points, from the height at its own size.
int32_t heightAtHalfPoints(int32_t ownHeight, int32_t ownPoints, int32_t halfPoints)
{
    const int64_t scaled = int64_t{ownHeight} * halfPoints / (int64_t{ownPoints} * 2);
    if (scaled == 0)
        return ownHeight < 0 ? -1 : 1;
    return static_cast<int32_t>(scaled);
}

} // namespace

FittedFieldText fitFieldText(DeviceContext& dc, const FieldFont& font, int32_t deviceHeight, const std::string& text,
                             const Rect& box, const FieldTextLayout& layout)
{
    const std::vector<std::string> characters =
        layout.fitting.cells > 0 ? cellCharacters(text) : std::vector<std::string>{};
    selectAt(dc, font, deviceHeight);
    const Measure own = measureAt(dc, text, characters, box, layout);
    if (own.fits || layout.fitting.fit != TextFit::Shrink || font.size * 2 <= kSmallestShrinkHalfPoints)
        return {deviceHeight, own.fits};
    // Start at the size the measure suggests: when it fits, go up half a point at a time while the
    // text still fits; when not, go down until it does. So the size is the largest that fits (text
    // does not grow exactly with its size, and wrapped lines jump), with few measurements.
    const int32_t ownHalfPoints = font.size * 2;
    const auto fitsAt = [&](int32_t halfPoints) {
        selectAt(dc, font, heightAtHalfPoints(deviceHeight, font.size, halfPoints));
        return measureAt(dc, text, characters, box, layout).fits;
    };
    int32_t halfPoints = static_cast<int32_t>(std::floor(ownHalfPoints * own.scale));
    halfPoints = std::clamp(halfPoints, kSmallestShrinkHalfPoints, ownHalfPoints - 1);
    if (fitsAt(halfPoints)) {
        while (halfPoints + 1 < ownHalfPoints && fitsAt(halfPoints + 1))
            ++halfPoints;
        return {heightAtHalfPoints(deviceHeight, font.size, halfPoints), true};
    }
    while (halfPoints > kSmallestShrinkHalfPoints) {
        --halfPoints;
        if (fitsAt(halfPoints))
            return {heightAtHalfPoints(deviceHeight, font.size, halfPoints), true};
    }
    return {heightAtHalfPoints(deviceHeight, font.size, kSmallestShrinkHalfPoints), false};
}

FittedFieldText drawFieldText(DeviceContext& dc, const FieldFont& font, int32_t deviceHeight, const std::string& text,
                              const Rect& box, const FieldTextLayout& layout)
{
    const FittedFieldText fitted = fitFieldText(dc, font, deviceHeight, text, box, layout);
    selectAt(dc, font, fitted.deviceHeight);
    dc.setTextColor(font.color);
    dc.setTextBackground(TextBackground::Transparent);
    if (layout.fitting.cells <= 0) {
        dc.drawText(text, box, fieldTextFlags(layout.multiline, layout.alignment) & ~TextFlags::NoClip);
        return fitted;
    }
    const int32_t cells = layout.fitting.cells;
    const std::vector<std::string> characters = cellCharacters(text);
    const int32_t first = firstCell(cells, characters.size(), layout.alignment);
    for (std::size_t i = 0; i < characters.size() && first + static_cast<int32_t>(i) < cells; ++i) {
        if (isControl(characters[i]) || characters[i] == " ")
            continue;
        dc.drawText(characters[i], boxCell(box, cells, first + static_cast<int32_t>(i)), kCellFlags);
    }
    return fitted;
}
