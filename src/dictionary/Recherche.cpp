// The word finder: a search as the user types, the slot through the grid's current cell, and a
// chosen word written into that slot.
#include "app/Unit1.h"

#include "app/Couleurs.h"

#include "ChargementRecherche.h"
#include "ModeleResultats.h"
#include "core/Exception.h"
#include "dictionary/DictionnaireRecherche.h"
#include "dictionary/Motif.h"
#include "dictionary/PlacementMot.h"
#include "dictionary/Tirage.h"
#include "platform/Apparence.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/ListeResultats.h"
#include "platform/PageControl.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// A message where the count stands: yellow reads on the panel's blue.
void Annoncer(TLabel *label, const QString &texte, bool erreur)
{
    label->SetFontColor(erreur ? QColor(255, 236, 64) : Couleurs::clBlack);
    label->setText(texte);
}

} // namespace

void TForm1::OngletChange()
{
    // Loading starts only once the page TMC is the one shown.
    if (PC->currentWidget() == TMC)
        Chargement->Lancer();
}

void TForm1::RechercherMots()
{
    const QString texte = EditRecherche->Text();
    // Until the lists are loaded, loading is started and the list emptied. A waiting message is
    // shown only when something is typed.
    if (!Chargement->Pret()) {
        Chargement->Lancer();
        Resultats->Remplacer(nullptr, {});
        Annoncer(LabelNombre, texte.isEmpty() ? QString() : QStringLiteral("Chargement des listes…"), false);
        return;
    }
    const std::shared_ptr<const DictionnaireRecherche> &dictionnaire = Chargement->Dictionnaire();
    // A finished load with no dictionary is reported as an error, and the results already listed
    // stay as they were.
    if (!dictionnaire) {
        Annoncer(LabelNombre, QStringLiteral("Mémoire insuffisante pour chercher dans les listes"), true);
        return;
    }
    const SourcesRecherche sources{CaseNomsPropres->isChecked(), CaseAbreviations->isChecked()};
    QString erreur;
    QList<MotTrouve> trouves;
    // The search runs whatever the reading of the text gave. An error message, when there is one,
    // takes the count's place below.
    if (RadioAnagramme->isChecked()) {
        const Tirage tirage = Tirage::Lire(texte);
        erreur = tirage.erreur;
        trouves = RechercheMots::ParAnagramme(dictionnaire->Index(), tirage, sources);
    } else {
        const Motif motif = Motif::Lire(texte);
        erreur = motif.Erreur();
        trouves = RechercheMots::ParMotif(dictionnaire->Index(), motif, sources);
    }
    Resultats->Remplacer(dictionnaire, std::move(trouves));
    // The first result becomes current, so the list has a row to start from.
    if (Resultats->Nombre())
        ListeResultats->setCurrentIndex(Resultats->index(0));
    if (!erreur.isEmpty())
        Annoncer(LabelNombre, erreur, true);
    else
        Annoncer(LabelNombre, texte.isEmpty() ? QString() : RechercheMots::TexteNombre(Resultats->Nombre()), false);
}

void TForm1::ChercherClick(TObject *)
{
    const CasesGrille cases = LireCases();
    const Sens sens = Modele->SensEcriture();
    // The slot is taken through the grid's current cell, in the writing direction the model holds.
    const std::optional<Emplacement> emplacement = cases.EmplacementPar(Grille->Col(), Grille->Row(), sens);
    if (!emplacement)
        throw Exception(QStringLiteral("Aucun mot %1 ne passe par la case courante : c'est une case noire, "
                                       "ou une case seule entre des cases noires ou le bord")
                            .arg(sens == Sens::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical")));
    // A slot longer than the longest listed word is refused before any search, with a message
    // giving both lengths.
    if (emplacement->longueur > IndexMots::LongueurMaximum)
        throw Exception(QStringLiteral("Le mot %1 de la case courante a %2 cases : les listes n'ont pas de mot de plus "
                                       "de %3 lettres")
                            .arg(sens == Sens::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"))
                            .arg(emplacement->longueur)
                            .arg(IndexMots::LongueurMaximum));
    // This is set only here. ResultatChoisi writes the chosen word into this slot, even if another
    // cell has become current since.
    EmplacementCherche = emplacement;
    // Pattern mode is set before the text, so RechercherMots reads the slot's pattern as a pattern
    // and not as a draw.
    RadioMotif->setChecked(true);
    EditRecherche->SetText(MotifEmplacement(cases, *emplacement));
    RechercherMots();
    PC->SetActivePage(TMC);
    ListeResultats->setFocus();
}

void TForm1::ResultatChoisi(const QModelIndex &index)
{
    if (!EmplacementCherche)
        throw Exception(QStringLiteral("Aucun emplacement choisi : placez-vous sur une case de la grille et "
                                       "faites Ctrl+F (ou « Chercher »), le mot choisi ira dans son emplacement"));
    PlacerMot(*EmplacementCherche, index.data(ModeleResultats::RoleMot).toByteArray());
    PC->SetActivePage(Mot);
    Grille->setFocus();
}

void TForm1::PlacerMot(const Emplacement &emplacement, QByteArrayView mot)
{
    // CasesAvecMot throws before any change is built, so a word that does not fit leaves the grid
    // untouched. The texts go to AppliquerCases one per cell, in slot order.
    const QList<QString> textes = CasesAvecMot(LireCases(), emplacement, mot);
    QList<ChangementCase> changements;
    for (int i = 0; i < emplacement.longueur; ++i)
        changements.append({emplacement.Colonne(i), emplacement.Ligne(i), textes[i]});
    AppliquerCases(changements, QStringLiteral("Mot placé"));
}
