#pragma once

#include <QWidget>

struct StatistiquesGrille;
class TLabel;

// The "Statistiques" section of the assistant window: where the grid stands (size, black cells,
// words, letters to place, flaws of the pattern, scores once complete) and its words by length as
// a small histogram. Shows what it is given; the figures are made with the assistant's analysis.
class SectionStatistiques : public QWidget
{
    Q_OBJECT
public:
    explicit SectionStatistiques(QWidget *parent = nullptr);

    // `plancher`: the floor the figures name.
    void Montrer(const StatistiquesGrille &s, int plancher);
    void Effacer();

    TLabel *Titre = nullptr;
    TLabel *Texte = nullptr;
    TLabel *Defauts = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_histogramme = nullptr; // the room the bars are drawn in
    QList<int> m_longueurs;           // words by length, from 2 letters
};
