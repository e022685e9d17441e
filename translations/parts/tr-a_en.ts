<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AcquireTexts</name>
    <message>
        <source>Zum Scannen das Programm scanimage anstatt der eingebauten SANE-Schnittstelle benutzen</source>
        <translation>Scan with the scanimage program instead of the built-in SANE interface</translation>
    </message>
    <message>
        <source>Gerät wählen</source>
        <translation>Select device</translation>
    </message>
    <message>
        <source>Scannen</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um das Benutzerinterface des Gerätes zu starten</source>
        <translation>Click here to start the device&apos;s user interface</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um das Gerät zu wählen, von dem das Bild geholt werden soll</source>
        <translation>Click here to select the device to get the picture from</translation>
    </message>
    <message>
        <source>Bild öffnen...</source>
        <translation>Open picture...</translation>
    </message>
    <message>
        <source>Lädt ein Bild - Alternative zum scannen</source>
        <translation>Loads a picture - an alternative to scanning</translation>
    </message>
    <message>
        <source>Bild Speichern &amp;unter...</source>
        <translation>Save picture &amp;as...</translation>
    </message>
    <message>
        <source>Bild in einer Datei speichern</source>
        <translation>Save the picture to a file</translation>
    </message>
    <message>
        <source>Zeigt eine Vorschau des geladenen Bildes</source>
        <translation>Shows a preview of the loaded picture</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geladen werden!</source>
        <translation>The file could not be loaded!</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht unter &quot;%1&quot; gespeichert werden.
%2
Eine bereits vorhandene Datei dieses Namens ist unverändert geblieben.</source>
        <translation>The picture could not be saved as &quot;%1&quot;.
%2
An existing file of this name has been left unchanged.</translation>
    </message>
    <message>
        <source>Could not load image: %1</source>
        <translation>Could not load image: %1</translation>
    </message>
    <message>
        <source>dd</source>
        <translation>dd</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Es wurde kein Scanner gefunden. Bitte prüfen Sie, ob der Scanner angeschlossen und eingeschaltet ist.</source>
        <translation>No scanner was found. Please check that the scanner is connected and switched on.</translation>
    </message>
    <message>
        <source>Es läuft bereits ein Scanvorgang.</source>
        <translation>A scan is already running.</translation>
    </message>
    <message>
        <source>Der Scanvorgang wurde abgebrochen. Das Bild wurde nicht verändert.</source>
        <translation>The scan was cancelled. The picture has not been changed.</translation>
    </message>
    <message>
        <source>Die Scannerschnittstelle (SANE) konnte nicht gestartet werden: %1</source>
        <translation>The scanner interface (SANE) could not be started: %1</translation>
    </message>
    <message>
        <source>Für das gescannte Bild ist nicht genug Speicher vorhanden.</source>
        <translation>There is not enough memory for the scanned picture.</translation>
    </message>
    <message>
        <source>Das gescannte Bild ist zu groß. Bitte wählen Sie eine kleinere Auflösung oder einen kleineren Bereich.</source>
        <translation>The scanned picture is too large. Please choose a lower resolution or a smaller area.</translation>
    </message>
    <message>
        <source>Der Scanner liefert ein Bildformat, das nicht unterstützt wird.</source>
        <translation>The scanner delivers a picture format that is not supported.</translation>
    </message>
    <message>
        <source>Der Scanner hat keine Bilddaten geliefert.</source>
        <translation>The scanner delivered no picture data.</translation>
    </message>
    <message>
        <source>Der Scanner &quot;%1&quot; konnte nicht geöffnet werden: %2</source>
        <translation>The scanner &quot;%1&quot; could not be opened: %2</translation>
    </message>
    <message>
        <source>Beim Scannen ist ein Fehler aufgetreten: %1 Das Bild wurde nicht verändert.</source>
        <translation>An error occurred while scanning: %1 The picture has not been changed.</translation>
    </message>
    <message>
        <source>Die Einstellung &quot;%1&quot; wurde vom Scanner nicht angenommen: %2</source>
        <translation>The scanner did not accept the setting &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Scanner wählen</source>
        <translation>Select scanner</translation>
    </message>
    <message>
        <source>Wählen Sie das Gerät, von dem das Bild geholt werden soll:</source>
        <translation>Select the device to get the picture from:</translation>
    </message>
    <message>
        <source>Scannereinstellungen</source>
        <translation>Scanner settings</translation>
    </message>
    <message>
        <source>Grundeinstellungen</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>Weitere Einstellungen</source>
        <translation>More settings</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Scanbereich:</source>
        <translation>Scan area:</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>&amp;Scannen</source>
        <translation>&amp;Scan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Vorschau wird gescannt...</source>
        <translation>Scanning preview...</translation>
    </message>
    <message>
        <source>Ziehen Sie mit der Maus den Bereich auf, der gescannt werden soll.</source>
        <translation>Drag with the mouse to mark the area to be scanned.</translation>
    </message>
    <message>
        <source>Es wird gescannt...</source>
        <translation>Scanning...</translation>
    </message>
    <message>
        <source>Scanner werden gesucht...</source>
        <translation>Looking for scanners...</translation>
    </message>
    <message>
        <source> (erweitert)</source>
        <translation> (advanced)</translation>
    </message>
    <message>
        <source>Erweitert</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>(%1 Werte)</source>
        <translation>(%1 values)</translation>
    </message>
    <message>
        <source>Kein Fehler.</source>
        <translation>No error.</translation>
    </message>
    <message>
        <source>Der Vorgang wird vom Scanner nicht unterstützt.</source>
        <translation>The scanner does not support this operation.</translation>
    </message>
    <message>
        <source>Der Vorgang wurde abgebrochen.</source>
        <translation>The operation was cancelled.</translation>
    </message>
    <message>
        <source>Der Scanner ist belegt.</source>
        <translation>The scanner is busy.</translation>
    </message>
    <message>
        <source>Ungültige Einstellung.</source>
        <translation>Invalid setting.</translation>
    </message>
    <message>
        <source>Keine weiteren Daten.</source>
        <translation>No more data.</translation>
    </message>
    <message>
        <source>Papierstau im Dokumenteneinzug.</source>
        <translation>Paper jam in the document feeder.</translation>
    </message>
    <message>
        <source>Im Dokumenteneinzug liegt kein Blatt.</source>
        <translation>There is no sheet in the document feeder.</translation>
    </message>
    <message>
        <source>Die Abdeckung des Scanners ist offen.</source>
        <translation>The scanner&apos;s cover is open.</translation>
    </message>
    <message>
        <source>Fehler bei der Verbindung zum Scanner (wurde er ausgeschaltet oder getrennt?).</source>
        <translation>Error in the connection to the scanner (was it switched off or disconnected?).</translation>
    </message>
    <message>
        <source>Nicht genug Speicher.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Zugriff verweigert.</source>
        <translation>Access denied.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler (%1).</source>
        <translation>Unknown error (%1).</translation>
    </message>
    <message>
        <source>%1: nicht gefunden</source>
        <translation>%1: not found</translation>
    </message>
    <message>
        <source>%1 ist mit einem Fehler beendet worden.</source>
        <translation>%1 ended with an error.</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>bits</translation>
    </message>
</context>
<context>
    <name>DepthTexts</name>
    <message>
        <source>Farben...</source>
        <translation>Colours...</translation>
    </message>
    <message>
        <source>Hiermit können Sie die Farbtiefe des Bildes anpassen</source>
        <translation>Adjusts the picture&apos;s colour depth</translation>
    </message>
    <message>
        <source>Anzahl der Farben ändern</source>
        <translation>Change number of colours</translation>
    </message>
    <message>
        <source>1 Bit - 2 Farben</source>
        <translation>1 bit - 2 colours</translation>
    </message>
    <message>
        <source>4 Bit - 16 Farben</source>
        <translation>4 bits - 16 colours</translation>
    </message>
    <message>
        <source>8 Bit - 256 Farben</source>
        <translation>8 bits - 256 colours</translation>
    </message>
    <message>
        <source>24 Bit - 16,7 Mill. Farben</source>
        <translation>24 bits - 16.7 million colours</translation>
    </message>
    <message>
        <source>Info: Je mehr Farben, desto größer der Speicherbedarf!</source>
        <translation>Note: the more colours, the more memory is needed!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Farbtiefe verkleinern...</source>
        <translation>Reduce colour depth...</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>&amp;Optimierte Palette</source>
        <translation>&amp;Optimised palette</translation>
    </message>
    <message>
        <source>&amp;Standard-Palette</source>
        <translation>&amp;Standard palette</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Am besten &amp;passende Farbe</source>
        <translation>Closest &amp;matching colour</translation>
    </message>
    <message>
        <source>&amp;Dithering für Standard-Palette</source>
        <translation>&amp;Dithering for the standard palette</translation>
    </message>
    <message>
        <source>&amp;Floyd-Steinberg Fehlerverteilung</source>
        <translation>&amp;Floyd-Steinberg error diffusion</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Systemfarben einbinden</source>
        <translation>Include &amp;system colours</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>ungültige Farbtiefe in %1 (möglich: 1, 4, 8, 24)</source>
        <translation>invalid colour depth in %1 (possible: 1, 4, 8, 24)</translation>
    </message>
    <message>
        <source>unbekannte Angabe in %1 (möglich: standard, nearest, halftone, fs, no-windows-colours)</source>
        <translation>unknown option in %1 (possible: standard, nearest, halftone, fs, no-windows-colours)</translation>
    </message>
    <message>
        <source>doppelte Angabe in %1</source>
        <translation>option given twice in %1</translation>
    </message>
    <message>
        <source>nur eine Methode (nearest, halftone, fs) möglich: %1</source>
        <translation>only one method (nearest, halftone, fs) possible: %1</translation>
    </message>
    <message>
        <source>standard gilt nur für 4 und 8 Bit: %1</source>
        <translation>standard applies only to 4 and 8 bits: %1</translation>
    </message>
    <message>
        <source>halftone gilt nur für 8 Bit mit standard: %1</source>
        <translation>halftone applies only to 8 bits with standard: %1</translation>
    </message>
    <message>
        <source>no-windows-colours gilt nur für 8 Bit mit optimierter Palette: %1</source>
        <translation>no-windows-colours applies only to 8 bits with an optimised palette: %1</translation>
    </message>
    <message>
        <source>24 Bit nimmt keine weiteren Angaben: %1</source>
        <translation>24 bits takes no further options: %1</translation>
    </message>
    <message>
        <source>Farbtiefe konnte nicht geändert werden: %1 -&gt; %2 Bit</source>
        <translation>The colour depth could not be changed: %1 -&gt; %2 bits</translation>
    </message>
</context>
<context>
    <name>DocumentTexts</name>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Neues Formular erstellen</source>
        <translation>Create a new form</translation>
    </message>
    <message>
        <source>Alle nicht gesicherten Daten gehen verloren! Wollen Sie fortfahren?</source>
        <translation>All unsaved data will be lost! Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>FormFileTexts</name>
    <message>
        <source>Formulare|*.frm</source>
        <translation>Forms|*.frm</translation>
    </message>
    <message>
        <source>Die Datei ist nicht vorhanden oder kann nicht gelesen werden.</source>
        <translation>The file does not exist or cannot be read.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät, eine benannte Pipe oder ein Socket.</source>
        <translation>This is not a regular file but a folder, a device, a named pipe or a socket.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Formulardatei.</source>
        <translation>The file is not a form file.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder unvollständig.</source>
        <translation>The file is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Es ist nicht genügend Arbeitsspeicher frei.</source>
        <translation>There is not enough free memory.</translation>
    </message>
    <message>
        <source>Im Ordner kann keine Datei angelegt werden (fehlende Schreibrechte oder Ordner nicht vorhanden).</source>
        <translation>No file can be created in the folder (no permission to write, or the folder does not exist).</translation>
    </message>
    <message>
        <source>Beim Schreiben ist ein Fehler aufgetreten (ist der Datenträger voll?).</source>
        <translation>An error occurred while writing (is the disk full?).</translation>
    </message>
    <message>
        <source>Die vorhandene Datei konnte nicht ersetzt werden.</source>
        <translation>The existing file could not be replaced.</translation>
    </message>
    <message>
        <source>Formular konnte nicht geöffnet werden.
&quot;%1&quot;: %2</source>
        <translation>The form could not be opened.
&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Formular konnte nicht unter &quot;%1&quot; gespeichert werden.
%2
Eine bereits vorhandene Datei dieses Namens ist unverändert geblieben.</source>
        <translation>The form could not be saved as &quot;%1&quot;.
%2
An existing file of this name has been left unchanged.</translation>
    </message>
</context>
<context>
    <name>GeometryTexts</name>
    <message>
        <source>Easy Modus</source>
        <translation>Easy mode</translation>
    </message>
    <message>
        <source>Profi Modus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Größe festlegen - Breite und die Höhe des Formulars in mm einstellen und auf &quot;Übernehmen&quot; klicken</source>
        <translation>Set size - enter the width and height of the form in mm and click &quot;Apply&quot;</translation>
    </message>
    <message>
        <source>Größe festlegen - Sehr wichtig! Sie müssen nun zwei Punkte festlegen - Siehe Beschreibung</source>
        <translation>Set size - Very important! You must now set two points - see the description</translation>
    </message>
    <message>
        <source>Im Easy-Modus müssen Sie nur die Breite und die Höhe des Formulars eingeben und die markanten Punkte werden für Sie gesetzt.</source>
        <translation>In easy mode you only enter the width and height of the form, and the reference points are set for you.</translation>
    </message>
    <message>
        <source>Beachten Sie, dass Sie in diesem Modus die Ränder des Formulars exakt abgeschnitten haben müssen.</source>
        <translation>Note that in this mode the margins must have been cropped exactly at the edges of the form.</translation>
    </message>
    <message>
        <source>Diese Einstellung wird dann in Form der 2 markanten Punkte in der Datei gespeichert.</source>
        <translation>This setting is then saved in the file as the 2 reference points.</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Seitenverhältnis automatisch beibehalten</source>
        <translation>Keep aspect ratio automatically</translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>1. markanten Punkt festlegen</source>
        <translation>Set 1st reference point</translation>
    </message>
    <message>
        <source>2. markanten Punkt festlegen</source>
        <translation>Set 2nd reference point</translation>
    </message>
    <message>
        <source>Abstand vom linken Rand in mm:</source>
        <translation>Distance from the left edge in mm:</translation>
    </message>
    <message>
        <source>Abstand vom oberen Rand in mm:</source>
        <translation>Distance from the top edge in mm:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Dient der Vergrößerung und Verkleinerung der Ansicht des Bildes</source>
        <translation>Zooms the view of the picture in and out</translation>
    </message>
    <message>
        <source>Bitte lesen Sie sich diese Erklärung vollständig durch!</source>
        <translation>Please read this explanation in full!</translation>
    </message>
    <message>
        <source>Wozu zwei markante Punkte?
Die Formularfelder werden in Bildpunkten (Pixeln) auf dem eingescannten Bild gezeichnet. Gedruckt wird aber auf echtes Papier, in Millimetern. Damit jeder Wert genau in sein Kästchen auf dem Papierformular fällt, muss Feldwerk wissen, wie Bild und Papier zusammenhängen. Dazu dienen zwei markante Punkte: Von jedem kennt das Programm die Lage auf dem Bild und den Abstand vom linken und vom oberen Rand des Papiers. Daraus berechnet es für die Breite und für die Höhe getrennt, wie viele Millimeter ein Bildpunkt auf dem Papier sind.

Easy Modus - für Bilder ohne Rand
Wenn Sie den Rand unter &quot;Retuschieren&quot; exakt an den Kanten des Formulars abgeschnitten haben, geben Sie im Easy Modus nur die Breite und die Höhe des Papierformulars in mm ein (z. B. 210 x 297 für DIN A4) und klicken auf &quot;Übernehmen&quot;. Die Punkte liegen dann auf der linken oberen und der rechten unteren Ecke des Bildes. Das ist der schnellste und sicherste Weg.

Profi Modus - für Bilder mit Rand
Wenn das Bild noch einen Rand hat oder die Kanten des Formulars nicht sauber zu erkennen sind, legen Sie die Punkte hier selbst fest:
1. Wählen Sie &quot;1. markanten Punkt festlegen&quot;.
2. Klicken Sie im Bild auf eine gut erkennbare Stelle möglichst weit links oben, z. B. die Ecke eines gedruckten Rahmens. Das Kreuz im gepunkteten Quadrat zeigt, wo der Punkt liegt. Mit &quot;Zoom&quot; vergrößern Sie die Ansicht, um genauer zu treffen.
3. Messen Sie mit einem Lineal auf dem Papierformular, wie weit diese Stelle vom linken und vom oberen Rand des Papiers entfernt ist, und tragen Sie beide Werte in mm ein.
4. Wählen Sie &quot;2. markanten Punkt festlegen&quot; und verfahren Sie ebenso mit einer Stelle möglichst weit rechts unten.

Worauf es ankommt
- Je weiter die beiden Punkte auseinander liegen, desto genauer wird der Druck. Sie sollten waagerecht und senkrecht jeweils mehr als die halbe Bildgröße voneinander entfernt sein.
- Die beiden Punkte dürfen weder in derselben Spalte noch in derselben Zeile des Bildes liegen, und ihre Abstände in mm müssen sich in beiden Richtungen unterscheiden.
- Ein Klick neben das Bild legt einen Punkt außerhalb des Bildes fest; das ist erlaubt, aber selten gewollt.
- Wenn Sie das Bild später drehen, zuschneiden oder in der Größe ändern, müssen Sie die Punkte neu festlegen.
Die Punkte werden mit dem Formular gespeichert. Vor dem Drucken prüft Feldwerk, ob sie zusammenpassen, und meldet sich, wenn nicht.</source>
        <translation>Why two reference points?
The form fields are drawn in pixels on the scanned picture, but printing happens on real paper, in millimetres. For every value to land exactly in its box on the paper form, Feldwerk must know how picture and paper relate. That is what the two reference points are for: for each of them the program knows its position on the picture and its distance from the left and the top edge of the paper. From these it works out, separately for the width and the height, how many millimetres one pixel is on the paper.

Easy mode - for pictures without a margin
If you have cropped the margin under &quot;Retouch&quot; exactly at the edges of the form, in easy mode you only enter the width and height of the paper form in mm (e.g. 210 x 297 for A4) and click &quot;Apply&quot;. The points then lie on the top left and the bottom right corner of the picture. This is the quickest and safest way.

Expert mode - for pictures with a margin
If the picture still has a margin or the edges of the form cannot be made out clearly, set the points yourself here:
1. Choose &quot;Set 1st reference point&quot;.
2. Click on a clearly visible spot in the picture as far to the top left as possible, e.g. the corner of a printed frame. The cross in the dotted square shows where the point lies. Use &quot;Zoom&quot; to enlarge the view and hit the spot more precisely.
3. Measure with a ruler on the paper form how far this spot is from the left and the top edge of the paper, and enter both values in mm.
4. Choose &quot;Set 2nd reference point&quot; and do the same with a spot as far to the bottom right as possible.

What matters
- The further apart the two points are, the more precise the print. They should be more than half the picture size apart both horizontally and vertically.
- The two points must lie neither in the same column nor in the same row of the picture, and their distances in mm must differ in both directions.
- A click beside the picture sets a point outside the picture; that is allowed but rarely wanted.
- If you later turn, crop or resize the picture, you must set the points again.
The points are saved with the form. Before printing, Feldwerk checks whether they fit together and tells you if they do not.</translation>
    </message>
    <message>
        <source>Entweder der Formular wurde mit Rand gescannt und der Rand muss erst abgeschnitten werden. Wenn der Rand entfernt ist, kann einfach die Breite und Höhe des Formulars eingestellt werden und es muss nur auf übernehmen geklickt werden. Falls der Rand nicht abgeschnitten werden soll, reicht es nicht die Breite und Höhe einzugeben, hier müssen dann unter Größe festlegen/Profi Modus die 2 markanten Punkte von Hand festgelegt werden.</source>
        <translation>Either the form was scanned with a margin and the margin must first be cropped. Once the margin is removed, simply enter the width and height of the form and click Apply. If the margin is not to be cropped, entering the width and height is not enough; the 2 reference points must then be set by hand under Set size/Expert mode.</translation>
    </message>
    <message>
        <source>Sie haben die Daten für die 2 markanten Punkte nicht korrekt eingegeben. Die Koordinaten bzw. Abstände sind teilweise gleich! Bitte klicken Sie unter &quot;Größe festlegen&quot; im Easy-Modus auf &quot;Übernehmen&quot;! </source>
        <translation>You have not entered the data for the 2 reference points correctly. Some of the coordinates or distances are equal! Please click &quot;Apply&quot; under &quot;Set size&quot; in easy mode! </translation>
    </message>
    <message>
        <source>Sie haben die Daten für die 2 markanten Punkte nicht korrekt eingegeben oder das Formular ist verdreht. Das Seitenverhältnis stimmt nur zu %1 Prozent! Bitte klicken Sie unter &quot;Größe festlegen&quot; im Easy-Modus auf &quot;Übernehmen&quot;! Trotzdem fortfahren? </source>
        <translation>You have not entered the data for the 2 reference points correctly, or the form is rotated. The aspect ratio matches only to %1 percent! Please click &quot;Apply&quot; under &quot;Set size&quot; in easy mode! Continue anyway? </translation>
    </message>
    <message>
        <source>Sie haben die Daten für die 2 markanten Punkte nicht korrekt eingegeben. Der Abstand der zwei markanten Punkte in horizontaler Richtung ist zu klein! Bitte klicken Sie unter &quot;Größe festlegen&quot; im Easy-Modus auf &quot;Übernehmen&quot;! Trotzdem fortfahren? </source>
        <translation>You have not entered the data for the 2 reference points correctly. The horizontal distance between the two reference points is too small! Please click &quot;Apply&quot; under &quot;Set size&quot; in easy mode! Continue anyway? </translation>
    </message>
    <message>
        <source>Sie haben die Daten für die 2 markanten Punkte nicht korrekt eingegeben. Der Abstand der zwei markanten Punkte in vertikaler Richtung ist zu klein! Bitte klicken Sie unter &quot;Größe festlegen&quot; im Easy-Modus auf &quot;Übernehmen&quot;! Trotzdem fortfahren? </source>
        <translation>You have not entered the data for the 2 reference points correctly. The vertical distance between the two reference points is too small! Please click &quot;Apply&quot; under &quot;Set size&quot; in easy mode! Continue anyway? </translation>
    </message>
</context>
<context>
    <name>ImageFileTexts</name>
    <message>
        <source>Alle Bilddateien|*.bmp;*.dib;*.rle;*.gif;*.iff;*.lbm;*.jpg;*.jpeg;*.jif;*.jfif;*.pcx;*.tga;*.tif;*.tiff;*.png;*.pnm;*.pbm;*.pgm;*.ppm|Windows-Bitmap (*.bmp;*.dib;*.rle)|*.bmp;*.dib;*.rle|CompuServe GIF (*.gif)|*.gif|Amiga IFF/ILBM (*.iff;*.lbm)|*.iff;*.lbm|JPEG (*.jpg;*.jpeg;*.jif;*.jfif)|*.jpg;*.jpeg;*.jif;*.jfif|ZSoft Paintbrush (*.pcx)|*.pcx|Truevision Targa (*.tga)|*.tga|TIFF (*.tif;*.tiff)|*.tif;*.tiff|Portable Network Graphics (*.png)|*.png|Portable Anymap (*.pnm;*.pbm;*.pgm;*.ppm)|*.pnm;*.pbm;*.pgm;*.ppm|Alle Dateien (*.*)|*.*</source>
        <translation>All picture files|*.bmp;*.dib;*.rle;*.gif;*.iff;*.lbm;*.jpg;*.jpeg;*.jif;*.jfif;*.pcx;*.tga;*.tif;*.tiff;*.png;*.pnm;*.pbm;*.pgm;*.ppm|Windows Bitmap (*.bmp;*.dib;*.rle)|*.bmp;*.dib;*.rle|CompuServe GIF (*.gif)|*.gif|Amiga IFF/ILBM (*.iff;*.lbm)|*.iff;*.lbm|JPEG (*.jpg;*.jpeg;*.jif;*.jfif)|*.jpg;*.jpeg;*.jif;*.jfif|ZSoft Paintbrush (*.pcx)|*.pcx|Truevision Targa (*.tga)|*.tga|TIFF (*.tif;*.tiff)|*.tif;*.tiff|Portable Network Graphics (*.png)|*.png|Portable Anymap (*.pnm;*.pbm;*.pgm;*.ppm)|*.pnm;*.pbm;*.pgm;*.ppm|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Windows-Bitmap (*.bmp)|*.bmp|Windows-DIB (*.dib)|*.dib|CompuServe GIF (*.gif)|*.gif|Amiga IFF (*.iff)|*.iff|JPEG-JFIF (*.jif)|*.jif|JPEG (*.jpg)|*.jpg|Deluxe Paint LBM (*.lbm)|*.lbm|ZSoft Paintbrush (*.pcx)|*.pcx|Windows-Bitmap RLE-komprimiert (*.rle)|*.rle|Truevision Targa (*.tga)|*.tga|TIFF (*.tif)|*.tif|Portable Network Graphics (*.png)|*.png</source>
        <translation>Windows Bitmap (*.bmp)|*.bmp|Windows DIB (*.dib)|*.dib|CompuServe GIF (*.gif)|*.gif|Amiga IFF (*.iff)|*.iff|JPEG JFIF (*.jif)|*.jif|JPEG (*.jpg)|*.jpg|Deluxe Paint LBM (*.lbm)|*.lbm|ZSoft Paintbrush (*.pcx)|*.pcx|Windows Bitmap, RLE-compressed (*.rle)|*.rle|Truevision Targa (*.tga)|*.tga|TIFF (*.tif)|*.tif|Portable Network Graphics (*.png)|*.png</translation>
    </message>
    <message>
        <source>Das Dateiformat wird nicht unterstützt.</source>
        <translation>The file format is not supported.</translation>
    </message>
    <message>
        <source>Die Datei ist unvollständig.</source>
        <translation>The file is incomplete.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt.</source>
        <translation>The file is damaged.</translation>
    </message>
    <message>
        <source>Diese Variante des Dateiformats wird nicht unterstützt.</source>
        <translation>This variant of the file format is not supported.</translation>
    </message>
    <message>
        <source>Das Bild ist zu groß.</source>
        <translation>The picture is too large.</translation>
    </message>
    <message>
        <source>Nicht genügend Arbeitsspeicher für das Bild.</source>
        <translation>Not enough memory for the picture.</translation>
    </message>
    <message>
        <source>Es ist kein Bild vorhanden.</source>
        <translation>There is no picture.</translation>
    </message>
    <message>
        <source>Unbekanntes Speicherformat.</source>
        <translation>Unknown save format.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät, eine benannte Pipe oder ein Socket.</source>
        <translation>This is not a regular file but a folder, a device, a named pipe or a socket.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht angelegt werden.</source>
        <translation>The file could not be created.</translation>
    </message>
</context>
<context>
    <name>PdfPageDialog</name>
    <message>
        <source>Seite %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>Das Originalformular bedrucken</source>
        <translation>Print onto the original form</translation>
    </message>
    <message>
        <source>Eingescanntes Formular drucken</source>
        <translation>Print the scanned form</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Print settings</translation>
    </message>
    <message>
        <source>Zu druckende Daten</source>
        <translation>Data to print</translation>
    </message>
    <message>
        <source>Aktueller Datensatz</source>
        <translation>Current record</translation>
    </message>
    <message>
        <source>Namen der Formularfelder als Daten</source>
        <translation>Names of the form fields as data</translation>
    </message>
    <message>
        <source>Gesamten Ausdruck verschieben: Zur Korrektur</source>
        <translation>Shift the whole printout: for correction</translation>
    </message>
    <message>
        <source>Verschiebung nach rechts:</source>
        <translation>Shift to the right:</translation>
    </message>
    <message>
        <source>Verschiebung nach unten:</source>
        <translation>Shift down:</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Go!</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Startet den Druckvorgang! (Strg+P)</source>
        <translation>Starts printing! (Ctrl+P)</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um einen anderen Drucker oder ein anderes Papierformat zu wählen</source>
        <translation>Click here to choose another printer or another paper size</translation>
    </message>
    <message>
        <source>Alle Datensätze drucken...</source>
        <translation>Print all records...</translation>
    </message>
    <message>
        <source>&amp;Vorschau...</source>
        <translation>&amp;Preview...</translation>
    </message>
    <message>
        <source>Drucker kalibrieren...</source>
        <translation>Calibrate printer...</translation>
    </message>
    <message>
        <source>Durch diese Funktion, werden die Ausdrucke sehr genau, führen Sie diesen Test für jeden neuen Drucker durch.</source>
        <translation>This function makes printouts very precise; run this test for every new printer.</translation>
    </message>
    <message>
        <source>Ungültiger Datensatz.</source>
        <translation>Invalid record.</translation>
    </message>
    <message>
        <source>Werte passen nicht</source>
        <translation>Values do not fit</translation>
    </message>
    <message>
        <source>Datensatz %1: „%2“</source>
        <translation>Record %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Dieser Wert passt nicht in sein Feld und würde abgeschnitten gedruckt:

%1
Trotzdem drucken?</source>
        <translation>This value does not fit into its field and would be printed cut off:

%1
Print anyway?</translation>
    </message>
    <message>
        <source>Diese Werte passen nicht in ihre Felder und würden abgeschnitten gedruckt:

%1
Trotzdem drucken?</source>
        <translation>These values do not fit into their fields and would be printed cut off:

%1
Print anyway?</translation>
    </message>
    <message>
        <source>Auf die PDF-Vorlage drucken</source>
        <translation>Print onto the PDF original</translation>
    </message>
    <message>
        <source>Die Werte werden auf die Seite der PDF-Datei gelegt, aus der das Formular stammt: scharf und durchsuchbar.</source>
        <translation>The values are laid onto the page of the PDF file the form comes from: sharp and searchable.</translation>
    </message>
    <message>
        <source>Auf die PDF-Vorlage kann nur in eine PDF-Datei gedruckt werden. Wählen Sie im Druckdialog die Ausgabe in eine Datei.</source>
        <translation>Printing onto the PDF original is possible only into a PDF file. Choose output to a file in the print dialog.</translation>
    </message>
    <message>
        <source>Dieses Formular stammt aus keiner PDF-Datei.</source>
        <translation>This form does not come from a PDF file.</translation>
    </message>
    <message>
        <source>PDF-Formular ausfüllen...</source>
        <translation>Fill in PDF form...</translation>
    </message>
    <message>
        <source>Schreibt die Werte des aktuellen Datensatzes in die Felder der PDF-Datei, aus der das Formular stammt, und speichert sie als neue Datei.</source>
        <translation>Writes the values of the current record into the fields of the PDF file the form comes from and saves it as a new file.</translation>
    </message>
    <message>
        <source>Ausgefülltes PDF-Formular speichern</source>
        <translation>Save filled-in PDF form</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Das ausgefüllte PDF-Formular wurde gespeichert:
%1</source>
        <translation>The filled-in PDF form has been saved:
%1</translation>
    </message>
    <message>
        <source>Feldwerk: Formular</source>
        <translation>Feldwerk: form</translation>
    </message>
    <message>
        <source>Feldwerk Testdruck</source>
        <translation>Feldwerk test print</translation>
    </message>
    <message>
        <source>Druckvorschau...</source>
        <translation>Print preview...</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Enlarge</translation>
    </message>
    <message>
        <source>Drucker kalibrieren - Die Feineinstellung </source>
        <translation>Calibrate printer - fine adjustment </translation>
    </message>
    <message>
        <source>Dies ist eine Feineinstellung des Druckers, die den Ausdruck verschiebt und vergrößert/verkleinert. 
Durch diese Funktion, werden die Ausdrucke sehr genau, führen Sie diesen Test für jeden neuen Drucker durch.</source>
        <translation>This is a fine adjustment of the printer that shifts and enlarges/reduces the printout. 
This function makes printouts very precise; run this test for every new printer.</translation>
    </message>
    <message>
        <source>Testrechteck</source>
        <translation>Test rectangle</translation>
    </message>
    <message>
        <source>Abstand zum linken Seitenrand:</source>
        <translation>Distance from the left edge of the page:</translation>
    </message>
    <message>
        <source>Abstand zum oberen Seitenrand:</source>
        <translation>Distance from the top edge of the page:</translation>
    </message>
    <message>
        <source>Breite des Rechtecks:</source>
        <translation>Width of the rectangle:</translation>
    </message>
    <message>
        <source>Höhe des Rechtecks:</source>
        <translation>Height of the rectangle:</translation>
    </message>
    <message>
        <source>(ca. 3 mm)</source>
        <translation>(about 3 mm)</translation>
    </message>
    <message>
        <source>(ca. 100 mm)</source>
        <translation>(about 100 mm)</translation>
    </message>
    <message>
        <source>Messen Sie auf dem Testrechteck-Ausdruck diese Werte ab und korrigieren Sie die Einstellungen entsprechend.</source>
        <translation>Measure these values on the printed test rectangle and correct the settings accordingly.</translation>
    </message>
    <message>
        <source>Testrechteck drucken...</source>
        <translation>Print test rectangle...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Diese Werte gelten für jeden Drucker ohne eigene Kalibrierung.</source>
        <translation>These values apply to every printer without its own calibration.</translation>
    </message>
    <message>
        <source>Diese Werte gelten für den Drucker &quot;%1&quot;.</source>
        <translation>These values apply to the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Druckauftrag konnte nicht gestartet werden.</source>
        <translation>The print job could not be started.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist bereits vorhanden.
Möchten Sie sie ersetzen?</source>
        <translation>The file &quot;%1&quot; already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Die PDF-Datei „%1“ konnte nicht geschrieben werden.
Eine bereits vorhandene Datei dieses Namens ist unverändert geblieben.</source>
        <translation>The PDF file &quot;%1&quot; could not be written.
An existing file of this name has been left unchanged.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Dieser Drucker kann nicht auf eine PDF-Vorlage drucken.</source>
        <translation>This printer cannot print onto a PDF original.</translation>
    </message>
</context>
<context>
    <name>RasterViewTexts</name>
    <message>
        <source>%1 Pixels</source>
        <translation>%1 pixels</translation>
    </message>
    <message>
        <source>Could not create bitmap.</source>
        <translation>Could not create bitmap.</translation>
    </message>
    <message>
        <source>The device does not support the Funtkion setdibits!</source>
        <translation>The device does not support the function SetDIBits!</translation>
    </message>
    <message>
        <source>The device does not support the function StretchBlt!</source>
        <translation>The device does not support the function StretchBlt!</translation>
    </message>
</context>
<context>
    <name>RetouchTexts</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Dient der Vergrößerung und Verkleinerung der Ansicht des Bildes</source>
        <translation>Zooms the view of the picture in and out</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Datei Menü aufrufen...</source>
        <translation>Open the File menu...</translation>
    </message>
    <message>
        <source>Retusche</source>
        <translation>Retouch</translation>
    </message>
    <message>
        <source>Bild nachbessern...</source>
        <translation>Touch up the picture...</translation>
    </message>
    <message>
        <source>&amp;Speichern unter...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Bild in einer Datei speichern</source>
        <translation>Save the picture to a file</translation>
    </message>
    <message>
        <source>Helligkeit und &amp;Kontrast...</source>
        <translation>Brightness and &amp;contrast...</translation>
    </message>
    <message>
        <source>Läßt Sie die Helligkeit und den Kontrast verändern</source>
        <translation>Lets you change the brightness and contrast</translation>
    </message>
    <message>
        <source>R&amp;otieren...</source>
        <translation>R&amp;otate...</translation>
    </message>
    <message>
        <source>Rotiert das Bild um 90° nach links</source>
        <translation>Rotates the picture 90° to the left</translation>
    </message>
    <message>
        <source>&amp;Horizontal spiegeln</source>
        <translation>Flip &amp;horizontally</translation>
    </message>
    <message>
        <source>Spiegelt das Bild an einer horizontalen Achse</source>
        <translation>Mirrors the picture on a horizontal axis</translation>
    </message>
    <message>
        <source>&amp;Vertikal spiegeln</source>
        <translation>Flip &amp;vertically</translation>
    </message>
    <message>
        <source>Spiegelt das Bild an einer vertikalen Achse</source>
        <translation>Mirrors the picture on a vertical axis</translation>
    </message>
    <message>
        <source>&amp;Rand abschneiden</source>
        <translation>&amp;Crop margin</translation>
    </message>
    <message>
        <source>Schneidet den Rand ab, und läßt das markierte Stück übrig</source>
        <translation>Cuts off the margin and leaves the marked part</translation>
    </message>
    <message>
        <source>&amp;Gerade ausrichten</source>
        <translation>&amp;Straighten</translation>
    </message>
    <message>
        <source>Misst an den gedruckten Linien und Textzeilen, wie schief das Bild liegt, und dreht es gerade</source>
        <translation>Measures from the printed lines and text lines how skewed the picture is, and turns it straight</translation>
    </message>
    <message>
        <source>Auf &amp;Papierkante zuschneiden</source>
        <translation>Crop to &amp;paper edge</translation>
    </message>
    <message>
        <source>Schneidet den Untergrund des Scanners rund um das Blatt ab</source>
        <translation>Cuts off the scanner&apos;s background around the sheet</translation>
    </message>
    <message>
        <source>Das Bild liegt schon gerade (oder seine Schräglage ist nicht zu erkennen). Es bleibt, wie es ist.</source>
        <translation>The picture is already straight (or its skew cannot be detected). It stays as it is.</translation>
    </message>
    <message>
        <source>Um das Blatt ist kein Untergrund des Scanners zu erkennen. Das Bild bleibt, wie es ist.</source>
        <translation>No scanner background can be detected around the sheet. The picture stays as it is.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Fehler: Konnte Bild nicht erstellen! (Zuwenig Speicher?)</source>
        <translation>Error: could not create the picture! (Not enough memory?)</translation>
    </message>
    <message>
        <source>Sie müssen zuerst einen Bereich mit der Maus aufziehen!</source>
        <translation>You must first drag out an area with the mouse!</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bild rotieren...</source>
        <translation>Rotate picture...</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Winkel in Grad</source>
        <translation>Angle in degrees</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>270</source>
        <translation>270</translation>
    </message>
    <message>
        <source>Frei:</source>
        <translation>Free:</translation>
    </message>
    <message>
        <source>&amp;Farbe</source>
        <translation>&amp;Colour</translation>
    </message>
    <message>
        <source>Es ist ein Fehler während des rotierens aufgetreten...</source>
        <translation>An error occurred while rotating...</translation>
    </message>
    <message>
        <source>&amp;Größe...</source>
        <translation>&amp;Size...</translation>
    </message>
    <message>
        <source>Hiermit können Sie die Größe des Bildes anpassen. Beim Vergrößern mit Interpolation werden wahrscheinliche Zwischenfarbwerte berechnet, so dass das Bild weniger grob wirkt.</source>
        <translation>Adjusts the size of the picture. When enlarging with interpolation, likely intermediate colour values are calculated so that the picture looks less coarse.</translation>
    </message>
    <message>
        <source>Größe verändern</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>Neue Breite:</source>
        <translation>New width:</translation>
    </message>
    <message>
        <source>Neue Höhe:</source>
        <translation>New height:</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Farbwerte interpolieren (16,7 Mill. Farben)</source>
        <translation>Interpolate colour values (16.7 million colours)</translation>
    </message>
    <message>
        <source>Fehler beim Ändern der Größe...</source>
        <translation>Error while resizing...</translation>
    </message>
    <message>
        <source>Helligkeit und Kontrast</source>
        <translation>Brightness and contrast</translation>
    </message>
    <message>
        <source>Helligkeit:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Kontrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>&amp;Zurücksetzen</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 und %2 weitere</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Das Feld %1 reichte über den Rand des neuen Bildes hinaus und wurde an den Bildrand angepasst.</source>
        <translation>The field %1 reached beyond the edge of the new picture and was fitted to the picture edge.</translation>
    </message>
    <message>
        <source>Die Felder %1 reichten über den Rand des neuen Bildes hinaus und wurden an den Bildrand angepasst.</source>
        <translation>The fields %1 reached beyond the edge of the new picture and were fitted to the picture edge.</translation>
    </message>
    <message>
        <source>%1 Bitte prüfen Sie seine Lage unter &quot;Formularfelder&quot;.</source>
        <translation>%1 Please check its position under &quot;Form fields&quot;.</translation>
    </message>
    <message>
        <source>%1 Bitte prüfen Sie ihre Lage unter &quot;Formularfelder&quot;.</source>
        <translation>%1 Please check their position under &quot;Form fields&quot;.</translation>
    </message>
</context>
<context>
    <name>SaneTranslations</name>
    <message>
        <source>de</source>
        <translation>en</translation>
    </message>
</context>
</TS>
