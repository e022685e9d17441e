#pragma once
// The operations of `feldwerk-batch image`: each word of the command line after IN and OUT names
// one operation, which a parser turns into something to apply to the image.

#include "raster/dib.h"

#include <functional>
#include <optional>
#include <string>

struct ImageOp { std::string word; std::function<bool(dib& image, std::string& error)> apply; };
// nullopt and an empty error: not an operation this parser knows; nullopt and an error: malformed.
std::optional<ImageOp> parseTransformOp(const std::string& word, std::string& error);
// depth:BITS[:standard][:nearest|:halftone|:fs][:no-windows-colours]
std::optional<ImageOp> parseDepthOp(const std::string& word, std::string& error);
