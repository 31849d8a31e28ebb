/*
 * Breaks each line of a text so that no line exceeds a length, and reports what it did. Couper
 * walks the text once by positions, line by line. Inside a line it repeatedly emits the longest
 * piece that fits, preferring to end it at a space. It counts broken lines and breaks made inside
 * words. Avis turns those counts into a French notice.
 */
#include "CoupureLignes.h"

#include <QLocale>
#include <QStringList>
#include <QStringView>

#include <algorithm>

CoupureLignes CoupureLignes::Couper(QStringView texte, qsizetype longueur, qsizetype avant, qsizetype apres)
{
    CoupureLignes coupure;
    // A length of 0 or less means no bound, and the text is returned unchanged.
    if (longueur <= 0) {
        coupure.texte = texte.toString();
        return coupure;
    }
    // The reserve allows for one added line feed per `longueur` characters, plus a little slack.
    coupure.texte.reserve(texte.size() + texte.size() / std::max<qsizetype>(longueur, 1) + 2);
    qsizetype debut = 0;
    for (qsizetype numero = 1;; ++numero) {
        const qsizetype saut = texte.indexOf(u'\n', debut);
        const qsizetype fin = saut < 0 ? texte.size() : saut;
        // What follows the line on the same row: the characters after a paste, on its last line.
        const qsizetype suite = saut < 0 ? apres : 0;
        // Only the first line shares its row with the `avant` characters.
        qsizetype place = longueur - (numero == 1 ? avant : 0);
        bool coupee = false;
        // Positions, never copies of the rest: a line of many megabytes is broken in one pass. Once
        // the line is all out, what follows it is not the text's to break, however long.
        while (debut < fin && fin - debut + suite > place) {
            // If `avant` already fills the row, place is 0. Then coupe equals debut, and an empty
            // piece followed by a break moves the text to the next row.
            const qsizetype part = std::clamp<qsizetype>(place, 0, fin - debut);
            qsizetype coupe = debut + part;
            qsizetype reprise = coupe;
            // When the whole rest fits but the `apres` characters push it over, part is the rest.
            // The rest is emitted whole and the break sends `apres` to a new row.
            if (part < fin - debut && part > 0) {
                // The last space that leaves a non-empty line: it becomes the line break.
                const qsizetype espace = texte.sliced(debut, part + 1).lastIndexOf(u' ');
                // A space at 0 would leave an empty line. In that case, or with no space at all,
                // the piece is cut at the bound inside the word.
                if (espace > 0) {
                    coupe = debut + espace;
                    reprise = coupe + 1;
                } else {
                    ++coupure.dansUnMot;
                }
            }
            coupure.texte += texte.sliced(debut, coupe - debut);
            coupure.texte += u'\n';
            debut = reprise;
            place = longueur;
            coupee = true;
        }
        // The pre-increment counts each broken input line once and records only the first one's
        // number.
        if (coupee && ++coupure.lignesCoupees == 1)
            coupure.premiereLigne = numero;
        coupure.texte += texte.sliced(debut, fin - debut);
        if (saut < 0)
            return coupure;
        coupure.texte += u'\n';
        debut = saut + 1;
    }
}

namespace {

QString Nombre(qsizetype n)
{
    // Numbers are written with French digit grouping.
    return QLocale(QLocale::French, QLocale::France).toString(qlonglong(n));
}

} // namespace

QString CoupureLignes::Avis(qsizetype longueur, bool colle, qsizetype total, qsizetype laisses) const
{
    QStringList avis;
    if (lignesCoupees > 0) {
        QString phrase;
        if (colle)
            phrase = QStringLiteral("Le texte collé faisait des lignes de plus de %1 caractères : elles sont coupées")
                         .arg(Nombre(longueur));
        else if (lignesCoupees == 1)
            phrase = QStringLiteral("La ligne %1 dépassait %2 caractères : elle est coupée en lignes plus courtes")
                         .arg(Nombre(premiereLigne), Nombre(longueur));
        else
            phrase = QStringLiteral("%1 lignes dépassaient %2 caractères (la première : ligne %3) : elles sont coupées "
                                    "en lignes plus courtes")
                         .arg(Nombre(lignesCoupees), Nombre(longueur), Nombre(premiereLigne));
        // The sentence's ending depends on whether any break had to fall inside a word.
        phrase += dansUnMot > 0 ? QStringLiteral(", entre deux mots sauf là où aucune espace ne le permettait.")
                                : QStringLiteral(", entre deux mots.");
        avis << phrase;
    }
    if (laisses > 0) {
        // This notice is independent of the breaks, so both sentences can appear, joined by a line
        // feed.
        avis << QStringLiteral("%1 dépassait %2 caractères : ses %3 derniers caractères sont laissés de côté.")
                    .arg(colle ? QStringLiteral("Le texte avec ce qui est collé") : QStringLiteral("Le texte"),
                         Nombre(total), Nombre(laisses));
    }
    return avis.join(u'\n');
}
