#pragma once
// The properties of the main window kept between runs, besides its placement.

#include "raster/FieldFont.h"

struct StoredProperties {
    FieldFont MainFontDialog;         // "MainFontDialog.Font": the font new fields get
    double FBreitEd = 210.0;          // "FBreitEd.Value": form width on "Easy Modus", mm
    double FHochEd = 297.0;           // "FHochEd.Value": form height, mm
    bool AutoSverhCheck = true;       // "AutoSverhCheck.Checked": keep the aspect ratio
    bool ScanUsingWIAChecked = false; // "ScanUsingWIAChecked.Checked": scan through the second route
};

namespace StoredPropertyKeys {
inline constexpr const char* kGroup = "TMainForm";
inline constexpr const char* kMainFont = "MainFontDialog.Font";
inline constexpr const char* kFormWidth = "FBreitEd.Value";
inline constexpr const char* kFormHeight = "FHochEd.Value";
inline constexpr const char* kKeepAspect = "AutoSverhCheck.Checked";
inline constexpr const char* kScanUsingWia = "ScanUsingWIAChecked.Checked";
} // namespace StoredPropertyKeys
