#pragma once

#include <QToolButton>

// A flat button with a picture and a hint; reports presses of any mouse button and clicks.
class TSpeedButton : public QToolButton
{
    Q_OBJECT
public:
    TSpeedButton(const QString &picture, const QString &hint, QWidget *parent = nullptr);

Q_SIGNALS:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
