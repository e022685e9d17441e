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
    <name>BatchTexts</name>
    <message>
        <source>Formular %1 konnte nicht geöffnet werden. %2</source>
        <translation>Form %1 could not be opened. %2</translation>
    </message>
    <message>
        <source>Formular konnte nicht unter %1 gespeichert werden. %2</source>
        <translation>Form could not be saved as %1. %2</translation>
    </message>
    <message>
        <source>Aufruf: feldwerk-batch BEFEHL [ARGUMENTE]
Feldwerk ohne Fenster: Formulardateien untersuchen, Formulare aus PDF-Seiten anlegen, Bilder umwandeln und scannen, Datensätze drucken.

Befehle:
</source>
        <translation>Usage: feldwerk-batch COMMAND [ARGUMENTS]
Feldwerk without a window: examine form files, make forms from PDF pages, convert and scan pictures, print records.

Commands:
</translation>
    </message>
    <message>
        <source>
  --help       diese Hilfe
  --version    die Programmversion

Rückgabewert: 0 bei Erfolg, 1 bei einem Fehler (mit einer Meldung auf stderr).
</source>
        <translation>
  --help       this help
  --version    the program version

Exit status: 0 on success, 1 on an error (with a message on stderr).
</translation>
    </message>
    <message>
        <source>kein Befehl angegeben (--help zeigt die Befehle)</source>
        <translation>no command given (--help shows the commands)</translation>
    </message>
    <message>
        <source>unbekannter Befehl: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>--page braucht eine Seitennummer</source>
        <translation>--page needs a page number</translation>
    </message>
    <message>
        <source>ungültige Seitennummer %1 (ab 1)</source>
        <translation>invalid page number %1 (from 1)</translation>
    </message>
    <message>
        <source>--dpi braucht eine Auflösung</source>
        <translation>--dpi needs a resolution</translation>
    </message>
    <message>
        <source>ungültige Auflösung %1 (10 bis 2400 dpi)</source>
        <translation>invalid resolution %1 (10 to 2400 dpi)</translation>
    </message>
    <message>
        <source>--depth braucht 1, 8 oder 24</source>
        <translation>--depth needs 1, 8 or 24</translation>
    </message>
    <message>
        <source>ungültige Farbtiefe %1 (1, 8 oder 24)</source>
        <translation>invalid colour depth %1 (1, 8 or 24)</translation>
    </message>
    <message>
        <source>möglich:</source>
        <translation>possible:</translation>
    </message>
    <message>
        <source>unbekanntes Zielformat: %1 (%2)</source>
        <translation>unknown target format: %1 (%2)</translation>
    </message>
    <message>
        <source>print: Werte passen nicht in ihre Felder (--strict)</source>
        <translation>print: values do not fit their fields (--strict)</translation>
    </message>
    <message>
        <source>print: --onto-source druckt in eine PDF-Datei (--pdf) auf die Seite der PDF-Vorlage; --with-image, --landscape, --paper und --calibration passen nicht dazu</source>
        <translation>print: --onto-source prints into a PDF file (--pdf) onto the page of the PDF template; --with-image, --landscape, --paper and --calibration do not go with it</translation>
    </message>
    <message>
        <source>set-fields: Formular, Felderdatei und Ausgabedatei angeben</source>
        <translation>set-fields: give the form, the fields file and the output file</translation>
    </message>
    <message>
        <source>set-fields: %1 ist keine gewöhnliche Datei und wird nicht gelesen.</source>
        <translation>set-fields: %1 is not a regular file and is not read.</translation>
    </message>
    <message>
        <source>set-fields: Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>set-fields: The file %1 could not be read.</translation>
    </message>
    <message>
        <source>set-fields: Die Datei %1 ist zu groß, um gelesen zu werden.</source>
        <translation>set-fields: The file %1 is too large to be read.</translation>
    </message>
    <message>
        <source>set-fields: %1 ist kein gültiges JSON (Fehler bei Byte %2).</source>
        <translation>set-fields: %1 is not valid JSON (error at byte %2).</translation>
    </message>
    <message>
        <source>set-fields: %1 enthält kein JSON-Objekt mit einer Liste „fields“.</source>
        <translation>set-fields: %1 contains no JSON object with a list “fields”.</translation>
    </message>
    <message>
        <source>set-fields: %1 enthält keine Felder; ein Formular ohne Felder kann keine Werte aufnehmen.</source>
        <translation>set-fields: %1 contains no fields; a form without fields cannot take any values.</translation>
    </message>
    <message>
        <source>set-fields: Feld %1</source>
        <translation>set-fields: field %1</translation>
    </message>
    <message>
        <source>set-fields: Feld %1 („%2“)</source>
        <translation>set-fields: field %1 (“%2”)</translation>
    </message>
    <message>
        <source> ist kein JSON-Objekt.</source>
        <translation> is not a JSON object.</translation>
    </message>
    <message>
        <source>: „name“ fehlt, ist leer oder kein Text.</source>
        <translation>: “name” is missing, empty or not a text.</translation>
    </message>
    <message>
        <source>: „rect“ muss vier ganze Zahlen sein [links, oben, rechts, unten].</source>
        <translation>: “rect” must be four whole numbers [left, top, right, bottom].</translation>
    </message>
    <message>
        <source>: im Rechteck liegt links rechts von rechts oder oben unter unten.</source>
        <translation>: in the rectangle, left lies right of right or top lies below bottom.</translation>
    </message>
    <message>
        <source>: das Rechteck liegt nicht auf dem Bild (links und rechts 0 bis %1, oben und unten 0 bis %2).</source>
        <translation>: the rectangle does not lie on the picture (left and right 0 to %1, top and bottom 0 to %2).</translation>
    </message>
    <message>
        <source>: das Rechteck ist kleiner als %1 × %2 Pixel.</source>
        <translation>: the rectangle is smaller than %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>: „%1“ muss eine ganze Zahl von %2 bis %3 sein.</source>
        <translation>: “%1” must be a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>: „font“ muss ein Schriftname sein (ein nicht leerer Text).</source>
        <translation>: “font” must be a font name (a text that is not empty).</translation>
    </message>
    <message>
        <source>: „fit“ muss &quot;clip&quot; oder &quot;shrink&quot; sein.</source>
        <translation>: “fit” must be &quot;clip&quot; or &quot;shrink&quot;.</translation>
    </message>
    <message>
        <source>unerwartetes Argument: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>convert erwartet zwei Dateinamen: EINGABE AUSGABE</source>
        <translation>convert expects two file names: INPUT OUTPUT</translation>
    </message>
    <message>
        <source>convert: --page, --dpi und --depth gelten nur für PDF-Dateien</source>
        <translation>convert: --page, --dpi and --depth apply to PDF files only</translation>
    </message>
    <message>
        <source>convert EINGABE AUSGABE [--page N] [--dpi D] [--depth 1|8|24]   ein Bild oder eine PDF-Seite in das Format der Endung von AUSGABE umwandeln</source>
        <translation>convert INPUT OUTPUT [--page N] [--dpi D] [--depth 1|8|24]   convert a picture or a PDF page into the format of the ending of OUTPUT</translation>
    </message>
    <message>
        <source>export-csv: Formular und CSV-Datei angeben</source>
        <translation>export-csv: give the form and the CSV file</translation>
    </message>
    <message>
        <source>export-csv: Das Formular %1 hat keine Datensätze.</source>
        <translation>export-csv: The form %1 has no records.</translation>
    </message>
    <message>
        <source>export-csv: %1 Mit --utf8 wird die Datei als UTF-8 geschrieben.</source>
        <translation>export-csv: %1 With --utf8 the file is written as UTF-8.</translation>
    </message>
    <message>
        <source>export-csv: Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>export-csv: The file %1 could not be written.</translation>
    </message>
    <message>
        <source>export-csv [--utf8 | --sheet] FORM.frm OUT.csv   Datensätze als CSV-Datei (Windows-1252, mit --utf8 UTF-8, mit --sheet für Tabellenkalkulationen: Kopfzeile, UTF-8)</source>
        <translation>export-csv [--utf8 | --sheet] FORM.frm OUT.csv   records as a CSV file (Windows-1252, with --utf8 UTF-8, with --sheet for spreadsheets: header row, UTF-8)</translation>
    </message>
    <message>
        <source>fill-pdf: --form braucht einen Dateinamen</source>
        <translation>fill-pdf: --form needs a file name</translation>
    </message>
    <message>
        <source>fill-pdf: --csv braucht einen Dateinamen</source>
        <translation>fill-pdf: --csv needs a file name</translation>
    </message>
    <message>
        <source>fill-pdf: --record braucht eine Nummer</source>
        <translation>fill-pdf: --record needs a number</translation>
    </message>
    <message>
        <source>fill-pdf: ungültige Datensatznummer %1</source>
        <translation>fill-pdf: invalid record number %1</translation>
    </message>
    <message>
        <source>fill-pdf: Eingabe- und Ausgabe-PDF angeben</source>
        <translation>fill-pdf: give the input and the output PDF</translation>
    </message>
    <message>
        <source>fill-pdf: genau eines von --form FORMULAR oder --csv DATEN angeben</source>
        <translation>fill-pdf: give exactly one of --form FORM or --csv DATA</translation>
    </message>
    <message>
        <source>fill-pdf: --record und --all schließen einander aus</source>
        <translation>fill-pdf: --record and --all exclude each other</translation>
    </message>
    <message>
        <source>fill-pdf: Das Formular %1 hat keinen Datensatz.</source>
        <translation>fill-pdf: The form %1 has no record.</translation>
    </message>
    <message>
        <source>fill-pdf: Das Formular hat keinen Datensatz %1 (Datensätze: %2).</source>
        <translation>fill-pdf: The form has no record %1 (records: %2).</translation>
    </message>
    <message>
        <source>fill-pdf: %1 ist keine gewöhnliche Datei und wird nicht gelesen.</source>
        <translation>fill-pdf: %1 is not a regular file and is not read.</translation>
    </message>
    <message>
        <source>fill-pdf: Die Tabelle hat keine Zeile %1.</source>
        <translation>fill-pdf: The table has no row %1.</translation>
    </message>
    <message>
        <source>fill-pdf: Die Tabelle %1 hat keine Zeile mit Werten.</source>
        <translation>fill-pdf: The table %1 has no row with values.</translation>
    </message>
    <message>
        <source>from-pdf: PDF-Datei und Formulardatei angeben</source>
        <translation>from-pdf: give the PDF file and the form file</translation>
    </message>
    <message>
        <source>from-pdf: die Seite lässt sich nicht als Bild übernehmen</source>
        <translation>from-pdf: the page cannot be taken over as a picture</translation>
    </message>
    <message>
        <source>Hinweis: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>unbekannte Operation &quot;%1&quot;</source>
        <translation>unknown operation &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: keine gewöhnliche Datei</source>
        <translation>%1: not a regular file</translation>
    </message>
    <message>
        <source>%1: Datei nicht gefunden</source>
        <translation>%1: file not found</translation>
    </message>
    <message>
        <source>image erwartet EINGABE AUSGABE und mindestens eine Operation</source>
        <translation>image expects INPUT OUTPUT and at least one operation</translation>
    </message>
    <message>
        <source>image: %1 ist kein Formular; eine Formulardatei (.frm) entsteht nur aus einer Formulardatei (für ein Bild eine Bild-Endung angeben)</source>
        <translation>image: %1 is not a form; a form file (.frm) can only be made from a form file (for a picture give a picture ending)</translation>
    </message>
    <message>
        <source>%1: fehlgeschlagen</source>
        <translation>%1: failed</translation>
    </message>
    <message>
        <source>image [--old-encoding] EINGABE AUSGABE OP...   Bild oder Formular bearbeiten: flip-h flip-v rotate-left rotate-right rotate-180 rotate:WINKEL[:right][:bg=RRGGBB] resize:BxH[:interpolate] crop:L,O,R,U deskew crop-paper brightness:N contrast:N depth:BITS[:standard][:nearest|:halftone|:fs][:no-windows-colours]</source>
        <translation>image [--old-encoding] INPUT OUTPUT OP...   edit a picture or a form: flip-h flip-v rotate-left rotate-right rotate-180 rotate:ANGLE[:right][:bg=RRGGBB] resize:WxH[:interpolate] crop:L,T,R,B deskew crop-paper brightness:N contrast:N depth:BITS[:standard][:nearest|:halftone|:fs][:no-windows-colours]</translation>
    </message>
    <message>
        <source>Formular, CSV-Datei und Ausgabeformular angeben</source>
        <translation>give the form, the CSV file and the output form</translation>
    </message>
    <message>
        <source>Formular, Datendatei und Ausgabeformular angeben</source>
        <translation>give the form, the data file and the output form</translation>
    </message>
    <message>
        <source>Das Formular %1 hat keinen Datensatz; zuerst die Formularfelder übernehmen.</source>
        <translation>The form %1 has no record; take over the form fields first.</translation>
    </message>
    <message>
        <source>import [--separator Z] [--encoding KODIERUNG] [--header yes|no|auto] [--sheet BLATT] [--rows 2-5,9] [--map SPALTE=FELD]... FORM.frm DATEN OUT.frm   je Zeile einer Tabelle (CSV, TSV, .ods, .xlsx) einen Datensatz anhängen</source>
        <translation>import [--separator C] [--encoding ENCODING] [--header yes|no|auto] [--sheet SHEET] [--rows 2-5,9] [--map COLUMN=FIELD]... FORM.frm DATA OUT.frm   append one record for each row of a table (CSV, TSV, .ods, .xlsx)</translation>
    </message>
    <message>
        <source>import-csv FORM.frm IN.csv OUT.frm   je Zeile einen Datensatz anhängen (wie import)</source>
        <translation>import-csv FORM.frm IN.csv OUT.frm   append one record for each row (like import)</translation>
    </message>
    <message>
        <source>info: keine Formulardatei angegeben</source>
        <translation>info: no form file given</translation>
    </message>
    <message>
        <source>info: SHA-256 nicht verfügbar</source>
        <translation>info: SHA-256 not available</translation>
    </message>
    <message>
        <source>info: Ausgabe fehlgeschlagen</source>
        <translation>info: output failed</translation>
    </message>
    <message>
        <source>info [--old-encoding] FORM.frm   das ganze Formular als JSON ausgeben</source>
        <translation>info [--old-encoding] FORM.frm   print the whole form as JSON</translation>
    </message>
    <message>
        <source>print: ungültige Kalibrierung %1 (LINKS,OBEN in 0 bis 6 mm, BREITE,HÖHE in 95 bis 105 mm)</source>
        <translation>print: invalid calibration %1 (LEFT,TOP in 0 to 6 mm, WIDTH,HEIGHT in 95 to 105 mm)</translation>
    </message>
    <message>
        <source>print: unbekanntes Papierformat %1 (möglich: A4, A5, Letter, Legal)</source>
        <translation>print: unknown paper size %1 (possible: A4, A5, Letter, Legal)</translation>
    </message>
    <message>
        <source>print: --pdf braucht einen Dateinamen</source>
        <translation>print: --pdf needs a file name</translation>
    </message>
    <message>
        <source>print: --printer braucht einen Druckernamen</source>
        <translation>print: --printer needs a printer name</translation>
    </message>
    <message>
        <source>print: --csv braucht einen Dateinamen</source>
        <translation>print: --csv needs a file name</translation>
    </message>
    <message>
        <source>print: --record braucht eine Nummer</source>
        <translation>print: --record needs a number</translation>
    </message>
    <message>
        <source>print: --calibration braucht LINKS,OBEN,BREITE,HÖHE</source>
        <translation>print: --calibration needs LEFT,TOP,WIDTH,HEIGHT</translation>
    </message>
    <message>
        <source>print: --paper braucht A4, A5, Letter oder Legal</source>
        <translation>print: --paper needs A4, A5, Letter or Legal</translation>
    </message>
    <message>
        <source>print: keine Formulardatei angegeben</source>
        <translation>print: no form file given</translation>
    </message>
    <message>
        <source>print: genau eines von --pdf DATEI oder --printer NAME angeben</source>
        <translation>print: give exactly one of --pdf FILE or --printer NAME</translation>
    </message>
    <message>
        <source>print: --record und --all schließen einander aus</source>
        <translation>print: --record and --all exclude each other</translation>
    </message>
    <message>
        <source>print: %1 ist keine gewöhnliche Datei und wird nicht gelesen.</source>
        <translation>print: %1 is not a regular file and is not read.</translation>
    </message>
    <message>
        <source>print: Drucker nicht gefunden: %1</source>
        <translation>print: printer not found: %1</translation>
    </message>
    <message>
        <source>print: keine Datensätze zu drucken</source>
        <translation>print: no records to print</translation>
    </message>
    <message>
        <source>print FORMULAR.frm (--pdf AUS.pdf | --printer NAME) [--record N | --all] [--names] [--with-image] [--calibration LINKS,OBEN,BREITE,HÖHE] [--landscape] [--paper A4|A5|Letter|Legal] [--csv DATEN] [--strict] [--onto-source] [Optionen von import]   Datensätze drucken</source>
        <translation>print FORM.frm (--pdf OUT.pdf | --printer NAME) [--record N | --all] [--names] [--with-image] [--calibration LEFT,TOP,WIDTH,HEIGHT] [--landscape] [--paper A4|A5|Letter|Legal] [--csv DATA] [--strict] [--onto-source] [options of import]   print records</translation>
    </message>
    <message>
        <source>resave: Eingabe- und Ausgabedatei angeben</source>
        <translation>resave: give the input and the output file</translation>
    </message>
    <message>
        <source>resave [--old-encoding] IN.frm OUT.frm   Formular lesen und neu schreiben</source>
        <translation>resave [--old-encoding] IN.frm OUT.frm   read a form and write it anew</translation>
    </message>
    <message>
        <source>unbekannter Modus: %1 (Color, Gray oder Lineart)</source>
        <translation>unknown mode: %1 (Color, Gray or Lineart)</translation>
    </message>
    <message>
        <source>ungültige Auflösung: %1</source>
        <translation>invalid resolution: %1</translation>
    </message>
    <message>
        <source>keine Ausgabedatei angegeben</source>
        <translation>no output file given</translation>
    </message>
    <message>
        <source>es wurde kein Scanner gefunden</source>
        <translation>no scanner was found</translation>
    </message>
    <message>
        <source>scan [--device NAME] [--mode Color|Gray|Lineart] [--resolution DPI] AUSGABE   ein Bild scannen (scan --list zeigt die Scanner)</source>
        <translation>scan [--device NAME] [--mode Color|Gray|Lineart] [--resolution DPI] OUTPUT   scan a picture (scan --list shows the scanners)</translation>
    </message>
    <message>
        <source>set-fields FORM.frm FELDER.json OUT.frm   die Felder durch die einer JSON-Datei (wie info sie ausgibt) ersetzen und in die Datensätze übernehmen</source>
        <translation>set-fields FORM.frm FIELDS.json OUT.frm   replace the fields by those of a JSON file (as info prints them) and take them over into the records</translation>
    </message>
    <message>
        <source>--separator braucht ein Trennzeichen: , ; | oder tab</source>
        <translation>--separator needs a separator: , ; | or tab</translation>
    </message>
    <message>
        <source>unbekannte Kodierung %1 (möglich: utf-8, utf-16le, utf-16be, windows-1252)</source>
        <translation>unknown encoding %1 (possible: utf-8, utf-16le, utf-16be, windows-1252)</translation>
    </message>
    <message>
        <source>--header braucht yes, no oder auto</source>
        <translation>--header needs yes, no or auto</translation>
    </message>
    <message>
        <source>--encoding braucht eine Kodierung</source>
        <translation>--encoding needs an encoding</translation>
    </message>
    <message>
        <source>--sheet braucht den Namen eines Tabellenblatts</source>
        <translation>--sheet needs the name of a sheet</translation>
    </message>
    <message>
        <source>--rows braucht Zeilen wie 2-5,9</source>
        <translation>--rows needs rows like 2-5,9</translation>
    </message>
    <message>
        <source>--map braucht Spalte=Feld</source>
        <translation>--map needs column=field</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden.</source>
        <translation>The file %1 could not be opened.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält mehr Daten, als ein Formular aufnehmen kann.</source>
        <translation>The file %1 contains more data than a form can hold.</translation>
    </message>
    <message>
        <source>Es ist nicht genügend Arbeitsspeicher frei.</source>
        <translation>There is not enough free memory.</translation>
    </message>
    <message>
        <source>%1: %2 Mit --header yes|no oder --map Spalte=Feld festlegen.</source>
        <translation>%1: %2 Settle it with --header yes|no or --map column=field.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>The file %1 could not be read.</translation>
    </message>
    <message>
        <source>%1: das neue Bild konnte nicht erstellt werden (zu groß oder zu wenig Speicher)</source>
        <translation>%1: the new picture could not be made (too large or too little memory)</translation>
    </message>
    <message>
        <source>fehlerhafte Operation &quot;%1&quot;: %2</source>
        <translation>malformed operation &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>rotate:WINKEL[:right][:bg=RRGGBB] mit einem Winkel von 0.01 bis 359.99</source>
        <translation>rotate:ANGLE[:right][:bg=RRGGBB] with an angle from 0.01 to 359.99</translation>
    </message>
    <message>
        <source>bg= erwartet sechs Hexziffern RRGGBB</source>
        <translation>bg= expects six hex digits RRGGBB</translation>
    </message>
    <message>
        <source>unbekannter Zusatz &quot;%1&quot; (möglich: right, bg=RRGGBB)</source>
        <translation>unknown addition &quot;%1&quot; (possible: right, bg=RRGGBB)</translation>
    </message>
    <message>
        <source>resize:BREITExHÖHE[:interpolate] mit Seiten von 1 bis 32767</source>
        <translation>resize:WIDTHxHEIGHT[:interpolate] with sides from 1 to 32767</translation>
    </message>
    <message>
        <source>crop:LINKS,OBEN,RECHTS,UNTEN mit LINKS &lt; RECHTS und OBEN &lt; UNTEN</source>
        <translation>crop:LEFT,TOP,RIGHT,BOTTOM with LEFT &lt; RIGHT and TOP &lt; BOTTOM</translation>
    </message>
    <message>
        <source>%1: der Bereich reicht über das Bild hinaus (%2 × %3 Pixel)</source>
        <translation>%1: the area reaches beyond the picture (%2 × %3 pixels)</translation>
    </message>
    <message>
        <source>%1: das neue Bild konnte nicht erstellt werden</source>
        <translation>%1: the new picture could not be made</translation>
    </message>
    <message>
        <source>%1: zu wenig Speicher, um die Schräglage zu messen</source>
        <translation>%1: too little memory to measure the skew</translation>
    </message>
    <message>
        <source>%1: zu wenig Speicher, um das Blatt zu finden</source>
        <translation>%1: too little memory to find the sheet</translation>
    </message>
    <message>
        <source>%1:N mit N von %2 bis %3</source>
        <translation>%1:N with N from %2 to %3</translation>
    </message>
    <message>
        <source>fill-pdf: Werte passen nicht in ihre Felder oder haben Zeichen, die die PDF-Datei nicht zeigen kann (--strict)</source>
        <translation>fill-pdf: values do not fit their fields or have characters the PDF file cannot show (--strict)</translation>
    </message>
    <message>
        <source>fill-pdf: %1 gibt es schon; mit --overwrite wird es ersetzt</source>
        <translation>fill-pdf: %1 exists already; --overwrite replaces it</translation>
    </message>
    <message>
        <source>fill-pdf: %1 ist eine der Eingabedateien und wird nicht überschrieben</source>
        <translation>fill-pdf: %1 is one of the input files and is not overwritten</translation>
    </message>
    <message>
        <source>fill-pdf IN.pdf OUT.pdf (--form FORM.frm [--record N | --all] | --csv DATEN [--record N]) [--flatten] [--merge] [--strict] [--overwrite] [Optionen von import]   die Felder einer ausfüllbaren PDF-Datei ausfüllen (mehrere Datensätze: OUT-001.pdf, … oder mit --merge alle als Seiten einer Datei)</source>
        <translation>fill-pdf IN.pdf OUT.pdf (--form FORM.frm [--record N | --all] | --csv DATA [--record N]) [--flatten] [--merge] [--strict] [--overwrite] [options of import]   fill in the fields of a fillable PDF file (several records: OUT-001.pdf, … or with --merge all as pages of one file)</translation>
    </message>
    <message>
        <source>ausgelassen</source>
        <translation>left out</translation>
    </message>
    <message>
        <source>Feld</source>
        <translation>field</translation>
    </message>
    <message>
        <source>from-pdf IN.pdf OUT.frm [--page N] [--dpi D] [--depth 1|8|24] [--no-fields]   neues Formular aus einer PDF-Seite mit ihren Formularfeldern (ohne Angaben Seite 1 mit 300 dpi in Farbe)</source>
        <translation>from-pdf IN.pdf OUT.frm [--page N] [--dpi D] [--depth 1|8|24] [--no-fields]   new form from a PDF page with its form fields (without options page 1 at 300 dpi in colour)</translation>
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
        <translation>Box, multi-line</translation>
    </message>
    <message>
        <source>Kästchenreihe (%1)</source>
        <translation>Row of boxes (%1)</translation>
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
<context>
    <name>FieldTexts</name>
    <message>
        <source>Felder</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Feldname:</source>
        <translation>Field name:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Dient der Vergrößerung und Verkleinerung der Vorschau</source>
        <translation>Enlarges and reduces the preview</translation>
    </message>
    <message>
        <source>Gitter-Netz Breite:</source>
        <translation>Grid width:</translation>
    </message>
    <message>
        <source>Erlaubt die Plazierung der Objekte nur an durch diese Zahl teilbare Adressen.</source>
        <translation>Places the objects only at positions divisible by this number.</translation>
    </message>
    <message>
        <source>Anklicken bringt Feld nach vorn (Sortierung)</source>
        <translation>Clicking brings a field to the front (order)</translation>
    </message>
    <message>
        <source>Als Datumsfeld benutzen</source>
        <translation>Use as date field</translation>
    </message>
    <message>
        <source>&amp;Liste der Objekte</source>
        <translation>&amp;List of objects</translation>
    </message>
    <message>
        <source>&amp;Standardschrift festlegen...</source>
        <translation>&amp;Set default font...</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Entfernt das Objekt</source>
        <translation>Removes the object</translation>
    </message>
    <message>
        <source>&amp;Duplizieren</source>
        <translation>D&amp;uplicate</translation>
    </message>
    <message>
        <source>Erstellt ein Objekt mit gleichen Eigenschaften</source>
        <translation>Creates an object with the same properties</translation>
    </message>
    <message>
        <source>&amp;Position und Größe...</source>
        <translation>&amp;Position and size...</translation>
    </message>
    <message>
        <source>&amp;Schriftart...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message>
        <source>Läßt Sie die verwendete Schriftart und Schriftgröße wählen</source>
        <translation>Lets you choose the font and font size used</translation>
    </message>
    <message>
        <source>&amp;Umbenennen...</source>
        <translation>&amp;Rename...</translation>
    </message>
    <message>
        <source>Benennt das Objekt um</source>
        <translation>Renames the object</translation>
    </message>
    <message>
        <source>L&amp;inksbündig</source>
        <translation>Align &amp;left</translation>
    </message>
    <message>
        <source>&amp;Zentriert</source>
        <translation>&amp;Centred</translation>
    </message>
    <message>
        <source>&amp;Rechtsbündig</source>
        <translation>Align ri&amp;ght</translation>
    </message>
    <message>
        <source>&amp;Mehrzeilig</source>
        <translation>&amp;Multiline</translation>
    </message>
    <message>
        <source>&amp;Kästchen...</source>
        <translation>&amp;Boxes...</translation>
    </message>
    <message>
        <source>Teilt das Feld in gleich breite Kästchen mit je einem Zeichen</source>
        <translation>Divides the field into boxes of equal width with one character each</translation>
    </message>
    <message>
        <source>Schrift &amp;verkleinern, bis der Text passt</source>
        <translation>Shrin&amp;k the font until the text fits</translation>
    </message>
    <message>
        <source>Verkleinert die Schrift in halben Punkten bis auf 6 pt, bis der Eintrag in das Feld passt</source>
        <translation>Shrinks the font in half points down to 6 pt until the entry fits the field</translation>
    </message>
    <message>
        <source>Umbenennen...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Größe und Position ändern...</source>
        <translation>Change size and position...</translation>
    </message>
    <message>
        <source>Hier können Sie die Größe und Position genau bestimmen. Sie sehen die Abstände zum Objekt und dessen Ausmaße.</source>
        <translation>Here you can set the size and position exactly. You see the distances to the object and its dimensions.</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Top:</translation>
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
        <source>Kästchen</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Anzahl der Kästchen (0 = keine):</source>
        <translation>Number of boxes (0 = none):</translation>
    </message>
    <message>
        <source>Liste der Objekte</source>
        <translation>List of objects</translation>
    </message>
    <message>
        <source>(Hinweis: Rechte Maustaste für Popup-Menü benutzen.)</source>
        <translation>(Note: use the right mouse button for the pop-up menu.)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Position und Größe</source>
        <translation>Position and size</translation>
    </message>
    <message>
        <source>Einpassung</source>
        <translation>Fitting</translation>
    </message>
    <message>
        <source>%1 Kästchen</source>
        <translation>%1 boxes</translation>
    </message>
    <message>
        <source>Schrift verkleinern</source>
        <translation>Shrink font</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Es sind noch keine Objekte vorhanden.</source>
        <translation>There are no objects yet.</translation>
    </message>
    <message>
        <source>Fehler...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Standardschrift</source>
        <translation>Default font</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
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
        <source>Entweder das Formular wurde mit Rand gescannt und der Rand muss erst abgeschnitten werden. Wenn der Rand entfernt ist, kann einfach die Breite und Höhe des Formulars eingestellt werden und es muss nur auf übernehmen geklickt werden. Falls der Rand nicht abgeschnitten werden soll, reicht es nicht die Breite und Höhe einzugeben, hier müssen dann unter Größe festlegen/Profi Modus die 2 markanten Punkte von Hand festgelegt werden.</source>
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
    <name>HistoryTexts</name>
    <message>
        <source>Rückgängig: </source>
        <translation>Undo: </translation>
    </message>
    <message>
        <source>Wiederholen: </source>
        <translation>Redo: </translation>
    </message>
    <message>
        <source>Bild öffnen</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Scannen</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Zuschneiden</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Horizontal spiegeln</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>Vertikal spiegeln</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>Um 180° drehen</source>
        <translation>Rotate 180°</translation>
    </message>
    <message>
        <source>Um Winkel drehen</source>
        <translation>Rotate by angle</translation>
    </message>
    <message>
        <source>Gerade ausrichten</source>
        <translation>Straighten</translation>
    </message>
    <message>
        <source>Auf Papierkante zuschneiden</source>
        <translation>Crop to paper edge</translation>
    </message>
    <message>
        <source>Größe ändern</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>Helligkeit und Kontrast</source>
        <translation>Brightness and contrast</translation>
    </message>
    <message>
        <source>Farbtiefe ändern</source>
        <translation>Change colour depth</translation>
    </message>
    <message>
        <source>Farbtabelle ändern</source>
        <translation>Change colour table</translation>
    </message>
    <message>
        <source>Feld zeichnen</source>
        <translation>Draw field</translation>
    </message>
    <message>
        <source>Feld verschieben</source>
        <translation>Move field</translation>
    </message>
    <message>
        <source>Feldgröße ändern</source>
        <translation>Resize field</translation>
    </message>
    <message>
        <source>Feld löschen</source>
        <translation>Delete field</translation>
    </message>
    <message>
        <source>Feld duplizieren</source>
        <translation>Duplicate field</translation>
    </message>
    <message>
        <source>Feld umbenennen</source>
        <translation>Rename field</translation>
    </message>
    <message>
        <source>Schrift ändern</source>
        <translation>Change font</translation>
    </message>
    <message>
        <source>Größe und Position ändern</source>
        <translation>Change size and position</translation>
    </message>
    <message>
        <source>Feld nach vorn bringen</source>
        <translation>Bring field to front</translation>
    </message>
    <message>
        <source>Ausrichtung ändern</source>
        <translation>Change alignment</translation>
    </message>
    <message>
        <source>Mehrzeilig ändern</source>
        <translation>Change multi-line</translation>
    </message>
    <message>
        <source>Kästchen ändern</source>
        <translation>Change boxes</translation>
    </message>
    <message>
        <source>Schriftverkleinerung ändern</source>
        <translation>Change font shrinking</translation>
    </message>
    <message>
        <source>Eintrag ändern</source>
        <translation>Change entry</translation>
    </message>
    <message>
        <source>Neuer Datensatz</source>
        <translation>New record</translation>
    </message>
    <message>
        <source>Datensatz löschen</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Felder übernehmen</source>
        <translation>Take over fields</translation>
    </message>
    <message>
        <source>CSV-Datei importieren</source>
        <translation>Import CSV file</translation>
    </message>
    <message>
        <source>Eintrag vom letzten Datensatz übernehmen</source>
        <translation>Copy entry from previous record</translation>
    </message>
    <message>
        <source>Formulargröße ändern</source>
        <translation>Change form size</translation>
    </message>
    <message>
        <source>Bezugspunkt setzen</source>
        <translation>Set reference point</translation>
    </message>
    <message>
        <source>Bezugsmaß ändern</source>
        <translation>Change reference measure</translation>
    </message>
    <message>
        <source>Druckverschiebung ändern</source>
        <translation>Change print offset</translation>
    </message>
    <message>
        <source>Der Speicher für das Rückgängigmachen ist voll: die ältesten Änderungen am Bild können nicht mehr rückgängig gemacht werden.</source>
        <translation>The memory for undoing is full: the oldest changes to the picture can no longer be undone.</translation>
    </message>
    <message>
        <source>Zu wenig Speicher: diese Änderung und alle früheren können nicht rückgängig gemacht werden.</source>
        <translation>Not enough memory: this change and all earlier ones cannot be undone.</translation>
    </message>
    <message>
        <source>Zu wenig Speicher: die Änderung konnte nicht rückgängig gemacht werden.</source>
        <translation>Not enough memory: the change could not be undone.</translation>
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
    <name>PdfFieldTexts</name>
    <message>
        <source>Textfeld</source>
        <translation>Text field</translation>
    </message>
    <message>
        <source>Kontrollkästchen</source>
        <translation>Check box</translation>
    </message>
    <message>
        <source>Optionsfeld</source>
        <translation>Radio button</translation>
    </message>
    <message>
        <source>Auswahlliste</source>
        <translation>Choice list</translation>
    </message>
    <message>
        <source>Schriftgröße automatisch: wird verkleinert, bis der Wert passt</source>
        <translation>Font size automatic: shrinks until the value fits</translation>
    </message>
    <message>
        <source>Kontrollkästchen: &quot;X&quot; als Wert kreuzt es an</source>
        <translation>Check box: &quot;X&quot; as the value ticks it</translation>
    </message>
    <message>
        <source>Optionsfeld der Gruppe &quot;%1&quot;, Wahl &quot;%2&quot;: &quot;X&quot; als Wert wählt sie</source>
        <translation>Radio button of the group &quot;%1&quot;, choice &quot;%2&quot;: &quot;X&quot; as the value selects it</translation>
    </message>
    <message>
        <source>Auswahlliste, als Textfeld: %1</source>
        <translation>Choice list, as a text field: %1</translation>
    </message>
    <message>
        <source>Kammfeld mit %1 Zeichen: ohne Kästchen übernommen</source>
        <translation>Comb field with %1 characters: taken over without boxes</translation>
    </message>
    <message>
        <source>Formularfelder aus der PDF-Datei</source>
        <translation>Form fields from the PDF file</translation>
    </message>
    <message>
        <source>Diese Felder der PDF-Seite werden als Formularfelder übernommen. Felder ohne Häkchen bleiben weg.</source>
        <translation>These fields of the PDF page are taken over as form fields. Fields without a tick are left out.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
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
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Felder aus PDF übernehmen</source>
        <translation>Take over fields from PDF</translation>
    </message>
    <message>
        <source>Schaltfläche oder Unterschriftsfeld: nimmt keinen Wert auf</source>
        <translation>Push button or signature field: takes no value</translation>
    </message>
    <message>
        <source>Feld ohne Namen: kein Wert kann es erreichen</source>
        <translation>Field without a name: no value can reach it</translation>
    </message>
    <message>
        <source>liegt nicht auf dem Bild der Seite</source>
        <translation>does not lie on the page&apos;s picture</translation>
    </message>
    <message>
        <source>&amp;PDF-Felder übernehmen…</source>
        <translation>Take over &amp;PDF fields…</translation>
    </message>
    <message>
        <source>Übernimmt die Formularfelder der PDF-Seite, aus der das Bild stammt, als Felder dieses Formulars.</source>
        <translation>Takes the form fields of the PDF page the picture came from over as fields of this form.</translation>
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
    <name>PdfTexts</name>
    <message>
        <source>Die PDF-Datei hat keine Seite %1 (sie hat nur eine Seite).</source>
        <translation>The PDF file has no page %1 (it has only one page).</translation>
    </message>
    <message>
        <source>Die PDF-Datei hat keine Seite %1 (sie hat %2 Seiten).</source>
        <translation>The PDF file has no page %1 (it has %2 pages).</translation>
    </message>
    <message>
        <source>Eine Auflösung von %1 dpi ist nicht möglich (10 bis 2400 dpi).</source>
        <translation>A resolution of %1 dpi is not possible (10 to 2400 dpi).</translation>
    </message>
    <message>
        <source>Seite %1 ist bei %2 dpi zu groß für ein Bild (%3 × %4 Bildpunkte). Wählen Sie eine kleinere Auflösung oder weniger Farben.</source>
        <translation>Page %1 at %2 dpi is too large for a picture (%3 × %4 pixels). Choose a lower resolution or fewer colours.</translation>
    </message>
    <message>
        <source>Für Seite %1 bei %2 dpi reicht der Speicher nicht. Wählen Sie eine kleinere Auflösung oder weniger Farben.</source>
        <translation>There is not enough memory for page %1 at %2 dpi. Choose a lower resolution or fewer colours.</translation>
    </message>
    <message>
        <source>Seite %1 der PDF-Datei lässt sich nicht darstellen.</source>
        <translation>Page %1 of the PDF file cannot be shown.</translation>
    </message>
    <message>
        <source>Seite wählen</source>
        <translation>Choose page</translation>
    </message>
    <message>
        <source>&amp;Seite:</source>
        <translation>&amp;Page:</translation>
    </message>
    <message>
        <source>&amp;Auflösung:</source>
        <translation>&amp;Resolution:</translation>
    </message>
    <message>
        <source>&amp;Farben:</source>
        <translation>&amp;Colours:</translation>
    </message>
    <message>
        <source>Farbig (24 Bit)</source>
        <translation>Colour (24 bit)</translation>
    </message>
    <message>
        <source>Graustufen (8 Bit)</source>
        <translation>Greyscale (8 bit)</translation>
    </message>
    <message>
        <source>Schwarzweiß (1 Bit)</source>
        <translation>Black and white (1 bit)</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Seite %1
%2 × %3 mm</source>
        <translation>Page %1
%2 × %3 mm</translation>
    </message>
    <message>
        <source>Seite %1 von %2 der PDF-Datei, gelesen mit %3 dpi.</source>
        <translation>Page %1 of %2 of the PDF file, read at %3 dpi.</translation>
    </message>
    <message>
        <source>Die PDF-Datei &quot;%1&quot; kann nicht geöffnet werden: </source>
        <translation>The PDF file &quot;%1&quot; cannot be opened: </translation>
    </message>
    <message>
        <source>Sie fehlt oder ist nicht lesbar.</source>
        <translation>It is missing or not readable.</translation>
    </message>
    <message>
        <source>Sie ist beschädigt oder keine PDF-Datei.</source>
        <translation>It is damaged or not a PDF file.</translation>
    </message>
    <message>
        <source>Sie ist verschlüsselt und lässt sich nur mit einem Kennwort öffnen.</source>
        <translation>It is encrypted and can only be opened with a password.</translation>
    </message>
    <message>
        <source>Sie hat keine Seiten.</source>
        <translation>It has no pages.</translation>
    </message>
    <message>
        <source>Der Ausdruck kann nicht auf die PDF-Vorlage &quot;%1&quot; gelegt werden: </source>
        <translation>The printout cannot be laid onto the PDF template &quot;%1&quot;: </translation>
    </message>
    <message>
        <source>Sie hat keine Seite %1.</source>
        <translation>It has no page %1.</translation>
    </message>
    <message>
        <source>Das geht nur beim Drucken in eine PDF-Datei.</source>
        <translation>That only works when printing into a PDF file.</translation>
    </message>
    <message>
        <source>Die gedruckten Seiten sind keine gültige PDF-Datei.</source>
        <translation>The printed pages are not a valid PDF file.</translation>
    </message>
    <message>
        <source>Die PDF-Datei &quot;%1&quot; ist ein XFA-Formular ohne AcroForm-Felder; seine Felder kann Feldwerk weder übernehmen noch ausfüllen.</source>
        <translation>The PDF file &quot;%1&quot; is an XFA form without AcroForm fields; Feldwerk can neither take over nor fill in its fields.</translation>
    </message>
    <message>
        <source>Die PDF-Datei &quot;%1&quot; hat keine Seite %2 (Seiten: %3).</source>
        <translation>The PDF file &quot;%1&quot; has no page %2 (pages: %3).</translation>
    </message>
    <message>
        <source>Die PDF-Datei &quot;%1&quot; hat keine ausfüllbaren Felder.</source>
        <translation>The PDF file &quot;%1&quot; has no fillable fields.</translation>
    </message>
    <message>
        <source>Die PDF-Datei hat kein Feld &quot;%1&quot;; der Wert bleibt weg.</source>
        <translation>The PDF file has no field &quot;%1&quot;; the value is left out.</translation>
    </message>
    <message>
        <source>Die PDF-Datei &quot;%1&quot; kann nicht geschrieben werden.</source>
        <translation>The PDF file &quot;%1&quot; cannot be written.</translation>
    </message>
    <message>
        <source>Das Optionsfeld &quot;%1&quot; hat keine Wahl &quot;%2&quot;; es bleibt, wie es war.</source>
        <translation>The radio button &quot;%1&quot; has no choice &quot;%2&quot;; it stays as it was.</translation>
    </message>
    <message>
        <source>Die Felder der PDF-Datei &quot;%1&quot; sind tiefer als %2 Ebenen ineinander geschachtelt; so eine Datei liest Feldwerk nicht.</source>
        <translation>The fields of the PDF file &quot;%1&quot; are nested more than %2 levels deep; Feldwerk does not read such a file.</translation>
    </message>
    <message>
        <source>Die PDF-Datei &quot;%1&quot; hat mehr als %2 Formularfelder; so viele liest Feldwerk nicht.</source>
        <translation>The PDF file &quot;%1&quot; has more than %2 form fields; Feldwerk does not read that many.</translation>
    </message>
    <message>
        <source>Das Kennwort des Eigentümers der PDF-Datei &quot;%1&quot; verbietet Änderungen; Feldwerk füllt ihre Felder trotzdem aus, die Datei bleibt verschlüsselt.</source>
        <translation>The owner password of the PDF file &quot;%1&quot; forbids changes; Feldwerk fills its fields all the same, and the file stays encrypted.</translation>
    </message>
    <message>
        <source>Sie ist leer (0 Bytes).</source>
        <translation>It is empty (0 bytes).</translation>
    </message>
    <message>
        <source>Seite %1 der PDF-Datei ist fehlerhaft: ihre Anmerkungen (/Annots) sind keine Liste.</source>
        <translation>Page %1 of the PDF file is faulty: its annotations (/Annots) are not a list.</translation>
    </message>
    <message>
        <source>Seite %1 der PDF-Datei hat keine Größe (ihr /MediaBox ist 0 breit oder 0 hoch).</source>
        <translation>Page %1 of the PDF file has no size (its /MediaBox is 0 wide or 0 high).</translation>
    </message>
    <message>
        <source>Seite %1 der PDF-Datei enthält ein Bild von %2 × %3 Bildpunkten, das sich nicht darstellen lässt; die Seite würde ohne es gezeigt.</source>
        <translation>Page %1 of the PDF file holds a picture of %2 × %3 pixels that cannot be drawn; the page would be shown without it.</translation>
    </message>
    <message>
        <source>Ihre Seite %1 hat keine Größe (0 Punkte breit oder hoch).</source>
        <translation>Its page %1 has no size (0 points wide or high).</translation>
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
    <message>
        <source>Die Formularfelder wurden geändert und noch nicht in die Datensätze übernommen. Jetzt übernehmen?</source>
        <translation>The form fields were changed and have not been taken over into the records yet. Take them over now?</translation>
    </message>
    <message>
        <source>Formularfelder geändert</source>
        <translation>Form fields changed</translation>
    </message>
    <message>
        <source>Das Formular hat keine Felder, deren Werte in die PDF-Datei gehen könnten. Übernehmen Sie zuerst die Felder der PDF-Datei: „PDF-Felder übernehmen…“ auf der Seite „Formularfelder“; dann geben Sie unter „Daten eingeben“ die Werte ein.</source>
        <translation>The form has no fields whose values could go into the PDF file. First take over the fields of the PDF file: &quot;Take over PDF fields…&quot; on the page &quot;Form fields&quot;; then type the values under &quot;Enter data&quot;.</translation>
    </message>
    <message>
        <source>Das Formular hat noch keinen Datensatz mit Werten für die PDF-Datei. Legen Sie ihn unter „Daten eingeben“ mit „Formularfelder übernehmen...“ an und geben Sie die Werte ein.</source>
        <translation>The form has no record with values for the PDF file yet. Make it under &quot;Enter data&quot; with &quot;Take over form fields...&quot; and type the values.</translation>
    </message>
    <message>
        <source>Der Wert von „%1“ passt nicht in sein Feld und ist abgeschnitten.</source>
        <translation>The value of &quot;%1&quot; does not fit its field and is cut.</translation>
    </message>
    <message>
        <source>Im Wert von „%1“ fehlen Zeichen, die die PDF-Datei nicht zeigen kann: %2</source>
        <translation>The value of &quot;%1&quot; lacks characters the PDF file cannot show: %2</translation>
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
    <name>QtDialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QtPrintDialogs</name>
    <message>
        <source>PDF-Datei speichern unter</source>
        <translation>Save PDF file as</translation>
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
    <name>RecordTexts</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Formularfelder übernehmen... </source>
        <translation>Take over form fields... </translation>
    </message>
    <message>
        <source>Klicken Sie hierauf, damit Änderungen wirksam werden!</source>
        <translation>Click here so that changes take effect!</translation>
    </message>
    <message>
        <source>&amp;Importieren...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>&amp;Schrift</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>&amp;Neuer Datensatz</source>
        <translation>&amp;New record</translation>
    </message>
    <message>
        <source>Datensatz &amp;löschen</source>
        <translation>&amp;Delete record</translation>
    </message>
    <message>
        <source>Aktueller Datensatz:</source>
        <translation>Current record:</translation>
    </message>
    <message>
        <source>Eintrag vom letzten Datensatz übernehmen</source>
        <translation>Take over entry from the previous record</translation>
    </message>
    <message>
        <source>Feldname</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>keine Datensätze</source>
        <translation>no records</translation>
    </message>
    <message>
        <source>1 Datensatz</source>
        <translation>1 record</translation>
    </message>
    <message>
        <source>%1 Datensätze</source>
        <translation>%1 records</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Es sind noch keine Formularfelder definiert!</source>
        <translation>No form fields have been defined yet!</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Formularfelder übernehmen...</source>
        <translation>Take over form fields...</translation>
    </message>
    <message>
        <source>Sie müssen zunächst Formularfelder anlegen!</source>
        <translation>You must create form fields first!</translation>
    </message>
    <message>
        <source>Es ist kein gültiger Datensatz ausgewählt!</source>
        <translation>No valid record is selected!</translation>
    </message>
    <message>
        <source>Der letzte Datensatz kann nicht gelöscht werden.</source>
        <translation>The last record cannot be deleted.</translation>
    </message>
    <message>
        <source>Datensatz löschen</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Soll der Datensatz %1 mit allen seinen Werten gelöscht werden?</source>
        <translation>Should record %1 be deleted with all its values?</translation>
    </message>
    <message>
        <source>Ungültiger Datensatz.</source>
        <translation>Invalid record.</translation>
    </message>
    <message>
        <source>Der eingegebene Text ist zu lang und passt nicht mehr in das Textfeld!</source>
        <translation>The text entered is too long and no longer fits into the text field!</translation>
    </message>
    <message>
        <source>Datensätze exportieren</source>
        <translation>Export records</translation>
    </message>
    <message>
        <source>Datensätze importieren</source>
        <translation>Import records</translation>
    </message>
    <message>
        <source>CSV (Trennzeichen getrennt) (*.csv)|*.csv|Alle Dateien (*.*)|*.*</source>
        <translation>CSV (comma separated) (*.csv)|*.csv|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>CSV (Trennzeichen getrennt) (*.csv)|*.csv|CSV für Tabellenkalkulationen, mit Kopfzeile, UTF-8 (*.csv)|*.csv|Alle Dateien (*.*)|*.*</source>
        <translation>CSV (comma separated) (*.csv)|*.csv|CSV for spreadsheets, with header row, UTF-8 (*.csv)|*.csv|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tabellen (*.csv *.ods *.xlsx *.tsv *.txt)|*.csv;*.ods;*.xlsx;*.tsv;*.txt|CSV (Trennzeichen getrennt) (*.csv)|*.csv|Tabellendokumente (*.ods *.xlsx)|*.ods;*.xlsx|Alle Dateien (*.*)|*.*</source>
        <translation>Tables (*.csv *.ods *.xlsx *.tsv *.txt)|*.csv;*.ods;*.xlsx;*.tsv;*.txt|CSV (comma separated) (*.csv)|*.csv|Spreadsheet documents (*.ods *.xlsx)|*.ods;*.xlsx|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Fehler: Konnte die Datei nicht erstellen!</source>
        <translation>Error: Could not create the file!</translation>
    </message>
    <message>
        <source>Fehler: Konnte die Datei nicht öffnen!</source>
        <translation>Error: Could not open the file!</translation>
    </message>
    <message>
        <source>Fehler: Es ist nicht genügend Arbeitsspeicher frei.</source>
        <translation>Error: There is not enough free memory.</translation>
    </message>
    <message>
        <source>Fehler: Die Datei enthält mehr Daten, als ein Formular aufnehmen kann. Es wurde nichts importiert.</source>
        <translation>Error: The file contains more data than a form can hold. Nothing was imported.</translation>
    </message>
    <message>
        <source>Datensatz %1, Feld %2 („%3“) enthält Zeichen, die der Zeichensatz Windows-1252 nicht darstellen kann.</source>
        <translation>Record %1, field %2 (“%3”) contains characters that the Windows-1252 character set cannot represent.</translation>
    </message>
    <message>
        <source>%1

Soll die Datei stattdessen als UTF-8 (mit Byte-Order-Mark) gespeichert werden? Bei „Nein“ wird nichts gespeichert.</source>
        <translation>%1

Should the file be saved as UTF-8 (with byte order mark) instead? With “No” nothing is saved.</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-16 (Little Endian)</source>
        <translation>UTF-16 (Little Endian)</translation>
    </message>
    <message>
        <source>UTF-16 (Big Endian)</source>
        <translation>UTF-16 (Big Endian)</translation>
    </message>
    <message>
        <source>Windows-1252 (westeuropäisch)</source>
        <translation>Windows-1252 (Western European)</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Senkrechter Strich</source>
        <translation>Vertical bar</translation>
    </message>
    <message>
        <source>Export von Feldwerk (alle Werte in Anführungszeichen)</source>
        <translation>Export of Feldwerk (all values in quotation marks)</translation>
    </message>
    <message>
        <source>Zeilen mit Semikolons, ohne Anführungszeichen</source>
        <translation>Lines with semicolons, without quotation marks</translation>
    </message>
    <message>
        <source>CSV einer Tabellenkalkulation</source>
        <translation>CSV of a spreadsheet</translation>
    </message>
    <message>
        <source>Tabellendokument (.ods, .xlsx)</source>
        <translation>Spreadsheet document (.ods, .xlsx)</translation>
    </message>
    <message>
        <source>CR LF (Windows)</source>
        <translation>CR LF (Windows)</translation>
    </message>
    <message>
        <source>LF (Linux, macOS)</source>
        <translation>LF (Linux, macOS)</translation>
    </message>
    <message>
        <source>CR (altes Mac OS)</source>
        <translation>CR (old Mac OS)</translation>
    </message>
    <message>
        <source>Die erste Zeile ist eine Kopfzeile: Die Spalten gehen in die Felder ihres Namens.</source>
        <translation>The first row is a header row: the columns go into the fields of their name.</translation>
    </message>
    <message>
        <source>Ohne Kopfzeile: Die Spalten gehen der Reihe nach in die Felder.</source>
        <translation>Without a header row: the columns go into the fields in order.</translation>
    </message>
    <message>
        <source>Spalten ohne Feld: %1</source>
        <translation>Columns without a field: %1</translation>
    </message>
    <message>
        <source>Felder ohne Spalte: %1</source>
        <translation>Fields without a column: %1</translation>
    </message>
    <message>
        <source>Spalte %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Spalte %1 („%2“)</source>
        <translation>Column %1 (“%2”)</translation>
    </message>
    <message>
        <source>%1 → Feld %2</source>
        <translation>%1 → field %2</translation>
    </message>
    <message>
        <source>Die Kopfzeile nennt kein Feld des Formulars, und die Datei hat %1 Spalten, das Formular aber %2 Felder. Es ist nicht klar, welche Spalte in welches Feld gehört.</source>
        <translation>The header row names no field of the form, and the file has %1 columns but the form %2 fields. It is not clear which column belongs in which field.</translation>
    </message>
    <message>
        <source>Die erste Zeile nennt kein Feld des Formulars, und die Datei hat %1 Spalten, das Formular aber %2 Felder. Es ist nicht klar, ob die erste Zeile eine Kopfzeile ist und welche Spalte in welches Feld gehört.</source>
        <translation>The first row names no field of the form, and the file has %1 columns but the form %2 fields. It is not clear whether the first row is a header row and which column belongs in which field.</translation>
    </message>
    <message>
        <source>%1 nennt das Feld %2, das schon eine andere Spalte füllt.</source>
        <translation>%1 names the field %2, which another column already fills.</translation>
    </message>
    <message>
        <source>%1

Ist die erste Zeile eine Kopfzeile mit den Namen der Spalten?
Ja: Sie wird übersprungen; Spalten mit dem Namen eines Feldes gehen in dieses Feld.
Nein: Sie ist ein Datensatz; die Spalten gehen der Reihe nach in die Felder.</source>
        <translation>%1

Is the first row a header row with the names of the columns?
Yes: it is skipped; columns with the name of a field go into that field.
No: it is a record; the columns go into the fields in order.</translation>
    </message>
    <message>
        <source>1 Datensatz importiert.

%1</source>
        <translation>1 record imported.

%1</translation>
    </message>
    <message>
        <source>%1 Datensätze importiert.

%2</source>
        <translation>%1 records imported.

%2</translation>
    </message>
    <message>
        <source>Diese Werte sind breiter als ihr Feld und würden beim Drucken abgeschnitten; sie wurden vollständig übernommen:</source>
        <translation>These values are wider than their field and would be cut off when printing; they were taken over in full:</translation>
    </message>
    <message>
        <source>Datensatz %1, Feld „%2“</source>
        <translation>Record %1, field “%2”</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Es wurde nichts importiert.

%1</source>
        <translation>Nothing was imported.

%1</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>&amp;Trennzeichen:</source>
        <translation>Se&amp;parator:</translation>
    </message>
    <message>
        <source>Zeichen&amp;satz:</source>
        <translation>Character &amp;set:</translation>
    </message>
    <message>
        <source>Tabellen&amp;blatt:</source>
        <translation>Shee&amp;t:</translation>
    </message>
    <message>
        <source>Erste Zeile ist &amp;Kopfzeile:</source>
        <translation>First row is &amp;header row:</translation>
    </message>
    <message>
        <source>Ja (erkannt)</source>
        <translation>Yes (recognised)</translation>
    </message>
    <message>
        <source>Nein (erkannt)</source>
        <translation>No (recognised)</translation>
    </message>
    <message>
        <source>Nicht erkannt – bitte wählen</source>
        <translation>Not recognised – please choose</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Spalten der Datei → Felder des Formulars</source>
        <translation>Columns of the file → fields of the form</translation>
    </message>
    <message>
        <source>Spalte</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>(nicht importieren)</source>
        <translation>(do not import)</translation>
    </message>
    <message>
        <source>Vorschau: die ersten %1 Datensätze, wie sie in die Felder kommen</source>
        <translation>Preview: the first %1 records, as they go into the fields</translation>
    </message>
    <message>
        <source>&amp;Zeilen:</source>
        <translation>&amp;Rows:</translation>
    </message>
    <message>
        <source>alle (oder z. B. 2-5,9)</source>
        <translation>all (or e.g. 2-5,9)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Zuordnung „%1“ ist nicht in der Form Spalte=Feld geschrieben.</source>
        <translation>The assignment “%1” is not written in the form column=field.</translation>
    </message>
    <message>
        <source>Die Zuordnung „%1“ nennt keine Spalte der Datei (Name der Kopfzeile oder Nummer ab 1).</source>
        <translation>The assignment “%1” names no column of the file (name in the header row or number from 1).</translation>
    </message>
    <message>
        <source>Die Zuordnung „%1“ nennt kein Feld des Formulars (Name oder Nummer ab 1).</source>
        <translation>The assignment “%1” names no field of the form (name or number from 1).</translation>
    </message>
    <message>
        <source>Es sind keine Zeilen angegeben (z. B. „2-5,9“).</source>
        <translation>No rows are given (e.g. “2-5,9”).</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zeilenangabe: Erwartet werden Zeilennummern und Bereiche wie „2-5,9“.</source>
        <translation>“%1” is not a list of rows: row numbers and ranges like “2-5,9” are expected.</translation>
    </message>
    <message>
        <source>„%1“: Die Zeilen werden ab 1 gezählt.</source>
        <translation>“%1”: rows are counted from 1.</translation>
    </message>
    <message>
        <source>„%1“: Ein Bereich beginnt mit der kleineren Zeilennummer.</source>
        <translation>“%1”: a range begins with the smaller row number.</translation>
    </message>
    <message>
        <source>„%1“: Die Zeilennummer ist zu groß.</source>
        <translation>“%1”: the row number is too large.</translation>
    </message>
    <message>
        <source>Sollen die bestehenden Datensätze in die neue Feldstruktur übernommen werden?

&quot;Übernehmen&quot; behält jeden Wert bei seinem Feld. &quot;Alle Datensätze verwerfen&quot; löscht alle Datensätze mit ihren Werten und beginnt mit einem leeren.</source>
        <translation>Should the existing records be taken over into the new field structure?

&quot;Take over&quot; keeps every value with its field. &quot;Discard all records&quot; deletes all records with their values and starts with an empty one.</translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Take over</translation>
    </message>
    <message>
        <source>Alle Datensätze &amp;verwerfen</source>
        <translation>&amp;Discard all records</translation>
    </message>
    <message>
        <source>%1 Felder ohne Spalte, die ersten zehn: %2, …</source>
        <translation>%1 fields without a column, the first ten: %2, …</translation>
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
<context>
    <name>ShellTexts</name>
    <message>
        <source>Auf zur Tessmar Homepage...</source>
        <translation>Visit the Tessmar home page...</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Formular öffnen...</source>
        <translation>Open form...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Formular speichern</source>
        <translation>Save form</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Formular speichern unter...</source>
        <translation>Save form as...</translation>
    </message>
    <message>
        <source>Alte Dateien ö&amp;ffnen...</source>
        <translation>Open o&amp;ld files...</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Dateien welche in einer früheren Version ohne UTF8-Kodierung gespeichert wurden öffnen. Nutzen Sie diese Funktion, falls die Umlaute nicht korrekt geöffnet werden.</source>
        <translation>Open files that were saved by an earlier version without UTF-8 encoding. Use this if umlauts and other special characters are not opened correctly.</translation>
    </message>
    <message>
        <source>Scannen</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Retuschieren</source>
        <translation>Retouch</translation>
    </message>
    <message>
        <source>Größe festlegen</source>
        <translation>Set size</translation>
    </message>
    <message>
        <source>Formularfelder</source>
        <translation>Form fields</translation>
    </message>
    <message>
        <source>Daten eingeben</source>
        <translation>Enter data</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Motiv über SANE-Scanner einscannen</source>
        <translation>Scan the original with a SANE scanner</translation>
    </message>
    <message>
        <source>Retuschieren - Bereich wählen und Rand abschneiden oder Effekte anwenden</source>
        <translation>Retouch - select an area and cut off the margin or apply effects</translation>
    </message>
    <message>
        <source>Formularfelder - Formularfelder anlegen und benennen - Eigenschaftsmenü mit rechter Maustaste!</source>
        <translation>Form fields - create and name form fields - right-click for the properties menu!</translation>
    </message>
    <message>
        <source>Daten eingeben - Auf &quot;Formularfelder übernehmen&quot; klicken und die Daten eingeben</source>
        <translation>Enter data - click &quot;Take over form fields&quot; and enter the data</translation>
    </message>
    <message>
        <source>Drucken - Letzte Einstellungen treffen und mit Go! den Ausdruck starten</source>
        <translation>Print - make the last settings and start printing with Go!</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Feldwerk - Hilfe</source>
        <translation>Feldwerk - Help</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Formular öffnen</source>
        <translation>Open form</translation>
    </message>
    <message>
        <source>Alte Formulardatei öffnen</source>
        <translation>Open old form file</translation>
    </message>
    <message>
        <source>Formular speichern unter</source>
        <translation>Save form as</translation>
    </message>
    <message>
        <source>Bild öffnen</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Bild speichern unter</source>
        <translation>Save picture as</translation>
    </message>
    <message>
        <source>Formulare und PDF-Dateien|*.frm;*.pdf|Formulare|*.frm|PDF-Dateien|*.pdf</source>
        <translation>Forms and PDF files|*.frm;*.pdf|Forms|*.frm|PDF files|*.pdf</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf</source>
        <translation>PDF files (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Nicht gespeicherte Änderungen</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>Das Formular hat Änderungen, die nicht gespeichert sind. Möchten Sie sie speichern, bevor Sie ein neues Formular beginnen?</source>
        <translation>The form has changes that are not saved. Do you want to save them before you start a new form?</translation>
    </message>
    <message>
        <source>Das Formular hat Änderungen, die nicht gespeichert sind. Möchten Sie sie speichern, bevor Sie Feldwerk beenden?</source>
        <translation>The form has changes that are not saved. Do you want to save them before you quit Feldwerk?</translation>
    </message>
    <message>
        <source>Das Formular hat Änderungen, die nicht gespeichert sind. Möchten Sie sie speichern, bevor &quot;%1&quot; geöffnet wird?</source>
        <translation>The form has changes that are not saved. Do you want to save them before &quot;%1&quot; is opened?</translation>
    </message>
    <message>
        <source>Das Formular hat Änderungen, die nicht gespeichert sind. Möchten Sie sie speichern, bevor ein anderes Formular geöffnet wird?</source>
        <translation>The form has changes that are not saved. Do you want to save them before another form is opened?</translation>
    </message>
    <message>
        <source>WARNUNG: Formularfelder möglicherweise geändert</source>
        <translation>WARNING: form fields may have changed</translation>
    </message>
    <message>
        <source>Wenn Sie Änderungen an den Feldern gemacht haben, müssen Sie nun auf &quot;Formularfelder übernehmen&quot; klicken, damit diese wirksam werden.</source>
        <translation>If you have made changes to the fields, you must now click &quot;Take over form fields&quot; for them to take effect.</translation>
    </message>
    <message>
        <source>Wenn Sie Änderungen an den Feldern gemacht haben, müssen Sie auf &quot;Formularfelder übernehmen&quot; klicken, damit diese wirksam werden.</source>
        <translation>If you have made changes to the fields, you must click &quot;Take over form fields&quot; for them to take effect.</translation>
    </message>
    <message>
        <source>Informationen über das Programm</source>
        <translation>Information about the program</translation>
    </message>
    <message>
        <source>Klicken Sie hier, falls Sie Hilfe benötigen</source>
        <translation>Click here if you need help</translation>
    </message>
    <message>
        <source>Hiermit verlassen Sie das Programm</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;p&gt;Formulare mit dem Drucker ausfüllen: Vordruck einscannen, Felder festlegen, Daten eingeben und millimetergenau auf das Papierformular drucken.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fill in forms with the printer: scan the pre-printed form, lay out the fields, enter the data and print onto the paper form to the millimetre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Formular %1 konnte nicht geöffnet werden.</source>
        <translation>The form %1 could not be opened.</translation>
    </message>
    <message>
        <source>Feldwerk braucht eine grafische Oberfläche, findet aber keine (DISPLAY ist nicht gesetzt).
Starten Sie Feldwerk in einer Desktop-Sitzung oder mit &quot;xvfb-run -a feldwerk&quot;.
</source>
        <translation>Feldwerk needs a graphical desktop but finds none (DISPLAY is not set).
Start Feldwerk in a desktop session or with &quot;xvfb-run -a feldwerk&quot;.
</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Sprache des Programms wählen</source>
        <translation>Choose the language of the program</translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>Die Sprache wird beim nächsten Start umgestellt.</source>
        <translation>The language will change the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetTexts</name>
    <message>
        <source>Fehler: Konnte die Datei nicht öffnen!</source>
        <translation>Error: Could not open the file!</translation>
    </message>
    <message>
        <source>Fehler: Die Datei ist keine Tabelle im Format .ods oder .xlsx. Ältere .xls-Dateien speichern Sie bitte in Ihrer Tabellenkalkulation als .xlsx, .ods oder CSV.</source>
        <translation>Error: The file is not a table in the format .ods or .xlsx. Please save older .xls files in your spreadsheet program as .xlsx, .ods or CSV.</translation>
    </message>
    <message>
        <source>Fehler: Die Tabelle ist mit einem Kennwort geschützt und kann nicht gelesen werden. Speichern Sie sie bitte in Ihrer Tabellenkalkulation ohne Kennwort.</source>
        <translation>Error: The table is protected with a password and cannot be read. Please save it in your spreadsheet program without a password.</translation>
    </message>
    <message>
        <source>Fehler: Die Datei enthält kein Tabellenblatt.</source>
        <translation>Error: The file contains no sheet.</translation>
    </message>
    <message>
        <source>Fehler: Die Tabelle ist zu groß, um gelesen zu werden.</source>
        <translation>Error: The table is too large to be read.</translation>
    </message>
    <message>
        <source>Fehler: Die Tabellendatei ist beschädigt und kann nicht gelesen werden.</source>
        <translation>Error: The spreadsheet file is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Fehler: Die Datei enthält kein Tabellenblatt. Vorhandene Tabellenblätter: %1.</source>
        <translation>Error: The file contains no sheet. Existing sheets: %1.</translation>
    </message>
    <message>
        <source>Fehler: Die Datei enthält kein Tabellenblatt „%1“. Vorhandene Tabellenblätter: %2.</source>
        <translation>Error: The file contains no sheet “%1”. Existing sheets: %2.</translation>
    </message>
</context>
</TS>
