// feldwerk-batch image IN OUT OP...: reads a picture, applies the operations from left to right
// and writes the result in the format of OUT's extension. Every operation is checked before the
// picture is read, so a mistyped one writes nothing.

#include "app/batch/BatchCommands.h"
#include "app/batch/ImageOps.h"

#include "raster/ImageFiles.h"

#include <string>
#include <vector>

namespace {

using OpParser = std::optional<ImageOp> (*)(const std::string& word, std::string& error);

// The parsers asked in turn for each operation.
const OpParser kParsers[] = {parseTransformOp, parseDepthOp};

int runImage(const BatchArgs& args)
{
    if (args.size() < 3)
        return batchFail("image erwartet EINGABE AUSGABE und mindestens eine Operation");
    const std::string& in = args[0];
    const std::string& out = args[1];
    const int formatNumber = saveFormatForPath(out);
    if (formatNumber == 0)
        return batchFail("unbekanntes Zielformat: " + out + " (" + kSaveExtensionsHint + ")");

    std::vector<ImageOp> ops;
    for (std::size_t i = 2; i < args.size(); ++i) {
        std::optional<ImageOp> op;
        std::string error;
        for (const OpParser parse : kParsers) {
            op = parse(args[i], error);
            if (op || !error.empty())
                break;
        }
        if (!error.empty())
            return batchFail(error);
        if (!op)
            return batchFail("unbekannte Operation \"" + args[i] + "\"");
        ops.push_back(std::move(*op));
    }

    DecodeResult read = readImageFile(in, nullptr);
    if (!read.ok())
        return batchFail(in + ": " + imageErrorText(read.status));
    dib image = std::move(read.image);
    for (const ImageOp& op : ops) {
        std::string error;
        if (!op.apply(image, error))
            return batchFail(error.empty() ? op.word + ": fehlgeschlagen" : error);
    }
    const EncodeResult written = SaveDib(image, out, formatNumber, nullptr);
    if (!written.ok())
        return batchFail(out + ": " + imageErrorText(written.status));
    return 0;
}

} // namespace

extern const BatchCommand kImageCommand{
    "image",
    "image EINGABE AUSGABE OP...   Bild bearbeiten: flip-h flip-v rotate-left rotate-right rotate-180 "
    "rotate:WINKEL[:right][:bg=RRGGBB] resize:BxH[:interpolate] crop:L,O,R,U brightness:N contrast:N "
    "depth:BITS[:standard][:nearest|:halftone|:fs][:no-windows-colours]",
    runImage};
