#pragma once

// Counts the paint events of the widgets it is installed on, so that a benchmark can wait for, or
// check, a repaint.

#include <QEvent>
#include <QObject>

namespace bench {

class CompteurPeintures : public QObject
{
public:
    int peintures = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++peintures;
        return false;
    }
};

} // namespace bench
