#pragma once
// Small fillable PDF files made by the tests themselves: pages of any size and rotation, AcroForm
// text fields with the flags forms use (names under a parent, /DA font sizes, /Q, multi-line, comb
// with /MaxLen), check boxes, radio groups, choice lists, and XFA forms. Plain PDF objects with a
// correct cross-reference table, so that poppler, qpdf and Ghostscript read them without repair.

#include <filesystem>
#include <string>
#include <vector>

struct PdfFixturePage {
    double width = 595.0;   // points, as the /MediaBox says (before /Rotate)
    double height = 842.0;
    int rotate = 0;         // /Rotate: 0, 90, 180, 270
    std::string text;       // a line of text near the top-left corner, for pdftotext; empty: none
};

enum class PdfFixtureFieldKind { Text, CheckBox, Radio, Choice };

struct PdfFixtureField {
    PdfFixtureFieldKind kind = PdfFixtureFieldKind::Text;
    std::string parent;  // the partial name of a parent field ("Kunde"), or empty
    std::string name;    // the partial name (/T)
    int page = 1;        // from 1
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // /Rect in points of the unrotated page
    std::string da = "/Helv 12 Tf 0 g";     // /DA; empty: none
    int quadding = 0;    // /Q
    bool multiline = false;
    bool comb = false;   // needs maxLength
    int maxLength = 0;   // /MaxLen; 0: none
    std::vector<std::string> options;  // a choice list's /Opt, or a radio group's states (one widget each)
    std::string value;   // /V; empty: none
    bool appearance = false;  // a text field with an /AP stream already (check boxes and radios always have one)
    int widgetRotation = 0;   // /MK /R of a text field: how far its content is turned (as on turned pages)
};

enum class PdfFixtureXfa {
    None,
    Hybrid,   // /XFA beside the AcroForm fields
    XfaOnly,  // /XFA, an empty /Fields and no widgets (the fields are left out), as dynamic XFA forms are
};

struct PdfFixture {
    std::vector<PdfFixturePage> pages{PdfFixturePage{}};
    std::vector<PdfFixtureField> fields;
    bool needAppearances = false;
    PdfFixtureXfa xfa = PdfFixtureXfa::None;
    bool usageRights = false;  // /Perms /UR3 in the catalog, as Adobe's "Reader extensions" leave it
};

// The file's bytes.
std::string pdfFixtureBytes(const PdfFixture& fixture);
// Writes the file; false when it could not be written.
bool writePdfFixture(const std::filesystem::path& file, const PdfFixture& fixture);

// A form of two A4 pages that has every kind of field: "Kunde.Name" (12 pt, left), "Kunde.Ort"
// (auto size, centred), "Bemerkung" (multi-line, right), "PLZ" (comb of 5), "Zustimmung" (check box),
// "Zahlart" (radio: "bar", "karte"), "Land" (combo list), and "Seite2" (on page 2).
PdfFixture everyKindOfField();

// Hostile field trees, small files: one field under `levels` nameless-but-named parents ("n0.n1.…"),
// a /Fields list of `count` fields, and a tree whose kid is its own parent.
std::string pdfWithFieldChain(int levels);
std::string pdfWithFieldCount(int count);
std::string pdfWithFieldCycle();

// A file of the objects `bodies` (numbered from 1; object 1 is the catalog) with a correct
// cross-reference table.
std::string pdfOfObjects(const std::vector<std::string>& bodies);

// Encrypts `in` into `out` with qpdf (AES-256, user password `user`); false when qpdf is missing or fails.
bool encryptPdfFixture(const std::filesystem::path& in, const std::filesystem::path& out,
                       const std::string& user, const std::string& owner);
// Writes the first `keep` bytes of `in` to `out`.
bool truncatedCopy(const std::filesystem::path& in, const std::filesystem::path& out, std::size_t keep);
