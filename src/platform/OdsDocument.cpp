#include "platform/OdsDocument.h"

#include "platform/SheetGrid.h"
#include "platform/SpreadsheetNumberFormat.h"
#include "platform/SpreadsheetPackage.h"
#include "platform/SpreadsheetTexts.h"

#include <QXmlStreamReader>

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr QLatin1StringView kOffice{"urn:oasis:names:tc:opendocument:xmlns:office:1.0"};
constexpr QLatin1StringView kTable{"urn:oasis:names:tc:opendocument:xmlns:table:1.0"};
constexpr QLatin1StringView kText{"urn:oasis:names:tc:opendocument:xmlns:text:1.0"};
constexpr QLatin1StringView kManifest{"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"};
constexpr std::size_t kMaxSheets = 65536;
constexpr std::uint64_t kMaxRepeat = std::uint64_t{1} << 40;  // far beyond any sheet, far below overflow

bool isElement(const QXmlStreamReader& xml, QLatin1StringView namespaceUri, const char* name)
{
    return xml.namespaceUri() == namespaceUri && xml.name() == QLatin1StringView(name);
}

QStringView attribute(const QXmlStreamAttributes& attributes, QLatin1StringView namespaceUri, const char* name)
{
    return attributes.value(namespaceUri, QLatin1StringView(name));
}

// A repeat or space count: 1 when missing or not a positive number.
std::uint64_t countAttribute(const QXmlStreamAttributes& attributes, QLatin1StringView namespaceUri, const char* name)
{
    const QStringView text = attribute(attributes, namespaceUri, name).trimmed();
    if (text.isEmpty() || text.size() > 19)
        return 1;
    std::uint64_t value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return 1;
        value = value * 10 + static_cast<std::uint64_t>(c.unicode() - u'0');
    }
    return value == 0 ? 1 : std::min(value, kMaxRepeat);
}

// Appends the text of a paragraph (<text:p>, <text:h>) as a spreadsheet shows it: runs of white
// space as one space and none at the start (the file writes further spaces as <text:s>), tabs,
// line breaks, and the text of spans and links; notes and comments are not part of it. The reader
// stands on the paragraph and is left on its end.
SpreadsheetStatus appendParagraph(QXmlStreamReader& xml, QString& text, std::uint64_t maxLength)
{
    bool atStart = true, afterSpace = false;
    int depth = 0;
    const auto putMark = [&](QString mark) {
        text += mark;
        atStart = afterSpace = false;
        xml.skipCurrentElement();
    };
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            const QStringView chunk = xml.text();
            const auto isSpace = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
            for (qsizetype i = 0; i < chunk.size();) {
                if (isSpace(chunk[i])) {
                    if (!atStart && !afterSpace) {
                        text += u' ';
                        afterSpace = true;
                    }
                    ++i;
                    continue;
                }
                qsizetype end = i;
                while (end < chunk.size() && !isSpace(chunk[end]))
                    ++end;
                text += chunk.mid(i, end - i);
                atStart = afterSpace = false;
                i = end;
            }
        } else if (token == QXmlStreamReader::StartElement) {
            if (isElement(xml, kText, "s")) {
                const std::uint64_t spaces = countAttribute(xml.attributes(), kText, "c");
                if (spaces > maxLength - std::min<std::uint64_t>(maxLength, static_cast<std::uint64_t>(text.size())))
                    return SpreadsheetStatus::TooLarge;
                putMark(QString(static_cast<qsizetype>(spaces), u' '));
            } else if (isElement(xml, kText, "tab")) {
                putMark(QStringLiteral("\t"));
            } else if (isElement(xml, kText, "line-break")) {
                putMark(QStringLiteral("\n"));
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
        if (static_cast<std::uint64_t>(text.size()) > maxLength)
            return SpreadsheetStatus::TooLarge;
    }
    return SpreadsheetStatus::Damaged;
}

// A cell without paragraphs: its text from the value the file stores.
QString textOfValue(const QXmlStreamAttributes& attributes)
{
    const QStringView type = attribute(attributes, kOffice, "value-type");
    const auto number = [&attributes]() -> std::optional<double> {
        bool ok = false;
        const double value = attribute(attributes, kOffice, "value").toDouble(&ok);
        return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    };
    if (type == u"float" || type == u"currency" || type == u"percentage") {
        const auto value = number();
        if (!value)
            return {};
        if (type == u"percentage")
            return QString::fromStdString(generalNumberText(*value * 100)) + u'%';
        QString text = QString::fromStdString(generalNumberText(*value));
        if (const QStringView currency = attribute(attributes, kOffice, "currency"); type == u"currency" && !currency.isEmpty())
            text += u' ' + currency.toString();
        return text;
    }
    if (type == u"date") {
        const QStringView iso = attribute(attributes, kOffice, "date-value");
        const auto serial = serialFromIsoDateTime(iso.toString().toStdString(), SpreadsheetDateSystem::From1900);
        if (!serial)
            return iso.toString();
        const bool hasTime = *serial != std::floor(*serial);
        return QString::fromStdString(formatSpreadsheetNumber(*serial, hasTime ? "dd.mm.yyyy hh:mm:ss" : "dd.mm.yyyy",
                                                              SpreadsheetDateSystem::From1900));
    }
    if (type == u"time") {
        const QStringView iso = attribute(attributes, kOffice, "time-value");
        const auto seconds = secondsFromIsoDuration(iso.toString().toStdString());
        if (!seconds || *seconds < 0)
            return iso.toString();
        return QString::fromStdString(
            formatSpreadsheetNumber(*seconds / 86400, "[hh]:mm:ss", SpreadsheetDateSystem::From1900));
    }
    if (type == u"boolean") {
        const QStringView truth = attribute(attributes, kOffice, "boolean-value");
        return QString::fromUtf8(truth == u"true" ? SpreadsheetTexts::kTrue : SpreadsheetTexts::kFalse);
    }
    if (type == u"string")
        return attribute(attributes, kOffice, "string-value").toString();
    return {};
}

// The text of a cell: its paragraphs one below the other. The reader stands on the cell and is left
// on its end.
SpreadsheetStatus readCellText(QXmlStreamReader& xml, const SpreadsheetLimits& limits, std::string& text)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    QString shown;
    int paragraphs = 0;
    while (xml.readNextStartElement()) {
        if (isElement(xml, kText, "p") || isElement(xml, kText, "h")) {
            if (paragraphs++ > 0)
                shown += u'\n';
            if (const auto status = appendParagraph(xml, shown, limits.maxTextBytes); status != SpreadsheetStatus::Ok)
                return status;
        } else {
            xml.skipCurrentElement();  // comments, pictures
        }
    }
    if (xml.hasError())
        return SpreadsheetStatus::Damaged;
    text = (paragraphs > 0 ? shown : textOfValue(attributes)).toStdString();
    return SpreadsheetStatus::Ok;
}

// One <table:table-row> (repeated as often as it says) from `row` on; `row` moves past it.
SpreadsheetStatus readRow(QXmlStreamReader& xml, std::uint64_t& row, SheetGrid& grid, const SpreadsheetLimits& limits)
{
    const std::uint64_t repeat = countAttribute(xml.attributes(), kTable, "number-rows-repeated");
    struct FilledRun {
        std::uint64_t column, count;
        std::string text;
    };
    std::vector<FilledRun> filled;  // empty cells are only counted
    std::uint64_t column = 0, textBytes = 0;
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
        if (!text.empty()) {
            textBytes = saturatingAdd(textBytes, saturatingMultiply(text.size(), count));
            if (filled.size() >= limits.maxCells || textBytes > limits.maxTextBytes)
                return SpreadsheetStatus::TooLarge;
            filled.push_back({column, count, std::move(text)});
        }
        column = saturatingAdd(column, count);
    }
    if (xml.hasError())
        return SpreadsheetStatus::Damaged;
    if (!filled.empty()) {
        // Trimmed before it is expanded: the width ends with the last filled cell.
        const std::uint64_t width = saturatingAdd(filled.back().column, filled.back().count);
        if (width > limits.maxCells || saturatingAdd(row, repeat) > limits.maxCells ||
            saturatingMultiply(width, repeat) > limits.maxCells)
            return SpreadsheetStatus::TooLarge;
        for (std::uint64_t r = row; r < row + repeat; ++r)
            for (const FilledRun& run : filled)
                for (std::uint64_t c = run.column; c < run.column + run.count; ++c)
                    if (!grid.put(r, c, run.text))
                        return SpreadsheetStatus::TooLarge;
    }
    row = saturatingAdd(row, repeat);
    return SpreadsheetStatus::Ok;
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
            if (isElement(xml, kTable, "table-row-group") || isElement(xml, kTable, "table-header-rows") ||
                isElement(xml, kTable, "table-rows")) {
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

// The tables of <office:spreadsheet>: every name, and the rows of the one asked for (the exact
// name; failing that, the only one equal but for case).
SpreadsheetStatus readSpreadsheetBody(QXmlStreamReader& xml, const QString& wanted, const SpreadsheetLimits& limits,
                                      SpreadsheetReadResult& result)
{
    std::vector<QString> names;
    std::optional<SheetGrid> exact, caseless;
    QString exactName, caselessName;
    int caselessCount = 0;
    while (xml.readNextStartElement()) {
        if (!isElement(xml, kTable, "table")) {
            xml.skipCurrentElement();
            continue;
        }
        if (names.size() >= kMaxSheets)
            return SpreadsheetStatus::TooLarge;
        const QString name = attribute(xml.attributes(), kTable, "name").toString();
        names.push_back(name);
        std::optional<SheetGrid>* target = nullptr;
        if (!exact && (wanted.isEmpty() ? names.size() == 1 : name == wanted)) {
            target = &exact;
            exactName = name;
        } else if (!wanted.isEmpty() && name.compare(wanted, Qt::CaseInsensitive) == 0 && ++caselessCount == 1 && !exact) {
            target = &caseless;
            caselessName = name;
        }
        if (!target) {
            xml.skipCurrentElement();
            continue;
        }
        target->emplace(limits);
        if (const auto status = readTable(xml, **target, limits); status != SpreadsheetStatus::Ok)
            return status;
    }
    if (xml.hasError())
        return SpreadsheetStatus::Damaged;
    for (const QString& name : names)
        result.sheetNames.push_back(name.toStdString());
    SheetGrid* chosen = exact ? &*exact : caseless && caselessCount == 1 ? &*caseless : nullptr;
    if (!chosen)
        return SpreadsheetStatus::SheetMissing;
    if (!chosen->take(result.rows))
        return SpreadsheetStatus::TooLarge;
    result.sheetName = (exact ? exactName : caselessName).toStdString();
    return SpreadsheetStatus::Ok;
}

SpreadsheetStatus readContent(QIODevice& bytes, const QString& wanted, const SpreadsheetLimits& limits,
                              SpreadsheetReadResult& result)
{
    QXmlStreamReader xml(&bytes);
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (root) {
            if (!isElement(xml, kOffice, "document-content") && !isElement(xml, kOffice, "document"))
                return SpreadsheetStatus::NotASpreadsheet;
            root = false;
        } else if (isElement(xml, kOffice, "body")) {
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (!isElement(xml, kOffice, "spreadsheet"))
                    return SpreadsheetStatus::NotASpreadsheet;  // a text document, a presentation
                return readSpreadsheetBody(xml, wanted, limits, result);
            }
        } else {
            xml.skipCurrentElement();  // styles, fonts, scripts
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
    return package.readPart(QStringLiteral("content.xml"), limits.maxPartBytes,
                            [&](QIODevice& bytes) { return readContent(bytes, wanted, limits, result); });
}
