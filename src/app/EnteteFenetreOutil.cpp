/*
 * Gives a frameless tool window its look and header pieces, and lets the window be dragged from
 * its move button or from its bare surface. Construire first sets the window's font, palette and
 * background, then creates the move button, the title label and the close panel as children of the
 * window, with the close button inside that panel, and returns the pointers for the window to
 * keep. LierDeplacement and DeplacerParSurface both hand the pressed mouse button to
 * DeplacerFenetre.
 */
#include "EnteteFenetreOutil.h"

#include "app/Couleurs.h"
#include "platform/Apparence.h"
#include "platform/Bureau.h"
#include "platform/Evenements.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"

#include <QMouseEvent>
#include <QWidget>

EnteteFenetreOutil EnteteFenetreOutil::Construire(QWidget *fenetre, const QString &titre, QPoint positionTitre,
                                                  int xFermer)
{
    fenetre->setFont(Police(QStringLiteral("Tahoma"), 11));
    QPalette p = fenetre->palette();
    // CouleurStockee puts red in the low byte, so 7759954 (0x766852) gives red 82, green 104 and
    // blue 118.
    p.setColor(QPalette::Window, CouleurStockee(7759954));
    fenetre->setPalette(p);
    fenetre->setAutoFillBackground(true);

    EnteteFenetreOutil entete;
    entete.deplacement =
        new TSpeedButton(QStringLiteral(":/images/boutons/BDE1.png"), QStringLiteral("Déplacement"), fenetre);
    entete.deplacement->setGeometry(8, 0, 45, 25);
    entete.titre = new TLabel(titre, fenetre);
    entete.titre->setFont(Police(QStringLiteral("Only When I Do Fonts"), 13, Graisse::Grasse, Pente::Italique));
    entete.titre->SetFontColor(Couleurs::clWhite);
    entete.titre->move(positionTitre);
    // Sized only after the text and the bold italic font are set, so the label fits the title as
    // it is drawn; move sets only the corner.
    entete.titre->adjustSize();
    entete.panneauFermer = new TPanel(fenetre);
    entete.panneauFermer->setGeometry(xFermer, 0, 45, 25);
    // The same rule gives 8421631 (0x8080FF): red 255, green 128, blue 128.
    entete.panneauFermer->SetColor(CouleurStockee(8421631));
    entete.fermer = new TSpeedButton(QStringLiteral(":/images/boutons/BB3.png"), QStringLiteral("Fermer"),
                                     entete.panneauFermer);
    // At the panel's origin with the panel's own 45×25 size, so the button fills the panel.
    entete.fermer->setGeometry(0, 0, 45, 25);
    return entete;
}

void EnteteFenetreOutil::LierDeplacement(QWidget *fenetre) const
{
    Lier(deplacement, &TSpeedButton::MouseDown, fenetre,
         [fenetre](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { DeplacerFenetre(fenetre, b); });
}

void EnteteFenetreOutil::DeplacerParSurface(QWidget *fenetre, const QMouseEvent &event)
{
    // childAt works in window coordinates and returns a widget for a press on any control, which
    // leaves that press to the control.
    if (!fenetre->childAt(event.position().toPoint()))
        DeplacerFenetre(fenetre, event.button());
}
