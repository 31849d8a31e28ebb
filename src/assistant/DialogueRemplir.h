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
class QPushButton;
class QRadioButton;

// The "Remplir" dialog: what to fill (the whole grid, the word at the cursor, the rectangle selected
// in the grid) and how, then the fill itself on another thread, its progress and "Arrêter". The
// options are kept between runs.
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
    // The last fill's outcome, and the grid it started from.
    ResultatRemplissage Resultat() const { return m_veilleur.result(); }
    const CasesGrille &Avant() const { return m_avant; }

Q_SIGNALS:
    // A fill ended; Resultat() and Avant() tell how.
    void Termine();
    // "Noms propres" or "Abréviations" changed, and is kept.
    void ListesChangees();

private:
    struct Travail
    {
        ProgresRemplissage progres;
        std::atomic<bool> arret{false};
    };

    void MontrerProgres();
    void Activer(bool enCours);

    QFutureWatcher<ResultatRemplissage> m_veilleur;
    std::shared_ptr<Travail> m_travail;
    CasesGrille m_avant;
    QTimer m_minuterie;
    QElapsedTimer m_chrono;
};
