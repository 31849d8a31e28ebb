#pragma once

#include "assistant/Noircissement.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QTimer>

#include <atomic>
#include <memory>

class DictionnaireRecherche;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "Remplir et noircir" in the fill dialog: its limits (kept between runs), the theme words to place
// first, the search on another thread with the best grid so far, and that grid as a proposal that
// changes nothing until "Garder cette grille".
class GroupeNoircissement : public QGroupBox
{
    Q_OBJECT
public:
    explicit GroupeNoircissement(QWidget *parent = nullptr);
    ~GroupeNoircissement() override;

    QSpinBox *NoiresMax = nullptr; // −1: 14 % of the cells
    QSpinBox *CasesSeulesMax = nullptr;
    QSpinBox *TempsMax = nullptr;     // seconds
    QPlainTextEdit *Themes = nullptr; // one word a line
    QPushButton *BoutonPlacer = nullptr;
    QPushButton *BoutonNoircir = nullptr;
    QPushButton *BoutonArreter = nullptr;
    QPushButton *BoutonGarder = nullptr;
    QLabel *LabelProgres = nullptr;
    QLabel *Apercu = nullptr; // the proposal, one line a row

    // The limits as set; the symmetry, the lists, the floor and the seed are the caller's, the stop
    // flag and the progress Lancer's.
    OptionsNoircissement Options() const;
    QStringList MotsThemes() const;
    void SauverOptions() const;

    // Starts the search from `cases`; the proposal shown so far is dropped.
    void Lancer(const CasesGrille &cases, std::shared_ptr<const DictionnaireRecherche> dictionnaire,
                OptionsNoircissement options);
    bool EnCours() const { return m_veilleur.isRunning(); }
    void Arreter();
    void Annoncer(const QString &texte);
    // The grid found by the last search, if any, and the grid it started from.
    const std::optional<CasesGrille> &Proposition() const { return m_proposition; }
    const CasesGrille &Avant() const { return m_avant; }
    // Every grid the last search kept, best first: more than one when several were asked.
    const QList<GrilleNoircie> &Grilles() const { return m_grilles; }
    // The proposal was kept or is no longer current.
    void OublierProposition();

Q_SIGNALS:
    void Termine();

private:
    struct Travail
    {
        ProgresNoircissement progres;
        std::atomic<bool> arret{false};
    };

    void Disposer();
    // A search ended: its grids are shown, or why there is none.
    void Fini();
    void MontrerProgres();
    void Activer(bool enCours);

    QFutureWatcher<ResultatNoircissement> m_veilleur;
    std::shared_ptr<Travail> m_travail;
    CasesGrille m_avant;
    std::optional<CasesGrille> m_proposition;
    QList<GrilleNoircie> m_grilles;
    int m_propositionsDemandees = 1;
    QTimer m_minuterie;
    QElapsedTimer m_chrono;
};
