#include "app/MainSettings.h"

#include "platform/QtText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
constexpr const char* kGeometryKey = "Placement";

QString defaultSettingsFile()
{
    QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (program.isEmpty())
        program = QStringLiteral("feldwerk");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + program +
           QStringLiteral(".ini");
}
} // namespace

MainSettings::MainSettings() : fileName_(defaultSettingsFile()) {}

void MainSettings::load(StoredProperties& props, QByteArray& windowGeometry) const
{
    using namespace StoredPropertyKeys;
    QSettings s(fileName_, QSettings::IniFormat);
    s.beginGroup(kGroup);
    windowGeometry = s.value(kGeometryKey).toByteArray();

    FieldFont font;
    if (FieldFont::fromSetting(ss(s.value(kMainFont).toString()), font))
        props.defaultFont = font;
    bool ok = false;
    double v = s.value(kFormWidth).toDouble(&ok);
    if (ok && v > 0)
        props.formWidthMm = v;
    v = s.value(kFormHeight).toDouble(&ok);
    if (ok && v > 0)
        props.formHeightMm = v;
    if (s.contains(kKeepAspect))
        props.keepFormAspect = s.value(kKeepAspect).toBool();
    if (s.contains(kScanWithScanimage))
        props.useScanimage = s.value(kScanWithScanimage).toBool();
    s.endGroup();

    // --- retouching ---
    s.beginGroup(kRotateGroup);
    if (s.contains(kRotateRight))
        props.rotateRight = s.value(kRotateRight).toBool();
    const int angle = s.value(kRotateAngle, props.rotationChoice).toInt(&ok);
    if (ok && angle >= 0 && angle <= 3)
        props.rotationChoice = angle;
    v = s.value(kFreeAngle).toDouble(&ok);
    if (ok && v >= 0.01 && v <= 359.99)
        props.freeAngleDegrees = v;
    s.endGroup();
    s.beginGroup(kResizeGroup);
    if (s.contains(kResizeKeepAspect))
        props.resizeKeepsAspect = s.value(kResizeKeepAspect).toBool();
    if (s.contains(kInterpolate))
        props.resizeInterpolates = s.value(kInterpolate).toBool();
    s.endGroup();
}

void MainSettings::save(const StoredProperties& props, const QByteArray& windowGeometry) const
{
    using namespace StoredPropertyKeys;
    QSettings s(fileName_, QSettings::IniFormat);
    s.beginGroup(kGroup);
    s.setValue(kGeometryKey, windowGeometry);
    s.setValue(kMainFont, qs(props.defaultFont.toSetting()));
    s.setValue(kFormWidth, props.formWidthMm);
    s.setValue(kFormHeight, props.formHeightMm);
    s.setValue(kKeepAspect, props.keepFormAspect);
    s.setValue(kScanWithScanimage, props.useScanimage);
    s.endGroup();
    // --- retouching ---
    s.beginGroup(kRotateGroup);
    s.setValue(kRotateRight, props.rotateRight);
    s.setValue(kRotateAngle, props.rotationChoice);
    s.setValue(kFreeAngle, props.freeAngleDegrees);
    s.endGroup();
    s.beginGroup(kResizeGroup);
    s.setValue(kResizeKeepAspect, props.resizeKeepsAspect);
    s.setValue(kInterpolate, props.resizeInterpolates);
    s.endGroup();
    s.sync();
}
