#pragma once
// Reading the form file a batch command works on.

#include "document/FormDocument.h"

#include <string>

// Reads `file` into `doc`. On failure prints the one-line message (as batchFail does) and answers
// false; `doc` is then unchanged.
bool readBatchForm(const std::string& file, FormDocument& doc);
