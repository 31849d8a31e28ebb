/*
 * Builds label texts: decimal column numbers, row letters with the start-up variant for row 9, and
 * Roman numerals by greedy subtraction.
 */
#include "Etiquettes.h"

QString NumeroColonne(int colonne)
{
    return QString::number(colonne);
}

QString LettreLigne(int ligne, bool demarrage)
{
    static const QString Alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (ligne < 1 || ligne > Alphabet.size())
        return QString();
    if (demarrage && ligne == 9)
        return QStringLiteral(" I");
    return QString(Alphabet[ligne - 1]);
}

QString NombreRomain(int nombre)
{
    if (nombre < 1 || nombre > 3999)
        return QString();
    static const struct { int valeur; const char *chiffres; } Chiffres[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"},
        {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    QString resultat;
    for (const auto &c : Chiffres) {
        // Greedy from the largest value: 14 takes X, then IV, giving XIV.
        while (nombre >= c.valeur) {
            resultat += QLatin1String(c.chiffres);
            nombre -= c.valeur;
        }
    }
    return resultat;
}

QString EtiquetteLigne(int ligne, bool romains)
{
    if (romains)
        return NombreRomain(ligne);
    if (ligne <= 26)
        return LettreLigne(ligne);
    // Past Z, as spreadsheet columns go on: AA, AB… AZ, BA…
    QString resultat;
    // Base 26 with no zero digit: 27 gives (27 − 1) % 26 = 0, which is A, then n = 1 gives A, so
    // AA. 52 gives Z, then A, so AZ.
    for (int n = ligne; n > 0; n = (n - 1) / 26)
        resultat.prepend(QChar(u'A' + (n - 1) % 26));
    return resultat;
}
