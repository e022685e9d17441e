/*
 * Formats today's date in the system's short form with a four-digit year. The locale's own format
 * string is rewritten before use, so order and separators stay as the system has them.
 */
#include "platform/QtDate.h"

#include <QDate>
#include <QLocale>

namespace {
// A date format with every shorter run of the year's letter (outside quoted text) made four long.
QString withFullYear(const QString& format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        // A doubled quote toggles twice and leaves the state as it was.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
            ++i;
        } else if (!quoted && c == QLatin1Char('y')) {
            // Takes the whole run at once: "dd.MM.yy" becomes "dd.MM.yyyy", while a run of four or
            // more stays as it is.
            qsizetype end = i;
            while (end < format.size() && format[end] == QLatin1Char('y'))
                ++end;
            out += end - i < 4 ? QStringLiteral("yyyy") : format.mid(i, end - i);
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}
} // namespace

std::string todayShortDate()
{
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::German, QLocale::Germany);
    const QString format = withFullYear(locale.dateFormat(QLocale::ShortFormat));
    return locale.toString(QDate::currentDate(), format).toStdString();
}
