<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppMessages</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>The OQCard has been modified.<byte value="xd"/><byte value="xd"/>Would you like to save changes before closing?</source>
        <translation>Die OQCard wurde geändert.<byte value="xd"/><byte value="xd"/>Möchten Sie die Änderungen vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Filer Information out of date.  Update?</source>
        <translation>Die Ablageinformationen sind veraltet.  Aktualisieren?</translation>
    </message>
    <message>
        <source>The OQCard, {%1}, was not found.  Browse for the file?</source>
        <translation>Die OQCard {%1} wurde nicht gefunden.  Nach der Datei suchen?</translation>
    </message>
    <message>
        <source>Remove OQCard, {%1}, reference from the OQCard Filer?</source>
        <translation>Den Verweis auf die OQCard {%1} aus der OQCard-Ablage entfernen?</translation>
    </message>
    <message>
        <source>Remove selected group(s)?</source>
        <translation>Ausgewählte Gruppe(n) entfernen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Not a valid OQCard.</source>
        <translation>Keine gültige OQCard.</translation>
    </message>
    <message>
        <source>Help Files Missing!  Check the Help Directory in [Tools || Options || Directories].</source>
        <translation>Hilfedateien fehlen!  Prüfen Sie den Hilfeordner unter [Extras || Optionen || Ordner].</translation>
    </message>
    <message>
        <source>Please fill in the required fields.</source>
        <translation>Bitte füllen Sie die Pflichtfelder aus.</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Falsches Kennwort</translation>
    </message>
    <message>
        <source>The Password confirmation does not match.</source>
        <translation>Die Bestätigung des Kennworts stimmt nicht überein.</translation>
    </message>
    <message>
        <source>Maximum number of objects reached.</source>
        <translation>Die Höchstzahl an Objekten ist erreicht.</translation>
    </message>
    <message>
        <source>Maximum number of OQCards reached.</source>
        <translation>Die Höchstzahl an OQCards ist erreicht.</translation>
    </message>
    <message>
        <source>Maximum number of Groups reached.</source>
        <translation>Die Höchstzahl an Gruppen ist erreicht.</translation>
    </message>
    <message>
        <source>Image file must be a Bitmap!</source>
        <translation>Die Bilddatei muss eine Bitmap sein!</translation>
    </message>
    <message>
        <source>The group, &quot;%1&quot;, already exists!</source>
        <translation>Die Gruppe „%1“ gibt es bereits!</translation>
    </message>
    <message>
        <source>The group name &quot;All&quot; is reserved.</source>
        <translation>Der Gruppenname „All“ ist reserviert.</translation>
    </message>
    <message>
        <source>Select a group first!</source>
        <translation>Wählen Sie zuerst eine Gruppe aus!</translation>
    </message>
    <message>
        <source>The OQCard has been saved as %1</source>
        <translation>Die OQCard wurde gespeichert als %1</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <source>colour masks without any colour</source>
        <translation>Farbmasken ohne jede Farbe</translation>
    </message>
    <message>
        <source>no bitmap file header</source>
        <translation>kein Bitmap-Dateikopf</translation>
    </message>
    <message>
        <source>the information header is cut short</source>
        <translation>der Informationskopf ist abgeschnitten</translation>
    </message>
    <message>
        <source>an unknown information header</source>
        <translation>ein unbekannter Informationskopf</translation>
    </message>
    <message>
        <source>no pixels</source>
        <translation>keine Pixel</translation>
    </message>
    <message>
        <source>more than one plane</source>
        <translation>mehr als eine Ebene</translation>
    </message>
    <message>
        <source>an unknown number of bits per pixel</source>
        <translation>eine unbekannte Zahl von Bits je Pixel</translation>
    </message>
    <message>
        <source>an unknown compression</source>
        <translation>eine unbekannte Kompression</translation>
    </message>
    <message>
        <source>compressed rows from the top down</source>
        <translation>komprimierte Zeilen von oben nach unten</translation>
    </message>
    <message>
        <source>the colour masks are cut short</source>
        <translation>die Farbmasken sind abgeschnitten</translation>
    </message>
    <message>
        <source>a colour mask of all bits</source>
        <translation>eine Farbmaske aus allen Bits</translation>
    </message>
    <message>
        <source>more than 256 colours</source>
        <translation>mehr als 256 Farben</translation>
    </message>
    <message>
        <source>the colour table is cut short</source>
        <translation>die Farbtabelle ist abgeschnitten</translation>
    </message>
    <message>
        <source>the pixel rows are cut short</source>
        <translation>die Pixelzeilen sind abgeschnitten</translation>
    </message>
    <message>
        <source>larger than a card&apos;s picture may be (8 MiB)</source>
        <translation>größer, als das Bild einer Karte sein darf (8 MiB)</translation>
    </message>
    <message>
        <source>too large for the image reader</source>
        <translation>zu groß für das Bildleseprogramm</translation>
    </message>
    <message>
        <source>the compressed pixels are cut short</source>
        <translation>die komprimierten Pixel sind abgeschnitten</translation>
    </message>
</context>
<context>
    <name>CardCommands</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>oqctool info: one file at a time</source>
        <translation>oqctool info: nur eine Datei auf einmal</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>gültig</translation>
    </message>
    <message>
        <source>%1: %2, left unchanged</source>
        <translation>%1: %2, nicht geändert</translation>
    </message>
    <message>
        <source>%1: already current</source>
        <translation>%1: bereits aktuell</translation>
    </message>
    <message>
        <source>%1: rewritten</source>
        <translation>%1: neu geschrieben</translation>
    </message>
    <message>
        <source>%1: upgraded from %2 to %3</source>
        <translation>%1: von %2 auf %3 aktualisiert</translation>
    </message>
    <message>
        <source>print the card as JSON (never its password)</source>
        <translation>die Karte als JSON ausgeben (niemals ihr Kennwort)</translation>
    </message>
    <message>
        <source>print for each file whether it is a valid card, or why not</source>
        <translation>für jede Datei ausgeben, ob sie eine gültige Karte ist, oder warum nicht</translation>
    </message>
    <message>
        <source>write each card back in the current version, in place, as the program saves it</source>
        <translation>jede Karte an ihrem Platz in der aktuellen Version neu schreiben, wie das Programm sie speichert</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>CardContacts</name>
    <message>
        <source>%1 holds characters a card cannot hold: %2</source>
        <translation>%1 enthält Zeichen, die eine Karte nicht aufnehmen kann: %2</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot;</source>
        <translation>Der Text „%1“</translation>
    </message>
    <message>
        <source>The e-mail address</source>
        <translation>Die E-Mail-Adresse</translation>
    </message>
    <message>
        <source>The web address</source>
        <translation>Die Webadresse</translation>
    </message>
    <message>
        <source>The first name</source>
        <translation>Der Vorname</translation>
    </message>
    <message>
        <source>The last name</source>
        <translation>Der Nachname</translation>
    </message>
    <message>
        <source>The affiliation</source>
        <translation>Die Organisation</translation>
    </message>
    <message>
        <source>&quot;%1&quot; runs past the edge of the card even at %2 pixels</source>
        <translation>„%1“ reicht auch bei %2 Pixeln über den Rand der Karte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cut to the %2 characters a text of a card holds</source>
        <translation>„%1“ auf die %2 Zeichen gekürzt, die ein Text einer Karte fasst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; made smaller to fit the card (%2 pixels instead of %3)</source>
        <translation>„%1“ verkleinert, damit es auf die Karte passt (%2 statt %3 Pixel)</translation>
    </message>
    <message>
        <source>written with the nearest letters a card can hold: &quot;%1&quot; as &quot;%2&quot;</source>
        <translation>mit den nächstliegenden Buchstaben geschrieben, die eine Karte aufnehmen kann: „%1“ als „%2“</translation>
    </message>
</context>
<context>
    <name>CardDocument</name>
    <message>
        <source>Open an OQCard</source>
        <translation>Eine OQCard öffnen</translation>
    </message>
    <message>
        <source>OQCard files (*.oqc)|*.oqc</source>
        <translation>OQCard-Dateien (*.oqc)|*.oqc</translation>
    </message>
    <message>
        <source>Open an OQCard Template</source>
        <translation>Eine OQCard-Vorlage öffnen</translation>
    </message>
    <message>
        <source>OQCard Templates (*.oqt)|*.oqt</source>
        <translation>OQCard-Vorlagen (*.oqt)|*.oqt</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>Not a valid OQCard.</source>
        <translation>Keine gültige OQCard.</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>Ungültiges Datenformat</translation>
    </message>
    <message>
        <source>Property does not exist</source>
        <translation>Eigenschaft existiert nicht</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen des Datenstroms</translation>
    </message>
    <message>
        <source>%1 It is %2 bytes, larger than any card can be (%3 bytes at most).</source>
        <translation>%1 Sie ist %2 Byte groß, größer als eine Karte sein kann (höchstens %3 Byte).</translation>
    </message>
    <message>
        <source>It is %1 bytes, more than the %2 bytes read here.</source>
        <translation>Sie ist %1 Byte groß, mehr als die %2 Byte, die hier gelesen werden.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this card of %1 bytes.</source>
        <translation>Für das Lesen dieser Karte von %1 Byte ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>the file ended early</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>%1 (at byte %2)</source>
        <translation>%1 (bei Byte %2)</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels in %3 bytes is %4.</source>
        <translation>Ein Bild von %1 x %2 Pixeln in %3 Byte ist %4.</translation>
    </message>
    <message>
        <source>Its pictures have more pixels together than can be shown here (a picture of %1 x %2 pixels is one too many).</source>
        <translation>Ihre Bilder haben zusammen mehr Pixel, als hier gezeigt werden können (ein Bild von %1 x %2 Pixeln ist eines zu viel).</translation>
    </message>
</context>
<context>
    <name>CardTextFields</name>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The %1 holds characters an OQCard cannot store.</source>
        <translation>Das Feld „%1“ enthält Zeichen, die eine OQCard nicht speichern kann.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
</context>
<context>
    <name>ContactReader</name>
    <message>
        <source>line %1: more than %2 phones, e-mail addresses, web addresses or notes: the rest were not read</source>
        <translation>Zeile %1: mehr als %2 Telefonnummern, E-Mail-Adressen, Webadressen oder Notizen: der Rest wurde nicht gelesen</translation>
    </message>
    <message>
        <source>... and %1 more problems</source>
        <translation>... und %1 weitere Probleme</translation>
    </message>
    <message>
        <source>no header row</source>
        <translation>keine Kopfzeile</translation>
    </message>
    <message>
        <source>line %1: more than %2 columns: the rest were not read</source>
        <translation>Zeile %1: mehr als %2 Spalten: der Rest wurde nicht gelesen</translation>
    </message>
    <message>
        <source>line %1: a quote is not closed; reading goes on from the next line</source>
        <translation>Zeile %1: ein Anführungszeichen wird nicht geschlossen; weitergelesen wird ab der nächsten Zeile</translation>
    </message>
    <message>
        <source>line 1: the header row names no columns</source>
        <translation>Zeile 1: die Kopfzeile benennt keine Spalten</translation>
    </message>
    <message>
        <source>line 1: no column of the header row names a contact field; its columns are %1</source>
        <translation>Zeile 1: keine Spalte der Kopfzeile benennt ein Kontaktfeld; ihre Spalten sind %1</translation>
    </message>
    <message>
        <source>more than %1 contacts: the rest was not read</source>
        <translation>mehr als %1 Kontakte: der Rest wurde nicht gelesen</translation>
    </message>
    <message>
        <source>line %1: the field &quot;%2&quot; was cut to %3 characters</source>
        <translation>Zeile %1: das Feld „%2“ wurde auf %3 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>line %1: the vCard has no END:VCARD</source>
        <translation>Zeile %1: der vCard fehlt END:VCARD</translation>
    </message>
    <message>
        <source>line %1: not a vCard property</source>
        <translation>Zeile %1: keine vCard-Eigenschaft</translation>
    </message>
    <message>
        <source>line %1: the vCard has more than %2 lines: the rest of it was not read</source>
        <translation>Zeile %1: die vCard hat mehr als %2 Zeilen: ihr Rest wurde nicht gelesen</translation>
    </message>
    <message>
        <source>line %1: %2 was cut to %3 characters</source>
        <translation>Zeile %1: %2 wurde auf %3 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: keine solche Datei</translation>
    </message>
    <message>
        <source>%1: larger than a contacts file may be (%2 MB)</source>
        <translation>%1: größer, als eine Kontaktdatei sein darf (%2 MB)</translation>
    </message>
    <message>
        <source>%1: there is not enough memory to read it</source>
        <translation>%1: zum Lesen reicht der Speicher nicht</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start in the Builder with a new card.</source>
        <translation>Im Gestalter mit einer neuen Karte beginnen.</translation>
    </message>
    <message>
        <source>Design, view and file electronic business cards.</source>
        <translation>Elektronische Visitenkarten gestalten, ansehen und ablegen.</translation>
    </message>
    <message>
        <source>The card file (.oqc) to open.</source>
        <translation>Die zu öffnende Kartendatei (.oqc).</translation>
    </message>
    <message>
        <source>oqcards: %1
Try &apos;oqcards --help&apos; for more information.
</source>
        <translation>oqcards: %1
Weitere Informationen mit „oqcards --help“.
</translation>
    </message>
    <message>
        <source>one card file at most, not %1</source>
        <translation>höchstens eine Kartendatei, nicht %1</translation>
    </message>
    <message>
        <source>--new starts without a card file</source>
        <translation>--new beginnt ohne Kartendatei</translation>
    </message>
    <message>
        <source>The same; Qt&apos;s own options (-platform, -style, ...) also apply.</source>
        <translation>Ebenso; dazu gelten die Optionen von Qt selbst (-platform, -style, ...).</translation>
    </message>
</context>
<context>
    <name>ContactCommands</name>
    <message>
        <source>oqctool %1: --version needs 3 or 4</source>
        <translation>oqctool %1: --version braucht 3 oder 4</translation>
    </message>
    <message>
        <source>oqctool %1: --version takes 3 or 4, not %2</source>
        <translation>oqctool %1: --version nimmt 3 oder 4, nicht %2</translation>
    </message>
    <message>
        <source>%1: %2, skipped</source>
        <translation>%1: %2, übersprungen</translation>
    </message>
    <message>
        <source>oqctool vcard: %1</source>
        <translation>oqctool vcard: %1</translation>
    </message>
    <message>
        <source>Usage: oqctool merge TEMPLATE CONTACTS.vcf|.csv OUTDIR [--group G [--create-group]] [--program-dir DIR]</source>
        <translation>Aufruf: oqctool merge TEMPLATE CONTACTS.vcf|.csv OUTDIR [--group G [--create-group]] [--program-dir DIR]</translation>
    </message>
    <message>
        <source>%1: no contacts</source>
        <translation>%1: keine Kontakte</translation>
    </message>
    <message>
        <source>, no card made</source>
        <translation>, keine Karte erstellt</translation>
    </message>
    <message>
        <source>Usage: oqctool filer vcard [--version 3|4] GROUP OUT.vcf</source>
        <translation>Aufruf: oqctool filer vcard [--version 3|4] GROUP OUT.vcf</translation>
    </message>
    <message>
        <source>oqctool filer vcard: no group %1</source>
        <translation>oqctool filer vcard: keine Gruppe %1</translation>
    </message>
    <message>
        <source>oqctool filer vcard: %1</source>
        <translation>oqctool filer vcard: %1</translation>
    </message>
    <message>
        <source>%1: 1 card written</source>
        <translation>%1: 1 Karte geschrieben</translation>
    </message>
    <message>
        <source>%1: %2 cards written</source>
        <translation>%1: %2 Karten geschrieben</translation>
    </message>
    <message>
        <source>print the cards as vCards (4.0, or 3.0 for older phones) on standard output, with the filer notes of the cards filed (in the filer of the program folder DIR)</source>
        <translation>die Karten als vCards (4.0, oder 3.0 für ältere Telefone) auf die Standardausgabe schreiben, mit den Ablagenotizen der abgelegten Karten (aus der Ablage des Programmordners DIR)</translation>
    </message>
    <message>
        <source>make a card from the template for every contact, into OUTDIR (made when missing), printing each path as its card is written; cards an earlier run made are kept, not made twice; --group files them in the filer (of the program folder DIR), --create-group makes that group first</source>
        <translation>aus der Vorlage für jeden Kontakt eine Karte in OUTDIR erstellen (wird angelegt, wenn er fehlt) und jeden Pfad ausgeben, sobald seine Karte geschrieben ist; Karten, die ein früherer Lauf erstellt hat, bleiben und werden nicht doppelt erstellt; --group legt sie in der Ablage ab (des Programmordners DIR), --create-group legt diese Gruppe vorher an</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: kein Ordner</translation>
    </message>
    <message>
        <source>oqctool merge: %1</source>
        <translation>oqctool merge: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>%1, skipped</source>
        <translation>%1, übersprungen</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>oqctool export: %1
Usage: oqctool export %2</source>
        <translation>oqctool export: %1
Aufruf: oqctool export %2</translation>
    </message>
    <message>
        <source>--scale takes a number from 0.1 to 16</source>
        <translation>--scale nimmt eine Zahl von 0.1 bis 16</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>a card file and an output file</source>
        <translation>eine Kartendatei und eine Ausgabedatei</translation>
    </message>
    <message>
        <source>%1: the output is chosen by its extension: .bmp, .png or .pdf</source>
        <translation>%1: die Ausgabe wird nach ihrer Endung gewählt: .bmp, .png oder .pdf</translation>
    </message>
    <message>
        <source>the output would replace the card</source>
        <translation>die Ausgabe würde die Karte ersetzen</translation>
    </message>
    <message>
        <source>oqctool thumbnail: %1
Usage: oqctool thumbnail %2</source>
        <translation>oqctool thumbnail: %1
Aufruf: oqctool thumbnail %2</translation>
    </message>
    <message>
        <source>-s takes a size from 1 to 4096 pixels</source>
        <translation>-s nimmt eine Größe von 1 bis 4096 Pixel</translation>
    </message>
    <message>
        <source>a size, a card file and an output file</source>
        <translation>eine Größe, eine Kartendatei und eine Ausgabedatei</translation>
    </message>
    <message>
        <source>the card&apos;s face as a PNG no larger than SIZE on its longer side (the desktop&apos;s thumbnailer)</source>
        <translation>die Vorderseite der Karte als PNG, an der längeren Seite höchstens SIZE groß (die Vorschaubilder des Desktops)</translation>
    </message>
    <message>
        <source>the page would be %1 x %2 inches; a PDF page may have at most %3 inches on a side</source>
        <translation>die Seite wäre %1 x %2 Zoll groß; eine PDF-Seite darf je Seite höchstens %3 Zoll messen</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>das Bild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>there is not enough memory for a picture of %1 x %2 pixels</source>
        <translation>für ein Bild von %1 x %2 Pixeln ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>there is not enough memory to make the picture</source>
        <translation>für das Erstellen des Bildes ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--print-shop draws the card to its trim size: no --scale or --card-only</source>
        <translation>--print-shop zeichnet die Karte in ihrem Endformat: kein --scale und kein --card-only</translation>
    </message>
    <message>
        <source>--trim takes a size such as 85x55mm or 3.5x2in, from %1 to %2 mm on a side</source>
        <translation>--trim nimmt ein Format wie 85x55mm oder 3.5x2in, je Seite von %1 bis %2 mm</translation>
    </message>
    <message>
        <source>--bleed takes millimetres from 0 to %1</source>
        <translation>--bleed nimmt Millimeter von 0 bis %1</translation>
    </message>
    <message>
        <source>--trim and --bleed go with --print-shop</source>
        <translation>--trim und --bleed gehören zu --print-shop</translation>
    </message>
    <message>
        <source>%1: a print shop&apos;s output is a PDF file (.pdf)</source>
        <translation>%1: für die Druckerei entsteht eine PDF-Datei (.pdf)</translation>
    </message>
    <message>
        <source>the card&apos;s picture (its frame, or the surface alone with --card-only) as BMP, PNG or PDF, or a print shop&apos;s PDF with bleed and crop marks</source>
        <translation>das Bild der Karte (mit Rahmen, oder mit --card-only nur die Fläche) als BMP, PNG oder PDF, oder ein PDF für die Druckerei mit Beschnitt und Schnittmarken</translation>
    </message>
</context>
<context>
    <name>FilerCommands</name>
    <message>
        <source>no group named &quot;%1&quot; (the groups: All, %2)</source>
        <translation>keine Gruppe namens „%1“ (die Gruppen: All, %2)</translation>
    </message>
    <message>
        <source>%1 needs a group and at least one card file</source>
        <translation>%1 braucht eine Gruppe und mindestens eine Kartendatei</translation>
    </message>
    <message>
        <source>%1: the filer cannot hold this path (more than %2 characters)</source>
        <translation>%1: die Ablage kann diesen Pfad nicht aufnehmen (mehr als %2 Zeichen)</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation>nichts wurde geändert</translation>
    </message>
    <message>
        <source>%1: not added (%2)</source>
        <translation>%1: nicht hinzugefügt (%2)</translation>
    </message>
    <message>
        <source>groups %1 needs %2</source>
        <translation>groups %1 braucht %2</translation>
    </message>
    <message>
        <source>one group name</source>
        <translation>einen Gruppennamen</translation>
    </message>
    <message>
        <source>a group needs a name</source>
        <translation>eine Gruppe braucht einen Namen</translation>
    </message>
    <message>
        <source>added %1</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>the old and the new name</source>
        <translation>den alten und den neuen Namen</translation>
    </message>
    <message>
        <source>renamed %1 to %2</source>
        <translation>%1 in %2 umbenannt</translation>
    </message>
    <message>
        <source>at least one group name</source>
        <translation>mindestens einen Gruppennamen</translation>
    </message>
    <message>
        <source>the filer keeps at least one group</source>
        <translation>die Ablage behält mindestens eine Gruppe</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>a group name and up or down</source>
        <translation>einen Gruppennamen und up oder down</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>keine Argumente</translation>
    </message>
    <message>
        <source>unknown groups command %1</source>
        <translation>unbekannter groups-Befehl %1</translation>
    </message>
    <message>
        <source>--sort takes columns 0 to 3 (last name, first name, affiliation, notes), separated by commas</source>
        <translation>--sort nimmt die Spalten 0 bis 3 (Nachname, Vorname, Organisation, Notizen), durch Kommas getrennt</translation>
    </message>
    <message>
        <source>list takes at most one group</source>
        <translation>list nimmt höchstens eine Gruppe</translation>
    </message>
    <message>
        <source>%1: not found (%2 %3, %4), left in the filer</source>
        <translation>%1: nicht gefunden (%2 %3, %4), in der Ablage belassen</translation>
    </message>
    <message>
        <source>%1: %2, not added</source>
        <translation>%1: %2, nicht hinzugefügt</translation>
    </message>
    <message>
        <source>every group</source>
        <translation>jede Gruppe</translation>
    </message>
    <message>
        <source>%1: the filer cannot hold a path with a line break or another control character</source>
        <translation>%1: die Ablage kann keinen Pfad mit Zeilenumbruch oder einem anderen Steuerzeichen aufnehmen</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 Gruppe</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 Gruppen</translation>
    </message>
    <message>
        <source>%1: not in %2: a card&apos;s list of groups holds at most 255 characters</source>
        <translation>%1: nicht in %2: die Gruppenliste einer Karte fasst höchstens 255 Zeichen</translation>
    </message>
    <message>
        <source>%1: added to %2</source>
        <translation>%1: zu %2 hinzugefügt</translation>
    </message>
    <message>
        <source>%1: already filed, now also in %2</source>
        <translation>%1: bereits abgelegt, jetzt auch in %2</translation>
    </message>
    <message>
        <source>%1: already in %2</source>
        <translation>%1: bereits in %2</translation>
    </message>
    <message>
        <source>%1: %2 (the filer holds no reference to this file)</source>
        <translation>%1: %2 (die Ablage hat keinen Verweis auf diese Datei)</translation>
    </message>
    <message>
        <source>%1: removed from the filer</source>
        <translation>%1: aus der Ablage entfernt</translation>
    </message>
    <message>
        <source>%1: removed from %2</source>
        <translation>%1: aus %2 entfernt</translation>
    </message>
    <message>
        <source>--program-dir needs a folder</source>
        <translation>--program-dir braucht einen Ordner</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>Usage: oqctool filer %1</source>
        <translation>Aufruf: oqctool filer %1</translation>
    </message>
    <message>
        <source>no program folder %1</source>
        <translation>kein Programmordner %1</translation>
    </message>
    <message>
        <source>unknown subcommand %1
Usage: oqctool filer %2</source>
        <translation>unbekannter Unterbefehl %1
Aufruf: oqctool filer %2</translation>
    </message>
    <message>
        <source>the program folder&apos;s filer: groups [add NAME | rename OLD NEW | remove NAME... | move NAME up|down | sort]; list [--sort C[,C...]] [--search TEXT] [GROUP] (tab-separated, in the grid&apos;s order); add GROUP FILE...; remove GROUP FILE...; vcard [--version 3|4] GROUP OUT.vcf</source>
        <translation>die Ablage des Programmordners: groups [add NAME | rename OLD NEW | remove NAME... | move NAME up|down | sort]; list [--sort C[,C...]] [--search TEXT] [GROUP] (durch Tabulatoren getrennt, in der Reihenfolge der Liste); add GROUP FILE...; remove GROUP FILE...; vcard [--version 3|4] GROUP OUT.vcf</translation>
    </message>
</context>
<context>
    <name>FilerCore</name>
    <message>
        <source>
Yes: find the card file where it is now.  No: remove its reference.  Esc: leave it as it is for now.</source>
        <translation>
Ja: die Kartendatei dort suchen, wo sie jetzt liegt.  Nein: ihren Verweis entfernen.  Esc: vorerst alles lassen, wie es ist.</translation>
    </message>
    <message>
        <source>Yes removes the card from every group: its reference and its notes leave the filer.</source>
        <translation>„Ja“ entfernt die Karte aus jeder Gruppe: ihr Verweis und ihre Notizen verlassen die Ablage.</translation>
    </message>
    <message>
        <source>Yes removes the card from the group &quot;%1&quot; only.</source>
        <translation>„Ja“ entfernt die Karte nur aus der Gruppe „%1“.</translation>
    </message>
    <message>
        <source>Yes removes the card from the group &quot;%1&quot;, its only group: its reference and its notes leave the filer.</source>
        <translation>„Ja“ entfernt die Karte aus der Gruppe „%1“, ihrer einzigen Gruppe: ihr Verweis und ihre Notizen verlassen die Ablage.</translation>
    </message>
    <message>
        <source>The card could not join every group: a card&apos;s list of groups holds at most 255 characters.</source>
        <translation>Die Karte konnte nicht jeder Gruppe beitreten: die Gruppenliste einer Karte fasst höchstens 255 Zeichen.</translation>
    </message>
    <message>
        <source>%1 cards could not join every group: a card&apos;s list of groups holds at most 255 characters.</source>
        <translation>%1 Karten konnten nicht jeder Gruppe beitreten: die Gruppenliste einer Karte fasst höchstens 255 Zeichen.</translation>
    </message>
    <message>
        <source>%1: not in %2</source>
        <translation>%1: nicht in %2</translation>
    </message>
    <message>
        <source>%1: the filer cannot hold this path (a line break, another control character, or more than 255 characters)</source>
        <translation>%1: die Ablage kann diesen Pfad nicht aufnehmen (ein Zeilenumbruch, ein anderes Steuerzeichen oder mehr als 255 Zeichen)</translation>
    </message>
    <message numerus="yes">
        <source>%1 → %2
%n more card(s) of this group are there.</source>
        <translation>
            <numerusform>%1 → %2
Dort liegt noch %n weitere Karte dieser Gruppe.</numerusform>
            <numerusform>%1 → %2
Dort liegen noch %n weitere Karten dieser Gruppe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Look for the other missing cards of this group in the same new folder?</source>
        <translation>Die anderen fehlenden Karten dieser Gruppe im selben neuen Ordner suchen?</translation>
    </message>
</context>
<context>
    <name>FilerStore</name>
    <message>
        <source>File %1 was opened for reading only</source>
        <translation>Die Datei %1 wurde nur zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Gruppe 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Gruppe 2</translation>
    </message>
</context>
<context>
    <name>GroupEditor</name>
    <message>
        <source>A group name cannot contain a comma: the filer separates a card&apos;s groups with commas.</source>
        <translation>Ein Gruppenname darf kein Komma enthalten: Die Ablage trennt die Gruppen einer Karte durch Kommas.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; is no longer in the filer under this name: another window or oqctool has renamed or removed it. Close this dialog and open it again to see the groups as they are now.</source>
        <translation>Die Gruppe „%1“ ist unter diesem Namen nicht mehr in der Ablage: Ein anderes Fenster oder oqctool hat sie umbenannt oder entfernt. Schließen Sie diesen Dialog und öffnen Sie ihn erneut, um die Gruppen zu sehen, wie sie jetzt sind.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Enter the Group title:</source>
        <translation>Geben Sie den Namen der Gruppe ein:</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Rename the Group title:</source>
        <translation>Neuer Name der Gruppe:</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>OQCard Builder</source>
        <translation>OQCard-Gestalter</translation>
    </message>
    <message>
        <source>OQCard Filer</source>
        <translation>OQCard-Ablage</translation>
    </message>
</context>
<context>
    <name>MergeCards</name>
    <message>
        <source>contact %1</source>
        <translation>Kontakt %1</translation>
    </message>
    <message>
        <source>contact %1 (%2)</source>
        <translation>Kontakt %1 (%2)</translation>
    </message>
    <message>
        <source>1 card made.</source>
        <translation>1 Karte erstellt.</translation>
    </message>
    <message>
        <source>%1 cards made.</source>
        <translation>%1 Karten erstellt.</translation>
    </message>
    <message>
        <source>Stopped before the end of the list; the cards made so far are kept.</source>
        <translation>Vor dem Ende der Liste angehalten; die bis dahin erstellten Karten bleiben.</translation>
    </message>
    <message>
        <source>%1 filed in the group.</source>
        <translation>%1 in der Gruppe abgelegt.</translation>
    </message>
    <message>
        <source>Maximum number of OQCards reached.</source>
        <translation>Die größte Zahl von OQCards ist erreicht.</translation>
    </message>
    <message>
        <source>1 contact gave no card:</source>
        <translation>1 Kontakt ergab keine Karte:</translation>
    </message>
    <message>
        <source>%1 contacts gave no card:</source>
        <translation>%1 Kontakte ergaben keine Karte:</translation>
    </message>
    <message>
        <source>The filer has no group &quot;%1&quot;; no card was made.</source>
        <translation>Die Ablage hat keine Gruppe „%1“; es wurde keine Karte erstellt.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; cannot be made: the filer holds as many groups as it can; no card was made.</source>
        <translation>Die Gruppe „%1“ kann nicht angelegt werden: Die Ablage hat schon so viele Gruppen, wie sie fassen kann; es wurde keine Karte erstellt.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; cannot be made; no card was made.</source>
        <translation>Die Gruppe „%1“ kann nicht angelegt werden; es wurde keine Karte erstellt.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; cannot be made: %2</source>
        <translation>Die Gruppe „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>1 card was there from an earlier run and is kept as it was.</source>
        <translation>1 Karte war von einem früheren Lauf schon da und bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>%1 cards were there from an earlier run and are kept as they were.</source>
        <translation>%1 Karten waren von einem früheren Lauf schon da und bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>The group was made in the filer.</source>
        <translation>Die Gruppe wurde in der Ablage angelegt.</translation>
    </message>
    <message>
        <source>1 filed in the group.</source>
        <translation>1 in der Gruppe abgelegt.</translation>
    </message>
    <message>
        <source>1 was in the group already.</source>
        <translation>1 war schon in der Gruppe.</translation>
    </message>
    <message>
        <source>%1 were in the group already.</source>
        <translation>%1 waren schon in der Gruppe.</translation>
    </message>
    <message>
        <source>1 card was not filed: the filer holds at most %2 cards.</source>
        <translation>1 Karte wurde nicht abgelegt: Die Ablage fasst höchstens %2 Karten.</translation>
    </message>
    <message>
        <source>%1 cards were not filed: the filer holds at most %2 cards.</source>
        <translation>%1 Karten wurden nicht abgelegt: Die Ablage fasst höchstens %2 Karten.</translation>
    </message>
    <message>
        <source>Cards that show a contact differently:</source>
        <translation>Karten, die einen Kontakt anders zeigen:</translation>
    </message>
</context>
<context>
    <name>NewCardSize</name>
    <message>
        <source>%1 × %2 in</source>
        <translation>%1 × %2 in</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>Sheet %1 (%2)</source>
        <translation>Bogen %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ObjectDialogParts</name>
    <message>
        <source>[none]</source>
        <translation>[kein]</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <source>an embedded picture is not given in base64</source>
        <translation>ein eingebettetes Bild ist nicht in Base64 angegeben</translation>
    </message>
    <message>
        <source>an embedded picture is of a kind a card does not take (%1)</source>
        <translation>ein eingebettetes Bild ist von einer Art, die eine Karte nicht aufnimmt (%1)</translation>
    </message>
    <message>
        <source>an embedded picture is not the %1 it says it is</source>
        <translation>ein eingebettetes Bild ist nicht das %1, das es zu sein angibt</translation>
    </message>
    <message>
        <source>its embedded SVG pictures nest more than %1 deep</source>
        <translation>seine eingebetteten SVG-Bilder sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>an embedded SVG picture: %1</source>
        <translation>ein eingebettetes SVG-Bild: %1</translation>
    </message>
    <message>
        <source>the size of an embedded picture cannot be read</source>
        <translation>die Größe eines eingebetteten Bildes kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its embedded pictures have more than the %1 million pixels a picture may have</source>
        <translation>seine eingebetteten Bilder haben mehr als die %1 Millionen Pixel, die ein Bild haben darf</translation>
    </message>
    <message>
        <source>it refers to an outside file (%1)</source>
        <translation>es verweist auf eine fremde Datei (%1)</translation>
    </message>
    <message>
        <source>it is not an SVG picture</source>
        <translation>es ist kein SVG-Bild</translation>
    </message>
    <message>
        <source>its elements nest more than %1 deep</source>
        <translation>seine Elemente sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>it has more than %1 elements</source>
        <translation>es hat mehr als %1 Elemente</translation>
    </message>
    <message>
        <source>its style sheet refers to an outside file</source>
        <translation>sein Stylesheet verweist auf eine fremde Datei</translation>
    </message>
    <message>
        <source>it uses an entity that is not declared in it (%1)</source>
        <translation>es verwendet eine Entität, die darin nicht deklariert ist (%1)</translation>
    </message>
    <message>
        <source>it is not a well-formed SVG picture (line %1: %2)</source>
        <translation>es ist kein wohlgeformtes SVG-Bild (Zeile %1: %2)</translation>
    </message>
    <message>
        <source>it refers to itself without end</source>
        <translation>es verweist endlos auf sich selbst</translation>
    </message>
    <message>
        <source>it would draw more than %1 elements</source>
        <translation>es würde mehr als %1 Elemente zeichnen</translation>
    </message>
    <message>
        <source>it is not an SVG picture that can be drawn</source>
        <translation>es ist kein SVG-Bild, das sich zeichnen lässt</translation>
    </message>
    <message>
        <source>the picture is larger than a card&apos;s picture may be</source>
        <translation>das Bild ist größer, als ein Bild einer Karte sein darf</translation>
    </message>
    <message>
        <source>it is not a valid bitmap image</source>
        <translation>es ist kein gültiges Bitmap-Bild</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>es ist kein %1-Bild</translation>
    </message>
    <message>
        <source>it holds a %1 picture, not the %2 its name says</source>
        <translation>es enthält ein %1-Bild, nicht das %2-Bild, das sein Name angibt</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>seine Größe lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>it claims %1 × %2 pixels, more than the %3 million a picture may have</source>
        <translation>es gibt %1 × %2 Pixel an, mehr als die %3 Millionen, die ein Bild haben darf</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>es lässt sich nicht dekodieren (%1)</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels cannot be made; each side may be 1 to %3 pixels</source>
        <translation>ein Bild von %1 × %2 Pixeln lässt sich nicht erstellen; jede Seite darf 1 bis %3 Pixel messen</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels is larger than a card&apos;s picture may be</source>
        <translation>ein Bild von %1 × %2 Pixeln ist größer, als ein Bild einer Karte sein darf</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>it is none of the kinds of picture a card takes</source>
        <translation>es gehört zu keiner der Bildarten, die eine Karte aufnimmt</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>es gibt kein Bild</translation>
    </message>
    <message>
        <source>there is not enough memory for the picture</source>
        <translation>für das Bild ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>the bitmap could not be made</source>
        <translation>die Bitmap konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Ordner wählen</translation>
    </message>
</context>
<context>
    <name>ProgramHome</name>
    <message>
        <source>The program folder %1 cannot be written, so the cards are filed in %2 instead.</source>
        <translation>In den Programmordner %1 kann nicht geschrieben werden, deshalb werden die Karten stattdessen in %2 abgelegt.</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
</context>
<context>
    <name>QrCode</name>
    <message>
        <source>The module size must be %1 to %2 pixels.</source>
        <translation>Die Modulgröße muss %1 bis %2 Pixel betragen.</translation>
    </message>
    <message>
        <source>There is no text for the QR code.</source>
        <translation>Für den QR-Code gibt es keinen Text.</translation>
    </message>
    <message>
        <source>There is not enough memory for the QR code.</source>
        <translation>Für den QR-Code ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>The text is too long for a QR code at level %1: it has %2 characters, and at most %3 of them fit.</source>
        <translation>Der Text ist für einen QR-Code der Stufe %1 zu lang: Er hat %2 Zeichen, und höchstens %3 davon passen hinein.</translation>
    </message>
    <message>
        <source>The QR code&apos;s bitmap could not be made.</source>
        <translation>Die Bitmap des QR-Codes konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>QrCommand</name>
    <message>
        <source>oqctool qr: %1
Usage: oqctool qr %2</source>
        <translation>oqctool qr: %1
Aufruf: oqctool qr %2</translation>
    </message>
    <message>
        <source>--module takes a whole number of pixels from %1 to %2</source>
        <translation>--module nimmt eine ganze Zahl von Pixeln von %1 bis %2</translation>
    </message>
    <message>
        <source>--level takes L, M, Q or H</source>
        <translation>--level nimmt L, M, Q oder H</translation>
    </message>
    <message>
        <source>--vcard takes a card file</source>
        <translation>--vcard nimmt eine Kartendatei</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>a text and an output file</source>
        <translation>einen Text und eine Ausgabedatei</translation>
    </message>
    <message>
        <source>--vcard takes the place of the text: only an output file follows</source>
        <translation>--vcard tritt an die Stelle des Textes: es folgt nur eine Ausgabedatei</translation>
    </message>
    <message>
        <source>%1: the output is chosen by its extension: .bmp or .png</source>
        <translation>%1: die Ausgabe wird nach ihrer Endung gewählt: .bmp oder .png</translation>
    </message>
    <message>
        <source>the output would replace the card</source>
        <translation>die Ausgabe würde die Karte ersetzen</translation>
    </message>
    <message>
        <source>oqctool qr: %1</source>
        <translation>oqctool qr: %1</translation>
    </message>
    <message>
        <source>%1: the picture could not be made</source>
        <translation>%1: das Bild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>write a QR code of a text or of a card&apos;s contact as a picture</source>
        <translation>einen QR-Code eines Textes oder des Kontakts einer Karte als Bild schreiben</translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Double</source>
        <extracomment>The picture placeholder&apos;s first line; with the next three it reads &quot;Double Click To Add An Image&quot;. Each line is drawn in a 65-pixel picture with a small pixel font: keep lines short.</extracomment>
        <translation>Doppel-</translation>
    </message>
    <message>
        <source>Click</source>
        <extracomment>The picture placeholder&apos;s second line.</extracomment>
        <translation>klick:</translation>
    </message>
    <message>
        <source>To Add</source>
        <extracomment>The picture placeholder&apos;s third line.</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>An Image</source>
        <extracomment>The picture placeholder&apos;s last line.</extracomment>
        <translation>einfügen</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Title</source>
        <translation>Ihre Position</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Street and Number, Town</source>
        <translation>Straße und Hausnummer, Ort</translation>
    </message>
    <message>
        <source>Phone: +1 555 0100</source>
        <translation>Telefon: +1 555 0100</translation>
    </message>
    <message>
        <source>Your Title  |  Company Name</source>
        <translation>Ihre Position  |  Firmenname</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>oqctool sheet: %1
Usage: oqctool sheet %2
       oqctool sheet %3</source>
        <translation>oqctool sheet: %1
Aufruf: oqctool sheet %2
        oqctool sheet %3</translation>
    </message>
    <message>
        <source>--list-products takes no other arguments but --all, --search and --program-dir</source>
        <translation>--list-products nimmt keine weiteren Argumente außer --all, --search und --program-dir</translation>
    </message>
    <message>
        <source>--all and --search go with --list-products</source>
        <translation>--all und --search gehören zu --list-products</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown product %1 (oqctool sheet --list-products lists them)</source>
        <translation>unbekanntes Produkt %1 (oqctool sheet --list-products zeigt sie)</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 up</source>
        <translation>--copies nimmt eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>--start takes a place on the sheet, from 1</source>
        <translation>--start nimmt einen Platz auf dem Bogen, ab 1</translation>
    </message>
    <message>
        <source>--offset takes X,Y in millimetres, each from -50 to 50</source>
        <translation>--offset nimmt X,Y in Millimetern, jeweils von -50 bis 50</translation>
    </message>
    <message>
        <source>one or more card files and the output file</source>
        <translation>eine oder mehrere Kartendateien und die Ausgabedatei</translation>
    </message>
    <message>
        <source>%1: the output is a PDF file (.pdf)</source>
        <translation>%1: die Ausgabe ist eine PDF-Datei (.pdf)</translation>
    </message>
    <message>
        <source>the output would replace the card %1</source>
        <translation>die Ausgabe würde die Karte %1 ersetzen</translation>
    </message>
    <message>
        <source>cards at their real size, many to a sheet of card stock or of plain paper, as a PDF (--list-products lists the sheets)</source>
        <translation>Karten in ihrer wirklichen Größe, viele auf einem Visitenkartenbogen oder auf Normalpapier, als PDF (--list-products zeigt die Bogen)</translation>
    </message>
    <message>
        <source>--bleed takes millimetres from 0 to %1</source>
        <translation>--bleed nimmt Millimeter von 0 bis %1</translation>
    </message>
    <message>
        <source>--bleed is for plain paper to cut; %1 is card stock, cut already</source>
        <translation>--bleed ist für Normalpapier zum Schneiden; %1 ist Kartenbogen, schon geschnitten</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <source>The sheet needs 1 to %1 columns and rows.</source>
        <translation>Der Bogen braucht 1 bis %1 Spalten und Zeilen.</translation>
    </message>
    <message>
        <source>The paper size is not known.</source>
        <translation>Das Papierformat ist unbekannt.</translation>
    </message>
    <message>
        <source>The card needs a width and a height.</source>
        <translation>Die Karte braucht eine Breite und eine Höhe.</translation>
    </message>
    <message>
        <source>The cards would overlap: the pitch is smaller than the card.</source>
        <translation>Die Karten würden sich überlappen: Der Abstand ist kleiner als die Karte.</translation>
    </message>
    <message>
        <source>The cards do not fit on the paper.</source>
        <translation>Die Karten passen nicht auf das Papier.</translation>
    </message>
    <message>
        <source>Business cards, US Letter, 10 a sheet (and stock of the same layout)</source>
        <translation>Visitenkarten, US Letter, 10 pro Bogen (und Bögen gleicher Aufteilung)</translation>
    </message>
    <message>
        <source>Business cards 90 x 52 mm, A4, 10 a sheet</source>
        <translation>Visitenkarten 90 x 52 mm, A4, 10 pro Bogen</translation>
    </message>
    <message>
        <source>Business cards 87 x 50.8 mm, A4, 10 a sheet</source>
        <translation>Visitenkarten 87 x 50,8 mm, A4, 10 pro Bogen</translation>
    </message>
    <message>
        <source>Plain A4 paper to cut, 85 x 55 mm cards</source>
        <translation>Normales A4-Papier zum Schneiden, Karten 85 x 55 mm</translation>
    </message>
    <message>
        <source>Plain US Letter paper to cut, 3.5 x 2 in cards</source>
        <translation>Normales US-Letter-Papier zum Schneiden, Karten 3,5 x 2 Zoll</translation>
    </message>
    <message>
        <source>%1  %2  card %3 x %4 %5  %6 x %7  first at %8, %9 %5  pitch %10, %11 %5%12</source>
        <translation>%1  %2  Karte %3 x %4 %5  %6 x %7  erste bei %8, %9 %5  Abstand %10, %11 %5%12</translation>
    </message>
    <message>
        <source>  (centred, to cut)</source>
        <translation>  (zentriert, zum Schneiden)</translation>
    </message>
    <message>
        <source>A layout of your own</source>
        <translation>Eigene Aufteilung</translation>
    </message>
</context>
<context>
    <name>SheetPlan</name>
    <message>
        <source>The first card&apos;s place must be from 1 to %1.</source>
        <translation>Der Platz der ersten Karte muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>There is no card to print.</source>
        <translation>Es gibt keine Karte zu drucken.</translation>
    </message>
    <message>
        <source>The number of copies cannot be negative.</source>
        <translation>Die Anzahl der Exemplare darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>The job would take more than %1 pages.</source>
        <translation>Der Auftrag würde mehr als %1 Seiten füllen.</translation>
    </message>
</context>
<context>
    <name>SheetPrint</name>
    <message>
        <source>there is not enough memory to make the sheet</source>
        <translation>für den Bogen ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>The page could not be drawn on.</source>
        <translation>Auf die Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Eine neue Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The pages could not be finished.</source>
        <translation>Die Seiten konnten nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Business cards</source>
        <translation>Visitenkarten</translation>
    </message>
    <message>
        <source>The PDF could not be made.</source>
        <translation>Das PDF konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The bleed is from 0 to %1 mm.</source>
        <translation>Der Beschnitt ist 0 bis %1 mm.</translation>
    </message>
    <message>
        <source>A bleed is for plain paper to cut; card stock is cut already.</source>
        <translation>Beschnitt ist für Normalpapier zum Schneiden; Kartenbogen sind schon geschnitten.</translation>
    </message>
</context>
<context>
    <name>TOQCForm</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>oq::HelpWindow</name>
    <message>
        <source>OQCards Help</source>
        <translation>OQCards-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
</context>
<context>
    <name>oq::TAboutForm</name>
    <message>
        <source>Double-click to open</source>
        <translation>Zum Öffnen doppelklicken</translation>
    </message>
    <message>
        <source>About OQCards</source>
        <translation>Über OQCards</translation>
    </message>
    <message>
        <source>Electronic business cards</source>
        <translation>Elektronische Visitenkarten</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>More Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Design and programming</source>
        <translation>Entwurf und Programmierung</translation>
    </message>
    <message>
        <source>The OQCards project</source>
        <translation>Das OQCards-Projekt</translation>
    </message>
    <message>
        <source>Card builder</source>
        <translation>Kartengestalter</translation>
    </message>
    <message>
        <source>Text and picture objects, layers, undo</source>
        <translation>Text- und Bildobjekte, Ebenen, Rückgängig</translation>
    </message>
    <message>
        <source>Card filer</source>
        <translation>Kartenablage</translation>
    </message>
    <message>
        <source>Groups, notes and sorting</source>
        <translation>Gruppen, Notizen und Sortierung</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>Qt, the Liberation fonts, GoogleTest</source>
        <translation>Qt, den Liberation-Schriften, GoogleTest</translation>
    </message>
    <message>
        <source>and Google Benchmark</source>
        <translation>und Google Benchmark</translation>
    </message>
    <message>
        <source>Thanks to everyone who tried the cards</source>
        <translation>Dank an alle, die die Karten ausprobiert</translation>
    </message>
    <message>
        <source>and told us what they needed.</source>
        <translation>und uns gesagt haben, was sie brauchen.</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Double-click an address to open it.</source>
        <translation>Doppelklicken Sie auf eine Adresse, um sie zu öffnen.</translation>
    </message>
</context>
<context>
    <name>oq::TCardInfo</name>
    <message>
        <source>OQCard Filing Information</source>
        <translation>OQCard-Ablageinformationen</translation>
    </message>
    <message>
        <source>&amp;First Name:</source>
        <translation>&amp;Vorname:</translation>
    </message>
    <message>
        <source>&amp;Last Name:</source>
        <translation>&amp;Nachname:</translation>
    </message>
    <message>
        <source>&amp;Affiliation:</source>
        <translation>O&amp;rganisation:</translation>
    </message>
    <message>
        <source>Write Reservation &amp;Password: (optional)</source>
        <translation>Schreibschutz-&amp;Kennwort: (optional)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>oq::TGroupForm</name>
    <message>
        <source>OQCard Filer Groups</source>
        <translation>Gruppen der OQCard-Ablage</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>Move &amp;Up    </source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach un&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>oq::TImageDial</name>
    <message>
        <source>Pictures load from Windows bitmap (BMP), PNG, JPEG, GIF, WebP and SVG files.</source>
        <translation>Bilder werden aus Dateien dieser Arten geladen: Windows-Bitmap (BMP), PNG, JPEG, GIF, WebP und SVG.</translation>
    </message>
    <message>
        <source>Image Object Properties</source>
        <translation>Eigenschaften des Bildobjekts</translation>
    </message>
    <message>
        <source>L&amp;oad Image</source>
        <translation>&amp;Bild laden</translation>
    </message>
    <message>
        <source>&amp;Link:</source>
        <translation>&amp;Link:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Transparent parts are filled with the card colour</source>
        <translation>Transparente Stellen erhalten die Farbe der Karte</translation>
    </message>
    <message>
        <source>Load a Bitmap Image</source>
        <translation>Ein Bitmap-Bild laden</translation>
    </message>
    <message>
        <source>Cannot load the bitmap %1: %2.</source>
        <translation>Die Bitmap %1 kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Das Bild %1 kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot load the bitmap %1: it is not a valid bitmap image.</source>
        <translation>Die Bitmap %1 kann nicht geladen werden: Sie ist kein gültiges Bitmap-Bild.</translation>
    </message>
    <message>
        <source>Cannot make the picture at that size: %1.</source>
        <translation>Das Bild lässt sich in dieser Größe nicht erstellen: %1.</translation>
    </message>
    <message>
        <source>kept at %1 ppi at %2 × %3 in</source>
        <translation>gespeichert mit %1 ppi bei %2 × %3 in</translation>
    </message>
</context>
<context>
    <name>oq::TLabelDial</name>
    <message>
        <source>Text Object Properties</source>
        <translation>Eigenschaften des Textobjekts</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Link:</source>
        <translation>&amp;Link:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>Hi&amp;ntergrund</translation>
    </message>
    <message>
        <source>T&amp;ransparent</source>
        <translation>T&amp;ransparent</translation>
    </message>
    <message>
        <source>Blank Background</source>
        <translation>Kein Hintergrund</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>oq::TMakeCardsDialog</name>
    <message>
        <source>Make Cards from Contacts</source>
        <translation>Karten aus Kontakten erstellen</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>&amp;Contacts (vCard or CSV):</source>
        <translation>&amp;Kontakte (vCard oder CSV):</translation>
    </message>
    <message>
        <source>&amp;Save the cards in:</source>
        <translation>Karten &amp;speichern in:</translation>
    </message>
    <message>
        <source>&amp;File them in the group:</source>
        <translation>In der &amp;Gruppe ablegen:</translation>
    </message>
    <message>
        <source>Make Cards</source>
        <translation>Karten erstellen</translation>
    </message>
    <message>
        <source>Choose a Template</source>
        <translation>Vorlage wählen</translation>
    </message>
    <message>
        <source>OQCard templates (*.oqt);;OQCards (*.oqc);;All files (*)</source>
        <translation>OQCard-Vorlagen (*.oqt);;OQCards (*.oqc);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose the Contacts</source>
        <translation>Kontakte wählen</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv);;vCards (*.vcf *.vcard);;CSV files (*.csv);;All files (*)</source>
        <translation>Kontakte (*.vcf *.vcard *.csv);;vCards (*.vcf *.vcard);;CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1: not a card</source>
        <translation>%1: keine Karte</translation>
    </message>
    <message>
        <source>1 contact found.</source>
        <translation>1 Kontakt gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts found.</source>
        <translation>
            <numerusform>%n Kontakt gefunden.</numerusform>
            <numerusform>%n Kontakte gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>The first card is shown here.</source>
        <translation>Hier wird die erste Karte gezeigt.</translation>
    </message>
    <message>
        <source>The template has no placeholders such as {FN} or {EMAIL}: every card would be the same.</source>
        <translation>Die Vorlage hat keine Platzhalter wie {FN} oder {EMAIL}: Jede Karte wäre gleich.</translation>
    </message>
</context>
<context>
    <name>oq::TOQCForm</name>
    <message>
        <source>The link %1 could not be opened: no program on this computer is set up to open it.</source>
        <translation>Der Link %1 konnte nicht geöffnet werden: Auf diesem Computer ist kein Programm dafür eingerichtet.</translation>
    </message>
    <message>
        <source>&amp;Resize with Handles</source>
        <translation>&amp;Größe mit Griffen ändern</translation>
    </message>
    <message>
        <source>Arrow Tool|Click here for the Arrow Tool.</source>
        <translation>Pfeilwerkzeug|Klicken Sie hier für das Pfeilwerkzeug.</translation>
    </message>
    <message>
        <source>Text Tool|Click here then on the OQCard Panel to Add a Text Object.</source>
        <translation>Textwerkzeug|Klicken Sie hier und dann auf die OQCard, um ein Textobjekt hinzuzufügen.</translation>
    </message>
    <message>
        <source>Image Tool|Click here then on the OQCard Panel to Add an Image Object.</source>
        <translation>Bildwerkzeug|Klicken Sie hier und dann auf die OQCard, um ein Bildobjekt hinzuzufügen.</translation>
    </message>
    <message>
        <source>Click to Add a Text Object</source>
        <translation>Klicken, um ein Textobjekt hinzuzufügen</translation>
    </message>
    <message>
        <source>Click to Add an Image Object</source>
        <translation>Klicken, um ein Bildobjekt hinzuzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Replicate</source>
        <translation>&amp;Vervielfältigen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>Bring To &amp;Front</source>
        <translation>&amp;Nach vorne</translation>
    </message>
    <message>
        <source>Send To &amp;Back</source>
        <translation>Nach &amp;hinten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Replicate</source>
        <translation>Vervielfältigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Templates...</source>
        <translation>&amp;Vorlagen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Export to &amp;Bitmap</source>
        <translation>Als Bit&amp;map exportieren</translation>
    </message>
    <message>
        <source>&amp;Information...</source>
        <translation>&amp;Informationen...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The card could not be printed on %1.</source>
        <translation>Die Karte konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>Export to Bitmap</source>
        <translation>Als Bitmap exportieren</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Bitmap-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Karten</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Last Name</source>
        <translation>&amp;Nachname</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>&amp;Vorname</translation>
    </message>
    <message>
        <source>&amp;Affiliation</source>
        <translation>&amp;Organisation</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>No&amp;tizen</translation>
    </message>
    <message>
        <source>G&amp;roups</source>
        <translation>&amp;Gruppen</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Add an OQCard</source>
        <translation>OQCard hinzufügen</translation>
    </message>
    <message>
        <source>Remove an OQCard</source>
        <translation>OQCard entfernen</translation>
    </message>
    <message>
        <source>Modify the Groups</source>
        <translation>Gruppen ändern</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Find the Missing OQCard</source>
        <translation>Die fehlende OQCard suchen</translation>
    </message>
    <message>
        <source>Add an OQCard to this Group</source>
        <translation>Eine OQCard zu dieser Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>OQCard files (*.oqc)|*.oqc</source>
        <translation>OQCard-Dateien (*.oqc)|*.oqc</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Erste Schritte</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>&amp;Kontakt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber OQCards</translation>
    </message>
    <message>
        <source>Help Cursor|Click here and then on the Item that you need help.</source>
        <translation>Hilfe-Zeiger|Klicken Sie hier und dann auf das Element, zu dem Sie Hilfe brauchen.</translation>
    </message>
    <message>
        <source>Paste &amp;Picture</source>
        <translation>&amp;Bild einfügen</translation>
    </message>
    <message>
        <source>Insert &amp;QR Code...</source>
        <translation>&amp;QR-Code einfügen...</translation>
    </message>
    <message>
        <source>Print &amp;Sheet...</source>
        <translation>Bo&amp;gen drucken...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>OQCard &amp;Builder</source>
        <translation>OQCard-&amp;Gestalter</translation>
    </message>
    <message>
        <source>OQCard &amp;Filer</source>
        <translation>OQCard-&amp;Ablage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation>Gr&amp;uppen</translation>
    </message>
    <message>
        <source>Export &amp;vCard...</source>
        <translation>v&amp;Card exportieren...</translation>
    </message>
    <message>
        <source>Make Cards from &amp;Contacts...</source>
        <translation>Karten aus &amp;Kontakten erstellen...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Export v&amp;Cards...</source>
        <translation>v&amp;Cards exportieren...</translation>
    </message>
    <message>
        <source>Search (Ctrl+K)</source>
        <translation>Suchen (Strg+K)</translation>
    </message>
    <message>
        <source>Shows the cards of the group with these words in their names, notes or on the card</source>
        <translation>Zeigt die Karten der Gruppe mit diesen Wörtern in Namen, Notizen oder auf der Karte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>1 card found</source>
        <translation>1 Karte gefunden</translation>
    </message>
    <message>
        <source>%1 cards found</source>
        <translation>%1 Karten gefunden</translation>
    </message>
    <message>
        <source>Export vCard</source>
        <translation>vCard exportieren</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <translation>vCard-Dateien (*.vcf)</translation>
    </message>
    <message>
        <source>vCard written to %1</source>
        <translation>vCard nach %1 geschrieben</translation>
    </message>
    <message>
        <source>Export vCards</source>
        <translation>vCards exportieren</translation>
    </message>
    <message>
        <source>Export which cards?</source>
        <translation>Welche Karten exportieren?</translation>
    </message>
    <message>
        <source>%1 in the group %2</source>
        <translation>%1 in der Gruppe %2</translation>
    </message>
    <message>
        <source>&amp;Whole Group</source>
        <translation>&amp;Ganze Gruppe</translation>
    </message>
    <message>
        <source>&amp;Selected Card</source>
        <translation>&amp;Ausgewählte Karte</translation>
    </message>
    <message>
        <source>No card could be read; nothing was written.</source>
        <translation>Keine Karte ließ sich lesen; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cards that could not be read were left out:</source>
        <translation>Karten, die sich nicht lesen ließen, wurden ausgelassen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Making the cards...</source>
        <translation>Die Karten werden erstellt...</translation>
    </message>
    <message>
        <source>Make Cards from Contacts</source>
        <translation>Karten aus Kontakten erstellen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add the cards of the sub-folders too?</source>
        <translation>Auch die Karten der Unterordner hinzufügen?</translation>
    </message>
    <message>
        <source>&amp;This Folder Only</source>
        <translation>&amp;Nur diesen Ordner</translation>
    </message>
    <message>
        <source>&amp;With Sub-folders</source>
        <translation>&amp;Mit Unterordnern</translation>
    </message>
    <message>
        <source>There is no card file in this folder.</source>
        <translation>In diesem Ordner ist keine Kartendatei.</translation>
    </message>
    <message>
        <source>Adding the cards...</source>
        <translation>Die Karten werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Stopped before the end; the cards added so far stay.</source>
        <translation>Vor dem Ende angehalten; die bis dahin hinzugefügten Karten bleiben.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>New Card Si&amp;ze</source>
        <translation>Grö&amp;ße neuer Karten</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Textobjekt</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation>&amp;Bild...</translation>
    </message>
    <message>
        <source>Car&amp;d</source>
        <translation>Ka&amp;rte</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <source>&amp;Object</source>
        <translation>&amp;Objekt</translation>
    </message>
    <message>
        <source>&amp;Position and Size...</source>
        <translation>&amp;Position und Größe...</translation>
    </message>
    <message>
        <source>Address Book Password</source>
        <translation>Adressbuch-Passwort</translation>
    </message>
    <message>
        <source>Link to Address Book</source>
        <translation>Mit Adressbuch verknüpfen</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>&amp;Serveradresse:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Template for contacts without a card:</source>
        <translation>&amp;Vorlage für Kontakte ohne Karte:</translation>
    </message>
    <message>
        <source>&amp;Card folder:</source>
        <translation>&amp;Kartenordner:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stopping after this step...</source>
        <translation>Wird nach diesem Schritt angehalten...</translation>
    </message>
    <message>
        <source>Choose the group to link first.</source>
        <translation>Wählen Sie zuerst die Gruppe, die verknüpft werden soll.</translation>
    </message>
    <message>
        <source>Looking for the address books...</source>
        <translation>Adressbücher werden gesucht...</translation>
    </message>
    <message>
        <source>%1 is linked to %2.</source>
        <translation>%1 ist mit %2 verknüpft.</translation>
    </message>
    <message>
        <source>The password is asked again at each sync.</source>
        <translation>Das Passwort wird bei jedem Abgleich erneut abgefragt.</translation>
    </message>
    <message>
        <source>The server has several address books. Which one?</source>
        <translation>Der Server hat mehrere Adressbücher. Welches?</translation>
    </message>
    <message>
        <source>Sync with Address Book</source>
        <translation>Mit Adressbuch abgleichen</translation>
    </message>
    <message>
        <source>Choose the group to sync first.</source>
        <translation>Wählen Sie zuerst die Gruppe, die abgeglichen werden soll.</translation>
    </message>
    <message>
        <source>Syncing %1 with the address book...</source>
        <translation>%1 wird mit dem Adressbuch abgeglichen...</translation>
    </message>
    <message>
        <source>&amp;Link to Address Book...</source>
        <translation>Mit Adressbuch &amp;verknüpfen...</translation>
    </message>
    <message>
        <source>S&amp;ync with Address Book</source>
        <translation>Mit Adressbuch a&amp;bgleichen</translation>
    </message>
</context>
<context>
    <name>oq::TPasswordDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Kennwort bestätigen</translation>
    </message>
    <message>
        <source>Reenter the Write Reservation Password:</source>
        <translation>Geben Sie das Schreibschutz-Kennwort noch einmal ein:</translation>
    </message>
    <message>
        <source>Enter the Write Reservation Password:</source>
        <translation>Geben Sie das Schreibschutz-Kennwort ein:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
</context>
<context>
    <name>oq::TPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Startup View</source>
        <translation>Startansicht</translation>
    </message>
    <message>
        <source>OQCard &amp;Builder</source>
        <translation>OQCard-&amp;Gestalter</translation>
    </message>
    <message>
        <source>OQCard &amp;Filer</source>
        <translation>OQCard-&amp;Ablage</translation>
    </message>
    <message>
        <source>Show Hints</source>
        <translation>Hinweise zeigen</translation>
    </message>
    <message>
        <source>Default Text Object Styles</source>
        <translation>Standardstile für Textobjekte</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;HyperLink</source>
        <translation>H&amp;yperlink</translation>
    </message>
    <message>
        <source>On New File Launch</source>
        <translation>Beim Anlegen einer neuen Datei</translation>
    </message>
    <message>
        <source>Use OQCard T&amp;emplates</source>
        <translation>OQCard-&amp;Vorlagen verwenden</translation>
    </message>
    <message>
        <source>Use a &amp;Blank OQCard</source>
        <translation>Eine &amp;leere OQCard verwenden</translation>
    </message>
    <message>
        <source>Paste / Replicate</source>
        <translation>Einfügen / Vervielfältigen</translation>
    </message>
    <message>
        <source>&amp;Offset copy from original</source>
        <translation>Kopie gegen das Original ver&amp;setzen</translation>
    </message>
    <message>
        <source>&amp;Place copy on original</source>
        <translation>Kopie auf das &amp;Original legen</translation>
    </message>
    <message>
        <source>On Object Creation</source>
        <translation>Beim Erstellen von Objekten</translation>
    </message>
    <message>
        <source>&amp;Revert to pointer</source>
        <translation>&amp;Zurück zum Zeiger</translation>
    </message>
    <message>
        <source>Create &amp;Multiple Objects</source>
        <translation>&amp;Mehrere Objekte erstellen</translation>
    </message>
    <message>
        <source>Filer</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>&amp;Cards     </source>
        <translation>&amp;Karten</translation>
    </message>
    <message>
        <source>Builder</source>
        <translation>Gestalter</translation>
    </message>
    <message>
        <source>&amp;Work      </source>
        <translation>Ar&amp;beit</translation>
    </message>
    <message>
        <source>&amp;Template</source>
        <translation>Vorlag&amp;en</translation>
    </message>
    <message>
        <source>&amp;Images   </source>
        <translation>B&amp;ilder</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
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
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>One &amp;step</source>
        <translation>Ein Sc&amp;hritt</translation>
    </message>
    <message>
        <source>Man&amp;y steps</source>
        <translation>Viele Sch&amp;ritte</translation>
    </message>
</context>
<context>
    <name>oq::TQrDialog</name>
    <message>
        <source>Insert QR Code</source>
        <translation>QR-Code einfügen</translation>
    </message>
    <message>
        <source>The code holds</source>
        <translation>Der Code enthält</translation>
    </message>
    <message>
        <source>The selected object&apos;s &amp;link</source>
        <translation>Den &amp;Link des ausgewählten Objekts</translation>
    </message>
    <message>
        <source>The card as a &amp;contact (vCard)</source>
        <translation>Die Karte als &amp;Kontakt (vCard)</translation>
    </message>
    <message>
        <source>&amp;Free text</source>
        <translation>&amp;Freien Text</translation>
    </message>
    <message>
        <source>&amp;Module size:</source>
        <translation>&amp;Modulgröße:</translation>
    </message>
    <message>
        <source>&amp;Error correction:</source>
        <translation>F&amp;ehlerkorrektur:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>Zu lang</translation>
    </message>
</context>
<context>
    <name>oq::TSheetDialog</name>
    <message>
        <source>Print Sheet</source>
        <translation>Bogen drucken</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Custom layout</source>
        <translation>Eigene Aufteilung</translation>
    </message>
    <message>
        <source>&amp;Product:</source>
        <translation>&amp;Produkt:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier:</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Einheit:</translation>
    </message>
    <message>
        <source>Card size:</source>
        <translation>Kartengröße:</translation>
    </message>
    <message>
        <source>Columns × rows:</source>
        <translation>Spalten × Zeilen:</translation>
    </message>
    <message>
        <source>First card at:</source>
        <translation>Erste Karte bei:</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>The card &amp;shown</source>
        <translation>Die &amp;gezeigte Karte</translation>
    </message>
    <message>
        <source>Every card of the &amp;group (%1; %2 could not be read)</source>
        <translation>&amp;Jede Karte der Gruppe (%1; %2 nicht lesbar)</translation>
    </message>
    <message>
        <source>Every card of the &amp;group (%1)</source>
        <translation>&amp;Jede Karte der Gruppe (%1)</translation>
    </message>
    <message>
        <source>C&amp;rop marks, for cutting plain paper</source>
        <translation>&amp;Schnittmarken, zum Schneiden von Normalpapier</translation>
    </message>
    <message>
        <source>&amp;Outline of each card, for a test print</source>
        <translation>&amp;Umriss jeder Karte, für einen Testdruck</translation>
    </message>
    <message>
        <source>&amp;Copies of each:</source>
        <translation>E&amp;xemplare je Karte:</translation>
    </message>
    <message>
        <source>S&amp;tart at place:</source>
        <translation>&amp;Beginnen an Platz:</translation>
    </message>
    <message>
        <source>Printer offset (x, y):</source>
        <translation>Druckerversatz (x, y):</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als PD&amp;F speichern...</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <source>Once each</source>
        <translation>Jede einmal</translation>
    </message>
    <message>
        <source>Fill the sheet</source>
        <translation>Bogen füllen</translation>
    </message>
    <message>
        <source>1 page, %1 cards</source>
        <translation>1 Seite, %1 Karten</translation>
    </message>
    <message>
        <source>%1 pages, %2 cards (the first page shown)</source>
        <translation>%1 Seiten, %2 Karten (die erste Seite wird gezeigt)</translation>
    </message>
    <message>
        <source>The sheet could not be printed on %1: %2</source>
        <translation>Der Bogen konnte nicht auf %1 gedruckt werden: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Fit each card, keeping its proportions</source>
        <translation>&amp;Karten einpassen, Seitenverhältnis behalten</translation>
    </message>
    <message>
        <source>Without it, a card of other proportions than its place is centred and its colour fills the place, so that no white band shows after cutting.</source>
        <translation>Ohne diese Wahl wird eine Karte, deren Seitenverhältnis von ihrem Platz abweicht, zentriert und ihre Farbe füllt den Platz, damit nach dem Schneiden kein weißer Streifen bleibt.</translation>
    </message>
    <message>
        <source>Print on %1</source>
        <translation>Auf %1 drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Plain paper only: the cards sit twice this apart, each drawn into its bleed, so that a cut a little off shows no white edge.</source>
        <translation>Nur Normalpapier: die Karten liegen doppelt so weit auseinander, jede bis in ihren Beschnitt gezeichnet, damit ein etwas versetzter Schnitt keinen weißen Rand zeigt.</translation>
    </message>
    <message>
        <source>B&amp;leed around each card:</source>
        <translation>Besch&amp;nitt um jede Karte:</translation>
    </message>
</context>
<context>
    <name>oq::TSplashForm</name>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>design · view · file</source>
        <translation>gestalten · zeigen · ablegen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>oqctool</name>
    <message>
        <source>oqctool %1: the filer keeps file names as UTF-8, and a name given is not UTF-8</source>
        <translation>oqctool %1: die Ablage hält Dateinamen als UTF-8, und ein angegebener Name ist kein UTF-8</translation>
    </message>
    <message>
        <source>oqctool %1: unknown option %2</source>
        <translation>oqctool %1: unbekannte Option %2</translation>
    </message>
    <message>
        <source>oqctool %1: no file given</source>
        <translation>oqctool %1: keine Datei angegeben</translation>
    </message>
    <message>
        <source>Usage: oqctool COMMAND ARGUMENTS...
Card files from the command line, without a window.

Commands:
</source>
        <translation>Aufruf: oqctool BEFEHL ARGUMENTE...
Kartendateien von der Befehlszeile aus, ohne Fenster.

Befehle:
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>show this text; after a command, that command&apos;s help</source>
        <translation>diesen Text zeigen; nach einem Befehl die Hilfe dieses Befehls</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version zeigen</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file was not a valid card or could not be read or written, 2 wrong arguments. See oqctool(1).</source>
        <translation>Rückgabewert: 0 erledigt, 1 eine Datei war keine gültige Karte oder konnte nicht gelesen oder geschrieben werden, 2 falsche Argumente. Siehe oqctool(1).</translation>
    </message>
    <message>
        <source>Usage: oqctool %1 </source>
        <translation>Aufruf: oqctool %1 </translation>
    </message>
    <message>
        <source>oqctool: unknown command %1</source>
        <translation>oqctool: unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>oqctool %1: cannot write the standard output: %2</source>
        <translation>oqctool %1: die Standardausgabe kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>oqctool %1: %2 needs a value</source>
        <translation>oqctool %1: %2 braucht einen Wert</translation>
    </message>
</context>
<context>
    <name>SheetPrint</name>
    <message>
        <source>there is not enough memory to make the sheet</source>
        <translation>für den Bogen ist nicht genug Speicher frei</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <source>The cards come nearer than %1 mm to the paper&apos;s edge, where most printers cannot print.</source>
        <translation>Die Karten kommen dem Papierrand näher als %1 mm, wo die meisten Drucker nicht drucken können.</translation>
    </message>
    <message>
        <source>The printer offset must be a number of millimetres.</source>
        <translation>Der Druckerversatz muss eine Zahl in Millimetern sein.</translation>
    </message>
    <message>
        <source>The printer offset %1, %2 mm moves cards off the paper: this sheet can be moved from %3 to %4 mm across and from %5 to %6 mm down.</source>
        <translation>Der Druckerversatz %1, %2 mm schiebt Karten über das Papier hinaus: dieser Bogen lässt sich waagrecht um %3 bis %4 mm und senkrecht um %5 bis %6 mm verschieben.</translation>
    </message>
    <message>
        <source>Your own layout</source>
        <translation>Ihre eigene Aufteilung</translation>
    </message>
    <message>
        <source>%1 needs %2 paper, and the print dialog was set to %3. Print on %2?</source>
        <translation>%1 braucht Papier im Format %2, im Druckdialog ist %3 eingestellt. Auf %2 drucken?</translation>
    </message>
</context>
<context>
    <name>SheetCatalogue</name>
    <message>
        <source>%1: larger than %2 MB, not read</source>
        <translation>%1: größer als %2 MB, nicht gelesen</translation>
    </message>
    <message>
        <source>declares a document type, not read</source>
        <translation>erklärt einen Dokumenttyp, nicht gelesen</translation>
    </message>
    <message>
        <source>template %1 %2 has no label</source>
        <translation>Vorlage %1 %2 hat kein Etikett</translation>
    </message>
    <message>
        <source>template %1 %2 has no layout</source>
        <translation>Vorlage %1 %2 hat keine Aufteilung</translation>
    </message>
    <message>
        <source>template %1 %2: %3</source>
        <translation>Vorlage %1 %2: %3</translation>
    </message>
    <message>
        <source>%1: more than %2 elements, not read</source>
        <translation>%1: mehr als %2 Elemente, nicht gelesen</translation>
    </message>
    <message>
        <source>a template without a brand or a part number</source>
        <translation>eine Vorlage ohne Marke oder Artikelnummer</translation>
    </message>
    <message>
        <source>template %1 %2: the paper&apos;s size is not a length</source>
        <translation>Vorlage %1 %2: das Papierformat ist keine Länge</translation>
    </message>
    <message>
        <source>template %1 %2: unknown paper %3</source>
        <translation>Vorlage %1 %2: unbekanntes Papier %3</translation>
    </message>
    <message>
        <source>template %1 %2: the label&apos;s size is not a length</source>
        <translation>Vorlage %1 %2: die Etikettengröße ist keine Länge</translation>
    </message>
    <message>
        <source>template %1 %2: a layout&apos;s counts or lengths are not usable (1 to %3 labels across and down)</source>
        <translation>Vorlage %1 %2: die Anzahlen oder Längen einer Aufteilung sind unbrauchbar (1 bis %3 Etiketten quer und längs)</translation>
    </message>
    <message>
        <source>template %1 %2: more than %3 layouts</source>
        <translation>Vorlage %1 %2: mehr als %3 Aufteilungen</translation>
    </message>
    <message>
        <source>not a well-formed template file (%1), not read</source>
        <translation>keine wohlgeformte Vorlagendatei (%1), nicht gelesen</translation>
    </message>
    <message>
        <source>%1: more than %2 template files, the rest not read</source>
        <translation>%1: mehr als %2 Vorlagendateien, der Rest nicht gelesen</translation>
    </message>
    <message>
        <source>%1: the template files hold more than %2 MB, the rest not read</source>
        <translation>%1: die Vorlagendateien umfassen mehr als %2 MB, der Rest nicht gelesen</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>built-in</source>
        <translation>eingebaut</translation>
    </message>
    <message>
        <source>known stock</source>
        <translation>bekannter Visitenkartenbogen</translation>
    </message>
    <message>
        <source>system database</source>
        <translation>Systemdatenbank</translation>
    </message>
    <message>
        <source>user database</source>
        <translation>Benutzerdatenbank</translation>
    </message>
    <message>
        <source>saved layout</source>
        <translation>gespeicherte Aufteilung</translation>
    </message>
    <message>
        <source>Your layouts</source>
        <translation>Ihre Aufteilungen</translation>
    </message>
    <message>
        <source>Plain paper</source>
        <translation>Normalpapier</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Paper: %1. Card: %2. %3 a sheet. Source: %4.</source>
        <translation>Papier: %1. Karte: %2. %3 je Bogen. Quelle: %4.</translation>
    </message>
    <message>
        <source>Also sold as %1.</source>
        <translation>Auch verkauft als %1.</translation>
    </message>
    <message>
        <source>also %1</source>
        <translation>auch %1</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <source>The layout needs a name.</source>
        <translation>Die Aufteilung braucht einen Namen.</translation>
    </message>
    <message>
        <source>The layout&apos;s name may be %1 characters long at most.</source>
        <translation>Der Name der Aufteilung darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>The layout&apos;s name may not hold ; or = nor begin with [.</source>
        <translation>Der Name der Aufteilung darf weder ; noch = enthalten noch mit [ beginnen.</translation>
    </message>
    <message>
        <source>%1 is the name of a product: choose another one.</source>
        <translation>%1 ist der Name eines Produkts: wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Business cards 3.5 x 2 in, US Letter, 10 a sheet</source>
        <translation>Visitenkarten 3,5 x 2 in, US Letter, 10 je Bogen</translation>
    </message>
    <message>
        <source>Clean-edge business cards 3.5 x 2 in, US Letter, 8 a sheet</source>
        <translation>Visitenkarten mit glatten Kanten 3,5 x 2 in, US Letter, 8 je Bogen</translation>
    </message>
    <message>
        <source>Clean-edge business cards 85 x 54 mm, A4, 10 a sheet</source>
        <translation>Visitenkarten mit glatten Kanten 85 x 54 mm, A4, 10 je Bogen</translation>
    </message>
    <message>
        <source>Micro-perforated business cards 85 x 55 mm, A4, 10 a sheet</source>
        <translation>Mikroperforierte Visitenkarten 85 x 55 mm, A4, 10 je Bogen</translation>
    </message>
    <message>
        <source>Micro-perforated business cards 91 x 55 mm, A4, 10 a sheet</source>
        <translation>Mikroperforierte Visitenkarten 91 x 55 mm, A4, 10 je Bogen</translation>
    </message>
</context>
<context>
    <name>oq::TSheetDialog</name>
    <message>
        <source>Brand, part number or size, as 5371 or 85 x 55</source>
        <translation>Marke, Artikelnummer oder Größe, etwa 5371 oder 85 x 55</translation>
    </message>
    <message>
        <source>All label si&amp;zes</source>
        <translation>A&amp;lle Etikettengrößen</translation>
    </message>
    <message>
        <source>Also the label sheets of the label databases that are not of a business card&apos;s size.</source>
        <translation>Auch die Etikettenbögen der Etikettendatenbanken, die nicht die Größe einer Visitenkarte haben.</translation>
    </message>
    <message>
        <source>A name for this layout</source>
        <translation>Ein Name für diese Aufteilung</translation>
    </message>
    <message>
        <source>Save &amp;layout</source>
        <translation>Aufteilung spe&amp;ichern</translation>
    </message>
    <message>
        <source>Re&amp;move layout</source>
        <translation>Aufteilung entfe&amp;rnen</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Su&amp;chen:</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Speichern als:</translation>
    </message>
    <message>
        <source>Your own layout: set its sizes below, and save it under a name to find it again.</source>
        <translation>Ihre eigene Aufteilung: stellen Sie unten ihre Maße ein und speichern Sie sie unter einem Namen, um sie wiederzufinden.</translation>
    </message>
    <message numerus="yes">
        <source>%n template(s) of the label databases could not be read (the details in the tooltip).</source>
        <translation>
            <numerusform>%n Vorlage der Etikettendatenbanken konnte nicht gelesen werden (Einzelheiten im Tooltip).</numerusform>
            <numerusform>%n Vorlagen der Etikettendatenbanken konnten nicht gelesen werden (Einzelheiten im Tooltip).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n gefunden</numerusform>
            <numerusform>%n gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintShopPdf</name>
    <message>
        <source>the page boxes could not be set: %1</source>
        <translation>die Seitenrahmen konnten nicht gesetzt werden: %1</translation>
    </message>
    <message>
        <source>the bleed is from 0 to %1 mm</source>
        <translation>der Beschnitt ist 0 bis %1 mm</translation>
    </message>
    <message>
        <source>the trim size is from %1 to %2 mm on a side</source>
        <translation>das Endformat ist je Seite %1 bis %2 mm</translation>
    </message>
    <message>
        <source>there is no card to print</source>
        <translation>es gibt keine Karte zu drucken</translation>
    </message>
    <message>
        <source>there is not enough memory to make the PDF</source>
        <translation>für das PDF reicht der Speicher nicht</translation>
    </message>
    <message>
        <source>Business cards</source>
        <translation>Visitenkarten</translation>
    </message>
    <message>
        <source>The PDF could not be made.</source>
        <translation>Das PDF konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Eine neue Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>the pages could not be made: %1</source>
        <translation>die Seiten konnten nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>oq::TExportDialog</name>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Bitmap beside the card file (.bmp)</source>
        <translation>Bitmap neben der Kartendatei (.bmp)</translation>
    </message>
    <message>
        <source>PNG picture (.png)</source>
        <translation>PNG-Bild (.png)</translation>
    </message>
    <message>
        <source>PDF of the picture (.pdf)</source>
        <translation>PDF des Bildes (.pdf)</translation>
    </message>
    <message>
        <source>PDF for a print shop, with bleed and crop marks (.pdf)</source>
        <translation>PDF für die Druckerei, mit Beschnitt und Schnittmarken (.pdf)</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>The card&apos;s own size (%1)</source>
        <translation>Das Format der Karte (%1)</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 × %2 Zoll</translation>
    </message>
    <message>
        <source>&amp;Trim size:</source>
        <translation>&amp;Endformat:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Bleed on every side:</source>
        <translation>&amp;Beschnitt an jeder Seite:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>%1, cut to %2</source>
        <translation>%1, beschnitten auf %2</translation>
    </message>
</context>
<context>
    <name>PlacePictures</name>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Das Bild %1 kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot paste the picture: %1.</source>
        <translation>Das Bild kann nicht eingefügt werden: %1.</translation>
    </message>
</context>
<context>
    <name>DavXml</name>
    <message>
        <source>The server&apos;s answer declares entities; it is refused.</source>
        <translation>Die Antwort des Servers deklariert Entitäten; sie wird abgelehnt.</translation>
    </message>
    <message>
        <source>The server&apos;s answer holds a text that is too long.</source>
        <translation>Die Antwort des Servers enthält einen zu langen Text.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a WebDAV multistatus.</source>
        <translation>Die Antwort des Servers ist kein WebDAV-Multistatus.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not well-formed XML (line %1: %2).</source>
        <translation>Die Antwort des Servers ist kein wohlgeformtes XML (Zeile %1: %2).</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists more than %1 entries.</source>
        <translation>Die Antwort des Servers führt mehr als %1 Einträge auf.</translation>
    </message>
</context>
<context>
    <name>CardDavClient</name>
    <message>
        <source>%1 holds no certificate that can be read.</source>
        <translation>%1 enthält kein lesbares Zertifikat.</translation>
    </message>
    <message>
        <source>%1 is no longer on the server.</source>
        <translation>%1 ist nicht mehr auf dem Server.</translation>
    </message>
    <message>
        <source>%1 is not the address of a server.</source>
        <translation>%1 ist nicht die Adresse eines Servers.</translation>
    </message>
    <message>
        <source>%1 sends the request on to another server (%2); it is not followed.</source>
        <translation>%1 leitet die Anfrage an einen anderen Server weiter (%2); dem wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>%1: only https addresses can be used.</source>
        <translation>%1: Nur https-Adressen können verwendet werden.</translation>
    </message>
    <message>
        <source>%1: plain HTTP is used only with this machine; use https.</source>
        <translation>%1: Unverschlüsseltes HTTP wird nur mit diesem Rechner verwendet; verwenden Sie https.</translation>
    </message>
    <message>
        <source>%1: the server answered %2 instead of a WebDAV listing.</source>
        <translation>%1: Der Server antwortete %2 statt einer WebDAV-Auflistung.</translation>
    </message>
    <message>
        <source>%1: the server answered %2.</source>
        <translation>%1: Der Server antwortete %2.</translation>
    </message>
    <message>
        <source>%1: the server did not answer in time.</source>
        <translation>%1: Der Server antwortete nicht rechtzeitig.</translation>
    </message>
    <message>
        <source>%1: the server refused the user name or password.</source>
        <translation>%1: Der Server lehnte Benutzername oder Passwort ab.</translation>
    </message>
    <message>
        <source>%1: the server&apos;s answer is larger than %2 bytes; it is refused.</source>
        <translation>%1: Die Antwort des Servers ist größer als %2 Byte; sie wird abgelehnt.</translation>
    </message>
    <message>
        <source>%1: too many redirects.</source>
        <translation>%1: Zu viele Weiterleitungen.</translation>
    </message>
</context>
<context>
    <name>SyncStateFile</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not an address book sync file.</source>
        <translation>%1 ist keine Abgleichdatei eines Adressbuchs.</translation>
    </message>
    <message>
        <source>%1 is too large to be an address book sync file.</source>
        <translation>%1 ist zu groß für eine Abgleichdatei eines Adressbuchs.</translation>
    </message>
    <message>
        <source>%1, line %2, cannot be read.</source>
        <translation>%1, Zeile %2, kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>SyncRules</name>
    <message>
        <source>Cancelled; the next sync continues.</source>
        <translation>Abgebrochen; der nächste Abgleich setzt fort.</translation>
    </message>
    <message>
        <source>Changed on both sides, both kept: %1</source>
        <translation>Auf beiden Seiten geändert, beide behalten: %1</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Konflikte: %1</translation>
    </message>
    <message>
        <source>Deleted from the address book: %1</source>
        <translation>Aus dem Adressbuch gelöscht: %1</translation>
    </message>
    <message>
        <source>Errors: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Empfangen: %1</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Gesendet: %1</translation>
    </message>
    <message>
        <source>Taken out of the group: %1</source>
        <translation>Aus der Gruppe genommen: %1</translation>
    </message>
    <message>
        <source>The contact of %1 changed again during the sync; the next sync takes it up.</source>
        <translation>Der Kontakt von %1 wurde während des Abgleichs erneut geändert; der nächste Abgleich übernimmt ihn.</translation>
    </message>
</context>
<context>
    <name>CardDavCommand</name>
    <message>
        <source>%1 linked to %2</source>
        <translation>%1 mit %2 verknüpft</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>Password of %1: </source>
        <translation>Passwort von %1: </translation>
    </message>
    <message>
        <source>link or sync</source>
        <translation>link oder sync</translation>
    </message>
    <message>
        <source>link takes a group and the server&apos;s address</source>
        <translation>link nimmt eine Gruppe und die Adresse des Servers</translation>
    </message>
    <message>
        <source>no program folder %1</source>
        <translation>kein Programmordner %1</translation>
    </message>
    <message>
        <source>oqctool carddav: %1 cannot be read as a password file</source>
        <translation>oqctool carddav: %1 kann nicht als Passwortdatei gelesen werden</translation>
    </message>
    <message>
        <source>oqctool carddav: %1</source>
        <translation>oqctool carddav: %1</translation>
    </message>
    <message>
        <source>oqctool carddav: %1
Usage: oqctool carddav %2</source>
        <translation>oqctool carddav: %1
Aufruf: oqctool carddav %2</translation>
    </message>
    <message>
        <source>oqctool carddav: the password of %1 is needed: give --password-file or run on a terminal</source>
        <translation>oqctool carddav: Das Passwort von %1 wird gebraucht: Geben Sie --password-file an oder starten Sie in einem Terminal</translation>
    </message>
    <message>
        <source>oqctool carddav: the server has several address books; choose one with --book N:</source>
        <translation>oqctool carddav: Der Server hat mehrere Adressbücher; wählen Sie eines mit --book N:</translation>
    </message>
    <message>
        <source>sync takes a group</source>
        <translation>sync nimmt eine Gruppe</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unknown subcommand %1</source>
        <translation>unbekannter Unterbefehl %1</translation>
    </message>
    <message>
        <source>link a filer group to a CardDAV address book, or sync it with it</source>
        <translation>eine Ablagegruppe mit einem CardDAV-Adressbuch verknüpfen oder mit ihm abgleichen</translation>
    </message>
</context>
<context>
    <name>AddressBookSync</name>
    <message>
        <source> (address book)</source>
        <translation> (Adressbuch)</translation>
    </message>
    <message>
        <source>%1 holds no address book.</source>
        <translation>%1 enthält kein Adressbuch.</translation>
    </message>
    <message>
        <source>A contact of the address book cannot be read: %1</source>
        <translation>Ein Kontakt des Adressbuchs kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The card the contact %1 carries cannot be read.</source>
        <translation>Die Karte, die der Kontakt %1 mitführt, kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The contact %1 carries no card and the group has no template to make one.</source>
        <translation>Der Kontakt %1 führt keine Karte mit, und die Gruppe hat keine Vorlage, um eine zu erstellen.</translation>
    </message>
    <message>
        <source>The filer has no group %1.</source>
        <translation>Die Ablage hat keine Gruppe %1.</translation>
    </message>
    <message>
        <source>The group %1 is not linked to an address book.</source>
        <translation>Die Gruppe %1 ist mit keinem Adressbuch verknüpft.</translation>
    </message>
</context>
<context>
    <name>oq::TPositionDialog</name>
    <message>
        <source>Position and Size</source>
        <translation>Position und Größe</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>The password cannot be kept: there is no secret service (no D-Bus session).</source>
        <translation>Das Passwort kann nicht aufbewahrt werden: Es gibt keinen Schlüsseldienst (keine D-Bus-Sitzung).</translation>
    </message>
    <message>
        <source>OQCards address book %1</source>
        <translation>OQCards-Adressbuch %1</translation>
    </message>
    <message>
        <source>The password cannot be kept in the secret service: %1</source>
        <translation>Das Passwort kann nicht im Schlüsseldienst aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>There is no secret service to take the password from (no D-Bus session).</source>
        <translation>Es gibt keinen Schlüsseldienst, aus dem das Passwort genommen werden kann (keine D-Bus-Sitzung).</translation>
    </message>
    <message>
        <source>The secret service keeps no password of %1 for %2.</source>
        <translation>Der Schlüsseldienst hat kein Passwort von %1 für %2.</translation>
    </message>
    <message>
        <source>The password cannot be taken from the secret service: %1</source>
        <translation>Das Passwort kann nicht aus dem Schlüsseldienst genommen werden: %1</translation>
    </message>
</context>
</TS>
