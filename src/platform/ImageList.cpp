/*
 * Numbered pictures in one folder, each path built from its index and read only when asked for.
 */
#include "ImageList.h"

#include "Apparence.h"

TImageList::TImageList(const QString &folder, int count) : m_folder(folder), m_count(count)
{
}

QString TImageList::Path(int index) const
{
    if (index < 0 || index >= m_count)
        return {};
    // The number has at least two digits: 3 gives "03.png", 12 gives "12.png", 100 gives
    // "100.png".
    return QStringLiteral("%1/%2.png").arg(m_folder).arg(index, 2, 10, QChar(u'0'));
}

QPixmap TImageList::Picture(int index) const
{
    const QString chemin = Path(index);
    return chemin.isEmpty() ? QPixmap() : ImagePng(chemin);
}
