#pragma once
// The dialogs of the retouch commands as the core asks for them: "Bild rotieren...", "Größe
// verändern" and "Helligkeit und Kontrast". The platform shows real windows; tests answer from a
// script.

#include <cstdint>
#include <functional>

enum class RotateAngle { Deg90, Deg180, Deg270, Free };

// What the rotation dialog shows and gives back. The direction, the angle and `degrees` are the
// user's (kept between runs); `color` is the swatch, `showColor` whether it and "&Farbe" show.
struct RotateChoice {
    bool right = false;                    // "Rechts", else "Links"
    RotateAngle angle = RotateAngle::Free;
    double degrees = 45.0;                    // "Frei:", 0.01 … 359.99
    uint32_t color = 0x000000;             // 0x00BBGGRR
    bool showColor = false;
};

struct ResizeChoice {
    int32_t newWidth = 0;       // "Neue Breite:", 1 … 32767
    int32_t newHeight = 0;        // "Neue Höhe:"
    bool interpolate = true;    // "Farbwerte interpolieren (16,7 Mill. Farben)"
};

inline constexpr double kMinFreeAngle = 0.01;
inline constexpr double kMaxFreeAngle = 359.99;
inline constexpr int32_t kMinSide = 1;
inline constexpr int32_t kMaxSide = 32767;

class RetouchDialogs {
public:
    virtual ~RetouchDialogs() = default;
    // "Bild rotieren...", modal, starting with `choice`; true on OK with the choice made.
    virtual bool askRotation(RotateChoice& choice) = 0;
    // "Größe verändern" for an image of `oldWidth` × `oldHeight`, both fields starting at that size;
    // "Farbwerte interpolieren" is enabled only with `interpolationEnabled`. True on OK.
    virtual bool askNewSize(ResizeChoice& choice, int32_t oldWidth, int32_t oldHeight, bool interpolationEnabled) = 0;
    // "Helligkeit und Kontrast", modal, sliders at 0 and 100. "&Vorschau" and OK call
    // `preview(brightness, contrast)`; true when the dialog closed with OK.
    virtual bool askBrightnessContrast(const std::function<void(int32_t brightness, int32_t contrast)>& preview) = 0;
};
