/*
 * Holds the German wording of the size pages and builds the complete messages of the geometry
 * check. The constants are `UiText` and become strings through `text`; the message functions join
 * the head of one finding with the shared remedy. Several texts quote the labels of tabs, buttons
 * and choices in their own words, so a label cannot be changed alone: the headline, the
 * explanation, the message heads and the remedy have to be searched for it too.
 */
#pragma once
// The texts of the "Größe festlegen" tab and of the geometry check.

#include "text/UiText.h"

#include <string>

namespace GeometryTexts {

// Inner tabs and headlines.
inline constexpr UiText kEasyTab = FW_TEXT("GeometryTexts", "Easy Modus");
// The remedy and the explanation send the user to this tab by name. The other tab is also written
// "Easy-Modus" with a hyphen in running text, so a search for its exact label misses those places.
inline constexpr UiText kProfiTab = FW_TEXT("GeometryTexts", "Profi Modus");
// Names the button of `kTakeOver`, without its ampersand.
inline constexpr UiText kEasyHeadline = FW_TEXT("GeometryTexts",
    "Größe festlegen - Breite und die Höhe des Formulars in mm einstellen und auf \"Übernehmen\" klicken");
// Unlike the other headline this one names no button, since on this page the points are set by
// clicking in the picture.
inline constexpr UiText kProfiHeadline = FW_TEXT("GeometryTexts",
    "Größe festlegen - Sehr wichtig! Sie müssen nun zwei Punkte festlegen - Siehe Beschreibung");

// "Easy Modus" page.
inline constexpr UiText kEasyExplanation[3] = {
    FW_TEXT("GeometryTexts", "Im Easy-Modus müssen Sie nur die Breite und die Höhe des Formulars eingeben und die markanten Punkte "
    "werden für Sie gesetzt."),
    FW_TEXT("GeometryTexts", "Beachten Sie, dass Sie in diesem Modus die Ränder des Formulars exakt abgeschnitten haben müssen."),
    FW_TEXT("GeometryTexts", "Diese Einstellung wird dann in Form der 2 markanten Punkte in der Datei gespeichert."),
};
// The value behind this label is kept between 0 and 9999 mm by `FormSizeCoupling`.
inline constexpr UiText kWidthLabel = FW_TEXT("GeometryTexts", "Breite:");
// With the aspect kept, a new height changes the width as well, not only the other way round.
inline constexpr UiText kHeightLabel = FW_TEXT("GeometryTexts", "Höhe:");
// A plain C string, not a `UiText`, so it can be used without going through `text`.
inline constexpr const char* kMmUnit = "mm";
// Ticking adapts the height to the width, never the width to the height; a height typed before may
// be lost by it.
inline constexpr UiText kKeepAspect = FW_TEXT("GeometryTexts", "Seitenverhältnis automatisch beibehalten");
// The ampersand marks the letter for the keyboard shortcut. Texts that mention the button leave it
// out, because it would appear there as an ordinary character.
inline constexpr UiText kTakeOver = FW_TEXT("GeometryTexts", "&Übernehmen");

// "Profi Modus" page.
inline constexpr UiText kModeGroup = FW_TEXT("GeometryTexts", "Modus");
// Quoted word for word in step 1 of `kExplanationText`.
inline constexpr UiText kSelectPoint1 = FW_TEXT("GeometryTexts", "1. markanten Punkt festlegen");
// Quoted word for word in step 4 of `kExplanationText`.
inline constexpr UiText kSelectPoint2 = FW_TEXT("GeometryTexts", "2. markanten Punkt festlegen");
// Measured from the edge of the paper, not of the image. The two points need different values
// here, otherwise the check reports them as partly equal.
inline constexpr UiText kLeftDistance = FW_TEXT("GeometryTexts", "Abstand vom linken Rand in mm:");
// The same holds downwards: the top distances of the two points must differ. One point's left and
// top distance may well be the same number.
inline constexpr UiText kTopDistance = FW_TEXT("GeometryTexts", "Abstand vom oberen Rand in mm:");
// The explanation mentions this control as "Zoom", without the colon.
inline constexpr UiText kZoomLabel = FW_TEXT("GeometryTexts", "Zoom:");
// Only the view is meant: `PointView::pressAt` divides a click by the current scale, so points are
// stored in image pixels at any zoom.
inline constexpr UiText kZoomHint = FW_TEXT("GeometryTexts", "Dient der Vergrößerung und Verkleinerung der Ansicht des Bildes");
inline constexpr UiText kExplanationHint = FW_TEXT("GeometryTexts", "Bitte lesen Sie sich diese Erklärung vollständig durch!");

// The explanation beside the point view: what the two points are, and which page to use when.
inline constexpr UiText kExplanationText = FW_TEXT("GeometryTexts",
    "Wozu zwei markante Punkte?\n"
    "Die Formularfelder werden in Bildpunkten (Pixeln) auf dem eingescannten Bild gezeichnet. Gedruckt wird "
    "aber auf echtes Papier, in Millimetern. Damit jeder Wert genau in sein Kästchen auf dem Papierformular "
    "fällt, muss Feldwerk wissen, wie Bild und Papier zusammenhängen. Dazu dienen zwei markante Punkte: Von "
    "jedem kennt das Programm die Lage auf dem Bild und den Abstand vom linken und vom oberen Rand des "
    "Papiers. Daraus berechnet es für die Breite und für die Höhe getrennt, wie viele Millimeter ein "
    "Bildpunkt auf dem Papier sind.\n"
    "\n"
    "Easy Modus - für Bilder ohne Rand\n"
    "Wenn Sie den Rand unter \"Retuschieren\" exakt an den Kanten des Formulars abgeschnitten haben, geben "
    "Sie im Easy Modus nur die Breite und die Höhe des Papierformulars in mm ein (z. B. 210 x 297 für DIN A4) "
    "und klicken auf \"Übernehmen\". Die Punkte liegen dann auf der linken oberen und der rechten unteren "
    "Ecke des Bildes. Das ist der schnellste und sicherste Weg.\n"
    "\n"
    "Profi Modus - für Bilder mit Rand\n"
    "Wenn das Bild noch einen Rand hat oder die Kanten des Formulars nicht sauber zu erkennen sind, legen Sie "
    "die Punkte hier selbst fest:\n"
    "1. Wählen Sie \"1. markanten Punkt festlegen\".\n"
    "2. Klicken Sie im Bild auf eine gut erkennbare Stelle möglichst weit links oben, z. B. die Ecke eines "
    "gedruckten Rahmens. Das Kreuz im gepunkteten Quadrat zeigt, wo der Punkt liegt. Mit \"Zoom\" vergrößern "
    "Sie die Ansicht, um genauer zu treffen.\n"
    "3. Messen Sie mit einem Lineal auf dem Papierformular, wie weit diese Stelle vom linken und vom oberen "
    "Rand des Papiers entfernt ist, und tragen Sie beide Werte in mm ein.\n"
    "4. Wählen Sie \"2. markanten Punkt festlegen\" und verfahren Sie ebenso mit einer Stelle möglichst weit "
    "rechts unten.\n"
    "\n"
    "Worauf es ankommt\n"
    "- Je weiter die beiden Punkte auseinander liegen, desto genauer wird der Druck. Sie sollten waagerecht "
    "und senkrecht jeweils mehr als die halbe Bildgröße voneinander entfernt sein.\n"
    "- Die beiden Punkte dürfen weder in derselben Spalte noch in derselben Zeile des Bildes liegen, und ihre "
    "Abstände in mm müssen sich in beiden Richtungen unterscheiden.\n"
    "- Ein Klick neben das Bild legt einen Punkt außerhalb des Bildes fest; das ist erlaubt, aber selten "
    "gewollt.\n"
    "- Wenn Sie das Bild später drehen, zuschneiden oder in der Größe ändern, müssen Sie die Punkte neu "
    "festlegen.\n"
    "Die Punkte werden mit dem Formular gespeichert. Vor dem Drucken prüft Feldwerk, ob sie zusammenpassen, "
    "und meldet sich, wenn nicht.");

// The remedy that ends every message of the geometry check.
inline constexpr UiText kRemedy = FW_TEXT("GeometryTexts",
    "Entweder das Formular wurde mit Rand gescannt und der Rand muss erst abgeschnitten werden. "
    "Wenn der Rand entfernt ist, kann einfach die Breite und Höhe des Formulars eingestellt werden und "
    "es muss nur auf übernehmen geklickt werden. "
    "Falls der Rand nicht abgeschnitten werden soll, reicht es nicht die Breite und Höhe einzugeben, "
    "hier müssen dann unter Größe festlegen/Profi Modus die 2 markanten Punkte von Hand festgelegt werden.");

// The heads of the four messages; each is followed directly by the remedy.
inline constexpr UiText kPointsEqualHead = FW_TEXT("GeometryTexts",
    "Sie haben die Daten für die 2 markanten Punkte nicht korrekt eingegeben. Die Koordinaten bzw. Abstände "
    "sind teilweise gleich! Bitte klicken Sie unter \"Größe festlegen\" im Easy-Modus auf \"Übernehmen\"! ");
// %1 is the smaller scale in per cent of the larger.
inline constexpr UiText kAspectHead = FW_TEXT("GeometryTexts",
    "Sie haben die Daten für die 2 markanten Punkte nicht korrekt eingegeben oder das Formular ist verdreht. "
    "Das Seitenverhältnis stimmt nur zu %1 Prozent! Bitte klicken Sie unter \"Größe festlegen\" im Easy-Modus auf "
    "\"Übernehmen\"! Trotzdem fortfahren? ");
// Ends with a space, as the other heads do, because the remedy is joined on without a separator.
// The question therefore stands in the middle of the finished message and is answered by its OK
// and Cancel buttons. OK here can still be followed by the vertical message, so each has to be
// understandable alone.
inline constexpr UiText kHorizontalTooCloseHead = FW_TEXT("GeometryTexts",
    "Sie haben die Daten für die 2 markanten Punkte nicht korrekt eingegeben. Der Abstand der zwei markanten "
    "Punkte in horizontaler Richtung ist zu klein! Bitte klicken Sie unter \"Größe festlegen\" im Easy-Modus "
    "auf \"Übernehmen\"! Trotzdem fortfahren? ");
// Belongs to the last test; OK here lets the whole check pass.
inline constexpr UiText kVerticalTooCloseHead = FW_TEXT("GeometryTexts",
    "Sie haben die Daten für die 2 markanten Punkte nicht korrekt eingegeben. Der Abstand der zwei markanten "
    "Punkte in vertikaler Richtung ist zu klein! Bitte klicken Sie unter \"Größe festlegen\" im Easy-Modus "
    "auf \"Übernehmen\"! Trotzdem fortfahren? ");

// The one place all messages take their advice from, so a change to it reaches each of them.
inline std::string remedy() { return text(kRemedy); }

// M1: coordinates or distances equal.
inline std::string pointsEqualMessage() { return text(kPointsEqualHead) + remedy(); }
// M2: the smaller scale is only `aspectPercent` per cent of the larger.
inline std::string aspectMessage(int aspectPercent)
{
    // 87 fills the placeholder as "nur zu 87 Prozent". Since the value was cut and not rounded,
    // 89.9 appears as 89, and the message never shows the 90 that would have passed. Only the head
    // gets the argument; the remedy has no placeholder.
    return text(kAspectHead, {std::to_string(aspectPercent)}) + remedy();
}
// M3 and M4: the points lie too close together.
inline std::string horizontalTooCloseMessage() { return text(kHorizontalTooCloseHead) + remedy(); }
// Takes no number, unlike the aspect message: the text says only that the distance is too small,
// not by how much.
inline std::string verticalTooCloseMessage() { return text(kVerticalTooCloseHead) + remedy(); }

}  // namespace GeometryTexts
