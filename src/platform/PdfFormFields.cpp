/*
 * Reads the form widgets of one PDF page and turns them into proposed fields. Both readers, from a
 * path or from bytes, let qpdf parse the file and hand it to widgetsOfPage, which walks the field
 * tree and then picks out the widgets listed in the page's /Annots. The tree keeps its nodes in a
 * vector, each with its parent's index, and a map from a widget's object number to its field;
 * names and inherited entries are found by climbing those indices. Failures travel as a status
 * with a message, and qpdf's exceptions end in the two readers.
 */
#include "platform/PdfFormFields.h"

#include "platform/PdfDocument.h"
#include "platform/PdfTexts.h"

#include <QFile>

#include <poppler-qt6.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <exception>
#include <set>

namespace {

// Field flags (/Ff) of buttons.
constexpr long long kRadioFlag = 1 << 15;
// PDF counts flag bits from 1, so its bits 16 and 17 are shifts by 15 and 16 here.
constexpr long long kPushButtonFlag = 1 << 16;

PdfRectangle rectangleOf(const QPDFObjectHandle::Rectangle& r)
{
    return {r.llx, r.lly, r.urx, r.ury};
}

// A missing entry, another type, a negative number or one above INT32_MAX gives 0, so a /MaxLen of
// -1 reads the same as no /MaxLen.
int32_t intOf(QPDFObjectHandle value)
{
    if (!value.isInteger())
        return 0;
    const long long n = value.getIntValue();
    return n < 0 || n > INT32_MAX ? 0 : static_cast<int32_t>(n);
}

// qpdf decodes the string to UTF-8 from whichever PDF text encoding it has; a name, a number or
// null gives an empty string.
std::string textOf(QPDFObjectHandle value)
{
    return value.isString() ? value.getUTF8Value() : std::string();
}

// A dictionary without /Subtype still counts as a widget when it has a /Rect and no /Kids.
bool isWidget(QPDFObjectHandle object)
{
    return object.isDictionary() && (object.getKey("/Subtype").isNameAndEquals("/Widget") ||
                                     (!object.hasKey("/Kids") && object.hasKey("/Rect")));
}

// The "on" state of a button widget: the name of its normal appearance that is not /Off.
std::string onStateOf(QPDFObjectHandle widget)
{
    QPDFObjectHandle ap = widget.getKey("/AP");
    QPDFObjectHandle normal = ap.isDictionary() ? ap.getKey("/N") : QPDFObjectHandle::newNull();
    if (!normal.isDictionary())
        return {};
    // getKeys returns a sorted set, so with several "on" states the first in byte order is taken.
    // The result comes without the slash ("/Ja" gives "Ja"), and a bare "/" is passed over.
    for (const std::string& key : normal.getKeys())
        if (key != "/Off" && key.size() > 1)
            return key.substr(1);
    return {};
}

// The push button flag is tested before the radio flag: flags of 0 give a check box, 32768 a radio
// button, and 98304, which has both bits, gives Other. The flags come as long long, so a value
// that intOf would turn into 0 still shows its bits here.
PdfFieldKind kindOf(QPDFObjectHandle type, long long flags)
{
    if (type.isNameAndEquals("/Tx"))
        return PdfFieldKind::Text;
    if (type.isNameAndEquals("/Btn")) {
        if (flags & kPushButtonFlag)
            return PdfFieldKind::Other;
        return flags & kRadioFlag ? PdfFieldKind::RadioButton : PdfFieldKind::CheckBox;
    }
    if (type.isNameAndEquals("/Ch"))
        return PdfFieldKind::Choice;
    return PdfFieldKind::Other;
}

// Reads /Opt, whose entries are plain strings or pairs; [(1) (Eins)] gives "Eins". Entries of
// another shape are skipped, so a position in the result need not be the position in /Opt.
std::vector<std::string> choicesOf(QPDFObjectHandle options)
{
    std::vector<std::string> choices;
    if (!options.isArray())
        return choices;
    const int count = options.getArrayNItems();
    for (int i = 0; i < count; ++i) {
        QPDFObjectHandle item = options.getArrayItem(i);
        if (item.isString()) {
            choices.push_back(item.getUTF8Value());
        } else if (item.isArray() && item.getArrayNItems() >= 2) {
            choices.push_back(textOf(item.getArrayItem(1)));  // [export value, shown text]
        }
    }
    return choices;
}

PdfPageWidgets widgetsOfPage(QPDF& pdf, int page, const std::string& shownPath)
{
    PdfPageWidgets read;
    // Asked first, because the field tree of such a form is empty and its status Ok: the page
    // would otherwise pass for one without fields.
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
    // The tree covers the whole file, so a tree beyond the limits refuses every existing page,
    // also one without widgets.
    const PdfFieldTree tree(pdf);
    if (tree.status() != PdfFormStatus::Ok) {
        read.status = tree.status();
        read.message = pdfFormTreeMessage(tree.status(), shownPath);
        return read;
    }
    QPDFPageObjectHelper& chosen = pages[static_cast<std::size_t>(page - 1)];
    read.frame = pdfPageFrame(chosen);
    for (PdfFormWidget& widget : tree.widgetsOfPage(chosen))
        read.widgets.push_back(std::move(widget.description));
    read.status = PdfFormStatus::Ok;
    return read;
}

} // namespace

// Walks the fields with a stack of its own instead of recursion, so that a deep tree cannot
// exhaust the call stack. A file without /AcroForm or without a /Fields array leaves the tree
// empty with status Ok. A node is appended after its parent, so a parent's index is smaller than
// its kid's and climbing ends.
PdfFieldTree::PdfFieldTree(QPDF& pdf)
{
    acroForm_ = pdf.getRoot().getKey("/AcroForm");
    if (!acroForm_.isDictionary())
        return;
    QPDFObjectHandle fields = acroForm_.getKey("/Fields");
    if (!fields.isArray())
        return;
    // Depth first, each object once; a kid is a field of its own when it has a name (/T) or kids,
    // and a widget of its parent field otherwise.
    struct Pending {
        QPDFObjectHandle object;
        std::size_t parent;
        bool topLevel;
        int depth;
    };
    std::vector<Pending> pending;
    std::set<QPDFObjGen> seen;
    std::size_t objects = 0;
    auto push = [&](QPDFObjectHandle list, std::size_t parent, bool topLevel, int depth) {
        const int count = list.getArrayNItems();
        // Pushed from last to first, since the stack hands out the last one first; the nodes thus
        // come in the order of the file.
        for (int i = count - 1; i >= 0; --i)
            pending.push_back({list.getArrayItem(i), parent, topLevel, depth});
    };
    // The parent index 0 is a placeholder: a top-level field becomes its own parent below.
    push(fields, 0, true, 0);
    while (!pending.empty()) {
        const Pending next = std::move(pending.back());
        pending.pop_back();
        QPDFObjectHandle object = next.object;
        if (!object.isDictionary())
            continue;
        // Direct objects have no number of their own to remember, so repeats are recognised among
        // indirect ones; the limits below hold for both.
        if (object.isIndirect() && !seen.insert(object.getObjGen()).second)
            continue;
        // Counted after the check for repeats, so an object reached twice counts once. Object
        // 50000 still passes, the next one ends the walk.
        if (++objects > kMaxPdfFormObjects) {
            status_ = PdfFormStatus::TooMany;
            break;
        }
        // Top-level fields have depth 0, so depths 0 to 63 are taken and 64 is refused.
        if (next.depth >= kMaxPdfFieldDepth) {
            status_ = PdfFormStatus::TooDeep;
            break;
        }
        const bool named = object.getKey("/T").isString();
        QPDFObjectHandle kids = object.getKey("/Kids");
        // A top-level entry becomes a node even without a name or kids, as it has no parent field
        // to be a widget of.
        if (!next.topLevel && !named && !kids.isArray()) {
            // A widget of its parent field.
            if (object.isIndirect() && isWidget(object))
                widgets_[object.getObjGen()] = Widget{next.parent};
            continue;
        }
        const std::size_t index = nodes_.size();
        // A top-level field gets its own index as parent, which is the mark fullName and inherited
        // stop at.
        nodes_.push_back({object, next.topLevel ? index : next.parent, named});
        if (kids.isArray()) {
            push(kids, index, false, next.depth + 1);
        } else if (object.isIndirect() && isWidget(object)) {
            widgets_[object.getObjGen()] = Widget{index};  // field and widget in one
        }
    }
    // Half a tree would look like a form with fewer fields, so nothing of it is kept and
    // widgetsOfPage returns an empty list.
    if (status_ != PdfFormStatus::Ok) {
        nodes_.clear();
        widgets_.clear();
    }
}

std::string PdfFieldTree::fullName(std::size_t node) const
{
    // At most kMaxPdfFieldDepth steps up.
    std::vector<std::string> parts;
    // Collects the partial names from the field up to its top-level ancestor and joins them in
    // reverse. Nodes without a name add nothing: "person", an unnamed node and "name" give
    // "person.name".
    for (std::size_t at = node;; at = nodes_[at].parent) {
        if (nodes_[at].named) {
            QPDFObjectHandle object = nodes_[at].object;
            parts.push_back(textOf(object.getKey("/T")));
        }
        if (nodes_[at].parent == at)
            break;
    }
    std::string name;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        name += (name.empty() ? "" : ".") + *part;
    return name;
}

// The nearest value wins: the field's own entry first, then its ancestors' up to the top level.
// qpdf returns null for a missing key, so null means "look further up", and a null result means
// that no level has the entry.
QPDFObjectHandle PdfFieldTree::inherited(std::size_t node, const char* key) const
{
    for (std::size_t at = node;; at = nodes_[at].parent) {
        QPDFObjectHandle object = nodes_[at].object;
        QPDFObjectHandle value = object.getKey(key);
        if (!value.isNull())
            return value;
        if (nodes_[at].parent == at)
            break;
    }
    return QPDFObjectHandle::newNull();
}

// Goes through the page's own list and looks each annotation up by object number, so notes, links
// and widgets outside the field tree drop out. The handles in the result refer to objects of the
// open QPDF.
std::vector<PdfFormWidget> PdfFieldTree::widgetsOfPage(QPDFPageObjectHelper& page) const
{
    std::vector<PdfFormWidget> found;
    if (widgets_.empty())
        return found;
    QPDFObjectHandle annots = page.getObjectHandle().getKey("/Annots");
    if (!annots.isArray())
        return found;
    const int count = annots.getArrayNItems();
    std::set<QPDFObjGen> listed;
    for (int i = 0; i < count; ++i) {
        QPDFObjectHandle annotation = annots.getArrayItem(i);
        if (!annotation.isIndirect() || !annotation.isDictionary())
            continue;
        const auto widget = widgets_.find(annotation.getObjGen());
        // An annotation listed twice in /Annots is taken once, at its first place.
        if (widget == widgets_.end() || !listed.insert(annotation.getObjGen()).second)
            continue;
        const std::size_t field = widget->second.field;
        PdfFormWidget w;
        w.annotation = annotation;
        w.field = nodes_[field].object;
        PdfWidget& d = w.description;
        d.name = fullName(field);
        QPDFObjectHandle flags = inherited(field, "/Ff");
        d.flags = intOf(flags);
        // The kind is taken from the unclipped flags, while the description holds them as intOf
        // gives them.
        d.kind = kindOf(inherited(field, "/FT"), flags.isInteger() ? flags.getIntValue() : 0);
        QPDFObjectHandle rect = annotation.getKey("/Rect");
        if (rect.isRectangle())
            d.rect = rectangleOf(rect.getArrayAsRectangle());
        // Copies the handle, not the dictionary: the member is const in this method, and the copy
        // refers to the same object.
        QPDFObjectHandle acroForm = acroForm_;
        // /DA and /Q are looked for in the field, then its ancestors, then in the /AcroForm
        // dictionary, which holds the defaults for the whole form. /MaxLen has no such default and
        // ends at the top-level field.
        QPDFObjectHandle da = inherited(field, "/DA");
        if (da.isNull() && acroForm.isDictionary())
            da = acroForm.getKey("/DA");
        d.defaultAppearance = textOf(da);
        QPDFObjectHandle quadding = inherited(field, "/Q");
        if (quadding.isNull() && acroForm.isDictionary())
            quadding = acroForm.getKey("/Q");
        d.quadding = intOf(quadding);
        d.maxLength = intOf(inherited(field, "/MaxLen"));
        // Read from the annotation, not the field: each button of a radio group has its own state
        // name in its own appearance.
        if (d.kind == PdfFieldKind::CheckBox || d.kind == PdfFieldKind::RadioButton)
            d.onState = onStateOf(annotation);
        if (d.kind == PdfFieldKind::Choice)
            d.options = choicesOf(inherited(field, "/Opt"));
        w.value = textOf(inherited(field, "/V"));
        found.push_back(std::move(w));
    }
    return found;
}

// A form with both /XFA and AcroForm fields gives false and is read through those fields.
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
    // qpdf falls back to the media box when the page has no crop box.
    QPDFObjectHandle box = page.getCropBox();
    if (box.isRectangle())
        frame.cropBox = rectangleOf(box.getArrayAsRectangle());
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    // Full turns are taken off, so 450 gives 90; a negative angle keeps its sign, so -90 stays
    // -90.
    if (rotate.isInteger())
        frame.rotation = static_cast<int32_t>(rotate.getIntValue() % 360);
    return frame;
}

// Meant for a tree status other than Ok: whatever is not one of the two limits gets the text for a
// file that cannot be opened.
std::string pdfFormTreeMessage(PdfFormStatus status, const std::string& shownPath)
{
    switch (status) {
    case PdfFormStatus::TooDeep:
        return PdfTexts::fieldTreeTooDeep(shownPath, kMaxPdfFieldDepth);
    case PdfFormStatus::TooMany:
        return PdfTexts::tooManyFields(shownPath, static_cast<int>(kMaxPdfFormObjects));
    default:
        return PdfTexts::cannotOpen(shownPath) + text(PdfTexts::kNotAPdf);
    }
}

PdfPageWidgets readPdfPageWidgetsFromBytes(std::string_view bytes, int page, const std::string& shownPath)
{
    PdfPageWidgets read;
    // qpdf resolves objects as they are asked for, so a damaged file may throw while its widgets
    // are read and not just on opening; both steps stand in the same try block.
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // qpdf reads from the caller's memory without copying it, so `bytes` must stay valid until
        // the widgets are read.
        pdf.processMemoryFile(shownPath.c_str(), bytes.data(), bytes.size());
        read = widgetsOfPage(pdf, page, shownPath);
    } catch (const std::exception&) {
        read = {};
        read.status = PdfFormStatus::CannotOpen;
        read.message = PdfTexts::cannotOpen(shownPath) + text(PdfTexts::kNotAPdf);
    }
    return read;
}

PdfPageWidgets readPdfPageWidgets(const QString& path, int page)
{
    PdfPageWidgets read;
    const std::string shownPath = path.toStdString();
    {
        // The block closes poppler's document before qpdf opens the file.
        const OpenedPdf opened = openPdf(path);
        if (opened.status != PdfOpenStatus::Ok) {
            // The status stays at its default, CannotOpen; the message tells the reasons apart.
            read.message = pdfOpenMessage(opened.status, shownPath);
            return read;
        }
    }
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // The file is opened under its name in the system's encoding, while `shownPath` is UTF-8
        // and serves the messages.
        pdf.processFile(QFile::encodeName(path).constData());
        read = widgetsOfPage(pdf, page, shownPath);
    } catch (const std::exception&) {
        read = {};
        read.status = PdfFormStatus::CannotOpen;
        read.message = PdfTexts::cannotOpen(shownPath) + text(PdfTexts::kNotAPdf);
    }
    return read;
}

// A failed reading passes its status and message on with no fields, so a caller can tell it from a
// page that was read and has none.
PdfFieldProposal proposeReadPdfFields(const PdfPageWidgets& read, int32_t pictureWidth, int32_t pictureHeight)
{
    PdfFieldProposal proposal;
    proposal.status = read.status;
    proposal.message = read.message;
    if (read.status == PdfFormStatus::Ok)
        proposal.fields = proposedFields(read.widgets, read.frame, pictureScaleOf(read.frame, pictureWidth, pictureHeight),
                                         &proposal.leftOut);
    return proposal;
}

PdfFieldProposal proposePdfPageFields(const QString& path, int page, int32_t pictureWidth, int32_t pictureHeight)
{
    return proposeReadPdfFields(readPdfPageWidgets(path, page), pictureWidth, pictureHeight);
}
