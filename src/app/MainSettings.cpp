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
        props.MainFontDialog = font;
    bool ok = false;
    double v = s.value(kFormWidth).toDouble(&ok);
    if (ok && v > 0)
        props.FBreitEd = v;
    v = s.value(kFormHeight).toDouble(&ok);
    if (ok && v > 0)
        props.FHochEd = v;
    if (s.contains(kKeepAspect))
        props.AutoSverhCheck = s.value(kKeepAspect).toBool();
    if (s.contains(kScanUsingWia))
        props.ScanUsingWIAChecked = s.value(kScanUsingWia).toBool();
    s.endGroup();

    // --- retouching ---
    s.beginGroup(kRotateGroup);
    if (s.contains(kRotRight))
        props.RotRightCheck = s.value(kRotRight).toBool();
    const int angle = s.value(kRotateAngle, props.RotateAngle).toInt(&ok);
    if (ok && angle >= 0 && angle <= 3)
        props.RotateAngle = angle;
    v = s.value(kGrad).toDouble(&ok);
    if (ok && v >= 0.01 && v <= 359.99)
        props.GradEdit = v;
    s.endGroup();
    s.beginGroup(kResizeGroup);
    if (s.contains(kResizeKeepAspect))
        props.SverhCheck = s.value(kResizeKeepAspect).toBool();
    if (s.contains(kInterpolate))
        props.InterpolCheck = s.value(kInterpolate).toBool();
    s.endGroup();
}

void MainSettings::save(const StoredProperties& props, const QByteArray& windowGeometry) const
{
    using namespace StoredPropertyKeys;
    QSettings s(fileName_, QSettings::IniFormat);
    s.beginGroup(kGroup);
    s.setValue(kGeometryKey, windowGeometry);
    s.setValue(kMainFont, qs(props.MainFontDialog.toSetting()));
    s.setValue(kFormWidth, props.FBreitEd);
    s.setValue(kFormHeight, props.FHochEd);
    s.setValue(kKeepAspect, props.AutoSverhCheck);
    s.setValue(kScanUsingWia, props.ScanUsingWIAChecked);
    s.endGroup();
    // --- retouching ---
    s.beginGroup(kRotateGroup);
    s.setValue(kRotRight, props.RotRightCheck);
    s.setValue(kRotateAngle, props.RotateAngle);
    s.setValue(kGrad, props.GradEdit);
    s.endGroup();
    s.beginGroup(kResizeGroup);
    s.setValue(kResizeKeepAspect, props.SverhCheck);
    s.setValue(kInterpolate, props.InterpolCheck);
    s.endGroup();
    s.sync();
}
