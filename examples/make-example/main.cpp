// Draws the example form examples/Ueberweisung.frm: a remittance slip (SEPA-Überweisung) of
// 210 × 105 mm at 150 dpi in black and white, its two reference points on the corners of two boxes,
// a dozen fields in Arial, Times New Roman and Courier New, and three records.

#include "document/FormDocument.h"
#include "document/FormFile.h"
#include "raster/ImageLibrary.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// One resolution serves the whole drawing: px, mmOf and the font sizes in drawSlip all derive from
// it, so changing it rescales the picture, the boxes and the reference points together.
constexpr double kDpi = 150.0;
constexpr double kPaperWidthMm = 210.0;
constexpr double kPaperHeightMm = 105.0;

// Rounds to the nearest pixel. The paper of 210 × 105 mm becomes 1240 × 620 pixels, and 8 mm
// (47.24) becomes 47.
int px(double mm) { return static_cast<int>(std::lround(mm * kDpi / 25.4)); }
// Undoes px only up to its rounding: 8 mm becomes pixel 47, which comes back as 7.96 mm.
double mmOf(int pixels) { return pixels * 25.4 / kDpi; }

// A box of the form in millimetres, with its printed label above the writing area.
struct Box {
    // Edges measured from the paper's top-left corner, with top smaller than bottom.
    double left, top, right, bottom;
    const char* label;
};

// The order matters twice: main pairs entry i with kFields[i], and it takes the reference points
// from entries 0 and 10. A box inserted before the signature box shifts both.
const Box kBoxes[] = {
    {8, 16, 150, 23, "Angaben zum Zahlungsempfänger: Name, Vorname/Firma (max. 27 Stellen)"},
    {8, 27, 150, 34, "IBAN"},
    {8, 38, 70, 45, "BIC des Kreditinstituts/Zahlungsdienstleisters (8 oder 11 Stellen)"},
    {75, 38, 90, 45, "Währung"},
    {95, 38, 150, 45, "Betrag: Euro, Cent"},
    {8, 49, 150, 62, "Kunden-Referenznummer - Verwendungszweck, ggf. Name und Anschrift des Zahlers"},
    {8, 68, 150, 75, "Angaben zum Kontoinhaber/Zahler: Name, Vorname/Firma, Ort (max. 27 Stellen)"},
    {8, 79, 150, 86, "IBAN"},
    {8, 90, 45, 97, "Datum"},
    {50, 90, 95, 97, "Ort"},
    {100, 90, 150, 97, "Unterschrift(en)"},
    {156, 16, 202, 23, "Kunden-Referenz"},
};

// The settings of one field that differ from field to field; main copies them into a FieldDef and
// takes the box from the kBoxes entry with the same index.
struct FieldSpec {
    const char* name;
    const char* face;
    int32_t size;
    uint8_t style;
    int32_t multiline;
    int32_t alignment;
    // Blue sits in the third byte from the right, so 0x00800000 is dark blue and 0 is black.
    uint32_t color;
};

// One field per box, in the order of kBoxes.
const FieldSpec kFields[] = {
    {"Empfänger", "Arial", 12, 0, 0, 0, 0},
    {"Empfänger-IBAN", "Courier New", 12, FieldFont::Bold, 0, 0, 0},
    {"BIC", "Courier New", 12, 0, 0, 0, 0},
    {"Währung", "Arial", 10, 0, 0, 1, 0},
    {"Betrag", "Arial", 12, FieldFont::Bold, 0, 2, 0},
    {"Verwendungszweck", "Times New Roman", 11, 0, 1, 0, 0x00800000},   // dark blue
    {"Kontoinhaber", "Arial", 12, 0, 0, 0, 0},
    {"Kontoinhaber-IBAN", "Courier New", 12, 0, 0, 0, 0},
    {"<datum>", "Times New Roman", 11, 0, 0, 1, 0},
    {"Ort", "Times New Roman", 11, 0, 0, 0, 0},
    {"Unterschrift", "Times New Roman", 12, FieldFont::Italic, 0, 1, 0x00800000},
    {"Kunden-Referenz", "Courier New", 10, 0, 0, 2, 0},
};

// Three transfers; the date field prints today's date, so its value stays empty.
const std::vector<std::vector<std::string>> kRecords = {
    {"Stadtwerke Musterstadt GmbH", "DE89 3704 0044 0532 0130 00", "COBADEFFXXX", "EUR", "128,50",
     "Abschlag Strom und Gas März\nVertragskonto 4711-0815", "Jürgen Müller, Köln", "DE02 1203 0000 0000 2020 51", "",
     "Köln", "J. Müller", "RE-2024-0312"},
    {"Hausverwaltung Schäfer & Söhne", "DE75 5121 0800 1245 1261 99", "SOGEDEFFXXX", "EUR", "1.045,00",
     "Miete April, Wohnung 3. OG links\nGoethestraße 12, 60313 Frankfurt", "Anna Weiß, Frankfurt",
     "DE44 5001 0517 5407 3249 31", "", "Frankfurt am Main", "A. Weiß", "MIETE-0424"},
    {"Finanzamt Düsseldorf-Süd", "DE12 3005 0000 0001 0063 54", "WELADEDDXXX", "EUR", "2.380,17",
     "StNr. 133/5000/1234 USt-VZ I/2024", "Özdemir Bäckerei GbR, Düsseldorf", "DE68 2105 0170 0012 3456 78", "",
     "Düsseldorf", "M. Özdemir", "UST-Q1"},
};

// Draws the empty slip in 32-bit colour; toBitmap reduces it to one bit afterwards. Text drawing
// needs the QGuiApplication, so main creates that first.
QImage drawSlip()
{
    QImage image(px(kPaperWidthMm), px(kPaperHeightMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Smoothing would leave grey pixels at edges and letters, and the threshold in toBitmap would
    // then turn them black or white unevenly.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(QPen(Qt::black, 2));

    // Sets the size in pixels, because a point size would be scaled by the resolution Qt assumes
    // for the image instead of kDpi. At 150 dpi 8 points become 17 pixels (16.67 rounded).
    const auto font = [](const char* face, double points, bool bold = false) {
        QFont f(face);
        f.setPixelSize(static_cast<int>(std::lround(points * kDpi / 72.0)));
        f.setBold(bold);
        f.setStyleStrategy(QFont::NoAntialias);
        return f;
    };

    // Outline, the receipt part on the right and the titles.
    p.drawRect(px(2), px(2), px(kPaperWidthMm - 4), px(kPaperHeightMm - 4));
    // The dividing line at 153 mm runs between the transfer's boxes, which end at 150 mm, and the
    // receipt's, which start at 156 mm.
    p.drawLine(px(153), px(2), px(153), px(kPaperHeightMm - 2));
    p.setFont(font("Arial", 13, true));
    p.drawText(QPoint(px(8), px(10)), QString::fromUtf8("SEPA-Überweisung"));
    p.setFont(font("Arial", 8));
    p.drawText(QPoint(px(70), px(10)), QString::fromUtf8("Beispielbank eG · Musterstadt"));
    p.setFont(font("Arial", 9, true));
    p.drawText(QPoint(px(156), px(10)), QString::fromUtf8("Beleg für den Kontoinhaber"));
    p.setFont(font("Arial", 7));
    p.drawText(QRect(px(156), px(30), px(46), px(40)), Qt::TextWordWrap,
               QString::fromUtf8("Bitte bewahren Sie diesen Beleg auf. Er dient als Nachweis Ihrer Überweisung."));
    p.drawRect(px(156), px(75), px(46), px(22));
    p.drawText(QPoint(px(158), px(79)), QString::fromUtf8("Bestätigung der Bank"));

    for (const Box& b : kBoxes) {
        p.setPen(QPen(Qt::black, 1));
        p.setFont(font("Arial", 6));
        // The point given to drawText is the text's baseline, so the label stands 4 pixels above
        // the frame.
        p.drawText(QPoint(px(b.left), px(b.top) - 4), QString::fromUtf8(b.label));
        p.setPen(QPen(Qt::black, 2));
        // A QRect built from two corners includes both, so the 1 subtracted makes the width
        // exactly px(right) - px(left). drawRect then centres its right and bottom lines on
        // px(right) and px(bottom), where main puts the second reference point.
        p.drawRect(QRect(QPoint(px(b.left), px(b.top)), QPoint(px(b.right) - 1, px(b.bottom) - 1)));
    }
    // Character marks in the IBAN boxes.
    p.setPen(QPen(Qt::black, 1));
    // The tops 27 and 79 repeat those of the two IBAN entries in kBoxes and must move with them.
    // The marks stand 4.5 mm apart from 12 to 147 mm and fill the lower 2 mm of the box, ending
    // one pixel above its bottom line.
    for (double top : {27.0, 79.0})
        for (double x = 12; x < 150; x += 4.5)
            p.drawLine(px(x), px(top + 5), px(x), px(top + 7) - 1);
    return image;
}

// The drawing as a 1-bit picture: palette entry 0 black, 1 white, rows bottom-up.
Bitmap toBitmap(const QImage& image)
{
    // The loop below only sets bits for white and clears none, so black depends on the rows
    // starting out as zero.
    Bitmap d = makeBitmap(image.width(), image.height(), 1, nullptr, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The image's top line goes into the last row: with 620 lines, y = 0 lands in row 619.
        uint8_t* row = d.row(image.height() - 1 - y);
        // The leftmost pixel is the highest bit of its byte: x = 10 is byte 1, mask 0x20. A grey
        // value of 128 or more counts as white.
        for (int x = 0; x < image.width(); ++x)
            if (qGray(line[x]) >= 128)
                row[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
    }
    return d;
}

} // namespace

// Takes the output path as an optional argument and returns 1 if the form cannot be written.
int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while QGuiApplication is constructed, so this has to come
    // first. Offscreen lets the program run without a display; a platform set by the user is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    // The default path is relative to the working directory, so it fits a run from the folder that
    // holds examples.
    const std::string out = argc > 1 ? argv[1] : "examples/Ueberweisung.frm";

    FormDocument doc;
    doc.image = toBitmap(drawSlip());
    doc.resetRetouchSelection();

    // Reference points: the top-left corner of the first box and the bottom-right corner of the
    // signature box, at the millimetres where the drawing put them.
    const Box& first = kBoxes[0];
    // The signature box, not the last entry of kBoxes: the receipt's reference box follows it.
    const Box& last = kBoxes[10];
    doc.point1 = {px(first.left), px(first.top)};
    doc.point2 = {px(last.right), px(last.bottom)};
    // The millimetres come from the rounded pixels, not from kBoxes, so that both points agree
    // with exactly 150 dpi. The first box's left edge is pixel 47 and thus 7.96 mm, not 8.
    doc.point1LeftMm = mmOf(doc.point1.x);
    doc.point1TopMm = mmOf(doc.point1.y);
    doc.point2LeftMm = mmOf(doc.point2.x);
    doc.point2TopMm = mmOf(doc.point2.y);

    // The same index reads kBoxes, so kFields must not have more entries than it; both have
    // twelve.
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        const FieldSpec& f = kFields[i];
        const Box& b = kBoxes[i];
        FieldDef e;
        e.name = f.name;
        // A little inside the printed frame.
        e.box = {px(b.left) + 4, px(b.top) + 3, px(b.right) - 4, px(b.bottom) - 3};
        e.font.name = f.face;
        e.font.size = f.size;
        // Derived from the size set above, so the two must change together.
        e.font.height = FieldFont::heightForSize(f.size);
        e.font.style = f.style;
        e.font.color = f.color;
        // The std::string makes this a comparison of the characters; two const char pointers would
        // compare addresses.
        e.font.pitch = std::string(f.face) == "Courier New" ? FieldFont::FixedPitch : FieldFont::VariablePitch;
        e.multiline = f.multiline;
        e.alignment = f.alignment;
        doc.fields.push_back(e);
    }
    // Each row of kRecords needs a text for every field, in field order, since values[i] is not
    // checked against the row's length. A new field therefore needs a new entry in all three rows.
    for (const auto& values : kRecords) {
        Record record;
        for (std::size_t i = 0; i < doc.fields.size(); ++i) {
            // The value is made from its field first, and only its text is then replaced.
            record.values.push_back(valueFromField(doc.fields[i]));
            record.values.back().text = values[i];
        }
        doc.records.push_back(std::move(record));
    }

    if (writeFormFile(doc, out, nullptr) != FormFileStatus::Ok) {
        std::cerr << "make_example: cannot write " << out << "\n";
        return 1;
    }
    std::cout << out << ": " << bitmapWidth(doc.image) << " x " << bitmapHeight(doc.image) << " pixels, " << doc.fieldCount()
              << " fields, " << doc.recordCount() << " records\n";
    return 0;
}
