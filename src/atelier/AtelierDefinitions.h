#pragma once

#include "atelier/FenetreAtelier.h"
#include "core/CasesGrille.h"
#include "platform/Evenements.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>

class ConsultationAtelier;
class QTimer;
class TForm1;

// The clue workbench as a feature of the main window: F3 shows or hides its window (made at the
// first F3, so nothing of it loads at start-up), which follows the word through the grid's current
// cell in the writing direction (Maj+F3 or "Autre sens": the other one). Lookups run on a thread
// of their own, the clue base on another; a newer word makes an older lookup pointless, so typing
// never waits. A grid saved or opened with its clue file has its clues recorded in the base, in
// the background: a failure there shows in the window and never touches the save.
class AtelierDefinitions : public QObject
{
    Q_OBJECT
public:
    explicit AtelierDefinitions(TForm1 &form);
    ~AtelierDefinitions() override;

    // F3.
    void Basculer();
    bool Visible() const;
    // Maj+F3: the word of the other direction through the same cell.
    void InverserSens();
    // The grid and its clue file, just saved or opened: their clues go to the base. Nothing is
    // done unless both are named.
    void Retenir(const QString &fichierGrille, const QString &fichierDefinitions);
    // Puts a clue in the clue text at the place of the word shown, as one undoable edit.
    void Inserer(const QString &texte);

    FenetreAtelier *Fenetre() const { return m_fenetre; }
    // Finished work of both threads, for tests and benchmarks: waits until none is under way.
    void Attendre();

Q_SIGNALS:
    // A word's sections are filled.
    void Montre();

protected:
    // The window shown or hidden, however: the workbench follows the grid only while it is shown.
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void CreerFenetre();
    // Shows the window on the current cell's word; `inverser`: the other direction's.
    void Ouvrir(bool inverser);
    // Whether the current cell, the grid and the writing direction are followed.
    void Suivre(bool suivre);
    // Where the window opens: where it was left, else a place of its own beside the main window,
    // clear of the assistant's and then of the grid's.
    QPoint PlaceOuverture() const;
    void Consulter();
    void Chercher();
    void IndexerDossier();
    void ChercherMotif();
    std::optional<Emplacement> Place(const CasesGrille &cases) const;

    TForm1 &m_form;
    FenetreAtelier *m_fenetre = nullptr;
    std::shared_ptr<ConsultationAtelier> m_consultation;
    QThreadPool m_filConsultation;
    QThreadPool m_filBase;
    QFutureWatcher<std::shared_ptr<FenetreAtelier::Fiche>> m_veilleur;
    // The latest word asked for: a lookup for an older one gives up.
    std::shared_ptr<std::atomic<quint64>> m_demande = std::make_shared<std::atomic<quint64>>(0);
    std::shared_ptr<std::atomic<bool>> m_arretIndexation = std::make_shared<std::atomic<bool>>(false);
    QTimer *m_attenteRecherche = nullptr;
    QTimer *m_attenteTexte = nullptr;
    LiensSuivis m_suivi;
    // The cell and direction last followed: what moved while the window was hidden starts it over
    // in the writing direction, as a move in view does.
    int m_colonne = 1;
    int m_ligne = 1;
    Sens m_sens = Sens::Horizontal;
    bool m_inverse = false;
    std::optional<Emplacement> m_place;
    // The last failure of a recording, shown at the next opening.
    QString m_erreurBase;
};
