/*
 * Maps cell indices to pixel offsets along one axis, and pixels back to indices. The fixed cells
 * shown sit from pixel 0, and the scrollable run from premier follows right after them. Each cell
 * is pas wide, and everything is clipped to etendue. Every method derives its layout from
 * FixesMontrees and EtendueFixes, so they all agree. PremierAMontrer picks the premier value that
 * the caller should store next.
 */
#include "AxeGrille.h"

#include <algorithm>

int AxeGrille::FixesMontrees() const
{
    return std::min(fixes, nombre);
}

qint64 AxeGrille::EtendueFixes() const
{
    return qint64(FixesMontrees()) * pas;
}

int AxeGrille::Position(int indice) const
{
    if (indice < 0 || indice >= nombre)
        return -1;
    // Kept in 64 bits so that index times pitch cannot overflow before it is compared with
    // etendue.
    qint64 p;
    if (indice < FixesMontrees())
        p = qint64(indice) * pas;
    else if (indice >= premier)
        p = EtendueFixes() + qint64(indice - premier) * pas;
    else
        return -1;
    return p < etendue ? int(p) : -1;
}

int AxeGrille::IndiceA(int pixel) const
{
    if (pixel < 0 || pixel >= etendue)
        return -1;
    if (pixel < EtendueFixes())
        return pixel / pas;
    const qint64 indice = premier + (pixel - EtendueFixes()) / pas;
    return indice < nombre ? int(indice) : -1;
}

std::vector<AxeGrille::Portee> AxeGrille::Portees() const
{
    std::vector<Portee> portees;
    qint64 p = 0;
    for (int i = 0; i < FixesMontrees() && p < etendue; ++i, p += pas)
        portees.push_back({i, int(p)});
    for (int i = premier; i < nombre && p < etendue; ++i, p += pas)
        portees.push_back({i, int(p)});
    return portees;
}

int AxeGrille::FinDefilante() const
{
    return int(std::min<qint64>(etendue, EtendueFixes() + qint64(nombre - premier) * pas));
}

int AxeGrille::PremierAMontrer(int courant) const
{
    // Whole scrollable cells that fit after the fixed ones, at least one. For example (1246 − 27)
    // / 27 = 45, so courant 60 with premier 5 gives 60 − 45 + 1 = 16.
    const qint64 place = std::max<qint64>(1, (etendue - EtendueFixes()) / pas);
    qint64 resultat = premier;
    if (courant >= fixes) {
        if (courant < resultat)
            resultat = courant;
        else if (courant >= resultat + place)
            resultat = courant - place + 1;
    }
    const qint64 dernier = std::max<qint64>(fixes, nombre - place);
    return int(std::clamp<qint64>(resultat, fixes, dernier));
}
