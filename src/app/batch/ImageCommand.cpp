// feldwerk-batch image [--old-encoding] IN OUT OP...: reads a picture or a form file, applies the
// operations from left to right to the picture and writes the result: a form file when OUT ends in
// .frm (the fields and reference points having followed the picture), else the picture in the format
// of OUT's extension. Every operation is checked before anything is read, so a mistyped one writes
// nothing.

#include "app/batch/BatchCommands.h"
#include "app/batch/ImageOps.h"

#include "document/FormFile.h"
#include "document/FormFileTexts.h"
#include "raster/ImageFiles.h"
#include "shell/DroppedFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

using OpParser = std::optional<ImageOp> (*)(const std::string& word, std::string& error);

// The parsers asked in turn for each operation.
const OpParser kParsers[] = {parseTransformOp, parseDepthOp};

bool endsInFrm(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".frm";
}

// A remark that is no failure: "feldwerk-batch: Hinweis: …" on stderr.
void batchNote(const std::string& note) { std::cerr << "feldwerk-batch: Hinweis: " << note << std::endl; }

// A form file is known by its ending or by its first bytes.
bool isFormFile(const std::string& path)
{
    return endsInFrm(path) || droppedFileKind(path) == DroppedFileKind::Form;
}

// Reads IN: a form file as it is, a picture as a form without fields or reference points.
bool readInput(const std::string& in, bool formIn, bool oldEncoding, FormDocument& form)
{
    if (formIn) {
        FormReadResult result = readFormFile(in, oldEncoding, nullptr);
        if (!result) {
            batchFail("Formular " + in + " konnte nicht geöffnet werden. " + FormFileTexts::reason(result.status));
            return false;
        }
        adoptForm(form, std::move(*result.form));
        return true;
    }
    DecodeResult read = readImageFile(in, nullptr);
    if (!read.ok()) {
        batchFail(in + ": " + imageErrorText(read.status));
        return false;
    }
    releasePixels(form.image);
    form.image = std::move(read.image);
    form.resetRetouchSelection();
    return true;
}

int runImage(const BatchArgs& allArgs)
{
    bool oldEncoding = false;
    BatchArgs args;
    for (const std::string& a : allArgs) {
        if (a == "--old-encoding" && args.empty())
            oldEncoding = true;
        else
            args.push_back(a);
    }
    if (args.size() < 3)
        return batchFail("image erwartet EINGABE AUSGABE und mindestens eine Operation");
    const std::string& in = args[0];
    const std::string& out = args[1];
    const bool formOut = endsInFrm(out);
    const int formatNumber = formOut ? 0 : saveFormatForPath(out);
    if (!formOut && formatNumber == 0)
        return batchFail("unbekanntes Zielformat: " + out + " (" + kSaveExtensionsHint + " .frm)");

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

    // Only a regular file is read: a FIFO without a writer would wait for ever.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(in, ec))
        return batchFail(in + ": " +
                         (std::filesystem::exists(in, ec) ? "keine gewöhnliche Datei" : "Datei nicht gefunden"));
    const bool formIn = isFormFile(in);
    if (formOut && !formIn)
        return batchFail("image: " + in + " ist kein Formular; eine Formulardatei (.frm) entsteht nur aus einer "
                                          "Formulardatei (für ein Bild eine Bild-Endung angeben)");

    FormDocument form;
    if (!readInput(in, formIn, oldEncoding, form))
        return 1;
    std::vector<std::string> notes;
    for (const ImageOp& op : ops) {
        std::string error;
        std::string note;
        if (!op.apply(form, error, note))
            return batchFail(error.empty() ? op.word + ": fehlgeschlagen" : error);
        if (!note.empty())
            notes.push_back(std::move(note));
    }

    if (formOut) {
        const FormFileStatus status = writeFormFile(form, out, nullptr);
        if (status != FormFileStatus::Ok)
            return batchFail("Formular konnte nicht unter " + out + " gespeichert werden. " +
                             FormFileTexts::reason(status));
        // Only a form keeps its fields, so only then is where they went worth a word.
        for (const std::string& note : notes)
            batchNote(note);
        return 0;
    }
    const EncodeResult written = saveImageFile(form.image, out, formatNumber, nullptr);
    if (!written.ok())
        return batchFail(out + ": " + imageErrorText(written.status));
    return 0;
}

} // namespace

extern const BatchCommand kImageCommand{
    "image",
    "image [--old-encoding] EINGABE AUSGABE OP...   Bild oder Formular bearbeiten: flip-h flip-v rotate-left "
    "rotate-right rotate-180 rotate:WINKEL[:right][:bg=RRGGBB] resize:BxH[:interpolate] crop:L,O,R,U "
    "brightness:N contrast:N depth:BITS[:standard][:nearest|:halftone|:fs][:no-windows-colours]",
    runImage};
