// feldwerk-batch convert IN OUT: reads any picture the image library reads and writes it in the
// format that OUT's extension names (one of the formats of the save dialog).

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchPictures.h"
#include "app/batch/CommandLine.h"

#include <string>

namespace {

int runConvert(const BatchArgs& args)
{
    // No options: every argument is a file name.
    const std::optional<BatchArgs> files =
        readCommandLine(args, {.messagePrefix = "convert: ", .operands = OperandForm::Anything});
    if (!files)
        return 1;
    if (files->size() != 2)
        return batchFail("convert erwartet zwei Dateinamen: EINGABE AUSGABE");
    const std::string& in = (*files)[0];
    const std::string& out = (*files)[1];

    const std::optional<PictureDestination> destination = pictureDestination(out);
    if (!destination)
        return 1;
    const std::optional<Bitmap> picture = readInputPicture(in);
    if (!picture)
        return 1;
    return savePicture(*picture, *destination) ? 0 : 1;
}

} // namespace

extern const BatchCommand kConvertCommand{
    "convert", "convert EINGABE AUSGABE   ein Bild in das Format der Endung von AUSGABE umwandeln", runConvert};
