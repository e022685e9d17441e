// The form file reader, with texts as UTF-8 and as Windows-1252. A form that reads is described as
// `feldwerk-batch info` describes it (contents and geometry as JSON), and must be written again and
// read back with the same image, fields and records.

#include "document/FormDocument.h"
#include "document/FormFile.h"
#include "document/FormFileInfo.h"
#include "geometry/GeometrySummary.h"
#include "raster/ImageLibrary.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

namespace {

void readWriteRead(std::span<const uint8_t> bytes, bool oldEncoding)
{
    FormReadResult r = readFormBytes(bytes, oldEncoding);
    if (r.status != FormFileStatus::Ok) {
        if (r.form)
            std::abort();
        return;
    }
    (void)formFileInfo(*r.form, "0").dump();
    FormDocument doc;
    adoptForm(doc, std::move(*r.form));
    (void)geometryJson(summarizeGeometry(doc)).dump();
    const std::vector<uint8_t> written = formBytes(doc);
    if (written.empty())
        std::abort();
    FormReadResult again = readFormBytes(written, false);
    if (!again)
        std::abort();
    const FormFileContents& f = *again.form;
    if (f.fields.size() != doc.fields.size() || f.records.size() != doc.records.size() ||
        bitmapWidth(f.image) != bitmapWidth(doc.image) || bitmapHeight(f.image) != bitmapHeight(doc.image) ||
        std::memcmp(f.image.pixelData, doc.image.pixelData, static_cast<std::size_t>(doc.image.stride) * bitmapHeight(doc.image)) != 0)
        std::abort();
    for (std::size_t i = 0; i < f.fields.size(); ++i)
        if (f.fields[i].name != doc.fields[i].name || f.fields[i].font.name != doc.fields[i].font.name)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    readWriteRead(bytes, false);
    readWriteRead(bytes, true);
    return 0;
}
