#pragma once

#include <QPoint>
#include <QString>

class QMouseEvent;
class QWidget;
class TLabel;
class TPanel;
class TSpeedButton;

// The look shared by the program's frameless secondary windows (the definitions window and the
// assistant): the grey-blue background and Tahoma font, a header band with the "Déplacement"
// button at the left, a bold italic white title, and the close button on its red panel at the
// right. The window keeps the pieces as its own members and binds them in its event table.
struct EnteteFenetreOutil
{
    TSpeedButton *deplacement = nullptr;
    TLabel *titre = nullptr;
    TPanel *panneauFermer = nullptr;
    TSpeedButton *fermer = nullptr;

    // Gives the window that look and makes the pieces, in that order, on it: the title's text and
    // top-left corner, and the left edge of the close panel.
    static EnteteFenetreOutil Construire(QWidget *fenetre, const QString &titre, QPoint positionTitre, int xFermer);
    // Its move button drags the window: for the tool windows, which have no handler of their own for it.
    void LierDeplacement(QWidget *fenetre) const;
    // A press on the window's own surface, off its controls, drags it as its move button does.
    static void DeplacerParSurface(QWidget *fenetre, const QMouseEvent &event);
};
