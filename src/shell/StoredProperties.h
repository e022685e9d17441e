#pragma once
// The properties of the main window kept between runs, besides its placement.

#include "ports/FieldFont.h"

struct StoredProperties {
    FieldFont defaultFont;                 // "MainFontDialog.Font": the font new fields get
    double formWidthMm = 210.0;            // "FBreitEd.Value": form width on "Easy Modus", mm
    double formHeightMm = 297.0;           // "FHochEd.Value": form height, mm
    bool keepFormAspect = true;            // "AutoSverhCheck.Checked": keep the aspect ratio
    bool useScanimage = false;             // "ScanUsingWIAChecked.Checked": scan through the second route
    // The rotation and resize dialogs:
    bool rotateRight = false;              // "RotRightCheck.Checked": "Rechts", else "Links"
    int rotationChoice = 3;                // "WinkelGroup.ItemIndex": 0 "90", 1 "180", 2 "270", 3 "Frei:"
    double freeAngleDegrees = 45.0;        // "GradEdit.Value": the free angle, degrees
    bool resizeKeepsAspect = true;         // "SverhCheck.Checked": keep the aspect when resizing
    bool resizeInterpolates = true;        // "InterpolCheck.Checked": interpolate when enlarging
};

namespace StoredPropertyKeys {
inline constexpr const char* kGroup = "TMainForm";
inline constexpr const char* kMainFont = "MainFontDialog.Font";
inline constexpr const char* kFormWidth = "FBreitEd.Value";
inline constexpr const char* kFormHeight = "FHochEd.Value";
inline constexpr const char* kKeepAspect = "AutoSverhCheck.Checked";
inline constexpr const char* kScanWithScanimage = "ScanUsingWIAChecked.Checked";
// The rotation and resize dialogs:
inline constexpr const char* kRotateGroup = "TRotateForm";
inline constexpr const char* kRotateRight = "RotRightCheck.Checked";
inline constexpr const char* kRotateAngle = "WinkelGroup.ItemIndex";
inline constexpr const char* kFreeAngle = "GradEdit.Value";
inline constexpr const char* kResizeGroup = "TResizeForm";
inline constexpr const char* kResizeKeepAspect = "SverhCheck.Checked";
inline constexpr const char* kInterpolate = "InterpolCheck.Checked";
} // namespace StoredPropertyKeys
