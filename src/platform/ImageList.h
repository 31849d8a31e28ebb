#pragma once

#include <QPixmap>
#include <QString>
#include <QVector>

// A numbered list of pictures of one size, in a resource folder ("00.png", "01.png"…). A picture
// is read the first time it is asked for: most hover pictures never are.
class TImageList
{
public:
    TImageList(const QString &folder, int count);

    int Count() const { return int(m_pictures.size()); }
    QPixmap Picture(int index) const;
    // Where the picture is, or an empty text outside the list.
    QString Path(int index) const;

private:
    QString m_folder;
    mutable QVector<QPixmap> m_pictures;
};
