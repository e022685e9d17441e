#pragma once
// The pictures of the batch commands: the one place that reads an input picture, and the one that
// saves a picture in the format its file name's extension names (one of the save dialog's formats).
// Each prints its message on failure (as batchFail does).

#include "raster/Bitmap.h"

#include <optional>
#include <string>

class FormDocument;

// Where a picture goes: the file and the save format its extension names.
struct PictureDestination {
    std::string path;
    int formatNumber = 0;
};

// The destination `path` names. When its extension names no format a picture is saved in, prints
// "unbekanntes Zielformat: PATH (möglich: .bmp … .png)" and answers nullopt; a command that also
// takes other endings names them in `alsoPossible` (".frm"), for the message.
std::optional<PictureDestination> pictureDestination(const std::string& path, const std::string& alsoPossible = {});

// Writes the picture; false after printing "PATH: REASON".
bool savePicture(const Bitmap& picture, const PictureDestination& destination);

// Any picture the image library reads; nullopt after printing "PATH: REASON".
std::optional<Bitmap> readInputPicture(const std::string& path);

// Reads IN into `form`: a form file as it is (`isForm`), otherwise a picture as a form without fields
// or reference points. False after the message, `form` then unchanged.
bool readFormOrPicture(const std::string& in, bool isForm, bool oldEncoding, FormDocument& form);
