<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppMessages</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OQCard has been modified.<byte value="xd"/><byte value="xd"/>Would you like to save changes before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filer Information out of date.  Update?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OQCard, {%1}, was not found.  Browse for the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove OQCard, {%1}, reference from the OQCard Filer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected group(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid OQCard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Files Missing!  Check the Help Directory in [Tools || Options || Directories].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in the required fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Password confirmation does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of objects reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of OQCards reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of Groups reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image file must be a Bitmap!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group, &quot;%1&quot;, already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group name &quot;All&quot; is reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a group first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OQCard has been saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardCommands</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oqctool info: one file at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, left unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: already current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: rewritten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: upgraded from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the card as JSON (never its password)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print for each file whether it is a valid card, or why not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write each card back in the current version, in place, as the program saves it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 It is %2 bytes, larger than any card can be (%3 bytes at most).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactCommands</name>
    <message>
        <source>oqctool %1: --version needs 3 or 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oqctool %1: --version takes 3 or 4, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oqctool vcard: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oqctool %1: %2 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: oqctool merge TEMPLATE CONTACTS.vcf|.csv OUTDIR [--group G] [--program-dir DIR]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, no card made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: oqctool filer vcard [--version 3|4] GROUP OUT.vcf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oqctool filer vcard: no group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oqctool filer vcard: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 card written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 cards written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the cards as vCards (4.0, or 3.0 for older phones) on standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make a card from the template for every contact, into OUTDIR; --group files them in the filer (of the program folder DIR)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>oqctool export: %1
Usage: oqctool export %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale takes a number from 0.1 to 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a card file and an output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the output is chosen by its extension: .bmp, .png or .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output would replace the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the picture could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oqctool thumbnail: %1
Usage: oqctool thumbnail %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-s takes a size from 1 to 4096 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a size, a card file and an output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the card&apos;s picture (its frame, or the surface alone with --card-only) as BMP, PNG or PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the card&apos;s face as a PNG no larger than SIZE on its longer side (the desktop&apos;s thumbnailer)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilerCommands</name>
    <message>
        <source>no group named &quot;%1&quot; (the groups: All, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a group and at least one card file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the filer cannot hold this path (more than %2 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not added (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groups %1 needs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a group needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the old and the new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>renamed %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least one group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the filer keeps at least one group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a group name and up or down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown groups command %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sort takes columns 0 to 3 (last name, first name, affiliation, notes), separated by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list takes at most one group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not found (%2 %3, %4), left in the filer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: added to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: already filed, now also in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: already in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (the filer holds no reference to this file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: removed from the filer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: removed from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--program-dir needs a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: oqctool filer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no program folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown subcommand %1
Usage: oqctool filer %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program folder&apos;s filer: groups [add NAME | rename OLD NEW | remove NAME... | move NAME up|down | sort]; list [--sort C[,C...]] [GROUP] (tab-separated, in the grid&apos;s order); add GROUP FILE...; remove GROUP FILE...; vcard [--version 3|4] GROUP OUT.vcf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QrCommand</name>
    <message>
        <source>oqctool qr: %1
Usage: oqctool qr %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--module takes a whole number of pixels from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--level takes L, M, Q or H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--vcard takes a card file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text and an output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--vcard takes the place of the text: only an output file follows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the output is chosen by its extension: .bmp or .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output would replace the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oqctool qr: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the picture could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a QR code of a text or of a card&apos;s contact as a picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>oqctool sheet: %1
Usage: oqctool sheet %2
       oqctool sheet --list-products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--list-products takes no other arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown product %1 (oqctool sheet --list-products lists them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--start takes a place on the sheet, from 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--offset takes X,Y in millimetres, each from -50 to 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one or more card files and the output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the output is a PDF file (.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output would replace the card %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cards at their real size, many to a sheet of card stock or of plain paper, as a PDF (--list-products lists the sheets)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>oq::HelpWindow</name>
    <message>
        <source>OQCards Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>oqctool</name>
    <message>
        <source>oqctool %1: unknown option %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oqctool %1: no file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: oqctool COMMAND ARGUMENTS...
Card files from the command line, without a window.

Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this text; after a command, that command&apos;s help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file was not a valid card or could not be read or written, 2 wrong arguments. See oqctool(1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: oqctool %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oqctool: unknown command %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oqctool %1: cannot write the standard output: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
