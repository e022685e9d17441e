/*
 * Loads a picture file into the document, and writes a picture under a name completed from the
 * chosen filter. Both ways reset the progress display before a message box can appear, and report
 * failure by that box and by false.
 */
#include "acquire/PictureFiles.h"

#include "acquire/AcquireTexts.h"
#include "acquire/AdoptScannedImage.h"
#include "document/FormDocument.h"
#include "raster/ImageFiles.h"

#include <filesystem>

bool openPicture(FormDocument& doc, const std::string& path, Dialogs& dialogs, ProgressSink* progress)
{
    Bitmap picture = openImageFile(path, progress);
    if (progress)
        progress->showProgress(0);
    if (!picture.hasPixels()) {
        dialogs.messageBox(AcquireTexts::kLoadFailed, AcquireTexts::kLoadFailedCaption, MsgIcon::Error,
                           MsgButtons::Ok);
        return false;
    }
    return adoptScannedImage(doc, std::move(picture));
}

std::string pictureSaveName(const std::string& chosen, int filterIndex)
{
    // Any ending counts, even one that does not match the filter: "seite.v2" stays as it is, while
    // "seite" gets the filter's extension. Without a filter entry the name stays as chosen.
    if (std::filesystem::path(chosen).has_extension())
        return chosen;
    const SaveFormatEntry* entry = saveFormatForFilterIndex(filterIndex);
    return entry ? chosen + entry->ext : chosen;
}

bool savePicture(const Bitmap& image, const std::string& chosen, int filterIndex, Dialogs& dialogs,
                  ProgressSink* progress)
{
    const std::string name = pictureSaveName(chosen, filterIndex);
    // Filter entry 1 is format number 3. The completed name is used for the message too, so the
    // user sees the real file name.
    const EncodeResult written = saveImageFile(image, name, filterIndex + 2, progress);
    if (progress)
        progress->showProgress(0);
    if (written.ok())
        return true;
    dialogs.messageBox(AcquireTexts::saveFailed(name, imageErrorText(written.status)), "", MsgIcon::Error,
                       MsgButtons::Ok);
    return false;
}
