/*
 * Builds the editor's right-click menu from Qt's standard one. For a misspelt word under the
 * pointer it puts, in front of the standard entries, up to eight suggestions in bold, an entry
 * that adds the word to the personal list, and a separator. It then appends the check toggle and a
 * disabled line with any message about the dictionary. Painting draws the text first, then lets
 * SurlignageOrthographe mark the visible lines whenever the checker is on.
 */
#include "RichEdit.h"

#include "CorrecteurOrthographe.h"
#include "Evenements.h"
#include "SurlignageOrthographe.h"
#include "dictionary/DecoupageMots.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>

namespace {

// Enough to find the word meant without a long menu.
constexpr qsizetype SuggestionsMaximum = 8;

} // namespace

TRichEdit::TRichEdit(QWidget *parent) : TMemo(parent), m_surlignage(new SurlignageOrthographe(this))
{ }

QMenu *TRichEdit::MenuContextuel(const QPoint &position)
{
    QMenu *menu = createStandardContextMenu(position);
    CorrecteurOrthographe &correcteur = CorrecteurOrthographe::Instance();
    // An empty standard menu gives nullptr here, and insertAction then appends at the end.
    QAction *premiere = menu->actions().value(0);

    // The misspelt word under the pointer: its suggestions first, as spelling menus put them.
    QTextCursor mot = cursorForPosition(position);
    const QTextBlock ligne = mot.block();
    const qsizetype colonne = mot.position() - ligne.position();
    const QString texte = ligne.text();
    for (const DecoupageMots::Mot &place : DecoupageMots::Decouper(texte)) {
        // A pointer just after the word's last letter still counts as on it: with debut 3 and
        // longueur 4, columns 3 to 7 match.
        if (colonne < place.debut || colonne > place.debut + place.longueur)
            continue;
        const QString faute = texte.sliced(place.debut, place.longueur);
        // The first word that holds the column decides; a correct word, or the checker switched
        // off, leaves the menu without suggestions.
        if (!correcteur.Actif() || correcteur.Correct(faute))
            break;
        // The cursor captured by the lambdas selects the whole word, so the chosen suggestion
        // takes its place.
        mot.setPosition(ligne.position() + int(place.debut));
        mot.setPosition(ligne.position() + int(place.debut + place.longueur), QTextCursor::KeepAnchor);
        const QStringList suggestions = correcteur.Suggestions(faute).mid(0, SuggestionsMaximum);
        for (const QString &suggestion : suggestions) {
            auto *action = new QAction(suggestion, menu);
            QFont gras = action->font();
            gras.setBold(true);
            action->setFont(gras);
            // Through the paste's path, so the replacement keeps the text's bounds like any entry.
            Lier(action, &QAction::triggered, menu, [this, mot, suggestion] {
                // The edit block makes the whole replacement a single undo step.
                QTextCursor etape = mot;
                etape.beginEditBlock();
                setTextCursor(mot);
                QMimeData remplacement;
                remplacement.setText(suggestion);
                insertFromMimeData(&remplacement);
                etape.endEditBlock();
            });
            menu->insertAction(premiere, action);
        }
        if (suggestions.isEmpty()) {
            auto *aucune = new QAction(QStringLiteral("(aucune suggestion)"), menu);
            aucune->setEnabled(false);
            menu->insertAction(premiere, aucune);
        }
        auto *ajouter = new QAction(QStringLiteral("Ajouter au dictionnaire personnel"), menu);
        // The word is captured by value, because the menu outlives this call.
        Lier(ajouter, &QAction::triggered, menu, [faute] { CorrecteurOrthographe::Instance().Ajouter(faute); });
        menu->insertAction(premiere, ajouter);
        menu->insertSeparator(premiere);
        break;
    }

    menu->addSeparator();
    auto *verifier = menu->addAction(QStringLiteral("Vérifier l'orthographe"));
    verifier->setCheckable(true);
    verifier->setChecked(correcteur.Actif());
    Lier(verifier, &QAction::toggled, menu, [](bool actif) { CorrecteurOrthographe::Instance().FixerActif(actif); });
    // A missing dictionary disables the toggle and gives the reason; only when none is missing is
    // the second message looked for.
    if (const QString absence = correcteur.Absence(); !absence.isEmpty()) {
        verifier->setEnabled(false);
        menu->addAction(absence)->setEnabled(false);
    } else if (const QString illisible = correcteur.ListeIllisible(); !illisible.isEmpty()) {
        menu->addAction(illisible)->setEnabled(false);
    }
    return menu;
}

void TRichEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = MenuContextuel(event->pos());
    // popup() returns at once, so the menu deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TRichEdit::paintEvent(QPaintEvent *event)
{
    TMemo::paintEvent(event);
    // Nothing is marked while the check is off.
    if (!CorrecteurOrthographe::Instance().Actif())
        return;
    QPainter peintre(viewport());
    const QPointF decalage = contentOffset();
    for (QTextBlock ligne = firstVisibleBlock(); ligne.isValid(); ligne = ligne.next()) {
        const QRectF place = blockBoundingGeometry(ligne).translated(decalage);
        // The walk stops at the first line below the repainted area; lines above it, and hidden
        // ones, are skipped.
        if (place.top() > event->rect().bottom())
            break;
        if (ligne.isVisible() && place.bottom() >= event->rect().top())
            m_surlignage->Dessiner(peintre, ligne, place.topLeft(), event->rect().top(), event->rect().bottom(),
                                   textCursor().position());
    }
}
