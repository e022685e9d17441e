// feldwerk-batch set-fields FORM.frm FIELDS.json OUT.frm: replaces the field definitions of a form by
// those of a JSON file in the shape `info` prints, takes them over into every record as
// "Formularfelder übernehmen" does (each value stays with the field of its name) and writes OUT.frm.
// Every field is checked before anything is written; the first fault is the message.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "app/batch/BatchTexts.h"
#include "app/batch/CommandLine.h"

#include "document/FormDocument.h"
#include "document/FormInfoKeys.h"
#include "records/RecordBook.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <sys/stat.h>

namespace {

using Json = nlohmann::json;

// The smallest box a field may have, in picture pixels: narrower or lower boxes cannot be grabbed
// in the field editor and hold no readable text.
constexpr int32_t kSmallestBoxWidth = 8;
constexpr int32_t kSmallestBoxHeight = 6;
// Font sizes in points: the range the font dialog offers.
constexpr int32_t kSmallestFontSize = 1;
constexpr int32_t kLargestFontSize = 1638;

constexpr int64_t kInt32Lowest = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Highest = std::numeric_limits<int32_t>::max();

// The whole number `value` holds, when it holds one a 64-bit integer can take.
std::optional<int64_t> integerIn(const Json& value)
{
    if (value.is_number_unsigned()) {
        const uint64_t n = value.get<uint64_t>();
        if (n > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return std::nullopt;
        return static_cast<int64_t>(n);
    }
    if (value.is_number_integer())
        return value.get<int64_t>();
    return std::nullopt;
}

// Reads one field of the file. Each reader answers the message's end when the field is wrong.
class FieldReader {
public:
    FieldReader(const Json& object, int32_t pictureWidth, int32_t pictureHeight)
        : object_(object), pictureWidth_(pictureWidth), pictureHeight_(pictureHeight)
    {
    }

    // The key's whole number in lowest … highest into `target`; a missing key leaves it as it is.
    template <typename Number>
    std::string readInteger(const char* key, int64_t lowest, int64_t highest, Number& target) const
    {
        const auto found = object_.find(key);
        if (found == object_.end())
            return {};
        const std::optional<int64_t> n = integerIn(*found);
        if (!n || *n < lowest || *n > highest)
            return BatchTexts::notAnIntegerBetween(key, lowest, highest);
        target = static_cast<Number>(*n);
        return {};
    }

    std::string readBox(Rect& box) const
    {
        const auto found = object_.find(FormInfoKeys::kBox);
        if (found == object_.end() || !found->is_array() || found->size() != 4)
            return BatchTexts::kBoxNotFourIntegers;
        int32_t sides[4] = {};
        for (std::size_t i = 0; i < 4; ++i) {
            const std::optional<int64_t> n = integerIn((*found)[i]);
            if (!n || *n < kInt32Lowest || *n > kInt32Highest)
                return BatchTexts::kBoxNotFourIntegers;
            sides[i] = static_cast<int32_t>(*n);
        }
        box = Rect{sides[0], sides[1], sides[2], sides[3]};
        if (box.left > box.right || box.top > box.bottom)
            return BatchTexts::kBoxReversed;
        if (box.left < 0 || box.top < 0 || box.right > pictureWidth_ || box.bottom > pictureHeight_)
            return BatchTexts::boxOffThePicture(pictureWidth_, pictureHeight_);
        if (box.right - box.left < kSmallestBoxWidth || box.bottom - box.top < kSmallestBoxHeight)
            return BatchTexts::boxTooSmall(kSmallestBoxWidth, kSmallestBoxHeight);
        return {};
    }

    std::string readFontName(std::string& name) const
    {
        const auto found = object_.find(FormInfoKeys::kFontName);
        if (found == object_.end())
            return {};
        if (!found->is_string() || found->get_ref<const std::string&>().empty())
            return BatchTexts::kFontNameMissing;
        name = found->get<std::string>();
        return {};
    }

    // "cells" and "fit" laid over what the first spare member holds.
    std::string readFitting(FieldDef& field) const
    {
        FieldFitting fitting = field.fitting();
        const bool cellsGiven = object_.contains(FormInfoKeys::kCells);
        if (std::string fault = readInteger(FormInfoKeys::kCells, 0, kMaxBoxCells, fitting.cells); !fault.empty())
            return fault;
        const auto fit = object_.find(FormInfoKeys::kFit);
        if (fit != object_.end()) {
            const std::optional<TextFit> named =
                fit->is_string() ? textFitFromName(fit->get<std::string>()) : std::nullopt;
            if (!named)
                return BatchTexts::kFitUnknown;
            fitting.fit = *named;
        }
        if (cellsGiven || fit != object_.end())
            field.setFitting(fitting);
        return {};
    }

private:
    const Json& object_;
    int32_t pictureWidth_;
    int32_t pictureHeight_;
};

std::string onOneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

// Field `position` (from 1) of the file into `field`, which holds a new field's defaults; the whole
// message when it is wrong.
std::string readField(const Json& value, std::size_t position, const Bitmap& picture, FieldDef& field)
{
    if (!value.is_object())
        return BatchTexts::fieldAt(position) + text(BatchTexts::kFieldNotAnObject);
    const auto name = value.find(FormInfoKeys::kName);
    if (name == value.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
        return BatchTexts::fieldAt(position) + text(BatchTexts::kNameMissing);
    field.name = name->get<std::string>();

    const FieldReader reader(value, bitmapWidth(picture), bitmapHeight(picture));
    // The height follows the size (below); a height given is only checked.
    int32_t givenHeight = 0;
    FieldFont& font = field.font;
    // In the order `info` prints the keys, so that the first wrong key is the one named.
    const std::function<std::string()> readers[] = {
        [&] { return reader.readBox(field.box); },
        [&] { return reader.readInteger(FormInfoKeys::kColour, 0, std::numeric_limits<uint32_t>::max(), font.color); },
        [&] { return reader.readInteger(FormInfoKeys::kFontHeight, kInt32Lowest, kInt32Highest, givenHeight); },
        [&] { return reader.readFontName(font.name); },
        [&] { return reader.readInteger(FormInfoKeys::kFontPitch, 0, 255, font.pitch); },
        [&] { return reader.readInteger(FormInfoKeys::kFontSize, kSmallestFontSize, kLargestFontSize, font.size); },
        [&] { return reader.readInteger(FormInfoKeys::kFontStyle, 0, 255, font.style); },
        [&] { return reader.readInteger(FormInfoKeys::kStoredFitting, kInt32Lowest, kInt32Highest, field.fittingBits); },
        [&] { return reader.readInteger(FormInfoKeys::kReserved2, kInt32Lowest, kInt32Highest, field.reserved2); },
        [&] { return reader.readInteger(FormInfoKeys::kMultiline, kInt32Lowest, kInt32Highest, field.multiline); },
        [&] { return reader.readInteger(FormInfoKeys::kAlignment, kInt32Lowest, kInt32Highest, field.alignment); },
        [&] { return reader.readFitting(field); },
    };
    for (const auto& read : readers)
        if (const std::string fault = read(); !fault.empty())
            return BatchTexts::fieldAt(position, onOneLine(field.name)) + fault;
    // The size decides the height, as when a form file is read.
    field.font.height = FieldFont::heightForSize(field.font.size);
    return {};
}

// The message when the fields file cannot be read or holds no list of fields; else the list in
// `fields`. Of the top-level object only "fields" is kept, so that the whole output of `info`, with
// all its records, costs no more memory than its fields.
std::string readFieldsFile(const std::string& file, Json& fields)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return BatchTexts::fieldsFileNotRegular(file);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return BatchTexts::fieldsFileUnreadable(file);
    Json document;
    try {
        document = Json::parse(in, [](int depth, Json::parse_event_t event, Json& parsed) {
            return !(depth == 1 && event == Json::parse_event_t::key && parsed != FormInfoKeys::kFields);
        });
    } catch (const Json::parse_error& error) {
        return BatchTexts::fieldsFileNotJson(file, error.byte);
    } catch (const std::bad_alloc&) {
        return BatchTexts::fieldsFileTooLarge(file);
    }
    if (in.bad())
        return BatchTexts::fieldsFileUnreadable(file);
    if (!document.is_object() || !document.contains(FormInfoKeys::kFields) || !document[FormInfoKeys::kFields].is_array())
        return BatchTexts::fieldsFileWithoutFields(file);
    fields = std::move(document[FormInfoKeys::kFields]);
    if (fields.empty())
        return BatchTexts::fieldsFileEmpty(file);
    return {};
}

// The fields take the place of the form's own and are taken over into the records: the file's
// fields are new, so each value goes with the field of its name (the k-th value of a name with the
// k-th field of that name); a field without a value gets an empty one, a value whose field is gone
// goes with it. A form without records gets one empty record, as the take-over gives it.
void takeOverFields(FormDocument& form, std::vector<FieldDef> fields)
{
    form.fields = std::move(fields);
    for (Record& record : form.records)
        for (FieldValue& value : record.values)
            value.field = kNoFieldIdentity;
    if (form.records.empty())
        form.records.push_back(recordFromFields(form.fields));
    else
        rebuildRecordsFromFields(form.records, form.fields);
    form.fieldsChangedSinceTakeOver = false;
}

int runSetFields(const BatchArgs& args)
{
    const std::optional<BatchArgs> files =
        readCommandLine(args, {.messagePrefix = "set-fields: ", .options = {}, .maxOperands = 3});
    if (!files)
        return 1;
    if (files->size() != 3)
        return batchFail(BatchTexts::kSetFieldsOperands);
    const std::string& formFile = (*files)[0];
    const std::string& fieldsFile = (*files)[1];
    const std::string& outFile = (*files)[2];

    FormDocument form;
    if (!openInputForm(formFile, false, form))
        return 1;
    Json listed;
    if (const std::string fault = readFieldsFile(fieldsFile, listed); !fault.empty())
        return batchFail(fault);

    std::vector<FieldDef> fields;
    fields.reserve(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // A new field, as the field editor makes one.
        FieldDef field;
        field.font = form.defaultFont;
        if (const std::string fault = readField(listed[i], i + 1, form.image, field); !fault.empty())
            return batchFail(fault);
        fields.push_back(std::move(field));
    }
    takeOverFields(form, std::move(fields));
    return writeOutputForm(form, outFile) ? 0 : 1;
}

} // namespace

extern const BatchCommand kSetFieldsCommand{
    "set-fields",
    FW_TEXT("BatchTexts", "set-fields FORM.frm FELDER.json OUT.frm   die Felder durch die einer JSON-Datei (wie info sie "
                          "ausgibt) ersetzen und in die Datensätze übernehmen"),
    runSetFields};
