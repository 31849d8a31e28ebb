/*
 * Declares a QLabel subclass with a settable font colour, a MouseDown signal carrying the button,
 * modifiers and position, and a mouse-press override.
 */
#pragma once

#include <QLabel>

// A transparent label that reports mouse presses.
class TLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLabel(const QString &caption, QWidget *parent = nullptr);

    void SetFontColor(const QColor &color);

Q_SIGNALS:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
