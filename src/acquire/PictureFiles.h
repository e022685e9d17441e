#pragma once
// "Bild öffnen..." and "Bild Speichern &unter..." after their file dialogs.

#include "ports/Dialogs.h"
#include "ports/ProgressSink.h"

#include <string>

class FormDocument;
struct Bitmap;

// Reads the picture `path` and makes it the document's image (fields, records and reference points
// stay). Returns true when the image was replaced; otherwise shows "Die Datei konnte nicht geladen
// werden!" and the old image stays. The progress display is cleared afterwards.
bool openPicture(FormDocument& doc, const std::string& path, Dialogs& dialogs, ProgressSink* progress);

// The name a picture is saved under: as chosen, or, without an extension, with the extension of
// the chosen filter entry (1..12) appended.
std::string pictureSaveName(const std::string& chosen, int filterIndex);

// Writes `image` in the format of filter entry `filterIndex` (format number filterIndex + 2) to
// pictureSaveName(chosen, filterIndex). On failure says why and returns false; a file of that name
// is then unchanged.
bool savePicture(const Bitmap& image, const std::string& chosen, int filterIndex, Dialogs& dialogs,
                  ProgressSink* progress);
