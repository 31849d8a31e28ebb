/*
 * Reads the letters a grid slot already holds and checks a word against them. LettreCase reduces a
 * cell's text to one capital or 0. MotifEmplacement turns that into a pattern, and CasesAvecMot
 * checks every cell before returning any text. A word therefore either yields all of the slot's
 * texts or throws an Exception.
 */
#include "dictionary/PlacementMot.h"

#include "core/CasesGrille.h"
#include "core/Exception.h"
#include "dictionary/Capitales.h"
#include "grid/Etiquettes.h"

namespace {

// The letter a cell holds, or 0 for an empty, blank or unreadable cell.
char LettreCase(const QString &texte)
{
    const QByteArray lettres = Capitales(texte);
    // The trimmed-length test also rejects text of several characters from which Capitales yields
    // a single capital.
    return lettres.size() == 1 && texte.trimmed().size() == 1 ? lettres[0] : 0;
}

QString NomCase(int colonne, int ligne)
{
    const QString lettre = LettreLigne(ligne);
    // A row with no letter name is shown by its number, as in "ligne 12, colonne 3".
    return QStringLiteral("ligne %1, colonne %2").arg(lettre.isEmpty() ? QString::number(ligne) : lettre).arg(colonne);
}

} // namespace

QString MotifEmplacement(const CasesGrille &cases, const Emplacement &emplacement)
{
    QString motif;
    for (int i = 0; i < emplacement.longueur; ++i) {
        const char lettre = LettreCase(cases.Case(emplacement.Colonne(i), emplacement.Ligne(i)));
        motif += lettre ? QChar(lettre) : QChar(u'?');
    }
    return motif;
}

QList<QString> CasesAvecMot(const CasesGrille &cases, const Emplacement &emplacement, QByteArrayView mot)
{
    const QString montre = QString::fromLatin1(mot);
    // Checked first, so mot[i] below stays in range.
    if (mot.size() != emplacement.longueur)
        throw Exception(QStringLiteral("« %1 » a %2 lettres, l'emplacement en a %3 : rien n'est écrit")
                            .arg(montre).arg(mot.size()).arg(emplacement.longueur));
    QList<QString> resultat;
    for (int i = 0; i < emplacement.longueur; ++i) {
        const int colonne = emplacement.Colonne(i), ligne = emplacement.Ligne(i);
        const QString &texte = cases.Case(colonne, ligne);
        const char lettre = LettreCase(texte);
        if (lettre && lettre != mot[i])
            throw Exception(QStringLiteral("« %1 » ne va pas : la case %2 porte déjà « %3 », rien n'est écrit")
                                .arg(montre, NomCase(colonne, ligne), texte));
        resultat.append(lettre ? texte : QString(QChar(mot[i])));
    }
    return resultat;
}
