/*
 * Translates a field font to a QFont and back, in points and within the sizes 1 to 1638. The way
 * back starts from a copy of an existing field font and overwrites what the dialog decides.
 */
#include "platform/QtFont.h"

#include <QFontInfo>

#include <algorithm>

QFont toQFont(const FieldFont& font)
{
    QFont f(QString::fromStdString(font.name));
    f.setPointSize(std::clamp(font.size, 1, 1638));
    f.setBold(font.style & FieldFont::Bold);
    f.setItalic(font.style & FieldFont::Italic);
    f.setUnderline(font.style & FieldFont::Underline);
    f.setStrikeOut(font.style & FieldFont::StrikeOut);
    if (font.pitch == FieldFont::FixedPitch)
        f.setFixedPitch(true);
    return f;
}

FieldFont fieldFontFrom(const QFont& chosen, const FieldFont& base)
{
    FieldFont f = base;
    f.name = chosen.family().toStdString();
    // A QFont sized in pixels reports -1 for both point sizes and so ends at 10 points.
    const int points = chosen.pointSize() > 0 ? chosen.pointSize()
                                              : static_cast<int>(chosen.pointSizeF() > 0 ? chosen.pointSizeF() + 0.5 : 10);
    f.size = std::clamp(points, 1, 1638);
    f.height = FieldFont::heightForSize(f.size);
    f.style = static_cast<uint8_t>((chosen.bold() ? FieldFont::Bold : 0) | (chosen.italic() ? FieldFont::Italic : 0) |
                                   (chosen.underline() ? FieldFont::Underline : 0) |
                                   (chosen.strikeOut() ? FieldFont::StrikeOut : 0));
    // FixedPitch in `base` must not outlive the choice of a proportional font; other pitches are
    // kept.
    const uint8_t keptPitch = base.pitch == FieldFont::FixedPitch ? uint8_t{FieldFont::DefaultPitch} : base.pitch;
    f.pitch = chosen.fixedPitch() ? uint8_t{FieldFont::FixedPitch} : keptPitch;
    return f;
}
