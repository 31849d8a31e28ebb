#pragma once

#include <QWidget>

class TEdit;

// Up and down arrows attached to an edit: each click, or the Up and Down keys in the edit,
// writes the new position into the edit, stopping at the minimum and maximum.
class TUpDown : public QWidget
{
    Q_OBJECT
public:
    TUpDown(TEdit *associate, int minimum, int maximum, int position, QWidget *parent = nullptr);

    int Position() const { return m_position; }
    void Step(int delta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TEdit *m_associate;
    int m_minimum;
    int m_maximum;
    int m_position;
};
