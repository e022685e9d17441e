#pragma once
// The retouch commands on the document image. Each builds the new image completely and replaces
// the document's image only then; a failure leaves image and selection as they were and says so.
// The fields, the boxes of the records' values and the reference points follow the picture
// (PictureChange); fields that would leave it are kept inside, and a message names them.
// Each returns true when the image was replaced; the caller then shows it.

#include "raster/Bitmap.h"
#include "retouch/PictureChange.h"
#include "retouch/RetouchDialogs.h"

class Dialogs;
class FormDocument;
class ProgressSink;

// "&Rand abschneiden": the selection becomes the image, the selection then covers it all.
bool cropToSelection(FormDocument& doc, Dialogs& dialogs, ProgressSink* progress);
// "&Gerade ausrichten": the measured skew turned away, the corners in the bed's colour; a page
// that is straight already (or whose skew cannot be told) stays as it is, and a message says so.
bool straightenScan(FormDocument& doc, Dialogs& dialogs, ProgressSink* progress);
// "Auf &Papierkante zuschneiden": the picture cut to the sheet on the scanner bed; without a bed
// around the sheet it stays as it is, and a message says so. The selection then covers it all.
bool cropToPaper(FormDocument& doc, Dialogs& dialogs, ProgressSink* progress);
// "&Horizontal spiegeln" (left–right) and "&Vertikal spiegeln" (top–bottom); the selection stays.
bool flipPictureHorizontally(FormDocument& doc, Dialogs& dialogs, ProgressSink* progress);
bool flipPictureVertically(FormDocument& doc, Dialogs& dialogs, ProgressSink* progress);

// The rotation a choice of the dialog means ("90" with "Rechts" a quarter turn clockwise, "270"
// with "Rechts" counter-clockwise, "180" whatever the direction, "Frei:" by `degrees`); no pixels
// when the new image cannot be made.
Bitmap rotateImage(const Bitmap& image, const RotateChoice& choice, ProgressSink* progress);
// What that rotation of a picture of `width` × `height` into one of `newWidth` × `newHeight` does to
// the places on it.
PictureChange rotationChange(const RotateChoice& choice, int32_t width, int32_t height, int32_t newWidth,
                             int32_t newHeight);
// "R&otieren...": the swatch starts white for true-colour images (and shows with "&Farbe"), black
// for images with a colour table (hidden); `choice` keeps the user's direction and angle.
bool rotatePicture(FormDocument& doc, Dialogs& dialogs, RetouchDialogs& retouchDialogs, RotateChoice& choice,
                    ProgressSink* progress);
// "&Größe...": `interpolate` keeps the user's "Farbwerte interpolieren".
bool resizePicture(FormDocument& doc, Dialogs& dialogs, RetouchDialogs& retouchDialogs, bool& interpolate,
                  ProgressSink* progress);
// "Helligkeit und &Kontrast...": previews on the document image; OK keeps the last preview,
// anything else restores the image exactly. `changed` is called after every preview.
bool adjustBrightnessContrast(FormDocument& doc, Dialogs& dialogs, RetouchDialogs& retouchDialogs, ProgressSink* progress,
                   const std::function<void()>& changed = {});
