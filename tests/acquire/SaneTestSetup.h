#pragma once
// Test helpers of the scanning tests: SANE's "test" scanner from the project's own configuration
// folder (never the machine's, which would also search the network), and a PNG reader for the
// files of the second route.

#include "raster/Bitmap.h"

#include <string>

// Points SANE at tests/acquire/sane (two "test" devices with an A4 area). Call before the first
// sane_init of the process; the scanimage program started by a test inherits it.
void useSaneTestScanners();

// Reads a PNG file into a Bitmap (grey: 8 bits, colour: 24 bits) with libpng; no pixels on failure.
Bitmap loadPngForTest(const std::string& path);
