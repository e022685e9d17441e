// feldwerk-batch image [--old-encoding] IN OUT OPERATION...: reads a picture or a form file,
// applies the operations from left to right to the picture and writes the result: a form file when
// OUT ends in .frm (the fields and reference points having followed the picture), else the picture
// in the format of OUT's extension. Every operation is checked before anything is read, so a
// mistyped one writes nothing.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "app/batch/BatchPictures.h"
#include "app/batch/CommandLine.h"
#include "app/batch/ImageOperations.h"

#include "shell/DroppedFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>
#include "text/UiText.h"

namespace {

using OperationParser = std::optional<ImageOperation> (*)(const std::string& word, std::string& error);

// The parsers asked in turn for each operation.
const OperationParser kOperationParsers[] = {parseTransformOperation, parseDepthOperation};

bool hasFormExtension(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".frm";
}

// A remark that is no failure: "feldwerk-batch: Hinweis: …" on stderr.
void printNote(const std::string& note)
{
    std::cerr << "feldwerk-batch: " << text(FW_TEXT("BatchTexts", "Hinweis: %1"), {note}) << std::endl;
}

// The operation a word names; nullopt after the message when it names none or is malformed.
std::optional<ImageOperation> parseOperation(const std::string& word)
{
    std::string error;
    for (const OperationParser parse : kOperationParsers) {
        std::optional<ImageOperation> operation = parse(word, error);
        if (operation)
            return operation;
        if (!error.empty()) {
            batchFail(error);
            return std::nullopt;
        }
    }
    batchFail(text(FW_TEXT("BatchTexts", "unbekannte Operation \"%1\""), {word}));
    return std::nullopt;
}

// Whether IN is a form file: by its ending, or else (a regular file checked first, since a named
// pipe without a writer would wait for ever) by its first bytes. Nullopt after the message when IN
// is no regular file.
std::optional<bool> inputIsForm(const std::string& in)
{
    if (hasFormExtension(in))
        return true;
    std::error_code error;
    if (!std::filesystem::is_regular_file(in, error)) {
        batchFail(std::filesystem::exists(in, error) ? text(FW_TEXT("BatchTexts", "%1: keine gewöhnliche Datei"), {in})
                                                      : text(FW_TEXT("BatchTexts", "%1: Datei nicht gefunden"), {in}));
        return std::nullopt;
    }
    return droppedFileKind(in) == DroppedFileKind::Form;
}

int runImage(const BatchArgs& args)
{
    bool oldEncoding = false;
    // Options come first; from IN on, every word is a file name or an operation.
    const std::optional<BatchArgs> words =
        readCommandLine(args, {.messagePrefix = "image: ",
                               .options = {switchOption("--old-encoding", oldEncoding)},
                               .operands = OperandForm::Anything,
                               .optionsBeforeOperandsOnly = true});
    if (!words)
        return 1;
    if (words->size() < 3)
        return batchFail(text(FW_TEXT("BatchTexts", "image erwartet EINGABE AUSGABE und mindestens eine Operation")));
    const std::string& in = (*words)[0];
    const std::string& out = (*words)[1];
    const bool outputIsForm = hasFormExtension(out);
    std::optional<PictureDestination> pictureOut;
    if (!outputIsForm) {
        pictureOut = pictureDestination(out, ".frm");
        if (!pictureOut)
            return 1;
    }

    std::vector<ImageOperation> operations;
    for (std::size_t i = 2; i < words->size(); ++i) {
        std::optional<ImageOperation> operation = parseOperation((*words)[i]);
        if (!operation)
            return 1;
        operations.push_back(std::move(*operation));
    }

    const std::optional<bool> isForm = inputIsForm(in);
    if (!isForm)
        return 1;
    if (outputIsForm && !*isForm)
        return batchFail(text(FW_TEXT("BatchTexts", "image: %1 ist kein Formular; eine Formulardatei (.frm) entsteht nur "
                                                    "aus einer Formulardatei (für ein Bild eine Bild-Endung angeben)"),
                              {in}));

    FormDocument form;
    if (!readFormOrPicture(in, *isForm, oldEncoding, form))
        return 1;
    std::vector<std::string> notes;
    for (const ImageOperation& operation : operations) {
        std::string error;
        std::string note;
        if (!operation.apply(form, error, note))
            return batchFail(error.empty() ? text(FW_TEXT("BatchTexts", "%1: fehlgeschlagen"), {operation.word}) : error);
        if (!note.empty())
            notes.push_back(std::move(note));
    }

    if (outputIsForm) {
        if (!writeOutputForm(form, out))
            return 1;
        // Only a form keeps its fields, so only then is where they went worth a word.
        for (const std::string& note : notes)
            printNote(note);
        return 0;
    }
    return savePicture(form.image, *pictureOut) ? 0 : 1;
}

} // namespace

extern const BatchCommand kImageCommand{
    "image",
    FW_TEXT("BatchTexts", "image [--old-encoding] EINGABE AUSGABE OP...   Bild oder Formular bearbeiten: flip-h flip-v "
                          "rotate-left rotate-right rotate-180 rotate:WINKEL[:right][:bg=RRGGBB] resize:BxH[:interpolate] "
                          "crop:L,O,R,U deskew crop-paper brightness:N contrast:N "
                          "depth:BITS[:standard][:nearest|:halftone|:fs][:no-windows-colours]"),
    runImage};
