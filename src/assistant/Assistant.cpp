// The construction assistant in the main window: shown and hidden from the toolbar or F2, opened
// beside the window or where it was left, fed a snapshot of the grid and the fill's lists at every
// change, its findings shown for the current cell and as tints of the grid's cells, and a chosen
// word written into its place.
#include "app/Unit1.h"

#include "assistant/DialogueRemplir.h"
#include "assistant/FenetreAssistant.h"
#include "dictionary/ChargementRecherche.h"
#include "dictionary/MenuMesMots.h"
#include "platform/Evenements.h"
#include "platform/RaccourciClavier.h"
#include "platform/SpeedButton.h"
#include "platform/ToolBar.h"
#include "platform/StringGrid.h"

#include <QFontInfo>

namespace {
const QColor FondEchec(196, 160, 255);

bool Contient(const Emplacement &place, int colonne, int ligne)
{
    for (int i = 0; i < place.longueur; ++i)
        if (place.Colonne(i) == colonne && place.Ligne(i) == ligne)
            return true;
    return false;
}
} // namespace

void TForm1::AssistantClick(TObject *)
{
    if (AssistantVisible()) {
        FermerAssistant();
        return;
    }
    CreerAssistant();
    Assistant->move(PlaceACote(Assistant, FenetreAssistant::PlaceMemorisee()));
    Assistant->show();
    MettreAJourFond();
    AnalyserAssistant();
}

// Made at the first opening, which keeps it out of the start-up.
void TForm1::CreerAssistant()
{
    if (Assistant)
        return;
    Assistant = new FenetreAssistant(this);
    Assistant->AgrandirTexte(QFontInfo(Grille->font()).pixelSize());
    Lier(new TRaccourciClavier(QKeyCombination(Qt::Key_F2), Assistant), &TRaccourciClavier::Active, this,
         [this] { AssistantClick(BoutonAssistant); });
    Lier(Assistant->BB3, &QToolButton::clicked, this, [this] { FermerAssistant(); });
    Lier(Assistant, &FenetreAssistant::Analysee, this, [this] { AssistantAnalyse(); });
    Lier(Assistant, &FenetreAssistant::MenuMot, this,
         [this](const QPoint &global, const QByteArray &mot) { MenuMots->Montrer(Assistant, global, mot); });
    Lier(Assistant, &FenetreAssistant::MotChoisi, this, [this](const Emplacement &emplacement, const QByteArray &mot) {
        PlacerMot(emplacement, mot);
        // Typing goes on in the grid.
        activateWindow();
        Grille->setFocus();
    });
}

bool TForm1::AssistantVisible() const
{
    return Assistant && Assistant->isVisible();
}

void TForm1::FermerAssistant()
{
    Assistant->hide();
    MettreAJourFond();
}

void TForm1::AnalyserAssistant()
{
    if (!AssistantVisible())
        return;
    if (!Chargement->Pret()) {
        Chargement->Lancer();
        Assistant->Annoncer(QStringLiteral("Chargement des listes…"));
        return;
    }
    if (!Chargement->Dictionnaire()) {
        Assistant->Annoncer(QStringLiteral("Mémoire insuffisante pour charger les listes"));
        return;
    }
    Assistant->Analyser(LireCases(), Chargement->Dictionnaire(), DialogueRemplir::ListesEnregistrees());
}

void TForm1::AssistantAnalyse()
{
    Grille->update();
    Assistant->Afficher(Grille->Col(), Grille->Row());
}

// The grid paints as it always did unless the assistant is shown or a failed fill points at a place.
void TForm1::MettreAJourFond()
{
    if (AssistantVisible() || EmplacementEchec)
        Grille->SetBackground([this](int colonne, int ligne) { return FondGrille(colonne, ligne); });
    else
        Grille->SetBackground({});
}

QColor TForm1::FondGrille(int colonne, int ligne) const
{
    if (EmplacementEchec && Contient(*EmplacementEchec, colonne, ligne))
        return FondEchec;
    return AssistantVisible() ? Assistant->Fond(colonne, ligne) : QColor();
}
