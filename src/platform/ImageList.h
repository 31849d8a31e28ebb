#pragma once

#include <QPixmap>
#include <QString>
#include <QVector>

// A numbered list of pictures of one size, loaded from a resource folder ("00.png", "01.png"…).
class TImageList
{
public:
    TImageList(const QString &folder, int count);

    int Count() const { return int(m_pictures.size()); }
    QPixmap Picture(int index) const;

private:
    QVector<QPixmap> m_pictures;
};
