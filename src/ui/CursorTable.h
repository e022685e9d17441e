#pragma once
// The program's own cursors under their numbers: 9 the dragging hand, 11 the magnifier of the field
// editor's tools.

#include <QCursor>

inline constexpr int kCursorDragHand = 9;
inline constexpr int kCursorMagnifier = 11;

// Makes the program's cursors; called once at start.
void registerCursors();
// Cursor `number`; the arrow for a number that is not registered.
QCursor programCursor(int number);
