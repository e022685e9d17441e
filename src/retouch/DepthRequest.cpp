/*
 * Parses a one-word depth request and carries it out. The word is split at its colons, the first
 * piece must be a known depth, and the rest are gathered in any order before their combinations
 * are checked, because a rule such as the one for halftone needs both depth and palette. A refused
 * word yields no request and a message; only a complete request reaches the conversion.
 */
#include "retouch/DepthRequest.h"

#include "retouch/DepthTexts.h"

#include <vector>

namespace {

constexpr std::string_view kPrefix = "depth:";

// Empty pieces are kept, so "8:" gives "8" and "", and the parser then refuses the empty one as an
// unknown option. The views point into the caller's text and are valid only as long as it is.
std::vector<std::string_view> splitColons(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
        if (colon == std::string_view::npos)
            return parts;
        // After a trailing colon, start equals the text's length, which substr still accepts and
        // answers with an empty piece.
        start = colon + 1;
    }
}

// `reason` names the word as %1.
std::optional<DepthRequest> fail(std::string& error, UiText reason, std::string_view word)
{
    error = text(reason, {word});
    return std::nullopt;
}

} // namespace

std::optional<DepthRequest> parseDepthRequest(std::string_view word, std::string& error)
{
    error.clear();
    // The empty error tells the caller that this is some other word, not a malformed request.
    if (word.substr(0, kPrefix.size()) != kPrefix)
        return std::nullopt;
    const std::vector<std::string_view> parts = splitColons(word.substr(kPrefix.size()));

    DepthRequest request;
    const std::string_view bits = parts.front();
    // Comparing whole strings first means stoi sees only these four values and cannot throw; "08"
    // or "+8" is refused.
    if (bits == "1" || bits == "4" || bits == "8" || bits == "24")
        request.bits = std::stoi(std::string(bits));
    else
        return fail(error, DepthTexts::kBadBits, word);

    bool standard = false, noWindowsColours = false, method = false;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        bool* seen = nullptr;
        if (part == "standard") {
            seen = &standard;
        } else if (part == "no-windows-colours") {
            seen = &noWindowsColours;
        } else if (part == "nearest" || part == "halftone" || part == "fs") {
            // Methods exclude one another, so they share one flag: "fs:fs" is refused here just
            // like "fs:nearest".
            if (method)
                return fail(error, DepthTexts::kTwoMethods, word);
            method = true;
            request.settings.mapping = part == "nearest" ? kMappingNearest
                                    : part == "halftone" ? kMappingHalftone
                                                         : kMappingFloydSteinberg;
            continue;
        } else {
            return fail(error, DepthTexts::kUnknownOption, word);
        }
        // seen points to the flag of the option just read, so one test catches a repeat of either
        // option.
        if (*seen)
            return fail(error, DepthTexts::kTwice, word);
        *seen = true;
    }

    // The dialog's rules: the palette buttons only for 16 and 256 colours, the halftone only with
    // the standard palette at 256 colours, the Windows colours only with the optimised palette.
    if (request.bits == 24 && parts.size() > 1)
        return fail(error, DepthTexts::kOptionsOnlyWhenLowering, word);
    if (standard && request.bits == 1)
        return fail(error, DepthTexts::kStandardNeedsPalette, word);
    // The default mapping is Floyd–Steinberg, so this applies only when halftone was written out:
    // "8:standard:halftone" passes, "8:halftone" does not.
    if (request.settings.mapping == kMappingHalftone && (request.bits != 8 || !standard))
        return fail(error, DepthTexts::kHalftoneNeedsStandard, word);
    if (noWindowsColours && (request.bits != 8 || standard))
        return fail(error, DepthTexts::kWindowsColoursNeedOptimised, word);
    request.settings.optimisedPalette = !standard;
    request.settings.withSystemColours = !noWindowsColours;
    return request;
}

bool applyDepthRequest(Bitmap& image, const DepthRequest& request, std::string& error, ProgressSink* progress,
                       uint32_t seed)
{
    error.clear();
    const int current = bitmapBitsPerPixel(image);
    // An equal depth counts as success and leaves the settings unused; raiseDepth would give no
    // image for it and report failure.
    if (request.bits == current)
        return true;
    const bool done = request.bits < current ? lowerDepth(image, request.bits, request.settings, progress)
                                             : raiseDepth(image, request.bits, progress, seed);
    if (!done)
        error = text(DepthTexts::kNotConverted, {std::to_string(current), std::to_string(request.bits)});
    return done;
}
