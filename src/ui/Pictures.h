#pragma once
// The program's own pictures, drawn at run time: button faces, tab and tool icons, the decorative
// pictures of the pages and the two tool cursors.

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace Pictures {

enum class Tool { New, Open, SaveAs, OpenOld };

// The face of a picture button: a rounded, shaded plate with its caption; `pressed` shows it pushed
// in.
QPixmap buttonFace(const QString& caption, QSize size, bool pressed, QColor base);

QIcon toolIcon(Tool tool);
// Icon of tab `page` (0 "Scannen" … 5 "Drucken").
QIcon tabIcon(int page);
// The decorative picture of the green panel at the left of page `page`.
QPixmap pagePicture(int page, QSize size);
// The globe of the home-page button.
QPixmap globe(int size);
// The program's own picture, for the about box and the window icon.
QPixmap appPicture(int size);

// The cursors of the field editor's hand and magnifier tools (cursor numbers 9 and 11).
QCursor dragHandCursor();
QCursor magnifierCursor();

} // namespace Pictures
