<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FieldDetectionTexts</name>
    <message>
        <source>Erkannte Felder übernehmen</source>
        <translation>Keep detected fields</translation>
    </message>
    <message>
        <source>Feld %1</source>
        <translation>Field %1</translation>
    </message>
    <message>
        <source>Kasten</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Kasten, mehrzeilig</source>
        <translation>Box, several lines</translation>
    </message>
    <message>
        <source>Kästchenreihe (%1)</source>
        <translation>Row of cells (%1)</translation>
    </message>
    <message>
        <source>Schreiblinie</source>
        <translation>Write-on line</translation>
    </message>
    <message>
        <source>Felder &amp;erkennen…</source>
        <translation>&amp;Detect fields…</translation>
    </message>
    <message>
        <source>Sucht die gedruckten Kästchen, Kästchenreihen und Schreiblinien des Bildes und schlägt sie als Felder vor.</source>
        <translation>Looks for the printed boxes, rows of cells and write-on lines of the picture and proposes them as fields.</translation>
    </message>
    <message>
        <source>Felder erkennen</source>
        <translation>Detect fields</translation>
    </message>
    <message>
        <source>Es wurden keine Felder erkannt: das Bild zeigt keine freien gedruckten Kästchen oder Schreiblinien.</source>
        <translation>No fields were detected: the picture shows no free printed boxes or write-on lines.</translation>
    </message>
    <message>
        <source>Es ist kein Bild vorhanden, auf dem Felder erkannt werden könnten.</source>
        <translation>There is no picture to detect fields on.</translation>
    </message>
    <message>
        <source>Zu wenig Speicher, um die Felder zu erkennen.</source>
        <translation>Not enough memory to detect the fields.</translation>
    </message>
    <message>
        <source>Erkannte Felder</source>
        <translation>Detected fields</translation>
    </message>
    <message>
        <source>Diese Felder wurden auf dem Bild gefunden und sind dort orange umrandet. Felder mit Häkchen werden übernommen; ein Doppelklick auf einen Namen ändert ihn.</source>
        <translation>These fields were found on the picture and are framed in orange there. Checked fields are kept; double-click a name to change it.</translation>
    </message>
    <message>
        <source>Ohne Texterkennung (Paket tesseract-ocr mit den deutschen Sprachdaten tesseract-ocr-deu) sind die Felder nummeriert statt nach ihrer Beschriftung benannt.</source>
        <translation>Without text recognition (package tesseract-ocr with the German language data tesseract-ocr-deu) the fields are numbered instead of named after their labels.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Schriftgröße</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>&amp;Alle</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>&amp;Keine</source>
        <translation>&amp;None</translation>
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
        <source>detect-fields [--no-ocr] [--old-encoding] EINGABE AUSGABE.frm   die gedruckten Kästchen eines Bildes oder Formulars als Felder übernehmen</source>
        <translation>detect-fields [--no-ocr] [--old-encoding] INPUT OUTPUT.frm   keep the printed boxes of a picture or form as fields</translation>
    </message>
    <message>
        <source>%1 Felder erkannt, gespeichert in %2</source>
        <translation>%1 fields detected, saved in %2</translation>
    </message>
    <message>
        <source>1 Feld erkannt, gespeichert in %1</source>
        <translation>1 field detected, saved in %1</translation>
    </message>
    <message>
        <source>keine Felder erkannt, gespeichert in %1</source>
        <translation>no fields detected, saved in %1</translation>
    </message>
    <message>
        <source>ohne Texterkennung (tesseract-ocr mit tesseract-ocr-deu) sind die Felder nummeriert</source>
        <translation>without text recognition (tesseract-ocr with tesseract-ocr-deu) the fields are numbered</translation>
    </message>
    <message>
        <source>EINGABE und AUSGABE.frm angeben</source>
        <translation>give INPUT and OUTPUT.frm</translation>
    </message>
    <message>
        <source>die Ausgabe %1 muss eine Formulardatei (.frm) sein</source>
        <translation>the output %1 must be a form file (.frm)</translation>
    </message>
    <message>
        <source>%1: Datei nicht gefunden</source>
        <translation>%1: file not found</translation>
    </message>
    <message>
        <source>%1: keine gewöhnliche Datei</source>
        <translation>%1: not a regular file</translation>
    </message>
    <message>
        <source>Ausgabe fehlgeschlagen</source>
        <translation>output failed</translation>
    </message>
    <message>
        <source>%1 enthält kein Bild</source>
        <translation>%1 holds no picture</translation>
    </message>
</context>
</TS>
