// feldwerk-batch convert IN OUT: reads any picture the image library reads and writes it in the
// format that OUT's extension names (one of the formats of the save dialog).

#include "app/batch/BatchCommands.h"

#include "raster/ImageFiles.h"

#include <string>

namespace {

int runConvert(const BatchArgs& args)
{
    if (args.size() != 2)
        return batchFail("convert erwartet zwei Dateinamen: EINGABE AUSGABE");
    const std::string& in = args[0];
    const std::string& out = args[1];
    const int formatNumber = saveFormatForPath(out);
    if (formatNumber == 0)
        return batchFail("unbekanntes Zielformat: " + out + " (" + kSaveExtensionsHint + ")");
    const DecodeResult read = readImageFile(in, nullptr);
    if (!read.ok())
        return batchFail(in + ": " + imageErrorText(read.status));
    const EncodeResult written = saveImageFile(read.image, out, formatNumber, nullptr);
    if (!written.ok())
        return batchFail(out + ": " + imageErrorText(written.status));
    return 0;
}

} // namespace

extern const BatchCommand kConvertCommand{
    "convert", "convert EINGABE AUSGABE   ein Bild in das Format der Endung von AUSGABE umwandeln", runConvert};
