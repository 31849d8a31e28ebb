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
