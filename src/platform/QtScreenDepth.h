#pragma once
// Tells the image library how deep the screen is (getglbpp), from Qt's primary screen.

void installQtScreenDepth();
