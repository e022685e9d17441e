#pragma once
// Running feldwerk-batch from a test, as a script runs it.

#include "document/FormFile.h"
#include "raster/ImageLibrary.h"
#include "support/PeerTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

inline PeerRun batch(std::vector<std::string> args)
{
    args.insert(args.begin(), FELDWERK_BATCH);
    return runPeer(args);
}

// Every failure: status 1, one line on stderr that names the program, nothing on stdout.
inline void expectBatchFailure(const std::vector<std::string>& args)
{
    std::string shown;
    for (const auto& a : args)
        shown += a + " ";
    SCOPED_TRACE(shown);
    const PeerRun run = batch(args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_EQ(run.errors.rfind("feldwerk-batch: ", 0), 0u) << run.errors;
    EXPECT_TRUE(run.output.empty());
}

// The form in a file as the program reads it; an empty form when it cannot be read.
inline FormDocument readForm(const std::filesystem::path& p)
{
    FormReadResult read = readFormFile(p, false, nullptr);
    FormDocument doc;
    if (read)
        adoptForm(doc, std::move(*read.form));
    return doc;
}

// Two pictures of the same size and depth that show the same pixels.
inline bool samePixels(const Bitmap& a, const Bitmap& b)
{
    if (bitmapWidth(a) != bitmapWidth(b) || bitmapHeight(a) != bitmapHeight(b) || bitmapBitsPerPixel(a) != bitmapBitsPerPixel(b))
        return false;
    for (int32_t y = 0; y < bitmapHeight(a); ++y)
        for (int32_t x = 0; x < bitmapWidth(a); ++x)
            if (getPixel(a, x, y) != getPixel(b, x, y))
                return false;
    return true;
}
