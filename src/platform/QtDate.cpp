#include "platform/QtDate.h"

#include <QDate>
#include <QLocale>

std::string todayShortDate()
{
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::German, QLocale::Germany);
    return locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}
