// The word check's controls on page "Dictionaire +Taille du Mots-croisés".
#include "app/Unit1.h"

#include "app/Couleurs.h"
#include "core/DossierListes.h"
#include "platform/Apparence.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/ListeEdit.h"
#include "platform/Panel.h"

#include <QPushButton>

namespace {

// Sizes the label to its text on one line, so a label that must wrap is resized by its caller
// afterwards.
TLabel *Etiquette(const QString &texte, const QFont &police, QWidget *parent, QPoint position)
{
    auto *etiquette = new TLabel(texte, parent);
    etiquette->setFont(police);
    etiquette->SetFontColor(Couleurs::clBlack);
    etiquette->move(position);
    etiquette->adjustSize();
    return etiquette;
}

} // namespace

void TForm1::CreerControlesVerification()
{
    const QFont police = Police(QStringLiteral("MS Sans Serif"), 11, Graisse::Grasse);

    Label3 = Etiquette(QStringLiteral("Verification et Taille du mot"), police, Panel4, {306, 16});
    Label4 = Etiquette(QStringLiteral("Entrez ci-dessous 1 mot à vérifier"),
                       Police(QStringLiteral("MS Sans Serif"), 13, Graisse::Grasse), Panel3, {8, 16});

    Edit3 = new TEdit(QStringLiteral("ESSAI"), Panel3);
    Edit3->setGeometry(48, 48, 161, 21);
    Edit3->setFont(police);
    Edit3->SetUpperCase(true);
    Edit3->setMaxLength(DossierListes::LongueurMaximale);

    Verif = new QPushButton(QStringLiteral("Lancer la vérification"), Panel3);
    Verif->setGeometry(48, 81, 161, 25);
    Verif->setFont(police);
    // A focused button is pressed with Enter as well as with the space bar.
    Verif->setAutoDefault(true);

    Label6 = Etiquette(QStringLiteral("* Au lieu d'un Mot, entrez entre \"1 et 15\" espaces vous permettra de voir "
                                      "tous les mots de \"x\" lettres."),
                       Police(QStringLiteral("MS Sans Serif"), 11), Panel3, {8, 144});
    // With wrapping on, the label keeps a width of 236 and takes the height its text needs at that
    // width.
    Label6->setWordWrap(true);
    Label6->resize(236, Label6->heightForWidth(236));

    // Looping over the members' addresses lets one body both create each box and store it in Edit1
    // or Edit2.
    for (TEdit **edit : {&Edit1, &Edit2}) {
        *edit = new TEdit(QString(), Panel4);
        (*edit)->setFont(police);
        (*edit)->SetColors(Couleurs::clBlack, Couleurs::clAqua);
    }
    Edit1->setGeometry(304, 32, 137, 21);
    // Edit1 spans x 304 to 441 and Edit2 starts at 440, so together they match RichEdit1's span of
    // 304 to 465.
    Edit2->setGeometry(440, 32, 25, 21);

    RichEdit1 = new TListeEdit(Panel4);
    // RichEdit1 covers y 56 to 721, which encloses RichEdit2 (y 168 to 385) and Routine (y 416 to
    // 433).
    RichEdit1->setGeometry(304, 56, 161, 665);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit2 = new TListeEdit(Panel4);
    RichEdit2->setGeometry(304, 168, 161, 217);
    RichEdit2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit2->SetText(QStringLiteral("RichEdit2"));
    for (TListeEdit *liste : {RichEdit1, RichEdit2}) {
        liste->setFont(police);
        liste->SetColors(Couleurs::clWindow, Couleurs::clBlack);
    }

    Routine = new QPushButton(QStringLiteral("Routine"), Panel4);
    Routine->setGeometry(368, 416, 33, 17);
    Routine->setFont(police);
    Routine->setAutoDefault(true);

    // Labels lie under every other control; the result list covers the working list and Routine,
    // which the user reaches with the Tab key only.
    for (QWidget *controle : {Label3, Label4, Label6})
        controle->lower();
    // Each raise() puts its widget above its siblings, so RichEdit1, raised last, ends on top. The
    // explicit element type is needed because the list mixes pointer types.
    for (QWidget *controle : std::initializer_list<QWidget *>{Routine, RichEdit2, Panel3, Edit1, Edit2, RichEdit1})
        controle->raise();

    // Tab order: Verif, Edit3, then the size controls in their own order, then the panel's boxes.
    QList<QWidget *> ordre{Verif, Edit3};
    // Walks the focus chain once round from the form, adding in chain order each tab-focusable
    // widget inside Panel3 that is not listed yet.
    for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (Panel3->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !ordre.contains(w))
            ordre.append(w);
    ordre += {Edit1, Edit2, RichEdit1, RichEdit2, Routine};
    // Calling setTabOrder on each neighbouring pair chains the whole list, so n widgets take n - 1
    // calls.
    for (qsizetype i = 0; i + 1 < ordre.size(); ++i)
        setTabOrder(ordre[i], ordre[i + 1]);
}
