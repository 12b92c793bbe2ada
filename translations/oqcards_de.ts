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
    <message>
        <source>%1 It is %2 bytes, larger than any card can be (%3 bytes at most).</source>
        <translation>%1 Sie ist %2 Byte groß, größer als eine Karte sein kann (höchstens %3 Byte).</translation>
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
        <source>oqctool %1: %2 needs a value</source>
        <translation>oqctool %1: %2 braucht einen Wert</translation>
    </message>
    <message>
        <source>Usage: oqctool merge TEMPLATE CONTACTS.vcf|.csv OUTDIR [--group G] [--program-dir DIR]</source>
        <translation>Aufruf: oqctool merge TEMPLATE CONTACTS.vcf|.csv OUTDIR [--group G] [--program-dir DIR]</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: Ordner nicht gefunden</translation>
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
        <source>print the cards as vCards (4.0, or 3.0 for older phones) on standard output</source>
        <translation>die Karten als vCards (4.0, oder 3.0 für ältere Telefone) auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>make a card from the template for every contact, into OUTDIR; --group files them in the filer (of the program folder DIR)</source>
        <translation>aus der Vorlage für jeden Kontakt eine Karte in OUTDIR erstellen; --group legt sie in der Ablage ab (des Programmordners DIR)</translation>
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
        <source>%1: the picture could not be made</source>
        <translation>%1: das Bild konnte nicht erstellt werden</translation>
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
        <source>the card&apos;s picture (its frame, or the surface alone with --card-only) as BMP, PNG or PDF</source>
        <translation>das Bild der Karte (mit ihrem Rahmen, oder mit --card-only nur die Fläche) als BMP, PNG oder PDF</translation>
    </message>
    <message>
        <source>the card&apos;s face as a PNG no larger than SIZE on its longer side (the desktop&apos;s thumbnailer)</source>
        <translation>die Vorderseite der Karte als PNG, an der längeren Seite höchstens SIZE groß (die Vorschaubilder des Desktops)</translation>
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
        <source>the program folder&apos;s filer: groups [add NAME | rename OLD NEW | remove NAME... | move NAME up|down | sort]; list [--sort C[,C...]] [GROUP] (tab-separated, in the grid&apos;s order); add GROUP FILE...; remove GROUP FILE...; vcard [--version 3|4] GROUP OUT.vcf</source>
        <translation>die Ablage des Programmordners: groups [add NAME | rename OLD NEW | remove NAME... | move NAME up|down | sort]; list [--sort C[,C...]] [GROUP] (durch Tabulatoren getrennt, in der Reihenfolge der Liste); add GROUP FILE...; remove GROUP FILE...; vcard [--version 3|4] GROUP OUT.vcf</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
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
    <name>SheetCommand</name>
    <message>
        <source>oqctool sheet: %1
Usage: oqctool sheet %2
       oqctool sheet --list-products</source>
        <translation>oqctool sheet: %1
Aufruf: oqctool sheet %2
        oqctool sheet --list-products</translation>
    </message>
    <message>
        <source>--list-products takes no other arguments</source>
        <translation>--list-products nimmt keine weiteren Argumente</translation>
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
    <name>oqctool</name>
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
</context>
</TS>
