#include "FormatGrille.h"

#include "core/BornesGrille.h"
#include "core/Conversions.h"
#include "core/Exception.h"
#include "core/TexteFichier.h"

#include <QStringList>

#include <limits>

// Every grid the bounds allow must fit, each cell written in UTF-8 (3 bytes at most: see Caractere).
static_assert(FormatGrille::TailleMaximale >= 3 + 3 * qint64(ColonnesMaximum) * LignesMaximum + 2 * 6);

namespace {

// Characters that the text box shows as a line break (a block boundary) when set into it.
bool CoupeLaLigne(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
        || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// A count of the file, label column or row included, checked as the number of playable ones.
int Compte(const QString &ligne, void (*verifier)(int jouables))
{
    const int compte = StrToInt(ligne);
    verifier(compte == std::numeric_limits<int>::min() ? compte : compte - 1);
    return compte;
}

} // namespace

QString FormatGrille::Case(int col, int row) const
{
    return Cases.mid(qsizetype(row - 1) * (ColCount - 1) + (col - 1), 1);
}

QChar FormatGrille::Caractere(const QString &cellule)
{
    if (cellule.isEmpty())
        return u' ';
    const QChar c = cellule[0];
    if (CoupeLaLigne(c))
        return u' ';
    if (c.isSurrogate())
        return u'?';
    return c;
}

QString FormatGrille::Ecrire(int colCount, int rowCount, const std::function<QString(int, int)> &cellule)
{
    QString texte;
    for (int row = 1; row < rowCount; ++row)
        for (int col = 1; col < colCount; ++col)
            texte += Caractere(cellule(col, row));
    const QString compte = QString::number(colCount) + u'\n' + QString::number(rowCount);
    // A line added after an empty last line takes its place and is followed by a line break.
    return texte.isEmpty() ? compte + u'\n' : texte + u'\n' + compte;
}

FormatGrille FormatGrille::Lire(const QString &texte)
{
    QStringList lignes = texte.split(u'\n');
    if (texte.endsWith(u'\n'))
        lignes.removeLast();
    const qsizetype n = texte.isEmpty() ? 0 : lignes.size();
    if (n < 2)
        throw Exception(QStringLiteral("Ce fichier ne contient pas de grille : ses deux dernières lignes "
                                       "doivent donner le nombre de colonnes et le nombre de lignes"));
    FormatGrille grille;
    grille.ColCount = Compte(lignes[n - 2], VerifierNombreColonnes);
    grille.RowCount = Compte(lignes[n - 1], VerifierNombreLignes);

    const QString premiere = n > 2 ? lignes[0] : QString();
    const qsizetype nombre = qsizetype(grille.ColCount - 1) * (grille.RowCount - 1);
    grille.Cases.reserve(nombre);
    for (qsizetype k = 0; k < nombre; ++k)
        grille.Cases += k < premiere.size() ? Caractere(premiere.mid(k, 1)) : QChar(u' ');
    return grille;
}

CasesGrille FormatGrille::Cellules() const
{
    CasesGrille cases(ColCount - 1, RowCount - 1);
    for (int row = 1; row < RowCount; ++row)
        for (int col = 1; col < ColCount; ++col)
            cases.FixerCase(col, row, Case(col, row));
    return cases;
}

GrilleLue LireOctetsGrille(const QByteArray &octets)
{
    TexteLu lu = DecoderTexte(octets);
    FormatGrille grille = FormatGrille::Lire(lu.texte);
    return {std::move(grille), lu.encodage, std::move(lu.texte)};
}

GrilleEcrite OctetsGrille(const CasesGrille &cases, Encodage memorise)
{
    QString texte = FormatGrille::Ecrire(cases.Colonnes() + 1, cases.Lignes() + 1,
                                         [&](int col, int row) { return cases.Case(col, row); });
    TexteEcrit ecrit = EcrireTexte(texte, memorise);
    return {std::move(ecrit.octets), ecrit.encodage, std::move(texte)};
}
