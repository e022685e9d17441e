/*
 * Turns a Windows filter string into Qt name filters and runs a modal file dialog with them. The
 * returned chooser keeps the parent pointer, so the parent must outlive it. The filter list built
 * for the dialog is also searched afterwards to find the chosen entry.
 */
#include "platform/widgets/FileDialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

QStringList qtFileFilters(const QString& windowsFilter)
{
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts come in pairs of description and patterns. A last part without a partner is dropped,
    // and an empty filter gives an empty list. "Images (*.a;*.b)|*.a;*.b" becomes "Images (*.a
    // *.b)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // A description that already names its patterns in parentheses loses them: Qt wants them
        // separated by spaces.
        static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        description.remove(trailingPatterns);
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << description + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')');
    }
    return filters;
}

FileChooser qtFileChooser(QWidget* parent)
{
    return [parent](const FileRequest& request) {
        QFileDialog dialog(parent, request.title);
        const QStringList filters = qtFileFilters(request.filter);
        dialog.setNameFilters(filters);
        if (request.kind == FileRequest::Kind::Save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setDefaultSuffix(request.defaultSuffix);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        }
        dialog.setOption(QFileDialog::ReadOnly, false);
        dialog.setSizeGripEnabled(true);
        FileChoice choice;
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return choice;
        choice.path = dialog.selectedFiles().first();
        // indexOf counts from 0, so the second filter gives 2; a filter not found gives -1 and
        // thus 0.
        choice.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
        return choice;
    };
}
