#pragma once
// The operations of `feldwerk-batch image`: each word of the command line after IN and OUT names
// one operation, which a parser turns into something to apply to the picture of a form. A picture
// file is worked on as a form without fields or reference points.

#include "document/FormDocument.h"

#include <functional>
#include <optional>
#include <string>

// `apply` changes the form's picture; one that changes its geometry moves the fields, the boxes of
// the records' values and the reference points with it, and names in `note` the fields it had to
// keep inside the new picture (empty when none). False with `error` when it failed; the form is
// then unchanged.
struct ImageOperation {
    std::string word;
    std::function<bool(FormDocument& form, std::string& error, std::string& note)> apply;
};
// nullopt and an empty error: not an operation this parser knows; nullopt and an error: malformed.
std::optional<ImageOperation> parseTransformOperation(const std::string& word, std::string& error);
// depth:BITS[:standard][:nearest|:halftone|:fs][:no-windows-colours]
std::optional<ImageOperation> parseDepthOperation(const std::string& word, std::string& error);
