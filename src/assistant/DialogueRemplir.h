#pragma once

#include "assistant/ProgresRemplissage.h"
#include "assistant/Remplissage.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>

class DictionnaireRecherche;
class GroupeNoircissement;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QHBoxLayout;
class QVBoxLayout;

// The "Remplir" dialog: what to fill (the whole grid, the word at the cursor, the rectangle selected
// in the grid) and how, then the fill itself on another thread, its progress and "Arrêter". The
// options are kept between runs. After a fill, its quality; when several fills were asked, the list
// of them, best first, for the setter to choose one (the grid shows the one selected) or none.
class DialogueRemplir : public QWidget
{
    Q_OBJECT
public:
    explicit DialogueRemplir(QWidget *parent = nullptr);
    ~DialogueRemplir() override;

    enum class Zone { Grille, Mot, Selection };

    QRadioButton *ZoneGrille = nullptr;
    QRadioButton *ZoneMot = nullptr;
    QRadioButton *ZoneSelection = nullptr;
    QCheckBox *UnMotUneFois = nullptr;
    QCheckBox *Varier = nullptr;
    QCheckBox *NomsPropres = nullptr;
    QCheckBox *Abreviations = nullptr;
    QSpinBox *NoteMinimale = nullptr;
    QSpinBox *Propositions = nullptr;
    QListWidget *ListePropositions = nullptr;
    QPushButton *BoutonGarder = nullptr;
    QPushButton *BoutonRejeter = nullptr;
    QLabel *LabelRapport = nullptr;
    QLabel *LabelProgres = nullptr;
    QPushButton *BoutonRemplir = nullptr;
    QPushButton *BoutonArreter = nullptr;
    QPushButton *BoutonFermer = nullptr;
    // "Remplir et noircir", with its own buttons and progress.
    GroupeNoircissement *Noircissement = nullptr;

    Zone ZoneChoisie() const;
    // The options as checked; the zone and the seed are the caller's.
    OptionsRemplissage Options() const;
    void SauverOptions() const;
    // The lists the fill uses as last kept, bit n for IndexMots::Source n: the assistant's too.
    static quint32 ListesEnregistrees();

    // Starts a fill of `cases`; `options`' stop flag and progress are set here.
    void Lancer(const CasesGrille &cases, std::shared_ptr<const DictionnaireRecherche> dictionnaire,
                OptionsRemplissage options);
    bool EnCours() const { return m_veilleur.isRunning(); }
    void Arreter();
    void Annoncer(const QString &texte);
    // The last fill's outcome (the best one of several), and the grid it started from.
    ResultatRemplissage Resultat() const { return m_liste.first(); }
    // Every fill of the last run, best first: one, or the proposals found.
    const QList<ResultatRemplissage> &Resultats() const { return m_liste; }
    const CasesGrille &Avant() const { return m_avant; }

    // Shows the quality of a fill.
    void MontrerRapport(const ResultatRemplissage &resultat);
    // Lists the proposals of the last run, the first selected, until one is kept or none.
    void MontrerPropositions();
    // Lists grids found from `avant` by another search ("Remplir et noircir"), each with its line.
    void MontrerPropositions(const CasesGrille &avant, const QList<ResultatRemplissage> &propositions,
                             const QStringList &libelles);
    bool PropositionsOuvertes() const { return m_propositionsOuvertes; }
    // The step the grid shows the selected proposal with, as the caller numbers it; -1: none.
    int Apercu() const { return m_apercu; }
    void FixerApercu(int apercu) { m_apercu = apercu; }

Q_SIGNALS:
    // A fill ended; Resultat() and Avant() tell how.
    void Termine();
    // "Noms propres" or "Abréviations" changed, and is kept.
    void ListesChangees();
    // The grid is to show that proposal of Resultats().
    void PropositionChoisie(int numero);
    // The proposal shown is kept / none is: the grid goes back to Avant().
    void PropositionGardee();
    void PropositionsRejetees();

private:
    struct Travail
    {
        ProgresRemplissage progres;
        std::atomic<bool> arret{false};
    };

    void MontrerProgres();
    void Activer(bool enCours);
    // The dialog's parts, built once.
    QWidget *CreerZone();
    QWidget *CreerOptions();
    QWidget *CreerListes();
    QHBoxLayout *CreerBoutons();
    void LireReglages();
    void Relier();
    void CreerOptionsNotes(QVBoxLayout *colonne);
    QWidget *CreerPropositions();
    void FermerPropositions();

    QFutureWatcher<QList<ResultatRemplissage>> m_veilleur;
    QList<ResultatRemplissage> m_liste;
    QWidget *m_resultats = nullptr; // the report and the proposals
    bool m_propositionsOuvertes = false;
    int m_apercu = -1;
    std::shared_ptr<Travail> m_travail;
    CasesGrille m_avant;
    QTimer m_minuterie;
    QElapsedTimer m_chrono;
};
