/*
 * Turns the contents of a form into JSON for output. Field definitions and record values share one
 * block builder, since a value carries the same attributes plus its text. The lists are built
 * first and then moved into the final object, whose keys keep their insertion order because the
 * JSON type is the ordered one. The digest of the rows comes from the caller, who is expected to
 * compute it over the span that storedRows() returns.
 */
#include "document/FormFileInfo.h"

#include "document/FormInfoKeys.h"

namespace {

using Json = nlohmann::ordered_json;

Json blockJson(const std::string& name, const Rect& box, const FieldFont& font, int32_t fittingBits, int32_t reserved2,
               int32_t multiline, int32_t alignment)
{
    // The stored fitting number appears twice: raw, and decoded into cells and fit name, so a
    // script can read either form.
    return Json{
        {FormInfoKeys::kName, name},
        {FormInfoKeys::kBox, {box.left, box.top, box.right, box.bottom}},
        {FormInfoKeys::kColour, font.color},
        {FormInfoKeys::kFontHeight, font.height},
        {FormInfoKeys::kFontName, font.name},
        {FormInfoKeys::kFontPitch, font.pitch},
        {FormInfoKeys::kFontSize, font.size},
        {FormInfoKeys::kFontStyle, font.style},
        {FormInfoKeys::kStoredFitting, fittingBits},
        {FormInfoKeys::kReserved2, reserved2},
        {FormInfoKeys::kMultiline, multiline},
        {FormInfoKeys::kAlignment, alignment},
        {FormInfoKeys::kCells, fittingFromStored(fittingBits).cells},
        {FormInfoKeys::kFit, textFitName(fittingFromStored(fittingBits).fit)},
    };
}

} // namespace

std::span<const uint8_t> storedRows(const Bitmap& d)
{
    // Without pixels the span is empty, so no null pointer is combined with a length.
    if (!d.hasPixels())
        return {};
    // The span only borrows the bitmap's memory and must not outlive it. Both factors are widened
    // before multiplying: a stride of 40000 with 60000 rows gives 2400000000 bytes, more than a
    // signed 32-bit product can hold.
    return {d.pixelData, static_cast<std::size_t>(d.stride) * static_cast<std::size_t>(bitmapHeight(d))};
}

nlohmann::ordered_json formFileInfo(const FormFileContents& form, const std::string& rowsSha256)
{
    Json fields = Json::array();
    for (const FieldDef& e : form.fields)
        fields.push_back(blockJson(e.name, e.box, e.font, e.fittingBits, e.reserved2, e.multiline, e.alignment));

    Json records = Json::array();
    // Each record becomes a plain array of its values, in stored order; a record without values
    // gives an empty array.
    for (const Record& record : form.records) {
        Json values = Json::array();
        for (const FieldValue& v : record.values) {
            Json value = blockJson(v.name, v.box, v.font, v.fittingBits, v.reserved2, v.multiline, v.alignment);
            value[FormInfoKeys::kText] = v.text;
            values.push_back(std::move(value));
        }
        records.push_back(std::move(values));
    }

    Json palette = Json::array();
    if (form.image.info) {
        // The stated count comes from the file, so the loop also stops at 256 entries. A count of
        // 300 lists 256 colours here while the colour count below still says 300; zero or less
        // gives an empty palette.
        for (int32_t i = 0; i < form.fileColorCount && i < 256; ++i) {
            const RgbQuad& q = form.image.info->bmiColors[static_cast<std::size_t>(i)];
            palette.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue});
        }
    }

    // In this braced form, a list made up of pairs that start with a string becomes an object, and
    // a list of numbers such as a point becomes an array.
    Json info{
        {FormInfoKeys::kPoint1, {form.point1.x, form.point1.y}},
        {FormInfoKeys::kPoint2, {form.point2.x, form.point2.y}},
        {FormInfoKeys::kMillimetres, {form.point1LeftMm, form.point1TopMm, form.point2LeftMm, form.point2TopMm}},
        {FormInfoKeys::kPrintShift, {form.printShiftRightMm, form.printShiftDownMm}},
        {FormInfoKeys::kFields, std::move(fields)},
        {FormInfoKeys::kRecords, std::move(records)},
        {FormInfoKeys::kImage,
         {
             {FormInfoKeys::kWidth, bitmapWidth(form.image)},
             {FormInfoKeys::kHeight, bitmapHeight(form.image)},
             {FormInfoKeys::kBitsPerPixel, bitmapBitsPerPixel(form.image)},
             {FormInfoKeys::kColourCount, form.fileColorCount},
             {FormInfoKeys::kPalette, std::move(palette)},
             {FormInfoKeys::kRowsSha256, rowsSha256},
         }},
    };
    // The key is left out altogether when the path is empty or the page is below 1, so scripts
    // must test for its presence.
    if (!form.sourcePdf.empty())
        info[FormInfoKeys::kSourcePdf] = Json{{FormInfoKeys::kPath, form.sourcePdf.path}, {FormInfoKeys::kPage, form.sourcePdf.page}};
    return info;
}
