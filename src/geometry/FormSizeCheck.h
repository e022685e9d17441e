#pragma once
// The geometry check: may the pixel↔millimetre map of the two reference points be used?
//
// Every use of the map asks first. The check refuses points that share a column or a row, or whose
// millimetres are equal (M1); warns when the two axes' scales differ by more than ten per cent (M2,
// "Trotzdem fortfahren?") and when the points are not more than half the image apart horizontally
// (M3) or vertically (M4). With `show` false it never asks anything and refuses every warning.

#include "geometry/ReferenceGeometry.h"

#include <cstdint>

class Dialogs;
class FormDocument;

// What the check finds, before anyone is asked.
struct FormSizeFindings {
    bool pointsEqual = false;   // M1: no usable map
    int aspectPercent = 0;            // the smaller scale in per cent of the larger (cut to an integer)
    bool aspectOk = false;      // aspectPercent >= 90
    bool horizontalOk = false;  // more than half the image width apart
    bool verticalOk = false;    // more than half the image height apart
};

inline constexpr int kMinAspectPercent = 90;

FormSizeFindings examineFormSize(const ReferenceGeometry& g, int32_t imageWidth, int32_t imageHeight);

// The check with the image's size given; the box goes to `dialogs` when `show` is true.
bool checkReferenceGeometry(const ReferenceGeometry& g, int32_t imageWidth, int32_t imageHeight, bool show,
                  Dialogs& dialogs);
// The check of a document against its image `image`.
bool checkReferenceGeometry(const FormDocument& doc, bool show, Dialogs& dialogs);
// The same as `show` false: never asks, only answers.
bool checkReferenceGeometry(const FormDocument& doc);
