#pragma once
// The core's rectangles (right and bottom the first column and row outside) and Qt's (left, top,
// width, height).

#include "ports/Rect.h"

#include <QRect>

inline QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

inline Rect fromQRect(const QRect& r) { return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
