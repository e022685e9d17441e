/*
 * Reads XML tokens straight out of UTF-8 bytes, mostly as views into them, and gives up for good
 * at the first thing it does not handle. A QXmlStreamReader goes first: NamespaceScope collects
 * the declarations it passes, and scannerStartAfter() turns its position into a byte offset. From
 * there next() picks the reader for a start tag, an end tag or text, and the helpers for whole
 * elements are loops over it. A stack of open names checks the nesting and tells when the outer
 * element ends. The bytes and the outer name must outlive the scanner, which keeps only views of
 * them.
 */
#include "platform/SpreadsheetXmlScanner.h"

#include <array>
#include <atomic>
#include <cstring>

namespace {

// What each byte can be in a name the scanner reads: 1 its first character, 2 one after that.
constexpr std::array<unsigned char, 256> kNameBytes = [] {
    std::array<unsigned char, 256> bytes{};
    for (int c = 0; c < 256; ++c) {
        const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        // A start character gets 3, both bits, because it may also stand later in a name. The
        // colon gets 0 and is left to readName().
        bytes[static_cast<std::size_t>(c)] = start ? 3 : (c >= '0' && c <= '9') || c == '.' || c == '-' ? 2 : 0;
    }
    return bytes;
}();

bool isNameStart(char c) { return kNameBytes[static_cast<unsigned char>(c)] & 1; }
bool isNameChar(char c) { return kNameBytes[static_cast<unsigned char>(c)] & 2; }
bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A name of ASCII letters, digits and . - _ with at most one colon between prefix and local name;
// empty when there is none at `at`.
std::string_view readName(const char*& at, const char* end, std::string_view& prefix, std::string_view& local)
{
    // For x:row the prefix is x and the local name row. In x:row:y the name ends before the second
    // colon, which then fails the caller's check of what may follow. When nothing is returned,
    // `prefix` and `local` are left alone, but `at` may have moved.
    const char* begin = at;
    if (at == end || !isNameStart(*at))
        return {};
    const char* colon = nullptr;
    ++at;
    while (at != end && (isNameChar(*at) || (*at == ':' && !colon))) {
        if (*at == ':') {
            colon = at;
            if (at + 1 == end || !isNameStart(at[1]))
                return {};
        }
        ++at;
    }
    if (colon) {
        prefix = std::string_view(begin, static_cast<std::size_t>(colon - begin));
        local = std::string_view(colon + 1, static_cast<std::size_t>(at - colon - 1));
    } else {
        prefix = {};
        local = std::string_view(begin, static_cast<std::size_t>(at - begin));
    }
    return std::string_view(begin, static_cast<std::size_t>(at - begin));
}

// The length of the UTF-8 sequence of one character XML allows at `at`; 0 when it is invalid or
// such a character (a surrogate, U+FFFE, U+FFFF).
int validSequenceLength(const unsigned char* at, const unsigned char* end)
{
    // Needs `at` before `end`. The narrowed ranges of the second byte shut out overlong forms
    // (after E0 and F0), surrogates (after ED) and codes above U+10FFFF (after F4): F4 90 80 80
    // would be U+110000 and gives 0. ASCII bytes give 0 too, so the caller deals with them first.
    const unsigned char lead = *at;
    const auto continuation = [&](std::ptrdiff_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return at + i < end && at[i] >= low && at[i] <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead == 0xE0)
        return continuation(1, 0xA0) && continuation(2) ? 3 : 0;
    if (lead == 0xED)
        return continuation(1, 0x80, 0x9F) && continuation(2) ? 3 : 0;
    if (lead == 0xEF) {
        if (!continuation(1) || !continuation(2))
            return 0;
        return at[1] == 0xBF && at[2] >= 0xBE ? 0 : 3;
    }
    if (lead >= 0xE1 && lead <= 0xEE)
        return continuation(1) && continuation(2) ? 3 : 0;
    if (lead == 0xF0)
        return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3)
        return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    if (lead == 0xF4)
        return continuation(1, 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
    return 0;
}

// Whether the bytes are characters XML allows in text and attribute values, without `forbidden`
// and, unless allowed, without a carriage return.
bool plainCharacters(const char* begin, const char* end, char forbidden1, char forbidden2, bool carriageReturn = false)
{
    // Passing '\0' as a forbidden character forbids nothing more, since control characters already
    // fail in the last branch.
    const auto* at = reinterpret_cast<const unsigned char*>(begin);
    const auto* stop = reinterpret_cast<const unsigned char*>(end);
    while (at < stop) {
        const unsigned char c = *at;
        if (c >= 0x20 && c < 0x80) {
            if (c == static_cast<unsigned char>(forbidden1) || c == static_cast<unsigned char>(forbidden2))
                return false;
            ++at;
        } else if (c == '\t' || c == '\n' || (c == '\r' && carriageReturn)) {
            ++at;
        } else if (c >= 0x80) {
            const int length = validSequenceLength(at, stop);
            if (length == 0)
                return false;
            at += length;
        } else {
            return false;
        }
    }
    return true;
}

void appendUtf8(std::string& out, std::uint32_t code)
{
    // Needs a code that isXmlCharacter() accepts. U+00E4 takes the second branch: E4 >> 6 is 3 and
    // gives C3, the low six bits are 24 and give A4.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool isXmlCharacter(std::uint32_t code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Appends the character a reference (`&…;`, `reference` without & and ;) stands for; false when it
// is none of the predefined entities or no valid character reference.
bool appendReference(std::string_view reference, std::string& out)
{
    if (reference == "amp")
        out += '&';
    else if (reference == "lt")
        out += '<';
    else if (reference == "gt")
        out += '>';
    else if (reference == "quot")
        out += '"';
    else if (reference == "apos")
        out += '\'';
    else if (reference.size() >= 2 && reference[0] == '#') {
        // Only a small x marks a hexadecimal number; after a capital X the X itself fails as a
        // digit.
        const bool hex = reference[1] == 'x';
        const std::string_view digits = reference.substr(hex ? 2 : 1);
        // Eight digits reach FFFFFFFF at most, which still fits 32 bits, so the sum cannot wrap
        // round into a valid code before the range check.
        if (digits.empty() || digits.size() > 8)
            return false;
        std::uint32_t code = 0;
        for (const char c : digits) {
            std::uint32_t digit;
            if (c >= '0' && c <= '9')
                digit = static_cast<std::uint32_t>(c - '0');
            else if (hex && c >= 'a' && c <= 'f')
                digit = static_cast<std::uint32_t>(c - 'a' + 10);
            else if (hex && c >= 'A' && c <= 'F')
                digit = static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return false;
            // #228 runs through 2, 22 and 228, #xE4 through 14 and 228; both append the bytes C3
            // A4.
            code = code * (hex ? 16 : 10) + digit;
        }
        if (!isXmlCharacter(code))
            return false;
        appendUtf8(out, code);
    } else {
        return false;
    }
    return true;
}

} // namespace

SpreadsheetXmlScanner::SpreadsheetXmlScanner(const char* begin, const char* end, std::string_view qualifiedName,
                                             Namespaces namespaces)
    : at_(begin), end_(end), namespaces_(std::move(namespaces))
{
    // The element already entered lies at the bottom of the stack; its end tag empties the stack
    // and so yields Finished.
    open_.reserve(16);
    open_.push_back(qualifiedName);
}

SpreadsheetXmlScanner::Token SpreadsheetXmlScanner::unsupported()
{
    // The state is never set back, so later calls of next() return Unsupported as well. The caller
    // has to start over with another reader.
    state_ = State::Failed;
    return Token::Unsupported;
}

SpreadsheetXmlScanner::Token SpreadsheetXmlScanner::next()
{
    if (state_ != State::Scanning)
        return state_ == State::Finished ? Token::Finished : Token::Unsupported;
    // A start tag that closed itself was pushed like any other and gets its end here, without a
    // move in the bytes. prefix_ and name_ still hold its name. The stack cannot run empty, as the
    // outer element lies beneath.
    if (pendingEnd_) {
        pendingEnd_ = false;
        open_.pop_back();
        attributes_.clear();
        return Token::EndElement;
    }
    // The bytes ran out before the end tag of the outer element.
    if (at_ >= end_)
        return unsupported();
    if (*at_ != '<')
        return readText();
    if (end_ - at_ < 2)
        return unsupported();
    if (at_[1] == '/')
        return readEndTag();
    if (at_[1] == '!' || at_[1] == '?')
        return unsupported();  // comments, CDATA, processing instructions: left to QXmlStreamReader
    return readStartTag();
}

SpreadsheetXmlScanner::Token SpreadsheetXmlScanner::readStartTag()
{
    // Works on a copy of the position: at_ moves only when the whole tag has been accepted.
    const char* at = at_ + 1;
    const std::string_view qualifiedName = readName(at, end_, prefix_, name_);
    if (qualifiedName.empty() || prefix_ == "xml" || prefix_ == "xmlns" || qualifiedName == "xmlns")
        return unsupported();
    // An empty URI means that the prefix is not declared.
    if (!prefix_.empty() && namespaceOfPrefix(prefix_).empty())
        return unsupported();
    attributes_.clear();
    while (true) {
        const char* spaceStart = at;
        while (at != end_ && isXmlSpace(*at))
            ++at;
        if (at == end_)
            return unsupported();
        if (*at == '>') {
            ++at;
            break;
        }
        if (*at == '/') {
            if (end_ - at < 2 || at[1] != '>')
                return unsupported();
            at += 2;
            pendingEnd_ = true;
            break;
        }
        if (at == spaceStart)
            return unsupported();  // attributes are separated by white space
        Attribute attribute;
        const std::string_view attributeName = readName(at, end_, attribute.prefix, attribute.name);
        // Declarations are refused because namespaces_ holds one fixed set for the whole scan and
        // could not drop them again at the end tag.
        if (attributeName.empty() || attribute.prefix == "xmlns" || attributeName == "xmlns")
            return unsupported();
        if (!attribute.prefix.empty() && namespaceOfPrefix(attribute.prefix).empty())
            return unsupported();
        while (at != end_ && isXmlSpace(*at))
            ++at;
        if (at == end_ || *at != '=')
            return unsupported();
        ++at;
        while (at != end_ && isXmlSpace(*at))
            ++at;
        if (at == end_ || (*at != '"' && *at != '\''))
            return unsupported();
        const char quote = *at++;
        // The value ends at the next quote of the same kind. With & and carriage returns refused
        // here, and tabs and line feeds below, nothing in it has to be rewritten, so it can stay a
        // view into the bytes.
        const auto* close = static_cast<const char*>(std::memchr(at, quote, static_cast<std::size_t>(end_ - at)));
        if (!close || !plainCharacters(at, close, '<', '&'))
            return unsupported();
        for (const char* c = at; c != close; ++c)
            if (*c == '\t' || *c == '\n')
                return unsupported();  // white space XML turns into spaces
        attribute.value = std::string_view(at, static_cast<std::size_t>(close - at));
        at = close + 1;
        // An attribute without a prefix is in no namespace, so it does not clash with a prefixed
        // one of the same local name.
        for (const Attribute& other : attributes_) {
            if (other.name != attribute.name)
                continue;
            // The same name twice, or twice in the same namespace under two prefixes (office:value-type
            // beside calcext:value-type is fine).
            if (other.prefix == attribute.prefix)
                return unsupported();
            if (!other.prefix.empty() && !attribute.prefix.empty() &&
                namespaceOfPrefix(other.prefix) == namespaceOfPrefix(attribute.prefix))
                return unsupported();
        }
        attributes_.push_back(attribute);
    }
    // Pushed for a self-closed element too; next() takes it off again when it reports the end.
    open_.push_back(qualifiedName);
    at_ = at;
    return Token::StartElement;
}

SpreadsheetXmlScanner::Token SpreadsheetXmlScanner::readEndTag()
{
    const char* at = at_ + 2;
    const std::string_view qualifiedName = readName(at, end_, prefix_, name_);
    while (at != end_ && isXmlSpace(*at))
        ++at;
    // The name must match the innermost open one byte for byte, prefix included, so an end tag for
    // a while b is still open inside it fails.
    if (qualifiedName.empty() || at == end_ || *at != '>' || open_.empty() || open_.back() != qualifiedName)
        return unsupported();
    at_ = at + 1;
    attributes_.clear();
    open_.pop_back();
    // at_ is now just past the outer end tag, which is where position() lets a caller carry on.
    if (open_.empty()) {
        state_ = State::Finished;
        return Token::Finished;
    }
    return Token::EndElement;
}

SpreadsheetXmlScanner::Token SpreadsheetXmlScanner::readText()
{
    // A text reaches to the next <. Since the outer end tag has to follow, a run without one is
    // incomplete.
    const auto* lt = static_cast<const char*>(std::memchr(at_, '<', static_cast<std::size_t>(end_ - at_)));
    if (!lt)
        return unsupported();
    if (!plainCharacters(at_, lt, '\0', '\0', true))
        return unsupported();
    const std::string_view raw(at_, static_cast<std::size_t>(lt - at_));
    if (raw.find("]]>") != std::string_view::npos)
        return unsupported();
    // Text without & and CR stays a view into the bytes. Other text is rebuilt in textBuffer_,
    // which the next such text overwrites.
    const std::size_t special = raw.find_first_of("&\r");
    if (special == std::string_view::npos) {
        text_ = raw;
    } else {
        // References resolved; a line end of CR LF or CR alone is a line feed, as XML reads it.
        textBuffer_.assign(raw.substr(0, special));
        // One pass from the first special character on. A CR written as the reference #13 stays a
        // CR, because characters once appended are not looked at again.
        for (std::size_t i = special; i < raw.size();) {
            if (raw[i] == '\r') {
                textBuffer_ += '\n';
                i += i + 1 < raw.size() && raw[i + 1] == '\n' ? 2 : 1;
                continue;
            }
            if (raw[i] != '&') {
                const std::size_t next = raw.find_first_of("&\r", i);
                const std::size_t stop = next == std::string_view::npos ? raw.size() : next;
                textBuffer_.append(raw.substr(i, stop - i));
                i = stop;
                continue;
            }
            const std::size_t semicolon = raw.find(';', i);
            // The longest reference appendReference() takes has 10 characters (#x and 8 digits),
            // which puts the semicolon 11 after the &, so this limit turns away nothing it would
            // accept.
            if (semicolon == std::string_view::npos || semicolon - i > 12 ||
                !appendReference(raw.substr(i + 1, semicolon - i - 1), textBuffer_))
                return unsupported();
            i = semicolon + 1;
        }
        text_ = textBuffer_;
    }
    // Left on the <, so that the following call of next() reads a tag.
    at_ = lt;
    return Token::Text;
}

std::string_view SpreadsheetXmlScanner::namespaceOfPrefix(std::string_view prefix) const
{
    // The few prefixes of a part come again and again: the last ones found are kept.
    for (std::size_t i = 0; i < recentCount_; ++i) {
        const RecentPrefix& recent = recentPrefixes_[i];
        if (recent.prefix.size() == prefix.size() && std::memcmp(recent.prefix.data(), prefix.data(), prefix.size()) == 0)
            return recent.uri;
    }
    std::string_view uri;
    if (prefix == "xml") {
        uri = "http://www.w3.org/XML/1998/namespace";
    } else {
        const auto found = namespaces_.find(prefix);
        if (found == namespaces_.end())
            return {};
        // A view into the map, which no method changes after construction, so it can be kept among
        // the recent ones.
        uri = found->second;
    }
    // The first four prefixes fill the array, then its slots are overwritten in turn: the fifth
    // goes to slot 0, the sixth to slot 1. Prefixes not found have returned before and are not
    // kept. Even const lookups write here, so one scanner must not serve two threads at once.
    if (!prefix.empty()) {
        recentPrefixes_[recentCount_ < recentPrefixes_.size() ? recentCount_++ : nextRecent_++ % recentPrefixes_.size()] = {prefix, uri};
    }
    return uri;
}

std::string_view SpreadsheetXmlScanner::namespaceUri(const Attribute& attribute) const
{
    // The default namespace applies to elements only, so it is not looked up for an attribute
    // without a prefix.
    return attribute.prefix.empty() ? std::string_view() : namespaceOfPrefix(attribute.prefix);
}

std::string_view SpreadsheetXmlScanner::namespaceUri() const { return namespaceOfPrefix(prefix_); }

bool SpreadsheetXmlScanner::isElement(std::string_view namespaceUri, std::string_view name) const
{
    // The name is compared first, so the namespace is looked up only for elements whose name fits.
    return name_ == name && this->namespaceUri() == namespaceUri;
}

std::optional<std::string_view> SpreadsheetXmlScanner::attribute(std::string_view name) const
{
    // An attribute that is present but empty gives an empty view, a missing one gives nothing. The
    // view points into the scanned bytes and so outlasts the token.
    for (const Attribute& a : attributes_)
        if (a.prefix.empty() && a.name == name)
            return a.value;
    return std::nullopt;
}

std::optional<std::string_view> SpreadsheetXmlScanner::attribute(std::string_view namespaceUri, std::string_view name) const
{
    // Compares the URI, not the prefix, since each file may choose its own prefixes.
    for (const Attribute& a : attributes_)
        if (!a.prefix.empty() && a.name == name && namespaceOfPrefix(a.prefix) == namespaceUri)
            return a.value;
    return std::nullopt;
}

SpreadsheetXmlScanner::Token SpreadsheetXmlScanner::nextElement()
{
    // Finished and Unsupported are returned as well, so a loop over elements has to stop at both.
    Token token = next();
    while (token == Token::Text)
        token = next();
    return token;
}

bool SpreadsheetXmlScanner::skipCurrentElement() { return walkToEndOfElement(nullptr); }

bool SpreadsheetXmlScanner::readElementText(std::string& text)
{
    text.clear();
    return walkToEndOfElement(&text);
}

bool SpreadsheetXmlScanner::walkToEndOfElement(std::string* text)
{
    // Call it right after a StartElement, which counts as depth 1. With x, a child b holding y,
    // and then z inside, the depth goes 1, 2, 1, 0 and the text becomes xyz. A self-closed element
    // gets its pending end at once and adds no text.
    for (int depth = 1;;) {
        switch (next()) {
        case Token::StartElement:
            ++depth;
            break;
        case Token::EndElement:
            if (--depth == 0)
                return true;
            break;
        case Token::Text:
            if (text)
                *text += text_;
            break;
        // Unsupported, or Finished when there was no start element to leave. Text gathered so far
        // stays in `text`, so it counts only when the result is true.
        default:
            return false;
        }
    }
}

std::optional<std::uint64_t> plainDigits(std::string_view text)
{
    // The largest number of 19 digits, 9999999999999999999, is below 2^64, while one of 20 digits
    // may not be. Leading zeros count towards the 19.
    if (text.empty() || text.size() > 19)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

PartXmlReader::PartXmlReader(const QByteArray& bytes)
{
    // The order matters: QBuffer takes no new data once it is open, and the reader needs an open
    // device.
    device_.setData(bytes);
    device_.open(QIODevice::ReadOnly);
    xml_.setDevice(&device_);
}

std::optional<ScannerStart> scannerStartAfter(const QXmlStreamReader& xml, const QByteArray& bytes)
{
    if (xml.tokenType() != QXmlStreamReader::StartElement)
        return std::nullopt;
    const QStringView encoding = xml.documentEncoding();
    if (!encoding.isEmpty() && encoding.compare(u"UTF-8", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    // Without a byte-order mark, the first two bytes must look like the start of XML in single
    // bytes. UTF-16 shows a zero byte among them, or a mark of its own that is neither < nor white
    // space.
    if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF)
        at = 3;  // the byte-order mark is not counted among the characters
    else if (size < 2 || (data[0] != '<' && !isXmlSpace(static_cast<char>(data[0]))) || data[1] == 0)
        return std::nullopt;  // UTF-16 or UTF-32
    // The reader counts characters in UTF-16 code units.
    const qint64 characters = xml.characterOffset();
    // Walks the bytes until as many UTF-16 units are counted as the reader has passed. A start tag
    // with 8 ASCII characters and one ü has 9 units but 10 bytes, so `at` ends at 10. A sequence
    // of four bytes counts as two units.
    qint64 counted = 0;
    while (counted < characters) {
        if (at >= size)
            return std::nullopt;
        const unsigned char lead = data[at];
        // A continuation byte where a character should begin: the bytes are not the UTF-8 this
        // count relies on.
        if (lead >= 0x80 && lead < 0xC0)
            return std::nullopt;
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        counted += length == 4 ? 2 : 1;
        at += length;
    }
    // The count has to land exactly behind a > that does not end a self-closed tag, which has no
    // inside to scan. The test for `at` below 2 keeps both look-backs within the data.
    if (counted != characters || at > size || at < 2 || data[at - 1] != '>' || data[at - 2] == '/')
        return std::nullopt;
    // The start tag is what follows the last < (attribute values hold none).
    const unsigned char* lt = data + at - 1;
    while (lt != data && *lt != '<')
        --lt;
    if (*lt != '<')
        return std::nullopt;
    const QByteArray name = xml.qualifiedName().toUtf8();
    // The first test makes sure that the name and the byte after it lie before `at`, so the
    // comparison and the read of `after` stay inside the tag.
    if (static_cast<qsizetype>(lt - data) + 1 + name.size() >= at ||
        std::memcmp(lt + 1, name.constData(), static_cast<std::size_t>(name.size())) != 0)
        return std::nullopt;
    // Without this, a tag named rows would pass for the name row.
    const char after = static_cast<char>(lt[1 + name.size()]);
    if (after != '>' && !isXmlSpace(after))
        return std::nullopt;
    return ScannerStart{at, name.toStdString()};
}

void NamespaceScope::track(const QXmlStreamReader& xml)
{
    if (xml.tokenType() == QXmlStreamReader::StartElement) {
        std::vector<std::pair<std::string, std::string>> declarations;
        for (const QXmlStreamNamespaceDeclaration& d : xml.namespaceDeclarations())
            declarations.emplace_back(d.prefix().toString().toStdString(), d.namespaceUri().toString().toStdString());
        // Pushed even when the element declares nothing, so that each end element takes off
        // exactly the entry of its own start. Leaving out a token would shift all later ones.
        declared_.push_back(std::move(declarations));
    } else if (xml.tokenType() == QXmlStreamReader::EndElement && !declared_.empty()) {
        declared_.pop_back();
    }
}

SpreadsheetXmlScanner::Namespaces NamespaceScope::inScope() const
{
    // Goes from the outermost element inwards, so a prefix declared again further in overwrites
    // the outer URI, as XML scoping has it. To include the element the scanner starts in, its
    // start tag must have been tracked before.
    SpreadsheetXmlScanner::Namespaces namespaces;
    for (const auto& declarations : declared_)
        for (const auto& [prefix, uri] : declarations)
            namespaces[prefix] = uri;
    return namespaces;
}

namespace {
// One switch for the whole process, atomic so that it can be set while other threads read it.
std::atomic<bool> scannerEnabled{true};
} // namespace

void setSpreadsheetScannerEnabled(bool enabled) { scannerEnabled = enabled; }
bool spreadsheetScannerEnabled() { return scannerEnabled; }
