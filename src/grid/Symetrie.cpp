/*
 * Gives the cells that a black cell is repeated into under each symmetry, and converts a symmetry
 * to and from its settings name. The names are found by the enum's value, so their order must
 * follow the enum's order.
 */
#include "Symetrie.h"

#include <QString>

#include <optional>

QList<QPoint> CasesSymetriques(int colonne, int ligne, int colonnes, int lignes, Symetrie symetrie)
{
    QList<QPoint> cases{QPoint(colonne, ligne)};
    QPoint miroir(colonne, ligne);
    switch (symetrie) {
    case Symetrie::Aucune:
        return cases;
    case Symetrie::Centrale:
        // In a 9×9 grid, (3, 2) mirrors to (7, 8), while the centre (5, 5) mirrors to itself and
        // stays a single cell.
        miroir = QPoint(colonnes + 1 - colonne, lignes + 1 - ligne);
        break;
    case Symetrie::Horizontale:
        miroir.setX(colonnes + 1 - colonne);
        break;
    case Symetrie::Verticale:
        miroir.setY(lignes + 1 - ligne);
        break;
    }
    if (miroir != cases.first())
        cases.append(miroir);
    return cases;
}

namespace {
constexpr const char16_t *Noms[] = {u"aucune", u"centrale", u"horizontale", u"verticale"};
} // namespace

QString NomSymetrie(Symetrie symetrie)
{
    return QString::fromUtf16(Noms[int(symetrie)]);
}

std::optional<Symetrie> SymetrieNommee(const QString &nom)
{
    for (int i = 0; i < 4; ++i)
        if (nom == QString::fromUtf16(Noms[i]))
            return Symetrie(i);
    return std::nullopt;
}
