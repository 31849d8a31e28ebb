#include "ImageList.h"

TImageList::TImageList(const QString &folder, int count)
{
    for (int i = 0; i < count; ++i)
        m_pictures << QPixmap(QStringLiteral("%1/%2.png").arg(folder).arg(i, 2, 10, QChar(u'0')));
}

QPixmap TImageList::Picture(int index) const
{
    return index >= 0 && index < m_pictures.size() ? m_pictures[index] : QPixmap();
}
