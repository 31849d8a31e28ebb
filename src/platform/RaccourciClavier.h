#pragma once

#include <QKeyCombination>
#include <QObject>

class QWidget;

// A key combination taken on a widget before the widget sees it, its release included: a grid
// that writes on key releases never sees the letter of the combination.
class TRaccourciClavier : public QObject
{
    Q_OBJECT
public:
    TRaccourciClavier(QKeyCombination touches, QWidget *cible);

Q_SIGNALS:
    void Active();

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    QKeyCombination m_touches;
    bool m_relachementAttendu = false;
};
