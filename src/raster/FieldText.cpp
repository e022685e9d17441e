#include "raster/FieldText.h"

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

namespace {
void selectAt(DeviceContext& dc, const FieldFont& font, int32_t deviceHeight)
{
    FieldFont f = font;
    f.height = deviceHeight;
    dc.selectFont(f);
}
} // namespace

void drawFieldText(DeviceContext& dc, const FieldFont& font, int32_t deviceHeight, const std::string& text,
                   const Rect& box, uint32_t flags)
{
    selectAt(dc, font, deviceHeight);
    dc.setTextColor(font.color);
    dc.setTextBackground(TextBackground::Transparent);
    dc.drawText(text, box, flags & ~TextFlags::NoClip);
}

int32_t fieldTextWidth(DeviceContext& dc, const FieldFont& font, int32_t deviceHeight, const std::string& text)
{
    selectAt(dc, font, deviceHeight);
    return dc.textExtent(text).width;
}
