/*
 * Builds the word menu and carries out its actions by passing the word and a score to the
 * ChargementRecherche given at construction. Creer wires each action to a method of this object.
 * Noter opens a non-modal score dialog, and accepting it sends the result. Importer asks for a
 * file, merges it through the loader and reports the Bilan counts in a message.
 */
#include "MenuMesMots.h"

#include "ChargementRecherche.h"
#include "DialogueNote.h"
#include "dictionary/MesMots.h"
#include "platform/Evenements.h"
#include "platform/FileDialog.h"
#include "platform/MessageDlg.h"

#include <QMenu>

#include <algorithm>

MenuMesMots::MenuMesMots(ChargementRecherche *chargement, QWidget *fenetre)
    : QObject(fenetre), m_chargement(chargement), m_fenetre(fenetre)
{ }

QMenu *MenuMesMots::Creer(QWidget *parent, const QByteArray &mot)
{
    auto *menu = new QMenu(parent);
    // Each call makes a new menu, and deleting it on close keeps repeated right-clicks from piling
    // menus up.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!mot.isEmpty()) {
        Lier(menu->addAction(QStringLiteral("Ajouter à mes mots")), &QAction::triggered, this,
             [this, mot] { Ajouter(mot); });
        Lier(menu->addAction(QStringLiteral("Noter…")), &QAction::triggered, this, [this, mot] { Noter(mot); });
        Lier(menu->addAction(QStringLiteral("Bannir ce mot")), &QAction::triggered, this, [this, mot] { Bannir(mot); });
        menu->addSeparator();
    }
    Lier(menu->addAction(QStringLiteral("Importer une liste notée…")), &QAction::triggered, this,
         [this] { Importer(); });
    return menu;
}

void MenuMesMots::Montrer(QWidget *parent, const QPoint &global, const QByteArray &mot)
{
    Creer(parent, mot)->popup(global);
}

void MenuMesMots::Ajouter(const QByteArray &mot)
{
    // Takes the higher of NoteAjout and the current score, so a word at 85 stays at 85 while one
    // at 40 rises to 70.
    m_chargement->Noter(mot, std::max(MesMots::NoteAjout, m_chargement->NoteDe(mot)));
}

void MenuMesMots::Bannir(const QByteArray &mot)
{
    m_chargement->Noter(mot, 0);
}

DialogueNote *MenuMesMots::Noter(const QByteArray &mot)
{
    const int note = m_chargement->NoteDe(mot);
    // A negative NoteDe, treated here as no score yet, opens the dialog at NoteAjout.
    auto *dialogue = new DialogueNote(mot, note < 0 ? MesMots::NoteAjout : note, m_fenetre);
    Lier(dialogue, &QDialog::accepted, this,
         [this, dialogue] { m_chargement->Noter(dialogue->Mot(), dialogue->Note()); });
    dialogue->open();
    return dialogue;
}

void MenuMesMots::Importer()
{
    TOpenDialog dialogue;
    dialogue.Title = QStringLiteral("Importer une liste notée");
    dialogue.Filter = QStringLiteral("Listes notées|*.txt;*.csv|Tous les fichiers|*");
    if (!dialogue.Execute())
        return;
    const MesMots::Bilan bilan = m_chargement->Importer(dialogue.FileName);
    QString texte = QStringLiteral("%1 mot(s) ajouté(s) à mes mots.").arg(bilan.ajoutes);
    // The rescale line shows only when the list was not on 0–100, for example a list whose notes
    // top out at 60.
    if (bilan.echelle != MesMots::NoteMax)
        texte += QStringLiteral("\nLes notes, lues de 0 à %1, sont ramenées de 0 à %2.")
                     .arg(bilan.echelle)
                     .arg(MesMots::NoteMax);
    if (bilan.dejaPresents > 0)
        texte += QStringLiteral("\n%1 mot(s) déjà dans mes mots gardent leur note.").arg(bilan.dejaPresents);
    if (bilan.horsGrille > 0)
        texte += QStringLiteral("\n%1 mot(s) de moins de 2 ou de plus de 15 lettres laissés de côté.")
                     .arg(bilan.horsGrille);
    MessageDlg(texte, TMsgDlgType::mtInformation, mbOK);
}
