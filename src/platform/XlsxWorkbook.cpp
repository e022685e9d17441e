/*
 * Finds the main part of an xlsx package and reads one sheet of it into rows of the texts its
 * cells show. readXlsxWorkbook works in a fixed order: sheet names and date system, relationships,
 * cell formats, shared strings, and the sheet last, because its cells need the others, which
 * SheetContext brings together. Shared strings and sheet data are tried with a scanner first; when
 * it hands over, by returning an empty optional, QXmlStreamReader reads them again. Whatever the
 * scanner had stored must be thrown away before that, or it would be there twice.
 */
#include "platform/XlsxWorkbook.h"

#include "platform/SheetGrid.h"
#include "platform/SpreadsheetNumberFormat.h"
#include "platform/SpreadsheetPackage.h"
#include "platform/SpreadsheetTexts.h"
#include "platform/SpreadsheetXmlScanner.h"

#include <QUrl>
#include <QXmlStreamReader>

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <new>
#include <thread>
#include <vector>

namespace {

constexpr std::uint64_t kRowCount = 1048576;   // rows and columns a workbook can have
constexpr std::uint64_t kColumnCount = 16384;
constexpr std::size_t kMaxSheets = 65536;      // and far more relationships or styles than any
constexpr std::size_t kMaxRelationships = 1 << 20;  // real file has
constexpr std::size_t kMaxCellStyles = 1 << 20;

// The relationship attributes (r:id) in the transitional and the strict form of the format.
bool isRelationshipNamespace(QStringView uri)
{
    return uri == u"http://schemas.openxmlformats.org/officeDocument/2006/relationships" ||
           uri == u"http://purl.oclc.org/ooxml/officeDocument/relationships";
}

std::optional<std::uint64_t> parseUnsigned(QStringView text)
{
    const QStringView digits = text.trimmed();
    // The largest number of 19 digits, 9999999999999999999, is still below 2^64, so the loop
    // cannot overflow. Longer text is refused even if it begins with zeros.
    if (digits.isEmpty() || digits.size() > 19)
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : digits) {
        // Only ASCII digits pass; signs, decimal points and the digits of other scripts do not.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c.unicode() - u'0');
    }
    return value;
}

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// parseUnsigned for text the scanner read: plain digits at once, anything else as above.
std::optional<std::uint64_t> parseUnsigned(std::string_view text)
{
    if (const std::optional<std::uint64_t> value = plainDigits(text))
        return value;
    return parseUnsigned(toQString(text));
}

// The column (from 0) of a cell reference such as "C7"; nothing when it is none.
std::optional<std::uint64_t> columnOfReference(QStringView reference)
{
    // The letters are a number in base 26 whose digits run from 1 to 26: C is 3, AA is 1 * 26 + 1
    // = 27 and XFD is 16384, the last column. Callers get one less, so "C7" gives 2 and "AA1"
    // gives 26.
    std::uint64_t column = 0;
    qsizetype i = 0;
    // Four letters are enough to refuse a reference: the smallest, AAAA, is already 18279 and
    // fails the check below. The bound also keeps `column` small for long text.
    for (; i < reference.size() && i < 4; ++i) {
        const char16_t c = reference[i].toUpper().unicode();
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c - u'A' + 1);
    }
    if (i == 0 || column > kColumnCount)
        return std::nullopt;
    // The row is not handed back, but it must be there and lie within 1 to 1048576 for the
    // reference to count as one.
    const auto row = parseUnsigned(reference.mid(i));
    if (!row || *row == 0 || *row > kRowCount)
        return std::nullopt;
    return column - 1;
}

// columnOfReference for text the scanner read.
std::optional<std::uint64_t> columnOfReference(std::string_view reference)
{
    std::uint64_t column = 0;
    std::size_t i = 0;
    for (; i < reference.size() && i < 4 && reference[i] >= 'A' && reference[i] <= 'Z'; ++i)
        column = column * 26 + static_cast<std::uint64_t>(reference[i] - 'A' + 1);
    // Whatever is not one to three capital letters followed by a digit goes to the overload above,
    // which has the last word. So "c7", where no capital is found and i stays 0, still gives 2.
    if (i == 0 || i == 4 || i == reference.size() || reference[i] < '0' || reference[i] > '9' || column > kColumnCount)
        return columnOfReference(toQString(reference));
    const auto row = parseUnsigned(reference.substr(i));
    if (!row || *row == 0 || *row > kRowCount)
        return std::nullopt;
    return column - 1;
}

// Text that spreadsheets write with the characters XML cannot hold as _xHHHH_ (_x000D_ for a
// carriage return, _x005F_ for an underscore that would otherwise start such an escape).
QString decodeEscapes(const QString& text)
{
    if (!text.contains(u"_x"))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // An escape is seven characters long, with underscores at places 0 and 6, so the one at i
        // + 6 must still lie inside the text.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const uint code = text.mid(i + 2, 4).toUInt(&ok, 16);
            // toUInt alone would also take a sign, blanks or a "0x" in these four places, so each
            // character is checked to be a digit or a letter from a to f.
            const bool hex = ok && std::all_of(text.begin() + i + 2, text.begin() + i + 6, [](QChar c) {
                                 return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
                             });
            if (hex) {
                // A null character is left out of the result, but its escape is still used up:
                // "a_x0000_b" becomes "ab".
                if (code != 0)
                    out += QChar(static_cast<char16_t>(code));
                // The closing underscore is passed over too and cannot begin another escape. That
                // is how "_x005F_x000D_" turns into the plain text "_x000D_" and not into a
                // carriage return.
                i += 7;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::string cellString(const QString& text) { return decodeEscapes(text).toStdString(); }

// The same for text the scanner read (valid UTF-8).
std::string cellString(std::string_view text)
{
    // Only text with "_x" in it takes the way through QString; the rest has nothing to decode and
    // is copied as it is.
    if (text.find("_x") != std::string_view::npos)
        return cellString(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return std::string(text);
}


// The text of a string item (<si> or <is>): its <t>, or the <t> of its runs one after the other;
// the phonetic guide (<rPh>) is not part of it. The reader stands on the item's start and is left
// on its end.
QString richText(QXmlStreamReader& xml)
{
    QString text;
    // Counts the open elements around the texts, such as a run <r>; an end tag at depth 0 is the
    // item's own. For <si><r><t>A</t></r><r><t>B</t></r></si> the depth goes 1, 0, 1, 0 and the
    // result is "AB".
    int depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Reading or skipping an element also uses up its end tag, which is why <t>, <rPh> and
            // <phoneticPr> are not counted in `depth`.
            if (xml.name() == u"t")
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (xml.name() == u"rPh" || xml.name() == u"phoneticPr")
                xml.skipCurrentElement();
            else
                ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 0)
                break;
            --depth;
        }
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Parts and their relationships.

QString folderOf(const QString& part)
{
    // The slash stays on, so that a name can be appended directly: "xl/workbook.xml" gives "xl/",
    // and a part at the top gives an empty folder.
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

// The part a relationship's target names; empty when it would leave the package.
QString resolveTarget(const QString& sourceFolder, const QString& target)
{
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8()).section(u'#', 0, 0);
    // A target with a leading slash counts from the root of the package, another from the folder
    // of its source: from "xl/", both "/xl/styles.xml" and "styles.xml" lead to "xl/styles.xml".
    const QString path = decoded.startsWith(u'/') ? decoded.mid(1) : sourceFolder + decoded;
    QStringList segments;
    for (const QString& segment : path.split(u'/')) {
        if (segment.isEmpty() || segment == u".")
            continue;
        if (segment == u"..") {
            // More steps up than there are folders would leave the package: from "xl/",
            // "../../a.xml" removes "xl" and then finds nothing to remove. Whoever looks up a
            // relationship skips the empty part this gives.
            if (segments.isEmpty())
                return {};
            segments.removeLast();
            continue;
        }
        segments << segment;
    }
    return segments.join(u'/');
}

struct Relationship {
    // `part` is the resolved path within the package, not the target as written. It is empty for a
    // target that leads out of the package, and such entries stay in the list.
    QString id, type, part;
};

// The relationships of `sourcePart` (of the package itself when empty) that point into the package.
SpreadsheetStatus readRelationships(SpreadsheetPackage& package, const QString& sourcePart, const SpreadsheetLimits& limits,
                                    std::vector<Relationship>& relationships)
{
    const QString folder = folderOf(sourcePart);
    // The relationships of a part lie in a "_rels" folder beside it: those of "xl/workbook.xml"
    // are in "xl/_rels/workbook.xml.rels".
    const QString relationshipsPart =
        sourcePart.isEmpty() ? QStringLiteral("_rels/.rels") : folder + QStringLiteral("_rels/") + sourcePart.mid(folder.size()) + QStringLiteral(".rels");
    return package.readPart(relationshipsPart, limits.maxPartBytes, [&](QIODevice& bytes) {
        QXmlStreamReader xml(&bytes);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship")
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.value(QLatin1StringView("TargetMode")).compare(u"External", Qt::CaseInsensitive) == 0)
                continue;  // another file or a web address: never followed
            if (relationships.size() >= kMaxRelationships)
                return SpreadsheetStatus::TooLarge;
            relationships.push_back({attributes.value(QLatin1StringView("Id")).toString(), attributes.value(QLatin1StringView("Type")).toString(),
                                     resolveTarget(folder, attributes.value(QLatin1StringView("Target")).toString())});
        }
        // A break in the XML shows only here, after the entries before it were added, so the list
        // is of use only when the status is Ok.
        return xml.hasError() ? SpreadsheetStatus::Damaged : SpreadsheetStatus::Ok;
    });
}

// Relationship types end alike in the transitional and the strict form.
const Relationship* relationshipOfType(const std::vector<Relationship>& relationships, QStringView typeEnding)
{
    // The first match in file order wins. The pointer leads into the caller's vector and holds
    // only as long as that is neither changed nor destroyed.
    for (const Relationship& r : relationships)
        if (r.type.endsWith(typeEnding) && !r.part.isEmpty())
            return &r;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The workbook's parts.

struct SheetEntry {
    // `relationshipId` is matched with Relationship::id to find the part that holds the sheet's
    // cells; the name plays no role in that.
    QString name, relationshipId;
};

struct Workbook {
    // In file order: the first entry is the sheet read when no name is asked for.
    std::vector<SheetEntry> sheets;
    SpreadsheetDateSystem dates = SpreadsheetDateSystem::From1900;
};

SpreadsheetStatus readWorkbookPart(SpreadsheetPackage& package, const QString& part, const SpreadsheetLimits& limits,
                                   Workbook& workbook)
{
    return package.readPart(part, limits.maxPartBytes, [&](QIODevice& bytes) {
        QXmlStreamReader xml(&bytes);
        // True until the first element was seen. Its name decides whether this is a workbook at
        // all, so it is checked before anything is taken from the part.
        bool root = true;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (root) {
                if (xml.name() != u"workbook")
                    return SpreadsheetStatus::NotASpreadsheet;  // a text document or a presentation
                root = false;
            } else if (xml.name() == u"workbookPr") {
                const auto date1904 = xml.attributes().value(QLatin1StringView("date1904"));
                if (date1904 == u"1" || date1904 == u"true")
                    workbook.dates = SpreadsheetDateSystem::From1904;
            } else if (xml.name() == u"sheet") {
                if (workbook.sheets.size() >= kMaxSheets)
                    return SpreadsheetStatus::TooLarge;
                SheetEntry sheet;
                // The attributes are gone through one by one because the relationship id is known
                // by its namespace and not by its prefix, which need not be "r".
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    if (a.name() == u"name" && a.namespaceUri().isEmpty())
                        sheet.name = a.value().toString();
                    else if (a.name() == u"id" && isRelationshipNamespace(a.namespaceUri()))
                        sheet.relationshipId = a.value().toString();
                }
                workbook.sheets.push_back(sheet);
            }
        }
        // If `root` is still true, the part ended without a single element.
        if (xml.hasError() || root)
            return SpreadsheetStatus::Damaged;
        return SpreadsheetStatus::Ok;
    });
}

// The number format of every cell style, by the style's index.
SpreadsheetStatus readCellFormats(SpreadsheetPackage& package, const QString& part, const SpreadsheetLimits& limits,
                                  std::vector<SpreadsheetNumberFormat>& formats)
{
    // The format codes and the styles that use them stand in two lists of the same part. Both are
    // gathered first and joined after the reading, so their order in the file does not matter.
    std::map<std::uint64_t, QString> customCodes;
    std::vector<std::uint64_t> styleFormatIds;
    const SpreadsheetStatus status = package.readPart(part, limits.maxPartBytes, [&](QIODevice& bytes) {
        QXmlStreamReader xml(&bytes);
        // <xf> also occurs in <cellStyleXfs>, and <numFmt> in the differential formats. Taking
        // those in would shift the style indices that cells refer to or replace a format code.
        bool inNumberFormats = false, inCellStyles = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) {
                if (xml.name() == u"numFmts")
                    inNumberFormats = false;
                else if (xml.name() == u"cellXfs")
                    inCellStyles = false;
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == u"numFmts") {
                inNumberFormats = true;
            } else if (xml.name() == u"cellXfs") {
                inCellStyles = true;
            } else if (inNumberFormats && xml.name() == u"numFmt") {
                if (const auto id = parseUnsigned(attributes.value(QLatin1StringView("numFmtId"))); id && customCodes.size() < kMaxCellStyles)
                    customCodes[*id] = attributes.value(QLatin1StringView("formatCode")).toString();
            } else if (inCellStyles && xml.name() == u"xf") {
                if (styleFormatIds.size() >= kMaxCellStyles)
                    return SpreadsheetStatus::TooLarge;
                // A style without a readable id still gets an entry, with format 0, because cells
                // name their style by its position in this list.
                styleFormatIds.push_back(parseUnsigned(attributes.value(QLatin1StringView("numFmtId"))).value_or(0));
                // Passes over children such as the alignment, together with the end tag of <xf>.
                xml.skipCurrentElement();
            }
        }
        return xml.hasError() ? SpreadsheetStatus::Damaged : SpreadsheetStatus::Ok;
    });
    if (status != SpreadsheetStatus::Ok)
        return status;
    // Styles often share a number format, so a SpreadsheetNumberFormat is built once for each id
    // and then copied to every style that uses it.
    std::map<std::uint64_t, SpreadsheetNumberFormat> byId;
    for (const std::uint64_t id : styleFormatIds) {
        auto known = byId.find(id);
        if (known == byId.end()) {
            const auto custom = customCodes.find(id);
            // A code from the file comes before the built-in one of the same id. The bound of 1000
            // also keeps the cast to int in range; ids above it that the file does not define are
            // shown as General.
            const std::string code = custom != customCodes.end() ? custom->second.toStdString()
                                     : id <= 1000                ? builtInNumberFormatCode(static_cast<int>(id))
                                                                 : std::string("General");
            known = byId.emplace(id, SpreadsheetNumberFormat(code)).first;
        }
        formats.push_back(known->second);
    }
    return SpreadsheetStatus::Ok;
}

// The workbook's table of texts that cells share, kept in one block.
class SharedStrings {
public:
    std::size_t size() const { return ends_.size(); }
    // `index` must be below size(); there is no check here, so callers compare first. The item
    // begins where the one before it ends, or at 0 for the first.
    std::string at(std::size_t index) const
    {
        const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
        return text_.substr(begin, ends_[index] - begin);
    }
    void append(const std::string& item)
    {
        text_ += item;
        ends_.push_back(text_.size());
    }
    std::size_t bytes() const { return text_.size(); }

private:
    std::string text_;
    // ends_[i] is the offset just behind item i in text_. For the items "ab", "" and "c", text_ is
    // "abc" and ends_ is {2, 2, 3}, so at(1) takes 0 bytes from offset 2 and at(2) takes 1.
    std::vector<std::size_t> ends_;
};

// richText for the scanner, which stands on the item and is left on its end; false when it hands over.
bool richText(SpreadsheetXmlScanner& scan, std::string& text)
{
    using Token = SpreadsheetXmlScanner::Token;
    // The caller uses the same string for one item after the other, so the last text has to go
    // first.
    text.clear();
    std::string run;
    // `depth` counts as in the other richText: an end tag at 0 closes the item itself.
    for (int depth = 0;;) {
        switch (scan.next()) {
        case Token::StartElement:
            if (scan.name() == "t") {
                if (!scan.readElementText(run))
                    return false;
                text += run;
            } else if (scan.name() == "rPh" || scan.name() == "phoneticPr") {
                if (!scan.skipCurrentElement())
                    return false;
            } else {
                ++depth;
            }
            break;
        case Token::EndElement:
            if (depth == 0)
                return true;
            --depth;
            break;
        // Text outside a <t>, such as the line breaks of an indented file, is not part of the
        // item.
        case Token::Text:
            break;
        // The data ended inside the item, or the scanner met something it does not handle.
        default:
            return false;
        }
    }
}

// The items inside the root element with the scanner; nothing when it hands over.
std::optional<SpreadsheetStatus> scanSharedStrings(const QByteArray& bytes, const ScannerStart& start,
                                                   SpreadsheetXmlScanner::Namespaces namespaces,
                                                   const SpreadsheetLimits& limits, std::uint64_t maxCount,
                                                   SharedStrings& strings)
{
    using Token = SpreadsheetXmlScanner::Token;
    // An empty result means "read it again"; Ok and TooLarge are final. The scanner starts behind
    // the root's start tag, at start.offset, and so has to be told the root's name and the
    // namespaces in force there.
    const char* end = bytes.constData() + bytes.size();
    SpreadsheetXmlScanner scan(bytes.constData() + start.offset, end, start.qualifiedName, std::move(namespaces));
    std::string text;
    while (true) {
        const Token token = scan.next();
        if (token == Token::Finished)
            break;
        if (token == Token::Unsupported)
            return std::nullopt;
        // Other elements are not skipped but walked into, so an <si> deeper down is found as well,
        // as in the loop of readSharedStrings.
        if (token != Token::StartElement || scan.name() != "si")
            continue;
        if (!richText(scan, text))
            return std::nullopt;
        const std::string item = cellString(std::string_view(text));
        // Both limits are checked before the item is stored, and its size counts after decoding.
        // readSharedStrings applies the same test, so nothing would be gained by reading again.
        if (strings.size() >= maxCount || strings.bytes() + item.size() > limits.maxTextBytes)
            return SpreadsheetStatus::TooLarge;
        strings.append(item);
    }
    // After the root only white space (anything else is QXmlStreamReader's to judge).
    for (const char* at = scan.position(); at != end; ++at)
        if (*at != ' ' && *at != '\t' && *at != '\n' && *at != '\r')
            return std::nullopt;
    return SpreadsheetStatus::Ok;
}

SpreadsheetStatus readSharedStrings(SpreadsheetPackage& package, const QString& part, const SpreadsheetLimits& limits,
                                    SharedStrings& strings)
{
    // More entries than cells are fine (the other sheets use them too), but not without end.
    const std::uint64_t maxCount = saturatingMultiply(limits.maxCells, 4);
    // The whole part is held in memory because two readers work on it: QXmlStreamReader up to the
    // root, and the scanner from an offset into the same bytes.
    QByteArray bytes;
    if (const auto status = package.readPartBytes(part, limits.maxPartBytes, bytes); status != SpreadsheetStatus::Ok)
        return status;
    PartXmlReader reader(bytes);
    QXmlStreamReader& xml = reader.xml();
    NamespaceScope scope;
    bool root = true;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // Has to follow each step of this loop, since the scanner is later given the namespaces in
        // scope at the point where it starts.
        scope.track(xml);
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (root) {
            root = false;
            // The scanner gets one try, right behind the root's start tag. It only reads items
            // inside a root, so it is left out when the root itself is an <si>.
            if (xml.name() != u"si" && spreadsheetScannerEnabled()) {
                if (const auto start = scannerStartAfter(xml, bytes)) {
                    if (const auto status = scanSharedStrings(bytes, *start, scope.inScope(), limits, maxCount, strings))
                        return *status;
                    // The scanner did not move `xml`, which still stands on the root's start tag,
                    // so the loop goes on with the first item. Items already stored would
                    // otherwise push back the index of those that follow.
                    strings = SharedStrings();  // read again from here by QXmlStreamReader
                }
            }
        }
        if (xml.name() != u"si")
            continue;
        const std::string item = cellString(richText(xml));
        if (strings.size() >= maxCount || strings.bytes() + item.size() > limits.maxTextBytes)
            return SpreadsheetStatus::TooLarge;
        strings.append(item);
    }
    return xml.hasError() ? SpreadsheetStatus::Damaged : SpreadsheetStatus::Ok;
}

// ---------------------------------------------------------------------------------------------
// The sheet.

struct SheetContext {
    // Members are references, so the tables and the grid must outlive the context. Only the grid
    // is written to while a sheet is read; that lets two threads share the strings and formats as
    // long as each has its own grid.
    const SharedStrings& strings;
    const std::vector<SpreadsheetNumberFormat>& formats;
    SpreadsheetDateSystem dates;
    SheetGrid& grid;
};

std::optional<double> parseNumber(const QString& text)
{
    // from_chars takes a decimal point whatever the locale, as the file format needs, but no
    // blanks, hence the trimming.
    const std::string bytes = text.trimmed().toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    // The whole text must be used up, so "12 kg" is no number. "inf" and "nan", which from_chars
    // reads, are refused as well.
    if (bytes.empty() || error != std::errc() || end != bytes.data() + bytes.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// What a cell's type (t) says its value is.
enum class CellType { Number, SharedString, InlineString, FormulaText, Error, Truth, Date, Other };

// A cell without a type holds a number. An unknown type is no error: it becomes Other, and
// cellText shows its value as written.
CellType cellType(QStringView t)
{
    if (t.isEmpty() || t == u"n")
        return CellType::Number;
    if (t == u"s")
        return CellType::SharedString;
    if (t == u"inlineStr")
        return CellType::InlineString;
    if (t == u"str")
        return CellType::FormulaText;
    if (t == u"e")
        return CellType::Error;
    if (t == u"b")
        return CellType::Truth;
    if (t == u"d")
        return CellType::Date;
    return CellType::Other;
}

// Numbers and shared strings are told apart without building a QString; the other types go through
// the overload above.
CellType cellType(std::string_view t)
{
    if (t.empty() || t == "n")
        return CellType::Number;
    if (t == "s")
        return CellType::SharedString;
    return cellType(toQString(t));
}

// The text a cell shows, from its type, its style (s), its value (<v>) and its inline string (<is>).
SpreadsheetStatus cellText(const SheetContext& sheet, CellType type, std::size_t styleIndex, const QString* value,
                           const QString* inlineString, std::string& text)
{
    if (type == CellType::SharedString && value) {
        // The value is a position in the shared table, counted from 0. With three strings, 2 is
        // the last that is valid and 3 makes the sheet Damaged.
        const auto index = parseUnsigned(*value);
        if (!index || *index >= sheet.strings.size())
            return SpreadsheetStatus::Damaged;
        text = sheet.strings.at(static_cast<std::size_t>(*index));
        return SpreadsheetStatus::Ok;
    }
    // An inline string is shown when the type asks for it, and also under another type when there
    // is no <v> to show. The type without its <is> gives an empty text.
    if (type == CellType::InlineString || (inlineString && !value)) {
        text = inlineString ? cellString(*inlineString) : std::string();
        return SpreadsheetStatus::Ok;
    }
    // A cell can be there for its style alone; it shows nothing, whatever its type.
    if (!value) {
        text.clear();
        return SpreadsheetStatus::Ok;
    }
    switch (type) {
    case CellType::FormulaText:  // a formula's text
    case CellType::Error:        // #DIV/0! and the like
    case CellType::Other:
        text = cellString(*value);
        return SpreadsheetStatus::Ok;
    case CellType::Truth: {
        const QString truth = value->trimmed();
        // Anything but 1 and 0 is shown as it stands instead of being refused.
        text = truth == u"1" ? SpreadsheetTexts::kTrue : truth == u"0" ? SpreadsheetTexts::kFalse : cellString(*value);
        return SpreadsheetStatus::Ok;
    }
    // Number and Date go on below, as both need the cell's number format.
    default:
        break;
    }
    const SpreadsheetNumberFormat general;
    // A style index beyond the table falls back to `general`, which is also what happens in a
    // workbook without styles. `general` is a local of its own so that the reference has something
    // to refer to.
    const SpreadsheetNumberFormat& format = styleIndex < sheet.formats.size() ? sheet.formats[styleIndex] : general;
    if (type == CellType::Date) {  // a date written out (ISO 8601)
        const auto serial = serialFromIsoDateTime(value->trimmed().toStdString(), sheet.dates);
        if (!serial) {
            // Text that does not read as a date is still shown, as written.
            text = cellString(*value);
        } else if (format.isGeneral()) {
            // A serial counts days, so its fraction is the time of day: a serial ending in .5 is
            // noon and shown with its time, a whole one as a date only.
            const bool hasTime = *serial != std::floor(*serial);
            text = formatSpreadsheetNumber(*serial, hasTime ? "dd.mm.yyyy hh:mm:ss" : "dd.mm.yyyy", sheet.dates);
        } else {
            text = format.format(*serial, sheet.dates);
        }
        return SpreadsheetStatus::Ok;
    }
    const auto number = parseNumber(*value);
    text = number ? format.format(*number, sheet.dates) : cellString(*value);
    return SpreadsheetStatus::Ok;
}

// The reader stands on a <c> and is left on its end.
SpreadsheetStatus readCell(QXmlStreamReader& xml, const SheetContext& sheet, std::string& text)
{
    // The attributes belong to the start tag the reader stands on, so type and style must be
    // fetched before it moves on to the children.
    const CellType type = cellType(xml.attributes().value(QLatin1StringView("t")));
    // Without a readable `s`, a cell has style 0, the first in the table.
    const auto styleIndex = static_cast<std::size_t>(parseUnsigned(xml.attributes().value(QLatin1StringView("s"))).value_or(0));
    // Optional, because cellText treats a missing <v> differently from an empty one.
    std::optional<QString> value, inlineString;
    // Ends at the end tag of the cell. This works only because each branch uses up its child
    // whole; a child left open would have its own end taken for the cell's.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v")
            value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == u"is")
            inlineString = richText(xml);
        else
            xml.skipCurrentElement();  // the formula, extensions
    }
    // The loop also ends when the XML breaks, so this is what keeps half a cell from being taken
    // for a whole one.
    if (xml.hasError())
        return SpreadsheetStatus::Damaged;
    return cellText(sheet, type, styleIndex, value ? &*value : nullptr, inlineString ? &*inlineString : nullptr, text);
}

// The reader stands on a <row> and is left on its end.
SpreadsheetStatus readRow(QXmlStreamReader& xml, std::uint64_t row, const SheetContext& sheet)
{
    // Where a cell without a reference goes: right after the one before it. After "C7" (column 2)
    // that is column 3; at the start of a row it is 0.
    std::uint64_t nextColumn = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // The cells and other children are used up whole below, so an end tag met here is the
        // row's.
        if (token == QXmlStreamReader::EndElement)
            return SpreadsheetStatus::Ok;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != u"c") {
            xml.skipCurrentElement();
            continue;
        }
        std::uint64_t column = nextColumn;
        if (const auto reference = xml.attributes().value(QLatin1StringView("r")); !reference.isEmpty()) {
            const auto referenced = columnOfReference(reference);
            if (!referenced)
                return SpreadsheetStatus::Damaged;
            // Only the column is taken from the reference; the row is the one the caller worked
            // out from <row>.
            column = *referenced;
        }
        // A reference cannot lead here, as columnOfReference refuses columns past the last.
        // Counting on from a cell in the last column can.
        if (column >= kColumnCount)
            return SpreadsheetStatus::Damaged;
        nextColumn = column + 1;
        std::string text;
        if (const SpreadsheetStatus status = readCell(xml, sheet, text); status != SpreadsheetStatus::Ok)
            return status;
        if (!sheet.grid.put(row, column, std::move(text)))
            return SpreadsheetStatus::TooLarge;
    }
    // The data ended before the row did.
    return SpreadsheetStatus::Damaged;
}

// cellText for a cell the scanner read: shared strings and plain numbers at once, the rest as above.
SpreadsheetStatus cellText(const SheetContext& sheet, CellType type, std::size_t styleIndex,
                           const std::optional<std::string>& value, std::string& text)
{
    if (value && type == CellType::SharedString) {
        const auto index = parseUnsigned(std::string_view(*value));
        if (!index || *index >= sheet.strings.size())
            return SpreadsheetStatus::Damaged;
        text = sheet.strings.at(static_cast<std::size_t>(*index));
        return SpreadsheetStatus::Ok;
    }
    // Without white space around it, the text is the number parseNumber reads.
    const auto printable = [](char c) { return c > ' ' && c < 0x7F; };
    // A value with blanks or non-ASCII characters at its ends is left to the general way below,
    // where parseNumber trims it.
    if (value && type == CellType::Number && !value->empty() && printable(value->front()) && printable(value->back())) {
        double number = 0;
        const char* end = value->data() + value->size();
        const auto [stop, error] = std::from_chars(value->data(), end, number);
        // A value that fails here is not refused but falls through to the other cellText, which
        // shows it as written if it is no number there either.
        if (error == std::errc() && stop == end && std::isfinite(number)) {
            const SpreadsheetNumberFormat general;
            const SpreadsheetNumberFormat& format = styleIndex < sheet.formats.size() ? sheet.formats[styleIndex] : general;
            text = format.format(number, sheet.dates);
            return SpreadsheetStatus::Ok;
        }
    }
    // A missing value must stay a null pointer and not become an empty text, since the other
    // cellText tells the two apart. There is no inline string to pass on, because scanCell hands
    // over when it meets one.
    const QString valueText = value ? toQString(*value) : QString();
    return cellText(sheet, type, styleIndex, value ? &valueText : nullptr, nullptr, text);
}

// readCell with the scanner, which stands on a <c> and is left on its end; nothing when it hands
// over (an inline string is QXmlStreamReader's).
std::optional<SpreadsheetStatus> scanCell(SpreadsheetXmlScanner& scan, const SheetContext& sheet, std::string& text)
{
    using Token = SpreadsheetXmlScanner::Token;
    const CellType type = cellType(scan.attribute("t").value_or(std::string_view()));
    const auto styleIndex = static_cast<std::size_t>(parseUnsigned(scan.attribute("s").value_or(std::string_view())).value_or(0));
    std::optional<std::string> value;
    while (true) {
        const Token token = scan.nextElement();
        if (token == Token::EndElement)
            break;
        if (token != Token::StartElement || scan.name() == "is")
            return std::nullopt;
        if (scan.name() == "v") {
            // Makes the value present even if <v> turns out to be empty, as readCell does.
            value.emplace();
            if (!scan.readElementText(*value))
                return std::nullopt;
        } else if (!scan.skipCurrentElement()) {
            return std::nullopt;
        }
    }
    return cellText(sheet, type, styleIndex, value, text);
}

// readRow with the scanner; nothing when it hands over.
std::optional<SpreadsheetStatus> scanRow(SpreadsheetXmlScanner& scan, std::uint64_t row, const SheetContext& sheet)
{
    using Token = SpreadsheetXmlScanner::Token;
    std::uint64_t nextColumn = 0;
    // One string serves all cells of the row; put() is given its content by move.
    std::string text;
    while (true) {
        const Token token = scan.nextElement();
        if (token == Token::EndElement)
            return SpreadsheetStatus::Ok;
        if (token != Token::StartElement)
            return std::nullopt;
        if (scan.name() != "c") {
            if (!scan.skipCurrentElement())
                return std::nullopt;
            continue;
        }
        std::uint64_t column = nextColumn;
        if (const auto reference = scan.attribute("r"); reference && !reference->empty()) {
            const auto referenced = columnOfReference(*reference);
            if (!referenced)
                return std::nullopt;
            column = *referenced;
        }
        if (column >= kColumnCount)
            return std::nullopt;
        nextColumn = column + 1;
        const auto status = scanCell(scan, sheet, text);
        // Damage in a cell, such as a shared string index out of range, also becomes an empty
        // result, so the verdict on it comes from readCell when the sheet is read again.
        if (!status || *status != SpreadsheetStatus::Ok)
            return std::nullopt;
        if (!sheet.grid.put(row, column, std::move(text)))
            return SpreadsheetStatus::TooLarge;
        // A moved-from string may hold anything, so it is brought back to a known state for the
        // next cell.
        text.clear();
    }
}

// The rows of <sheetData> with the scanner; nothing when it hands over. Only a sheet beyond the
// limits is refused here: whatever is damaged, QXmlStreamReader finds and says.
// From `begin` (just after the start tag or between two rows) to the end of <sheetData>, or only
// to `stop` when given, which must then lie between two rows. From a row in the middle the first
// row must say its number.
std::optional<SpreadsheetStatus> scanSheetData(const char* begin, const char* end, const char* stop, bool fromMiddle,
                                               const std::string& qualifiedName,
                                               SpreadsheetXmlScanner::Namespaces namespaces, const SheetContext& sheet)
{
    using Token = SpreadsheetXmlScanner::Token;
    SpreadsheetXmlScanner scan(begin, end, qualifiedName, std::move(namespaces));
    std::uint64_t nextRow = 0;
    while (true) {
        // Looked at only between two elements. A position beyond `stop` means that the split did
        // not lie between two rows but inside something, such as a comment that contains "<row",
        // so this half cannot be used.
        if (stop && scan.position() >= stop) {
            if (scan.position() == stop)
                return SpreadsheetStatus::Ok;
            return std::nullopt;
        }
        const Token token = scan.nextElement();
        // With `stop` given, the end of <sheetData> came before the split, so the split lies
        // outside the rows.
        if (token == Token::Finished)
            return stop ? std::nullopt : std::optional<SpreadsheetStatus>(SpreadsheetStatus::Ok);
        if (token != Token::StartElement)
            return std::nullopt;
        if (scan.name() != "row") {
            if (!scan.skipCurrentElement())
                return std::nullopt;
            continue;
        }
        std::uint64_t row = nextRow;
        if (const auto number = scan.attribute("r"); number && !number->empty()) {
            const auto parsed = parseUnsigned(*number);
            if (!parsed || *parsed == 0 || *parsed > kRowCount)
                return std::nullopt;
            // Rows are numbered from 1 in the file and from 0 here: r="5" is row 4, and a row
            // without a number after it becomes row 5.
            row = *parsed - 1;
        } else if (fromMiddle && nextRow == 0) {
            // Counting would begin at 0 although an unknown number of rows came before. `nextRow`
            // is 0 only until the first row was read; after that, counting on is right again.
            return std::nullopt;
        }
        if (row >= kRowCount)
            return std::nullopt;
        nextRow = row + 1;
        const auto status = scanRow(scan, row, sheet);
        // Passes on TooLarge as a final answer and the empty result as a request to read again.
        if (!status || *status != SpreadsheetStatus::Ok)
            return status;
    }
}


// The rows of <sheetData> in two halves at once, split at a row in the middle; nothing unless both
// halves read well and the rows of the second all come after those of the first (each of them
// beginning with its number), for then the cells are what reading them one after the other gives.
std::optional<SpreadsheetStatus> scanSheetDataInTwoHalves(const QByteArray& bytes, const ScannerStart& start,
                                                          const SpreadsheetXmlScanner::Namespaces& namespaces,
                                                          const SheetContext& sheet, const SpreadsheetLimits& limits)
{
    constexpr qsizetype kLeastBytesToSplit = 1 << 20;
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // With less than 1 MiB (1048576 bytes) left to read, the sheet goes to the single pass
    // instead.
    if (bytes.size() - start.offset < kLeastBytesToSplit)
        return std::nullopt;
    const std::size_t colon = start.qualifiedName.find(':');
    // The row tag carries the prefix of <sheetData>: "x:sheetData" gives "<x:row", "sheetData"
    // gives "<row".
    const std::string rowTag = "<" + (colon == std::string::npos ? std::string() : start.qualifiedName.substr(0, colon + 1)) + "row";
    std::size_t split = text.find(rowTag, static_cast<std::size_t>(start.offset + (bytes.size() - start.offset) / 2));
    // The character behind the name must be a blank or ">", or "<rowBreaks" would match too. A hit
    // inside a comment still passes here; the first half finds out, because it does not come to
    // stand exactly on it.
    while (split != std::string_view::npos && split + rowTag.size() < text.size() &&
           text[split + rowTag.size()] != ' ' && text[split + rowTag.size()] != '>')
        split = text.find(rowTag, split + 1);
    if (split == std::string_view::npos || split + rowTag.size() >= text.size())
        return std::nullopt;

    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    // The second half fills a grid of its own, so the two threads do not write to the same one.
    SheetGrid laterGrid(limits);
    std::optional<SpreadsheetStatus> later;
    // The lambda holds references to locals of this function, which is why there must be no way
    // out of it before join().
    std::thread second([&] {
        // An exception that leaves a thread's function ends the whole program, so running out of
        // memory is turned into an empty result here.
        try {
            const SheetContext laterSheet{sheet.strings, sheet.formats, sheet.dates, laterGrid};
            later = scanSheetData(begin + split, end, nullptr, true, start.qualifiedName, namespaces, laterSheet);
        } catch (const std::bad_alloc&) {
            later.reset();
        }
    });
    std::optional<SpreadsheetStatus> earlier;
    // If bad_alloc got past this point, `second` would be destroyed without join(), which also
    // ends the program.
    try {
        earlier = scanSheetData(begin + start.offset, end, begin + split, false, start.qualifiedName, namespaces, sheet);
    } catch (const std::bad_alloc&) {
        earlier.reset();
    }
    // `later` and `laterGrid` belong to the other thread until this returns and must not be looked
    // at before.
    second.join();
    // TooLarge from one half is not passed on either; the single pass that follows decides. The
    // first half may have filled sheet.grid by then, so after an empty result the caller has to
    // clear it.
    if (earlier != SpreadsheetStatus::Ok || later != SpreadsheetStatus::Ok || !sheet.grid.appendRowsOf(laterGrid))
        return std::nullopt;
    return SpreadsheetStatus::Ok;
}

SpreadsheetStatus readSheetPart(const QByteArray& bytes, const SheetContext& sheet, const SpreadsheetLimits& limits)
{
    PartXmlReader reader(bytes);
    QXmlStreamReader& xml = reader.xml();
    NamespaceScope scope;
    while (!xml.atEnd()) {
        const auto found = xml.readNext();
        scope.track(xml);
        // Everything before <sheetData>, such as column widths and views, is passed over, though
        // its namespaces are still tracked.
        if (found != QXmlStreamReader::StartElement || xml.name() != u"sheetData")
            continue;
        // Three ways are tried in turn: two halves at once, the scanner in one go, then
        // QXmlStreamReader. An empty result leads to the next one, and the grid is emptied in
        // between because a failed try may have left rows in it.
        if (spreadsheetScannerEnabled()) {
            if (const auto start = scannerStartAfter(xml, bytes)) {
                const SpreadsheetXmlScanner::Namespaces namespaces = scope.inScope();
                // When this holds a status at all, it is Ok, so there is nothing else to pass on.
                if (scanSheetDataInTwoHalves(bytes, *start, namespaces, sheet, limits))
                    return SpreadsheetStatus::Ok;
                sheet.grid.clear();  // read again from the start, in one go
                if (const auto status = scanSheetData(bytes.constData() + start->offset, bytes.constData() + bytes.size(),
                                                      nullptr, false, start->qualifiedName, namespaces, sheet))
                    return *status;
                sheet.grid.clear();  // read again from here by QXmlStreamReader
            }
        }
        // `xml` still stands on the start tag of <sheetData>, as the scanner worked on the bytes
        // alone. From here on damage is reported and not handed over.
        std::uint64_t nextRow = 0;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement)
                return SpreadsheetStatus::Ok;  // the rest of the sheet holds no cells
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() != u"row") {
                xml.skipCurrentElement();
                continue;
            }
            std::uint64_t row = nextRow;
            if (const auto number = xml.attributes().value(QLatin1StringView("r")); !number.isEmpty()) {
                const auto parsed = parseUnsigned(number);
                if (!parsed || *parsed == 0 || *parsed > kRowCount)
                    return SpreadsheetStatus::Damaged;
                row = *parsed - 1;
            }
            if (row >= kRowCount)
                return SpreadsheetStatus::Damaged;
            nextRow = row + 1;
            if (const SpreadsheetStatus status = readRow(xml, row, sheet); status != SpreadsheetStatus::Ok)
                return status;
        }
    }
    // A sheet without cell data (a chart sheet) is an empty table.
    return xml.hasError() ? SpreadsheetStatus::Damaged : SpreadsheetStatus::Ok;
}

// An exact match wins even if a sheet that differs only in case comes before it. Without one, a
// caseless match must be the only one: with "Data" and "DATA", asking for "DATA" gives 1, but
// "data" gives nothing. An empty name means the first sheet.
std::optional<std::size_t> chooseSheet(const std::vector<SheetEntry>& sheets, const QString& wanted)
{
    if (sheets.empty())
        return std::nullopt;
    if (wanted.isEmpty())
        return 0;
    std::optional<std::size_t> caseless;
    int caselessCount = 0;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (sheets[i].name == wanted)
            return i;
        if (sheets[i].name.compare(wanted, Qt::CaseInsensitive) == 0) {
            caseless = i;
            ++caselessCount;
        }
    }
    return caselessCount == 1 ? caseless : std::nullopt;
}

} // namespace

// An empty result has two meanings that `status` tells apart: with Ok the package simply names no
// main document, with anything else its relationships could not be read. The part found is checked
// neither for being there nor for being a workbook; readXlsxWorkbook does both.
std::optional<QString> findXlsxWorkbook(SpreadsheetPackage& package, const SpreadsheetLimits& limits, SpreadsheetStatus& status)
{
    status = SpreadsheetStatus::Ok;
    if (!package.has(QStringLiteral("_rels/.rels")))
        return std::nullopt;
    std::vector<Relationship> relationships;
    status = readRelationships(package, {}, limits, relationships);
    if (status != SpreadsheetStatus::Ok)
        return std::nullopt;
    const Relationship* document = relationshipOfType(relationships, u"/officeDocument");
    if (!document)
        return std::nullopt;
    // Returned as a copy, since `document` points into the local list.
    return document->part;
}

SpreadsheetStatus readXlsxWorkbook(SpreadsheetPackage& package, const QString& workbookPart, const std::string& sheetName,
                                   const SpreadsheetLimits& limits, SpreadsheetReadResult& result)
{
    if (!package.has(workbookPart))
        return SpreadsheetStatus::NotASpreadsheet;
    Workbook workbook;
    if (const auto status = readWorkbookPart(package, workbookPart, limits, workbook); status != SpreadsheetStatus::Ok)
        return status;
    // Filled in before a sheet is chosen, so that the caller has the names at hand even when the
    // answer is SheetMissing.
    for (const SheetEntry& sheet : workbook.sheets)
        result.sheetNames.push_back(sheet.name.toStdString());
    const auto chosen = chooseSheet(workbook.sheets, QString::fromStdString(sheetName));
    if (!chosen)
        return SpreadsheetStatus::SheetMissing;

    std::vector<Relationship> relationships;
    if (const auto status = readRelationships(package, workbookPart, limits, relationships); status != SpreadsheetStatus::Ok)
        return status;
    const Relationship* sheetPart = nullptr;
    for (const Relationship& r : relationships)
        if (r.id == workbook.sheets[*chosen].relationshipId && !r.part.isEmpty())
            sheetPart = &r;
    // A sheet that is listed but has no part is damage, whereas missing styles or shared strings
    // below only leave their tables empty.
    if (!sheetPart || !package.has(sheetPart->part))
        return SpreadsheetStatus::Damaged;

    std::vector<SpreadsheetNumberFormat> formats;
    // Without styles, `formats` stays empty and cellText falls back to the General format.
    if (const Relationship* styles = relationshipOfType(relationships, u"/styles"); styles && package.has(styles->part))
        if (const auto status = readCellFormats(package, styles->part, limits, formats); status != SpreadsheetStatus::Ok)
            return status;
    SharedStrings strings;
    // Without this part the table is empty, and a cell that refers to a shared string then makes
    // the sheet Damaged.
    if (const Relationship* shared = relationshipOfType(relationships, u"/sharedStrings"); shared && package.has(shared->part))
        if (const auto status = readSharedStrings(package, shared->part, limits, strings); status != SpreadsheetStatus::Ok)
            return status;

    SheetGrid grid(limits);
    // Refers to the locals above, which are complete by now; the cells are turned into text while
    // they are read, so nothing can be added to the tables afterwards.
    const SheetContext context{strings, formats, workbook.dates, grid};
    QByteArray bytes;
    if (const auto status = package.readPartBytes(sheetPart->part, limits.maxPartBytes, bytes); status != SpreadsheetStatus::Ok)
        return status;
    if (const auto status = readSheetPart(bytes, context, limits); status != SpreadsheetStatus::Ok)
        return status;
    // The rows reach the result only here, after the whole sheet was read, so an earlier failure
    // leaves result.rows as it was.
    if (!grid.take(result.rows))
        return SpreadsheetStatus::TooLarge;
    // The name as the workbook writes it, which may differ in case from the one asked for, or
    // stand in for an empty one.
    result.sheetName = workbook.sheets[*chosen].name.toStdString();
    return SpreadsheetStatus::Ok;
}
