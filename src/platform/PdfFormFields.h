#pragma once
// Reading the form fields (AcroForm) of a PDF page, for taking them over as the form's fields and
// for filling them. The file's own entries (/Rect, /DA, /Q, /Ff, /MaxLen, the appearance states)
// are read with qpdf, exactly as the filler later finds the fields by their fully qualified names;
// poppler opens the file first, so that a file that cannot be used is named as everywhere else.
// XFA-only forms (an /XFA entry and no AcroForm field) are refused.
//
// The field tree is walked once, from /AcroForm /Fields down, each object visited once (a tree
// that leads back into itself ends there), at most kMaxPdfFieldDepth levels deep and with at most
// kMaxPdfFormObjects fields and widgets: a file beyond that is refused with its reason, however it
// is built. The time and memory of the walk grow with the number of fields, not with their depth.

#include "fields/PdfFieldMapping.h"

#include <QString>

// qpdf's smart pointers are the standard ones.
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif
#include <qpdf/QPDFObjectHandle.hh>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QPDF;
class QPDFPageObjectHelper;

// How deep a field tree may be (viewers stop at about as many levels), and how many fields and
// widgets a file may have in all.
inline constexpr int kMaxPdfFieldDepth = 64;
inline constexpr std::size_t kMaxPdfFormObjects = 50000;

enum class PdfFormStatus {
    Ok,
    CannotOpen,  // missing, unreadable, broken, encrypted, no pages: `message` says which
    NoSuchPage,
    XfaOnly,
    TooDeep,     // the field tree is deeper than kMaxPdfFieldDepth
    TooMany,     // more than kMaxPdfFormObjects fields and widgets
};

struct PdfPageWidgets {
    PdfFormStatus status = PdfFormStatus::CannotOpen;
    std::string message;  // German, when status is not Ok
    PdfPageFrame frame;
    std::vector<PdfWidget> widgets;
};

// The widgets of page `page` (from 1) of the file.
PdfPageWidgets readPdfPageWidgets(const QString& path, int page);
// The same from the file's bytes, read by qpdf alone (`shownPath` names the file in messages).
PdfPageWidgets readPdfPageWidgetsFromBytes(std::string_view bytes, int page, const std::string& shownPath);

// The fields proposed for the page's picture of `pictureWidth` × `pictureHeight` pixels (the page
// rendered upright at any resolution): each axis at its own scale.
struct PdfFieldProposal {
    PdfFormStatus status = PdfFormStatus::CannotOpen;
    std::string message;
    std::vector<ProposedField> fields;
    std::vector<LeftOutPdfField> leftOut;  // widgets that do not become fields, with the reason
};
PdfFieldProposal proposePdfPageFields(const QString& path, int page, int32_t pictureWidth, int32_t pictureHeight);
// The proposal for widgets read already.
PdfFieldProposal proposeReadPdfFields(const PdfPageWidgets& read, int32_t pictureWidth, int32_t pictureHeight);

// One widget of the file with the field it belongs to.
struct PdfFormWidget {
    QPDFObjectHandle annotation;
    QPDFObjectHandle field;  // the field that holds the value (/V): the widget itself or its parent
    PdfWidget description;
    std::string value;       // the field's value (/V) as text; empty when it holds none or a name
};

// The field tree of a file, walked once.
class PdfFieldTree {
public:
    explicit PdfFieldTree(QPDF& pdf);
    PdfFormStatus status() const { return status_; }
    // The widgets of `page` that belong to a field of the tree, in the order of its /Annots.
    std::vector<PdfFormWidget> widgetsOfPage(QPDFPageObjectHelper& page) const;

private:
    struct Node {
        QPDFObjectHandle object;
        std::size_t parent = 0;  // index of the parent field; the node itself for a top-level field
        bool named = false;      // has a partial name (/T) of its own
    };
    struct Widget {
        std::size_t field = 0;   // index of its field among the nodes
    };
    std::string fullName(std::size_t node) const;
    QPDFObjectHandle inherited(std::size_t node, const char* key) const;

    QPDFObjectHandle acroForm_;
    std::vector<Node> nodes_;
    std::map<QPDFObjGen, Widget> widgets_;
    PdfFormStatus status_ = PdfFormStatus::Ok;
};

// For those who hold the file in qpdf already. Whether the file is an XFA form without AcroForm
// fields; the frame of one page.
bool isXfaOnlyForm(QPDF& pdf);
PdfPageFrame pdfPageFrame(QPDFPageObjectHelper& page);

// The German message for a field tree that cannot be read.
std::string pdfFormTreeMessage(PdfFormStatus status, const std::string& shownPath);
