// Asks Qt's MIME database (the freedesktop.org one the file managers share) what a Feldwerk form
// is, with the installed type description in front: `mime_check SHARE_DIR EXAMPLE.frm WORK_DIR`.
// SHARE_DIR holds mime/ as update-mime-database leaves it. Prints what is wrong; exit status 1 then.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QMimeDatabase>

#include <cstdio>

namespace {
int failures = 0;

void expect(const QString& what, const QMimeType& found, bool ours)
{
    const bool isOurs = found.name() == QStringLiteral("application/x-feldwerk-form");
    if (isOurs != ours) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(what), qPrintable(found.name()));
        ++failures;
    }
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return path;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: mime_check SHARE_DIR EXAMPLE.frm WORK_DIR\n");
        return 2;
    }
    // Before Qt looks: the installed description first, then the system's.
    qputenv("XDG_DATA_DIRS", QByteArray(argv[1]) + ":/usr/share");
    qputenv("XDG_DATA_HOME", QByteArray(argv[3]) + "/no-user-data");
    QCoreApplication app(argc, argv);
    const QString example = QString::fromLocal8Bit(argv[2]);
    const QString work = QString::fromLocal8Bit(argv[3]);
    QMimeDatabase db;

    const QMimeType type = db.mimeTypeForName(QStringLiteral("application/x-feldwerk-form"));
    if (!type.isValid() || type.comment().isEmpty()) {
        std::fprintf(stderr, "application/x-feldwerk-form is not known\n");
        return 1;
    }
    expect(QStringLiteral("the example form"), db.mimeTypeForFile(example), true);
    QFile in(example);
    in.open(QIODevice::ReadOnly);
    const QByteArray form = in.readAll();
    // By its first bytes alone: no name, or a name that says nothing.
    expect(QStringLiteral("a form by its contents"), db.mimeTypeForData(form), true);
    expect(QStringLiteral("a form named .dat"), db.mimeTypeForFile(writeFile(work + "/formular.dat", form)), true);
    expect(QStringLiteral("a form without ending"), db.mimeTypeForFile(writeFile(work + "/formular", form)), true);
    // A database table definition (MySQL's start with FE 01) is not a form by its contents.
    const QByteArray table = QByteArray("\xFE\x01\x0A\x0C", 4) + QByteArray(60, '\0');
    expect(QStringLiteral("a table definition by its contents"), db.mimeTypeForData(table), false);
    expect(QStringLiteral("a table definition read by contents"),
           db.mimeTypeForFile(writeFile(work + "/kunden.frm", table), QMimeDatabase::MatchContent), false);
    return failures == 0 ? 0 : 1;
}
