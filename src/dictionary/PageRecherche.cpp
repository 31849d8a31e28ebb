// The word finder's controls, in the free area of page "Dictionaire +Taille du Mots-croisés" to
// the right of the word check.
#include "ChercheurMots.h"

#include "app/Couleurs.h"

#include "DelegueNote.h"
#include "ModeleResultats.h"
#include "dictionary/PlacementMot.h"
#include "platform/Apparence.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/ListeResultats.h"
#include "platform/Panel.h"
#include "platform/StringGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QSettings>

namespace {

QSettings Reglages()
{
    // Both the organisation and the application are "Carrix". CreerControles reads, and
    // OptionsRechercheChange writes, the same four "Recherche/" keys.
    return QSettings(QStringLiteral("Carrix"), QStringLiteral("Carrix"));
}

} // namespace

void ChercheurMots::CreerControles(QWidget *page)
{
    // One bold font is shared by the panel and the result list.
    const QFont police = Police(QStringLiteral("MS Sans Serif"), 11, Graisse::Grasse);

    PanelRecherche = new TPanel(page);
    // The panel has fixed pixel geometry, 728×689 at (496, 32); the list's height below is derived
    // from this 689.
    PanelRecherche->setGeometry(496, 32, 728, 689);
    PanelRecherche->SetColor(Couleurs::clHotLight);
    PanelRecherche->SetBevels(TPanel::Bevel::Raised, TPanel::Bevel::Lowered);
    PanelRecherche->setFont(police);

    LabelRecherche = new TLabel(QStringLiteral("Recherche de mots"), PanelRecherche);
    LabelRecherche->setFont(Police(QStringLiteral("MS Sans Serif"), 13, Graisse::Grasse));
    LabelRecherche->SetFontColor(Couleurs::clBlack);
    LabelRecherche->move(8, 16);
    LabelRecherche->adjustSize();

    EditRecherche = new TEdit(QString(), PanelRecherche);
    EditRecherche->setGeometry(8, 44, 281, 21);
    EditRecherche->setPlaceholderText(QStringLiteral("C?A?E, CHAT*, [AEI]##E…"));

    RadioMotif = new QRadioButton(QStringLiteral("Motif"), PanelRecherche);
    RadioMotif->setGeometry(304, 44, 72, 21);
    RadioAnagramme = new QRadioButton(QStringLiteral("Anagramme"), PanelRecherche);
    RadioAnagramme->setGeometry(384, 44, 112, 21);
    // A QButtonGroup is exclusive by default, so only one of the two modes can be checked; the
    // panel owns the group.
    auto *mode = new QButtonGroup(PanelRecherche);
    mode->addButton(RadioMotif);
    mode->addButton(RadioAnagramme);

    CaseNomsPropres = new QCheckBox(QStringLiteral("Noms propres"), PanelRecherche);
    CaseNomsPropres->setGeometry(8, 72, 128, 21);
    CaseAbreviations = new QCheckBox(QStringLiteral("Abréviations"), PanelRecherche);
    CaseAbreviations->setGeometry(144, 72, 128, 21);
    // Best scores first unless asked otherwise; the score shows at the right of each line.
    CaseAlphabetique = new QCheckBox(QStringLiteral("Ordre alphabétique"), PanelRecherche);
    CaseAlphabetique->setGeometry(280, 72, 176, 21);

    QSettings reglages = Reglages();
    (reglages.value(QStringLiteral("Recherche/Anagramme"), false).toBool() ? RadioAnagramme : RadioMotif)->setChecked(true);
    CaseNomsPropres->setChecked(reglages.value(QStringLiteral("Recherche/NomsPropres"), false).toBool());
    CaseAbreviations->setChecked(reglages.value(QStringLiteral("Recherche/Abreviations"), false).toBool());
    CaseAlphabetique->setChecked(reglages.value(QStringLiteral("Recherche/Alphabetique"), false).toBool());

    LabelSyntaxe = new TLabel(QStringLiteral(
        "Motif : ? ou . une lettre, @ une voyelle, # une consonne, [AEI] l'une de ces lettres, "
        "[^ES] toute autre, [A-F] de A à F, * des lettres ou aucune (CHAT* : de 4 à 15 lettres).\n"
        "Anagramme : les lettres du mot, ? pour une lettre quelconque.\n"
        "Dans la grille, Ctrl+F cherche les mots de la case courante ; un double clic sur un mot l'y écrit."),
        PanelRecherche);
    LabelSyntaxe->setFont(Police(QStringLiteral("MS Sans Serif"), 11));
    LabelSyntaxe->SetFontColor(Couleurs::clBlack);
    LabelSyntaxe->setWordWrap(true);
    LabelSyntaxe->move(8, 100);
    // The height comes from the wrapped text's width, so the count label and the list below follow
    // the help text however many lines it takes.
    LabelSyntaxe->resize(712, LabelSyntaxe->heightForWidth(712));

    LabelNombre = new TLabel(QString(), PanelRecherche);
    LabelNombre->SetFontColor(Couleurs::clBlack);
    // The count sits 8 pixels below the help text.
    LabelNombre->setGeometry(8, 100 + LabelSyntaxe->height() + 8, 712, 16);

    // The list starts 4 pixels under the count label.
    const int haut = LabelNombre->y() + LabelNombre->height() + 4;
    ListeResultats = new TListeResultats(PanelRecherche);
    // The list fills down to 8 pixels above the panel's bottom: with haut at 200, its height is
    // 689 − 8 − 200 = 481.
    ListeResultats->setGeometry(8, haut, 712, 689 - 8 - haut);
    ListeResultats->setFont(police);
    // The model is parented to the list, so it is destroyed with it.
    Resultats = new ModeleResultats(ListeResultats);
    // The order must be set before the first Remplacer, since FixerOrdre only affects the next
    // one.
    Resultats->FixerOrdre(CaseAlphabetique->isChecked() ? ModeleResultats::Ordre::Alphabetique
                                                        : ModeleResultats::Ordre::Note);
    ListeResultats->setModel(Resultats);
    ListeResultats->setItemDelegate(new DelegueNote(ListeResultats));
    // With CustomContextMenu the view emits customContextMenuRequested instead of showing a
    // default menu.
    ListeResultats->setContextMenuPolicy(Qt::CustomContextMenu);
}

void ChercheurMots::OptionsRechercheChange()
{
    QSettings reglages = Reglages();
    // Every option is saved on each change, so the next CreerControles restores them all.
    reglages.setValue(QStringLiteral("Recherche/Anagramme"), RadioAnagramme->isChecked());
    reglages.setValue(QStringLiteral("Recherche/NomsPropres"), CaseNomsPropres->isChecked());
    reglages.setValue(QStringLiteral("Recherche/Abreviations"), CaseAbreviations->isChecked());
    reglages.setValue(QStringLiteral("Recherche/Alphabetique"), CaseAlphabetique->isChecked());
    // The new order applies only on the next Remplacer.
    Resultats->FixerOrdre(CaseAlphabetique->isChecked() ? ModeleResultats::Ordre::Alphabetique
                                                        : ModeleResultats::Ordre::Note);
    // The search runs again, so the shown words take the new options and order.
    RechercherMots();
}
