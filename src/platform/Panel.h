#pragma once

#include <QFrame>

// A coloured panel that paints its own background, with optional raised/lowered bevels,
// and reports mouse presses on its own surface.
class TPanel : public QFrame
{
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Lowered };

    explicit TPanel(QWidget *parent = nullptr);

    void SetColor(const QColor &color);
    void SetBevels(Bevel outer, Bevel inner = Bevel::None);

Q_SIGNALS:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor m_color;
    Bevel m_outer = Bevel::None;
    Bevel m_inner = Bevel::None;
};
