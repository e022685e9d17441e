/*
 * Reads input pictures or forms and saves results for the batch commands, turning each failure
 * into a printed message plus an empty or false answer. A command can resolve its destination
 * first and so learn of an unusable extension before it reads anything; the format number found
 * then travels inside the PictureDestination to savePicture.
 */
#include "app/batch/BatchPictures.h"

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "document/FormDocument.h"
#include "raster/ImageFiles.h"
#include "text/UiText.h"

namespace {

// "möglich: .bmp .dib … .png", the save dialog's endings in its order.
std::string possibleEndings(const std::string& alsoPossible)
{
    std::string endings = text(FW_TEXT("BatchTexts", "möglich:"));
    for (const SaveFormatEntry& entry : kSaveFormats)
        endings += std::string(" ") + entry.ext;
    if (!alsoPossible.empty())
        endings += " " + alsoPossible;
    return endings;
}

} // namespace

std::optional<PictureDestination> pictureDestination(const std::string& path, const std::string& alsoPossible)
{
    const int formatNumber = saveFormatForPath(path);
    // 0 means that no save format matched, so a destination returned from here carries a nonzero
    // number.
    if (formatNumber == 0) {
        batchFail(text(FW_TEXT("BatchTexts", "unbekanntes Zielformat: %1 (%2)"), {path, possibleEndings(alsoPossible)}));
        return std::nullopt;
    }
    return PictureDestination{path, formatNumber};
}

bool savePicture(const Bitmap& picture, const PictureDestination& destination)
{
    const EncodeResult written = saveImageFile(picture, destination.path, destination.formatNumber, nullptr);
    if (!written.ok()) {
        batchFail(destination.path + ": " + imageErrorText(written.status));
        return false;
    }
    return true;
}

std::optional<Bitmap> readInputPicture(const std::string& path)
{
    DecodeResult read = readImageFile(path, nullptr);
    if (!read.ok()) {
        batchFail(path + ": " + imageErrorText(read.status));
        return std::nullopt;
    }
    // The image is a member of a local, which a plain return would not move implicitly.
    return std::move(read.image);
}

bool readFormOrPicture(const std::string& in, bool isForm, bool oldEncoding, FormDocument& form)
{
    if (isForm)
        return openInputForm(in, oldEncoding, form);
    std::optional<Bitmap> picture = readInputPicture(in);
    if (!picture)
        return false;
    // Reached only once the new picture has been read, so a failed read leaves the form's old
    // picture in place.
    releasePixels(form.image);
    form.image = std::move(*picture);
    form.resetRetouchSelection();
    return true;
}
