#include "fields/FieldDetection.h"

#include "fields/FieldDetectionTexts.h"
#include "fields/PdfFieldTakeOver.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double kMmPerPoint = 25.4 / 72;
// A written line takes its font size times this.
constexpr double kLineSpacing = 1.25;
// A box this high holds three written lines of the default font: it is made multi-line.
constexpr int kMultilineRows = 3;
// How far a label may lie from its box: on the left, above, and below a write-on line.
constexpr double kLabelLeftMm = 45;
constexpr double kLabelAboveMm = 8;
constexpr double kLabelBelowMm = 6;
// Longest name taken from a label, in bytes, when it can be cut between words; a label that cannot
// is kept whole up to the longer length.
constexpr std::size_t kLongestName = 32;
constexpr std::size_t kLongestWholeLabel = 64;

int64_t areaOf(const Rect& r) { return isEmpty(r) ? 0 : int64_t{r.right - r.left} * (r.bottom - r.top); }

// Half of the box or more lies under a field the form has.
bool coveredByField(const Rect& box, const FormDocument& doc)
{
    const int64_t area = areaOf(box);
    for (const FieldDef& field : doc.fields)
        if (area > 0 && areaOf(intersection(normalized(field.box), box)) * 2 >= area)
            return true;
    return false;
}

// Whether a read word can be part of a label: two letters or digits at least (a tick mark read as
// "l" or a speck read as "." cannot).
bool wordOfALabel(const std::string& word)
{
    int letters = 0;
    for (std::size_t i = 0; i < word.size();) {
        const char32_t c = utf8::decode(word, i);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != utf8::kInvalid))
            ++letters;
    }
    return letters >= 2;
}

// Words of one printed line close together: a label.
struct Phrase {
    std::string text;
    Rect box;
};

std::vector<Phrase> phrasesOf(std::vector<RecognizedWord> words)
{
    std::erase_if(words, [](const RecognizedWord& w) { return isEmpty(w.box) || !wordOfALabel(w.text); });
    std::sort(words.begin(), words.end(), [](const RecognizedWord& a, const RecognizedWord& b) {
        return a.box.left < b.box.left;
    });
    std::vector<Phrase> phrases;
    for (const RecognizedWord& word : words) {
        const int32_t height = word.box.bottom - word.box.top;
        Phrase* joined = nullptr;
        for (Phrase& phrase : phrases) {
            const int32_t overlap = std::min(phrase.box.bottom, word.box.bottom) - std::max(phrase.box.top, word.box.top);
            const int32_t gap = word.box.left - phrase.box.right;
            if (overlap * 2 >= height && gap >= -height && gap <= height * 2) {
                joined = &phrase;
                break;
            }
        }
        if (joined) {
            joined->text += ' ';
            joined->text += word.text;
            joined->box = boundingRect(joined->box, word.box);
        } else {
            phrases.push_back(Phrase{word.text, word.box});
        }
    }
    // A piece of a line that the reader put a little higher or lower than the rest (a word broken
    // apart, "Kontoinhaber/Z" and "ahler:") goes on the phrase right before it: it starts with a
    // small letter or almost touches it. On its own it would name a box with a fragment.
    const auto continues = [](const Phrase& before, const Phrase& after) {
        const int32_t height = std::max(before.box.bottom - before.box.top, after.box.bottom - after.box.top);
        const int32_t overlap = std::min(before.box.bottom, after.box.bottom) - std::max(before.box.top, after.box.top);
        const int32_t gap = after.box.left - before.box.right;
        if (overlap <= 0 || gap < -height || gap > height)
            return false;
        std::size_t i = 0;
        const char32_t first = utf8::decode(after.text, i);
        const bool small = (first >= 'a' && first <= 'z') || first == U'ä' || first == U'ö' || first == U'ü' || first == U'ß';
        return small || gap * 4 <= height;
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t a = 0; a < phrases.size() && !merged; ++a)
            for (std::size_t b = 0; b < phrases.size() && !merged; ++b)
                if (a != b && continues(phrases[a], phrases[b])) {
                    phrases[a].text += ' ' + phrases[b].text;
                    phrases[a].box = boundingRect(phrases[a].box, phrases[b].box);
                    phrases.erase(phrases.begin() + static_cast<std::ptrdiff_t>(b));
                    merged = true;
                }
    }
    return phrases;
}

// A label as a field name: one line, without what follows a colon or an opening bracket ("Betrag:
// Euro, Cent" → "Betrag", "IBAN (22 Stellen)" → "IBAN"), a long one cut at a comma or between words,
// without the colon or dots that lead to the box.
std::string nameFromLabel(const std::string& label)
{
    std::string name;
    for (char c : label)
        name += (c == '\n' || c == '\t' || c == '\r') ? ' ' : c;
    const auto trim = [&name] {
        const std::string spaceAndLeaders = " :.,;_-";
        while (!name.empty() && spaceAndLeaders.find(name.back()) != std::string::npos)
            name.pop_back();
        std::size_t first = 0;
        while (first < name.size() && name[first] == ' ')
            ++first;
        name.erase(0, first);
    };
    const auto cutAt = [&name, &trim](const std::string& mark) {
        const std::size_t at = name.find(mark);
        if (at != std::string::npos && at > 0) {
            name.resize(at);
            trim();
        }
    };
    trim();
    cutAt("(");
    cutAt(":");
    // A slash joins two words ("Kreditinstituts/Zahlungsdienstleisters"): a place to cut between.
    for (const char* mark : {",", ";", " \u00b7", " - ", " \u2013", "/"})
        if (name.size() > kLongestName)
            cutAt(mark);
    if (name.size() > kLongestName) {
        const std::size_t cut = name.rfind(' ', kLongestName);
        if (cut != std::string::npos && cut > 0) {
            name.resize(cut);
            trim();
        } else if (name.size() > kLongestWholeLabel) {
            return {};   // one word longer than a name: the box is numbered
        }
        // Never cut inside a word: a long one stays whole.
    }
    return utf8::repaired(name);
}

bool overlapsAcross(const Rect& a, const Rect& b) { return std::min(a.right, b.right) > std::max(a.left, b.left); }

// Whether the middle of `phrase` lies inside `area`.
bool inside(const Phrase& phrase, const Rect& area)
{
    const int32_t x = (phrase.box.left + phrase.box.right) / 2, y = (phrase.box.top + phrase.box.bottom) / 2;
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}

// The label of a found place among the phrases: inside a box's top part, left of it on its line,
// above it (boxes), or below it (write-on lines). What is printed or written inside another of the
// found places (a date in the box beside) labels nothing else. Empty when none is near.
std::string labelOf(const PrintedBox& found, const std::vector<PrintedBox>& all, const std::vector<Phrase>& phrases,
                    double pixelsPerMm)
{
    const Rect& area = found.area;
    const Phrase* best = nullptr;
    double bestDistance = 0;
    auto consider = [&](const Phrase& phrase, double distance) {
        if (!best || distance < bestDistance) {
            best = &phrase;
            bestDistance = distance;
        }
    };
    const int32_t middle = (area.top + area.bottom) / 2;
    if (found.kind != PrintedBoxKind::WriteOnLine) {
        for (const Phrase& p : phrases)   // inside, in the upper half
            if (p.box.left >= area.left && p.box.right <= area.right && p.box.top >= area.top && p.box.bottom <= middle)
                consider(p, p.box.top - area.top + (p.box.left - area.left) * 0.01);
        if (best)
            return best->text;
    }
    const auto insideAnother = [&](const Phrase& p) {
        return std::any_of(all.begin(), all.end(),
                           [&](const PrintedBox& other) { return &other != &found && inside(p, other.area); });
    };
    for (const Phrase& p : phrases) {   // on the left, on the same line
        if (insideAnother(p))
            continue;
        const int32_t centre = (p.box.top + p.box.bottom) / 2;
        const double gap = area.left - p.box.right;
        if (centre >= area.top && centre <= area.bottom && gap >= -2 && gap <= kLabelLeftMm * pixelsPerMm)
            consider(p, gap);
    }
    if (best)
        return best->text;
    for (const Phrase& p : phrases) {
        if (!overlapsAcross(p.box, area) || p.box.left < area.left - 2 * pixelsPerMm || insideAnother(p))
            continue;
        if (found.kind == PrintedBoxKind::WriteOnLine) {   // below the line
            const double gap = p.box.top - area.bottom;
            if (gap >= 0 && gap <= kLabelBelowMm * pixelsPerMm)
                consider(p, gap);
        } else {   // above the box
            const double gap = area.top - p.box.bottom;
            if (gap >= 0 && gap <= kLabelAboveMm * pixelsPerMm)
                consider(p, gap);
        }
    }
    return best ? best->text : std::string();
}

std::string noteOf(const PrintedBox& found, bool multiline)
{
    switch (found.kind) {
    case PrintedBoxKind::CombRow:
        return text(FieldDetectionTexts::kCombRowNote, {std::to_string(found.cells)});
    case PrintedBoxKind::WriteOnLine:
        return FieldDetectionTexts::kWriteOnLineNote;
    case PrintedBoxKind::Box:
        break;
    }
    return multiline ? FieldDetectionTexts::kMultilineBoxNote : FieldDetectionTexts::kBoxNote;
}

} // namespace

double picturePixelsPerMm(const FormDocument& doc)
{
    // Between about 40 and 1300 dots per inch a resolution is believed.
    constexpr double kLeast = 1.5, kMost = 52;
    double sum = 0;
    int count = 0;
    const double acrossMm = std::abs(doc.point2LeftMm - doc.point1LeftMm);
    const double downMm = std::abs(doc.point2TopMm - doc.point1TopMm);
    if (acrossMm >= 10) {
        const double perMm = std::abs(static_cast<double>(doc.point2.x) - doc.point1.x) / acrossMm;
        if (perMm >= kLeast && perMm <= kMost)
            sum += perMm, ++count;
    }
    if (downMm >= 10) {
        const double perMm = std::abs(static_cast<double>(doc.point2.y) - doc.point1.y) / downMm;
        if (perMm >= kLeast && perMm <= kMost)
            sum += perMm, ++count;
    }
    if (count > 0)
        return sum / count;
    const int32_t width = bitmapWidth(doc.image), height = bitmapHeight(doc.image);
    return width <= height ? width / 210.0 : width / 297.0;
}

std::vector<ProposedField> proposeDetectedFields(const FormDocument& doc, const std::vector<PrintedBox>& boxes,
                                                 const std::vector<RecognizedWord>& words)
{
    const double pixelsPerMm = picturePixelsPerMm(doc);
    const std::vector<Phrase> phrases = phrasesOf(words);
    std::vector<std::string> names;
    for (const FieldDef& field : doc.fields)
        names.push_back(field.name);
    int number = 0;
    std::vector<ProposedField> proposals;
    for (const PrintedBox& found : boxes) {
        if (isEmpty(found.area) || coveredByField(found.area, doc))
            continue;
        ProposedField proposal;
        FieldDef& field = proposal.field;
        field.box = found.area;
        field.font = doc.defaultFont;
        const double heightMm = (found.area.bottom - found.area.top) / pixelsPerMm;
        const double lineMm = doc.defaultFont.size * kMmPerPoint * kLineSpacing;
        const bool multiline = found.kind == PrintedBoxKind::Box && heightMm >= kMultilineRows * lineMm;
        // A box lower than a written line of the default font gets a font that fits it.
        const auto fitting = static_cast<int32_t>(std::floor(heightMm / (kMmPerPoint * kLineSpacing)));
        if (fitting < field.font.size) {
            field.font.size = std::max(6, fitting);
            field.font.height = FieldFont::heightForSize(field.font.size);
        }
        field.multiline = multiline ? 1 : 0;
        if (found.kind == PrintedBoxKind::CombRow)
            field.setFitting(FieldFitting{std::min(found.cells, kMaxBoxCells), TextFit::Clip});
        std::string name = nameFromLabel(labelOf(found, boxes, phrases, pixelsPerMm));
        if (!name.empty()) {
            name = unusedFieldName(name, names);
        } else {
            do
                name = text(FieldDetectionTexts::kNumberedName, {std::to_string(++number)});
            while (std::find(names.begin(), names.end(), name) != names.end());
        }
        names.push_back(name);
        field.name = name;
        proposal.note = noteOf(found, multiline);
        proposals.push_back(std::move(proposal));
    }
    return proposals;
}

int32_t appendDetectedFields(FormDocument& doc, const std::vector<ProposedField>& kept, FormHistory* history)
{
    return appendProposedFields(doc, kept, history, FieldDetectionTexts::kKeepStep);
}
