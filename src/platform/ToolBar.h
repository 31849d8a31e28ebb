#pragma once

#include <QToolButton>
#include <QWidget>

class QHBoxLayout;
class TImageList;

// A toolbar button: caption under its picture, the hover list's picture under the mouse.
class TToolButton : public QToolButton
{
    Q_OBJECT
public:
    TToolButton(const QString &caption, const QString &hint, const QPixmap &picture,
                const QPixmap &hoverPicture, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // The least width; the caption widens the button past it.
    void SetLargeurNominale(int largeur) { m_largeurNominale = largeur; updateGeometry(); }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QIcon m_picture;
    QIcon m_hoverPicture;
    int m_largeurNominale;
};

// The command bar under the header: a horizontal gradient behind buttons and separators.
class TToolBar : public QWidget
{
    Q_OBJECT
public:
    TToolBar(const TImageList &pictures, const TImageList &hoverPictures, QWidget *parent = nullptr);

    TToolButton *AddButton(const QString &caption, const QString &hint, int imageIndex);
    void AddSeparator(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const TImageList &m_pictures;
    const TImageList &m_hoverPictures;
    QHBoxLayout *m_layout;
};
