#include "ImageList.h"

#include "Apparence.h"

TImageList::TImageList(const QString &folder, int count) : m_folder(folder), m_pictures(count)
{
}

QString TImageList::Path(int index) const
{
    if (index < 0 || index >= m_pictures.size())
        return {};
    return QStringLiteral("%1/%2.png").arg(m_folder).arg(index, 2, 10, QChar(u'0'));
}

QPixmap TImageList::Picture(int index) const
{
    if (index < 0 || index >= m_pictures.size())
        return {};
    if (m_pictures[index].isNull())
        m_pictures[index] = ImagePng(Path(index));
    return m_pictures[index];
}
