<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>Apply fields</translation>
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
        <translation>Enter data - click &quot;Apply form fields&quot; and enter the data</translation>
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
        <translation>If you have made changes to the fields, you must now click &quot;Apply form fields&quot; for them to take effect.</translation>
    </message>
    <message>
        <source>Wenn Sie Änderungen an den Feldern gemacht haben, müssen Sie auf &quot;Formularfelder übernehmen&quot; klicken, damit diese wirksam werden.</source>
        <translation>If you have made changes to the fields, you must click &quot;Apply form fields&quot; for them to take effect.</translation>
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
</TS>
