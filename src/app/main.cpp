// Feldwerk: fills in pre-printed paper forms by printer.

#include "app/MainWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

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
    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "Feldwerk braucht eine grafische Oberfläche, findet aber keine (DISPLAY ist nicht gesetzt).\n"
                     "Starten Sie Feldwerk in einer Desktop-Sitzung oder mit \"xvfb-run -a feldwerk\".\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("feldwerk"));
    QApplication::setApplicationDisplayName(QStringLiteral("Feldwerk 4.5"));
    QApplication::setApplicationVersion(QStringLiteral("4.5"));
    // Qt's own dialogs (print, page setup, font, file) speak German like the rest of the program.
    QTranslator qtGerman;
    if (qtGerman.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtGerman);
    // The desktop entry this window belongs to (task bar icon and name under Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.tessmar.Feldwerk"));

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    MainWindow window(arguments);
    window.show();
    return app.exec();
}
