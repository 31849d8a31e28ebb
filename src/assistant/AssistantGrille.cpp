/*
 * Drives the assistant tool window for the main form: AssistantClick toggles it, Creer builds it
 * once and wires its shortcut, close button and signals back to the form, and Analyser hands it
 * the model's cells with the loaded dictionary and the fill's lists. MettreAJourFond alone
 * decides, from visibility and a pending failed place in m_echec, both whether the grid gets a
 * background painter and, through Suivre, whether model changes and cell moves are followed.
 * SuivreListes must come before any analysis, since Analyser reads the lists through that pointer.
 */
#include "AssistantGrille.h"

#include "app/Unit1.h"
#include "assistant/FenetreAssistant.h"
#include "assistant/RemplissageGrille.h"
#include "core/ModeleGrille.h"
#include "dictionary/ChargementRecherche.h"
#include "dictionary/MenuMesMots.h"
#include "platform/Evenements.h"
#include "platform/RaccourciClavier.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"

#include <QFontInfo>
#include <QRect>

namespace {
// Tint of a failed fill's place; FondGrille puts it ahead of the assistant's tints.
const QColor FondEchec(196, 160, 255);

bool Contient(const Emplacement &place, int colonne, int ligne)
{
    for (int i = 0; i < place.longueur; ++i)
        if (place.Colonne(i) == colonne && place.Ligne(i) == ligne)
            return true;
    return false;
}
} // namespace

// The form is the QObject parent, so this object goes with it; the model, loader and grid must
// outlive it.
AssistantGrille::AssistantGrille(TForm1 &form, ModeleGrille &modele, ChargementRecherche &chargement,
                                 TStringGrid *grille)
    : QObject(&form), m_form(form), m_modele(modele), m_chargement(chargement), m_grille(grille)
{ }

void AssistantGrille::SuivreListes(const RemplissageGrille &remplissage)
{
    m_remplissage = &remplissage;
}

// Shown before the background is set and the analysis runs, since both check Visible() and would
// otherwise do nothing.
void AssistantGrille::AssistantClick()
{
    if (Visible()) {
        Fermer();
        return;
    }
    Creer();
    Assistant->move(m_form.PlaceACote(Assistant, FenetreAssistant::PlaceMemorisee()));
    Assistant->show();
    MettreAJourFond();
    Analyser();
}

QRect AssistantGrille::PlacePrevue()
{
    // Creating first gives a never-opened window a frame size to report.
    Creer();
    if (Visible())
        return Assistant->frameGeometry();
    return QRect(m_form.PlaceACote(Assistant, FenetreAssistant::PlaceMemorisee()), Assistant->frameGeometry().size());
}

void AssistantGrille::Creer()
{
    if (Assistant)
        return;
    Assistant = new FenetreAssistant(&m_form);
    Assistant->AgrandirTexte(QFontInfo(m_grille->font()).pixelSize());
    // F2 belongs to the assistant window and toggles it, so it closes it too.
    Lier(new TRaccourciClavier(QKeyCombination(Qt::Key_F2), Assistant), &TRaccourciClavier::Active, this,
         [this] { AssistantClick(); });
    Lier(Assistant->BB3, &QToolButton::clicked, this, [this] { Fermer(); });
    Lier(Assistant, &FenetreAssistant::Analysee, this, [this] { Analysee(); });
    Lier(Assistant, &FenetreAssistant::MenuMot, this,
         [this](const QPoint &global, const QByteArray &mot) { m_form.MenuMots->Montrer(Assistant, global, mot); });
    Lier(Assistant, &FenetreAssistant::MotChoisi, this, [this](const Emplacement &emplacement, const QByteArray &mot) {
        m_form.PlacerMot(emplacement, mot);
        // Typing goes on in the grid.
        m_form.activateWindow();
        m_grille->setFocus();
    });
}

bool AssistantGrille::Visible() const
{
    return Assistant && Assistant->isVisible();
}

void AssistantGrille::Fermer()
{
    // Hiding leaves the tints; MettreAJourFond drops them and stops following unless a failed
    // place is still shown.
    Assistant->hide();
    MettreAJourFond();
}

void AssistantGrille::GrilleModifiee()
{
    // Cleared before MettreAJourFond so the background and following match the new state.
    m_echec.reset();
    MettreAJourFond();
    Analyser();
}

void AssistantGrille::CaseChoisie(int colonne, int ligne)
{
    // Hidden, moves are ignored; Analysee shows the current cell after the next analysis.
    if (Visible())
        Assistant->Afficher(colonne, ligne);
}

void AssistantGrille::MontrerEchec(const std::optional<Emplacement> &echec)
{
    m_echec = echec;
    MettreAJourFond();
}

void AssistantGrille::Analyser()
{
    if (!Visible())
        return;
    // Not loaded yet: start loading and say so; no analysis runs now.
    if (!m_chargement.Pret()) {
        m_chargement.Lancer();
        Assistant->Annoncer(QStringLiteral("Chargement des listes…"));
        return;
    }
    // Loading ended without a dictionary, reported as lack of memory.
    if (!m_chargement.Dictionnaire()) {
        Assistant->Annoncer(QStringLiteral("Mémoire insuffisante pour charger les listes"));
        return;
    }
    Assistant->Analyser(m_modele.Cases(), m_chargement.Dictionnaire(), m_remplissage->Listes());
}

void AssistantGrille::Analysee()
{
    // Repaint so the tints read the new findings.
    m_grille->update();
    Assistant->Afficher(m_grille->Col(), m_grille->Row());
}

void AssistantGrille::MettreAJourFond()
{
    const bool actif = Visible() || m_echec;
    Suivre(actif);
    if (actif)
        m_grille->SetBackground([this](int colonne, int ligne) { return FondGrille(colonne, ligne); });
    else
        m_grille->SetBackground({});
}

void AssistantGrille::Suivre(bool suivre)
{
    // The lambda gives the connections held while following: model changes and the grid's cell
    // selection.
    m_suivi.Fixer(suivre, [this] {
        return QList<QMetaObject::Connection>{
            Lier(&m_modele, &ModeleGrille::Modifie, this, [this] { GrilleModifiee(); }),
            Lier(m_grille, &TStringGrid::SelectCell, this,
                 [this](int colonne, int ligne) { CaseChoisie(colonne, ligne); })};
    });
}

QColor AssistantGrille::FondGrille(int colonne, int ligne) const
{
    // The failed place is checked first, so its tint wins.
    if (m_echec && Contient(*m_echec, colonne, ligne))
        return FondEchec;
    return Visible() ? Assistant->Fond(colonne, ligne) : QColor();
}
