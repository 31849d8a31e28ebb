// The word check: a word against the list of its length, then its further occurrences.
#include "app/Unit1.h"

#include "Capitales.h"
#include "LectureListe.h"
#include "ListesMots.h"
#include "core/Ansi1252.h"
#include "platform/Edit.h"
#include "platform/ListeEdit.h"

void TForm1::VerifClick(TObject *Sender)
{
    MotVerifie = VersAnsi(Edit3->Text());
    RichEdit2->Clear();
    const auto valable = [](qsizetype longueur) { return longueur >= LongueurMinimale && longueur <= LongueurMaximale; };
    if (valable(MotVerifie.size())) {
        RichEdit2->SetAnsiText(LireListeMots(int(MotVerifie.size())));
        // The lists hold capitals without accents: a word not found as typed is looked for with its
        // accents folded as its case was ("ÎLE" finds ILE, "ŒUF" OEUF).
        const QByteArray sansAccents = VersAnsi(CapitalesDesListes(Edit3->Text()));
        if (sansAccents != MotVerifie && valable(sansAccents.size()) && RichEdit2->FindText(MotVerifie, 0) < 0) {
            MotVerifie = sansAccents;
            RichEdit2->SetAnsiText(LireListeMots(int(MotVerifie.size())));
        }
        RoutineClick(Sender);
        return;
    }
    Edit1->SetText(QStringLiteral("Une seule lettre!!!"));
    Edit2->SetText(QStringLiteral("0"));
    RichEdit1->Clear();
}

void TForm1::RoutineClick(TObject *)
{
    RichEdit1->Clear();
    // The search goes on after the last match; with no match selected, from the top.
    const qsizetype depart = RichEdit2->SelLength() > 0 ? RichEdit2->SelStart() + RichEdit2->SelLength() : 0;
    const qsizetype trouve = RichEdit2->FindText(MotVerifie, depart);
    const QString longueur = QString::number(MotVerifie.size());
    if (trouve < 0) {
        Edit1->SetText(QStringLiteral("Ce Mot n'existe pas!!!"));
        Edit2->SetText(longueur);
        RichEdit1->SetAnsiText(RichEdit2->AnsiText());
        return;
    }
    RichEdit2->setFocus();
    RichEdit2->SetSelStart(trouve);
    RichEdit2->SetSelLength(MotVerifie.size());
    Edit1->SetText(QStringLiteral("Ce Mot existe bien!!!"));
    Edit2->SetText(longueur);
    RichEdit1->AddLine(DepuisAnsi(MotVerifie));
}
