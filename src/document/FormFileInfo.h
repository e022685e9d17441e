#pragma once
// A form file's whole contents as one JSON object (feldwerk-batch info):
// {"point1", "point2", "mm", "shift", "fields", "records", "image"}, the image described by its
// size, depth, stored colour table and a digest of its rows as the file stores them.

#include "document/FormFile.h"

#include <nlohmann/json.hpp>

#include <span>
#include <string>

// The pixel rows as the file stores them: row 0 first, `stride` bytes each.
std::span<const uint8_t> storedRows(const Bitmap& d);

// `rowsSha256` is the digest of storedRows(form.image) in lower-case hex; the caller computes it.
nlohmann::ordered_json formFileInfo(const FormFileContents& form, const std::string& rowsSha256);
