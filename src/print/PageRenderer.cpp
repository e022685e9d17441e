/*
 * Turns a record, or the field definitions, into a list of placed texts, and then draws that list
 * or only measures it. pageTexts builds the list in image pixels; renderPage and textsThatDoNotFit
 * walk it with the same font height, device rectangle and layout. The indexes both return are
 * positions in that list, so a caller can go back to the text's box.
 */
#include "print/PageRenderer.h"

#include "document/FormDocument.h"
#include "ports/ProgressSink.h"
#include "raster/DrawBitmap.h"
#include "raster/FieldText.h"
#include "raster/ImageLibrary.h"

std::vector<PageText> pageTexts(const FormDocument& doc, PrintData data, int32_t record, const std::string& today)
{
    // An out-of-range record leaves this null: field names can still be printed, but printing
    // values gives an empty list.
    const Record* rec = record >= 1 && record <= doc.recordCount() ? &doc.record(record) : nullptr;
    // The records grid shows the selected record's fields; without one, the field definitions.
    auto gridName = [&](std::size_t i) -> const std::string* {
        if (rec)
            return i < rec->values.size() ? &rec->values[i].name : nullptr;
        return i < doc.fields.size() ? &doc.fields[i].name : nullptr;
    };
    std::vector<PageText> texts;
    if (data == PrintData::FieldNames) {
        texts.reserve(doc.fields.size());
        for (std::size_t i = 0; i < doc.fields.size(); ++i) {
            const FieldDef& e = doc.fields[i];
            texts.push_back({e.box, e.font, e.name, e.textLayout()});
        }
    } else if (rec) {
        texts.reserve(rec->values.size());
        for (const FieldValue& f : rec->values)
            texts.push_back({f.box, f.font, f.printed(), f.textLayout()});
    }
    // Runs after both branches, so a date field prints today's date even when field names are
    // printed. Texts and names are paired by index; a text without a partner keeps its own words.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string* name = gridName(i);
        if (name && isDateField(*name))
            texts[i].text = today;
    }
    return texts;
}

std::vector<std::size_t> renderPage(DeviceContext& dc, const FormDocument& doc, const std::vector<PageText>& texts, bool withImage,
                const PageGeometry& g, int32_t dotsPerInchY, ProgressSink* progress, Dialogs& dialogs)
{
    // The image goes first so that the texts lie on top of it.
    if (withImage && doc.image.hasPixels()) {
        const auto pl = g.imagePlacement(bitmapWidth(doc.image), bitmapHeight(doc.image));
        drawBitmap(dc, pl.destination, doc.image, pl.source, {false}, dialogs);
    }
    ProgressReporter reporter(progress);
    std::vector<std::size_t> notFitting;
    const int64_t n = static_cast<int64_t>(texts.size());
    dc.setBrush(DcBrush{BrushStyle::Solid, 0x00FFFFFF});
    for (int64_t i = 1; i <= n; ++i) {
        // Reported before the text is drawn: three texts give 33, 66 and 100. With no texts the
        // loop never runs, so nothing is divided by zero.
        reporter.report(static_cast<int>(i * 100 / n));
        const PageText& t = texts[static_cast<std::size_t>(i - 1)];
        if (!drawFieldText(dc, t.font, printFontHeight(t.font.size, dotsPerInchY), t.text, g.fieldRect(t.box), t.layout).fits)
            notFitting.push_back(static_cast<std::size_t>(i - 1));
    }
    return notFitting;
}

std::vector<std::size_t> textsThatDoNotFit(DeviceContext& dc, const std::vector<PageText>& texts, const PageGeometry& g,
                                           int32_t dotsPerInchY)
{
    std::vector<std::size_t> notFitting;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PageText& t = texts[i];
        if (!fitFieldText(dc, t.font, printFontHeight(t.font.size, dotsPerInchY), t.text, g.fieldRect(t.box), t.layout).fits)
            notFitting.push_back(i);
    }
    return notFitting;
}
