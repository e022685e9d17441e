#pragma once
// A fast reader for the plain, regular XML inside the big parts of a spreadsheet file (the rows of
// a sheet, the shared strings), working on the UTF-8 bytes in place. QXmlStreamReader reads the
// part up to the element whose inside this scanner takes over, and reads the whole part again
// whenever the scanner meets anything it does not fully understand (Unsupported): comments,
// CDATA, processing instructions, names beyond ASCII, namespace declarations, entity references in
// attribute values, carriage returns, anything not well-formed. What it does read it reads exactly
// as QXmlStreamReader does, so the result never depends on which of them read a part.

#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamReader>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The value of a run of 1 to 19 ASCII digits (as attributes and numbers mostly are); nothing for
// any other text, which the callers then read the slow way.
std::optional<std::uint64_t> plainDigits(std::string_view text);

class SpreadsheetXmlScanner {
public:
    enum class Token { StartElement, EndElement, Text, Finished, Unsupported };

    struct Attribute {
        std::string_view prefix, name, value;
    };

    // The namespaces declared on the elements from the root down to the one the scanner starts in
    // (prefix → URI; the empty prefix is the default namespace).
    using Namespaces = std::map<std::string, std::string, std::less<>>;

    // Scans the inside of the element that ends at `begin` (just after its start tag), which is
    // named `qualifiedName`; Finished at its end tag.
    SpreadsheetXmlScanner(const char* begin, const char* end, std::string_view qualifiedName, Namespaces namespaces);
    // Not copied: the prefixes found last point into its own namespaces (which a move takes along).
    SpreadsheetXmlScanner(const SpreadsheetXmlScanner&) = delete;
    SpreadsheetXmlScanner& operator=(const SpreadsheetXmlScanner&) = delete;
    SpreadsheetXmlScanner(SpreadsheetXmlScanner&&) = default;
    SpreadsheetXmlScanner& operator=(SpreadsheetXmlScanner&&) = default;

    Token next();

    // The current element (start or end).
    std::string_view prefix() const { return prefix_; }
    std::string_view name() const { return name_; }
    // The URI of the current element's namespace.
    std::string_view namespaceUri() const;
    bool isElement(std::string_view namespaceUri, std::string_view name) const;
    const std::vector<Attribute>& attributes() const { return attributes_; }
    std::optional<std::string_view> attribute(std::string_view name) const;  // without prefix
    std::optional<std::string_view> attribute(std::string_view namespaceUri, std::string_view name) const;
    // The URI of an attribute's namespace (empty without a prefix).
    std::string_view namespaceUri(const Attribute& attribute) const;

    // The current text with its references resolved (valid until the next token).
    std::string_view text() const { return text_; }

    // The next start or end element; the text between elements is passed over.
    Token nextElement();

    // From a start element to (and past) its end; false when something on the way is unsupported.
    bool skipCurrentElement();
    // The text inside the current start element and all its children, as readElementText with
    // IncludeChildElements gives it; false when something on the way is unsupported.
    bool readElementText(std::string& text);

    // Whether the current start element closed itself (<a/>): its end comes next.
    bool isEmptyElement() const { return pendingEnd_; }

    // Where the scanner is: just past the last token.
    const char* position() const { return at_; }

private:
    // To the end of the current element, its text appended to `text` when one is given.
    bool walkToEndOfElement(std::string* text);
    // The URI a prefix stands for; empty when it is not declared.
    std::string_view namespaceOfPrefix(std::string_view prefix) const;
    Token unsupported();
    Token readStartTag();
    Token readEndTag();
    Token readText();

    const char* at_;
    const char* end_;
    Namespaces namespaces_;
    struct RecentPrefix {
        std::string_view prefix, uri;  // the prefix as it stands in the part, the URI in namespaces_
    };
    mutable std::array<RecentPrefix, 4> recentPrefixes_;
    mutable std::size_t recentCount_ = 0, nextRecent_ = 0;
    std::vector<std::string_view> open_;  // the qualified names of the open elements, the outer one first
    bool pendingEnd_ = false;             // after a start tag that closed itself
    enum class State { Scanning, Finished, Failed } state_ = State::Scanning;
    std::string_view prefix_, name_;
    std::vector<Attribute> attributes_;
    std::string_view text_;
    std::string textBuffer_;
};

// QXmlStreamReader on the bytes of a whole part, reading them through a device so that it decodes
// them a piece at a time and only as far as it reads (given the bytes themselves, it would decode
// all of them into UTF-16 before the first token, for a big part hundreds of megabytes).
class PartXmlReader {
public:
    explicit PartXmlReader(const QByteArray& bytes);
    PartXmlReader(const PartXmlReader&) = delete;
    PartXmlReader& operator=(const PartXmlReader&) = delete;
    QXmlStreamReader& xml() { return xml_; }

private:
    QBuffer device_;
    QXmlStreamReader xml_;
};

// Where the element QXmlStreamReader has just read the start tag of ends in `bytes` (the document
// it reads): the offset just past its start tag, and the namespaces in scope; nothing when that
// cannot be told for sure (another encoding than UTF-8, an empty element).
struct ScannerStart {
    qsizetype offset = 0;
    std::string qualifiedName;
};
std::optional<ScannerStart> scannerStartAfter(const QXmlStreamReader& xml, const QByteArray& bytes);

// Keeps the namespace declarations in scope while QXmlStreamReader goes through a document token by
// token (each start and end element handed to `track`).
class NamespaceScope {
public:
    void track(const QXmlStreamReader& xml);
    SpreadsheetXmlScanner::Namespaces inScope() const;

private:
    std::vector<std::vector<std::pair<std::string, std::string>>> declared_;
};

// Whether the readers take the scanner where it can (the default); off, every part is read by
// QXmlStreamReader alone, which the tests use to compare both ways of reading.
void setSpreadsheetScannerEnabled(bool enabled);
bool spreadsheetScannerEnabled();
