/*
 * Maps the window's properties to the keys of one INI file and back. The calls share nothing but
 * the file name: each opens the file anew, so a value stored by one is found by the next. Loading
 * lets a stored value replace the caller's only after it has passed its check, while saving writes
 * the properties unconditionally. The language setting goes to the same file through the functions
 * of the platform part.
 */
#include "app/MainSettings.h"

#include "platform/ProgramLanguage.h"
#include "platform/QtText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <limits>

namespace {
constexpr const char* kGeometryKey = "Placement";
constexpr const char* kHistoryGroup = "Verlauf";
constexpr const char* kHistoryMegabytes = "SpeicherMB";
constexpr qulonglong kDefaultHistoryMegabytes = 1024;

} // namespace

QString MainSettings::fileOfProgram(const QString& programPath)
{
    // Cuts the folder and the last suffix: "/opt/form-1.2.bin" gives "form-1.2". A name such as
    // ".bin" leaves nothing, hence the fallback below.
    QString program = QFileInfo(programPath).completeBaseName();
    if (program.isEmpty())
        program = QStringLiteral("feldwerk");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + program +
           QStringLiteral(".ini");
}

// Asks Qt for the program's path, so the application object must exist by now.
MainSettings::MainSettings() : fileName_(fileOfProgram(QCoreApplication::applicationFilePath())) {}

QString MainSettings::languageSetting() const { return storedLanguageSetting(fileName_); }

void MainSettings::setLanguageSetting(const QString& setting) const { storeLanguageSetting(fileName_, setting); }

void MainSettings::load(StoredProperties& properties, QByteArray& windowGeometry) const
{
    using namespace StoredPropertyKeys;
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.beginGroup(kGroup);
    // A missing entry gives an empty array, which the caller must take as "no placement stored".
    windowGeometry = settings.value(kGeometryKey).toByteArray();

    FieldFont font;
    if (FieldFont::fromSetting(ss(settings.value(kMainFont).toString()), font))
        properties.defaultFont = font;
    // Each conversion sets `ok` anew. Missing or unreadable text makes it false, and the test for
    // a positive number also refuses 0.
    bool ok = false;
    double number = settings.value(kFormWidth).toDouble(&ok);
    if (ok && number > 0)
        properties.formWidthMm = number;
    number = settings.value(kFormHeight).toDouble(&ok);
    if (ok && number > 0)
        properties.formHeightMm = number;
    if (settings.contains(kKeepAspect))
        properties.keepFormAspect = settings.value(kKeepAspect).toBool();
    if (settings.contains(kScanWithScanimage))
        properties.useScanimage = settings.value(kScanWithScanimage).toBool();
    settings.endGroup();

    // The rotation and resize dialogs keep their choices in groups of their own.
    settings.beginGroup(kRotateGroup);
    if (settings.contains(kRotateRight))
        properties.rotateRight = settings.value(kRotateRight).toBool();
    // With the present choice as the default, a missing key passes the test and changes nothing; a
    // stored 4 is ignored.
    const int angle = settings.value(kRotateAngle, properties.rotationChoice).toInt(&ok);
    if (ok && angle >= 0 && angle <= 3)
        properties.rotationChoice = angle;
    // Both 0 and 360 fall outside the range and leave the angle as it was.
    number = settings.value(kFreeAngle).toDouble(&ok);
    if (ok && number >= 0.01 && number <= 359.99)
        properties.freeAngleDegrees = number;
    settings.endGroup();
    settings.beginGroup(kResizeGroup);
    if (settings.contains(kResizeKeepAspect))
        properties.resizeKeepsAspect = settings.value(kResizeKeepAspect).toBool();
    if (settings.contains(kInterpolate))
        properties.resizeInterpolates = settings.value(kInterpolate).toBool();
    settings.endGroup();
}

// Groups and keys must stay the same as in `load`, or a value is written that is not found again.
void MainSettings::save(const StoredProperties& properties, const QByteArray& windowGeometry) const
{
    using namespace StoredPropertyKeys;
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.beginGroup(kGroup);
    settings.setValue(kGeometryKey, windowGeometry);
    settings.setValue(kMainFont, qs(properties.defaultFont.toSetting()));
    settings.setValue(kFormWidth, properties.formWidthMm);
    settings.setValue(kFormHeight, properties.formHeightMm);
    settings.setValue(kKeepAspect, properties.keepFormAspect);
    settings.setValue(kScanWithScanimage, properties.useScanimage);
    settings.endGroup();
    // The rotation and resize dialogs keep their choices in groups of their own.
    settings.beginGroup(kRotateGroup);
    settings.setValue(kRotateRight, properties.rotateRight);
    settings.setValue(kRotateAngle, properties.rotationChoice);
    settings.setValue(kFreeAngle, properties.freeAngleDegrees);
    settings.endGroup();
    settings.beginGroup(kResizeGroup);
    settings.setValue(kResizeKeepAspect, properties.resizeKeepsAspect);
    settings.setValue(kInterpolate, properties.resizeInterpolates);
    settings.endGroup();
    // The undo history's memory is no control of the window; written once, so that it can be found.
    settings.beginGroup(QLatin1String(kHistoryGroup));
    // A number the user has entered here survives later saves.
    if (!settings.contains(QLatin1String(kHistoryMegabytes)))
        settings.setValue(QLatin1String(kHistoryMegabytes), kDefaultHistoryMegabytes);
    settings.endGroup();
    settings.sync();
}

std::size_t MainSettings::undoMemoryLimit() const
{
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kHistoryGroup));
    bool ok = false;
    // Text that is no whole number clears `ok`; a 0 converts well and is caught by the second
    // test.
    qulonglong megabytes = settings.value(QLatin1String(kHistoryMegabytes)).toULongLong(&ok);
    if (!ok || megabytes < 1)
        megabytes = kDefaultHistoryMegabytes;
    // Beyond what the machine can count, the limit is no limit.
    constexpr qulonglong kMegabyte = 1024 * 1024;
    // Dividing the maximum instead of multiplying the setting keeps the test itself from
    // overflowing. With a 32-bit size_t the quotient is 4095: 4095 MB gives 4293918720 bytes, 4096
    // MB gives the maximum.
    if (megabytes > std::numeric_limits<std::size_t>::max() / kMegabyte)
        return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(megabytes * kMegabyte);
}
