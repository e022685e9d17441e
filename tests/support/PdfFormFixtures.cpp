/*
 * Builds small PDF files as strings, so that tests can choose the fields and the structure of the
 * forms they read. Object bodies are collected in an ObjectList, which numbers them from 1 and
 * finally writes header, objects, cross-reference table and trailer. pdfFixtureBytes turns a
 * described form into such a list, reserving numbers for objects that others must name before
 * their contents are known. Smaller builders make files with unusual field trees. The remaining
 * functions write a fixture to disk, encrypt it with qpdf or cut it short.
 */
#include "support/PdfFormFixtures.h"

#include "support/PeerTool.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// PDF counts flag bits from 1, so 1 << 12 is the bit at position 13. The flags are joined with |
// and written to /Ff as a decimal number.
constexpr int kMultilineFlag = 1 << 12;
constexpr int kCombFlag = 1 << 24;
constexpr int kNoToggleToOffFlag = 1 << 14;
constexpr int kRadioFlag = 1 << 15;
constexpr int kComboFlag = 1 << 17;

// A stream prints six significant digits without trailing zeros: 595.0 becomes 595. From a million
// on it switches to an exponent, which PDF does not accept as a number, so sizes must stay below
// that.
std::string number(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Parentheses and backslashes get a backslash in front, so that they cannot end the string early
// or be read as an escape. Other bytes go in unchanged.
std::string literal(const std::string& text)
{
    std::string out = "(";
    for (char c : text) {
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + ")";
}

// /Length counts the data alone, without the line break before endstream.
std::string stream(const std::string& dictionary, const std::string& data)
{
    return "<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// The objects of a file, numbered from 1; a number can be taken before its object is known.
class ObjectList {
public:
    // Takes the next number with an empty body. set() must fill it before file() is called, or the
    // object is written with nothing in it.
    int reserve()
    {
        bodies_.emplace_back();
        return static_cast<int>(bodies_.size());
    }
    int add(std::string body)
    {
        bodies_.push_back(std::move(body));
        return static_cast<int>(bodies_.size());
    }
    // The number must come from reserve() or add(), as it is not checked; object 1 sits at index
    // 0.
    void set(int number, std::string body) { bodies_[static_cast<std::size_t>(number - 1)] = std::move(body); }

    std::string file(int root) const
    {
        std::string out = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
        std::vector<std::size_t> offsets;
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            // The offset is the length of the output just before the object is added, which is
            // where a reader looks for its "obj" line.
            offsets.push_back(out.size());
            out += std::to_string(i + 1) + " 0 obj\n" + bodies_[i] + "\nendobj\n";
        }
        const std::size_t xref = out.size();
        // The table has one entry more than there are objects, because entry 0 heads the list of
        // free numbers. /Size counts it too.
        out += "xref\n0 " + std::to_string(bodies_.size() + 1) + "\n0000000000 65535 f \n";
        for (std::size_t offset : offsets) {
            char line[24];
            // An entry must be exactly 20 bytes, the space and line break at its end included,
            // since readers jump straight to an entry by its number. With the closing null it
            // takes 21 of the 24 bytes in the buffer.
            std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
            out += line;
        }
        out += "trailer\n<< /Size " + std::to_string(bodies_.size() + 1) + " /Root " + std::to_string(root) +
               " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return out;
    }

private:
    std::vector<std::string> bodies_;
};

std::string ref(int number) { return std::to_string(number) + " 0 R"; }

std::string rectOf(const PdfFixtureField& f)
{
    return "[" + number(f.x0) + " " + number(f.y0) + " " + number(f.x1) + " " + number(f.y1) + "]";
}

// A small appearance: a frame, and for "on" states a cross, in the widget's box.
int appearance(ObjectList& objects, const PdfFixtureField& f, bool on, int font, const std::string& text = {})
{
    // The drawing uses the box's own coordinates, not the page's. In a box 14 by 14 the frame runs
    // from 0.5 to 13.5, so its thin line stays inside.
    const double w = f.x1 - f.x0, h = f.y1 - f.y0;
    std::string data = "0 G 0.5 w 0.5 0.5 " + number(w - 1) + " " + number(h - 1) + " re S\n";
    if (on)
        data += "1 1 m " + number(w - 1) + " " + number(h - 1) + " l 1 " + number(h - 1) + " m " + number(w - 1) + " 1 l S\n";
    // The baseline lies 3 below the middle, so a field 20 high has it 7 above the bottom.
    if (!text.empty())
        data += "/Tx BMC BT /Helv 10 Tf 0 g 2 " + number(h / 2 - 3) + " Td " + literal(text) + " Tj ET EMC\n";
    return objects.add(stream("/Type /XObject /Subtype /Form /BBox [0 0 " + number(w) + " " + number(h) +
                                  "] /Resources << /Font << /Helv " + ref(font) + " >> >>",
                              data));
}

} // namespace

std::string pdfFixtureBytes(const PdfFixture& fixture)
{
    ObjectList objects;
    // The catalog becomes object 1, the page tree 2, the font 3, and the pages follow from 4.
    // Fields can then point to their page before its body is written.
    const int catalog = objects.reserve();
    const int pagesNode = objects.reserve();
    const int font = objects.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");

    std::vector<int> pages;
    for (std::size_t i = 0; i < fixture.pages.size(); ++i)
        pages.push_back(objects.reserve());
    std::vector<std::vector<int>> annotsOfPage(fixture.pages.size());
    std::vector<int> topFields;
    std::map<std::string, int> parents;

    // A fixture counts pages from 1 and the vectors from 0. The page must lie between 1 and the
    // number of pages, as it is not checked.
    auto pageRef = [&](int page) { return ref(pages[static_cast<std::size_t>(page - 1)]); };
    auto annotate = [&](int page, int widget) { annotsOfPage[static_cast<std::size_t>(page - 1)].push_back(widget); };

    // Keeps the parents in the order they first turn up, each with its kids; the map only finds a
    // parent by its name.
    std::vector<std::pair<int, std::vector<int>>> parentKids;
    // A dynamic XFA form has no widgets: the form is drawn from its XML when it is opened.
    const std::vector<PdfFixtureField> noFields;
    for (const PdfFixtureField& f : fixture.xfa == PdfFixtureXfa::XfaOnly ? noFields : fixture.fields) {
        // 0 can stand for "no parent" because object numbers start at 1.
        int parent = 0;
        if (!f.parent.empty()) {
            const auto found = parents.find(f.parent);
            if (found == parents.end()) {
                // The first field to name a parent creates it and enters it in topFields once.
                // Later fields with the same parent only look it up, so two fields under "Kunde"
                // share one node.
                parent = objects.reserve();
                parents[f.parent] = parent;
                topFields.push_back(parent);
                parentKids.push_back({parent, {}});
            } else {
                parent = found->second;
            }
        }
        // Text fields, check boxes and choices are written as field and widget in one dictionary,
        // so these widget entries stand beside /FT and /T. /F 4 marks the widget for printing.
        const std::string common = " /Rect " + rectOf(f) + " /P " + pageRef(f.page) + " /F 4";
        const std::string parentEntry = parent ? " /Parent " + ref(parent) : "";
        int field = 0;
        switch (f.kind) {
        case PdfFixtureFieldKind::Text: {
            int flags = (f.multiline ? kMultilineFlag : 0) | (f.comb ? kCombFlag : 0);
            std::string body = "<< /Type /Annot /Subtype /Widget /FT /Tx /T " + literal(f.name) + parentEntry + common;
            // From here on, entries that are zero or empty are left out, so the file shows a
            // reader what a missing entry looks like.
            if (flags)
                body += " /Ff " + std::to_string(flags);
            if (!f.da.empty())
                body += " /DA " + literal(f.da);
            if (f.quadding)
                body += " /Q " + std::to_string(f.quadding);
            if (f.maxLength)
                body += " /MaxLen " + std::to_string(f.maxLength);
            if (!f.value.empty())
                body += " /V " + literal(f.value);
            if (f.widgetRotation)
                body += " /MK << /R " + std::to_string(f.widgetRotation) + " >>";
            if (f.appearance)
                body += " /AP << /N " + ref(appearance(objects, f, false, font, f.value)) + " >>";
            field = objects.add(body + " >>");
            annotate(f.page, field);
            break;
        }
        case PdfFixtureFieldKind::CheckBox: {
            const int on = appearance(objects, f, true, font), off = appearance(objects, f, false, font);
            // The state is written as a name and has to match a key under /N, so a ticked box
            // needs the value "Yes".
            const std::string state = f.value.empty() ? "Off" : f.value;
            field = objects.add("<< /Type /Annot /Subtype /Widget /FT /Btn /T " + literal(f.name) + parentEntry + common +
                                (f.da.empty() ? "" : " /DA " + literal(f.da)) + " /V /" + state + " /AS /" + state +
                                " /AP << /N << /Yes " + ref(on) + " /Off " + ref(off) + " >> >> >>");
            annotate(f.page, field);
            break;
        }
        case PdfFixtureFieldKind::Radio: {
            // The buttons name the field as /Parent and the field lists them as /Kids, so its
            // number must be known before either is written.
            field = objects.reserve();
            std::string kids;
            const double height = f.y1 - f.y0;
            for (std::size_t i = 0; i < f.options.size(); ++i) {
                PdfFixtureField box = f;
                // The options are stacked downwards with a gap of 4: with a first box from 440 to
                // 454, the second runs from 422 to 436.
                box.y0 = f.y0 - static_cast<double>(i) * (height + 4);
                box.y1 = box.y0 + height;
                const int on = appearance(objects, box, true, font), off = appearance(objects, box, false, font);
                // Options become PDF names here and under /N, so they must not contain spaces or
                // delimiters.
                const std::string state = f.value == f.options[i] ? f.options[i] : "Off";
                const int widget = objects.add("<< /Type /Annot /Subtype /Widget /Parent " + ref(field) + " /Rect " +
                                               rectOf(box) + " /P " + pageRef(f.page) + " /F 4 /AS /" + state +
                                               " /AP << /N << /" + f.options[i] + " " + ref(on) + " /Off " + ref(off) +
                                               " >> >> >>");
                annotate(f.page, widget);
                kids += ref(widget) + " ";
            }
            // The field itself has no /Rect and is not entered in a page's /Annots; only its
            // buttons are.
            objects.set(field, "<< /FT /Btn /Ff " + std::to_string(kRadioFlag | kNoToggleToOffFlag) + " /T " +
                                   literal(f.name) + parentEntry + " /V /" + (f.value.empty() ? "Off" : f.value) +
                                   " /Kids [" + kids + "] >>");
            break;
        }
        case PdfFixtureFieldKind::Choice: {
            std::string options;
            for (const std::string& o : f.options)
                options += literal(o) + " ";
            // No appearance is written for a choice, so drawing its value is left to the reader.
            field = objects.add("<< /Type /Annot /Subtype /Widget /FT /Ch /Ff " + std::to_string(kComboFlag) + " /T " +
                                literal(f.name) + parentEntry + common + " /DA " + literal(f.da) + " /Opt [" + options +
                                "]" + (f.value.empty() ? "" : " /V " + literal(f.value)) + " >>");
            annotate(f.page, field);
            break;
        }
        }
        if (parent) {
            for (auto& [p, kids] : parentKids)
                if (p == parent)
                    kids.push_back(field);
        } else {
            topFields.push_back(field);
        }
    }
    for (const auto& [parent, kids] : parentKids) {
        std::string list;
        for (int kid : kids)
            list += ref(kid) + " ";
        std::string name;
        // Object numbers are unique, so at most one name matches. Inside this loop `number` is the
        // map's value and hides the function.
        for (const auto& [n, number] : parents)
            if (number == parent)
                name = n;
        objects.set(parent, "<< /T " + literal(name) + " /Kids [" + list + "] >>");
    }

    std::string pageList;
    for (std::size_t i = 0; i < fixture.pages.size(); ++i) {
        const PdfFixturePage& p = fixture.pages[i];
        // On a page of 595 by 842 the frame ends at 575 and 822, and the text's baseline lies at
        // 802.
        std::string data = "0.6 G 0.5 w 20 20 " + number(p.width - 40) + " " + number(p.height - 40) + " re S\n";
        if (!p.text.empty())
            data += "BT /Helv 12 Tf 40 " + number(p.height - 40) + " Td " + literal(p.text) + " Tj ET\n";
        const int content = objects.add(stream("", data));
        std::string annots;
        for (int a : annotsOfPage[i])
            annots += ref(a) + " ";
        // The page can be filled in only now, after the field loop has collected its widgets.
        objects.set(pages[i], "<< /Type /Page /Parent " + ref(pagesNode) + " /MediaBox [0 0 " + number(p.width) + " " +
                                  number(p.height) + "] /Rotate " + std::to_string(p.rotate) +
                                  " /Resources << /Font << /Helv " + ref(font) + " >> >> /Contents " + ref(content) +
                                  (annots.empty() ? "" : " /Annots [" + annots + "]") + " >>");
        pageList += ref(pages[i]) + " ";
    }
    objects.set(pagesNode, "<< /Type /Pages /Kids [" + pageList + "] /Count " + std::to_string(fixture.pages.size()) + " >>");

    std::string acroForm;
    if (!fixture.fields.empty() || fixture.xfa != PdfFixtureXfa::None) {
        std::string fields;
        // With XfaOnly, /Fields stays empty and the form exists only in the XML stream.
        if (fixture.xfa != PdfFixtureXfa::XfaOnly)
            for (int f : topFields)
                fields += ref(f) + " ";
        acroForm = " /AcroForm << /Fields [" + fields + "] /DR << /Font << /Helv " + ref(font) +
                   " >> >> /DA (/Helv 0 Tf 0 g)";
        if (fixture.needAppearances)
            acroForm += " /NeedAppearances true";
        if (fixture.xfa != PdfFixtureXfa::None) {
            const int xdp = objects.add(stream("", "<xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\"><template "
                                                   "xmlns=\"http://www.xfa.org/schema/xfa-template/3.3/\"><subform "
                                                   "name=\"form1\" layout=\"tb\"/></template></xdp:xdp>"));
            acroForm += " /XFA " + ref(xdp);
        }
        acroForm += " >>";
    }
    // /Perms belongs to the catalog, not to the form; it is appended after /AcroForm has been
    // closed. The signature has only the structure a reader looks for, with no real signed range.
    if (fixture.usageRights) {
        const int signature = objects.add("<< /Type /Sig /Filter /Adobe.PPKLite /SubFilter /adbe.pkcs7.detached "
                                          "/Contents <00> /ByteRange [0 0 0 0] /Reference [<< /Type /SigRef "
                                          "/TransformMethod /UR3 /TransformParams << /Type /TransformParams /V /2.2 "
                                          "/Form [/FillIn] >> >>] >>");
        acroForm += " /Perms << /UR3 " + ref(signature) + " >>";
    }
    objects.set(catalog, "<< /Type /Catalog /Pages " + ref(pagesNode) + acroForm +
                             (fixture.xfa == PdfFixtureXfa::XfaOnly ? " /NeedsRendering true" : "") + " >>");
    return objects.file(catalog);
}

namespace {
// A file of one A4 page whose /Annots and /AcroForm /Fields are given; `objects` come after the
// catalog (1), the page tree (2) and the page (3).
std::string pageWithFields(const std::string& fields, const std::string& annots, std::vector<std::string> bodies)
{
    // These bodies contain the numbers 1 to 3 as text, so they must be added first and in this
    // order. The first of `bodies` then becomes object 4.
    ObjectList objects;
    objects.add("<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [" + fields + "] >> >>");
    objects.add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    objects.add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Annots [" + annots + "] >>");
    for (std::string& body : bodies)
        objects.add(std::move(body));
    return objects.file(1);
}
} // namespace

// The first body must be the catalog, because the trailer names object 1 as the root. References
// in the bodies count from 1 in the order given.
std::string pdfOfObjects(const std::vector<std::string>& bodies)
{
    ObjectList objects;
    for (const std::string& body : bodies)
        objects.add(body);
    return objects.file(1);
}

// Node i is object i + 4, with its parent one number below and its kid one above. For two levels,
// objects 4 and 5 are the nodes and 6 is the widget at the end. `levels` must be at least 1, so
// that the widget's parent is a field.
std::string pdfWithFieldChain(int levels)
{
    std::vector<std::string> bodies;
    for (int i = 0; i < levels; ++i)
        bodies.push_back("<< /T (n" + std::to_string(i) + ")" + (i ? " /Parent " + ref(i + 3) : "") + " /Kids [" +
                         ref(i + 5) + "] >>");
    bodies.push_back("<< /Type /Annot /Subtype /Widget /FT /Tx /T (d) /Parent " + ref(levels + 3) +
                     " /Rect [10 10 90 30] >>");
    return pageWithFields(ref(4), ref(levels + 4), std::move(bodies));
}

// The fields are written straight into the /Fields array, without objects or widgets of their own,
// so the file has three objects however large the count is.
std::string pdfWithFieldCount(int count)
{
    std::string fields;
    for (int i = 0; i < count; ++i)
        fields += "<</T(f" + std::to_string(i) + ")/FT/Tx>>";
    return pageWithFields(fields, "", {});
}

// Object 4 lists itself and 5 as kids, and 5 lists 4 again. A walk down the tree therefore returns
// to 4 both directly and through 5, and ends only if the reader notices the repeat.
std::string pdfWithFieldCycle()
{
    return pageWithFields(ref(4), ref(5),
                          {"<< /T (a) /Kids [" + ref(5) + " " + ref(4) + "] >>",
                           "<< /Type /Annot /Subtype /Widget /FT /Tx /T (b) /Parent " + ref(4) + " /Kids [" + ref(4) +
                               "] /Rect [10 10 90 30] >>"});
}

bool writePdfFixture(const std::filesystem::path& file, const PdfFixture& fixture)
{
    std::ofstream out(file, std::ios::binary);
    out << pdfFixtureBytes(fixture);
    // Flushing first brings late write errors to light; a file that could not be opened also gives
    // false.
    return static_cast<bool>(out.flush());
}

// "Kunde" is shared by two fields, which gives a parent with two kids. The font size 0 asks for
// automatic sizing, and quadding 1 and 2 mean centred and right-aligned.
PdfFixture everyKindOfField()
{
    using Kind = PdfFixtureFieldKind;
    PdfFixture f;
    f.pages = {{595, 842, 0, "Antrag auf Feldwerk"}, {595, 842, 0, "Seite zwei"}};
    f.fields = {
        {.parent = "Kunde", .name = "Name", .x0 = 100, .y0 = 700, .x1 = 300, .y1 = 720, .da = "/Helv 12 Tf 0 g"},
        {.parent = "Kunde", .name = "Ort", .x0 = 100, .y0 = 660, .x1 = 300, .y1 = 680, .da = "/Helv 0 Tf 0 g", .quadding = 1},
        {.name = "Bemerkung", .x0 = 100, .y0 = 560, .x1 = 400, .y1 = 640, .da = "/Helv 9 Tf 0 g", .quadding = 2, .multiline = true},
        {.name = "PLZ", .x0 = 100, .y0 = 520, .x1 = 200, .y1 = 540, .comb = true, .maxLength = 5},
        {.kind = Kind::CheckBox, .name = "Zustimmung", .x0 = 100, .y0 = 480, .x1 = 114, .y1 = 494, .da = "/ZaDb 0 Tf 0 g"},
        {.kind = Kind::Radio, .name = "Zahlart", .x0 = 100, .y0 = 440, .x1 = 114, .y1 = 454, .da = {}, .options = {"bar", "karte"}},
        {.kind = Kind::Choice, .name = "Land", .x0 = 300, .y0 = 440, .x1 = 450, .y1 = 460, .options = {"Deutschland", "Schweiz"}},
        {.name = "Seite2", .page = 2, .x0 = 50, .y0 = 100, .x1 = 250, .y1 = 130},
    };
    return f;
}

// False means either that qpdf is not there or that it ended with an exit code other than 0; a
// caller who must tell the two apart has to ask peerAvailable itself. 256 is the key length in
// bits, and "--" ends the encryption options.
bool encryptPdfFixture(const std::filesystem::path& in, const std::filesystem::path& out, const std::string& user,
                       const std::string& owner)
{
    if (!peerAvailable("qpdf"))
        return false;
    const PeerRun run = runPeer({"qpdf", "--encrypt", user, owner, "256", "--", in.string(), out.string()});
    return run.exitCode == 0;
}

// Keeps the first `keep` bytes; if the file is no longer than that, the copy is complete. The
// result speaks only for the writing of the copy.
bool truncatedCopy(const std::filesystem::path& in, const std::filesystem::path& out, std::size_t keep)
{
    std::ifstream source(in, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    if (keep < bytes.size())
        bytes.resize(keep);
    std::ofstream target(out, std::ios::binary);
    target << bytes;
    return static_cast<bool>(target.flush());
}
