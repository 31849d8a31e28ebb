#pragma once

#include <QByteArray>
#include <QObject>

class ChargementRecherche;
class DialogueNote;
class QMenu;
class QPoint;
class QWidget;

// The menu that puts a word among the setter's own (search results, the assistant's lists, the
// grid's word): "Ajouter à mes mots", "Noter…", "Bannir ce mot", and the import of a scored list.
// Each change saves the setter's file and rebuilds the search dictionary off the interface
// thread; the views follow when it is ready.
class MenuMesMots : public QObject
{
    Q_OBJECT
public:
    MenuMesMots(ChargementRecherche *chargement, QWidget *fenetre);

    // The menu for a word in capitals; without a word, only the import. Deleted once closed.
    QMenu *Creer(QWidget *parent, const QByteArray &mot);
    // Shows it at a point of the screen, without waiting.
    void Montrer(QWidget *parent, const QPoint &global, const QByteArray &mot);

    // The word joins the setter's words at MesMots::NoteAjout, or at its present score if higher.
    void Ajouter(const QByteArray &mot);
    void Bannir(const QByteArray &mot);
    // Opens the note's window; OK sets the note.
    DialogueNote *Noter(const QByteArray &mot);
    // Asks for a scored list and merges it, then says what it did.
    void Importer();

private:
    ChargementRecherche *m_chargement;
    QWidget *m_fenetre;
};
