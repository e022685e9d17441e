<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <source>fill-pdf IN.pdf OUT.pdf (--form FORM.frm [--record N | --all] | --csv DATEN [--record N]) [--flatten] [--merge] [Optionen von import]   die Felder einer ausfüllbaren PDF-Datei ausfüllen (mehrere Datensätze: OUT-001.pdf, … oder mit --merge alle als Seiten einer Datei)</source>
        <translation>fill-pdf IN.pdf OUT.pdf (--form FORM.frm [--record N | --all] | --csv DATA [--record N]) [--flatten] [--merge] [options of import]   fill in the fields of a fillable PDF file (several records: OUT-001.pdf, … or with --merge all as pages of one file)</translation>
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
        <source>from-pdf IN.pdf OUT.frm [--page N] [--dpi D] [--depth 1|8|24]   neues Formular aus einer PDF-Seite (ohne Angaben Seite 1 mit 300 dpi in Farbe)</source>
        <translation>from-pdf IN.pdf OUT.frm [--page N] [--dpi D] [--depth 1|8|24]   new form from a PDF page (without options page 1 at 300 dpi in colour)</translation>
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
        <source>Sollen die bestehenden Datensätze in die neue Feldstruktur übernommen werden?</source>
        <translation>Should the existing records be taken over into the new field structure?</translation>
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
        <translation>“%1” is not a row specification: row numbers and ranges like “2-5,9” are expected.</translation>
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
