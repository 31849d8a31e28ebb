#pragma once

#include <QColor>
#include <QToolButton>
#include <QWidget>

class QHBoxLayout;
class TImageList;

// A toolbar button: caption under its picture, the hover list's picture under the mouse.
class TToolButton : public QToolButton
{
    Q_OBJECT
public:
    // The hover picture is read from its file the first time the mouse comes over the button.
    TToolButton(const QString &caption, const QString &hint, const QPixmap &picture,
                const QString &hoverPicture, int width, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QIcon m_picture;
    QString m_hoverPath;
    QIcon m_hoverPicture;
    int m_width;
};

// The command bar under the header: a horizontal gradient behind buttons and separators.
class TToolBar : public QWidget
{
    Q_OBJECT
public:
    TToolBar(const TImageList &pictures, const TImageList &hoverPictures, QWidget *parent = nullptr);

    static constexpr int NominalWidth = 69;

    // A button at least `width` pixels wide, wider when its caption needs it.
    TToolButton *AddButton(const QString &caption, const QString &hint, int imageIndex, int width = NominalWidth);
    void AddSeparator(int width);
    // The background: a fill, and over it a gradient from left to right.
    void SetColors(const QColor &fill, const QColor &left, const QColor &right);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const TImageList &m_pictures;
    const TImageList &m_hoverPictures;
    QHBoxLayout *m_layout;
    QColor m_fill = Qt::white;
    QColor m_left = Qt::white;
    QColor m_right = Qt::white;
};
