#pragma once
// "Felder erkennen…" on the page "Formularfelder": the boxes found on the picture listed as proposed
// fields, a check box each (all checked at first), the name editable, the font size and a note.
// While the list is open the canvas frames every proposal in orange (the checked ones solid, the
// others faint, the one picked in the list thick) and scrolls to the one picked; the list is small
// and stands at the window's right edge, so that the picture stays in sight. OK keeps the checked
// ones as one step; Abbrechen keeps none.

#include "fields/FieldCanvasPainter.h"
#include "fields/FieldDetectionRun.h"
#include "fields/PdfFieldMapping.h"

#include <QDialog>

#include <functional>
#include <vector>

class Dialogs;
class FormDocument;
class FormHistory;
class ProgressSink;
class QPushButton;
class QTableWidget;
class TextRecognition;

class DetectedFieldsDialog : public QDialog {
    Q_OBJECT
public:
    // `namesRead`: the words of the picture were read, so the names are its labels; otherwise the
    // list says why they are numbered.
    DetectedFieldsDialog(std::vector<ProposedField> fields, bool namesRead, QWidget* parent = nullptr);
    // The checked fields, in their order, with the names as the list shows them now (a name
    // cleared in the list keeps the proposed one).
    std::vector<ProposedField> keptFields() const;
    // The proposals as the canvas frames them now.
    std::vector<ProposalMark> marks() const;

    QTableWidget* table = nullptr;
    QPushButton* allButton = nullptr;
    QPushButton* noneButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

signals:
    // A check box or the row picked changed.
    void marksChanged();
    // The user picked the proposal in `row`.
    void proposalPicked(int row);

private:
    void checkAll(bool checked);
    std::vector<ProposedField> fields_;
};

// What "Felder erkennen…" works with: the reader of words (none: the fields are numbered), where the
// progress goes, and the finder of the printed boxes.
struct FieldDetectionTools {
    TextRecognition* recognition = nullptr;
    ProgressSink* progress = nullptr;
    PrintedBoxFinder finder = findPrintedBoxes;
};

// How the page shows the proposals: frames them on the canvas (none: clears them), and brings a box
// (picture pixels) into sight.
struct ProposalDisplay {
    std::function<void(std::vector<ProposalMark>)> showMarks;
    std::function<void(const Rect&)> reveal;
};

// Finds the boxes of `doc`'s picture (with the busy cursor and the progress), lists them and appends
// the kept ones as one step of `history` (see appendDetectedFields). A picture without pixels, lack
// of memory and nothing found are said in a message box. Answers how many fields were appended.
int offerDetectedFields(QWidget* parent, FormDocument& doc, FormHistory* history, Dialogs& dialogs,
                        const FieldDetectionTools& tools, const ProposalDisplay& display);
