#pragma once
// The strip above the tabs with the form file commands: "Neu", "Öffnen...", "Speichern",
// "Speichern unter..." and "Alte Dateien öffnen...", then "Rückgängig" and "Wiederholen". Each
// button's tip names its keyboard shortcut, which clicks it from anywhere in the window; the window
// connects the clicks to its commands.

#include <QWidget>

class QToolButton;

class ToolStrip : public QWidget {
    Q_OBJECT
public:
    explicit ToolStrip(QWidget* parent = nullptr);

    QToolButton* newButton = nullptr;
    QToolButton* openButton = nullptr;
    QToolButton* saveButton = nullptr;
    QToolButton* saveAsButton = nullptr;
    QToolButton* openOldButton = nullptr;
    QToolButton* undoButton = nullptr;
    QToolButton* redoButton = nullptr;

    // The undo and redo buttons name the step they would take ("Rückgängig: Zuschneiden"); an
    // empty label disables the button.
    void showHistoryLabels(const QString& undoLabel, const QString& redoLabel);
};
