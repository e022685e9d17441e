/*
 * Turns a GNU message catalogue into a map from the drivers' texts to UTF-8 translations and keeps
 * one such map per language until the program ends. A first request for a language goes from
 * forLanguage() to readInstalledCatalogue(), which tries the folders in turn; fromFile() then
 * loads the whole file and fromBytes() checks and decodes it. Reader does the byte access: its
 * word() checks nothing, so the header size must be tested before the first word is read. Failures
 * surface as an empty catalogue, not as an error, and translate() then hands back the original.
 * The map of catalogues is shared between threads under a mutex.
 */
#include "acquire/SaneTranslations.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

namespace {

// The first word, read as little-endian: a little-endian file gives this value, a big-endian one
// the swapped value below, which is how fromBytes() learns the byte order.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
// Seven 32-bit words. fromBytes() reads those at 0, 4, 8, 12 and 16 without further checks, so
// this minimum keeps them inside the bytes.
constexpr std::size_t kHeaderSize = 28;
// SANE's catalogues are about 100 KB; anything far larger is not one of them.
constexpr std::uintmax_t kMaxFileSize = 16u << 20;

// Where distributions put the drivers' catalogues: <folder>/<language>/LC_MESSAGES/sane-backends.mo.
constexpr const char* kLocaleFolders[] = {"/usr/share/locale/", "/usr/local/share/locale/"};
constexpr const char* kCatalogueFile = "/LC_MESSAGES/sane-backends.mo";

// A language folder name: letters, digits, "_", "@" and "." ("de", "pt_BR", "sr@latin"), never a path.
bool isLanguageFolderName(const std::string& language)
{
    // Refusing a leading dot rules out "." and "..", and the character test below has no slash, so
    // the name cannot lead out of the locale folder.
    if (language.empty() || language.size() > 32 || language.front() == '.')
        return false;
    return std::all_of(language.begin(), language.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '@' ||
               c == '.';
    });
}

SaneTranslations readInstalledCatalogue(const std::string& language)
{
    if (language == "en" || !isLanguageFolderName(language))
        return {};
    // The first folder whose catalogue holds at least one translation wins; a missing, damaged or
    // empty one only moves the search on to the next folder.
    for (const char* folder : kLocaleFolders) {
        SaneTranslations t = SaneTranslations::fromFile(folder + language + kCatalogueFile);
        if (!t.empty())
            return t;
    }
    return {};
}

// Holds a view, not a copy, so the catalogue's bytes must outlive the Reader and the strings it
// hands out.
class Reader {
public:
    Reader(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

    // The 32-bit word at `pos`; the caller has checked that it lies inside the bytes.
    std::uint32_t word(std::uint64_t pos) const
    {
        // Unsigned bytes are needed because a plain char may be negative from 0x80 up, which would
        // spoil the shifts. Building the word byte by byte also works at unaligned positions and
        // on hosts of either byte order.
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data()) + pos;
        if (swapped_)
            return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
        return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    }

    // String `i` of the table at `table`: its length and offset must lie inside the bytes and the
    // string must end in its zero byte. False otherwise.
    bool string(std::uint64_t table, std::uint32_t i, std::string_view* out) const
    {
        // An entry is two words, length then offset: with the table at 28, entry 2 has its length
        // at 44 and its offset at 48. The sums are 64-bit so that large values from the file
        // cannot wrap round and pass the checks.
        const std::uint64_t entry = table + std::uint64_t{i} * 8;
        if (entry + 8 > bytes_.size())
            return false;
        const std::uint64_t length = word(entry);
        const std::uint64_t offset = word(entry + 4);
        // The zero byte at offset + length must itself lie inside. In 100 bytes, offset 90 with
        // length 9 puts it at 99 and passes; length 10 is refused.
        if (offset + length >= bytes_.size() || bytes_[offset + length] != '\0')
            return false;
        *out = bytes_.substr(offset, length);
        return true;
    }

private:
    std::string_view bytes_;
    bool swapped_;
};

// The first of several plural forms (they are separated by zero bytes).
std::string_view firstForm(std::string_view s) { return s.substr(0, s.find('\0')); }

bool validUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t more = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i + more is the index of the sequence's last byte, so a sequence cut off by the end of
        // the text is refused before its bytes are read.
        if (i + more >= s.size())
            return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (d & 0x3F);
        }
        // Indexed by the number of following bytes, this refuses characters written longer than
        // needed: C0 80 decodes to 0, which is below 0x80. Surrogates and values above 0x10FFFF
        // are no characters either.
        constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

std::string latin1ToUtf8(std::string_view s)
{
    std::string out;
    out.reserve(s.size() * 2);
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Latin-1 codes equal the Unicode code points, so two bytes are enough: 0xE9 gives
            // 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return out;
}

enum class Charset { Utf8, Latin1, Other };

// The character set named in the catalogue's header entry; UTF-8 where it names none.
Charset charsetOf(std::string_view header)
{
    const std::string h = lower(header);
    const std::size_t at = h.find("charset=");
    if (at == std::string::npos)
        return Charset::Utf8;
    const std::size_t start = at + 8;
    std::size_t end = start;
    while (end < h.size() && h[end] != '\n' && h[end] != ';' && h[end] != ' ')
        ++end;
    const std::string name = h.substr(start, end - start);
    // "charset" is the placeholder that gettext templates carry until somebody fills it in, so it
    // counts as naming none.
    if (name == "utf-8" || name == "utf8" || name == "ascii" || name == "us-ascii" || name == "charset")
        return Charset::Utf8;
    if (name == "iso-8859-1" || name == "iso8859-1" || name == "latin1" || name == "iso_8859-1")
        return Charset::Latin1;
    return Charset::Other;
}

} // namespace

SaneTranslations SaneTranslations::fromBytes(std::string_view bytes)
{
    SaneTranslations result;
    if (bytes.size() < kHeaderSize)
        return result;
    Reader probe(bytes, false);
    const std::uint32_t magic = probe.word(0);
    if (magic != kMagic && magic != kMagicSwapped)
        return result;
    const Reader r(bytes, magic == kMagicSwapped);
    // Major revisions 0 and 1 keep the plain string tables where we read them.
    if (r.word(4) >> 16 > 1)
        return result;
    const std::uint32_t count = r.word(8);
    const std::uint64_t originals = r.word(12);
    const std::uint64_t translations = r.word(16);
    // This also bounds the reserve below: a count that passes is at most an eighth of the file's
    // size.
    if (originals + std::uint64_t{count} * 8 > bytes.size() || translations + std::uint64_t{count} * 8 > bytes.size())
        return result;

    // Every entry is checked before any is used: a damaged catalogue translates nothing.
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    entries.reserve(count);
    Charset charset = Charset::Utf8;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view original;
        std::string_view translation;
        if (!r.string(originals, i, &original) || !r.string(translations, i, &translation))
            return result;
        // The entry with the empty original is the catalogue's header. Conversion waits until the
        // loop is over, so the character set applies to all texts wherever that entry stands.
        if (original.empty())
            charset = charsetOf(translation);
        else
            entries.emplace_back(firstForm(original), firstForm(translation));
    }
    if (charset == Charset::Other)
        return result;

    for (const auto& [original, translation] : entries) {
        // An empty translation means not translated. Leaving it out makes translate() fall back to
        // the original and not show a blank.
        if (translation.empty())
            continue;
        std::string text = charset == Charset::Latin1 ? latin1ToUtf8(translation) : std::string(translation);
        // Unlike a broken table, a badly encoded text costs only its own entry.
        if (!validUtf8(text))
            continue;
        // The strings are copied because the views point into the caller's bytes, which fromFile()
        // frees on return. Of two equal originals the first one stays.
        result.texts_.emplace(std::string(original), std::move(text));
    }
    return result;
}

SaneTranslations SaneTranslations::fromFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // A failed tellg() gives -1 and ends here too. The limit is tested before the buffer is
    // allocated.
    if (size <= 0 || static_cast<std::uintmax_t>(size) > kMaxFileSize)
        return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size))
        return {};
    return fromBytes(bytes);
}

const SaneTranslations& SaneTranslations::german()
{
    return forLanguage("de");
}

const SaneTranslations& SaneTranslations::forLanguage(const std::string& language)
{
    // Each language is read once; the map's entries stay where they are while others are added.
    static std::mutex mutex;
    static std::map<std::string, SaneTranslations> catalogues;
    // Held while the file is read as well, so two threads asking for the same language do not both
    // load it.
    const std::lock_guard lock(mutex);
    auto it = catalogues.find(language);
    // An empty result is stored too: a missing catalogue is not searched for again, and one
    // installed later is seen only after a restart.
    if (it == catalogues.end())
        it = catalogues.emplace(language, readInstalledCatalogue(language)).first;
    return it->second;
}

const SaneTranslations& SaneTranslations::shown() { return forLanguage(text(kSaneCatalogueLanguage)); }

const std::string* SaneTranslations::find(std::string_view original) const
{
    if (original.empty())
        return nullptr;
    // The map's key type is std::string, so the view has to be copied for the lookup.
    const auto it = texts_.find(std::string(original));
    return it == texts_.end() ? nullptr : &it->second;
}

std::string SaneTranslations::translate(const std::string& original) const
{
    const std::string* t = find(original);
    return t ? *t : original;
}
