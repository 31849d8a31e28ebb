/*
 * Joins the word finder's controls to the shared dictionary loader and to the main form. A search
 * reads the edit box either as a pattern or as a draw of letters, fills the results model, and
 * shows a count or an error in the label; before the dictionary is ready, it only starts the load.
 * ChercherClick and ChercherEmplacement fill the box from a grid slot and remember that slot.
 * ResultatChoisi later writes the chosen word into it through the form.
 */
#include "ChercheurMots.h"

#include "app/Unit1.h"

#include "app/Couleurs.h"

#include "ChargementRecherche.h"
#include "MenuMesMots.h"
#include "ModeleResultats.h"
#include "core/Exception.h"
#include "core/ModeleGrille.h"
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

ChercheurMots::ChercheurMots(TForm1 &form, ChargementRecherche &chargement, QWidget *page)
    : QObject(&form), m_form(form), m_chargement(chargement)
{
    CreerControles(page);
}

void ChercheurMots::OngletChange()
{
    // Only the page that holds the finder starts the load, so the lists are indexed only once that
    // page is shown.
    if (m_form.PC->currentWidget() == m_form.TMC)
        m_chargement.Lancer();
}

void ChercheurMots::RechercherMots()
{
    const QString texte = EditRecherche->Text();
    // When not ready, Lancer is called (it does nothing if already started), the results are
    // cleared, and the loading message appears only when there is text to search.
    if (!m_chargement.Pret()) {
        m_chargement.Lancer();
        Resultats->Remplacer(nullptr, {});
        Annoncer(LabelNombre, texte.isEmpty() ? QString() : QStringLiteral("Chargement des listes…"), false);
        return;
    }
    const std::shared_ptr<const DictionnaireRecherche> &dictionnaire = m_chargement.Dictionnaire();
    // A loader that is ready but has a null dictionary means the build ran out of memory.
    if (!dictionnaire) {
        Annoncer(LabelNombre, QStringLiteral("Mémoire insuffisante pour chercher dans les listes"), true);
        return;
    }
    const SourcesRecherche sources{CaseNomsPropres->isChecked(), CaseAbreviations->isChecked()};
    QString erreur;
    QList<MotTrouve> trouves;
    if (RadioAnagramme->isChecked()) {
        const Tirage tirage = Tirage::Lire(texte);
        // The results are shown even when the text had a reading error; the error then takes the
        // count's place in the label.
        erreur = tirage.erreur;
        trouves = RechercheMots::ParAnagramme(dictionnaire->Index(), tirage, sources);
    } else {
        const Motif motif = Motif::Lire(texte);
        erreur = motif.Erreur();
        trouves = RechercheMots::ParMotif(dictionnaire->Index(), motif, sources);
    }
    Resultats->Remplacer(dictionnaire, std::move(trouves));
    // The first result is selected so that the keyboard can move through the list at once.
    if (Resultats->Nombre())
        ListeResultats->setCurrentIndex(Resultats->index(0));
    if (!erreur.isEmpty())
        Annoncer(LabelNombre, erreur, true);
    else
        Annoncer(LabelNombre, texte.isEmpty() ? QString() : RechercheMots::TexteNombre(Resultats->Nombre()), false);
}

void ChercheurMots::ChercherClick()
{
    const CasesGrille cases = m_form.Modele->Cases();
    const Sens sens = m_form.Modele->SensEcriture();
    const std::optional<Emplacement> emplacement = cases.EmplacementPar(m_form.Grille->Col(), m_form.Grille->Row(),
                                                                        sens);
    // No slot means a black cell, or a white cell alone between black cells or the edge.
    if (!emplacement)
        throw Exception(QStringLiteral("Aucun mot %1 ne passe par la case courante : c'est une case noire, "
                                       "ou une case seule entre des cases noires ou le bord")
                            .arg(sens == Sens::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical")));
    // A slot longer than the index's longest words could match nothing, so it is refused, with
    // both lengths in the message.
    if (emplacement->longueur > IndexMots::LongueurMaximum)
        throw Exception(QStringLiteral("Le mot %1 de la case courante a %2 cases : les listes n'ont pas de mot de plus "
                                       "de %3 lettres")
                            .arg(sens == Sens::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"))
                            .arg(emplacement->longueur)
                            .arg(IndexMots::LongueurMaximum));
    ChercherEmplacement(cases, *emplacement);
}

void ChercheurMots::ChercherEmplacement(const CasesGrille &cases, const Emplacement &emplacement)
{
    // The slot is stored before the search and stays until another slot is searched, so any choice
    // from these results goes to it.
    m_emplacement = emplacement;
    // Pattern mode is forced, because the box receives the text MotifEmplacement gives for the
    // slot, not a draw of letters.
    RadioMotif->setChecked(true);
    EditRecherche->SetText(MotifEmplacement(cases, emplacement));
    RechercherMots();
    m_form.PC->SetActivePage(m_form.TMC);
    ListeResultats->setFocus();
}

void ChercheurMots::ResultatChoisi(const QModelIndex &index)
{
    // A typed search has no slot until a grid search has set one; after that, a choice goes to the
    // last slot searched.
    if (!m_emplacement)
        throw Exception(QStringLiteral("Aucun emplacement choisi : placez-vous sur une case de la grille et "
                                       "faites Ctrl+F (ou « Chercher »), le mot choisi ira dans son emplacement"));
    m_form.PlacerMot(*m_emplacement, index.data(ModeleResultats::RoleMot).toByteArray());
    m_form.PC->SetActivePage(m_form.Mot);
    m_form.Grille->setFocus();
}

void ChercheurMots::MenuMotResultats(const QPoint &position)
{
    // An empty spot gives an invalid index, so the menu receives an empty word.
    const QModelIndex index = ListeResultats->indexAt(position);
    m_form.MenuMots->Montrer(ListeResultats, ListeResultats->viewport()->mapToGlobal(position),
                             index.isValid() ? index.data(ModeleResultats::RoleMot).toByteArray() : QByteArray());
}
