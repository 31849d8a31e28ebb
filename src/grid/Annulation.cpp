// Undo and redo of the grid: the stack of steps, its shortcuts and buttons, and what the steps read
// and restore on the form.
#include "app/Unit1.h"

#include "CommandeEtatTaille.h"
#include "CommandeGrille.h"
#include "core/ModeleGrille.h"
#include "dictionary/PlacementMot.h"
#include "platform/Application.h"
#include "platform/StringGrid.h"

#include <QKeyEvent>
#include <QUndoStack>

#include <memory>

namespace {

// Far beyond an evening's typing, and bounded: the oldest steps go first.
constexpr int PasAnnulables = 10000;

enum class Raccourci { Aucun, Annuler, Retablir };

// Ctrl+Z undoes; Ctrl+Y and Ctrl+Shift+Z redo. Other modifiers (AltGr types characters) leave the key alone.
Raccourci RaccourciDe(const QKeyEvent *e)
{
    const Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (e->key() == Qt::Key_Z && mods == Qt::ControlModifier)
        return Raccourci::Annuler;
    if ((e->key() == Qt::Key_Y && mods == Qt::ControlModifier)
        || (e->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)))
        return Raccourci::Retablir;
    return Raccourci::Aucun;
}

} // namespace

void TForm1::CreerAnnulations()
{
    Annulations = new QUndoStack(this);
    Annulations->setUndoLimit(PasAnnulables);
    // The grid's keys pass here first, so that a shortcut never reaches its editing.
    Grille->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *objet, QEvent *e)
{
    if (objet != Grille || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease))
        return QWidget::eventFilter(objet, e);
    const auto *touche = static_cast<QKeyEvent *>(e);
    if (e->type() == QEvent::KeyRelease) {
        // The key of a shortcut comes up without its modifiers when they were let go first: it still
        // belongs to the shortcut, never to the key-release rule.
        if (!m_touchesRaccourci.contains(touche->key()))
            return false;
        if (!touche->isAutoRepeat())
            m_touchesRaccourci.remove(touche->key());
        return true;
    }
    const Raccourci raccourci = RaccourciDe(touche);
    if (raccourci == Raccourci::Aucun)
        return false;
    m_touchesRaccourci.insert(touche->key());
    if (raccourci == Raccourci::Annuler)
        Application->Executer([this] { AnnulerClick(this); });
    else
        Application->Executer([this] { RetablirClick(this); });
    return true;
}

void TForm1::AnnulerClick(TObject *)
{
    Annulations->undo();
}

void TForm1::RetablirClick(TObject *)
{
    Annulations->redo();
}

void TForm1::AppliquerCases(const QList<ChangementCase> &changements, const QString &libelle)
{
    Annulations->push(new CommandeGrille(*Modele, *Grille, libelle, changements, Curseur(), Curseur()));
}

void TForm1::PlacerMot(const Emplacement &emplacement, QByteArrayView mot)
{
    const QList<QString> textes = CasesAvecMot(Modele->Cases(), emplacement, mot);
    QList<ChangementCase> changements;
    for (int i = 0; i < emplacement.longueur; ++i)
        changements.append({emplacement.Colonne(i), emplacement.Ligne(i), textes[i]});
    AppliquerCases(changements, QStringLiteral("Mot placé"));
}

void TForm1::RemplacerGrille(const QString &libelle, const std::function<RemplacementGrille(QUndoCommand &)> &preparer)
{
    auto etape = std::make_unique<QUndoCommand>(libelle);
    const QPoint curseur = Curseur();
    // Takes the form's state before `preparer` changes it.
    new CommandeEtatTaille(NbColonnes, NbLignes, *Grille2, *Grille3, etape.get());
    const RemplacementGrille grille = preparer(*etape);
    new CommandeGrille(*Modele, *Grille, grille, curseur, etape.get());
    Annulations->push(etape.release());
}
