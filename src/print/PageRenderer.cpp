#include "print/PageRenderer.h"

#include "document/FormDocument.h"
#include "ports/ProgressSink.h"
#include "raster/DrawDIB.h"
#include "raster/FieldText.h"
#include "raster/Pixkern3.h"

std::vector<PageText> pageTexts(const FormDocument& doc, PrintData data, int32_t record, const std::string& today)
{
    const TDatensatz* rec = record >= 1 && record <= doc.AnzData() ? &doc.record(record) : nullptr;
    // The records grid shows the selected record's fields; without one, the field definitions.
    auto gridName = [&](std::size_t i) -> const std::string* {
        if (rec)
            return i < rec->Fields.size() ? &rec->Fields[i].name : nullptr;
        return i < doc.Edits.size() ? &doc.Edits[i].name : nullptr;
    };
    std::vector<PageText> texts;
    if (data == PrintData::FieldNames) {
        texts.reserve(doc.Edits.size());
        for (std::size_t i = 0; i < doc.Edits.size(); ++i) {
            const TEditRec& e = doc.Edits[i];
            texts.push_back({e.rre, e.Schrift, e.name, e.multiline, e.ausricht});
        }
    } else if (rec) {
        texts.reserve(rec->Fields.size());
        for (const TFieldRec& f : rec->Fields)
            texts.push_back({f.rre, f.Schrift, f.text, f.multiline, f.ausricht});
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string* name = gridName(i);
        if (name && isDateField(*name))
            texts[i].text = today;
    }
    return texts;
}

void renderPage(DeviceContext& dc, const FormDocument& doc, const std::vector<PageText>& texts, bool withImage,
                const PageGeometry& g, int32_t logy, ProgressSink* progress, Dialogs& dialogs)
{
    if (withImage && doc.di.hasPixels()) {
        const auto pl = g.imagePlacement(DibBreit(doc.di), DibHoch(doc.di));
        DrawDIB(dc, pl.x, pl.y, pl.w, pl.h, doc.di, pl.sx, pl.sy, pl.sw, pl.sh, false, RasterOp::SrcCopy, false,
                nullptr, dialogs);
    }
    ProgressReporter reporter(progress);
    const int64_t n = static_cast<int64_t>(texts.size());
    dc.setBrush(DcBrush{BrushStyle::Solid, 0x00FFFFFF});
    for (int64_t i = 1; i <= n; ++i) {
        reporter.report(static_cast<int>(i * 100 / n));
        const PageText& t = texts[static_cast<std::size_t>(i - 1)];
        drawFieldText(dc, t.font, printFontHeight(t.font.size, logy), t.text, g.fieldRect(t.rre),
                      fieldTextFlags(t.multiline, t.ausricht));
    }
}
