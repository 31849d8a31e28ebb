#pragma once

#include "assistant/AnalyseGrille.h"
#include "assistant/StatistiquesGrille.h"
#include "core/CasesGrille.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

class DictionnaireRecherche;
class ModeleCandidats;
class QComboBox;
class QLineEdit;
class QListView;
class QVBoxLayout;
class SectionStatistiques;
class TLabel;
class TPanel;
class TSpeedButton;

// The construction assistant: a movable tool window in the look of the definitions window that
// shows, for the grid's current cell, the words still possible in its two word places (all of
// them, with their written forms, each list with its filter) and the letters still possible in the
// cell. The analysis runs on another thread on a snapshot of the grid; a new snapshot cancels the
// one under way, so typing never waits for it.
class FenetreAssistant : public QWidget
{
    Q_OBJECT
public:
    explicit FenetreAssistant(QWidget *parent = nullptr);
    ~FenetreAssistant() override;

    // One finished analysis, with the snapshot and the lists it was made from.
    struct Resultat
    {
        CasesGrille cases;
        std::shared_ptr<const DictionnaireRecherche> dictionnaire;
        std::optional<AnalyseGrille> analyse;
        StatistiquesGrille statistiques;
        int plancher = 0;
    };

    // Starts an analysis of `cases` with the lists `sources` (bit n for IndexMots::Source n),
    // stopping the one under way.
    void Analyser(const CasesGrille &cases, std::shared_ptr<const DictionnaireRecherche> dictionnaire, quint32 sources);
    // The last finished analysis, or null.
    const Resultat *Dernier() const { return m_dernier.get(); }
    // Shows the word places through a cell from the last analysis.
    void Afficher(int colonne, int ligne);
    // The tint of a cell from the last analysis: red where no letter fits, orange for a free cell
    // where only one or two do; invalid (no tint) otherwise.
    QColor Fond(int colonne, int ligne) const;
    // Shows a message in place of the analysis (lists being loaded, out of memory).
    void Annoncer(const QString &texte);
    // Brings every text of the window up to that height in pixels, the grid's letters', where it
    // is smaller.
    void AgrandirTexte(int pixels);
    // Where the user last left the window, if anywhere.
    static std::optional<QPoint> PlaceMemorisee();

    TSpeedButton *BDE1 = nullptr;
    TLabel *Titre = nullptr;
    TPanel *PanQ = nullptr;
    TSpeedButton *BB3 = nullptr;
    // The order of both lists: best scores, alphabetical, best for the grid; kept between runs.
    QComboBox *OrdreListes = nullptr;
    TLabel *LabelHorizontal = nullptr;
    QLineEdit *FiltreHorizontal = nullptr;
    QListView *ListeHorizontale = nullptr;
    ModeleCandidats *CandidatsHorizontaux = nullptr;
    TLabel *LabelVertical = nullptr;
    QLineEdit *FiltreVertical = nullptr;
    QListView *ListeVerticale = nullptr;
    ModeleCandidats *CandidatsVerticaux = nullptr;
    TLabel *LabelLettres = nullptr;
    TLabel *LabelSansMot = nullptr;
    SectionStatistiques *Statistiques = nullptr;

Q_SIGNALS:
    // A finished analysis, now Dernier().
    void Analysee();
    // A word of a list double-clicked, for its place.
    void MotChoisi(const Emplacement &emplacement, const QByteArray &mot);
    // The context menu asked for on a list, at a point of the screen, over a word or none.
    void MenuMot(const QPoint &global, const QByteArray &mot);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // One direction: its heading, filter, list and the place it shows.
    struct Liste
    {
        TLabel *label = nullptr;
        QLineEdit *filtre = nullptr;
        QListView *vue = nullptr;
        ModeleCandidats *modele = nullptr;
        QString entete;
        std::optional<Emplacement> place;
    };

    TLabel *Etiquette(QVBoxLayout *corps);
    void CreerOrdre(QVBoxLayout *corps);
    void CreerListe(Sens sens, QVBoxLayout *corps);
    void AfficherPlace(int colonne, int ligne, Sens sens);
    void AppliquerOrdre();
    void MontrerNombre(const Liste &liste);

    QFutureWatcher<std::shared_ptr<Resultat>> m_veilleur;
    std::shared_ptr<std::atomic<bool>> m_arret;
    std::shared_ptr<const Resultat> m_dernier;
    Liste m_listes[2];
    // The cell last shown, shown again in a new order.
    int m_colonne = 0, m_ligne = 0;
};
