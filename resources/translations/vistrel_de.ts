<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AfxOpenRegularFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>AfxWriteFileSafely</name>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>another program replaced it during the save</source>
        <translation>ein anderes Programm hat sie während des Speicherns ersetzt</translation>
    </message>
    <message>
        <source>no backup copy of the old content could be made beside it (%1)</source>
        <translation>neben ihr konnte keine Sicherungskopie des alten Inhalts angelegt werden (%1)</translation>
    </message>
    <message>
        <source>it is being saved by another program</source>
        <translation>ein anderes Programm speichert sie gerade</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it has been changed on disk</source>
        <translation>sie wurde auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>The file on disk was not changed.</source>
        <translation>Die Datei auf dem Datenträger blieb unverändert.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The file may be incomplete; its old content is kept in %1.</source>
        <translation>Die Datei ist vielleicht unvollständig; ihr alter Inhalt liegt in %1.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. %3</source>
        <translation>%1 kann nicht gespeichert werden: %2. %3</translation>
    </message>
    <message>
        <source>Cannot write %1: %2. %3</source>
        <translation>%1 kann nicht geschrieben werden: %2. %3</translation>
    </message>
    <message>
        <source>A save of %1 did not finish; the file as it was before is kept in %2.</source>
        <translation>Ein Speichern von %1 wurde nicht beendet; die Datei, wie sie vorher war, liegt in %2.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that every user may write in, and it is not followed</source>
        <translation>%1 ist ein Verweis, den ein anderer Benutzer in einem Ordner angelegt hat, in den jeder schreiben darf, und ihm wird nicht gefolgt</translation>
    </message>
    <message>
        <source>the wait for another program was cancelled</source>
        <translation>das Warten auf ein anderes Programm wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>"If I could gather every star that falls into the sea, I would string them on a silver thread and hang them where you sleep,
so that each night you wake to find the whole sky turned toward you, and know my heart keeps watch until dawn."</source>
        <translation>„Könnte ich jeden Stern sammeln, der ins Meer fällt, ich fädelte sie auf einen silbernen Faden und hängte sie dort auf, wo du schläfst,
damit du jede Nacht erwachst und den ganzen Himmel dir zugewandt findest und weißt, dass mein Herz bis zum Morgen wacht.“</translation>
    </message>
    <message>
        <source>Dedicated to: Selvanne</source>
        <translation>Gewidmet: Selvanne</translation>
    </message>
</context>
<context>
    <name>CChartView</name>
    <message>
        <source>Window size is too small!</source>
        <translation>Das Fenster ist zu klein!</translation>
    </message>
    <message>
        <source>, the last %1 fitted</source>
        <translation>, die letzten %1 eingepasst</translation>
    </message>
    <message>
        <source>, fitted</source>
        <translation>, eingepasst</translation>
    </message>
    <message>
        <source>F fits every entry in the window or shows the layout as given</source>
        <translation>F passt jeden Eintrag ins Fenster ein oder zeigt die Anordnung wie vorgegeben</translation>
    </message>
</context>
<context>
    <name>CChildSystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe ändern</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+F4</source>
        <translation>&amp;Schließen	Strg+F4</translation>
    </message>
    <message>
        <source>Nex&amp;t	Ctrl+F6</source>
        <translation>Nä&amp;chstes	Strg+F6</translation>
    </message>
</context>
<context>
    <name>CColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>CCommandLineInfo</name>
    <message>
        <source>Unknown option --%1.</source>
        <translation>Unbekannte Option --%1.</translation>
    </message>
    <message>
        <source>An empty argument is no file name.</source>
        <translation>Ein leeres Argument ist kein Dateiname.</translation>
    </message>
</context>
<context>
    <name>CCsvFile</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1: not enough memory to open the file.</source>
        <translation>%1: nicht genug Speicher, um die Datei zu öffnen.</translation>
    </message>
    <message>
        <source>%1: not enough memory to open a file of %2 lines.</source>
        <translation>%1: nicht genug Speicher, um eine Datei mit %2 Zeilen zu öffnen.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>CCsvLayoutWriter</name>
    <message>
        <source>lines around its values</source>
        <translation>die Zeilen um ihre Werte</translation>
    </message>
    <message>
        <source>values that hold its separator "%1"</source>
        <translation>Werte, die ihr Trennzeichen „%1“ enthalten</translation>
    </message>
    <message>
        <source>the columns %1</source>
        <translation>die Spalten %1</translation>
    </message>
    <message>
        <source>the column %1</source>
        <translation>die Spalte %1</translation>
    </message>
    <message>
        <source>its UTF-16 encoding</source>
        <translation>ihre UTF-16-Kodierung</translation>
    </message>
</context>
<context>
    <name>CCsvParser</name>
    <message>
        <source>line %1, cell %2</source>
        <translation>Zeile %1, Zelle %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1: %2 is one cell too many where each line holds one value</source>
        <translation>%1: %2 ist eine Zelle zu viel, wo jede Zeile einen Wert hält</translation>
    </message>
    <message>
        <source>%1: %2 is one cell too many for a table of %3 columns</source>
        <translation>%1: %2 ist eine Zelle zu viel für eine Tabelle mit %3 Spalten</translation>
    </message>
    <message>
        <source>has no column "%1": no header line names its columns</source>
        <translation>hat keine Spalte „%1“: keine Kopfzeile benennt ihre Spalten</translation>
    </message>
    <message>
        <source>has no column "%1"; its columns are %2</source>
        <translation>hat keine Spalte „%1“; ihre Spalten sind %2</translation>
    </message>
    <message>
        <source>has no column %1; it has %2</source>
        <translation>hat keine Spalte %1; sie hat %2</translation>
    </message>
    <message>
        <source>an empty cell</source>
        <translation>eine leere Zelle</translation>
    </message>
    <message>
        <source>%1: the quoted cell %2 has no closing quote</source>
        <translation>%1: der Zelle %2 in Anführungszeichen fehlt das schließende Zeichen</translation>
    </message>
    <message>
        <source>%1: more than %2 values</source>
        <translation>%1: mehr als %2 Werte</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number within 32 bits (-2147483648 to 2147483647)</source>
        <translation>%1: %2 ist keine ganze Zahl mit 32 Bit (-2147483648 bis 2147483647)</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number</source>
        <translation>%1: %2 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>has %1 columns (%2); choose one with --column</source>
        <translation>hat %1 Spalten (%2); wählen Sie eine mit --column</translation>
    </message>
    <message>
        <source>has %1 columns, without names; choose one by its number with --column</source>
        <translation>hat %1 Spalten ohne Namen; wählen Sie eine mit ihrer Nummer mit --column</translation>
    </message>
    <message>
        <source> (the first column stops counting the rows at line %1: %2 where %3 was expected)</source>
        <translation> (die erste Spalte zählt die Zeilen ab Zeile %1 nicht mehr: %2, wo %3 erwartet wurde)</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
</context>
<context>
    <name>CCsvPatchWriter</name>
    <message>
        <source>the layout of its lines, which would not read back as the series</source>
        <translation>die Anordnung ihrer Zeilen, die sich nicht wieder als die Reihe lesen ließe</translation>
    </message>
    <message>
        <source>the columns %1 beside the values added</source>
        <translation>die Spalten %1 neben den hinzugefügten Werten</translation>
    </message>
    <message>
        <source>the columns %1 beside the values deleted</source>
        <translation>die Spalten %1 neben den gelöschten Werten</translation>
    </message>
    <message>
        <source>the column %1 beside the values added</source>
        <translation>die Spalte %1 neben den hinzugefügten Werten</translation>
    </message>
    <message>
        <source>the column %1 beside the values deleted</source>
        <translation>die Spalte %1 neben den gelöschten Werten</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a whole number.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a whole number between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>CDesktopRecentFiles</name>
    <message>
        <source>it is not a list of bookmarks</source>
        <translation>sie ist keine Lesezeichenliste</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <translation>sie ist kein wohlgeformtes XML (Zeile %1: %2)</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>CDocFileWatcher</name>
    <message>
        <source>%1 The document keeps what it showed.</source>
        <translation>%1 Das Dokument behält, was es zeigte.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk. Reload it and lose your changes?</source>
        <translation>%1 wurde auf dem Datenträger geändert. Neu laden und Ihre Änderungen verwerfen?</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not in the expected format: it ends too soon.</source>
        <translation>Die Datei %1 hat nicht das erwartete Format: sie endet zu früh.</translation>
    </message>
    <message>
        <source>%1: not enough memory to open %2.</source>
        <translation>%1: nicht genug Speicher, um %2 zu öffnen.</translation>
    </message>
    <message>
        <source>%1: not enough memory to open it.</source>
        <translation>%1: nicht genug Speicher, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since it was opened. Save anyway?</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>%1 wird gespeichert …</translation>
    </message>
    <message>
        <source>Waiting for another program to finish saving %1…</source>
        <translation>Warten, bis ein anderes Programm %1 fertig gespeichert hat …</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet …</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
</context>
<context>
    <name>CEntryEditor</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Add after</source>
        <translation>Dahinter einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Adds 1 to the value</source>
        <translation>Erhöht den Wert um 1</translation>
    </message>
    <message>
        <source>Subtracts 1 from the value</source>
        <translation>Verringert den Wert um 1</translation>
    </message>
    <message>
        <source>Asks for a value and adds it after this entry</source>
        <translation>Fragt nach einem Wert und fügt ihn hinter diesem Eintrag ein</translation>
    </message>
    <message>
        <source>Deletes this entry</source>
        <translation>Löscht diesen Eintrag</translation>
    </message>
    <message>
        <source>Opens the dialog that modifies, deletes or adds a value</source>
        <translation>Öffnet den Dialog, der einen Wert ändert, löscht oder hinzufügt</translation>
    </message>
</context>
<context>
    <name>CFileFollower</name>
    <message>
        <source>%1 holds more values than a document can.</source>
        <translation>%1 enthält mehr Werte, als ein Dokument fassen kann.</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is now %2, not a file of values.</source>
        <translation>%1 ist jetzt %2, keine Datei mit Werten.</translation>
    </message>
    <message>
        <source>%1 has grown larger than memory (%2 bytes).</source>
        <translation>%1 ist größer als der Speicher geworden (%2 Bytes).</translation>
    </message>
</context>
<context>
    <name>CLinesMarkersView</name>
    <message>
        <source>Line cannot be of zero thickness!</source>
        <translation>Die Linie kann nicht null Pixel breit sein!</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>* This program was first written with plain arrays, allocated and grown by hand...</source>
        <translation>* Dieses Programm wurde zuerst mit einfachen Arrays geschrieben, von Hand angelegt und vergrößert ...</translation>
    </message>
    <message>
        <source>* Then it was rewritten on a growable array class in less than 24 hours</source>
        <translation>* Dann wurde es in weniger als 24 Stunden auf eine wachsende Array-Klasse umgeschrieben</translation>
    </message>
    <message>
        <source>* Morvick is sitting next to my right</source>
        <translation>* Morvick sitzt rechts neben mir</translation>
    </message>
    <message>
        <source>* 2 girls sitting next to my left are playing "Wheel Of Fortune" on the computer</source>
        <translation>* 2 Mädchen links neben mir spielen „Glücksrad“ am Computer</translation>
    </message>
    <message>
        <source>* I finally found the "Shakespeare In Love" song by Ondravel</source>
        <translation>* Ich habe endlich das „Shakespeare in Love“-Lied von Ondravel gefunden</translation>
    </message>
    <message>
        <source>* That Pellan always skips Computer Music class</source>
        <translation>* Dass Pellan immer den Computermusik-Unterricht schwänzt</translation>
    </message>
    <message>
        <source>* That Championship Manager is the worst game ever</source>
        <translation>* Dass Championship Manager das schlechteste Spiel aller Zeiten ist</translation>
    </message>
    <message>
        <source>* I went to went to Australia alone for 1 month and 22 days</source>
        <translation>* Ich war ganz allein 1 Monat und 22 Tage in Australien</translation>
    </message>
    <message>
        <source>* Love is blind</source>
        <translation>* Liebe macht blind</translation>
    </message>
    <message>
        <source>* An easter egg is implemented in the "Help About"</source>
        <translation>* Im „Hilfe – Über“ steckt ein Osterei</translation>
    </message>
    <message>
        <source>* Dastor helped me debug this program</source>
        <translation>* Dastor hat mir geholfen, die Fehler in diesem Programm zu finden</translation>
    </message>
    <message>
        <source>* That "Twinkle Twinkle Little Star" goes the same as the alphabet song</source>
        <translation>* Dass „Morgen kommt der Weihnachtsmann“ genauso geht wie das ABC-Lied</translation>
    </message>
    <message>
        <source>* Clicking on the OK button will close the message box</source>
        <translation>* Ein Klick auf die Schaltfläche OK schließt dieses Meldungsfenster</translation>
    </message>
    <message>
        <source>* That I have too much time on my hands?</source>
        <translation>* Dass ich zu viel Zeit habe?</translation>
    </message>
    <message>
        <source>Did You Know?</source>
        <translation>Wussten Sie schon?</translation>
    </message>
</context>
<context>
    <name>CMultiDocTemplate</name>
    <message>
        <source>%1: not enough memory to show it.</source>
        <translation>%1: nicht genug Speicher, um sie anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>CPrintDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CPrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>CSeriesView</name>
    <message>
        <source>Bar chart</source>
        <translation>Balkendiagramm</translation>
    </message>
    <message>
        <source>Column chart</source>
        <translation>Säulendiagramm</translation>
    </message>
    <message>
        <source>Lines and markers chart</source>
        <translation>Linien- und Punktediagramm</translation>
    </message>
    <message>
        <source>Data list</source>
        <translation>Datenliste</translation>
    </message>
    <message>
        <source>Not enough memory to add to the %1 values: nothing was added.</source>
        <translation>Nicht genug Speicher, um den %1 Werten etwas hinzuzufügen: es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Num of pairs:%1</source>
        <translation>Anzahl Paare:%1</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
</context>
<context>
    <name>CStatusBar</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num-Taste</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Rollen-Taste</translation>
    </message>
</context>
<context>
    <name>CToolBar</name>
    <message>
        <source>More Buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
</context>
<context>
    <name>CView</name>
    <message>
        <source>Nothing was printed: the printout has %1 page, none of them among those chosen.</source>
        <translation>Es wurde nichts gedruckt: der Ausdruck hat %1 Seite, und sie ist nicht unter den gewählten.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printout has %1 pages, none of them among those chosen.</source>
        <translation>Es wurde nichts gedruckt: der Ausdruck hat %1 Seiten, keine davon unter den gewählten.</translation>
    </message>
    <message>
        <source>Cannot print: the printer did not take the page.</source>
        <translation>Drucken nicht möglich: der Drucker hat die Seite nicht angenommen.</translation>
    </message>
    <message>
        <source>Cannot print to %1: the file cannot be written.</source>
        <translation>Drucken in %1 nicht möglich: die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Seite %1 von %2 wird gedruckt</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Das Drucken wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>CViewRenderer</name>
    <message>
        <source>Cannot tell the format of %1: name it .png, .svg or .pdf.</source>
        <translation>Das Format von %1 ist nicht erkennbar: benennen Sie sie .png, .svg oder .pdf.</translation>
    </message>
    <message>
        <source>There is no view to draw.</source>
        <translation>Es gibt keine Ansicht zu zeichnen.</translation>
    </message>
</context>
<context>
    <name>CViewWidget</name>
    <message>
        <source>Not enough memory to draw this window.</source>
        <translation>Nicht genug Speicher, um dieses Fenster zu zeichnen.</translation>
    </message>
</context>
<context>
    <name>CVistrelApp</name>
    <message>
        <source>CSV files (*.csv;*.txt;*.tsv;*.tab;*.dat)</source>
        <translation>CSV-Dateien (*.csv;*.txt;*.tsv;*.tab;*.dat)</translation>
    </message>
</context>
<context>
    <name>CVistrelCommandLineInfo</name>
    <message>
        <source>Unknown view "%1": choose %2.</source>
        <translation>Unbekannte Ansicht „%1“: wählen Sie %2.</translation>
    </message>
    <message>
        <source>The option --column needs a column's name or number.</source>
        <translation>Die Option --column braucht den Namen oder die Nummer einer Spalte.</translation>
    </message>
    <message>
        <source>The option --view needs a value: %1.</source>
        <translation>Die Option --view braucht einen Wert: %1.</translation>
    </message>
    <message>
        <source>The option --column needs a value: a column's name or number.</source>
        <translation>Die Option --column braucht einen Wert: den Namen oder die Nummer einer Spalte.</translation>
    </message>
    <message>
        <source>The option --follow needs a file to follow.</source>
        <translation>Die Option --follow braucht eine Datei, der sie folgt.</translation>
    </message>
    <message>
        <source>The options --view and --column need a file.</source>
        <translation>Die Optionen --view und --column brauchen eine Datei.</translation>
    </message>
    <message>
        <source>The options --fit and --last need a file.</source>
        <translation>Die Optionen --fit und --last brauchen eine Datei.</translation>
    </message>
    <message>
        <source>The option --last needs a count of values from 1.</source>
        <translation>Die Option --last braucht eine Anzahl von Werten ab 1.</translation>
    </message>
    <message>
        <source>Usage: vistrel [OPTION]... [FILE]...
Chart one series of small integer values. Each FILE opens in a window of its own:
a document file in the kind of window its extension names (.dv a data list, .lm
lines and markers, .cc columns, .bc bars), any other file, such as a .csv or .txt
file of values, in a data list. Without FILE, Vistrel asks which kind of new
document to make.

  --view KIND      open each FILE in KIND of window: %1
  --column COLUMN  the column of a CSV table that is the series: its name in the
                   header line or its number from 1
  --follow         keep each document in step with its file as the file grows
  --fit            lay a chart's entries over its whole axis (F switches back)
  --last N         charts show the last N values, fitted, moving on as values come
  -h, --help       print this help and exit
      --version    print the version and exit

An option's value may also be joined to it by '=' (--view=bars); "--" ends the
options, so that a FILE whose name begins with '-' can be named.

Exit status: 0 when Vistrel ran and was closed, or printed what was asked; 1 when
the command line is wrong or none of the files it names can be opened.
</source>
        <translation>Aufruf: vistrel [OPTION]... [DATEI]...
Zeigt eine Reihe kleiner ganzer Zahlen als Diagramm. Jede DATEI öffnet sich in
einem eigenen Fenster: eine Dokumentdatei in der Fensterart, die ihre Endung
nennt (.dv eine Datenliste, .lm Linien und Punkte, .cc Säulen, .bc Balken), jede
andere Datei, etwa eine .csv- oder .txt-Datei mit Werten, in einer Datenliste.
Ohne DATEI fragt Vistrel, welche Art von neuem Dokument es anlegen soll.

  --view ART       jede DATEI in einem Fenster der ART öffnen: %1
  --column SPALTE  die Spalte einer CSV-Tabelle, die die Reihe ist: ihr Name in
                   der Kopfzeile oder ihre Nummer ab 1
  --follow         jedes Dokument mit seiner Datei mitführen, während sie wächst
  --fit            die Einträge eines Diagramms über die ganze Achse legen
                   (F schaltet zurück)
  --last N         Diagramme zeigen die letzten N Werte, eingepasst, und rücken
                   mit neuen Werten weiter
  -h, --help       diese Hilfe ausgeben und beenden
      --version    die Version ausgeben und beenden

Der Wert einer Option kann auch mit '=' angehängt werden (--view=bars); "--"
beendet die Optionen, sodass auch eine DATEI genannt werden kann, deren Name
mit '-' beginnt.

Rückgabewert: 0, wenn Vistrel lief und geschlossen wurde oder ausgab, was
verlangt war; 1, wenn die Befehlszeile falsch ist oder keine der genannten
Dateien geöffnet werden kann.
</translation>
    </message>
    <message>
        <source>%1 %2
Copyright 2026 the Vistrel developers.
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>%1 %2
Copyright 2026 die Vistrel-Entwickler.
Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder später &lt;https://www.gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
</context>
<context>
    <name>CVistrelDoc</name>
    <message>
        <source>Following %1</source>
        <translation>Folge %1</translation>
    </message>
    <message>
        <source>Stopped following %1: %2</source>
        <translation>%1 wird nicht mehr gefolgt: %2</translation>
    </message>
    <message>
        <source>the document was edited.</source>
        <translation>das Dokument wurde bearbeitet.</translation>
    </message>
    <message>
        <source>Saving over %1 would lose %2, which Vistrel does not keep. Save the series under another name with Save As.</source>
        <translation>Beim Speichern über %1 gingen %2 verloren, die Vistrel nicht behält. Speichern Sie die Reihe mit „Speichern unter“ unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>a file of %1 values</source>
        <translation>eine Datei mit %1 Werten</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>%1 wird gespeichert …</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Choose a Column</source>
        <translation>Spalte wählen</translation>
    </message>
    <message>
        <source>&amp;Column of %1 to open:</source>
        <translation>&amp;Zu öffnende Spalte von %1:</translation>
    </message>
</context>
<context>
    <name>CVistrelView</name>
    <message>
        <source>Num of pairs:%1</source>
        <translation>Anzahl Paare:%1</translation>
    </message>
    <message>
        <source>Selected X entry: %1</source>
        <translation>Gewählter X-Eintrag: %1</translation>
    </message>
    <message>
        <source>Corresponding Y value: %1</source>
        <translation>Zugehöriger Y-Wert: %1</translation>
    </message>
    <message>
        <source>Must have at least 1 element remaining.</source>
        <translation>Mindestens 1 Element muss bleiben.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>CWindowList</name>
    <message>
        <source>&amp;More Windows...</source>
        <translation>&amp;Weitere Fenster...</translation>
    </message>
    <message>
        <source>Select Window</source>
        <translation>Fenster wählen</translation>
    </message>
    <message>
        <source>&amp;Select Window:</source>
        <translation>&amp;Fenster wählen:</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Not enough memory to finish this action.</source>
        <translation>Nicht genug Speicher, um diese Aktion zu beenden.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Vistrel Version 1.0</source>
        <translation>Vistrel Version 1.0</translation>
    </message>
    <message>
        <source>By Quorrin</source>
        <translation>Von Quorrin</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Einverstanden</translation>
    </message>
    <message>
        <source>How to use</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Completed March 15 1999</source>
        <translation>Fertig am 15. März 1999</translation>
    </message>
    <message>
        <source>* Data View:
  Ctrl key + Left-click
 -&gt; For modification/deletion/addition of
     Y-value</source>
        <translation>* Datenansicht:
  Strg-Taste + Linksklick
 -&gt; Zum Ändern/Löschen/Hinzufügen eines
     Y-Werts</translation>
    </message>
    <message>
        <source>* Other Views:
  Ctrl key + Left-click  -&gt;Increment Y-value
  Ctrl key + Right-click-&gt;Decrement Y-value
  Shift key + Left-click-&gt;Add Y-value
  Shift key + Right-click-&gt;Delete Y-value</source>
        <translation>* Andere Ansichten:
  Strg + Linksklick  -&gt;Y-Wert erhöhen
  Strg + Rechtsklick-&gt;Y-Wert verringern
  Umschalt + Linksklick-&gt;Y-Wert dazu
  Umschalt + Rechtsklick-&gt;Y-Wert löschen</translation>
    </message>
    <message>
        <source>* Clicking is done on the X-value</source>
        <translation>* Geklickt wird auf den X-Wert</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Aufdecken</translation>
    </message>
    <message>
        <source>Modification of Y-value</source>
        <translation>Y-Wert ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Y-value</source>
        <translation>Neuer Y-Wert</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Y-Value</source>
        <translation>Y-Wert hinzufügen</translation>
    </message>
    <message>
        <source>Type in the new value in the text box</source>
        <translation>Neuen Wert ins Textfeld eingeben</translation>
    </message>
</context>
<context>
    <name>EntriesText</name>
    <message>
        <source>, … and %1 more</source>
        <translation>, … und %1 weitere</translation>
    </message>
    <message>
        <source>X = %1–%2: %3 to %4</source>
        <translation>X = %1–%2: %3 bis %4</translation>
    </message>
</context>
<context>
    <name>GestureText</name>
    <message>
        <source>Value cannot be greater than 100</source>
        <translation>Der Wert kann nicht größer als 100 sein</translation>
    </message>
    <message>
        <source>Value cannot be less than 0!</source>
        <translation>Der Wert kann nicht kleiner als 0 sein!</translation>
    </message>
    <message>
        <source>Must have at least 1 element remaining.</source>
        <translation>Mindestens 1 Element muss bleiben.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Strg+O</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>S&amp;peichern	Strg+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Strg+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Strg+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Strg+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Strg+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;New Data View</source>
        <translation>&amp;Neue Datenansicht</translation>
    </message>
    <message>
        <source>New &amp;Lines and Markers View</source>
        <translation>Neue &amp;Linien- und Punkteansicht</translation>
    </message>
    <message>
        <source>New Columns Vi&amp;ew</source>
        <translation>Neue &amp;Säulenansicht</translation>
    </message>
    <message>
        <source>New Ba&amp;rs View</source>
        <translation>Neue &amp;Balkenansicht</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Überlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>Nebeneinan&amp;der</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Symbole &amp;anordnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Vistrel...</source>
        <translation>Ü&amp;ber Vistrel...</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>W&amp;idth</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>T&amp;hicker</source>
        <translation>&amp;Dicker</translation>
    </message>
    <message>
        <source>Th&amp;inner</source>
        <translation>D&amp;ünner</translation>
    </message>
    <message>
        <source>S&amp;tyle</source>
        <translation>&amp;Stil</translation>
    </message>
    <message>
        <source>S&amp;olid</source>
        <translation>&amp;Durchgezogen</translation>
    </message>
    <message>
        <source>D&amp;ash</source>
        <translation>&amp;Gestrichelt</translation>
    </message>
    <message>
        <source>D&amp;ot</source>
        <translation>&amp;Punktiert</translation>
    </message>
    <message>
        <source>Da&amp;sh-Dot</source>
        <translation>Stri&amp;chpunkt</translation>
    </message>
    <message>
        <source>B&amp;lock</source>
        <translation>B&amp;lock</translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>R&amp;ed</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>G&amp;reen</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>B&amp;lue</source>
        <translation>B&amp;lau</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>Ben&amp;utzerdefiniert</translation>
    </message>
    <message>
        <source>P&amp;attern</source>
        <translation>&amp;Muster</translation>
    </message>
    <message>
        <source>Do&amp;wnward</source>
        <translation>&amp;Fallend</translation>
    </message>
    <message>
        <source>C&amp;ross</source>
        <translation>&amp;Kreuz</translation>
    </message>
    <message>
        <source>Cr&amp;osshatch</source>
        <translation>&amp;Diagonalkreuz</translation>
    </message>
    <message>
        <source>U&amp;pward</source>
        <translation>&amp;Steigend</translation>
    </message>
    <message>
        <source>Hor&amp;izontal</source>
        <translation>&amp;Waagerecht</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>S&amp;enkrecht</translation>
    </message>
    <message>
        <source>So&amp;lid</source>
        <translation>&amp;Voll</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>
Data View 
Data View
Data View Files (*.dv)
.dv
DataView.Document
Data View Document</source>
        <translation>
Datenansicht 
Datenansicht
Datenansicht-Dateien (*.dv)
.dv
DataView.Document
Datenansicht-Dokument</translation>
    </message>
    <message>
        <source>
Lines And Markers View 
Lines And Markers
Lines And Markers (*.lm)
.lm
LinesAndMarkers.Document
Lines And Markers Document</source>
        <translation>
Linien- und Punkteansicht 
Linien und Punkte
Linien und Punkte (*.lm)
.lm
LinesAndMarkers.Document
Linien-und-Punkte-Dokument</translation>
    </message>
    <message>
        <source>
Column Chart View 
Column Chart
Column Chart (*.cc)
.cc
ColumnChart.Document
Column Chart Document</source>
        <translation>
Säulendiagramm 
Säulendiagramm
Säulendiagramm (*.cc)
.cc
ColumnChart.Document
Säulendiagramm-Dokument</translation>
    </message>
    <message>
        <source>
Bar Chart View 
Bar Chart
Bar Chart (*.bc)
.bc
BarChart.Document
Bar Chart Document</source>
        <translation>
Balkendiagramm 
Balkendiagramm
Balkendiagramm (*.bc)
.bc
BarChart.Document
Balkendiagramm-Dokument</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Erstellt ein neues Dokument
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Öffnet ein vorhandenes Dokument
Öffnen</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Schließt das aktive Dokument
Schließen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Speichert das aktive Dokument
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Speichert das aktive Dokument unter neuem Namen
Speichern unter</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Ändert den Drucker und die Druckoptionen
Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Druckt das aktive Dokument
Drucken</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Zeigt ganze Seiten
Druckvorschau</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiert die Auswahl in die Zwischenablage
Kopieren</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Schneidet die Auswahl aus und legt sie in die Zwischenablage
Ausschneiden</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Fügt den Inhalt der Zwischenablage ein
Einfügen</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Macht die letzte Aktion rückgängig
Rückgängig</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Ordnet die Symbole am unteren Fensterrand an
Symbole anordnen</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Ordnet die Fenster überlappend an
Überlappend</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Ordnet die Fenster nebeneinander an, ohne Überlappung
Nebeneinander</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright
Über</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Beendet das Programm und fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Wechselt zum nächsten Fensterausschnitt
Nächster Ausschnitt</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Wechselt zurück zum vorherigen Fensterausschnitt
Vorheriger Ausschnitt</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Zeigt oder verbirgt die Symbolleiste
Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Zeigt oder verbirgt die Statusleiste
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Open active document to Data view</source>
        <translation>Öffnet das aktive Dokument in einer Datenansicht</translation>
    </message>
    <message>
        <source>Open active document to Lines and Markers view</source>
        <translation>Öffnet das aktive Dokument in einer Linien- und Punkteansicht</translation>
    </message>
    <message>
        <source>Open active document in Columns view</source>
        <translation>Öffnet das aktive Dokument in einer Säulenansicht</translation>
    </message>
    <message>
        <source>Open active document in Bars view</source>
        <translation>Öffnet das aktive Dokument in einer Balkenansicht</translation>
    </message>
    <message>
        <source>Display more silly information
More Information</source>
        <translation>Zeigt weitere alberne Informationen
Mehr Informationen</translation>
    </message>
    <message>
        <source>Set the colour of the markers</source>
        <translation>Legt die Farbe der Punkte fest</translation>
    </message>
    <message>
        <source>Draw graph using a thicker line</source>
        <translation>Zeichnet die Kurve mit einer dickeren Linie</translation>
    </message>
    <message>
        <source>Draw graph using a thinner line</source>
        <translation>Zeichnet die Kurve mit einer dünneren Linie</translation>
    </message>
    <message>
        <source>Draw graph using a solid line</source>
        <translation>Zeichnet die Kurve mit einer durchgezogenen Linie</translation>
    </message>
    <message>
        <source>Draw graph using a dashed line</source>
        <translation>Zeichnet die Kurve mit einer gestrichelten Linie</translation>
    </message>
    <message>
        <source>Draw graph using a dotted line</source>
        <translation>Zeichnet die Kurve mit einer punktierten Linie</translation>
    </message>
    <message>
        <source>Draw graph using a dashed and dotted line</source>
        <translation>Zeichnet die Kurve mit einer Strichpunktlinie</translation>
    </message>
    <message>
        <source>Set fill/border colour to red</source>
        <translation>Setzt die Füll- und Randfarbe auf Rot</translation>
    </message>
    <message>
        <source>Set fill/border colour to green</source>
        <translation>Setzt die Füll- und Randfarbe auf Grün</translation>
    </message>
    <message>
        <source>Set fill/border colour to blue</source>
        <translation>Setzt die Füll- und Randfarbe auf Blau</translation>
    </message>
    <message>
        <source>Set fil/border colour to a custom colour</source>
        <translation>Setzt die Füll- und Randfarbe auf eine eigene Farbe</translation>
    </message>
    <message>
        <source>Downward hatch (left to right) at 45 degrees</source>
        <translation>Fallende Schraffur (von links nach rechts) in 45 Grad</translation>
    </message>
    <message>
        <source>Horizontal and vertical crosshatch</source>
        <translation>Waagerechte und senkrechte Kreuzschraffur</translation>
    </message>
    <message>
        <source>Crosshatch at 45 degrees</source>
        <translation>Kreuzschraffur in 45 Grad</translation>
    </message>
    <message>
        <source>Upward hatch (left to right) at 45 degrees</source>
        <translation>Steigende Schraffur (von links nach rechts) in 45 Grad</translation>
    </message>
    <message>
        <source>Horizontal hatch</source>
        <translation>Waagerechte Schraffur</translation>
    </message>
    <message>
        <source>Vertical Hatch</source>
        <translation>Senkrechte Schraffur</translation>
    </message>
    <message>
        <source>Solid fill (No pattern)</source>
        <translation>Volle Füllung (kein Muster)</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Ändert die Größe des Fensters</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Ändert die Lage des Fensters</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Verkleinert das Fenster zu einem Symbol</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Vergrößert das Fenster auf volle Größe</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Wechselt zum nächsten Dokumentfenster</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Wechselt zum vorherigen Dokumentfenster</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Schließt das aktive Fenster und fragt, ob die Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Stellt die normale Größe des Fensters wieder her</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Aktiviert die Taskliste</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Aktiviert dieses Fenster</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>Beendet die Druckvorschau
Vorschau beenden</translation>
    </message>
    <message>
        <source>Failed to create the window or document.</source>
        <translation>Das Fenster oder das Dokument konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Öffnet dieses Dokument</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vistrel: cannot write to the standard output: %1
</source>
        <translation>vistrel: in die Standardausgabe kann nicht geschrieben werden: %1
</translation>
    </message>
    <message>
        <source>vistrel: %1
Try 'vistrel --help' for more information.
</source>
        <translation>vistrel: %1
„vistrel --help“ gibt weitere Informationen.
</translation>
    </message>
</context>
<context>
    <name>vistrel-render</name>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Lines view: the line's width in pixels, from 1 (Line &gt; Width; default 1). Dashed, dotted and dash-dot lines exist only 1 pixel wide: wider, the line is solid.</source>
        <translation>Linienansicht: die Breite der Linie in Pixeln, ab 1 (Linie &gt; Breite; Vorgabe 1). Gestrichelte, punktierte und Strichpunktlinien gibt es nur 1 Pixel breit: breiter ist die Linie durchgezogen.</translation>
    </message>
    <message>
        <source>Lines view: the line's style, %1 (Line &gt; Style; default solid).</source>
        <translation>Linienansicht: der Stil der Linie, %1 (Linie &gt; Stil; Vorgabe solid).</translation>
    </message>
    <message>
        <source>Lines view: the markers' colour, #RRGGBB or R,G,B (Line &gt; Color; default 225,0,87).</source>
        <translation>Linienansicht: die Farbe der Punkte, #RRGGBB oder R,G,B (Linie &gt; Farbe; Vorgabe 225,0,87).</translation>
    </message>
    <message>
        <source>Bars and columns: the blocks' colour, %1, or a custom colour as #RRGGBB or R,G,B (Block &gt; Colour; default the view's custom colour).</source>
        <translation>Balken und Säulen: die Farbe der Blöcke, %1, oder eine eigene Farbe als #RRGGBB oder R,G,B (Block &gt; Farbe; Vorgabe die eigene Farbe der Ansicht).</translation>
    </message>
    <message>
        <source>Bars and columns: the blocks' fill, %1 (Block &gt; Pattern; default solid).</source>
        <translation>Balken und Säulen: die Füllung der Blöcke, %1 (Block &gt; Muster; Vorgabe solid).</translation>
    </message>
    <message>
        <source>bad line width "%1": give a whole number of pixels from 1.</source>
        <translation>ungültige Linienbreite „%1“: geben Sie eine ganze Zahl von Pixeln ab 1 an.</translation>
    </message>
    <message>
        <source>bad line width "%1": %2</source>
        <translation>ungültige Linienbreite „%1“: %2</translation>
    </message>
    <message>
        <source>bad line width "%1": give a whole number of pixels from 1 to 2147483647.</source>
        <translation>ungültige Linienbreite „%1“: geben Sie eine ganze Zahl von Pixeln von 1 bis 2147483647 an.</translation>
    </message>
    <message>
        <source>unknown line style "%1": choose %2.</source>
        <translation>unbekannter Linienstil „%1“: wählen Sie %2.</translation>
    </message>
    <message>
        <source>bad marker colour "%1": give #RRGGBB or R,G,B, each from 0 to 255.</source>
        <translation>ungültige Punktfarbe „%1“: geben Sie #RRGGBB oder R,G,B an, jeweils von 0 bis 255.</translation>
    </message>
    <message>
        <source>bad block colour "%1": choose %2, or give #RRGGBB or R,G,B, each from 0 to 255.</source>
        <translation>ungültige Blockfarbe „%1“: wählen Sie %2 oder geben Sie #RRGGBB oder R,G,B an, jeweils von 0 bis 255.</translation>
    </message>
    <message>
        <source>unknown block pattern "%1": choose %2.</source>
        <translation>unbekanntes Blockmuster „%1“: wählen Sie %2.</translation>
    </message>
    <message>
        <source>--line-width, --line-style and --marker-colour are for the lines view (--view lines).</source>
        <translation>--line-width, --line-style und --marker-colour gelten für die Linienansicht (--view lines).</translation>
    </message>
    <message>
        <source>--block-colour and --block-pattern are for the bars and columns views (--view bars or columns).</source>
        <translation>--block-colour und --block-pattern gelten für die Balken- und Säulenansicht (--view bars oder columns).</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <translation>%1 (siehe --help)</translation>
    </message>
    <message>
        <source>unknown view "%1": choose %2.</source>
        <translation>unbekannte Ansicht „%1“: wählen Sie %2.</translation>
    </message>
    <message>
        <source>bad size "%1": give WIDTHxHEIGHT, each from 1 to %2, for example 600x400.</source>
        <translation>ungültige Größe „%1“: geben Sie BREITExHÖHE an, jeweils von 1 bis %2, zum Beispiel 600x400.</translation>
    </message>
    <message>
        <source>no output file given: -o OUT%1</source>
        <translation>keine Ausgabedatei angegeben: -o OUT%1</translation>
    </message>
    <message>
        <source>cannot tell the format of %1: name it %2.</source>
        <translation>das Format von %1 ist nicht erkennbar: geben Sie ihr die Endung %2.</translation>
    </message>
    <message>
        <source>%1 is the input file itself: choose another output file.</source>
        <translation>%1 ist die Eingabedatei selbst: wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>--column needs the name or the number of a column.</source>
        <translation>--column braucht den Namen oder die Nummer einer Spalte.</translation>
    </message>
    <message>
        <source>--column is for a text file of values (.csv, .txt, .tsv, .tab, .dat), not a document file.</source>
        <translation>--column gilt für eine Textdatei mit Werten (.csv, .txt, .tsv, .tab, .dat), nicht für eine Dokumentdatei.</translation>
    </message>
    <message>
        <source>%1: not enough memory to draw a file of %2 values.</source>
        <translation>%1: nicht genug Speicher, um eine Datei mit %2 Werten zu zeichnen.</translation>
    </message>
    <message>
        <source>Draws one view of a Vistrel document to a PNG, SVG or PDF file, exactly as the
program's window shows it at the given client size; or writes the series as CSV
text or as a document file. What is written follows the extension of OUT.

FILE is a document file (.dv, .lm, .cc, .bc: one format) or a text file of values
(.csv, .txt, .tsv, .tab, .dat): one value per line, or one line of values separated
by commas, semicolons, tabs or blanks; an optional header line of text; or a table
whose one column left once a first column of labels is set aside (one that counts
0, 1, 2, ... or 1, 2, 3, ..., or dates and names) is the series, or whose column
--column names. Each value is a whole number within 32 bits (5, 5.0, 5e0).

Examples:
  vistrel-render five.bc -o five.png            a bar chart: .bc opens as bars
  vistrel-render values.csv --view columns -o chart.svg
  vistrel-render values.csv -o values.bc        the values as a document file
  vistrel-render sensor.csv --column temp -o temp.png
  vistrel-render saved.dv -o saved.csv          the series as X,Y lines
  vistrel-render *.csv --view lines -o out/%n.svg   each file as out/NAME.svg</source>
        <translation>Zeichnet eine Ansicht eines Vistrel-Dokuments in eine PNG-, SVG- oder PDF-Datei,
genau so, wie das Programmfenster sie bei der gegebenen Größe zeigt; oder
schreibt die Reihe als CSV-Text oder als Dokumentdatei. Was geschrieben wird,
folgt der Endung von OUT.

FILE ist eine Dokumentdatei (.dv, .lm, .cc, .bc: ein Format) oder eine Textdatei
mit Werten (.csv, .txt, .tsv, .tab, .dat): ein Wert je Zeile, oder eine Zeile
mit Werten, getrennt durch Kommas, Semikolons, Tabulatoren oder Leerzeichen;
dazu wahlweise eine Kopfzeile mit Text; oder eine Tabelle, deren eine Spalte die
Reihe ist, die übrig bleibt, wenn eine erste Spalte mit Beschriftungen
beiseitegelassen wird (eine, die 0, 1, 2, ... oder 1, 2, 3, ... zählt, oder
Daten und Namen), oder deren Spalte --column nennt. Jeder Wert ist eine ganze
Zahl mit 32 Bit (5, 5.0, 5e0).

Beispiele:
  vistrel-render five.bc -o five.png            ein Balkendiagramm (.bc: Balken)
  vistrel-render values.csv --view columns -o chart.svg
  vistrel-render values.csv -o values.bc        die Werte als Dokumentdatei
  vistrel-render sensor.csv --column temp -o temp.png
  vistrel-render saved.dv -o saved.csv          die Reihe als X,Y-Zeilen
  vistrel-render *.csv --view lines -o out/%n.svg   jede Datei als out/NAME.svg</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen.</translation>
    </message>
    <message>
        <source>Prints the version and exits.</source>
        <translation>Gibt die Version aus und endet.</translation>
    </message>
    <message>
        <source>The document files or text files of values to read: several with an output pattern, -o out/%n.png.</source>
        <translation>Die zu lesenden Dokumentdateien oder Textdateien mit Werten: mehrere mit einem Ausgabemuster, -o out/%n.png.</translation>
    </message>
    <message>
        <source>cannot write the help to the standard output</source>
        <translation>die Hilfe kann nicht in die Standardausgabe geschrieben werden</translation>
    </message>
    <message>
        <source>cannot write the version to the standard output</source>
        <translation>die Version kann nicht in die Standardausgabe geschrieben werden</translation>
    </message>
    <message>
        <source>no document file given (see --help)</source>
        <translation>keine Dokumentdatei angegeben (siehe --help)</translation>
    </message>
    <message>
        <source>several files need an output pattern with %n in it, for example -o out/%n.png.</source>
        <translation>mehrere Dateien brauchen ein Ausgabemuster mit %n darin, zum Beispiel -o out/%n.png.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is for the chart views (--view lines, columns or bars).</source>
        <translation>%1 gilt für die Diagrammansichten (--view lines, columns oder bars).</translation>
    </message>
    <message>
        <source>%1: its output %2 is an earlier file's output too; nothing written for it.</source>
        <translation>%1: seine Ausgabe %2 ist auch die einer früheren Datei; für sie wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The view to draw: %1. Without it, the view that File Open gives FILE by its extension: .lm lines, .cc columns, .bc bars, others data.</source>
        <translation>Die zu zeichnende Ansicht: %1. Ohne sie die Ansicht, die Datei &gt; Öffnen FILE nach seiner Endung gibt: .lm lines, .cc columns, .bc bars, andere data.</translation>
    </message>
    <message>
        <source>The client size in pixels, WIDTHxHEIGHT (default 600x400).</source>
        <translation>Die Größe der Zeichenfläche in Pixeln, BREITExHÖHE (Vorgabe 600x400).</translation>
    </message>
    <message>
        <source>The file to write: OUT.png, OUT.svg or OUT.pdf (a picture), OUT.csv (the series as "X,Y" lines) or OUT.dv, .lm, .cc, .bc (a document file). It must not be FILE itself. With several files, a pattern in which %n stands for each file's name without its folder and extension (out/%n.svg); the pattern's extension chooses the format.</source>
        <translation>Die zu schreibende Datei: OUT.png, OUT.svg oder OUT.pdf (ein Bild), OUT.csv (die Reihe als „X,Y“-Zeilen) oder OUT.dv, .lm, .cc, .bc (eine Dokumentdatei). Sie darf nicht FILE selbst sein. Bei mehreren Dateien ein Muster, in dem %n für den Namen jeder Datei ohne Ordner und Endung steht (out/%n.svg); die Endung des Musters wählt das Format.</translation>
    </message>
    <message>
        <source>The column of a table in FILE to read: its name in the header line, or its number from 1.</source>
        <translation>Die zu lesende Spalte einer Tabelle in FILE: ihr Name in der Kopfzeile oder ihre Nummer ab 1.</translation>
    </message>
    <message>
        <source>Draw a chart in the fitted layout: every entry over the axis, each pixel column from the least and the greatest of its values.</source>
        <translation>Ein Diagramm eingepasst zeichnen: jeder Eintrag über der Achse, jede Pixelspalte vom kleinsten bis zum größten ihrer Werte.</translation>
    </message>
    <message>
        <source>Draw a chart of the last N values alone, fitted, labelled with their own entry numbers.</source>
        <translation>Ein Diagramm nur der letzten N Werte zeichnen, eingepasst, beschriftet mit ihren eigenen Eintragsnummern.</translation>
    </message>
    <message>
        <source>-%1 is an option of Qt's windows; vistrel-render draws without a display and takes none (see --help)</source>
        <translation>-%1 ist eine Option der Fenster von Qt; vistrel-render zeichnet ohne Bildschirm und nimmt keine (siehe --help)</translation>
    </message>
    <message>
        <source>bad count "%1" for --last: give a whole number from 1.</source>
        <translation>ungültige Anzahl „%1“ für --last: geben Sie eine ganze Zahl ab 1 an.</translation>
    </message>
</context>
</TS>
