// Feldwerk: fills in pre-printed paper forms by printer.

#include "app/MainSettings.h"
#include "app/MainWindow.h"
#include "platform/ProgramLanguage.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {
// Without a display Qt would abort; say what is missing instead.
bool haveDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char* x11Display = std::getenv("DISPLAY");
    const char* waylandDisplay = std::getenv("WAYLAND_DISPLAY");
    return (x11Display && *x11Display) || (waylandDisplay && *waylandDisplay);
}
} // namespace

int main(int argc, char** argv)
{
    // The language is chosen before anything is said: the user's choice, else the system's.
    const MainSettings settings(MainSettings::fileOfProgram(QString::fromLocal8Bit(argv[0])));
    useProgramLanguage(decideProgramLanguage(ss(settings.languageSetting()), languageEnvironmentOfProcess()));
    if (!haveDisplay()) {
        std::fputs(text(ShellTexts::kNoDisplay).c_str(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("feldwerk"));
    QApplication::setApplicationDisplayName(QStringLiteral("Feldwerk 4.5"));
    QApplication::setApplicationVersion(QStringLiteral("4.5"));
    // Qt's own dialogs (print, page setup, font, file) speak the language of the rest of the program.
    installProgramLanguageIntoApplication();
    // The desktop entry this window belongs to (task bar icon and name under Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.tessmar.Feldwerk"));

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    MainWindow window(arguments);
    window.show();
    return app.exec();
}
