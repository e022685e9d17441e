/*
 * Measures how well the two reference points fit the image and turns the findings into one yes or
 * no. `examineFormSize` only computes; the longest `checkReferenceGeometry` goes through its
 * findings in a fixed order and puts them to `dialogs` only with `show`. The overloads for a
 * document fetch the geometry and the image size and end in that same function.
 */
#include "geometry/FormSizeCheck.h"

#include "document/FormDocument.h"
#include "geometry/GeometryTexts.h"
#include "ports/Dialogs.h"

#include <cmath>

namespace {

// Integer halving of an image side, as the distance tests need it.
int64_t halfSide(int32_t side) { return int64_t{side} * 50 / 100; }

class SilentDialogs final : public Dialogs {
public:
    MsgResult messageBox(const std::string&, const std::string&, MsgIcon, MsgButtons) override
    {
        // Counts as a refusal, should a question ever get here; with `show` false none does.
        return MsgResult::Cancel;
    }
};

}  // namespace

FormSizeFindings examineFormSize(const ReferenceGeometry& g, int32_t imageWidth, int32_t imageHeight)
{
    FormSizeFindings f;
    const OrderedGeometry o(g);
    // Leaving here keeps the divisions below away from a zero distance. The other findings stay at
    // their defaults and say nothing then.
    if (!o.usable()) {
        f.pointsEqual = true;
        return f;
    }
    const double sx = o.mmWidth() / static_cast<double>(o.pixelWidth());
    const double sy = o.mmHeight() / static_cast<double>(o.pixelHeight());
    // Both scales are positive and finite, so the quotient lies in (0, 100].
    f.aspectPercent = static_cast<int>(std::trunc(sx > sy ? sy * 100.0 / sx : sx * 100.0 / sy));
    // The cut to an integer comes first: 89.9 per cent has become 89 and fails.
    f.aspectOk = f.aspectPercent >= kMinAspectPercent;
    // Strictly greater: an image 1001 pixels wide halves to 500, so points 501 pixels apart pass
    // and 500 do not.
    f.horizontalOk = halfSide(imageWidth) < o.pixelWidth();
    f.verticalOk = halfSide(imageHeight) < o.pixelHeight();
    return f;
}

bool checkReferenceGeometry(const ReferenceGeometry& g, int32_t imageWidth, int32_t imageHeight, bool show,
                  Dialogs& dialogs)
{
    const FormSizeFindings f = examineFormSize(g, imageWidth, imageHeight);
    auto ask = [&](const std::string& text) {
        return dialogs.messageBox(text, "", MsgIcon::Error, MsgButtons::OkCancel) == MsgResult::Ok;
    };

    if (f.pointsEqual) {
        if (show)
            dialogs.messageBox(GeometryTexts::pointsEqualMessage(), "", MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    if (!f.aspectOk)  // the distance tests are not made then
        return show && ask(GeometryTexts::aspectMessage(f.aspectPercent));
    // OK does not settle the matter here, unlike with the scales: the vertical test still follows
    // and may ask a second question.
    if (!f.horizontalOk) {
        if (!show || !ask(GeometryTexts::horizontalTooCloseMessage()))
            return false;
    }
    if (!f.verticalOk)
        return show && ask(GeometryTexts::verticalTooCloseMessage());
    return true;
}

bool checkReferenceGeometry(const FormDocument& doc, bool show, Dialogs& dialogs)
{
    return checkReferenceGeometry(ReferenceGeometry::of(doc), bitmapWidth(doc.image), bitmapHeight(doc.image), show, dialogs);
}

bool checkReferenceGeometry(const FormDocument& doc)
{
    SilentDialogs silent;
    return checkReferenceGeometry(doc, false, silent);
}
