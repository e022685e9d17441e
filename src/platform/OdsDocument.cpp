#include "platform/OdsDocument.h"

#include "platform/SheetGrid.h"
#include "platform/SpreadsheetNumberFormat.h"
#include "platform/SpreadsheetPackage.h"
#include "platform/SpreadsheetTexts.h"
#include "platform/SpreadsheetXmlScanner.h"

#include <QXmlStreamReader>

#include <charconv>
#include <cmath>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr QLatin1StringView kOffice{"urn:oasis:names:tc:opendocument:xmlns:office:1.0"};
constexpr QLatin1StringView kTable{"urn:oasis:names:tc:opendocument:xmlns:table:1.0"};
constexpr QLatin1StringView kText{"urn:oasis:names:tc:opendocument:xmlns:text:1.0"};
constexpr QLatin1StringView kManifest{"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"};
constexpr std::size_t kMaxSheets = 65536;
constexpr std::uint64_t kMaxRepeat = std::uint64_t{1} << 40;  // far beyond any sheet, far below overflow

// The same namespaces for the scanner.
constexpr std::string_view kOfficeUri{kOffice.data(), static_cast<std::size_t>(kOffice.size())};
constexpr std::string_view kTableUri{kTable.data(), static_cast<std::size_t>(kTable.size())};
constexpr std::string_view kTextUri{kText.data(), static_cast<std::size_t>(kText.size())};

using Token = SpreadsheetXmlScanner::Token;

bool isElement(const QXmlStreamReader& xml, QLatin1StringView namespaceUri, const char* name)
{
    return xml.namespaceUri() == namespaceUri && xml.name() == QLatin1StringView(name);
}

QStringView attribute(const QXmlStreamAttributes& attributes, QLatin1StringView namespaceUri, const char* name)
{
    return attributes.value(namespaceUri, QLatin1StringView(name));
}

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A repeat or space count: 1 when missing or not a positive number.
std::uint64_t parseCount(QStringView value)
{
    const QStringView text = value.trimmed();
    if (text.isEmpty() || text.size() > 19)
        return 1;
    std::uint64_t count = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return 1;
        count = count * 10 + static_cast<std::uint64_t>(c.unicode() - u'0');
    }
    return count == 0 ? 1 : std::min(count, kMaxRepeat);
}

// parseCount for text the scanner read: plain digits at once, anything else as above.
std::uint64_t parseCount(std::string_view text)
{
    if (text.empty())
        return 1;
    const std::optional<std::uint64_t> count = plainDigits(text);
    if (!count)
        return parseCount(toQString(text));
    return *count == 0 ? 1 : std::min(*count, kMaxRepeat);
}

std::uint64_t countAttribute(const QXmlStreamAttributes& attributes, QLatin1StringView namespaceUri, const char* name)
{
    return parseCount(attribute(attributes, namespaceUri, name));
}

std::uint64_t countAttribute(const SpreadsheetXmlScanner& scan, std::string_view namespaceUri, std::string_view name)
{
    return parseCount(scan.attribute(namespaceUri, name).value_or(std::string_view()));
}

// The text of a cell's paragraphs (<text:p>, <text:h>) one below the other, as a spreadsheet shows
// it: runs of white space as one space and none at the start of a paragraph (the file writes
// further spaces as <text:s>), tabs, line breaks. Its length counts as a QString's (UTF-16 code
// units) against the limit.
class ParagraphText {
public:
    explicit ParagraphText(std::uint64_t maxLength) : maxLength_(maxLength) {}

    void beginParagraph()
    {
        if (paragraphs_++ > 0) {
            text_ += '\n';
            ++length_;
        }
        atStart_ = true;
        afterSpace_ = false;
    }

    // Characters (UTF-8) of the paragraph.
    void appendCharacters(std::string_view chunk)
    {
        const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        for (std::size_t i = 0; i < chunk.size();) {
            if (isSpace(chunk[i])) {
                if (!atStart_ && !afterSpace_) {
                    text_ += ' ';
                    ++length_;
                    afterSpace_ = true;
                }
                ++i;
                continue;
            }
            std::size_t end = i;
            std::uint64_t units = 0;
            while (end < chunk.size() && !isSpace(chunk[end])) {
                const auto byte = static_cast<unsigned char>(chunk[end]);
                units += (byte & 0xC0) != 0x80 ? 1 : 0;
                units += byte >= 0xF0 ? 1 : 0;  // beyond the BMP: two UTF-16 code units
                ++end;
            }
            text_.append(chunk.substr(i, end - i));
            length_ += units;
            atStart_ = afterSpace_ = false;
            i = end;
        }
    }
    void appendCharacters(QStringView chunk)
    {
        const QByteArray utf8 = chunk.toUtf8();
        appendCharacters(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    }

    // <text:s c="count">; false when the text would go beyond the limit.
    bool appendSpaces(std::uint64_t count)
    {
        if (count > maxLength_ - std::min(maxLength_, length_))
            return false;
        text_.append(static_cast<std::size_t>(count), ' ');
        length_ += count;
        atStart_ = afterSpace_ = false;
        return true;
    }

    // A tab or a line break.
    void appendMark(char mark)
    {
        text_ += mark;
        ++length_;
        atStart_ = afterSpace_ = false;
    }

    bool beyondLimit() const { return length_ > maxLength_; }
    int paragraphs() const { return paragraphs_; }
    std::string take() { return std::move(text_); }

private:
    std::uint64_t maxLength_;
    std::string text_;
    std::uint64_t length_ = 0;
    int paragraphs_ = 0;
    bool atStart_ = true, afterSpace_ = false;
};

// Appends the text of a paragraph: also the text of spans and links; notes and comments are not
// part of it. The reader stands on the paragraph and is left on its end.
SpreadsheetStatus appendParagraph(QXmlStreamReader& xml, ParagraphText& text)
{
    int depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            text.appendCharacters(xml.text());
        } else if (token == QXmlStreamReader::StartElement) {
            if (isElement(xml, kText, "s")) {
                if (!text.appendSpaces(countAttribute(xml.attributes(), kText, "c")))
                    return SpreadsheetStatus::TooLarge;
                xml.skipCurrentElement();
            } else if (isElement(xml, kText, "tab")) {
                text.appendMark('\t');
                xml.skipCurrentElement();
            } else if (isElement(xml, kText, "line-break")) {
                text.appendMark('\n');
                xml.skipCurrentElement();
            } else if (isElement(xml, kText, "note") || isElement(xml, kText, "ruby-text") ||
                       isElement(xml, kOffice, "annotation")) {
                xml.skipCurrentElement();
            } else {
                ++depth;  // spans, links, fields: their text is the paragraph's
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 0)
                return SpreadsheetStatus::Ok;
            --depth;
        }
        if (text.beyondLimit())
            return SpreadsheetStatus::TooLarge;
    }
    return SpreadsheetStatus::Damaged;
}

// appendParagraph with the scanner; nothing when it hands over.
std::optional<SpreadsheetStatus> scanParagraph(SpreadsheetXmlScanner& scan, ParagraphText& text)
{
    int depth = 0;
    while (true) {
        const Token token = scan.next();
        if (token == Token::Text) {
            text.appendCharacters(scan.text());
        } else if (token == Token::StartElement) {
            const bool inText = scan.namespaceUri() == kTextUri;
            if (inText && scan.name() == "s") {
                if (!text.appendSpaces(countAttribute(scan, kTextUri, "c")))
                    return SpreadsheetStatus::TooLarge;
                if (!scan.skipCurrentElement())
                    return std::nullopt;
            } else if (inText && (scan.name() == "tab" || scan.name() == "line-break")) {
                text.appendMark(scan.name() == "tab" ? '\t' : '\n');
                if (!scan.skipCurrentElement())
                    return std::nullopt;
            } else if ((inText && (scan.name() == "note" || scan.name() == "ruby-text")) ||
                       scan.isElement(kOfficeUri, "annotation")) {
                if (!scan.skipCurrentElement())
                    return std::nullopt;
            } else {
                ++depth;
            }
        } else if (token == Token::EndElement) {
            if (depth == 0)
                return SpreadsheetStatus::Ok;
            --depth;
        } else {
            return std::nullopt;
        }
        if (text.beyondLimit())
            return SpreadsheetStatus::TooLarge;
    }
}

// The attributes of a cell that say its value.
template <typename View>
struct CellValue {
    View type, value, currency, dateValue, timeValue, booleanValue, stringValue;
};

CellValue<QStringView> cellValue(const QXmlStreamAttributes& attributes)
{
    return {attribute(attributes, kOffice, "value-type"),    attribute(attributes, kOffice, "value"),
            attribute(attributes, kOffice, "currency"),      attribute(attributes, kOffice, "date-value"),
            attribute(attributes, kOffice, "time-value"),    attribute(attributes, kOffice, "boolean-value"),
            attribute(attributes, kOffice, "string-value")};
}

CellValue<std::string_view> cellValue(const SpreadsheetXmlScanner& scan)
{
    // In one pass over the attributes (the scanner leaves none twice).
    CellValue<std::string_view> cell;
    for (const SpreadsheetXmlScanner::Attribute& a : scan.attributes()) {
        std::string_view* field = a.name == "value-type"      ? &cell.type
                                  : a.name == "value"         ? &cell.value
                                  : a.name == "currency"      ? &cell.currency
                                  : a.name == "date-value"    ? &cell.dateValue
                                  : a.name == "time-value"    ? &cell.timeValue
                                  : a.name == "boolean-value" ? &cell.booleanValue
                                  : a.name == "string-value"  ? &cell.stringValue
                                                              : nullptr;
        if (field && scan.namespaceUri(a) == kOfficeUri)
            *field = a.value;
    }
    return cell;
}

// A cell without paragraphs: its text from the value the file stores.
std::string textOfValue(const CellValue<QStringView>& cell)
{
    const QStringView type = cell.type;
    const auto number = [&cell]() -> std::optional<double> {
        bool ok = false;
        const double value = cell.value.toDouble(&ok);
        return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    };
    if (type == u"float" || type == u"currency" || type == u"percentage") {
        const auto value = number();
        if (!value)
            return {};
        if (type == u"percentage")
            return generalNumberText(*value * 100) + '%';
        std::string text = generalNumberText(*value);
        if (type == u"currency" && !cell.currency.isEmpty())
            text += ' ' + cell.currency.toString().toStdString();
        return text;
    }
    if (type == u"date") {
        const QStringView iso = cell.dateValue;
        const auto serial = serialFromIsoDateTime(iso.toString().toStdString(), SpreadsheetDateSystem::From1900);
        if (!serial)
            return iso.toString().toStdString();
        const bool hasTime = *serial != std::floor(*serial);
        return formatSpreadsheetNumber(*serial, hasTime ? "dd.mm.yyyy hh:mm:ss" : "dd.mm.yyyy", SpreadsheetDateSystem::From1900);
    }
    if (type == u"time") {
        const QStringView iso = cell.timeValue;
        const auto seconds = secondsFromIsoDuration(iso.toString().toStdString());
        if (!seconds || *seconds < 0)
            return iso.toString().toStdString();
        return formatSpreadsheetNumber(*seconds / 86400, "[hh]:mm:ss", SpreadsheetDateSystem::From1900);
    }
    if (type == u"boolean")
        return cell.booleanValue == u"true" ? SpreadsheetTexts::kTrue : SpreadsheetTexts::kFalse;
    if (type == u"string")
        return cell.stringValue.toString().toStdString();
    return {};
}

// The same for a cell the scanner read: strings and plain decimal numbers at once, the rest as above.
std::string textOfValue(const CellValue<std::string_view>& cell)
{
    if (cell.type == "string")
        return std::string(cell.stringValue);
    if (cell.type == "float") {
        // Digits with at most one point between them (and a minus before): the number toDouble reads.
        const std::string_view value = cell.value;
        std::size_t i = !value.empty() && value[0] == '-' ? 1 : 0;
        const std::size_t first = i;
        while (i < value.size() && value[i] >= '0' && value[i] <= '9')
            ++i;
        bool plain = i > first && i - first <= 17;
        if (plain && i < value.size()) {
            const std::size_t point = i++;
            while (i < value.size() && value[i] >= '0' && value[i] <= '9')
                ++i;
            plain = value[point] == '.' && i > point + 1 && i - point <= 18 && i == value.size();
        }
        double number = 0;
        if (plain && std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc())
            return generalNumberText(number);
    }
    const QString type = toQString(cell.type), value = toQString(cell.value), currency = toQString(cell.currency),
                  dateValue = toQString(cell.dateValue), timeValue = toQString(cell.timeValue),
                  booleanValue = toQString(cell.booleanValue), stringValue = toQString(cell.stringValue);
    return textOfValue(CellValue<QStringView>{type, value, currency, dateValue, timeValue, booleanValue, stringValue});
}

// The text of a cell: its paragraphs one below the other. The reader stands on the cell and is left
// on its end.
SpreadsheetStatus readCellText(QXmlStreamReader& xml, const SpreadsheetLimits& limits, std::string& text)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    ParagraphText shown(limits.maxTextBytes);
    while (xml.readNextStartElement()) {
        if (isElement(xml, kText, "p") || isElement(xml, kText, "h")) {
            shown.beginParagraph();
            if (const auto status = appendParagraph(xml, shown); status != SpreadsheetStatus::Ok)
                return status;
        } else {
            xml.skipCurrentElement();  // comments, pictures
        }
    }
    if (xml.hasError())
        return SpreadsheetStatus::Damaged;
    text = shown.paragraphs() > 0 ? shown.take() : textOfValue(cellValue(attributes));
    return SpreadsheetStatus::Ok;
}

// readCellText with the scanner; nothing when it hands over.
std::optional<SpreadsheetStatus> scanCellText(SpreadsheetXmlScanner& scan, const SpreadsheetLimits& limits, std::string& text)
{
    const CellValue<std::string_view> value = cellValue(scan);  // views into the part's bytes
    ParagraphText shown(limits.maxTextBytes);
    while (true) {
        const Token token = scan.nextElement();
        if (token == Token::EndElement)
            break;
        if (token != Token::StartElement)
            return std::nullopt;
        if (scan.namespaceUri() == kTextUri && (scan.name() == "p" || scan.name() == "h")) {
            shown.beginParagraph();
            const auto status = scanParagraph(scan, shown);
            if (!status || *status != SpreadsheetStatus::Ok)
                return status;
        } else if (!scan.skipCurrentElement()) {
            return std::nullopt;
        }
    }
    text = shown.paragraphs() > 0 ? shown.take() : textOfValue(value);
    return SpreadsheetStatus::Ok;
}

// The cells of one row as they are read, put into the grid at the row's end: empty cells are only
// counted, and the filled ones are put as often as the row is repeated.
class RowCells {
public:
    explicit RowCells(const SpreadsheetLimits& limits) : limits_(limits) {}

    // The next cell, `count` columns wide.
    SpreadsheetStatus add(std::uint64_t count, std::string text)
    {
        if (!text.empty()) {
            textBytes_ = saturatingAdd(textBytes_, saturatingMultiply(text.size(), count));
            if (filled_.size() >= limits_.maxCells || textBytes_ > limits_.maxTextBytes)
                return SpreadsheetStatus::TooLarge;
            filled_.push_back({column_, count, std::move(text)});
        }
        column_ = saturatingAdd(column_, count);
        return SpreadsheetStatus::Ok;
    }

    // Puts the row `repeat` times from `row` on; `row` moves past it, and the next row can be read.
    SpreadsheetStatus put(std::uint64_t& row, std::uint64_t repeat, SheetGrid& grid)
    {
        if (!filled_.empty()) {
            // Trimmed before it is expanded: the width ends with the last filled cell.
            const std::uint64_t width = saturatingAdd(filled_.back().column, filled_.back().count);
            if (width > limits_.maxCells || saturatingAdd(row, repeat) > limits_.maxCells ||
                saturatingMultiply(width, repeat) > limits_.maxCells)
                return SpreadsheetStatus::TooLarge;
            for (std::uint64_t r = row; r < row + repeat; ++r)
                for (FilledRun& run : filled_)
                    for (std::uint64_t c = run.column; c < run.column + run.count; ++c) {
                        const bool last = r + 1 == row + repeat && c + 1 == run.column + run.count;
                        if (!grid.put(r, c, last ? std::move(run.text) : run.text))
                            return SpreadsheetStatus::TooLarge;
                    }
        }
        if (!filled_.empty())
            filledEnd_ = saturatingAdd(row, repeat);
        row = saturatingAdd(row, repeat);
        filled_.clear();
        column_ = textBytes_ = 0;
        return SpreadsheetStatus::Ok;
    }

    // The row after the last one put with filled cells.
    std::uint64_t filledEnd() const { return filledEnd_; }

private:
    struct FilledRun {
        std::uint64_t column, count;
        std::string text;
    };
    const SpreadsheetLimits& limits_;
    std::vector<FilledRun> filled_;
    std::uint64_t column_ = 0, textBytes_ = 0, filledEnd_ = 0;
};

// One <table:table-row> (repeated as often as it says) from `row` on; `row` moves past it.
SpreadsheetStatus readRow(QXmlStreamReader& xml, std::uint64_t& row, SheetGrid& grid, const SpreadsheetLimits& limits)
{
    const std::uint64_t repeat = countAttribute(xml.attributes(), kTable, "number-rows-repeated");
    RowCells cells(limits);
    while (xml.readNextStartElement()) {
        const bool cell = isElement(xml, kTable, "table-cell");
        if (!cell && !isElement(xml, kTable, "covered-table-cell")) {
            xml.skipCurrentElement();
            continue;
        }
        const std::uint64_t count = countAttribute(xml.attributes(), kTable, "number-columns-repeated");
        std::string text;
        if (cell) {
            if (const auto status = readCellText(xml, limits, text); status != SpreadsheetStatus::Ok)
                return status;
        } else {
            xml.skipCurrentElement();  // hidden under a merged cell
        }
        if (const auto status = cells.add(count, std::move(text)); status != SpreadsheetStatus::Ok)
            return status;
    }
    if (xml.hasError())
        return SpreadsheetStatus::Damaged;
    return cells.put(row, repeat, grid);
}

// readRow with the scanner, reusing `cells`; nothing when it hands over.
std::optional<SpreadsheetStatus> scanRow(SpreadsheetXmlScanner& scan, std::uint64_t& row, SheetGrid& grid,
                                         const SpreadsheetLimits& limits, RowCells& cells)
{
    const std::uint64_t repeat = countAttribute(scan, kTableUri, "number-rows-repeated");
    while (true) {
        const Token token = scan.nextElement();
        if (token == Token::EndElement)
            break;
        if (token != Token::StartElement)
            return std::nullopt;
        const bool inTable = scan.namespaceUri() == kTableUri;
        const bool cell = inTable && scan.name() == "table-cell";
        if (!cell && !(inTable && scan.name() == "covered-table-cell")) {
            if (!scan.skipCurrentElement())
                return std::nullopt;
            continue;
        }
        const std::uint64_t count = countAttribute(scan, kTableUri, "number-columns-repeated");
        std::string text;
        if (cell) {
            const auto status = scanCellText(scan, limits, text);
            if (!status || *status != SpreadsheetStatus::Ok)
                return status;
        } else if (!scan.skipCurrentElement()) {
            return std::nullopt;
        }
        if (const auto status = cells.add(count, std::move(text)); status != SpreadsheetStatus::Ok)
            return status;
    }
    return cells.put(row, repeat, grid);
}

bool isRowContainer(QStringView name)
{
    return name == u"table-row-group" || name == u"table-header-rows" || name == u"table-rows";
}

bool isRowContainer(std::string_view name)
{
    return name == "table-row-group" || name == "table-header-rows" || name == "table-rows";
}

// The rows of a <table:table>, also inside row groups and header rows. The reader stands on the
// table and is left on its end.
SpreadsheetStatus readTable(QXmlStreamReader& xml, SheetGrid& grid, const SpreadsheetLimits& limits)
{
    std::uint64_t row = 0;
    int depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (depth == 0)
                return SpreadsheetStatus::Ok;
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.namespaceUri() == kTable && isRowContainer(xml.name())) {
                ++depth;
            } else if (isElement(xml, kTable, "table-row")) {
                if (const auto status = readRow(xml, row, grid, limits); status != SpreadsheetStatus::Ok)
                    return status;
            } else {
                xml.skipCurrentElement();  // columns, shapes, forms, named ranges
            }
        }
    }
    return SpreadsheetStatus::Damaged;
}

// How far scanTable came.
struct ScannedRows {
    std::uint64_t next = 0;       // the row after the last one
    std::uint64_t filledEnd = 0;  // the row after the last one with filled cells
    bool stopped = false;         // at `stop`, between two rows of the table
};

// readTable with the scanner, to the table's end (or Finished, for a scanner that starts inside
// the table), or only to `stop` when given and the table goes on beyond it; nothing when it hands
// over or cannot stop there (not between two rows of the table itself).
std::optional<SpreadsheetStatus> scanTable(SpreadsheetXmlScanner& scan, SheetGrid& grid, const SpreadsheetLimits& limits,
                                           const char* stop, ScannedRows& rows)
{
    std::uint64_t& row = rows.next;
    int depth = 0;
    RowCells cells(limits);
    const auto finish = [&](SpreadsheetStatus status) {
        rows.filledEnd = cells.filledEnd();
        return status;
    };
    while (true) {
        if (stop && scan.position() >= stop) {
            if (scan.position() != stop || depth != 0)
                return std::nullopt;
            rows.stopped = true;
            return finish(SpreadsheetStatus::Ok);
        }
        const Token token = scan.next();
        if (token == Token::EndElement || token == Token::Finished) {
            if (depth == 0)
                return finish(SpreadsheetStatus::Ok);
            if (token == Token::Finished)
                return std::nullopt;
            --depth;
        } else if (token == Token::StartElement) {
            const bool inTable = scan.namespaceUri() == kTableUri;
            if (inTable && isRowContainer(scan.name())) {
                ++depth;
            } else if (inTable && scan.name() == "table-row") {
                const auto status = scanRow(scan, row, grid, limits, cells);
                if (!status || *status != SpreadsheetStatus::Ok)
                    return status;
            } else if (!scan.skipCurrentElement()) {
                return std::nullopt;
            }
        } else if (token != Token::Text) {
            return std::nullopt;
        }
    }
}

// The rows of the table from `begin` (just after its start tag, which is named `tableName` and
// is no empty element) with the scanner; `afterTable` is where the table ends. A big table is read
// in two halves at once, split at a row in the middle: the first half reads up to that row, the
// second from there to the table's end, and the cells are the ones read one after the other when
// the first half stops just between two rows of the table itself (so that the second begins as
// reading on would) and the limits hold for the rows as they stand in the whole table. Otherwise
// (or when the table ends before) the table is read in one go.
std::optional<SpreadsheetStatus> scanChosenTable(const char* begin, const char* end, std::string_view tablePrefix,
                                                 const std::string& tableName,
                                                 const SpreadsheetXmlScanner::Namespaces& namespaces, SheetGrid& grid,
                                                 const SpreadsheetLimits& limits, const char*& afterTable)
{
    constexpr std::size_t kLeastBytesToSplit = 1 << 20;
    const std::string_view text(begin, static_cast<std::size_t>(end - begin));
    // The end of the last table, which is mostly this one.
    const std::size_t tableEnd = text.rfind("</" + tableName);
    const std::string rowTag = "<" + (tablePrefix.empty() ? std::string() : std::string(tablePrefix) + ":") + "table-row";
    std::size_t split = std::string_view::npos;
    if (tableEnd != std::string_view::npos && tableEnd >= kLeastBytesToSplit) {
        split = text.find(rowTag, tableEnd / 2);
        while (split < tableEnd && text[split + rowTag.size()] != ' ' && text[split + rowTag.size()] != '>' &&
               text[split + rowTag.size()] != '/')
            split = text.find(rowTag, split + 1);
    }
    const auto inOneGo = [&]() {
        SpreadsheetXmlScanner scan(begin, end, tableName, namespaces);
        ScannedRows rows;
        const auto status = scanTable(scan, grid, limits, nullptr, rows);
        afterTable = scan.position();
        return status;
    };
    if (split == std::string_view::npos || split >= tableEnd)
        return inOneGo();

    SheetGrid laterGrid(limits);
    ScannedRows laterRows;
    std::optional<SpreadsheetStatus> later;
    const char* laterEnd = nullptr;
    std::thread second;
    try {
        second = std::thread([&] {
            try {
                SpreadsheetXmlScanner scan(begin + split, end, tableName, namespaces);
                later = scanTable(scan, laterGrid, limits, nullptr, laterRows);
                laterEnd = scan.position();
            } catch (const std::bad_alloc&) {
                later.reset();
            }
        });
    } catch (const std::system_error&) {
        return inOneGo();  // no second thread to be had
    }
    ScannedRows earlierRows;
    std::optional<SpreadsheetStatus> earlier;
    const char* earlierEnd = nullptr;
    try {
        SpreadsheetXmlScanner scan(begin, end, tableName, namespaces);
        earlier = scanTable(scan, grid, limits, begin + split, earlierRows);
        earlierEnd = scan.position();
    } catch (const std::bad_alloc&) {
        earlier.reset();
    }
    second.join();
    if (earlier == SpreadsheetStatus::Ok && !earlierRows.stopped) {
        afterTable = earlierEnd;  // the table ended before the split
        return earlier;
    }
    if (earlier == SpreadsheetStatus::Ok && later == SpreadsheetStatus::Ok &&
        saturatingAdd(earlierRows.next, laterRows.filledEnd) <= limits.maxCells &&
        grid.appendRowsOf(laterGrid, earlierRows.next)) {
        afterTable = laterEnd;
        return SpreadsheetStatus::Ok;
    }
    grid.clear();
    return inOneGo();
}

// The tables of <office:spreadsheet> as they come: every name, and the rows of the one asked for
// (the exact name; failing that, the only one equal but for case).
class TableChoice {
public:
    TableChoice(const QString& wanted, const SpreadsheetLimits& limits) : wanted_(wanted), limits_(limits) {}

    // The next table: the grid its rows go to, or none when they are not read.
    SpreadsheetStatus add(const QString& name, SheetGrid*& grid)
    {
        grid = nullptr;
        if (names_.size() >= kMaxSheets)
            return SpreadsheetStatus::TooLarge;
        names_.push_back(name);
        std::optional<SheetGrid>* target = nullptr;
        if (!exact_ && (wanted_.isEmpty() ? names_.size() == 1 : name == wanted_)) {
            target = &exact_;
            exactName_ = name;
        } else if (!wanted_.isEmpty() && name.compare(wanted_, Qt::CaseInsensitive) == 0 && ++caselessCount_ == 1 &&
                   !exact_) {
            target = &caseless_;
            caselessName_ = name;
        }
        if (target)
            grid = &target->emplace(limits_);
        return SpreadsheetStatus::Ok;
    }

    SpreadsheetStatus finish(SpreadsheetReadResult& result)
    {
        for (const QString& name : names_)
            result.sheetNames.push_back(name.toStdString());
        SheetGrid* chosen = exact_ ? &*exact_ : caseless_ && caselessCount_ == 1 ? &*caseless_ : nullptr;
        if (!chosen)
            return SpreadsheetStatus::SheetMissing;
        if (!chosen->take(result.rows))
            return SpreadsheetStatus::TooLarge;
        result.sheetName = (exact_ ? exactName_ : caselessName_).toStdString();
        return SpreadsheetStatus::Ok;
    }

private:
    QString wanted_;
    const SpreadsheetLimits& limits_;
    std::vector<QString> names_;
    std::optional<SheetGrid> exact_, caseless_;
    QString exactName_, caselessName_;
    int caselessCount_ = 0;
};

SpreadsheetStatus readSpreadsheetBody(QXmlStreamReader& xml, const QString& wanted, const SpreadsheetLimits& limits,
                                      SpreadsheetReadResult& result)
{
    TableChoice tables(wanted, limits);
    while (xml.readNextStartElement()) {
        if (!isElement(xml, kTable, "table")) {
            xml.skipCurrentElement();
            continue;
        }
        SheetGrid* grid = nullptr;
        if (const auto status = tables.add(attribute(xml.attributes(), kTable, "name").toString(), grid);
            status != SpreadsheetStatus::Ok)
            return status;
        if (!grid) {
            xml.skipCurrentElement();
            continue;
        }
        if (const auto status = readTable(xml, *grid, limits); status != SpreadsheetStatus::Ok)
            return status;
    }
    if (xml.hasError())
        return SpreadsheetStatus::Damaged;
    return tables.finish(result);
}

// readSpreadsheetBody with the scanner, from just after the start tag of <office:spreadsheet>;
// nothing when it hands over (and `result` untouched). Only a table beyond the limits is refused
// here: whatever is damaged, QXmlStreamReader finds and says.
std::optional<SpreadsheetStatus> scanSpreadsheetBody(const QByteArray& bytes, const ScannerStart& start,
                                                     const SpreadsheetXmlScanner::Namespaces& namespaces, const QString& wanted,
                                                     const SpreadsheetLimits& limits, SpreadsheetReadResult& result)
{
    const char* end = bytes.constData() + bytes.size();
    SpreadsheetXmlScanner scan(bytes.constData() + start.offset, end, start.qualifiedName, namespaces);
    TableChoice tables(wanted, limits);
    while (true) {
        const Token token = scan.nextElement();
        if (token == Token::Finished)
            break;
        if (token != Token::StartElement)
            return std::nullopt;
        if (!scan.isElement(kTableUri, "table")) {
            if (!scan.skipCurrentElement())
                return std::nullopt;
            continue;
        }
        SheetGrid* grid = nullptr;
        if (const auto status = tables.add(toQString(scan.attribute(kTableUri, "name").value_or(std::string_view())), grid);
            status != SpreadsheetStatus::Ok)
            return status;
        if (!grid) {
            if (!scan.skipCurrentElement())
                return std::nullopt;
            continue;
        }
        if (scan.isEmptyElement()) {
            ScannedRows rows;
            const auto status = scanTable(scan, *grid, limits, nullptr, rows);
            if (!status || *status != SpreadsheetStatus::Ok)
                return status;
            continue;
        }
        // The table's rows with a scanner of their own (or two), and the other tables after them
        // with a new one.
        const char* afterTable = nullptr;
        const std::string tableName =
            scan.prefix().empty() ? std::string(scan.name()) : std::string(scan.prefix()) + ':' + std::string(scan.name());
        const auto status = scanChosenTable(scan.position(), end, scan.prefix(), tableName, namespaces, *grid, limits, afterTable);
        if (!status || *status != SpreadsheetStatus::Ok)
            return status;
        scan = SpreadsheetXmlScanner(afterTable, end, start.qualifiedName, namespaces);
    }
    return tables.finish(result);
}

SpreadsheetStatus readContent(const QByteArray& bytes, const QString& wanted, const SpreadsheetLimits& limits,
                              SpreadsheetReadResult& result)
{
    PartXmlReader reader(bytes);
    QXmlStreamReader& xml = reader.xml();
    NamespaceScope scope;
    bool root = true;
    while (!xml.atEnd()) {
        xml.readNext();
        scope.track(xml);
        if (xml.tokenType() != QXmlStreamReader::StartElement)
            continue;
        if (root) {
            if (!isElement(xml, kOffice, "document-content") && !isElement(xml, kOffice, "document"))
                return SpreadsheetStatus::NotASpreadsheet;
            root = false;
        } else if (isElement(xml, kOffice, "body")) {
            while (!xml.atEnd()) {
                xml.readNext();
                scope.track(xml);
                if (xml.tokenType() != QXmlStreamReader::StartElement)
                    continue;
                if (!isElement(xml, kOffice, "spreadsheet"))
                    return SpreadsheetStatus::NotASpreadsheet;  // a text document, a presentation
                if (spreadsheetScannerEnabled()) {
                    if (const auto start = scannerStartAfter(xml, bytes)) {
                        if (const auto status = scanSpreadsheetBody(bytes, *start, scope.inScope(), wanted, limits, result))
                            return *status;
                    }
                }
                return readSpreadsheetBody(xml, wanted, limits, result);
            }
        } else {
            xml.skipCurrentElement();  // styles, fonts, scripts
            scope.track(xml);
        }
    }
    return xml.hasError() || root ? SpreadsheetStatus::Damaged : SpreadsheetStatus::NotASpreadsheet;
}

} // namespace

bool isOdsPackage(SpreadsheetPackage& package) { return package.has(QStringLiteral("content.xml")); }

SpreadsheetStatus readOdsDocument(SpreadsheetPackage& package, const std::string& sheetName, const SpreadsheetLimits& limits,
                                  SpreadsheetReadResult& result)
{
    if (package.has(QStringLiteral("mimetype"))) {
        QByteArray type;
        const auto status = package.readPart(QStringLiteral("mimetype"), 1024, [&type](QIODevice& bytes) {
            type = bytes.readAll();
            return SpreadsheetStatus::Ok;
        });
        if (status == SpreadsheetStatus::Encrypted)
            return status;
        if (status != SpreadsheetStatus::Ok || !type.trimmed().startsWith("application/vnd.oasis.opendocument.spreadsheet"))
            return SpreadsheetStatus::NotASpreadsheet;
    }
    // A document saved with a password keeps its manifest readable and says there how the other
    // parts are encrypted.
    if (package.has(QStringLiteral("META-INF/manifest.xml"))) {
        bool encrypted = false;
        const auto status = package.readPart(QStringLiteral("META-INF/manifest.xml"), limits.maxPartBytes, [&](QIODevice& bytes) {
            QXmlStreamReader xml(&bytes);
            while (!xml.atEnd() && !encrypted)
                if (xml.readNext() == QXmlStreamReader::StartElement && isElement(xml, kManifest, "encryption-data"))
                    encrypted = true;
            return SpreadsheetStatus::Ok;
        });
        if (encrypted || status == SpreadsheetStatus::Encrypted)
            return SpreadsheetStatus::Encrypted;
    }
    const QString wanted = QString::fromStdString(sheetName);
    QByteArray content;
    if (const auto status = package.readPartBytes(QStringLiteral("content.xml"), limits.maxPartBytes, content);
        status != SpreadsheetStatus::Ok)
        return status;
    return readContent(content, wanted, limits, result);
}
