/*
 * Turns a pattern typed by the user into one 26-bit letter mask per place, plus star elements, and
 * tests capital words against it. Lire walks the text as UCS-4 code points, hands brackets to
 * LireCrochets, and counts the places outside stars against IndexMots::LongueurMaximum. Errors are
 * French messages with 1-based positions, and they leave the pattern with no elements. Correspond
 * checks the length first, then pins the star-free run before the first star to the start and the
 * one after the last star to the end. It places the runs between stars leftmost, one after
 * another.
 */
#include "dictionary/Motif.h"

#include "dictionary/Capitales.h"
#include "dictionary/IndexMots.h"

namespace {

QString Montre(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

quint32 Bit(char lettre)
{
    // Expects a capital A–Z: 'A' gives bit 0, and 'C' gives 1u << 2 = 4.
    return 1u << (lettre - 'A');
}

// A run of elements without stars at a given place of the word.
bool SegmentA(QByteArrayView mot, qsizetype debut, const ElementMotif *elements, qsizetype nombre)
{
    // The caller guarantees that debut + nombre stays within the word.
    for (qsizetype i = 0; i < nombre; ++i)
        if (!(elements[i].lettres & Bit(mot[debut + i])))
            return false;
    return true;
}

// The one letter a character inside brackets stands for, or 0.
char LettreSeule(char32_t c)
{
    const QByteArray lettres = Capitales(c);
    // A character that folds to two letters, such as œ to OE, is refused, because a bracket stands
    // for a single place.
    return lettres.size() == 1 ? lettres[0] : 0;
}

// Letters between brackets: the set they allow, and where the closing bracket is; or what is wrong.
struct Crochets
{
    quint32 lettres = 0;
    qsizetype fin = 0;
    QString erreur;
};

Crochets Refus(const QString &erreur)
{
    return {0, 0, erreur};
}

// The brackets that open at `ouvrant`.
Crochets LireCrochets(const QList<uint> &caracteres, qsizetype ouvrant)
{
    // The position in messages is 1-based, counted at the '[' itself.
    const int position = int(ouvrant) + 1;
    qsizetype j = ouvrant + 1;
    // A '^' right after '[' turns the set into its complement.
    const bool sauf = j < caracteres.size() && caracteres[j] == '^';
    if (sauf)
        ++j;
    quint32 lettres = 0;
    bool vide = true;
    for (; j < caracteres.size() && caracteres[j] != ']'; ++j) {
        const char32_t d = caracteres[j];
        const int ici = int(j) + 1;
        // A dash is reached here only when it does not follow a letter: "[-A]" or the dash in
        // "[A-]" after A is read alone.
        if (d == '-')
            return Refus(QStringLiteral("Tiret sans intervalle à la position %1 : écrivez par exemple [A-F]").arg(ici));
        const char lettre = LettreSeule(d);
        if (!lettre)
            return Refus(
                QStringLiteral("Caractère « %1 » non permis entre crochets à la position %2").arg(Montre(d)).arg(ici));
        vide = false;
        // A range needs a letter after the dash that is not ']'. In "[A-]" the test fails, so A is
        // taken alone and the dash is refused on the next pass.
        if (j + 2 < caracteres.size() && caracteres[j + 1] == '-' && caracteres[j + 2] != ']') {
            const char fin = LettreSeule(caracteres[j + 2]);
            if (!fin)
                return Refus(QStringLiteral("Caractère « %1 » non permis entre crochets à la position %2")
                                 .arg(Montre(caracteres[j + 2]))
                                 .arg(ici + 2));
            // Letters compare as chars, so "[F-A]" is refused.
            if (fin < lettre)
                return Refus(QStringLiteral("Intervalle à l'envers « %1-%2 » à la position %3")
                                 .arg(QChar(lettre))
                                 .arg(QChar(fin))
                                 .arg(ici));
            for (char l = lettre; l <= fin; ++l)
                lettres |= Bit(l);
            // This skips the dash and the end letter; the loop's ++j then moves past them.
            j += 2;
        } else {
            lettres |= Bit(lettre);
        }
    }
    // The text ended before any ']'.
    if (j >= caracteres.size())
        return Refus(QStringLiteral("Crochet non fermé à la position %1").arg(position));
    if (vide)
        return Refus(QStringLiteral("Crochets vides à la position %1").arg(position));
    // The complement is taken within the 26 letters only, so "[^A-Z]" leaves 0 and is refused just
    // below.
    if (sauf)
        lettres = Motif::ToutesLettres & ~lettres;
    if (!lettres)
        return Refus(QStringLiteral("Aucune lettre ne convient aux crochets de la position %1").arg(position));
    // fin is the index of ']'; Lire sets i to it, and its ++i resumes after the bracket.
    return {lettres, j, QString()};
}

} // namespace

Motif Motif::Lire(QStringView texte)
{
    Motif motif;
    const QList<uint> caracteres = texte.toUcs4();
    // Every error returns the same cleared state: no elements, no letters, no star, only the
    // message.
    const auto echec = [&motif](const QString &message) {
        motif.m_elements.clear();
        motif.m_lettres = 0;
        motif.m_etoile = false;
        motif.m_erreur = message;
        return motif;
    };
    const auto ajouter = [&motif](quint32 lettres) {
        motif.m_elements.append({lettres, false});
        ++motif.m_lettres;
    };
    for (qsizetype i = 0; i < caracteres.size(); ++i) {
        const char32_t c = caracteres[i];
        const int position = int(i) + 1;
        switch (c) {
        case '?':
        case '.':
            ajouter(ToutesLettres);
            break;
        case '@':
            ajouter(Voyelles);
            break;
        case '#':
            ajouter(ToutesLettres & ~Voyelles);
            break;
        case '*':
            // Consecutive stars collapse into one element: "A**B" gives A, star, B.
            if (motif.m_elements.isEmpty() || !motif.m_elements.back().etoile)
                motif.m_elements.append({0, true});
            motif.m_etoile = true;
            break;
        case ']':
            return echec(QStringLiteral("Crochet fermant sans crochet ouvrant à la position %1").arg(position));
        case ' ':
            return echec(QStringLiteral("Espace à la position %1 : mettez ? pour une lettre inconnue").arg(position));
        case '[': {
            const Crochets crochets = LireCrochets(caracteres, i);
            if (!crochets.erreur.isEmpty())
                return echec(crochets.erreur);
            ajouter(crochets.lettres);
            i = crochets.fin;
            break;
        }
        default: {
            const QByteArray lettres = Capitales(c);
            if (lettres.isEmpty())
                return echec(QStringLiteral("Caractère « %1 » non permis à la position %2").arg(Montre(c)).arg(position));
            // A character that folds to several letters adds one place each: œ adds O then E.
            for (char lettre : lettres)
                ajouter(Bit(lettre));
            break;
        }
        }
        // The check runs after each character, so the message names the position where the limit
        // is first passed; stars never count.
        if (motif.m_lettres > IndexMots::LongueurMaximum)
            return echec(QStringLiteral("Motif trop long à la position %1 : %2 lettres au plus")
                             .arg(position).arg(IndexMots::LongueurMaximum));
    }
    return motif;
}

bool Motif::Correspond(QByteArrayView mot) const
{
    // An invalid pattern matches nothing. A word shorter than the places outside stars cannot fit,
    // and without a star the length must be exact.
    if (!Valide() || mot.size() < m_lettres || (!m_etoile && mot.size() != m_lettres))
        return false;
    for (char c : mot)
        if (c < 'A' || c > 'Z')
            return false;
    const ElementMotif *e = m_elements.constData();
    const qsizetype n = m_elements.size();
    // The runs between stars: the first is held at the start, the last at the end, those
    // between them are placed leftmost one after the other, which finds a match if any exists.
    qsizetype debut = 0;
    // debut ends as the number of elements before the first star; that run is pinned at position
    // 0.
    while (debut < n && !e[debut].etoile)
        ++debut;
    if (!SegmentA(mot, 0, e, debut))
        return false;
    // With no star the length is already equal, so the prefix check covered the whole word.
    if (debut == n)
        return true;
    qsizetype fin = n;
    // At least one star exists here, so this stops; fin ends just after the last star.
    while (!e[fin - 1].etoile)
        --fin;
    const qsizetype suffixe = n - fin;
    // Since the word has at least m_lettres letters, the suffix cannot overlap the prefix.
    if (!SegmentA(mot, mot.size() - suffixe, e + fin, suffixe))
        return false;
    qsizetype place = debut;   // in the word: the letters of the first run are behind
    qsizetype limite = mot.size() - suffixe;
    for (qsizetype k = debut; k < fin;) {
        if (e[k].etoile) {
            ++k;
            continue;
        }
        qsizetype longueur = 0;
        while (k + longueur < fin && !e[k + longueur].etoile)
            ++longueur;
        // The run slides right until it fits, never past limite, so it cannot use the suffix's
        // letters. For "A*B*C" on "AXBYC": place starts at 1 and limite is 4; X fails, B fits at
        // 2, and place becomes 3.
        while (place + longueur <= limite && !SegmentA(mot, place, e + k, longueur))
            ++place;
        // The run found no room before the suffix.
        if (place + longueur > limite)
            return false;
        place += longueur;
        k += longueur;
    }
    return true;
}
