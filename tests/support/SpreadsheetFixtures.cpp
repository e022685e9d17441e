/*
 * Builds small spreadsheet files for tests, with the XML of each part put together by hand from
 * strings. `xlsxEntries` and `odsEntries` turn a description of the sheets into a list of named
 * parts, and `writeZip` packs such a list into an archive in the order given; `writeXlsx` and
 * `writeOds` join the two steps. Because the list is available before it is packed, a caller can
 * change, drop or add parts and then call `writeZip` itself. Names and format codes are escaped on
 * the way in, while rows and shared strings are inserted as they are and have to be XML already.
 */
#include "support/SpreadsheetFixtures.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QString>

#include <zlib.h>

namespace {

// An XML declaration is only allowed at the very start of a document, so each part begins with
// this text. It is a plain `const char*`, which is why the uses below wrap it in `std::string`
// before adding to it.
constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRelationshipsNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kRelationshipTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// `type` is only the last segment of the type URI, such as "worksheet". Nothing is escaped here,
// so the arguments must be free of quotes and ampersands, as the fixed ids and part names below
// are.
std::string relationship(const std::string& id, const std::string& type, const std::string& target)
{
    return "<Relationship Id=\"" + id + "\" Type=\"" + kRelationshipTypes + type + "\" Target=\"" + target + "\"/>";
}

std::string relationships(const std::string& inside)
{
    return std::string(kXmlDeclaration) +
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + inside +
           "</Relationships>";
}

} // namespace

// Stops at the first entry that fails and returns false. The archive has been created by then, so
// a false result can leave an incomplete file behind.
bool writeZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries)
{
    QuaZip zip(QString::fromStdString(file.string()));
    if (!zip.open(QuaZip::mdCreate))
        return false;
    bool ok = true;
    for (const ZipEntry& entry : entries) {
        QuaZipFile part(&zip);
        QuaZipNewInfo info(QString::fromStdString(entry.name));
        // A null pointer, not an empty string, is what asks for an unencrypted entry. The pointer
        // reaches into `entry`, which outlives the open part.
        const char* password = entry.password.empty() ? nullptr : entry.password.c_str();
        quint32 crc = 0;
        if (password)  // the old zip encryption needs the checksum beforehand
            crc = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(entry.bytes.data()),
                                             static_cast<uInt>(entry.bytes.size())));
        // Method 0 stores the bytes as they are; everything else is deflated.
        if (!part.open(QIODevice::WriteOnly, info, password, crc, entry.stored ? 0 : Z_DEFLATED)) {
            ok = false;
            break;
        }
        // A short write counts as a failure as well. The result is kept in `ok` rather than acted
        // on at once, so that the part is closed before the loop is left.
        ok = part.write(entry.bytes.data(), static_cast<qint64>(entry.bytes.size())) ==
             static_cast<qint64>(entry.bytes.size());
        part.close();
        // Closing a part finishes its data and can fail by itself, so the error is read after the
        // close.
        if (!ok || part.getZipError() != ZIP_OK) {
            ok = false;
            break;
        }
    }
    // Closing writes the archive's central directory, without which the file cannot be opened as a
    // zip. The final error check therefore has to come after it, and the close also runs when an
    // entry failed.
    zip.close();
    return ok && zip.getZipError() == ZIP_OK;
}

// Works byte by byte over the input, so the ampersand of a replacement is not escaped again:
// `A<"B"` becomes `A&lt;&quot;B&quot;`. UTF-8 sequences pass through unchanged. The apostrophe is
// left alone, so a value escaped here belongs in a double-quoted attribute or in element text.
std::string xmlEscaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The sheets are handled first because the loop also gathers the fragments that the workbook, its
// relationships and the content types need later on.
std::vector<ZipEntry> xlsxEntries(const XlsxBook& book)
{
    std::vector<ZipEntry> entries;
    std::string overrides;
    std::string workbookRelationships;
    std::string sheets;
    for (std::size_t i = 0; i < book.sheets.size(); ++i) {
        // Sheets count from 1 while the vector counts from 0. The first one gets sheetId 1, the id
        // rIdSheet1 and the part xl/worksheets/sheet1.xml.
        const std::string number = std::to_string(i + 1);
        const std::string part = "worksheets/sheet" + number + ".xml";
        sheets += "<sheet name=\"" + xmlEscaped(book.sheets[i].name) + "\" sheetId=\"" + number + "\" r:id=\"rIdSheet" +
                  number + "\"/>";
        // The id must match the `r:id` written just above, since that is how a reader gets from
        // the sheet's name to its part. The target is relative to xl/, whereas the override and
        // the entry name need the full path.
        workbookRelationships += relationship("rIdSheet" + number, "worksheet", part);
        overrides += "<Override PartName=\"/xl/" + part +
                     "\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        entries.push_back({"xl/" + part, std::string(kXmlDeclaration) + "<worksheet xmlns=\"" + kMainNamespace +
                                             "\" xmlns:r=\"" + kRelationshipsNamespace +
                                             "\"><dimension ref=\"A1\"/><sheetViews><sheetView workbookViewId=\"0\"/>"
                                             "</sheetViews><sheetData>" +
                                             book.sheets[i].rows +
                                             "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" "
                                             "bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>"});
    }
    // Cells refer to a shared string by its position, so the items keep the order of the vector
    // and duplicates stay separate. Each item goes inside `<si>` as markup, for example
    // `<t>Text</t>`. Both counts are the number of items, not the number of cells that use them.
    if (!book.sharedStrings.empty()) {
        std::string items;
        for (const std::string& item : book.sharedStrings)
            items += "<si>" + item + "</si>";
        const std::string count = std::to_string(book.sharedStrings.size());
        entries.push_back({"xl/sharedStrings.xml", std::string(kXmlDeclaration) + "<sst xmlns=\"" + kMainNamespace +
                                                       "\" count=\"" + count + "\" uniqueCount=\"" + count + "\">" +
                                                       items + "</sst>"});
        workbookRelationships += relationship("rIdStrings", "sharedStrings", "sharedStrings.xml");
    }
    // Either list is enough to produce the part. A cell's `s` attribute is an index into
    // `cellStyles`, not a number format id: with {0, 14}, a cell with s="1" gets format 14. Ids
    // that are not built in need their code in `numberFormats`.
    if (!book.cellStyles.empty() || !book.numberFormats.empty()) {
        std::string formats, styles;
        for (const auto& [id, code] : book.numberFormats)
            formats += "<numFmt numFmtId=\"" + std::to_string(id) + "\" formatCode=\"" + xmlEscaped(code) + "\"/>";
        for (const int id : book.cellStyles)
            styles += "<xf numFmtId=\"" + std::to_string(id) +
                      "\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"><alignment "
                      "wrapText=\"1\"/></xf>";
        // The styles of the style gallery come first and name number formats too; cells use cellXfs.
        entries.push_back(
            {"xl/styles.xml",
             std::string(kXmlDeclaration) + "<styleSheet xmlns=\"" + kMainNamespace + "\"><numFmts count=\"" +
                 std::to_string(book.numberFormats.size()) + "\">" + formats +
                 "</numFmts><fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
                 "<fills count=\"1\"><fill><patternFill patternType=\"none\"/></fill></fills>"
                 "<borders count=\"1\"><border/></borders>"
                 "<cellStyleXfs count=\"2\"><xf numFmtId=\"10\" fontId=\"0\"/><xf numFmtId=\"14\" fontId=\"0\"/></cellStyleXfs>"
                 "<cellXfs count=\"" +
                 std::to_string(book.cellStyles.size()) + "\">" + styles +
                 "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Standard\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
                 "<dxfs count=\"1\"><dxf><numFmt numFmtId=\"0\" formatCode=\"0.000\"/></dxf></dxfs></styleSheet>"});
        workbookRelationships += relationship("rIdStyles", "styles", "styles.xml");
    }
    // Without the `date1904` attribute a workbook counts its dates from 1900, so it is written
    // only when the book asks for the other system. The order of the `<sheet>` elements is the
    // order of the sheets in the book.
    entries.push_back({"xl/workbook.xml", std::string(kXmlDeclaration) + "<workbook xmlns=\"" + kMainNamespace +
                                              "\" xmlns:r=\"" + kRelationshipsNamespace + "\"><workbookPr" +
                                              (book.date1904 ? " date1904=\"1\"" : "") +
                                              "/><bookViews><workbookView activeTab=\"0\"/></bookViews><sheets>" +
                                              sheets + "</sheets><calcPr calcId=\"191029\"/></workbook>"});
    entries.push_back({"xl/_rels/workbook.xml.rels", relationships(workbookRelationships)});
    // A reader starts from this part: it leads to the workbook, whose own relationships lead on to
    // the sheets, strings and styles. Targets here are relative to the root of the archive, hence
    // the xl/ prefix.
    entries.push_back({"_rels/.rels", relationships(relationship("rId1", "officeDocument", "xl/workbook.xml"))});
    // Built last, as it needs the overrides gathered in the loop, but put at the front so that it
    // becomes the first entry of the archive.
    entries.insert(entries.begin(),
                   {"[Content_Types].xml",
                    std::string(kXmlDeclaration) +
                        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                        "<Override PartName=\"/xl/workbook.xml\" "
                        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>" +
                        overrides + "</Types>"});
    return entries;
}

bool writeXlsx(const std::filesystem::path& file, const XlsxBook& book) { return writeZip(file, xlsxEntries(book)); }

// Unlike in the xlsx form, all sheets share one content part, as consecutive tables. The rows are
// inserted unescaped.
std::vector<ZipEntry> odsEntries(const std::vector<OdsSheet>& sheets)
{
    std::string tables;
    for (const OdsSheet& sheet : sheets)
        tables += "<table:table table:name=\"" + xmlEscaped(sheet.name) + "\" table:style-name=\"ta1\">" + sheet.rows +
                  "</table:table>";
    // The style `ta1` that each table names is defined here and marks the table as shown. `N37`
    // writes a date as day, month and year with dots, so 5 March 2024 reads 05.03.2024.
    const std::string content =
        std::string(kXmlDeclaration) +
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" office:version=\"1.3\">"
        "<office:automatic-styles><number:date-style style:name=\"N37\"><number:day number:style=\"long\"/>"
        "<number:text>.</number:text><number:month number:style=\"long\"/><number:text>.</number:text>"
        "<number:year number:style=\"long\"/></number:date-style>"
        "<style:style style:name=\"ta1\" style:family=\"table\"><style:table-properties table:display=\"true\"/>"
        "</style:style></office:automatic-styles>"
        "<office:body><office:spreadsheet><table:calculation-settings table:automatic-find-labels=\"false\"/>" +
        tables +
        "<table:named-expressions/></office:spreadsheet></office:body></office:document-content>";
    const std::string manifest =
        std::string(kXmlDeclaration) +
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.3\">"
        "<manifest:file-entry manifest:full-path=\"/\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
        "</manifest:manifest>";
    // The OpenDocument package format wants `mimetype` first and uncompressed, so that the file
    // type can be recognised from the leading bytes. Keep it at the front and stored when adding
    // parts.
    return {
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
        {"content.xml", content},
        {"META-INF/manifest.xml", manifest},
    };
}

bool writeOds(const std::filesystem::path& file, const std::vector<OdsSheet>& sheets)
{
    return writeZip(file, odsEntries(sheets));
}
