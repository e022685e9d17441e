/*
 * Hands over a function giving the primary screen's depth, with 24 when no screen exists.
 */
#include "platform/ScreenDepth.h"

#include "raster/Pixkern3.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int screenDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 24;
}
} // namespace

void installScreenDepthProvider() { setScreenDepthProvider(&screenDepth); }
