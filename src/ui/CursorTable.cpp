/*
 * Keeps the cursors in one hash that registerCursors fills; before that call programCursor answers
 * with the arrow.
 */
#include "ui/CursorTable.h"

#include "ui/Pictures.h"

#include <QHash>

namespace {
QHash<int, QCursor>& table()
{
    // Built on the first call, not at program load.
    static QHash<int, QCursor> cursors;
    return cursors;
}
} // namespace

void registerCursors()
{
    table().insert(kCursorDragHand, Pictures::dragHandCursor());
    table().insert(kCursorMagnifier, Pictures::magnifierCursor());
}

QCursor programCursor(int number) { return table().value(number, QCursor(Qt::ArrowCursor)); }
