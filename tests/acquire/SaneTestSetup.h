#pragma once
// Test helpers of the scanning tests: SANE's "test" scanner from the project's own configuration
// folder (never the machine's, which would also search the network), and a PNG reader for the
// files of the second route.

#include "raster/Bitmap.h"

#include <string>

// SANE's test backend stops its reader thread with an asynchronous pthread_cancel; now and then (a
// few times in a hundred runs, on a loaded machine) the thread is cancelled inside malloc and the
// next sane_cancel waits for it forever. The test presets therefore run a test that times out again
// (CMakePresets.json: "repeat" after-timeout), with a timeout short enough for that.

// Points SANE at tests/acquire/sane (two "test" devices with an A4 area). Call before the first
// sane_init of the process; the scanimage program started by a test inherits it.
void useSaneTestScanners();

// Reads a PNG file into a Bitmap (grey: 8 bits, colour: 24 bits) with libpng; no pixels on failure.
Bitmap loadPngForTest(const std::string& path);
