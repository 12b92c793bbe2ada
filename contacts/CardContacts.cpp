/*
 * Turns a template card and a contact into a finished card with its filing names and a file name
 * to save it under. Each text object's caption is scanned for placeholders and filled from the
 * contact; text whose placeholders all come up blank and images still showing the default picture
 * are marked, then dropped together once the pass is over. Filled text goes through the
 * nearest-letters step, is cut to length, linked when it is just an address, and shrunk to fit
 * when auto-sized. Problems make the result not Ok, while notes only report what was changed. The
 * file names come from a separate step that hands out numbered names and remembers the ones used.
 */
#include "contacts/CardContacts.h"

#include "pictures/DefaultImage.h"
#include "card/LinkTarget.h"
#include "card/TextMetrics.h"
#include "platform/ShortString.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

#include <QCoreApplication>

namespace oq {

// The same names stand in PlaceholderPattern and, without braces, in FieldValue. A new placeholder
// needs all three: one missing from the pattern stays in the caption as plain text, and one
// missing from FieldValue fills in as blank.
QStringList ContactPlaceholders()
{
    return {QStringLiteral("{FN}"),    QStringLiteral("{N.given}"),  QStringLiteral("{N.family}"),
            QStringLiteral("{ORG}"),   QStringLiteral("{TITLE}"),    QStringLiteral("{ROLE}"),
            QStringLiteral("{TEL}"),   QStringLiteral("{TEL.work}"), QStringLiteral("{TEL.cell}"),
            QStringLiteral("{EMAIL}"), QStringLiteral("{URL}"),      QStringLiteral("{ADR}"),
            QStringLiteral("{NOTE}")};
}

namespace {

// Takes the name without its braces, as the pattern captures it. Where a contact has several
// e-mail or web addresses the first one is used, and value(0) gives an empty string when there are
// none.
QString FieldValue(const QString &name, const Contact &c)
{
    if (name == QLatin1String("FN"))
        return c.DisplayName();
    if (name == QLatin1String("N.given"))
        return c.Given;
    if (name == QLatin1String("N.family"))
        return c.Family;
    if (name == QLatin1String("ORG"))
        return c.Org;
    if (name == QLatin1String("TITLE"))
        return c.Title;
    if (name == QLatin1String("ROLE"))
        return c.Role;
    if (name == QLatin1String("TEL"))
        return c.Phone();
    if (name == QLatin1String("TEL.work"))
        return c.Phone(QStringLiteral("work"));
    if (name == QLatin1String("TEL.cell"))
        return c.Phone(QStringLiteral("cell"));
    if (name == QLatin1String("EMAIL"))
        return c.Emails.value(0);
    if (name == QLatin1String("URL"))
        return c.Urls.value(0);
    if (name == QLatin1String("ADR"))
        return c.AddressLine();
    // Notes are the one field joined here over several lines, with the line break a caption is
    // given.
    if (name == QLatin1String("NOTE"))
        return c.Notes.join(QStringLiteral("\r\n"));
    return {};
}

const QRegularExpression &PlaceholderPattern()
{
    // The closing brace is part of the match, so "TEL" standing before "TEL\.work" does no harm:
    // on "{TEL.work}" the short form fails at the dot and the longer one is tried. Matching is
    // case-sensitive, so "{tel}" is ordinary text.
    static const QRegularExpression pattern(
        QStringLiteral("\\{(FN|N\\.given|N\\.family|ORG|TITLE|ROLE|TEL|TEL\\.work|TEL\\.cell|EMAIL|URL|ADR|NOTE)\\}"));
    return pattern;
}

// The caption filled in; *filled tells whether any placeholder got a value.
QString Fill(const QString &caption, const Contact &contact, bool *filled)
{
    QString out;
    qsizetype last = 0;
    bool any = false;
    // The matches run over the original caption, not over the output, so a field whose own value
    // reads "{ORG}" is put in as it stands and not filled again.
    QRegularExpressionMatchIterator it = PlaceholderPattern().globalMatch(caption);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += caption.mid(last, match.capturedStart() - last);
        // An "&" in a field is text, not an access key.
        const QString value = FieldValue(match.captured(1), contact);
        // One value that is more than blanks is enough: "{TEL} {EMAIL}" counts as filled for a
        // contact with only an e-mail address.
        any = any || !value.trimmed().isEmpty();
        out += CaptionOfTyped(value);
        last = match.capturedEnd();
    }
    out += caption.mid(last);
    if (filled)
        *filled = any;
    return out;
}

// Letters that have no accent to take off, spelled as their languages spell them without it.
QString PlainSpelling(char32_t c)
{
    switch (c) {
    case U'ł': return QStringLiteral("l");
    case U'Ł': return QStringLiteral("L");
    case U'ı': return QStringLiteral("i");
    case U'đ': return QStringLiteral("d");
    case U'Đ': return QStringLiteral("D");
    case U'ħ': return QStringLiteral("h");
    case U'Ħ': return QStringLiteral("H");
    case U'ŧ': return QStringLiteral("t");
    case U'Ŧ': return QStringLiteral("T");
    case U'ĸ': return QStringLiteral("k");
    case U'ŋ': return QStringLiteral("ng");
    case U'Ŋ': return QStringLiteral("Ng");
    case U'ə': return QStringLiteral("e");
    case U'Ə': return QStringLiteral("E");
    case U'ɨ': return QStringLiteral("i");
    case U'ʻ':
    case U'ʼ':
    case U'ʹ': return QStringLiteral("'");
    // Empty means the table has no spelling for the character, and NearestCardLetters goes on to
    // its next way.
    default: return {};
    }
}

// An image object's picture is the placeholder every new image object starts with.
bool IsPicturePlaceholder(const CardObject &object)
{
    // Built once and compared byte by byte, so an image counts as the placeholder by its content,
    // whatever its size or place on the card.
    static const QByteArray placeholder = DefaultImageBitmap();
    return object.IsImage() && object.Picture == placeholder;
}

// The card without the objects marked, the others in their order and layers.
CardModel WithoutObjects(const CardModel &card, const std::vector<bool> &drop)
{
    CardModel out(card.BaseIndex());
    out.Width = card.Width;
    out.Height = card.Height;
    out.Color = card.Color;
    out.CardFileName = card.CardFileName;
    out.CardPassword = card.CardPassword;
    out.Measure = card.Measure;
    // Maps an object's old offset from the base index to its new index; -1 marks one that was
    // dropped or could not be created.
    std::vector<int> renumber(size_t(card.ObjectCount()), -1);
    for (int i = 0; i < card.ObjectCount(); ++i) {
        if (drop[size_t(i)])
            continue;
        const CardObject &object = card.Object(card.BaseIndex() + i);
        const int index = object.IsText()
            ? out.CreateLabel(object.Left, object.Top, object.Parent, object.Caption, object.Font)
            : out.CreateImage(object.Left, object.Top, object.Parent, object.Picture);
        if (index < 0)
            continue;
        // The create calls take only place, parent and content. Copying the whole object over the
        // new one brings the rest along, such as the link tag, the hint and the auto-size flag.
        out.Object(index) = object;
        renumber[size_t(i)] = index;
    }
    // Slots count from 1 and hold object indexes. Walking them in the old order and numbering only
    // the survivors closes the gaps: with offsets 2, 1, 0 in slots 1 to 3 and offset 1 dropped,
    // offset 2 gets layer 1 and offset 0 gets layer 2.
    int layer = 1;
    for (int slot = 1; slot <= card.ObjectCount(); ++slot) {
        const int old = card.Layers()[size_t(slot)] - card.BaseIndex();
        if (old >= 0 && old < card.ObjectCount() && renumber[size_t(old)] >= 0)
            out.MoveToLayer(renumber[size_t(old)], layer++);
    }
    return out;
}

// Makes an auto-sized text object smaller, a pixel at a time, until it ends inside the card or
// reaches the smallest size allowed. True when it fits.
bool FitToCard(CardModel &card, int index)
{
    CardObject &object = card.Object(index);
    // Only the right edge is checked. The sum is made in 64 bits so that a large Left and Width
    // cannot overflow.
    auto fits = [&] { return std::int64_t(object.Left) + object.Width <= card.Width; };
    // Without a Measure the text cannot be measured again at another size, so the font is left
    // alone.
    if (fits() || !card.Measure)
        return fits();
    // The font height may be negative; the loop works on its size and puts the sign back, so the
    // height keeps its meaning.
    const int sign = object.Font.Height < 0 ? -1 : 1;
    const int size = std::abs(object.Font.Height);
    // Never below half the starting size, rounded up, nor below MinFittedTextPixels. From 15
    // pixels the half is 8, so sizes 14 down to 8 are tried if the minimum allows. Text already at
    // or under the minimum is not touched.
    const int floor = std::max(MinFittedTextPixels, (size + 1) / 2);
    for (int pixels = size - 1; pixels >= floor && !fits(); --pixels) {
        object.Font.Height = sign * pixels;
        // The fit test reads Width, so the object must be sized again after each change of font
        // height.
        card.AutoSizeObject(index);
    }
    return fits();
}

} // namespace

QString NearestCardLetters(const QString &text)
{
    // Text the card can hold already comes back unchanged; callers compare the result with the
    // input to learn whether letters were replaced.
    if (Unrepresentable(text).isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    // Works on whole code points, so a character stored as a surrogate pair is looked at as one
    // and not as two halves.
    const QList<uint> characters = text.toUcs4();
    for (const uint c : characters) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        if (Unrepresentable(one).isEmpty()) {
            out += one;
            continue;
        }
        // The table comes before the normal forms because these letters do not decompose: "ł" has
        // no mark that could be taken off.
        if (const QString plain = PlainSpelling(char32_t(c)); !plain.isEmpty()) {
            out += plain;
            continue;
        }
        // A compatibility form spelled out ("ﬁ", "ǅ") may be card text as it is.
        if (const QString spelled = one.normalized(QString::NormalizationForm_KC);
            spelled != one && Unrepresentable(spelled).isEmpty()) {
            out += spelled;
            continue;
        }
        // Taken apart, the letter and its marks: the marks go when what is left is card text.
        QString bare;
        // "ő" comes apart as "o" and a combining double acute; dropping the mark leaves "o".
        for (const QChar part : one.normalized(QString::NormalizationForm_KD))
            if (part.category() != QChar::Mark_NonSpacing && part.category() != QChar::Mark_SpacingCombining &&
                part.category() != QChar::Mark_Enclosing)
                bare += part;
        // Composed again because the decomposition also splits characters that have no marks, such
        // as Hangul syllables, whose parts should not stay separate.
        bare = bare.normalized(QString::NormalizationForm_C);
        // A character with no substitute stays in the text, so that the caller can still find it
        // with Unrepresentable and name it.
        out += !bare.isEmpty() && Unrepresentable(bare).isEmpty() ? bare : one;
    }
    return out;
}

QString FillPlaceholders(const QString &caption, const Contact &contact)
{
    return Fill(caption, contact, nullptr);
}

ContactCard MakeContactCard(const CardModel &templateCard, const Contact &contact)
{
    ContactCard made;
    made.Card = templateCard;
    CardModel &card = made.Card;
    QString spelled; // the first text given other letters, as the contact spells it

    // The text as a card holds it: nearest letters where needed, the rest refused and named.
    auto cardText = [&](const QString &what, const QString &text) {
        const QString near = NearestCardLetters(text);
        // Only the first text that changed is remembered. Captions are handled before the names,
        // so a caption comes first here.
        if (near != text && spelled.isEmpty())
            spelled = text.trimmed();
        const QString bad = Unrepresentable(near);
        if (!bad.isEmpty())
            made.Problems.append(
                QCoreApplication::translate("CardContacts", "%1 holds characters a card cannot hold: %2")
                    .arg(what, bad));
        return near;
    };

    // Objects are only marked during the loop. Removing them at once would renumber the rest while
    // the loop still goes by index.
    std::vector<bool> drop(size_t(card.ObjectCount()), false);
    for (int index = card.BaseIndex(); index < card.BaseIndex() + card.ObjectCount(); ++index) {
        CardObject &object = card.Object(index);
        if (IsPicturePlaceholder(object)) {
            drop[size_t(index - card.BaseIndex())] = true;
            continue;
        }
        if (!object.IsText())
            continue;
        const QString caption = ToQString(object.Caption);
        bool filledAny = false;
        const QString filled = Fill(caption, contact, &filledAny);
        // No placeholder in the caption: the template's own text stays exactly as it is, without a
        // letter check or a new size.
        if (filled == caption)
            continue;
        // Placeholders but no value for them: the whole object goes, fixed words included, so
        // "Tel. {TEL}" leaves no lone "Tel." behind for a contact without a phone.
        if (!filledAny) {
            drop[size_t(index - card.BaseIndex())] = true;
            continue;
        }
        const QByteArray whole =
            FromQString(cardText(QCoreApplication::translate("CardContacts", "The text \"%1\"").arg(caption), filled));
        object.Caption = CutShort(whole);
        if (object.Caption.size() < whole.size())
            made.Notes.append(
                QCoreApplication::translate("CardContacts", "\"%1\" cut to the %2 characters a text of a card holds")
                    .arg(caption.trimmed())
                    .arg(object.Caption.size()));
        const QString trimmed = caption.trimmed();
        // A link is set only when the placeholder is the whole caption; "Mail: {EMAIL}" gets the
        // text but no link.
        if (trimmed == QLatin1String("{EMAIL}")) {
            // The link is made from the address as the contact has it, not from the nearest
            // letters: another letter would be another address. Characters the card cannot hold
            // are therefore a problem here, even when the caption could be respelled.
            const QString address = contact.Emails.value(0).trimmed();
            object.Tag = LinkEmail;
            object.Hint = CutShort("mailto:" + FromQString(address));
            if (const QString bad = Unrepresentable(address); !bad.isEmpty())
                made.Problems.append(
                    QCoreApplication::translate("CardContacts", "%1 holds characters a card cannot hold: %2")
                        .arg(QCoreApplication::translate("CardContacts", "The e-mail address"), bad));
        } else if (trimmed == QLatin1String("{URL}")) {
            // The link keeps the address's scheme; one without a scheme is an http address.
            const QString url = contact.Urls.value(0).trimmed();
            const QString address = WithoutWebScheme(url);
            // An entry that is nothing but a scheme leaves no address, and the object then carries
            // no link at all.
            object.Tag = address.isEmpty() ? LinkNone : LinkWWW;
            object.Hint = address.isEmpty() ? QByteArray() : CutShort(WebLinkText(url));
            if (const QString bad = Unrepresentable(address); !bad.isEmpty())
                made.Problems.append(
                    QCoreApplication::translate("CardContacts", "%1 holds characters a card cannot hold: %2")
                        .arg(QCoreApplication::translate("CardContacts", "The web address"), bad));
        }
        if (object.AutoSize) {
            // Kept from before the fitting, to tell afterwards whether the text was made smaller
            // and from what size.
            const std::int32_t height = object.Font.Height;
            card.AutoSizeObject(index);
            const bool fits = FitToCard(card, index);
            const CardObject &fitted = card.Object(index);
            if (!fits)
                made.Notes.append(QCoreApplication::translate("CardContacts",
                                                              "\"%1\" runs past the edge of the card even at %2 pixels")
                                      .arg(ShownCaption(fitted.Caption))
                                      .arg(std::abs(fitted.Font.Height)));
            else if (fitted.Font.Height != height)
                made.Notes.append(QCoreApplication::translate(
                                      "CardContacts", "\"%1\" made smaller to fit the card (%2 pixels instead of %3)")
                                      .arg(ShownCaption(fitted.Caption))
                                      .arg(std::abs(fitted.Font.Height))
                                      .arg(std::abs(height)));
        }
    }
    if (std::find(drop.cbegin(), drop.cend(), true) != drop.cend())
        card = WithoutObjects(card, drop);

    QString given = contact.Given.trimmed();
    QString family = contact.Family.trimmed();
    // Only when both name parts are blank is the formatted name split, at its last space: "Ada
    // Maria Lind" gives "Ada Maria" and "Lind". A single word becomes the family name.
    if (given.isEmpty() && family.isEmpty()) {
        const QString fn = contact.Formatted.simplified();
        const qsizetype space = fn.lastIndexOf(QLatin1Char(' '));
        given = space < 0 ? QString() : fn.left(space);
        family = space < 0 ? fn : fn.mid(space + 1);
    }
    const QString org = contact.Org.trimmed();
    given = cardText(QCoreApplication::translate("CardContacts", "The first name"), given);
    family = cardText(QCoreApplication::translate("CardContacts", "The last name"), family);
    const QString affiliation = cardText(QCoreApplication::translate("CardContacts", "The affiliation"), org);
    made.Names = CardNames{ShortFromQString(given), ShortFromQString(family), ShortFromQString(affiliation)};
    if (!spelled.isEmpty()) {
        // The contact as its address book spells it, and as the card does: the name when that
        // changed, else the first text that did.
        QString name = contact.DisplayName().isEmpty() ? org : contact.DisplayName();
        // The name can be card text already when the change was in another field; the note then
        // quotes that first changed text instead.
        if (NearestCardLetters(name) == name)
            name = spelled;
        made.Notes.prepend(QCoreApplication::translate(
                               "CardContacts", "written with the nearest letters a card can hold: \"%1\" as \"%2\"")
                               .arg(name, NearestCardLetters(name)));
    }
    // The card and names are filled in even when this is false, so the caller has to look at Ok
    // before using them.
    made.Ok = made.Problems.isEmpty();
    return made;
}

QString ContactCardStem(const Contact &contact)
{
    // Family name first, "Lind Ada"; simplified() removes the blank left over when one part is
    // empty. The formatted name and then the organization stand in when both are.
    QString stem = QStringList{contact.Family.trimmed(), contact.Given.trimmed()}.join(QLatin1Char(' ')).simplified();
    if (stem.isEmpty())
        stem = contact.Formatted.simplified();
    if (stem.isEmpty())
        stem = contact.Org.simplified();
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f\\x7f]"));
    stem.replace(unsafe, QStringLiteral("_"));
    // A leading dot would hide the file on Unix systems. A name of dots alone ends up empty here
    // and becomes "Contact" below.
    while (stem.startsWith(QLatin1Char('.')))
        stem.remove(0, 1);
    // Room for " (100000)" and ".oqc": a merge makes at most that many cards.
    constexpr int room = MaxCardFileNameBytes - 9 - 4;
    // The limit is in UTF-8 bytes, so the name is cut by adding whole characters while they fit;
    // cutting the bytes directly could split one in the middle.
    if (stem.toUtf8().size() > room) {
        const QList<uint> characters = stem.toUcs4();
        QString cut;
        int bytes = 0;
        for (const uint c : characters) {
            const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
            const int size = int(one.toUtf8().size());
            if (bytes + size > room)
                break;
            cut += one;
            bytes += size;
        }
        stem = cut;
    }
    // The cut may fall right after a space, so the ends are trimmed once more.
    stem = stem.trimmed();
    return stem.isEmpty() ? QStringLiteral("Contact") : stem;
}

QString ContactFileNames::Next(const QString &stem)
{
    // Keys and taken names are case-folded: on a file system that ignores case, "lind.oqc" and
    // "Lind.oqc" are one file.
    const QString key = stem.toCaseFolded();
    int &n = m_next[key];
    // A stem seen for the first time starts at 1, the plain name. Three calls with "Lind Ada" give
    // "Lind Ada.oqc", "Lind Ada (2).oqc" and "Lind Ada (3).oqc".
    n = std::max(n, 1);
    for (;; ++n) {
        const QString name = n == 1 ? stem + QLatin1String(".oqc") : QStringLiteral("%1 (%2).oqc").arg(stem).arg(n);
        const QString folded = name.toCaseFolded();
        // The counter alone is not enough: the name may have come in through Take, or from another
        // stem that itself ends in "(2)".
        if (m_taken.contains(folded))
            continue;
        m_taken.insert(folded);
        // The next call for this stem goes on from here instead of trying all the used numbers
        // again. The disk is not looked at; that is up to the caller.
        ++n;
        return m_folder.filePath(name);
    }
}

void ContactFileNames::Take(const QString &fileName)
{
    // Only the last part of a path counts, so names from another folder block the same name here.
    // Names must be taken before Next is called to have an effect.
    m_taken.insert(QFileInfo(fileName).fileName().toCaseFolded());
}

QString ContactCardFileName(const QDir &folder, const Contact &contact, const QStringList &taken)
{
    ContactFileNames names(folder);
    for (const QString &name : taken)
        names.Take(name);
    const QString stem = ContactCardStem(contact);
    for (;;) {
        const QString path = names.Next(stem);
        // exists() follows links and is false for one whose target is gone, so links are asked
        // about separately. Next never gives the same name twice, so each round tries a higher
        // number.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return path;
    }
}

} // namespace oq
