#pragma once

#include "core/Recuperation.h"

#include <QFuture>
#include <QObject>

#include <memory>

class DocumentDefinitions;
class ModeleGrille;
class QTimer;
class TForm1;
class TLabel;
class TPanel;

// Nothing lost on a crash or a close: the work kept in a recovery file a few seconds after each
// change, written off the UI thread, and offered back at the next start. Its notice sits in the
// header band, in the file name's place.
class RepriseTravail : public QObject
{
    Q_OBJECT
public:
    RepriseTravail(TForm1 &form, ModeleGrille &modele, DocumentDefinitions &definitions, TPanel *entete,
                   TLabel *labelFichier);
    ~RepriseTravail() override;

    // Shown while the unsaved work cannot be kept in its recovery file, saying why.
    TLabel *AvisRecuperation = nullptr;

    // After the start-up: offers the oldest work an ended copy left unsaved, then keeps this copy's
    // own recovery file.
    void DemarrerRecuperation();
    // Every change of the grid or the clues ends here: the recovery file follows a few seconds later.
    void TravailModifie();
    // What was just saved or loaded, which a recovery no longer needs to keep.
    void GrilleEnregistree();
    void DefinitionsEnregistrees();
    // Other names for the same work are nothing to keep for: only its content can be unsaved.
    void FichiersFixes(const QString &grille, const QString &definitions);
    // At a normal close: the file goes when nothing differs from what was saved, else it is brought
    // up to date.
    void TerminerRecuperation();

private:
    Recuperation::Travail TravailActuel() const;
    void RestaurerTravail(const Recuperation::Travail &travail);
    void EcrireRecuperation();
    // The recovery's failure in the header band, or the band cleared when `raison` is empty.
    void SignalerRecuperation(const QString &raison);

    TForm1 &m_form;
    ModeleGrille &m_modele;
    DocumentDefinitions &m_definitions;
    TLabel *m_labelFichier;
    // Shared with the write in progress, which may outlive a close that does not wait for it.
    std::shared_ptr<Recuperation> m_recuperation;
    QTimer *m_minuterie = nullptr;
    QFuture<void> m_ecriture;
    // The work as last saved or loaded (the grid and the clues each at their own moment).
    Recuperation::Travail m_travailEnregistre;
};
