#pragma once

#include "atelier/BaseDefinitions.h"
#include "atelier/ConsultationAtelier.h"

#include <QList>
#include <QWidget>

#include <optional>

class QColor;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QVBoxLayout;
class TLabel;
class TPanel;
class TSpeedButton;

// The clue workbench, "Atelier de définitions": a movable tool window in the look of the
// assistant that shows, for one grid word, the Littré's articles of the word and of its lemmas,
// the thesaurus's synonyms by part of speech and the setter's own past clues, with the search of
// the clue base and the indexing of a folder. It only shows: the lookups are made elsewhere.
class FenetreAtelier : public QWidget
{
    Q_OBJECT
public:
    explicit FenetreAtelier(QWidget *parent = nullptr);
    ~FenetreAtelier() override;

    // What is shown for a word.
    struct Fiche
    {
        QString titre; // "RIVIERE  horizontal  A 1-7"
        ConsultationAtelier::Resultat consultation;
        QList<BaseDefinitions::Definition> passees;
        QString erreurBase;
        // The word's clue in the clue text now, and the grid file it is written for.
        QString actuelle;
        QString fichier;
    };

    // A word being looked up: its title, the sections emptied.
    void Attendre(const QString &titre);
    void Montrer(const Fiche &fiche);
    // No word to look up (a black cell, a word with empty cells): why, with the pattern search
    // offered when there is a word.
    void MontrerSansMot(const QString &titre, const QString &raison, bool motif);
    // The clue base's search: its results in place of the word's clues; empty `texte` gives them back.
    void MontrerRecherche(const QString &texte, const QList<BaseDefinitions::Definition> &trouvees,
                          const QString &erreur);
    // The folder being indexed: `total` 0 while its files are listed; the bar goes once it is done.
    void MontrerIndexation(int fait, int total);
    void FinIndexation(const QString &bilan);

    static std::optional<QPoint> PlaceMemorisee();

    TSpeedButton *BDE1 = nullptr;
    TLabel *Titre = nullptr;
    TPanel *PanQ = nullptr;
    TSpeedButton *BB3 = nullptr;
    TLabel *LabelMot = nullptr;
    QPushButton *AutreSens = nullptr;
    TLabel *LabelEtat = nullptr;
    QPushButton *ChercherMotif = nullptr;
    QTextBrowser *Littre = nullptr;
    QTreeWidget *Synonymes = nullptr;
    QLineEdit *RechercheDefinitions = nullptr;
    QPushButton *IndexerDossier = nullptr;
    TLabel *LabelDejaUtilisee = nullptr;
    QTreeWidget *MesDefinitions = nullptr;
    QProgressBar *Avancement = nullptr;
    QPushButton *Arreter = nullptr;

Q_SIGNALS:
    // A synonym or a past clue double-clicked, to put in the clue text.
    void TexteChoisi(const QString &texte);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The window's parts, top to bottom.
    void CreerLignesMot(QVBoxLayout *corps);
    void CreerLittre(QVBoxLayout *corps);
    void CreerSynonymes(QVBoxLayout *corps);
    void CreerMesDefinitions(QVBoxLayout *corps);
    void CreerAvancement(QVBoxLayout *corps);
    TLabel *Etiquette(const QString &texte, const QColor &couleur);
    QTreeWidget *Liste(int colonnes);
    QPushButton *Bouton(const QString &texte, const QString &bulle);

    void MontrerArticles();
    void MontrerDefinitions(const QList<BaseDefinitions::Definition> &definitions, bool avecMot);

    Fiche m_fiche;
    // The articles unfolded by the user.
    QList<int> m_deplies;
};
