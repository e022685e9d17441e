/*
 * Registers a callback that reports the primary screen's colour depth, or 24 when there is no
 * screen.
 */
#include "platform/QtScreenDepth.h"

#include "raster/ImageLibrary.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int primaryScreenDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 24;
}
} // namespace

void installQtScreenDepth() { setScreenDepthProvider(&primaryScreenDepth); }
