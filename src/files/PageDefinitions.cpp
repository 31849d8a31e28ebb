// The page "Ecriture des Définitions": the reference copy of the clue text.
#include "app/Unit1.h"

#include "TexteDefinitions.h"
#include "app/Couleurs.h"
#include "platform/Apparence.h"
#include "platform/RichEdit.h"

#include <QVBoxLayout>

void TForm1::CreerPageLD()
{
    Memo = new TRichEdit(LD);
    Memo->setFont(Police(QStringLiteral("MS Sans Serif"), 13, Graisse::Grasse));
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QPalette p = Memo->palette();
    p.setColor(QPalette::Base, Couleurs::clAqua);
    p.setColor(QPalette::Text, Couleurs::clWindowText);
    Memo->setPalette(p);
    Memo->SetText(TexteInitialDefinitions());
    auto *remplissage = new QVBoxLayout(LD);
    remplissage->setContentsMargins(0, 0, 0, 0);
    remplissage->addWidget(Memo);
}
