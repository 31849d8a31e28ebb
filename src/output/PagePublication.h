#pragma once

#include "core/CasesGrille.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <memory>

class QPainter;

// What the newspaper page shows.
enum class ContenuPublication { Vide, Solution, LesDeux };

struct OptionsPublication
{
    QPageSize::PageSizeId taille = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    ContenuPublication contenu = ContenuPublication::Vide;
    QString titre;
    bool definitions = true;
    // The grid alone, each page cropped to it and its labels: no title, no clues, no heading;
    // with both grids, the solution on a second page.
    bool grilleSeule = false;
};

// The grid and its clues laid out on one page or more: the title, the grid drawn as vectors, the
// clues in two columns "HORIZONTALEMENT" / "VERTICALEMENT". The type shrinks, down to a readable
// minimum, only when that keeps the clues on the first page; otherwise they flow to further pages. Laid out once, in points, whatever the device;
// the same drawing serves PDF, SVG and PNG. With both grids, the solution is headed "Solution".
class PagePublication
{
public:
    PagePublication(const CasesGrille &grille, const QString &definitions, const OptionsPublication &options);
    ~PagePublication();

    int NombrePages() const;
    QSizeF TaillePoints() const;          // one page
    double CorpsDefinitions() const;      // the clues' type size in points

    // Where the grids stand on a page, in points; one per grid drawn there.
    struct GrilleDessinee
    {
        int page = 0;
        QRectF cases;      // the cells, labels excluded
        bool solution = false;
    };
    const QList<GrilleDessinee> &Grilles() const;

    // Draws a page on a painter whose unit is the point.
    void Dessiner(QPainter &peintre, int page) const;

private:
    struct MiseEnPage;
    std::unique_ptr<MiseEnPage> m;
};
