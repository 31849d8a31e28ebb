#pragma once

#include "output/AnalyseDefinitions.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The findings of the clue check, beside the work: their count, then one line each; a line clicked
// asks to be taken to what it is about.
class FenetreConstats : public QWidget
{
    Q_OBJECT
public:
    explicit FenetreConstats(QWidget *parent = nullptr);

    void Montrer(const QString &bilan, const QList<ConstatDefinitions> &constats);

    QLabel *Bilan = nullptr;
    QListWidget *Liste = nullptr;
    QPushButton *BoutonFermer = nullptr;

Q_SIGNALS:
    void ConstatChoisi(const ConstatDefinitions &constat);

private:
    QList<ConstatDefinitions> m_constats;
};
