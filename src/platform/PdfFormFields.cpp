#include "platform/PdfFormFields.h"

#include "platform/PdfDocument.h"
#include "platform/PdfTexts.h"

#include <QFile>

#include <poppler-qt6.h>

// qpdf's smart pointers are the standard ones.
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <exception>

namespace {

PdfRectangle rectangleOf(const QPDFObjectHandle::Rectangle& r)
{
    return {r.llx, r.lly, r.urx, r.ury};
}

int32_t intOf(QPDFObjectHandle value)
{
    if (!value.isInteger())
        return 0;
    const long long n = value.getIntValue();
    return n < 0 || n > INT32_MAX ? 0 : static_cast<int32_t>(n);
}

// The "on" state of a button widget: the name of its normal appearance that is not /Off.
std::string onStateOf(QPDFAnnotationObjectHelper& widget)
{
    QPDFObjectHandle normal = widget.getAppearanceDictionary().getKey("/N");
    if (!normal.isDictionary())
        return {};
    for (const std::string& key : normal.getKeys())
        if (key != "/Off" && key.size() > 1)
            return key.substr(1);
    return {};
}

PdfFieldKind kindOf(QPDFFormFieldObjectHelper& field)
{
    if (field.isText())
        return PdfFieldKind::Text;
    if (field.isCheckbox())
        return PdfFieldKind::CheckBox;
    if (field.isRadioButton())
        return PdfFieldKind::RadioButton;
    if (field.isChoice())
        return PdfFieldKind::Choice;
    return PdfFieldKind::Other;
}

} // namespace

bool isXfaOnlyForm(QPDF& pdf)
{
    QPDFObjectHandle acroForm = pdf.getRoot().getKey("/AcroForm");
    if (!acroForm.isDictionary() || !acroForm.hasKey("/XFA"))
        return false;
    QPDFObjectHandle fields = acroForm.getKey("/Fields");
    return !fields.isArray() || fields.getArrayNItems() == 0;
}

PdfPageFrame pdfPageFrame(QPDFPageObjectHelper& page)
{
    PdfPageFrame frame;
    QPDFObjectHandle box = page.getCropBox();
    if (box.isRectangle())
        frame.cropBox = rectangleOf(box.getArrayAsRectangle());
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    if (rotate.isInteger())
        frame.rotation = static_cast<int32_t>(rotate.getIntValue() % 360);
    return frame;
}

std::vector<PdfWidget> pdfPageWidgets(QPDF& pdf, QPDFPageObjectHelper& page)
{
    QPDFAcroFormDocumentHelper form(pdf);
    std::vector<PdfWidget> widgets;
    for (QPDFAnnotationObjectHelper& annotation : form.getWidgetAnnotationsForPage(page)) {
        QPDFFormFieldObjectHelper field = form.getFieldForAnnotation(annotation);
        if (field.isNull())
            continue;
        PdfWidget widget;
        widget.name = field.getFullyQualifiedName();
        widget.kind = kindOf(field);
        widget.rect = rectangleOf(annotation.getRect());
        widget.defaultAppearance = field.getDefaultAppearance();
        widget.quadding = field.getQuadding();
        widget.flags = field.getFlags();
        widget.maxLength = intOf(field.getInheritableFieldValue("/MaxLen"));
        if (widget.kind == PdfFieldKind::CheckBox || widget.kind == PdfFieldKind::RadioButton)
            widget.onState = onStateOf(annotation);
        if (widget.kind == PdfFieldKind::Choice)
            widget.options = field.getChoices();
        widgets.push_back(std::move(widget));
    }
    return widgets;
}

PdfPageWidgets readPdfPageWidgets(const QString& path, int page)
{
    PdfPageWidgets read;
    const std::string shownPath = path.toStdString();
    {
        const OpenedPdf opened = openPdf(path);
        if (opened.status != PdfOpenStatus::Ok) {
            read.message = pdfOpenMessage(opened.status, shownPath);
            return read;
        }
    }
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(path).constData());
        if (isXfaOnlyForm(pdf)) {
            read.status = PdfFormStatus::XfaOnly;
            read.message = PdfTexts::xfaOnly(shownPath);
            return read;
        }
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        if (page < 1 || static_cast<std::size_t>(page) > pages.size()) {
            read.status = PdfFormStatus::NoSuchPage;
            read.message = PdfTexts::noSuchPageOfFile(shownPath, page, static_cast<int>(pages.size()));
            return read;
        }
        QPDFPageObjectHelper& chosen = pages[static_cast<std::size_t>(page - 1)];
        read.frame = pdfPageFrame(chosen);
        read.widgets = pdfPageWidgets(pdf, chosen);
        read.status = PdfFormStatus::Ok;
    } catch (const std::exception&) {
        read.status = PdfFormStatus::CannotOpen;
        read.message = PdfTexts::cannotOpen(shownPath) + text(PdfTexts::kNotAPdf);
        read.widgets.clear();
    }
    return read;
}

PdfFieldProposal proposePdfPageFields(const QString& path, int page, double dpi)
{
    const PdfPageWidgets read = readPdfPageWidgets(path, page);
    PdfFieldProposal proposal;
    proposal.status = read.status;
    proposal.message = read.message;
    if (read.status == PdfFormStatus::Ok)
        proposal.fields = proposedFields(read.widgets, read.frame, dpi);
    return proposal;
}
