/*
 * Reads a grid file named on a command line and, when its bytes do not parse, tells a file of
 * another kind from a grid with a bad count. The parse error is rethrown only when the decoded
 * text's last two lines are whole numbers; otherwise it is replaced by an error naming the
 * absolute path.
 */
#include "FichierGrille.h"

#include "core/Conversions.h"
#include "core/Exception.h"
#include "core/Fichier.h"
#include "core/NomFichier.h"

#include <QStringList>

namespace {

// Whether the text ends as a grid file does: with two lines that are whole numbers.
bool FinitParDeuxComptes(const QString &texte)
{
    QStringList lignes = texte.split(u'\n');
    // A final line break is not a line: "12\n8\n" gives two lines.
    if (texte.endsWith(u'\n'))
        lignes.removeLast();
    if (texte.isEmpty() || lignes.size() < 2)
        return false;
    try {
        StrToInt(lignes[lignes.size() - 2]);
        StrToInt(lignes.last());
        return true;
    } catch (const Exception &) {
        return false;
    }
}

} // namespace

GrilleLue LireFichierGrille(const QString &chemin)
{
    const QByteArray octets = LireFichier(chemin, FormatGrille::TailleMaximale);
    try {
        return LireOctetsGrille(octets);
    } catch (const Exception &) {
        if (FinitParDeuxComptes(DecoderTexte(octets).texte))
            throw;
        throw Exception(QStringLiteral("\"%1\" : ce n'est pas un fichier de grille (ses deux dernières lignes doivent "
                                       "donner le nombre de colonnes et le nombre de lignes)")
                            .arg(CheminAbsolu(chemin)));
    }
}
