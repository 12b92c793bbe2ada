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
    <name>Bitmap</name>
    <message>
        <source>colour masks without any colour</source>
        <translation>des masques de couleur sans aucune couleur</translation>
    </message>
    <message>
        <source>no bitmap file header</source>
        <translation>pas d’en-tête de fichier bitmap</translation>
    </message>
    <message>
        <source>the information header is cut short</source>
        <translation>l’en-tête d’information est tronqué</translation>
    </message>
    <message>
        <source>an unknown information header</source>
        <translation>un en-tête d’information inconnu</translation>
    </message>
    <message>
        <source>no pixels</source>
        <translation>aucun pixel</translation>
    </message>
    <message>
        <source>more than one plane</source>
        <translation>plus d’un plan</translation>
    </message>
    <message>
        <source>an unknown number of bits per pixel</source>
        <translation>un nombre de bits par pixel inconnu</translation>
    </message>
    <message>
        <source>an unknown compression</source>
        <translation>une compression inconnue</translation>
    </message>
    <message>
        <source>compressed rows from the top down</source>
        <translation>des lignes compressées de haut en bas</translation>
    </message>
    <message>
        <source>the colour masks are cut short</source>
        <translation>les masques de couleur sont tronqués</translation>
    </message>
    <message>
        <source>a colour mask of all bits</source>
        <translation>un masque de couleur de tous les bits</translation>
    </message>
    <message>
        <source>more than 256 colours</source>
        <translation>plus de 256 couleurs</translation>
    </message>
    <message>
        <source>the colour table is cut short</source>
        <translation>la table des couleurs est tronquée</translation>
    </message>
    <message>
        <source>the pixel rows are cut short</source>
        <translation>les lignes de pixels sont tronquées</translation>
    </message>
    <message>
        <source>larger than a card&apos;s picture may be (8 MiB)</source>
        <translation>plus grande que ne peut l’être l’image d’une carte (8 Mio)</translation>
    </message>
    <message>
        <source>too large for the image reader</source>
        <translation>trop grande pour le lecteur d’images</translation>
    </message>
    <message>
        <source>the compressed pixels are cut short</source>
        <translation>les pixels compressés sont tronqués</translation>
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
</context>
<context>
    <name>CardContacts</name>
    <message>
        <source>%1 holds characters a card cannot hold: %2</source>
        <translation>%1 contient des caractères qu’une carte ne peut pas contenir : %2</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot;</source>
        <translation>Le texte « %1 »</translation>
    </message>
    <message>
        <source>The e-mail address</source>
        <translation>L’adresse e-mail</translation>
    </message>
    <message>
        <source>The web address</source>
        <translation>L’adresse web</translation>
    </message>
    <message>
        <source>The first name</source>
        <translation>Le prénom</translation>
    </message>
    <message>
        <source>The last name</source>
        <translation>Le nom</translation>
    </message>
    <message>
        <source>The affiliation</source>
        <translation>L’organisation</translation>
    </message>
    <message>
        <source>&quot;%1&quot; runs past the edge of the card even at %2 pixels</source>
        <translation>« %1 » dépasse le bord de la carte même à %2 pixels</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cut to the %2 characters a text of a card holds</source>
        <translation>« %1 » coupé aux %2 caractères que peut contenir un texte de carte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; made smaller to fit the card (%2 pixels instead of %3)</source>
        <translation>« %1 » réduit pour tenir sur la carte (%2 pixels au lieu de %3)</translation>
    </message>
    <message>
        <source>written with the nearest letters a card can hold: &quot;%1&quot; as &quot;%2&quot;</source>
        <translation>écrit avec les lettres les plus proches qu&apos;une carte peut contenir : « %1 » devient « %2 »</translation>
    </message>
</context>
<context>
    <name>CardDocument</name>
    <message>
        <source>Open an OQCard</source>
        <translation>Ouvrir une OQCard</translation>
    </message>
    <message>
        <source>OQCard files (*.oqc)|*.oqc</source>
        <translation>Fichiers OQCard (*.oqc)|*.oqc</translation>
    </message>
    <message>
        <source>Open an OQCard Template</source>
        <translation>Ouvrir un modèle OQCard</translation>
    </message>
    <message>
        <source>OQCard Templates (*.oqt)|*.oqt</source>
        <translation>Modèles OQCard (*.oqt)|*.oqt</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 : %2</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>Not a valid OQCard.</source>
        <translation>Ce n&apos;est pas une OQCard valide.</translation>
    </message>
    <message>
        <source>Invalid stream format</source>
        <translation>Format de flux non valide</translation>
    </message>
    <message>
        <source>Property does not exist</source>
        <translation>La propriété n&apos;existe pas</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>%1 It is %2 bytes, larger than any card can be (%3 bytes at most).</source>
        <translation>%1 Il fait %2 octets, plus qu&apos;une carte ne peut en faire (%3 octets au plus).</translation>
    </message>
    <message>
        <source>It is %1 bytes, more than the %2 bytes read here.</source>
        <translation>Il fait %1 octets, plus que les %2 octets lus ici.</translation>
    </message>
    <message>
        <source>There is not enough memory to read this card of %1 bytes.</source>
        <translation>La mémoire ne suffit pas pour lire cette carte de %1 octets.</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>the file ended early</source>
        <translation>le fichier se termine trop tôt</translation>
    </message>
    <message>
        <source>%1 (at byte %2)</source>
        <translation>%1 (à l&apos;octet %2)</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels in %3 bytes is %4.</source>
        <translation>Une image de %1 x %2 pixels en %3 octets est %4.</translation>
    </message>
    <message>
        <source>Its pictures have more pixels together than can be shown here (a picture of %1 x %2 pixels is one too many).</source>
        <translation>Ses images ont ensemble plus de pixels qu’on ne peut en afficher ici (une image de %1 x %2 pixels est de trop).</translation>
    </message>
</context>
<context>
    <name>CardTextFields</name>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>The %1 holds characters an OQCard cannot store.</source>
        <translation>Le champ « %1 » contient des caractères qu&apos;une OQCard ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>ContactReader</name>
    <message>
        <source>line %1: more than %2 phones, e-mail addresses, web addresses or notes: the rest were not read</source>
        <translation>ligne %1 : plus de %2 numéros de téléphone, adresses e-mail, adresses web ou notes : le reste n’a pas été lu</translation>
    </message>
    <message>
        <source>... and %1 more problems</source>
        <translation>... et %1 autres problèmes</translation>
    </message>
    <message>
        <source>no header row</source>
        <translation>pas de ligne d’en-tête</translation>
    </message>
    <message>
        <source>line %1: more than %2 columns: the rest were not read</source>
        <translation>ligne %1 : plus de %2 colonnes : le reste n’a pas été lu</translation>
    </message>
    <message>
        <source>line %1: a quote is not closed; reading goes on from the next line</source>
        <translation>ligne %1 : un guillemet n’est pas fermé ; la lecture reprend à la ligne suivante</translation>
    </message>
    <message>
        <source>line 1: the header row names no columns</source>
        <translation>ligne 1 : la ligne d’en-tête ne nomme aucune colonne</translation>
    </message>
    <message>
        <source>line 1: no column of the header row names a contact field; its columns are %1</source>
        <translation>ligne 1 : aucune colonne de la ligne d’en-tête ne nomme un champ de contact ; ses colonnes sont %1</translation>
    </message>
    <message>
        <source>more than %1 contacts: the rest was not read</source>
        <translation>plus de %1 contacts : le reste n’a pas été lu</translation>
    </message>
    <message>
        <source>line %1: the field &quot;%2&quot; was cut to %3 characters</source>
        <translation>ligne %1 : le champ « %2 » a été coupé à %3 caractères</translation>
    </message>
    <message>
        <source>line %1: the vCard has no END:VCARD</source>
        <translation>ligne %1 : la vCard n’a pas de END:VCARD</translation>
    </message>
    <message>
        <source>line %1: not a vCard property</source>
        <translation>ligne %1 : pas une propriété vCard</translation>
    </message>
    <message>
        <source>line %1: the vCard has more than %2 lines: the rest of it was not read</source>
        <translation>ligne %1 : la vCard a plus de %2 lignes : le reste n’en a pas été lu</translation>
    </message>
    <message>
        <source>line %1: %2 was cut to %3 characters</source>
        <translation>ligne %1 : %2 a été coupé à %3 caractères</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1 : fichier introuvable</translation>
    </message>
    <message>
        <source>%1: larger than a contacts file may be (%2 MB)</source>
        <translation>%1 : plus grand qu’un fichier de contacts ne peut l’être (%2 Mio)</translation>
    </message>
    <message>
        <source>%1: there is not enough memory to read it</source>
        <translation>%1 : la mémoire ne suffit pas pour le lire</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start in the Builder with a new card.</source>
        <translation>Commencer dans l&apos;Atelier avec une nouvelle carte.</translation>
    </message>
    <message>
        <source>Design, view and file electronic business cards.</source>
        <translation>Concevoir, afficher et classer des cartes de visite électroniques.</translation>
    </message>
    <message>
        <source>The card file (.oqc) to open.</source>
        <translation>Le fichier de carte (.oqc) à ouvrir.</translation>
    </message>
    <message>
        <source>oqcards: %1
Try &apos;oqcards --help&apos; for more information.
</source>
        <translation>oqcards : %1
Pour en savoir plus, essayez « oqcards --help ».
</translation>
    </message>
    <message>
        <source>one card file at most, not %1</source>
        <translation>un fichier de carte au plus, pas %1</translation>
    </message>
    <message>
        <source>--new starts without a card file</source>
        <translation>--new démarre sans fichier de carte</translation>
    </message>
    <message>
        <source>The same; Qt&apos;s own options (-platform, -style, ...) also apply.</source>
        <translation>Idem ; les options propres à Qt (-platform, -style, ...) s&apos;appliquent aussi.</translation>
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
        <source>Usage: oqctool merge TEMPLATE CONTACTS.vcf|.csv OUTDIR [--group G [--create-group]] [--program-dir DIR]</source>
        <translation>Utilisation : oqctool merge TEMPLATE CONTACTS.vcf|.csv OUTDIR [--group G [--create-group]] [--program-dir DIR]</translation>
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
        <source>print the cards as vCards (4.0, or 3.0 for older phones) on standard output, with the filer notes of the cards filed (in the filer of the program folder DIR)</source>
        <translation>écrit les cartes en vCards (4.0, ou 3.0 pour les téléphones plus anciens) sur la sortie standard, avec les notes du classeur des cartes classées (dans le classeur du dossier du programme DIR)</translation>
    </message>
    <message>
        <source>make a card from the template for every contact, into OUTDIR (made when missing), printing each path as its card is written; cards an earlier run made are kept, not made twice; --group files them in the filer (of the program folder DIR), --create-group makes that group first</source>
        <translation>crée une carte à partir du modèle pour chaque contact, dans OUTDIR (créé s&apos;il manque), en affichant chaque chemin dès que sa carte est écrite ; les cartes qu&apos;une exécution précédente a créées sont gardées, pas créées deux fois ; --group les range dans le classeur (du dossier du programme DIR), --create-group crée d&apos;abord ce groupe</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <translation>%1 : pas un dossier</translation>
    </message>
    <message>
        <source>oqctool merge: %1</source>
        <translation>oqctool merge : %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>%1, skipped</source>
        <translation>%1, ignoré</translation>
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
        <source>the card&apos;s face as a PNG no larger than SIZE on its longer side (the desktop&apos;s thumbnailer)</source>
        <translation>la face de la carte en PNG, au plus SIZE sur son grand côté (les vignettes du bureau)</translation>
    </message>
    <message>
        <source>the page would be %1 x %2 inches; a PDF page may have at most %3 inches on a side</source>
        <translation>la page ferait %1 x %2 pouces ; une page PDF peut mesurer au plus %3 pouces de côté</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>l&apos;image n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>there is not enough memory for a picture of %1 x %2 pixels</source>
        <translation>la mémoire ne suffit pas pour une image de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>there is not enough memory to make the picture</source>
        <translation>la mémoire ne suffit pas pour créer l&apos;image</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>--print-shop draws the card to its trim size: no --scale or --card-only</source>
        <translation>--print-shop dessine la carte à son format fini : ni --scale ni --card-only</translation>
    </message>
    <message>
        <source>--trim takes a size such as 85x55mm or 3.5x2in, from %1 to %2 mm on a side</source>
        <translation>--trim prend un format comme 85x55mm ou 3.5x2in, de %1 à %2 mm de côté</translation>
    </message>
    <message>
        <source>--bleed takes millimetres from 0 to %1</source>
        <translation>--bleed prend des millimètres de 0 à %1</translation>
    </message>
    <message>
        <source>--trim and --bleed go with --print-shop</source>
        <translation>--trim et --bleed vont avec --print-shop</translation>
    </message>
    <message>
        <source>%1: a print shop&apos;s output is a PDF file (.pdf)</source>
        <translation>%1 : pour l’imprimeur, la sortie est un fichier PDF (.pdf)</translation>
    </message>
    <message>
        <source>the card&apos;s picture (its frame, or the surface alone with --card-only) as BMP, PNG or PDF, or a print shop&apos;s PDF with bleed and crop marks</source>
        <translation>l’image de la carte (son cadre, ou la surface seule avec --card-only) en BMP, PNG ou PDF, ou un PDF pour l’imprimeur avec fond perdu et traits de coupe</translation>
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
        <source>%1: the filer cannot hold a path with a line break or another control character</source>
        <translation>%1 : le classeur ne peut pas garder un chemin avec un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 groupe</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 groupes</translation>
    </message>
    <message>
        <source>%1: not in %2: a card&apos;s list of groups holds at most 255 characters</source>
        <translation>%1 : pas dans %2 : la liste des groupes d&apos;une carte tient au plus 255 caractères</translation>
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
        <source>the program folder&apos;s filer: groups [add NAME | rename OLD NEW | remove NAME... | move NAME up|down | sort]; list [--sort C[,C...]] [--search TEXT] [GROUP] (tab-separated, in the grid&apos;s order); add GROUP FILE...; remove GROUP FILE...; vcard [--version 3|4] GROUP OUT.vcf</source>
        <translation>le classeur du dossier du programme : groups [add NAME | rename OLD NEW | remove NAME... | move NAME up|down | sort] ; list [--sort C[,C...]] [--search TEXT] [GROUP] (séparé par des tabulations, dans l&apos;ordre de la liste) ; add GROUP FILE... ; remove GROUP FILE... ; vcard [--version 3|4] GROUP OUT.vcf</translation>
    </message>
</context>
<context>
    <name>FilerCore</name>
    <message>
        <source>
Yes: find the card file where it is now.  No: remove its reference.  Esc: leave it as it is for now.</source>
        <translation>
Oui : chercher le fichier de la carte là où il se trouve maintenant.  Non : retirer sa référence.  Échap : laisser les choses en l&apos;état pour le moment.</translation>
    </message>
    <message>
        <source>Yes removes the card from every group: its reference and its notes leave the filer.</source>
        <translation>« Oui » retire la carte de tous les groupes : sa référence et ses notes quittent le classeur.</translation>
    </message>
    <message>
        <source>Yes removes the card from the group &quot;%1&quot; only.</source>
        <translation>« Oui » retire la carte du groupe « %1 » seulement.</translation>
    </message>
    <message>
        <source>Yes removes the card from the group &quot;%1&quot;, its only group: its reference and its notes leave the filer.</source>
        <translation>« Oui » retire la carte du groupe « %1 », son seul groupe : sa référence et ses notes quittent le classeur.</translation>
    </message>
    <message>
        <source>The card could not join every group: a card&apos;s list of groups holds at most 255 characters.</source>
        <translation>La carte n&apos;a pas pu rejoindre chaque groupe : la liste des groupes d&apos;une carte tient au plus 255 caractères.</translation>
    </message>
    <message>
        <source>%1 cards could not join every group: a card&apos;s list of groups holds at most 255 characters.</source>
        <translation>%1 cartes n&apos;ont pas pu rejoindre chaque groupe : la liste des groupes d&apos;une carte tient au plus 255 caractères.</translation>
    </message>
    <message>
        <source>%1: not in %2</source>
        <translation>%1 : pas dans %2</translation>
    </message>
    <message>
        <source>%1: the filer cannot hold this path (a line break, another control character, or more than 255 characters)</source>
        <translation>%1 : le classeur ne peut pas garder ce chemin (un saut de ligne, un autre caractère de contrôle ou plus de 255 caractères)</translation>
    </message>
    <message numerus="yes">
        <source>%1 → %2
%n more card(s) of this group are there.</source>
        <translation>
            <numerusform>%1 → %2
%n autre carte de ce groupe s&apos;y trouve.</numerusform>
            <numerusform>%1 → %2
%n autres cartes de ce groupe s&apos;y trouvent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Look for the other missing cards of this group in the same new folder?</source>
        <translation>Chercher les autres cartes manquantes de ce groupe dans le même nouveau dossier ?</translation>
    </message>
</context>
<context>
    <name>FilerStore</name>
    <message>
        <source>File %1 was opened for reading only</source>
        <translation>Le fichier %1 a été ouvert en lecture seule</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Groupe 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Groupe 2</translation>
    </message>
</context>
<context>
    <name>GroupEditor</name>
    <message>
        <source>A group name cannot contain a comma: the filer separates a card&apos;s groups with commas.</source>
        <translation>Un nom de groupe ne peut pas contenir de virgule : le classeur sépare les groupes d&apos;une carte par des virgules.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; is no longer in the filer under this name: another window or oqctool has renamed or removed it. Close this dialog and open it again to see the groups as they are now.</source>
        <translation>Le groupe « %1 » n&apos;est plus dans le classeur sous ce nom : une autre fenêtre ou oqctool l&apos;a renommé ou retiré. Fermez cette boîte de dialogue et rouvrez-la pour voir les groupes tels qu&apos;ils sont maintenant.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Enter the Group title:</source>
        <translation>Saisissez le nom du groupe :</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Rename the Group title:</source>
        <translation>Nouveau nom du groupe :</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>OQCard Builder</source>
        <translation>Atelier OQCard</translation>
    </message>
    <message>
        <source>OQCard Filer</source>
        <translation>Classeur OQCard</translation>
    </message>
</context>
<context>
    <name>MergeCards</name>
    <message>
        <source>contact %1</source>
        <translation>contact %1</translation>
    </message>
    <message>
        <source>contact %1 (%2)</source>
        <translation>contact %1 (%2)</translation>
    </message>
    <message>
        <source>1 card made.</source>
        <translation>1 carte créée.</translation>
    </message>
    <message>
        <source>%1 cards made.</source>
        <translation>%1 cartes créées.</translation>
    </message>
    <message>
        <source>Stopped before the end of the list; the cards made so far are kept.</source>
        <translation>Arrêté avant la fin de la liste ; les cartes déjà créées sont gardées.</translation>
    </message>
    <message>
        <source>%1 filed in the group.</source>
        <translation>%1 classées dans le groupe.</translation>
    </message>
    <message>
        <source>Maximum number of OQCards reached.</source>
        <translation>Le nombre maximal d’OQCards est atteint.</translation>
    </message>
    <message>
        <source>1 contact gave no card:</source>
        <translation>1 contact n’a pas donné de carte :</translation>
    </message>
    <message>
        <source>%1 contacts gave no card:</source>
        <translation>%1 contacts n’ont pas donné de carte :</translation>
    </message>
    <message>
        <source>The filer has no group &quot;%1&quot;; no card was made.</source>
        <translation>Le classeur n&apos;a pas de groupe « %1 » ; aucune carte n&apos;a été créée.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; cannot be made: the filer holds as many groups as it can; no card was made.</source>
        <translation>Le groupe « %1 » ne peut pas être créé : le classeur contient déjà autant de groupes qu&apos;il peut ; aucune carte n&apos;a été créée.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; cannot be made; no card was made.</source>
        <translation>Le groupe « %1 » ne peut pas être créé ; aucune carte n&apos;a été créée.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; cannot be made: %2</source>
        <translation>Le groupe « %1 » ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>Cannot create folder %1: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>1 card was there from an earlier run and is kept as it was.</source>
        <translation>1 carte existait déjà d&apos;une exécution précédente et reste telle quelle.</translation>
    </message>
    <message>
        <source>%1 cards were there from an earlier run and are kept as they were.</source>
        <translation>%1 cartes existaient déjà d&apos;une exécution précédente et restent telles quelles.</translation>
    </message>
    <message>
        <source>The group was made in the filer.</source>
        <translation>Le groupe a été créé dans le classeur.</translation>
    </message>
    <message>
        <source>1 filed in the group.</source>
        <translation>1 rangée dans le groupe.</translation>
    </message>
    <message>
        <source>1 was in the group already.</source>
        <translation>1 était déjà dans le groupe.</translation>
    </message>
    <message>
        <source>%1 were in the group already.</source>
        <translation>%1 étaient déjà dans le groupe.</translation>
    </message>
    <message>
        <source>1 card was not filed: the filer holds at most %2 cards.</source>
        <translation>1 carte n&apos;a pas été rangée : le classeur contient au plus %2 cartes.</translation>
    </message>
    <message>
        <source>%1 cards were not filed: the filer holds at most %2 cards.</source>
        <translation>%1 cartes n&apos;ont pas été rangées : le classeur contient au plus %2 cartes.</translation>
    </message>
    <message>
        <source>Cards that show a contact differently:</source>
        <translation>Cartes qui montrent un contact autrement :</translation>
    </message>
</context>
<context>
    <name>NewCardSize</name>
    <message>
        <source>%1 × %2 in</source>
        <translation>%1 × %2 po</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>Sheet %1 (%2)</source>
        <translation>Planche %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ObjectDialogParts</name>
    <message>
        <source>[none]</source>
        <translation>[aucun]</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <source>an embedded picture is not given in base64</source>
        <translation>une image incorporée n&apos;est pas donnée en base64</translation>
    </message>
    <message>
        <source>an embedded picture is of a kind a card does not take (%1)</source>
        <translation>une image incorporée est d&apos;un type qu&apos;une carte n&apos;accepte pas (%1)</translation>
    </message>
    <message>
        <source>an embedded picture is not the %1 it says it is</source>
        <translation>une image incorporée n&apos;est pas le %1 qu&apos;elle annonce</translation>
    </message>
    <message>
        <source>its embedded SVG pictures nest more than %1 deep</source>
        <translation>ses images SVG incorporées sont imbriquées sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>an embedded SVG picture: %1</source>
        <translation>une image SVG incorporée : %1</translation>
    </message>
    <message>
        <source>the size of an embedded picture cannot be read</source>
        <translation>la taille d&apos;une image incorporée ne peut pas être lue</translation>
    </message>
    <message>
        <source>its embedded pictures have more than the %1 million pixels a picture may have</source>
        <translation>ses images incorporées ont plus des %1 millions de pixels qu&apos;une image peut avoir</translation>
    </message>
    <message>
        <source>it refers to an outside file (%1)</source>
        <translation>elle renvoie à un fichier extérieur (%1)</translation>
    </message>
    <message>
        <source>it is not an SVG picture</source>
        <translation>ce n&apos;est pas une image SVG</translation>
    </message>
    <message>
        <source>its elements nest more than %1 deep</source>
        <translation>ses éléments s&apos;imbriquent sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>it has more than %1 elements</source>
        <translation>elle a plus de %1 éléments</translation>
    </message>
    <message>
        <source>its style sheet refers to an outside file</source>
        <translation>sa feuille de style renvoie à un fichier extérieur</translation>
    </message>
    <message>
        <source>it uses an entity that is not declared in it (%1)</source>
        <translation>elle utilise une entité qui n&apos;y est pas déclarée (%1)</translation>
    </message>
    <message>
        <source>it is not a well-formed SVG picture (line %1: %2)</source>
        <translation>ce n&apos;est pas une image SVG bien formée (ligne %1 : %2)</translation>
    </message>
    <message>
        <source>it refers to itself without end</source>
        <translation>elle renvoie à elle-même sans fin</translation>
    </message>
    <message>
        <source>it would draw more than %1 elements</source>
        <translation>elle dessinerait plus de %1 éléments</translation>
    </message>
    <message>
        <source>it is not an SVG picture that can be drawn</source>
        <translation>ce n&apos;est pas une image SVG qui puisse être dessinée</translation>
    </message>
    <message>
        <source>the picture is larger than a card&apos;s picture may be</source>
        <translation>l&apos;image est plus grande que ce qu&apos;une image de carte peut être</translation>
    </message>
    <message>
        <source>it is not a valid bitmap image</source>
        <translation>ce n&apos;est pas une image bitmap valide</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>ce n&apos;est pas une image %1</translation>
    </message>
    <message>
        <source>it holds a %1 picture, not the %2 its name says</source>
        <translation>elle contient une image %1, et non l&apos;image %2 qu&apos;indique son nom</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>sa taille ne peut pas être lue</translation>
    </message>
    <message>
        <source>it claims %1 × %2 pixels, more than the %3 million a picture may have</source>
        <translation>elle annonce %1 × %2 pixels, plus que les %3 millions qu&apos;une image peut avoir</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>elle ne peut pas être décodée (%1)</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels cannot be made; each side may be 1 to %3 pixels</source>
        <translation>une image de %1 × %2 pixels ne peut pas être créée ; chaque côté peut mesurer de 1 à %3 pixels</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels is larger than a card&apos;s picture may be</source>
        <translation>une image de %1 × %2 pixels est plus grande que ce qu&apos;une image de carte peut être</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>bitmap</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>image</translation>
    </message>
    <message>
        <source>it is none of the kinds of picture a card takes</source>
        <translation>elle n&apos;est d&apos;aucun des types d&apos;image qu&apos;une carte accepte</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>le fichier dépasse %1 Mio</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>il n&apos;y a pas d&apos;image</translation>
    </message>
    <message>
        <source>there is not enough memory for the picture</source>
        <translation>la mémoire ne suffit pas pour l&apos;image</translation>
    </message>
    <message>
        <source>the bitmap could not be made</source>
        <translation>le bitmap n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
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
    <name>ProgramHome</name>
    <message>
        <source>The program folder %1 cannot be written, so the cards are filed in %2 instead.</source>
        <translation>Le dossier du programme %1 n&apos;est pas accessible en écriture ; les cartes sont donc classées dans %2.</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
</context>
<context>
    <name>QrCode</name>
    <message>
        <source>The module size must be %1 to %2 pixels.</source>
        <translation>La taille d&apos;un module doit être de %1 à %2 pixels.</translation>
    </message>
    <message>
        <source>There is no text for the QR code.</source>
        <translation>Il n&apos;y a pas de texte pour le code QR.</translation>
    </message>
    <message>
        <source>There is not enough memory for the QR code.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour le code QR.</translation>
    </message>
    <message>
        <source>The text is too long for a QR code at level %1: it has %2 characters, and at most %3 of them fit.</source>
        <translation>Le texte est trop long pour un code QR de niveau %1 : il compte %2 caractères, et %3 au plus y tiennent.</translation>
    </message>
    <message>
        <source>The QR code&apos;s bitmap could not be made.</source>
        <translation>Le bitmap du code QR n&apos;a pas pu être créé.</translation>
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
    <name>Samples</name>
    <message>
        <source>Double</source>
        <extracomment>The picture placeholder&apos;s first line; with the next three it reads &quot;Double Click To Add An Image&quot;. Each line is drawn in a 65-pixel picture with a small pixel font: keep lines short.</extracomment>
        <translation>Double-</translation>
    </message>
    <message>
        <source>Click</source>
        <extracomment>The picture placeholder&apos;s second line.</extracomment>
        <translation>clic :</translation>
    </message>
    <message>
        <source>To Add</source>
        <extracomment>The picture placeholder&apos;s third line.</extracomment>
        <translation>ajouter</translation>
    </message>
    <message>
        <source>An Image</source>
        <extracomment>The picture placeholder&apos;s last line.</extracomment>
        <translation>une image</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your Title</source>
        <translation>Votre fonction</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nom de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Street and Number, Town</source>
        <translation>Numéro et rue, ville</translation>
    </message>
    <message>
        <source>Phone: +1 555 0100</source>
        <translation>Téléphone : +1 555 0100</translation>
    </message>
    <message>
        <source>Your Title  |  Company Name</source>
        <translation>Votre fonction  |  Nom de l&apos;entreprise</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>oqctool sheet: %1
Usage: oqctool sheet %2
       oqctool sheet %3</source>
        <translation>oqctool sheet : %1
Utilisation : oqctool sheet %2
              oqctool sheet %3</translation>
    </message>
    <message>
        <source>--list-products takes no other arguments but --all, --search and --program-dir</source>
        <translation>--list-products n&apos;accepte aucun autre argument que --all, --search et --program-dir</translation>
    </message>
    <message>
        <source>--all and --search go with --list-products</source>
        <translation>--all et --search vont avec --list-products</translation>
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
    <message>
        <source>--bleed takes millimetres from 0 to %1</source>
        <translation>--bleed prend des millimètres de 0 à %1</translation>
    </message>
    <message>
        <source>--bleed is for plain paper to cut; %1 is card stock, cut already</source>
        <translation>--bleed est pour du papier ordinaire à couper ; %1 est une planche de cartes, déjà découpée</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <source>The sheet needs 1 to %1 columns and rows.</source>
        <translation>La planche doit avoir de 1 à %1 colonnes et rangées.</translation>
    </message>
    <message>
        <source>The paper size is not known.</source>
        <translation>Le format du papier est inconnu.</translation>
    </message>
    <message>
        <source>The card needs a width and a height.</source>
        <translation>La carte doit avoir une largeur et une hauteur.</translation>
    </message>
    <message>
        <source>The cards would overlap: the pitch is smaller than the card.</source>
        <translation>Les cartes se chevaucheraient : le pas est plus petit que la carte.</translation>
    </message>
    <message>
        <source>The cards do not fit on the paper.</source>
        <translation>Les cartes ne tiennent pas sur le papier.</translation>
    </message>
    <message>
        <source>Business cards, US Letter, 10 a sheet (and stock of the same layout)</source>
        <translation>Cartes de visite, US Letter, 10 par planche (et planches de même disposition)</translation>
    </message>
    <message>
        <source>Business cards 90 x 52 mm, A4, 10 a sheet</source>
        <translation>Cartes de visite 90 x 52 mm, A4, 10 par planche</translation>
    </message>
    <message>
        <source>Business cards 87 x 50.8 mm, A4, 10 a sheet</source>
        <translation>Cartes de visite 87 x 50,8 mm, A4, 10 par planche</translation>
    </message>
    <message>
        <source>Plain A4 paper to cut, 85 x 55 mm cards</source>
        <translation>Papier A4 ordinaire à découper, cartes de 85 x 55 mm</translation>
    </message>
    <message>
        <source>Plain US Letter paper to cut, 3.5 x 2 in cards</source>
        <translation>Papier US Letter ordinaire à découper, cartes de 3,5 x 2 po</translation>
    </message>
    <message>
        <source>%1  %2  card %3 x %4 %5  %6 x %7  first at %8, %9 %5  pitch %10, %11 %5%12</source>
        <translation>%1  %2  carte %3 x %4 %5  %6 x %7  première à %8, %9 %5  pas %10, %11 %5%12</translation>
    </message>
    <message>
        <source>  (centred, to cut)</source>
        <translation>  (centrées, à découper)</translation>
    </message>
    <message>
        <source>A layout of your own</source>
        <translation>Disposition personnalisée</translation>
    </message>
</context>
<context>
    <name>SheetPlan</name>
    <message>
        <source>The first card&apos;s place must be from 1 to %1.</source>
        <translation>La place de la première carte doit être comprise entre 1 et %1.</translation>
    </message>
    <message>
        <source>There is no card to print.</source>
        <translation>Il n&apos;y a aucune carte à imprimer.</translation>
    </message>
    <message>
        <source>The number of copies cannot be negative.</source>
        <translation>Le nombre d&apos;exemplaires ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The job would take more than %1 pages.</source>
        <translation>La tâche occuperait plus de %1 pages.</translation>
    </message>
</context>
<context>
    <name>SheetPrint</name>
    <message>
        <source>there is not enough memory to make the sheet</source>
        <translation>il n&apos;y a pas assez de mémoire pour faire la planche</translation>
    </message>
    <message>
        <source>The page could not be drawn on.</source>
        <translation>Impossible de dessiner sur la page.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Impossible de commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The pages could not be finished.</source>
        <translation>Impossible de terminer les pages.</translation>
    </message>
    <message>
        <source>Business cards</source>
        <translation>Cartes de visite</translation>
    </message>
    <message>
        <source>The PDF could not be made.</source>
        <translation>Le PDF n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The bleed is from 0 to %1 mm.</source>
        <translation>Le fond perdu va de 0 à %1 mm.</translation>
    </message>
    <message>
        <source>A bleed is for plain paper to cut; card stock is cut already.</source>
        <translation>Le fond perdu est pour du papier ordinaire à couper ; les planches de cartes sont déjà découpées.</translation>
    </message>
</context>
<context>
    <name>TOQCForm</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
    <name>oq::TAboutForm</name>
    <message>
        <source>Double-click to open</source>
        <translation>Double-cliquez pour ouvrir</translation>
    </message>
    <message>
        <source>About OQCards</source>
        <translation>À propos d&apos;OQCards</translation>
    </message>
    <message>
        <source>Electronic business cards</source>
        <translation>Cartes de visite électroniques</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>More Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Design and programming</source>
        <translation>Conception et programmation</translation>
    </message>
    <message>
        <source>The OQCards project</source>
        <translation>Le projet OQCards</translation>
    </message>
    <message>
        <source>Card builder</source>
        <translation>Atelier des cartes</translation>
    </message>
    <message>
        <source>Text and picture objects, layers, undo</source>
        <translation>Objets texte et image, plans, annulation</translation>
    </message>
    <message>
        <source>Card filer</source>
        <translation>Classeur des cartes</translation>
    </message>
    <message>
        <source>Groups, notes and sorting</source>
        <translation>Groupes, notes et tri</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Réalisé avec</translation>
    </message>
    <message>
        <source>Qt, the Liberation fonts, GoogleTest</source>
        <translation>Qt, les polices Liberation, GoogleTest</translation>
    </message>
    <message>
        <source>and Google Benchmark</source>
        <translation>et Google Benchmark</translation>
    </message>
    <message>
        <source>Thanks to everyone who tried the cards</source>
        <translation>Merci à tous ceux qui ont essayé les cartes</translation>
    </message>
    <message>
        <source>and told us what they needed.</source>
        <translation>et nous ont dit ce dont ils avaient besoin.</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Double-click an address to open it.</source>
        <translation>Double-cliquez sur une adresse pour l&apos;ouvrir.</translation>
    </message>
</context>
<context>
    <name>oq::TCardInfo</name>
    <message>
        <source>OQCard Filing Information</source>
        <translation>Informations de classement OQCard</translation>
    </message>
    <message>
        <source>&amp;First Name:</source>
        <translation>&amp;Prénom :</translation>
    </message>
    <message>
        <source>&amp;Last Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Affiliation:</source>
        <translation>O&amp;rganisation :</translation>
    </message>
    <message>
        <source>Write Reservation &amp;Password: (optional)</source>
        <translation>&amp;Mot de passe de protection en écriture : (facultatif)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;ler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>oq::TGroupForm</name>
    <message>
        <source>OQCard Filer Groups</source>
        <translation>Groupes du Classeur OQCard</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>Move &amp;Up    </source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
</context>
<context>
    <name>oq::TImageDial</name>
    <message>
        <source>Pictures load from Windows bitmap (BMP), PNG, JPEG, GIF, WebP and SVG files.</source>
        <translation>Les images se chargent depuis des fichiers de ces types : bitmap Windows (BMP), PNG, JPEG, GIF, WebP et SVG.</translation>
    </message>
    <message>
        <source>Image Object Properties</source>
        <translation>Propriétés de l&apos;objet image</translation>
    </message>
    <message>
        <source>L&amp;oad Image</source>
        <translation>&amp;Charger une image</translation>
    </message>
    <message>
        <source>&amp;Link:</source>
        <translation>&amp;Lien :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Transparent parts are filled with the card colour</source>
        <translation>Les parties transparentes prennent la couleur de la carte</translation>
    </message>
    <message>
        <source>Load a Bitmap Image</source>
        <translation>Charger une image bitmap</translation>
    </message>
    <message>
        <source>Cannot load the bitmap %1: %2.</source>
        <translation>Impossible de charger le bitmap %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Impossible de charger l&apos;image %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot load the bitmap %1: it is not a valid bitmap image.</source>
        <translation>Impossible de charger le bitmap %1 : ce n&apos;est pas une image bitmap valide.</translation>
    </message>
    <message>
        <source>Cannot make the picture at that size: %1.</source>
        <translation>Impossible de créer l&apos;image à cette taille : %1.</translation>
    </message>
    <message>
        <source>kept at %1 ppi at %2 × %3 in</source>
        <translation>conservée à %1 ppi pour %2 × %3 po</translation>
    </message>
</context>
<context>
    <name>oq::TLabelDial</name>
    <message>
        <source>Text Object Properties</source>
        <translation>Propriétés de l&apos;objet texte</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte :</translation>
    </message>
    <message>
        <source>&amp;Link:</source>
        <translation>&amp;Lien :</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Arrière-plan</translation>
    </message>
    <message>
        <source>T&amp;ransparent</source>
        <translation>T&amp;ransparent</translation>
    </message>
    <message>
        <source>Blank Background</source>
        <translation>Sans arrière-plan</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>oq::TMakeCardsDialog</name>
    <message>
        <source>Make Cards from Contacts</source>
        <translation>Créer des cartes à partir de contacts</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Modèle :</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>&amp;Contacts (vCard or CSV):</source>
        <translation>&amp;Contacts (vCard ou CSV) :</translation>
    </message>
    <message>
        <source>&amp;Save the cards in:</source>
        <translation>&amp;Enregistrer les cartes dans :</translation>
    </message>
    <message>
        <source>&amp;File them in the group:</source>
        <translation>Les classer dans le &amp;groupe :</translation>
    </message>
    <message>
        <source>Make Cards</source>
        <translation>Créer les cartes</translation>
    </message>
    <message>
        <source>Choose a Template</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>OQCard templates (*.oqt);;OQCards (*.oqc);;All files (*)</source>
        <translation>Modèles OQCard (*.oqt);;OQCards (*.oqc);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose the Contacts</source>
        <translation>Choisir les contacts</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv);;vCards (*.vcf *.vcard);;CSV files (*.csv);;All files (*)</source>
        <translation>Contacts (*.vcf *.vcard *.csv);;vCards (*.vcf *.vcard);;Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1: not a card</source>
        <translation>%1 : pas une carte</translation>
    </message>
    <message>
        <source>1 contact found.</source>
        <translation>1 contact trouvé.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts found.</source>
        <translation>
            <numerusform>%n contact trouvé.</numerusform>
            <numerusform>%n contacts trouvés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1 : dossier introuvable</translation>
    </message>
    <message>
        <source>The first card is shown here.</source>
        <translation>La première carte s&apos;affiche ici.</translation>
    </message>
    <message>
        <source>The template has no placeholders such as {FN} or {EMAIL}: every card would be the same.</source>
        <translation>Le modèle n’a pas d’espace réservé comme {FN} ou {EMAIL} : toutes les cartes seraient identiques.</translation>
    </message>
</context>
<context>
    <name>oq::TOQCForm</name>
    <message>
        <source>The link %1 could not be opened: no program on this computer is set up to open it.</source>
        <translation>Le lien %1 n&apos;a pas pu être ouvert : aucun programme de cet ordinateur n&apos;est configuré pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>&amp;Resize with Handles</source>
        <translation>&amp;Redimensionner avec les poignées</translation>
    </message>
    <message>
        <source>Arrow Tool|Click here for the Arrow Tool.</source>
        <translation>Outil flèche|Cliquez ici pour l&apos;outil flèche.</translation>
    </message>
    <message>
        <source>Text Tool|Click here then on the OQCard Panel to Add a Text Object.</source>
        <translation>Outil texte|Cliquez ici, puis sur l&apos;OQCard pour ajouter un objet texte.</translation>
    </message>
    <message>
        <source>Image Tool|Click here then on the OQCard Panel to Add an Image Object.</source>
        <translation>Outil image|Cliquez ici, puis sur l&apos;OQCard pour ajouter un objet image.</translation>
    </message>
    <message>
        <source>Click to Add a Text Object</source>
        <translation>Cliquez pour ajouter un objet texte</translation>
    </message>
    <message>
        <source>Click to Add an Image Object</source>
        <translation>Cliquez pour ajouter un objet image</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Replicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Bring To &amp;Front</source>
        <translation>&amp;Premier plan</translation>
    </message>
    <message>
        <source>Send To &amp;Back</source>
        <translation>A&amp;rrière-plan</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Replicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Templates...</source>
        <translation>&amp;Modèles...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Export to &amp;Bitmap</source>
        <translation>Exporter en &amp;bitmap</translation>
    </message>
    <message>
        <source>&amp;Information...</source>
        <translation>&amp;Informations...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The card could not be printed on %1.</source>
        <translation>La carte n&apos;a pas pu être imprimée sur %1.</translation>
    </message>
    <message>
        <source>Export to Bitmap</source>
        <translation>Exporter en bitmap</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Fichiers bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Cartes</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Last Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>&amp;Prénom</translation>
    </message>
    <message>
        <source>&amp;Affiliation</source>
        <translation>&amp;Organisation</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>No&amp;tes</translation>
    </message>
    <message>
        <source>G&amp;roups</source>
        <translation>&amp;Groupes</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Add an OQCard</source>
        <translation>Ajouter une OQCard</translation>
    </message>
    <message>
        <source>Remove an OQCard</source>
        <translation>Retirer une OQCard</translation>
    </message>
    <message>
        <source>Modify the Groups</source>
        <translation>Modifier les groupes</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Find the Missing OQCard</source>
        <translation>Rechercher l&apos;OQCard manquante</translation>
    </message>
    <message>
        <source>Add an OQCard to this Group</source>
        <translation>Ajouter une OQCard à ce groupe</translation>
    </message>
    <message>
        <source>OQCard files (*.oqc)|*.oqc</source>
        <translation>Fichiers OQCard (*.oqc)|*.oqc</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Premiers pas</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>&amp;Nous contacter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>Help Cursor|Click here and then on the Item that you need help.</source>
        <translation>Curseur d&apos;aide|Cliquez ici, puis sur l&apos;élément pour lequel vous avez besoin d&apos;aide.</translation>
    </message>
    <message>
        <source>Paste &amp;Picture</source>
        <translation>Coller une &amp;image</translation>
    </message>
    <message>
        <source>Insert &amp;QR Code...</source>
        <translation>Insérer un code &amp;QR...</translation>
    </message>
    <message>
        <source>Print &amp;Sheet...</source>
        <translation>Imprimer une plan&amp;che...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>OQCard &amp;Builder</source>
        <translation>&amp;Atelier OQCard</translation>
    </message>
    <message>
        <source>OQCard &amp;Filer</source>
        <translation>&amp;Classeur OQCard</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation>G&amp;roupes</translation>
    </message>
    <message>
        <source>Export &amp;vCard...</source>
        <translation>Exporter la &amp;vCard...</translation>
    </message>
    <message>
        <source>Make Cards from &amp;Contacts...</source>
        <translation>Créer des cartes à partir des con&amp;tacts...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Ajouter un &amp;dossier...</translation>
    </message>
    <message>
        <source>Export v&amp;Cards...</source>
        <translation>Exporter les v&amp;Cards...</translation>
    </message>
    <message>
        <source>Search (Ctrl+K)</source>
        <translation>Rechercher (Ctrl+K)</translation>
    </message>
    <message>
        <source>Shows the cards of the group with these words in their names, notes or on the card</source>
        <translation>Affiche les cartes du groupe qui portent ces mots dans leurs noms, leurs notes ou sur la carte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>1 card found</source>
        <translation>1 carte trouvée</translation>
    </message>
    <message>
        <source>%1 cards found</source>
        <translation>%1 cartes trouvées</translation>
    </message>
    <message>
        <source>Export vCard</source>
        <translation>Exporter la vCard</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <translation>Fichiers vCard (*.vcf)</translation>
    </message>
    <message>
        <source>vCard written to %1</source>
        <translation>vCard écrite dans %1</translation>
    </message>
    <message>
        <source>Export vCards</source>
        <translation>Exporter les vCards</translation>
    </message>
    <message>
        <source>Export which cards?</source>
        <translation>Quelles cartes exporter ?</translation>
    </message>
    <message>
        <source>%1 in the group %2</source>
        <translation>%1 dans le groupe %2</translation>
    </message>
    <message>
        <source>&amp;Whole Group</source>
        <translation>&amp;Tout le groupe</translation>
    </message>
    <message>
        <source>&amp;Selected Card</source>
        <translation>Carte &amp;sélectionnée</translation>
    </message>
    <message>
        <source>No card could be read; nothing was written.</source>
        <translation>Aucune carte n’a pu être lue ; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cards that could not be read were left out:</source>
        <translation>Les cartes illisibles ont été laissées de côté :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Making the cards...</source>
        <translation>Création des cartes...</translation>
    </message>
    <message>
        <source>Make Cards from Contacts</source>
        <translation>Créer des cartes à partir des contacts</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Add the cards of the sub-folders too?</source>
        <translation>Ajouter aussi les cartes des sous-dossiers ?</translation>
    </message>
    <message>
        <source>&amp;This Folder Only</source>
        <translation>&amp;Ce dossier seulement</translation>
    </message>
    <message>
        <source>&amp;With Sub-folders</source>
        <translation>&amp;Avec les sous-dossiers</translation>
    </message>
    <message>
        <source>There is no card file in this folder.</source>
        <translation>Ce dossier ne contient aucun fichier de carte.</translation>
    </message>
    <message>
        <source>Adding the cards...</source>
        <translation>Ajout des cartes...</translation>
    </message>
    <message>
        <source>Stopped before the end; the cards added so far stay.</source>
        <translation>Arrêté avant la fin ; les cartes déjà ajoutées restent.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>New Card Si&amp;ze</source>
        <translation>T&amp;aille des nouvelles cartes</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>I&amp;nsertion</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation>&amp;Image...</translation>
    </message>
    <message>
        <source>Car&amp;d</source>
        <translation>Cart&amp;e</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Couleur...</translation>
    </message>
    <message>
        <source>&amp;Object</source>
        <translation>O&amp;bjet</translation>
    </message>
    <message>
        <source>&amp;Position and Size...</source>
        <translation>&amp;Position et taille...</translation>
    </message>
    <message>
        <source>Address Book Password</source>
        <translation>Mot de passe du carnet d’adresses</translation>
    </message>
    <message>
        <source>Link to Address Book</source>
        <translation>Lier à un carnet d’adresses</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>Adresse du &amp;serveur :</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <source>&amp;Template for contacts without a card:</source>
        <translation>&amp;Modèle pour les contacts sans carte :</translation>
    </message>
    <message>
        <source>&amp;Card folder:</source>
        <translation>Dossier des &amp;cartes :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stopping after this step...</source>
        <translation>Arrêt après cette étape...</translation>
    </message>
    <message>
        <source>Choose the group to link first.</source>
        <translation>Choisissez d’abord le groupe à lier.</translation>
    </message>
    <message>
        <source>Looking for the address books...</source>
        <translation>Recherche des carnets d’adresses...</translation>
    </message>
    <message>
        <source>%1 is linked to %2.</source>
        <translation>%1 est lié à %2.</translation>
    </message>
    <message>
        <source>The password is asked again at each sync.</source>
        <translation>Le mot de passe sera redemandé à chaque synchronisation.</translation>
    </message>
    <message>
        <source>The server has several address books. Which one?</source>
        <translation>Le serveur a plusieurs carnets d’adresses. Lequel ?</translation>
    </message>
    <message>
        <source>Sync with Address Book</source>
        <translation>Synchroniser avec le carnet d’adresses</translation>
    </message>
    <message>
        <source>Choose the group to sync first.</source>
        <translation>Choisissez d’abord le groupe à synchroniser.</translation>
    </message>
    <message>
        <source>Syncing %1 with the address book...</source>
        <translation>Synchronisation de %1 avec le carnet d’adresses...</translation>
    </message>
    <message>
        <source>&amp;Link to Address Book...</source>
        <translation>&amp;Lier à un carnet d’adresses...</translation>
    </message>
    <message>
        <source>S&amp;ync with Address Book</source>
        <translation>S&amp;ynchroniser avec le carnet d’adresses</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Reenter the Write Reservation Password:</source>
        <translation>Saisissez à nouveau le mot de passe de protection en écriture :</translation>
    </message>
    <message>
        <source>Enter the Write Reservation Password:</source>
        <translation>Saisissez le mot de passe de protection en écriture :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>oq::TPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Startup View</source>
        <translation>Affichage au démarrage</translation>
    </message>
    <message>
        <source>OQCard &amp;Builder</source>
        <translation>&amp;Atelier OQCard</translation>
    </message>
    <message>
        <source>OQCard &amp;Filer</source>
        <translation>&amp;Classeur OQCard</translation>
    </message>
    <message>
        <source>Show Hints</source>
        <translation>Afficher les info-bulles</translation>
    </message>
    <message>
        <source>Default Text Object Styles</source>
        <translation>Styles par défaut des objets texte</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;HyperLink</source>
        <translation>&amp;Lien hypertexte</translation>
    </message>
    <message>
        <source>On New File Launch</source>
        <translation>À la création d&apos;un fichier</translation>
    </message>
    <message>
        <source>Use OQCard T&amp;emplates</source>
        <translation>Utiliser les &amp;modèles OQCard</translation>
    </message>
    <message>
        <source>Use a &amp;Blank OQCard</source>
        <translation>Utiliser une OQCard &amp;vierge</translation>
    </message>
    <message>
        <source>Paste / Replicate</source>
        <translation>Coller / Dupliquer</translation>
    </message>
    <message>
        <source>&amp;Offset copy from original</source>
        <translation>&amp;Décaler la copie de l&apos;original</translation>
    </message>
    <message>
        <source>&amp;Place copy on original</source>
        <translation>&amp;Placer la copie sur l&apos;original</translation>
    </message>
    <message>
        <source>On Object Creation</source>
        <translation>À la création d&apos;un objet</translation>
    </message>
    <message>
        <source>&amp;Revert to pointer</source>
        <translation>&amp;Revenir au pointeur</translation>
    </message>
    <message>
        <source>Create &amp;Multiple Objects</source>
        <translation>Créer plusieurs &amp;objets</translation>
    </message>
    <message>
        <source>Filer</source>
        <translation>Classeur</translation>
    </message>
    <message>
        <source>&amp;Cards     </source>
        <translation>Car&amp;tes</translation>
    </message>
    <message>
        <source>Builder</source>
        <translation>Atelier</translation>
    </message>
    <message>
        <source>&amp;Work      </source>
        <translation>Trava&amp;il</translation>
    </message>
    <message>
        <source>&amp;Template</source>
        <translation>Modèl&amp;es</translation>
    </message>
    <message>
        <source>&amp;Images   </source>
        <translation>Ima&amp;ges</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>One &amp;step</source>
        <translation>Une &amp;seule étape</translation>
    </message>
    <message>
        <source>Man&amp;y steps</source>
        <translation>&amp;Historique (plusieurs étapes)</translation>
    </message>
</context>
<context>
    <name>oq::TQrDialog</name>
    <message>
        <source>Insert QR Code</source>
        <translation>Insérer un code QR</translation>
    </message>
    <message>
        <source>The code holds</source>
        <translation>Le code contient</translation>
    </message>
    <message>
        <source>The selected object&apos;s &amp;link</source>
        <translation>Le &amp;lien de l&apos;objet sélectionné</translation>
    </message>
    <message>
        <source>The card as a &amp;contact (vCard)</source>
        <translation>La carte comme &amp;contact (vCard)</translation>
    </message>
    <message>
        <source>&amp;Free text</source>
        <translation>&amp;Texte libre</translation>
    </message>
    <message>
        <source>&amp;Module size:</source>
        <translation>Taille du &amp;module :</translation>
    </message>
    <message>
        <source>&amp;Error correction:</source>
        <translation>Correction d&apos;&amp;erreurs :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>Trop long</translation>
    </message>
</context>
<context>
    <name>oq::TSheetDialog</name>
    <message>
        <source>Print Sheet</source>
        <translation>Imprimer une planche</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Custom layout</source>
        <translation>Disposition personnalisée</translation>
    </message>
    <message>
        <source>&amp;Product:</source>
        <translation>&amp;Produit :</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier :</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>U&amp;nité :</translation>
    </message>
    <message>
        <source>Card size:</source>
        <translation>Taille de la carte :</translation>
    </message>
    <message>
        <source>Columns × rows:</source>
        <translation>Colonnes × rangées :</translation>
    </message>
    <message>
        <source>First card at:</source>
        <translation>Première carte à :</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Pas :</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>The card &amp;shown</source>
        <translation>La carte affic&amp;hée</translation>
    </message>
    <message>
        <source>Every card of the &amp;group (%1; %2 could not be read)</source>
        <translation>&amp;Toutes les cartes du groupe (%1 ; %2 illisibles)</translation>
    </message>
    <message>
        <source>Every card of the &amp;group (%1)</source>
        <translation>&amp;Toutes les cartes du groupe (%1)</translation>
    </message>
    <message>
        <source>C&amp;rop marks, for cutting plain paper</source>
        <translation>T&amp;raits de coupe, pour découper du papier ordinaire</translation>
    </message>
    <message>
        <source>&amp;Outline of each card, for a test print</source>
        <translation>&amp;Contour de chaque carte, pour un essai d&apos;impression</translation>
    </message>
    <message>
        <source>&amp;Copies of each:</source>
        <translation>&amp;Exemplaires de chaque :</translation>
    </message>
    <message>
        <source>S&amp;tart at place:</source>
        <translation>Commencer à la p&amp;lace :</translation>
    </message>
    <message>
        <source>Printer offset (x, y):</source>
        <translation>Décalage de l&apos;imprimante (x, y) :</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>Aperç&amp;u...</translation>
    </message>
    <message>
        <source>Once each</source>
        <translation>Une fois chacune</translation>
    </message>
    <message>
        <source>Fill the sheet</source>
        <translation>Remplir la planche</translation>
    </message>
    <message>
        <source>1 page, %1 cards</source>
        <translation>1 page, %1 cartes</translation>
    </message>
    <message>
        <source>%1 pages, %2 cards (the first page shown)</source>
        <translation>%1 pages, %2 cartes (la première page est affichée)</translation>
    </message>
    <message>
        <source>The sheet could not be printed on %1: %2</source>
        <translation>La planche n&apos;a pas pu être imprimée sur %1 : %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Fit each card, keeping its proportions</source>
        <translation>Ajuster chaque carte en gardant ses pr&amp;oportions</translation>
    </message>
    <message>
        <source>Without it, a card of other proportions than its place is centred and its colour fills the place, so that no white band shows after cutting.</source>
        <translation>Sans cette option, une carte dont les proportions diffèrent de sa place est centrée et sa couleur remplit la place, pour qu&apos;aucune bande blanche ne reste après la découpe.</translation>
    </message>
    <message>
        <source>Print on %1</source>
        <translation>Imprimer sur %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Plain paper only: the cards sit twice this apart, each drawn into its bleed, so that a cut a little off shows no white edge.</source>
        <translation>Papier ordinaire seulement : les cartes sont espacées du double, chacune dessinée jusque dans son fond perdu, pour qu’une coupe un peu décalée ne montre aucun bord blanc.</translation>
    </message>
    <message>
        <source>B&amp;leed around each card:</source>
        <translation>Fond perdu autour de chaque carte :</translation>
    </message>
</context>
<context>
    <name>oq::TSplashForm</name>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>design · view · file</source>
        <translation>créer · afficher · classer</translation>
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
        <translation>oqctool %1 : le classeur garde les noms de fichiers en UTF-8, et un nom donné n&apos;est pas en UTF-8</translation>
    </message>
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
    <message>
        <source>oqctool %1: %2 needs a value</source>
        <translation>oqctool %1 : %2 demande une valeur</translation>
    </message>
</context>
<context>
    <name>SheetPrint</name>
    <message>
        <source>there is not enough memory to make the sheet</source>
        <translation>il n&apos;y a pas assez de mémoire pour faire la planche</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <source>The cards come nearer than %1 mm to the paper&apos;s edge, where most printers cannot print.</source>
        <translation>Les cartes s&apos;approchent à moins de %1 mm du bord du papier, où la plupart des imprimantes ne peuvent pas imprimer.</translation>
    </message>
    <message>
        <source>The printer offset must be a number of millimetres.</source>
        <translation>Le décalage de l&apos;imprimante doit être un nombre de millimètres.</translation>
    </message>
    <message>
        <source>The printer offset %1, %2 mm moves cards off the paper: this sheet can be moved from %3 to %4 mm across and from %5 to %6 mm down.</source>
        <translation>Le décalage de l&apos;imprimante %1, %2 mm fait sortir des cartes du papier : cette planche peut être décalée de %3 à %4 mm en largeur et de %5 à %6 mm en hauteur.</translation>
    </message>
    <message>
        <source>Your own layout</source>
        <translation>Votre disposition personnalisée</translation>
    </message>
    <message>
        <source>%1 needs %2 paper, and the print dialog was set to %3. Print on %2?</source>
        <translation>%1 demande du papier %2, et la boîte d&apos;impression est réglée sur %3. Imprimer sur %2 ?</translation>
    </message>
</context>
<context>
    <name>SheetCatalogue</name>
    <message>
        <source>%1: larger than %2 MB, not read</source>
        <translation>%1 : plus de %2 Mo, non lu</translation>
    </message>
    <message>
        <source>declares a document type, not read</source>
        <translation>déclare un type de document, non lu</translation>
    </message>
    <message>
        <source>template %1 %2 has no label</source>
        <translation>le modèle %1 %2 n&apos;a pas d&apos;étiquette</translation>
    </message>
    <message>
        <source>template %1 %2 has no layout</source>
        <translation>le modèle %1 %2 n&apos;a pas de disposition</translation>
    </message>
    <message>
        <source>template %1 %2: %3</source>
        <translation>modèle %1 %2 : %3</translation>
    </message>
    <message>
        <source>%1: more than %2 elements, not read</source>
        <translation>%1 : plus de %2 éléments, non lu</translation>
    </message>
    <message>
        <source>a template without a brand or a part number</source>
        <translation>un modèle sans marque ni référence</translation>
    </message>
    <message>
        <source>template %1 %2: the paper&apos;s size is not a length</source>
        <translation>modèle %1 %2 : la taille du papier n&apos;est pas une longueur</translation>
    </message>
    <message>
        <source>template %1 %2: unknown paper %3</source>
        <translation>modèle %1 %2 : papier inconnu %3</translation>
    </message>
    <message>
        <source>template %1 %2: the label&apos;s size is not a length</source>
        <translation>modèle %1 %2 : la taille de l&apos;étiquette n&apos;est pas une longueur</translation>
    </message>
    <message>
        <source>template %1 %2: a layout&apos;s counts or lengths are not usable (1 to %3 labels across and down)</source>
        <translation>modèle %1 %2 : les nombres ou longueurs d&apos;une disposition sont inutilisables (1 à %3 étiquettes en largeur et en hauteur)</translation>
    </message>
    <message>
        <source>template %1 %2: more than %3 layouts</source>
        <translation>modèle %1 %2 : plus de %3 dispositions</translation>
    </message>
    <message>
        <source>not a well-formed template file (%1), not read</source>
        <translation>fichier de modèles mal formé (%1), non lu</translation>
    </message>
    <message>
        <source>%1: more than %2 template files, the rest not read</source>
        <translation>%1 : plus de %2 fichiers de modèles, le reste non lu</translation>
    </message>
    <message>
        <source>%1: the template files hold more than %2 MB, the rest not read</source>
        <translation>%1 : les fichiers de modèles dépassent %2 Mo, le reste non lu</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1 : illisible (%2)</translation>
    </message>
    <message>
        <source>built-in</source>
        <translation>intégré</translation>
    </message>
    <message>
        <source>known stock</source>
        <translation>planche connue</translation>
    </message>
    <message>
        <source>system database</source>
        <translation>base du système</translation>
    </message>
    <message>
        <source>user database</source>
        <translation>base de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>saved layout</source>
        <translation>disposition enregistrée</translation>
    </message>
    <message>
        <source>Your layouts</source>
        <translation>Vos dispositions</translation>
    </message>
    <message>
        <source>Plain paper</source>
        <translation>Papier ordinaire</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Paper: %1. Card: %2. %3 a sheet. Source: %4.</source>
        <translation>Papier : %1. Carte : %2. %3 par planche. Source : %4.</translation>
    </message>
    <message>
        <source>Also sold as %1.</source>
        <translation>Vendu aussi sous %1.</translation>
    </message>
    <message>
        <source>also %1</source>
        <translation>aussi %1</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <source>The layout needs a name.</source>
        <translation>La disposition doit avoir un nom.</translation>
    </message>
    <message>
        <source>The layout&apos;s name may be %1 characters long at most.</source>
        <translation>Le nom de la disposition peut compter %1 caractères au plus.</translation>
    </message>
    <message>
        <source>The layout&apos;s name may not hold ; or = nor begin with [.</source>
        <translation>Le nom de la disposition ne peut contenir ni ; ni = ni commencer par [.</translation>
    </message>
    <message>
        <source>%1 is the name of a product: choose another one.</source>
        <translation>%1 est le nom d&apos;un produit : choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Business cards 3.5 x 2 in, US Letter, 10 a sheet</source>
        <translation>Cartes de visite 3,5 x 2 po, US Letter, 10 par planche</translation>
    </message>
    <message>
        <source>Clean-edge business cards 3.5 x 2 in, US Letter, 8 a sheet</source>
        <translation>Cartes de visite à bords nets 3,5 x 2 po, US Letter, 8 par planche</translation>
    </message>
    <message>
        <source>Clean-edge business cards 85 x 54 mm, A4, 10 a sheet</source>
        <translation>Cartes de visite à bords nets 85 x 54 mm, A4, 10 par planche</translation>
    </message>
    <message>
        <source>Micro-perforated business cards 85 x 55 mm, A4, 10 a sheet</source>
        <translation>Cartes de visite microperforées 85 x 55 mm, A4, 10 par planche</translation>
    </message>
    <message>
        <source>Micro-perforated business cards 91 x 55 mm, A4, 10 a sheet</source>
        <translation>Cartes de visite microperforées 91 x 55 mm, A4, 10 par planche</translation>
    </message>
</context>
<context>
    <name>oq::TSheetDialog</name>
    <message>
        <source>Brand, part number or size, as 5371 or 85 x 55</source>
        <translation>Marque, référence ou taille, comme 5371 ou 85 x 55</translation>
    </message>
    <message>
        <source>All label si&amp;zes</source>
        <translation>Tous les &amp;formats d&apos;étiquette</translation>
    </message>
    <message>
        <source>Also the label sheets of the label databases that are not of a business card&apos;s size.</source>
        <translation>Aussi les planches d&apos;étiquettes des bases d&apos;étiquettes qui n&apos;ont pas la taille d&apos;une carte de visite.</translation>
    </message>
    <message>
        <source>A name for this layout</source>
        <translation>Un nom pour cette disposition</translation>
    </message>
    <message>
        <source>Save &amp;layout</source>
        <translation>Enre&amp;gistrer la disposition</translation>
    </message>
    <message>
        <source>Re&amp;move layout</source>
        <translation>&amp;Supprimer la disposition</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Trou&amp;ver :</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Enregistrer sous :</translation>
    </message>
    <message>
        <source>Your own layout: set its sizes below, and save it under a name to find it again.</source>
        <translation>Votre propre disposition : réglez ses mesures ci-dessous et enregistrez-la sous un nom pour la retrouver.</translation>
    </message>
    <message numerus="yes">
        <source>%n template(s) of the label databases could not be read (the details in the tooltip).</source>
        <translation>
            <numerusform>%n modèle des bases d&apos;étiquettes n&apos;a pas pu être lu (détails dans l&apos;infobulle).</numerusform>
            <numerusform>%n modèles des bases d&apos;étiquettes n&apos;ont pas pu être lus (détails dans l&apos;infobulle).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n trouvé</numerusform>
            <numerusform>%n trouvés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintShopPdf</name>
    <message>
        <source>the page boxes could not be set: %1</source>
        <translation>les cadres de la page n’ont pas pu être définis : %1</translation>
    </message>
    <message>
        <source>the bleed is from 0 to %1 mm</source>
        <translation>le fond perdu va de 0 à %1 mm</translation>
    </message>
    <message>
        <source>the trim size is from %1 to %2 mm on a side</source>
        <translation>le format fini va de %1 à %2 mm de côté</translation>
    </message>
    <message>
        <source>there is no card to print</source>
        <translation>il n’y a aucune carte à imprimer</translation>
    </message>
    <message>
        <source>there is not enough memory to make the PDF</source>
        <translation>la mémoire ne suffit pas pour faire le PDF</translation>
    </message>
    <message>
        <source>Business cards</source>
        <translation>Cartes de visite</translation>
    </message>
    <message>
        <source>The PDF could not be made.</source>
        <translation>Le PDF n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Une nouvelle page n’a pas pu être commencée.</translation>
    </message>
    <message>
        <source>the pages could not be made: %1</source>
        <translation>les pages n’ont pas pu être créées : %1</translation>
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
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Bitmap beside the card file (.bmp)</source>
        <translation>Bitmap à côté du fichier de la carte (.bmp)</translation>
    </message>
    <message>
        <source>PNG picture (.png)</source>
        <translation>Image PNG (.png)</translation>
    </message>
    <message>
        <source>PDF of the picture (.pdf)</source>
        <translation>PDF de l’image (.pdf)</translation>
    </message>
    <message>
        <source>PDF for a print shop, with bleed and crop marks (.pdf)</source>
        <translation>PDF pour l’imprimeur, avec fond perdu et traits de coupe (.pdf)</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>The card&apos;s own size (%1)</source>
        <translation>Le format de la carte (%1)</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 × %2 po</translation>
    </message>
    <message>
        <source>&amp;Trim size:</source>
        <translation>&amp;Format fini :</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Bleed on every side:</source>
        <translation>Fond &amp;perdu de chaque côté :</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>%1, cut to %2</source>
        <translation>%1, coupée à %2</translation>
    </message>
</context>
<context>
    <name>PlacePictures</name>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Impossible de charger l&apos;image %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot paste the picture: %1.</source>
        <translation>Impossible de coller l&apos;image : %1.</translation>
    </message>
</context>
<context>
    <name>DavXml</name>
    <message>
        <source>The server&apos;s answer declares entities; it is refused.</source>
        <translation>La réponse du serveur déclare des entités ; elle est refusée.</translation>
    </message>
    <message>
        <source>The server&apos;s answer holds a text that is too long.</source>
        <translation>La réponse du serveur contient un texte trop long.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not a WebDAV multistatus.</source>
        <translation>La réponse du serveur n’est pas un multistatus WebDAV.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not well-formed XML (line %1: %2).</source>
        <translation>La réponse du serveur n’est pas du XML bien formé (ligne %1 : %2).</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists more than %1 entries.</source>
        <translation>La réponse du serveur énumère plus de %1 entrées.</translation>
    </message>
</context>
<context>
    <name>CardDavClient</name>
    <message>
        <source>%1 holds no certificate that can be read.</source>
        <translation>%1 ne contient aucun certificat lisible.</translation>
    </message>
    <message>
        <source>%1 is no longer on the server.</source>
        <translation>%1 n’est plus sur le serveur.</translation>
    </message>
    <message>
        <source>%1 is not the address of a server.</source>
        <translation>%1 n’est pas l’adresse d’un serveur.</translation>
    </message>
    <message>
        <source>%1 sends the request on to another server (%2); it is not followed.</source>
        <translation>%1 renvoie la requête vers un autre serveur (%2) ; ce renvoi n’est pas suivi.</translation>
    </message>
    <message>
        <source>%1: only https addresses can be used.</source>
        <translation>%1 : seules les adresses https peuvent être utilisées.</translation>
    </message>
    <message>
        <source>%1: plain HTTP is used only with this machine; use https.</source>
        <translation>%1 : le HTTP non chiffré n’est utilisé qu’avec cette machine ; utilisez https.</translation>
    </message>
    <message>
        <source>%1: the server answered %2 instead of a WebDAV listing.</source>
        <translation>%1 : le serveur a répondu %2 au lieu d’une liste WebDAV.</translation>
    </message>
    <message>
        <source>%1: the server answered %2.</source>
        <translation>%1 : le serveur a répondu %2.</translation>
    </message>
    <message>
        <source>%1: the server did not answer in time.</source>
        <translation>%1 : le serveur n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>%1: the server refused the user name or password.</source>
        <translation>%1 : le serveur a refusé le nom d’utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>%1: the server&apos;s answer is larger than %2 bytes; it is refused.</source>
        <translation>%1 : la réponse du serveur dépasse %2 octets ; elle est refusée.</translation>
    </message>
    <message>
        <source>%1: too many redirects.</source>
        <translation>%1 : trop de redirections.</translation>
    </message>
</context>
<context>
    <name>SyncStateFile</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 is not an address book sync file.</source>
        <translation>%1 n’est pas un fichier de synchronisation de carnet d’adresses.</translation>
    </message>
    <message>
        <source>%1 is too large to be an address book sync file.</source>
        <translation>%1 est trop grand pour être un fichier de synchronisation de carnet d’adresses.</translation>
    </message>
    <message>
        <source>%1, line %2, cannot be read.</source>
        <translation>%1, ligne %2, ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>SyncRules</name>
    <message>
        <source>Cancelled; the next sync continues.</source>
        <translation>Annulé ; la prochaine synchronisation continue.</translation>
    </message>
    <message>
        <source>Changed on both sides, both kept: %1</source>
        <translation>Modifié des deux côtés, les deux sont conservés : %1</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Conflits : %1</translation>
    </message>
    <message>
        <source>Deleted from the address book: %1</source>
        <translation>Supprimés du carnet d’adresses : %1</translation>
    </message>
    <message>
        <source>Errors: %1</source>
        <translation>Erreurs : %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Reçus : %1</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Envoyés : %1</translation>
    </message>
    <message>
        <source>Taken out of the group: %1</source>
        <translation>Retirés du groupe : %1</translation>
    </message>
    <message>
        <source>The contact of %1 changed again during the sync; the next sync takes it up.</source>
        <translation>Le contact de %1 a de nouveau changé pendant la synchronisation ; la prochaine synchronisation le reprend.</translation>
    </message>
</context>
<context>
    <name>CardDavCommand</name>
    <message>
        <source>%1 linked to %2</source>
        <translation>%1 lié à %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>Password of %1: </source>
        <translation>Mot de passe de %1 : </translation>
    </message>
    <message>
        <source>link or sync</source>
        <translation>link ou sync</translation>
    </message>
    <message>
        <source>link takes a group and the server&apos;s address</source>
        <translation>link prend un groupe et l’adresse du serveur</translation>
    </message>
    <message>
        <source>no program folder %1</source>
        <translation>pas de dossier de programme %1</translation>
    </message>
    <message>
        <source>oqctool carddav: %1 cannot be read as a password file</source>
        <translation>oqctool carddav : %1 ne peut pas être lu comme fichier de mot de passe</translation>
    </message>
    <message>
        <source>oqctool carddav: %1</source>
        <translation>oqctool carddav : %1</translation>
    </message>
    <message>
        <source>oqctool carddav: %1
Usage: oqctool carddav %2</source>
        <translation>oqctool carddav : %1
Usage : oqctool carddav %2</translation>
    </message>
    <message>
        <source>oqctool carddav: the password of %1 is needed: give --password-file or run on a terminal</source>
        <translation>oqctool carddav : le mot de passe de %1 est nécessaire : donnez --password-file ou lancez dans un terminal</translation>
    </message>
    <message>
        <source>oqctool carddav: the server has several address books; choose one with --book N:</source>
        <translation>oqctool carddav : le serveur a plusieurs carnets d’adresses ; choisissez-en un avec --book N :</translation>
    </message>
    <message>
        <source>sync takes a group</source>
        <translation>sync prend un groupe</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unknown subcommand %1</source>
        <translation>sous-commande inconnue %1</translation>
    </message>
    <message>
        <source>link a filer group to a CardDAV address book, or sync it with it</source>
        <translation>lier un groupe du classeur à un carnet d’adresses CardDAV, ou le synchroniser avec lui</translation>
    </message>
</context>
<context>
    <name>AddressBookSync</name>
    <message>
        <source> (address book)</source>
        <translation> (carnet d’adresses)</translation>
    </message>
    <message>
        <source>%1 holds no address book.</source>
        <translation>%1 ne contient aucun carnet d’adresses.</translation>
    </message>
    <message>
        <source>A contact of the address book cannot be read: %1</source>
        <translation>Un contact du carnet d’adresses ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>The card the contact %1 carries cannot be read.</source>
        <translation>La carte que porte le contact %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The contact %1 carries no card and the group has no template to make one.</source>
        <translation>Le contact %1 ne porte pas de carte et le groupe n’a pas de modèle pour en faire une.</translation>
    </message>
    <message>
        <source>The filer has no group %1.</source>
        <translation>Le classeur n’a pas de groupe %1.</translation>
    </message>
    <message>
        <source>The group %1 is not linked to an address book.</source>
        <translation>Le groupe %1 n’est lié à aucun carnet d’adresses.</translation>
    </message>
</context>
<context>
    <name>oq::TPositionDialog</name>
    <message>
        <source>Position and Size</source>
        <translation>Position et taille</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X :</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y :</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>The password cannot be kept: there is no secret service (no D-Bus session).</source>
        <translation>Le mot de passe ne peut pas être conservé : il n’y a pas de service de secrets (pas de session D-Bus).</translation>
    </message>
    <message>
        <source>OQCards address book %1</source>
        <translation>Carnet d’adresses OQCards %1</translation>
    </message>
    <message>
        <source>The password cannot be kept in the secret service: %1</source>
        <translation>Le mot de passe ne peut pas être conservé dans le service de secrets : %1</translation>
    </message>
    <message>
        <source>There is no secret service to take the password from (no D-Bus session).</source>
        <translation>Il n’y a pas de service de secrets où prendre le mot de passe (pas de session D-Bus).</translation>
    </message>
    <message>
        <source>The secret service keeps no password of %1 for %2.</source>
        <translation>Le service de secrets ne conserve aucun mot de passe de %1 pour %2.</translation>
    </message>
    <message>
        <source>The password cannot be taken from the secret service: %1</source>
        <translation>Le mot de passe ne peut pas être pris dans le service de secrets : %1</translation>
    </message>
</context>
</TS>
