#pragma once
// How the form fields of a PDF page become the program's fields: where a field's rectangle lies on
// the picture rendered from the page (upright, as viewers show it, whatever the page's /Rotate),
// the font size its default appearance (/DA) names, and what its flags make of alignment, line
// mode and box cells. Check boxes and radio buttons become one-cell check-box fields that print their
// mark "X" for a value that ticks them and nothing otherwise; choice
// lists become text fields; each with a short German note for the list the user sees first.

#include "document/FormDocument.h"
#include "ports/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

// A rectangle in PDF points, y upwards, as /Rect, /MediaBox and /CropBox hold it (either corner
// first).
struct PdfRectangle {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The part of a page a viewer shows, and how far it turns it clockwise (0, 90, 180 or 270; other
// values are taken modulo 360 and rounded down to a quarter turn, as viewers do).
struct PdfPageFrame {
    PdfRectangle cropBox{0, 0, 595, 842};
    int32_t rotation = 0;
};

// The rotation as one of 0, 90, 180, 270.
int32_t quarterTurns(int32_t rotation);

// Pixels per PDF point along each axis of the upright picture of a page. A picture rendered at a
// resolution has whole pixels (its width and height rounded up), so each axis has a scale of its
// own: the picture's width over the page's, its height over the page's.
struct PdfPictureScale {
    double x = 1.0;
    double y = 1.0;
};
// The scale of a picture at exactly `dpi` on both axes (no rounding).
PdfPictureScale pictureScaleAtDpi(double dpi);
// The scale of the page's upright picture of `width` × `height` pixels; `dpi` 72 on an axis the
// page has no extent along.
PdfPictureScale pictureScaleOf(const PdfPageFrame& page, int32_t width, int32_t height);

// The picture's size in pixels when the page is rendered upright at `dpi`.
Rect pictureOfPage(const PdfPageFrame& page, double dpi);
// Where `rect` lies on that picture, in pixels (edges rounded to the nearest pixel).
Rect pixelBoxOnPicture(const PdfRectangle& rect, const PdfPageFrame& page, const PdfPictureScale& scale);
Rect pixelBoxOnPicture(const PdfRectangle& rect, const PdfPageFrame& page, double dpi);

// What a default appearance string (/DA, e.g. "/Helv 12 Tf 0 g") names: the font resource and the
// size of its last "Tf"; size 0 means "as large as fits".
struct DefaultAppearance {
    std::string fontResource;  // without the slash; empty when none is named
    double size = 0.0;
    bool named = false;        // a "Tf" was found
};
DefaultAppearance parseDefaultAppearance(const std::string& da);

enum class PdfFieldKind { Text, CheckBox, RadioButton, Choice, Other };

// Field flags (/Ff) the mapping reads.
inline constexpr int32_t kPdfMultilineFlag = 1 << 12;
inline constexpr int32_t kPdfCombFlag = 1 << 24;
inline constexpr int32_t kPdfComboFlag = 1 << 17;

// One widget of a page's form field, as the PDF file holds it.
struct PdfWidget {
    std::string name;          // fully qualified ("Kunde.Name")
    PdfFieldKind kind = PdfFieldKind::Text;
    PdfRectangle rect;         // /Rect
    std::string defaultAppearance;
    int32_t quadding = 0;      // /Q: 0 left, 1 centred, 2 right
    int32_t flags = 0;         // /Ff
    int32_t maxLength = 0;     // /MaxLen, 0 when none
    std::string onState;       // a check box's or radio button's "on" appearance state ("Yes", "bar")
    std::vector<std::string> options;  // a choice list's entries
};

// The size a field whose appearance says "as large as fits" starts from before shrinking.
inline constexpr int32_t kAutoSizeStartPoints = 10;

struct ProposedField {
    FieldDef field;
    PdfFieldKind kind = PdfFieldKind::Text;
    std::string note;  // German, for the list; empty for plain text fields
};

// A widget of the page that does not become a field, and why (German).
struct LeftOutPdfField {
    std::string name;
    std::string reason;
};

// The program's field for `widget` on the picture of `page` at `scale`. A radio button is named
// after its group and its state ("Zahlart.bar"), so that every button of a group becomes a field
// of its own; check boxes and radio buttons become fields marked as check boxes (FieldKind).
ProposedField proposedField(const PdfWidget& widget, const PdfPageFrame& page, const PdfPictureScale& scale);
ProposedField proposedField(const PdfWidget& widget, const PdfPageFrame& page, double dpi);
// Every widget that is not a push button or a signature, in their order; those that are (and those
// without a name) go into `leftOut` when it is given.
std::vector<ProposedField> proposedFields(const std::vector<PdfWidget>& widgets, const PdfPageFrame& page,
                                          const PdfPictureScale& scale, std::vector<LeftOutPdfField>* leftOut = nullptr);
std::vector<ProposedField> proposedFields(const std::vector<PdfWidget>& widgets, const PdfPageFrame& page, double dpi);

// The name a kept field gets among `existing` names: itself when free, else with " 2", " 3", … added.
std::string unusedFieldName(const std::string& name, const std::vector<std::string>& existing);

// Whether a value checks a check box or chooses a radio button: the rule of every check-box field
// (valueTicksCheckBox), or the button's own state name.
bool valueChecksButton(const std::string& value, const std::string& onState);
