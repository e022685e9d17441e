#include "document/FormFileInfo.h"

namespace {

using Json = nlohmann::ordered_json;

Json blockJson(const std::string& name, const Rect& box, const FieldFont& font, int32_t reserved1, int32_t reserved2,
               int32_t multiline, int32_t alignment)
{
    return Json{
        {"name", name},
        {"rect", {box.left, box.top, box.right, box.bottom}},
        {"color", font.color},
        {"height", font.height},
        {"font", font.name},
        {"pitch", font.pitch},
        {"size", font.size},
        {"style", font.style},
        {"future1", reserved1},
        {"future2", reserved2},
        {"multiline", multiline},
        {"ausricht", alignment},
    };
}

} // namespace

std::span<const uint8_t> storedRows(const Bitmap& d)
{
    if (!d.hasPixels())
        return {};
    return {d.pixelData, static_cast<std::size_t>(d.stride) * static_cast<std::size_t>(bitmapHeight(d))};
}

nlohmann::ordered_json formFileInfo(const FormFileContents& form, const std::string& rowsSha256)
{
    Json fields = Json::array();
    for (const FieldDef& e : form.fields)
        fields.push_back(blockJson(e.name, e.box, e.font, e.reserved1, e.reserved2, e.multiline, e.alignment));

    Json records = Json::array();
    for (const Record& record : form.records) {
        Json values = Json::array();
        for (const FieldValue& v : record.values) {
            Json value = blockJson(v.name, v.box, v.font, v.reserved1, v.reserved2, v.multiline, v.alignment);
            value["text"] = v.text;
            values.push_back(std::move(value));
        }
        records.push_back(std::move(values));
    }

    Json palette = Json::array();
    if (form.image.info) {
        for (int32_t i = 0; i < form.fileColorCount && i < 256; ++i) {
            const RgbQuad& q = form.image.info->bmiColors[static_cast<std::size_t>(i)];
            palette.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue});
        }
    }

    return Json{
        {"point1", {form.point1.x, form.point1.y}},
        {"point2", {form.point2.x, form.point2.y}},
        {"mm", {form.point1LeftMm, form.point1TopMm, form.point2LeftMm, form.point2TopMm}},
        {"shift", {form.printShiftRightMm, form.printShiftDownMm}},
        {"fields", std::move(fields)},
        {"records", std::move(records)},
        {"image",
         {
             {"width", bitmapWidth(form.image)},
             {"height", bitmapHeight(form.image)},
             {"bits", bitmapBitsPerPixel(form.image)},
             {"colors", form.fileColorCount},
             {"palette", std::move(palette)},
             {"rows_sha256", rowsSha256},
         }},
    };
}
