<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppMessages</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>The OQCard has been modified.<byte value="xd"/><byte value="xd"/>Would you like to save changes before closing?</source>
        <translation>L&apos;OQCard a été modifiée.<byte value="xd"/><byte value="xd"/>Voulez-vous enregistrer les modifications avant de fermer ?</translation>
    </message>
    <message>
        <source>Filer Information out of date.  Update?</source>
        <translation>Les informations de classement ne sont plus à jour.  Les mettre à jour ?</translation>
    </message>
    <message>
        <source>The OQCard, {%1}, was not found.  Browse for the file?</source>
        <translation>L&apos;OQCard {%1} est introuvable.  Rechercher le fichier ?</translation>
    </message>
    <message>
        <source>Remove OQCard, {%1}, reference from the OQCard Filer?</source>
        <translation>Retirer la référence à l&apos;OQCard {%1} du classeur OQCard ?</translation>
    </message>
    <message>
        <source>Remove selected group(s)?</source>
        <translation>Supprimer le ou les groupes sélectionnés ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Not a valid OQCard.</source>
        <translation>Ce n&apos;est pas une OQCard valide.</translation>
    </message>
    <message>
        <source>Help Files Missing!  Check the Help Directory in [Tools || Options || Directories].</source>
        <translation>Fichiers d&apos;aide manquants !  Vérifiez le dossier de l&apos;aide dans [Outils || Options || Dossiers].</translation>
    </message>
    <message>
        <source>Please fill in the required fields.</source>
        <translation>Veuillez remplir les champs obligatoires.</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>The Password confirmation does not match.</source>
        <translation>La confirmation du mot de passe ne correspond pas.</translation>
    </message>
    <message>
        <source>Maximum number of objects reached.</source>
        <translation>Le nombre maximal d&apos;objets est atteint.</translation>
    </message>
    <message>
        <source>Maximum number of OQCards reached.</source>
        <translation>Le nombre maximal d&apos;OQCards est atteint.</translation>
    </message>
    <message>
        <source>Maximum number of Groups reached.</source>
        <translation>Le nombre maximal de groupes est atteint.</translation>
    </message>
    <message>
        <source>Image file must be a Bitmap!</source>
        <translation>Le fichier image doit être un bitmap !</translation>
    </message>
    <message>
        <source>The group, &quot;%1&quot;, already exists!</source>
        <translation>Le groupe « %1 » existe déjà !</translation>
    </message>
    <message>
        <source>The group name &quot;All&quot; is reserved.</source>
        <translation>Le nom de groupe « All » est réservé.</translation>
    </message>
    <message>
        <source>Select a group first!</source>
        <translation>Sélectionnez d&apos;abord un groupe !</translation>
    </message>
    <message>
        <source>The OQCard has been saved as %1</source>
        <translation>L&apos;OQCard a été enregistrée sous %1</translation>
    </message>
</context>
<context>
    <name>CardCommands</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>oqctool info: one file at a time</source>
        <translation>oqctool info : un seul fichier à la fois</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valide</translation>
    </message>
    <message>
        <source>%1: %2, left unchanged</source>
        <translation>%1 : %2, laissé tel quel</translation>
    </message>
    <message>
        <source>%1: already current</source>
        <translation>%1 : déjà à jour</translation>
    </message>
    <message>
        <source>%1: rewritten</source>
        <translation>%1 : réécrit</translation>
    </message>
    <message>
        <source>%1: upgraded from %2 to %3</source>
        <translation>%1 : mis à niveau de %2 vers %3</translation>
    </message>
    <message>
        <source>print the card as JSON (never its password)</source>
        <translation>affiche la carte en JSON (jamais son mot de passe)</translation>
    </message>
    <message>
        <source>print for each file whether it is a valid card, or why not</source>
        <translation>indique pour chaque fichier s&apos;il s&apos;agit d&apos;une carte valide, ou pourquoi non</translation>
    </message>
    <message>
        <source>write each card back in the current version, in place, as the program saves it</source>
        <translation>réécrit chaque carte sur place dans la version actuelle, comme le programme l&apos;enregistre</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 It is %2 bytes, larger than any card can be (%3 bytes at most).</source>
        <translation>%1 Il fait %2 octets, plus qu&apos;une carte ne peut en faire (%3 octets au plus).</translation>
    </message>
</context>
<context>
    <name>ContactCommands</name>
    <message>
        <source>oqctool %1: --version needs 3 or 4</source>
        <translation>oqctool %1 : --version demande 3 ou 4</translation>
    </message>
    <message>
        <source>oqctool %1: --version takes 3 or 4, not %2</source>
        <translation>oqctool %1 : --version accepte 3 ou 4, pas %2</translation>
    </message>
    <message>
        <source>%1: %2, skipped</source>
        <translation>%1 : %2, ignoré</translation>
    </message>
    <message>
        <source>oqctool vcard: %1</source>
        <translation>oqctool vcard : %1</translation>
    </message>
    <message>
        <source>oqctool %1: %2 needs a value</source>
        <translation>oqctool %1 : %2 demande une valeur</translation>
    </message>
    <message>
        <source>Usage: oqctool merge TEMPLATE CONTACTS.vcf|.csv OUTDIR [--group G] [--program-dir DIR]</source>
        <translation>Utilisation : oqctool merge TEMPLATE CONTACTS.vcf|.csv OUTDIR [--group G] [--program-dir DIR]</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1 : dossier introuvable</translation>
    </message>
    <message>
        <source>%1: no contacts</source>
        <translation>%1 : aucun contact</translation>
    </message>
    <message>
        <source>, no card made</source>
        <translation>, aucune carte créée</translation>
    </message>
    <message>
        <source>Usage: oqctool filer vcard [--version 3|4] GROUP OUT.vcf</source>
        <translation>Utilisation : oqctool filer vcard [--version 3|4] GROUP OUT.vcf</translation>
    </message>
    <message>
        <source>oqctool filer vcard: no group %1</source>
        <translation>oqctool filer vcard : aucun groupe %1</translation>
    </message>
    <message>
        <source>oqctool filer vcard: %1</source>
        <translation>oqctool filer vcard : %1</translation>
    </message>
    <message>
        <source>%1: 1 card written</source>
        <translation>%1 : 1 carte écrite</translation>
    </message>
    <message>
        <source>%1: %2 cards written</source>
        <translation>%1 : %2 cartes écrites</translation>
    </message>
    <message>
        <source>print the cards as vCards (4.0, or 3.0 for older phones) on standard output</source>
        <translation>écrit les cartes en vCards (4.0, ou 3.0 pour les téléphones plus anciens) sur la sortie standard</translation>
    </message>
    <message>
        <source>make a card from the template for every contact, into OUTDIR; --group files them in the filer (of the program folder DIR)</source>
        <translation>crée une carte à partir du modèle pour chaque contact, dans OUTDIR ; --group les range dans le classeur (du dossier du programme DIR)</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>oqctool export: %1
Usage: oqctool export %2</source>
        <translation>oqctool export : %1
Utilisation : oqctool export %2</translation>
    </message>
    <message>
        <source>--scale takes a number from 0.1 to 16</source>
        <translation>--scale accepte un nombre de 0.1 à 16</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>a card file and an output file</source>
        <translation>un fichier de carte et un fichier de sortie</translation>
    </message>
    <message>
        <source>%1: the output is chosen by its extension: .bmp, .png or .pdf</source>
        <translation>%1 : la sortie est choisie d&apos;après son extension : .bmp, .png ou .pdf</translation>
    </message>
    <message>
        <source>the output would replace the card</source>
        <translation>la sortie remplacerait la carte</translation>
    </message>
    <message>
        <source>%1: the picture could not be made</source>
        <translation>%1 : l&apos;image n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>oqctool thumbnail: %1
Usage: oqctool thumbnail %2</source>
        <translation>oqctool thumbnail : %1
Utilisation : oqctool thumbnail %2</translation>
    </message>
    <message>
        <source>-s takes a size from 1 to 4096 pixels</source>
        <translation>-s accepte une taille de 1 à 4096 pixels</translation>
    </message>
    <message>
        <source>a size, a card file and an output file</source>
        <translation>une taille, un fichier de carte et un fichier de sortie</translation>
    </message>
    <message>
        <source>the card&apos;s picture (its frame, or the surface alone with --card-only) as BMP, PNG or PDF</source>
        <translation>l&apos;image de la carte (son cadre, ou la surface seule avec --card-only) en BMP, PNG ou PDF</translation>
    </message>
    <message>
        <source>the card&apos;s face as a PNG no larger than SIZE on its longer side (the desktop&apos;s thumbnailer)</source>
        <translation>la face de la carte en PNG, au plus SIZE sur son grand côté (les vignettes du bureau)</translation>
    </message>
</context>
<context>
    <name>FilerCommands</name>
    <message>
        <source>no group named &quot;%1&quot; (the groups: All, %2)</source>
        <translation>aucun groupe nommé « %1 » (les groupes : All, %2)</translation>
    </message>
    <message>
        <source>%1 needs a group and at least one card file</source>
        <translation>%1 demande un groupe et au moins un fichier de carte</translation>
    </message>
    <message>
        <source>%1: the filer cannot hold this path (more than %2 characters)</source>
        <translation>%1 : le classeur ne peut pas contenir ce chemin (plus de %2 caractères)</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation>rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>%1: not added (%2)</source>
        <translation>%1 : non ajouté (%2)</translation>
    </message>
    <message>
        <source>groups %1 needs %2</source>
        <translation>groups %1 demande %2</translation>
    </message>
    <message>
        <source>one group name</source>
        <translation>un nom de groupe</translation>
    </message>
    <message>
        <source>a group needs a name</source>
        <translation>un groupe doit avoir un nom</translation>
    </message>
    <message>
        <source>added %1</source>
        <translation>%1 ajouté</translation>
    </message>
    <message>
        <source>the old and the new name</source>
        <translation>l&apos;ancien et le nouveau nom</translation>
    </message>
    <message>
        <source>renamed %1 to %2</source>
        <translation>%1 renommé en %2</translation>
    </message>
    <message>
        <source>at least one group name</source>
        <translation>au moins un nom de groupe</translation>
    </message>
    <message>
        <source>the filer keeps at least one group</source>
        <translation>le classeur garde au moins un groupe</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 supprimé</translation>
    </message>
    <message>
        <source>a group name and up or down</source>
        <translation>un nom de groupe et up ou down</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>aucun argument</translation>
    </message>
    <message>
        <source>unknown groups command %1</source>
        <translation>commande groups inconnue %1</translation>
    </message>
    <message>
        <source>--sort takes columns 0 to 3 (last name, first name, affiliation, notes), separated by commas</source>
        <translation>--sort accepte les colonnes 0 à 3 (nom, prénom, organisation, notes), séparées par des virgules</translation>
    </message>
    <message>
        <source>list takes at most one group</source>
        <translation>list accepte au plus un groupe</translation>
    </message>
    <message>
        <source>%1: not found (%2 %3, %4), left in the filer</source>
        <translation>%1 : introuvable (%2 %3, %4), laissé dans le classeur</translation>
    </message>
    <message>
        <source>%1: %2, not added</source>
        <translation>%1 : %2, non ajouté</translation>
    </message>
    <message>
        <source>every group</source>
        <translation>chaque groupe</translation>
    </message>
    <message>
        <source>%1: added to %2</source>
        <translation>%1 : ajouté à %2</translation>
    </message>
    <message>
        <source>%1: already filed, now also in %2</source>
        <translation>%1 : déjà classé, maintenant aussi dans %2</translation>
    </message>
    <message>
        <source>%1: already in %2</source>
        <translation>%1 : déjà dans %2</translation>
    </message>
    <message>
        <source>%1: %2 (the filer holds no reference to this file)</source>
        <translation>%1 : %2 (le classeur ne contient aucune référence à ce fichier)</translation>
    </message>
    <message>
        <source>%1: removed from the filer</source>
        <translation>%1 : retiré du classeur</translation>
    </message>
    <message>
        <source>%1: removed from %2</source>
        <translation>%1 : retiré de %2</translation>
    </message>
    <message>
        <source>--program-dir needs a folder</source>
        <translation>--program-dir demande un dossier</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>Usage: oqctool filer %1</source>
        <translation>Utilisation : oqctool filer %1</translation>
    </message>
    <message>
        <source>no program folder %1</source>
        <translation>aucun dossier du programme %1</translation>
    </message>
    <message>
        <source>unknown subcommand %1
Usage: oqctool filer %2</source>
        <translation>sous-commande inconnue %1
Utilisation : oqctool filer %2</translation>
    </message>
    <message>
        <source>the program folder&apos;s filer: groups [add NAME | rename OLD NEW | remove NAME... | move NAME up|down | sort]; list [--sort C[,C...]] [GROUP] (tab-separated, in the grid&apos;s order); add GROUP FILE...; remove GROUP FILE...; vcard [--version 3|4] GROUP OUT.vcf</source>
        <translation>le classeur du dossier du programme : groups [add NAME | rename OLD NEW | remove NAME... | move NAME up|down | sort] ; list [--sort C[,C...]] [GROUP] (séparé par des tabulations, dans l&apos;ordre de la liste) ; add GROUP FILE... ; remove GROUP FILE... ; vcard [--version 3|4] GROUP OUT.vcf</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Couleur...</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>QrCommand</name>
    <message>
        <source>oqctool qr: %1
Usage: oqctool qr %2</source>
        <translation>oqctool qr : %1
Utilisation : oqctool qr %2</translation>
    </message>
    <message>
        <source>--module takes a whole number of pixels from %1 to %2</source>
        <translation>--module accepte un nombre entier de pixels de %1 à %2</translation>
    </message>
    <message>
        <source>--level takes L, M, Q or H</source>
        <translation>--level accepte L, M, Q ou H</translation>
    </message>
    <message>
        <source>--vcard takes a card file</source>
        <translation>--vcard accepte un fichier de carte</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>a text and an output file</source>
        <translation>un texte et un fichier de sortie</translation>
    </message>
    <message>
        <source>--vcard takes the place of the text: only an output file follows</source>
        <translation>--vcard prend la place du texte : seul un fichier de sortie suit</translation>
    </message>
    <message>
        <source>%1: the output is chosen by its extension: .bmp or .png</source>
        <translation>%1 : la sortie est choisie d&apos;après son extension : .bmp ou .png</translation>
    </message>
    <message>
        <source>the output would replace the card</source>
        <translation>la sortie remplacerait la carte</translation>
    </message>
    <message>
        <source>oqctool qr: %1</source>
        <translation>oqctool qr : %1</translation>
    </message>
    <message>
        <source>%1: the picture could not be made</source>
        <translation>%1 : l&apos;image n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>write a QR code of a text or of a card&apos;s contact as a picture</source>
        <translation>écrit le code QR d&apos;un texte ou du contact d&apos;une carte sous forme d&apos;image</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>oqctool sheet: %1
Usage: oqctool sheet %2
       oqctool sheet --list-products</source>
        <translation>oqctool sheet : %1
Utilisation : oqctool sheet %2
              oqctool sheet --list-products</translation>
    </message>
    <message>
        <source>--list-products takes no other arguments</source>
        <translation>--list-products n&apos;accepte aucun autre argument</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>unknown product %1 (oqctool sheet --list-products lists them)</source>
        <translation>produit inconnu %1 (oqctool sheet --list-products les énumère)</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 up</source>
        <translation>--copies accepte un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>--start takes a place on the sheet, from 1</source>
        <translation>--start accepte une place sur la planche, à partir de 1</translation>
    </message>
    <message>
        <source>--offset takes X,Y in millimetres, each from -50 to 50</source>
        <translation>--offset accepte X,Y en millimètres, chacun de -50 à 50</translation>
    </message>
    <message>
        <source>one or more card files and the output file</source>
        <translation>un ou plusieurs fichiers de carte et le fichier de sortie</translation>
    </message>
    <message>
        <source>%1: the output is a PDF file (.pdf)</source>
        <translation>%1 : la sortie est un fichier PDF (.pdf)</translation>
    </message>
    <message>
        <source>the output would replace the card %1</source>
        <translation>la sortie remplacerait la carte %1</translation>
    </message>
    <message>
        <source>cards at their real size, many to a sheet of card stock or of plain paper, as a PDF (--list-products lists the sheets)</source>
        <translation>des cartes à leur taille réelle, plusieurs par planche de cartes de visite ou de papier ordinaire, en PDF (--list-products énumère les planches)</translation>
    </message>
</context>
<context>
    <name>oq::HelpWindow</name>
    <message>
        <source>OQCards Help</source>
        <translation>Aide OQCards</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
</context>
<context>
    <name>oqctool</name>
    <message>
        <source>oqctool %1: unknown option %2</source>
        <translation>oqctool %1 : option inconnue %2</translation>
    </message>
    <message>
        <source>oqctool %1: no file given</source>
        <translation>oqctool %1 : aucun fichier indiqué</translation>
    </message>
    <message>
        <source>Usage: oqctool COMMAND ARGUMENTS...
Card files from the command line, without a window.

Commands:
</source>
        <translation>Utilisation : oqctool COMMANDE ARGUMENTS...
Des fichiers de carte depuis la ligne de commande, sans fenêtre.

Commandes :
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>show this text; after a command, that command&apos;s help</source>
        <translation>affiche ce texte ; après une commande, l&apos;aide de cette commande</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>affiche la version</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file was not a valid card or could not be read or written, 2 wrong arguments. See oqctool(1).</source>
        <translation>Code de sortie : 0 terminé, 1 un fichier n&apos;était pas une carte valide ou n&apos;a pas pu être lu ou écrit, 2 arguments incorrects. Voir oqctool(1).</translation>
    </message>
    <message>
        <source>Usage: oqctool %1 </source>
        <translation>Utilisation : oqctool %1 </translation>
    </message>
    <message>
        <source>oqctool: unknown command %1</source>
        <translation>oqctool : commande inconnue %1</translation>
    </message>
    <message>
        <source>oqctool %1: cannot write the standard output: %2</source>
        <translation>oqctool %1 : impossible d&apos;écrire sur la sortie standard : %2</translation>
    </message>
</context>
</TS>
