#pragma once

#include <QImage>
#include <QWidget>

// A picture control that takes the size of every picture it is given. The main window keeps
// one hidden under its pages: it only carries a picture from one command to the next.
class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    const QImage &Picture() const { return m_picture; }
    void SetPicture(const QImage &picture);

    // Takes the clipboard's picture; raises an error when the clipboard holds none.
    void AssignerPressePapiers();

private:
    QImage m_picture;
};
