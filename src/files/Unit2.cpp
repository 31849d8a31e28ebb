/*
 * Builds the definitions window, a frameless top-level editor of the clue text. FenetreDefinitions
 * makes it on first demand, and it is tracked through the global Form2, which the constructor sets
 * and the destructor clears while it still names this window. Its editor takes the start text and
 * the same limits as the page's editor. Edits mark the work changed, and the close button hands
 * the text to the document. Presses on the window's surface or on its move button drag the window.
 */
#include "Unit2.h"

#include "DocumentDefinitions.h"
#include "TexteDefinitions.h"
#include "app/Couleurs.h"
#include "app/EnteteFenetreOutil.h"
#include "app/RepriseTravail.h"
#include "app/Unit1.h"
#include "platform/Apparence.h"
#include "platform/Application.h"
#include "platform/Bureau.h"
#include "platform/Evenements.h"
#include "platform/MessageDlg.h"
#include "platform/RichEdit.h"
#include "platform/SpeedButton.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

TForm2 *Form2 = nullptr;

TForm2 *FenetreDefinitions()
{
    // The constructor stores itself in Form2, so the result of new need not be kept.
    if (!Form2)
        new TForm2;
    return Form2;
}

TForm2::TForm2(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Set first, so Form2 names this window even while the rest is still being built.
    Form2 = this;
    // Closing the definitions window only hides it; it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Form2"));
    resize(844, 580);
    const EnteteFenetreOutil entete = EnteteFenetreOutil::Construire(
        this, QStringLiteral("VOS DEFINITIONS PEUVENT-ETRE ECRITENT ICI OU COMME SUR LA PAGE PRINCIPALE"),
        QPoint(112, 13), 792);
    BDE1 = entete.deplacement;
    Label4 = entete.titre;
    PanQ = entete.panneauFermer;
    BB3 = entete.fermer;

    Memo = new TRichEdit(this);
    Memo->setGeometry(8, 31, 829, 540);
    Memo->setFont(Police(QStringLiteral("MS Sans Serif"), 11));
    Memo->SetText(TexteInitialDefinitions());
    Memo->SetLimites(CaracteresMaximumDefinitions, LigneMaximaleDefinitions);
    QPalette pm = Memo->palette();
    pm.setColor(QPalette::Base, Couleurs::clAqua);
    Memo->setPalette(pm);
    Memo->setFrameStyle(QFrame::Panel | QFrame::Raised);

    TableEvenements();
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::TableEvenements()
{
    Lier(BB3, &QToolButton::clicked, this, [this] { BB3Click(BB3); });
    Lier(BDE1, &TSpeedButton::MouseDown, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers s, QPoint p) {
        BDE1MouseDown(BDE1, b, s, p.x(), p.y());
    });
    Lier(Memo, &TMemo::Ajuste, this, [](const QString &avis) { MessageDlg(avis, TMsgDlgType::mtInformation, mbOK); });
    // Edits here only mark the work as changed, and only once the main form exists.
    Lier(Memo, &QPlainTextEdit::textChanged, this, [] {
        if (Form1)
            Form1->Reprise->TravailModifie();
    });
}

void TForm2::mousePressEvent(QMouseEvent *event)
{
    // Presses that a control let through are not on the window's own surface.
    const QPoint pos = event->position().toPoint();
    // A press on a child control is left to that control.
    if (childAt(pos))
        return;
    Application->Executer([&] { FormMouseDown(this, event->button(), event->modifiers(), pos.x(), pos.y()); });
}

void TForm2::showEvent(QShowEvent *event)
{
    if (!m_placee) {
        // Set before the move, so later shows keep the place the user left it.
        m_placee = true;
        if (const QScreen *ecran = QGuiApplication::primaryScreen()) {
            const QRect bureau = ecran->availableGeometry();
            move(bureau.center() - rect().center());
        }
    }
    QWidget::showEvent(event);
}

void TForm2::BB3Click(TObject *)
{
    // The editor's text goes to the document before the window closes, which only hides it.
    Form1->Definitions->FixerTexte(Memo->Text());
    close();
}

void TForm2::FormMouseDown(TObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    DeplacerFenetre(this, Button);
}

void TForm2::BDE1MouseDown(TObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    DeplacerFenetre(this, Button);
}
