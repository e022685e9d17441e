// The colour depth operation of `feldwerk-batch image`:
// depth:BITS[:standard][:nearest|:halftone|:fs][:no-windows-colours], with the defaults the
// reduction dialog opens with.

#include "app/batch/ImageOperations.h"

#include "retouch/DepthRequest.h"

std::optional<ImageOperation> parseDepthOperation(const std::string& word, std::string& error)
{
    std::optional<DepthRequest> request = parseDepthRequest(word, error);
    if (!request)
        return std::nullopt;
    return ImageOperation{word, [request = *request](FormDocument& form, std::string& failure, std::string&) {
                              return applyDepthRequest(form.image, request, failure);
                          }};
}
