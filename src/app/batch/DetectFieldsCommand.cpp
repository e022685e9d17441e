// feldwerk-batch detect-fields [--no-ocr] [--old-encoding] IN OUT.frm: finds the printed boxes of a
// picture or of a form's picture, proposes them as fields (named after their labels when tesseract
// with its German data is installed and --no-ocr is not given), keeps them all and writes the form
// to OUT. A form's own fields stay as they are, and boxes they cover are not proposed again. Each
// field appended is printed on a line of its own: its name, what was found and its box in picture
// pixels (left, top, right, bottom), separated by tabs; a summary follows.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "app/batch/BatchPictures.h"
#include "app/batch/CommandLine.h"
#include "fields/FieldDetection.h"
#include "fields/FieldDetectionRun.h"
#include "fields/FieldDetectionTexts.h"
#include "platform/TesseractRecognition.h"
#include "shell/DroppedFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <new>
#include <system_error>

namespace {

const std::string kPrefix = "detect-fields: ";

int fail(const std::string& message) { return batchFail(kPrefix + message); }

bool hasFormExtension(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".frm";
}

// Reads IN: a form file as it is, any other file as a picture of a form without fields. The kind is
// told by the first bytes of a regular file (a named pipe would wait for ever).
bool readInput(const std::string& in, bool oldEncoding, FormDocument& form)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(in, error)) {
        fail(text(std::filesystem::exists(in, error) ? FieldDetectionTexts::kBatchInputNotRegular
                                                     : FieldDetectionTexts::kBatchInputMissing,
                  {in}));
        return false;
    }
    return readFormOrPicture(in, hasFormExtension(in) || droppedFileKind(in) == DroppedFileKind::Form, oldEncoding,
                             form);
}

std::string boxText(const Rect& box)
{
    return std::to_string(box.left) + "," + std::to_string(box.top) + "," + std::to_string(box.right) + "," +
           std::to_string(box.bottom);
}

int runDetectFields(const BatchArgs& args)
{
    bool withoutReading = false;
    bool oldEncoding = false;
    const std::optional<BatchArgs> files =
        readCommandLine(args, {.messagePrefix = kPrefix,
                               .options = {switchOption("--no-ocr", withoutReading),
                                           switchOption("--old-encoding", oldEncoding)},
                               .maxOperands = 2});
    if (!files)
        return 1;
    if (files->size() != 2 || (*files)[0].empty() || (*files)[1].empty())
        return fail(FieldDetectionTexts::kBatchOperands);
    const std::string& in = (*files)[0];
    const std::string& out = (*files)[1];
    if (!hasFormExtension(out))
        return fail(text(FieldDetectionTexts::kBatchOutputNotForm, {out}));

    FormDocument form;
    if (!readInput(in, oldEncoding, form))
        return 1;
    if (!form.image.hasPixels())
        return fail(text(FieldDetectionTexts::kBatchNoPicture, {in}));

    TesseractRecognition tesseract;
    TextRecognition* recognition = withoutReading ? nullptr : &tesseract;
    const int32_t before = form.fieldCount();
    std::vector<ProposedField> proposals;
    int32_t appended = 0;
    try {
        proposals = detectFields(form, recognition, nullptr);
        appended = appendDetectedFields(form, proposals, nullptr);
    } catch (const std::bad_alloc&) {
        return fail(FieldDetectionTexts::kOutOfMemory);
    }
    // The list of fields goes out before OUT is written: when it cannot be written, OUT is not
    // either, so that the exit status tells whether OUT was made. The notes belong to the fields
    // when every proposal was appended (none lay off the picture).
    const bool notesFit = appended == static_cast<int32_t>(proposals.size());
    for (int32_t i = 0; i < appended; ++i) {
        const FieldDef& field = form.field(before + i + 1);
        std::cout << field.name << '\t' << (notesFit ? proposals[static_cast<std::size_t>(i)].note : std::string())
                  << '\t' << boxText(field.box) << '\n';
    }
    std::cout.flush();
    if (!std::cout)
        return fail(FieldDetectionTexts::kBatchOutputFailed);
    if (!writeOutputForm(form, out))
        return 1;

    if (appended == 0)
        std::cout << text(FieldDetectionTexts::kBatchNothingFound, {out}) << '\n';
    else if (appended == 1)
        std::cout << text(FieldDetectionTexts::kBatchOneFound, {out}) << '\n';
    else
        std::cout << text(FieldDetectionTexts::kBatchSummary, {std::to_string(appended), out}) << '\n';
    // Names are numbered for want of the OCR program only when it was to be used.
    if (appended > 0 && !withoutReading && !tesseract.available())
        std::cerr << "feldwerk-batch: "
                  << text(FW_TEXT("BatchTexts", "Hinweis: %1"), {text(FieldDetectionTexts::kBatchNumbered)}) << std::endl;
    std::cout.flush();
    return 0;
}

} // namespace

extern const BatchCommand kDetectFieldsCommand{"detect-fields", FieldDetectionTexts::kBatchUsage, runDetectFields};
