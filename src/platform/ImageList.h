#pragma once

#include <QPixmap>
#include <QString>

// A numbered list of pictures of one size, in a resource folder ("00.png", "01.png"…), each read
// when asked for: most hover pictures never are.
class TImageList
{
public:
    TImageList(const QString &folder, int count);

    int Count() const { return m_count; }
    QPixmap Picture(int index) const;
    // Where the picture is, or an empty text outside the list.
    QString Path(int index) const;

private:
    QString m_folder;
    int m_count;
};
