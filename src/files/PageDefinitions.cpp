// The page "Ecriture des Définitions": the reference copy of the clue text.
#include "app/Unit1.h"

#include "DocumentDefinitions.h"
#include "TexteDefinitions.h"
#include "app/Couleurs.h"
#include "platform/Apparence.h"
#include "platform/RichEdit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Builds page LD: the clue editor fills it, with a row of tools below. The document is made here,
// and the editor gets the document's text before its limits are set.
void TForm1::CreerPageLD()
{
    Memo = new TRichEdit(LD);
    Memo->setFont(Police(QStringLiteral("MS Sans Serif"), 13, Graisse::Grasse));
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The palette is copied, changed and set back; Base colours the editing area.
    QPalette p = Memo->palette();
    p.setColor(QPalette::Base, Couleurs::clAqua);
    p.setColor(QPalette::Text, Couleurs::clWindowText);
    Memo->setPalette(p);
    Definitions = new DocumentDefinitions(this);
    // The editor starts with the document's start text.
    Memo->SetText(Definitions->Texte());
    // These are the bounds that DepassementDefinitions checks, so this editor enforces the same
    // rule as loads and saves.
    Memo->SetLimites(CaracteresMaximumDefinitions, LigneMaximaleDefinitions);
    // Under the editor: the clue template of the grid and the check of the clues against it.
    auto *outils = new QWidget(LD);
    BoutonModele = new QPushButton(QStringLiteral("Modèle"), outils);
    BoutonModele->setToolTip(QStringLiteral("Insère au curseur le modèle des définitions de la grille "
                                            "(remplace le texte de départ encore vide)"));
    ChiffresRomains = new QCheckBox(QStringLiteral("Lignes en chiffres romains"), outils);
    VerifierDefinitions = new QPushButton(QStringLiteral("Vérifier les définitions"), outils);
    VerifierDefinitions->setToolTip(QStringLiteral("Compare les définitions aux mots de la grille"));
    auto *rangee = new QHBoxLayout(outils);
    rangee->setContentsMargins(4, 2, 4, 2);
    rangee->addWidget(BoutonModele);
    rangee->addWidget(ChiffresRomains);
    // Keeps the check button apart from the template controls it works with.
    rangee->addSpacing(16);
    rangee->addWidget(VerifierDefinitions);
    rangee->addStretch(1);

    // With no margins and stretch 1 on the editor, the editor takes all the page's height except
    // the tool row's natural height.
    auto *remplissage = new QVBoxLayout(LD);
    remplissage->setContentsMargins(0, 0, 0, 0);
    remplissage->setSpacing(0);
    remplissage->addWidget(Memo, 1);
    remplissage->addWidget(outils);
}
