#include "document/FormFileInfo.h"

namespace {

using Json = nlohmann::ordered_json;

Json blockJson(const std::string& name, const TRect& rre, const FieldFont& font, int32_t future1, int32_t future2,
               int32_t multiline, int32_t ausricht)
{
    return Json{
        {"name", name},
        {"rect", {rre.Left, rre.Top, rre.Right, rre.Bottom}},
        {"color", font.color},
        {"height", font.height},
        {"font", font.name},
        {"pitch", font.pitch},
        {"size", font.size},
        {"style", font.style},
        {"future1", future1},
        {"future2", future2},
        {"multiline", multiline},
        {"ausricht", ausricht},
    };
}

} // namespace

std::span<const uint8_t> storedRows(const dib& d)
{
    if (!d.hasPixels())
        return {};
    return {d.poi, static_cast<std::size_t>(d.bytew) * static_cast<std::size_t>(DibHoch(d))};
}

nlohmann::ordered_json formFileInfo(const FormFileContents& form, const std::string& rowsSha256)
{
    Json fields = Json::array();
    for (const TEditRec& e : form.Edits)
        fields.push_back(blockJson(e.name, e.rre, e.Schrift, e.future1, e.future2, e.multiline, e.ausricht));

    Json records = Json::array();
    for (const TDatensatz& record : form.Data) {
        Json values = Json::array();
        for (const TFieldRec& v : record.Fields) {
            Json value = blockJson(v.name, v.rre, v.Schrift, v.future1, v.future2, v.multiline, v.ausricht);
            value["text"] = v.text;
            values.push_back(std::move(value));
        }
        records.push_back(std::move(values));
    }

    Json palette = Json::array();
    if (form.di.pmi) {
        for (int32_t i = 0; i < form.fileColorCount && i < 256; ++i) {
            const RgbQuad& q = form.di.pmi->bmiColors[static_cast<std::size_t>(i)];
            palette.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue});
        }
    }

    return Json{
        {"point1", {form.Point1.X, form.Point1.Y}},
        {"point2", {form.Point2.X, form.Point2.Y}},
        {"mm", {form.Ax1ED, form.AY1ED, form.Ax2Ed, form.AY2Ed}},
        {"shift", {form.VerschX, form.VerschY}},
        {"fields", std::move(fields)},
        {"records", std::move(records)},
        {"image",
         {
             {"width", DibBreit(form.di)},
             {"height", DibHoch(form.di)},
             {"bits", DibTief(form.di)},
             {"colors", form.fileColorCount},
             {"palette", std::move(palette)},
             {"rows_sha256", rowsSha256},
         }},
    };
}
