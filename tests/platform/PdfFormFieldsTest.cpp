// The form fields of PDF pages written by the tests, read as they are taken over: their names, their
// boxes on the picture (checked against where poppler puts them, on turned pages too), their fonts,
// cells and notes; XFA-only, encrypted and broken files refused with a German message.

#include "platform/PdfDocument.h"
#include "platform/PdfFormFields.h"
#include "platform/PdfPages.h"
#include "platform/PdfTexts.h"
#include "support/PdfFormFixtures.h"
#include "support/TempDir.h"

#include <poppler-form.h>
#include <poppler-qt6.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

namespace {

QString pathOf(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// The proposal for the page's picture as it is rendered at `dpi` (each side rounded up to whole
// pixels); a file that does not open gets no picture.
PdfFieldProposal proposeAt(const QString& path, int page, int dpi)
{
    int32_t width = 0, height = 0;
    const OpenedPdf opened = openPdf(path);
    if (opened.document)
        if (const std::optional<PdfPageSize> size = pdfPageSize(*opened.document, page)) {
            const PdfPixelSize pixels = pdfPixelSize(*size, dpi);
            width = static_cast<int32_t>(pixels.width);
            height = static_cast<int32_t>(pixels.height);
        }
    return proposePdfPageFields(path, page, width, height);
}

const ProposedField* named(const std::vector<ProposedField>& fields, const std::string& name)
{
    for (const ProposedField& f : fields)
        if (f.field.name == name)
            return &f;
    return nullptr;
}

TEST(PdfFormFields, EveryKindOfFieldIsProposedWithItsNameLayoutAndNote)
{
    TempDir dir;
    ASSERT_TRUE(writePdfFixture(dir.file("form.pdf"), everyKindOfField()));
    const PdfFieldProposal page1 = proposeAt(pathOf(dir.file("form.pdf")), 1, 72);
    ASSERT_EQ(page1.status, PdfFormStatus::Ok) << page1.message;
    std::vector<std::string> names;
    for (const ProposedField& f : page1.fields)
        names.push_back(f.field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Kunde.Name", "Kunde.Ort", "Bemerkung", "PLZ", "Zustimmung",
                                                "Zahlart.bar", "Zahlart.karte", "Land"}));

    const ProposedField* name = named(page1.fields, "Kunde.Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->field.box, (Rect{100, 122, 300, 142}));
    EXPECT_EQ(name->field.font.size, 12);
    EXPECT_EQ(name->field.fitting(), FieldFitting{});
    EXPECT_TRUE(name->note.empty());

    const ProposedField* place = named(page1.fields, "Kunde.Ort");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->field.fitting().fit, TextFit::Shrink) << "size 0 in /DA";
    EXPECT_EQ(place->field.alignment, 1);

    EXPECT_EQ(named(page1.fields, "Bemerkung")->field.multiline, 1);
    EXPECT_EQ(named(page1.fields, "Bemerkung")->field.alignment, 2);
    EXPECT_EQ(named(page1.fields, "PLZ")->field.fitting().cells, 5);

    const ProposedField* consent = named(page1.fields, "Zustimmung");
    EXPECT_EQ(consent->kind, PdfFieldKind::CheckBox);
    EXPECT_EQ(consent->field.fitting().cells, 1);
    EXPECT_EQ(consent->field.alignment, 1);
    EXPECT_NE(consent->note.find("\"X\""), std::string::npos) << consent->note;
    EXPECT_EQ(named(page1.fields, "Zahlart.karte")->kind, PdfFieldKind::RadioButton);
    EXPECT_NE(named(page1.fields, "Land")->note.find("Deutschland, Schweiz"), std::string::npos);

    const PdfFieldProposal page2 = proposeAt(pathOf(dir.file("form.pdf")), 2, 72);
    ASSERT_EQ(page2.fields.size(), 1u);
    EXPECT_EQ(page2.fields[0].field.name, "Seite2");
    EXPECT_EQ(page2.fields[0].field.box, (Rect{50, 712, 250, 742}));

    const PdfFieldProposal page3 = proposeAt(pathOf(dir.file("form.pdf")), 3, 72);
    EXPECT_EQ(page3.status, PdfFormStatus::NoSuchPage);
    EXPECT_NE(page3.message.find("keine Seite 3"), std::string::npos) << page3.message;
}

// Poppler's own idea of where a field is shown: its rectangle as a part of the upright page.
std::map<std::string, QRectF> popplerBoxes(const QString& path, double dpi)
{
    std::map<std::string, QRectF> boxes;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    std::unique_ptr<Poppler::Page> page = doc->page(0);
    const QSizeF size = page->pageSizeF() * dpi / 72.0;
    for (const auto& field : page->formFields()) {
        const QRectF r = field->rect().normalized();
        boxes[field->fullyQualifiedName().toStdString()] =
            QRectF(r.left() * size.width(), r.top() * size.height(), r.width() * size.width(), r.height() * size.height());
    }
    return boxes;
}

TEST(PdfFormFields, BoxesLieWherePopplerShowsThemOnTurnedPagesAtEveryResolution)
{
    TempDir dir;
    for (int rotation : {0, 90, 180, 270}) {
        PdfFixture fixture;
        fixture.pages = {{612, 792, rotation, {}}};
        fixture.fields = {{.name = "oben", .x0 = 72, .y0 = 700, .x1 = 300, .y1 = 722},
                          {.name = "unten", .x0 = 400.5, .y0 = 30.25, .x1 = 590, .y1 = 90}};
        const auto file = dir.file("turned" + std::to_string(rotation) + ".pdf");
        ASSERT_TRUE(writePdfFixture(file, fixture));
        for (int dpi : {150, 300}) {
            SCOPED_TRACE("rotation " + std::to_string(rotation) + ", " + std::to_string(dpi) + " dpi");
            const PdfFieldProposal proposal = proposeAt(pathOf(file), 1, dpi);
            const std::map<std::string, QRectF> expected = popplerBoxes(pathOf(file), dpi);
            ASSERT_EQ(proposal.fields.size(), 2u);
            for (const ProposedField& f : proposal.fields) {
                const QRectF& e = expected.at(f.field.name);
                EXPECT_LE(std::abs(f.field.box.left - e.left()), 1.0) << f.field.name;
                EXPECT_LE(std::abs(f.field.box.top - e.top()), 1.0) << f.field.name;
                EXPECT_LE(std::abs(f.field.box.right - e.right()), 1.0) << f.field.name;
                EXPECT_LE(std::abs(f.field.box.bottom - e.bottom()), 1.0) << f.field.name;
            }
        }
    }
}

TEST(PdfFormFields, AFormExportedByLibreOfficeWriterIsReadWithItsFieldsInPlace)
{
    const QString file = QStringLiteral(FELDWERK_SOURCE_DIR "/tests/fixtures/libreoffice-form.pdf");
    for (int dpi : {150, 300}) {
        const PdfFieldProposal proposal = proposeAt(file, 1, dpi);
        ASSERT_EQ(proposal.status, PdfFormStatus::Ok) << proposal.message;
        ASSERT_EQ(proposal.fields.size(), 3u);
        EXPECT_EQ(proposal.fields[0].field.name, "Name");
        EXPECT_EQ(proposal.fields[0].field.font.size, 10) << "/DA (0 0 0 rg /He 10 Tf)";
        EXPECT_EQ(proposal.fields[1].field.name, "Ort");
        EXPECT_EQ(proposal.fields[2].field.name, "Zustimmung");
        EXPECT_EQ(proposal.fields[2].kind, PdfFieldKind::CheckBox);
        const std::map<std::string, QRectF> expected = popplerBoxes(file, dpi);
        for (const ProposedField& f : proposal.fields) {
            const QRectF& e = expected.at(f.field.name);
            EXPECT_LE(std::abs(f.field.box.left - e.left()), 1.0) << f.field.name;
            EXPECT_LE(std::abs(f.field.box.top - e.top()), 1.0) << f.field.name;
            EXPECT_LE(std::abs(f.field.box.right - e.right()), 1.0) << f.field.name;
            EXPECT_LE(std::abs(f.field.box.bottom - e.bottom()), 1.0) << f.field.name;
        }
    }
}

TEST(PdfFormFields, FilesWhoseFieldsCannotBeReadAreNamedInGerman)
{
    TempDir dir;
    PdfFixture xfa;
    xfa.xfa = PdfFixtureXfa::XfaOnly;
    xfa.fields = {{.name = "a", .x0 = 10, .y0 = 10, .x1 = 90, .y1 = 30}};
    ASSERT_TRUE(writePdfFixture(dir.file("xfa.pdf"), xfa));
    const PdfFieldProposal refused = proposeAt(pathOf(dir.file("xfa.pdf")), 1, 150);
    EXPECT_EQ(refused.status, PdfFormStatus::XfaOnly);
    EXPECT_EQ(refused.message, PdfTexts::xfaOnly(dir.file("xfa.pdf").string()));
    EXPECT_TRUE(refused.fields.empty());

    xfa.xfa = PdfFixtureXfa::Hybrid;
    ASSERT_TRUE(writePdfFixture(dir.file("hybrid.pdf"), xfa));
    const PdfFieldProposal hybrid = proposeAt(pathOf(dir.file("hybrid.pdf")), 1, 150);
    EXPECT_EQ(hybrid.status, PdfFormStatus::Ok) << "XFA beside AcroForm fields: the fields are read";
    EXPECT_EQ(hybrid.fields.size(), 1u);

    ASSERT_TRUE(writePdfFixture(dir.file("form.pdf"), everyKindOfField()));
    ASSERT_TRUE(truncatedCopy(dir.file("form.pdf"), dir.file("cut.pdf"), 300));
    const PdfFieldProposal cut = proposeAt(pathOf(dir.file("cut.pdf")), 1, 150);
    EXPECT_EQ(cut.status, PdfFormStatus::CannotOpen);
    EXPECT_EQ(cut.message.rfind(PdfTexts::cannotOpen(dir.file("cut.pdf").string()), 0), 0u) << cut.message;

    const PdfFieldProposal missing = proposeAt(pathOf(dir.file("none.pdf")), 1, 150);
    EXPECT_EQ(missing.message, PdfTexts::cannotOpen(dir.file("none.pdf").string()) + text(PdfTexts::kMissing));

    if (!encryptPdfFixture(dir.file("form.pdf"), dir.file("locked.pdf"), "geheim", "chef"))
        GTEST_SKIP() << "qpdf is missing";
    const PdfFieldProposal locked = proposeAt(pathOf(dir.file("locked.pdf")), 1, 150);
    EXPECT_EQ(locked.status, PdfFormStatus::CannotOpen);
    EXPECT_EQ(locked.message, PdfTexts::cannotOpen(dir.file("locked.pdf").string()) + text(PdfTexts::kEncrypted));
}

TEST(PdfFormFields, HostileFieldTreesAreReadOnceOrRefusedWithTheirReason)
{
    TempDir dir;
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
        return pathOf(dir.file(name));
    };
    // A field 20 000 levels deep (a file of 1 MB) is refused at once, with the limit viewers keep.
    const QString deep = write("tief.pdf", pdfWithFieldChain(20000));
    const PdfPageWidgets tooDeep = readPdfPageWidgets(deep, 1);
    EXPECT_EQ(tooDeep.status, PdfFormStatus::TooDeep);
    EXPECT_EQ(tooDeep.message, PdfTexts::fieldTreeTooDeep(deep.toStdString(), kMaxPdfFieldDepth));
    EXPECT_TRUE(tooDeep.widgets.empty());
    // One level less is read, named after every level.
    const PdfPageWidgets deepest = readPdfPageWidgets(write("tief63.pdf", pdfWithFieldChain(kMaxPdfFieldDepth - 1)), 1);
    ASSERT_EQ(deepest.status, PdfFormStatus::Ok) << deepest.message;
    ASSERT_EQ(deepest.widgets.size(), 1u);
    EXPECT_EQ(deepest.widgets[0].name.rfind("n0.n1.n2.", 0), 0u);
    EXPECT_EQ(deepest.widgets[0].name.substr(deepest.widgets[0].name.size() - 5), "n62.d");
    EXPECT_EQ(deepest.widgets[0].kind, PdfFieldKind::Text) << "/FT of the widget itself";

    // More fields than the limit are refused; as many as the limit are read.
    const QString many = write("viele.pdf", pdfWithFieldCount(static_cast<int>(kMaxPdfFormObjects) + 1));
    const PdfPageWidgets tooMany = readPdfPageWidgets(many, 1);
    EXPECT_EQ(tooMany.status, PdfFormStatus::TooMany);
    EXPECT_EQ(tooMany.message, PdfTexts::tooManyFields(many.toStdString(), static_cast<int>(kMaxPdfFormObjects)));
    EXPECT_EQ(readPdfPageWidgets(write("genug.pdf", pdfWithFieldCount(static_cast<int>(kMaxPdfFormObjects))), 1).status,
              PdfFormStatus::Ok);

    // A tree that leads back into itself ends where it began.
    const PdfPageWidgets cycle = readPdfPageWidgets(write("kreis.pdf", pdfWithFieldCycle()), 1);
    EXPECT_EQ(cycle.status, PdfFormStatus::Ok) << cycle.message;
}

TEST(PdfFormFields, FieldsOfAnA4PageLieWithinHalfAPixelAtEveryResolution)
{
    // Rendered, an A4 page (595.276 × 841.890 pt) is rounded up to whole pixels on each side by a
    // different fraction: a field near the bottom must follow the height's own scale.
    TempDir dir;
    PdfFixture a4;
    a4.pages = {{595.276, 841.89, 0, {}}};
    a4.fields = {{.name = "unten", .x0 = 480, .y0 = 12, .x1 = 585, .y1 = 40}};
    ASSERT_TRUE(writePdfFixture(dir.file("a4.pdf"), a4));
    for (int dpi : {150, 300, 600}) {
        SCOPED_TRACE(dpi);
        const OpenedPdf opened = openPdf(pathOf(dir.file("a4.pdf")));
        ASSERT_TRUE(opened.document);
        const PdfPixelSize pixels = pdfPixelSize(*pdfPageSize(*opened.document, 1), dpi);
        const PdfFieldProposal proposal = proposeAt(pathOf(dir.file("a4.pdf")), 1, dpi);
        ASSERT_EQ(proposal.fields.size(), 1u);
        const Rect& box = proposal.fields[0].field.box;
        const double w = static_cast<double>(pixels.width), h = static_cast<double>(pixels.height);
        EXPECT_NEAR(box.left, 480 / 595.276 * w, 0.5);
        EXPECT_NEAR(box.right, 585 / 595.276 * w, 0.5);
        EXPECT_NEAR(box.top, (841.89 - 40) / 841.89 * h, 0.5);
        EXPECT_NEAR(box.bottom, (841.89 - 12) / 841.89 * h, 0.5);
    }
}

TEST(PdfFormFields, AnEmptyFileIsCalledEmpty)
{
    TempDir dir;
    std::ofstream(dir.file("leer.pdf")).flush();
    const PdfPageWidgets read = readPdfPageWidgets(pathOf(dir.file("leer.pdf")), 1);
    EXPECT_EQ(read.message, PdfTexts::cannotOpen(dir.file("leer.pdf").string()) + text(PdfTexts::kEmpty));
}

} // namespace
