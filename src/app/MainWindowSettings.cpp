// The main window's settings kept between runs: its placement, and the properties the pages' controls
// show (StoredProperties), read from the settings file as the window is built and written to it as it
// closes.

#include "app/MainWindow.h"

#include "acquire/ui/ScanPage.h"
#include "app/BottomBar.h"
#include "geometry/ui/SizePage.h"
#include "retouch/ui/RetouchPage.h"

#include <QCheckBox>

void MainWindow::loadSettings()
{
    // What the file does not hold keeps the value its control starts with.
    StoredProperties properties = propertiesShownOnPages();
    QByteArray geometry;
    settings_->load(properties, geometry);
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    showPropertiesOnPages(properties);
    bottomBar->showLanguageSetting(settings_->languageSetting());
}

void MainWindow::saveSettings() { settings_->save(propertiesShownOnPages(), saveGeometry()); }

StoredProperties MainWindow::propertiesShownOnPages() const
{
    StoredProperties properties;
    properties.defaultFont = doc_.defaultFont;
    properties.useScanimage = scanPage->useScanimage->isChecked();
    properties.formWidthMm = sizePage->formWidthMm();
    properties.formHeightMm = sizePage->formHeightMm();
    properties.keepFormAspect = sizePage->keepAspect();
    // The choices of the rotation and resize dialogs.
    properties.rotateRight = retouchPage->rotateSettings.right;
    properties.rotationChoice = static_cast<int>(retouchPage->rotateSettings.angle);
    properties.freeAngleDegrees = retouchPage->rotateSettings.degrees;
    properties.resizeKeepsAspect = retouchPage->keepAspect();
    properties.resizeInterpolates = retouchPage->interpolate;
    return properties;
}

void MainWindow::showPropertiesOnPages(const StoredProperties& properties)
{
    doc_.defaultFont = properties.defaultFont;
    scanPage->useScanimage->setChecked(properties.useScanimage);
    sizePage->setFormWidthMm(properties.formWidthMm);
    sizePage->setFormHeightMm(properties.formHeightMm);
    sizePage->setKeepAspect(properties.keepFormAspect);
    // The choices of the rotation and resize dialogs.
    retouchPage->rotateSettings.right = properties.rotateRight;
    retouchPage->rotateSettings.angle = static_cast<RotateAngle>(properties.rotationChoice);
    retouchPage->rotateSettings.degrees = properties.freeAngleDegrees;
    retouchPage->setKeepAspect(properties.resizeKeepsAspect);
    retouchPage->interpolate = properties.resizeInterpolates;
}
