#pragma once

#include <QToolButton>

// A flat button with a picture and a hint; reports presses of any mouse button and clicks.
// Lit under the mouse it shows a thin raised edge, pressed a sunken one, and its picture stays
// as it is: the style's hover plate would hide the header's white pictures.
class TSpeedButton : public QToolButton
{
    Q_OBJECT
public:
    TSpeedButton(const QString &picture, const QString &hint, QWidget *parent = nullptr);

Q_SIGNALS:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
