#pragma once
// Tells the image library how deep the screen is (screenBitsPerPixel), from Qt's primary screen.

void installQtScreenDepth();
