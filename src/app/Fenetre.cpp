// Moving the borderless window, maximising it, and the three kinds of help.
#include "Unit1.h"

#include "PlaceFenetreOutil.h"
#include "SiteAuteur.h"
#include "platform/Bureau.h"
#include "platform/MessageDlg.h"
#include "platform/ToolBar.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Handed as it is to ShellExecute, like the author's address below.
const QString FichierAide = QStringLiteral("CarrixC.html");
// The author's page: until one exists, the help page's "À propos" section by default.
const QString AdresseSiteAuteur = QString::fromUtf8(SiteAuteur);

// Joined in MiniAideClick in this order, one per line, into a single information box.
const QString LignesMiniAide[] = {
    QStringLiteral("Un Double-clic Efface une Case."),
    QStringLiteral("La touche $ crée une case noire."),
    QStringLiteral("Ecrire de haut en bas = Bouton FLECHE BAS."),
    QStringLiteral("Ecrire de gauche à droite = Bouton FLECHE DROITE."),
    QStringLiteral("Changer de sens sans rien écrire = touches CTRL+ESPACE."),
    QStringLiteral("Pour changer la taille de la Grille:"),
    QStringLiteral("--------------------------------------------------"),
    QStringLiteral("Horizontalement: Modifier le chiffre '45' par celui de votre choix.(max 45)"),
    QStringLiteral("Verticalement:     Modifier le chiffre '25' par celui de votre choix.(max 25)"),
    QStringLiteral("Et pour finir Cliquer sur 'Validation de la nouvelle Taille.'"),
};

} // namespace

// The four mouse-down handlers (the form's surface, the header panel, the label and the move
// button) each drag the borderless window with the pressed button.
void TForm1::FormMouseDown(TObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    DeplacerFenetre(this, Button);
}

void TForm1::PEnteteMouseDown(TObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    DeplacerFenetre(this, Button);
}

void TForm1::Label7MouseDown(TObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    DeplacerFenetre(this, Button);
}

void TForm1::BDE1MouseDown(TObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    DeplacerFenetre(this, Button);
}

void TForm1::BAD2Click(TObject *)
{
    // A minimised window is left as it is: this button neither restores it nor maximises it.
    if (isMinimized())
        return;
    // Works as a toggle: a maximised window goes back to its normal size, and any other window is
    // maximised.
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void TForm1::BA00Click(TObject *)
{
    ShellExecute(FichierAide);
}

void TForm1::BI0Click(TObject *)
{
    ShellExecute(AdresseSiteAuteur);
}

void TForm1::MiniAideClick(TObject *)
{
    QString texte;
    // Every line ends with a newline, the last one included.
    for (const QString &ligne : LignesMiniAide)
        texte += ligne + u'\n';
    MessageDlg(texte, TMsgDlgType::mtInformation, mbOK);
}

// Gathers what PlaceFenetreOutil needs in desktop coordinates: each screen's available area, the
// main window's frame, the toolbar's rectangle and the tool window's frame size. The other places
// and the grid stay at their defaults, so the window is placed as if it were alone.
QPoint TForm1::PlaceACote(const QWidget *fenetre, const std::optional<QPoint> &memorisee) const
{
    QList<QRect> ecrans;
    for (const QScreen *ecran : QGuiApplication::screens())
        ecrans << ecran->availableGeometry();
    // mapToGlobal turns the toolbar's corner into desktop coordinates so that it compares with the
    // frame geometries.
    const QRect barre(ToolBar1->mapToGlobal(QPoint(0, 0)), ToolBar1->size());
    return PlaceFenetreOutil(ecrans, frameGeometry(), barre, fenetre->frameGeometry().size(), memorisee);
}
