// Publication: the clue template and check on the clue page, the export window, the ipuz import.
#include "app/Unit1.h"

#include "AnalyseDefinitions.h"
#include "DialogueExport.h"
#include "ExportPublication.h"
#include "FenetreConstats.h"
#include "files/DocumentDefinitions.h"
#include "Ipuz.h"
#include "ModeleDefinitions.h"
#include "core/Fichier.h"
#include "core/TexteFichier.h"
#include "files/FormatGrille.h"
#include "platform/PageControl.h"
#include "platform/Evenements.h"
#include "platform/FileDialog.h"
#include "platform/MessageDlg.h"
#include "platform/RichEdit.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>

namespace {

const QString CleChiffresRomains = QStringLiteral("Definitions/chiffresRomains");

// An ipuz file of the largest grid with long clues stays far below this.
constexpr qint64 TailleMaximaleIpuz = 16 * 1024 * 1024;

} // namespace

void TForm1::CreerPublication()
{
    ChiffresRomains->setChecked(QSettings().value(CleChiffresRomains, false).toBool());

    SaveDialogExport = std::make_unique<TSaveDialog>();
    SaveDialogExport->Title = QStringLiteral("Exporter la grille");
    OpenDialogIpuz = std::make_unique<TOpenDialog>();
    OpenDialogIpuz->Title = QStringLiteral("Importer une grille ipuz");
    OpenDialogIpuz->Filter = QStringLiteral("Grille ipuz (*.ipuz)|*.ipuz");
    OpenDialogIpuz->DefaultExt = QStringLiteral("ipuz");
}

void TForm1::BoutonModeleClick(TObject *)
{
    // Inserted through the editor's cursor: one edit that the editor's undo takes back whole.
    QTextCursor curseur = Memo->textCursor();
    curseur.insertText(ModeleDefinitions(LireCases(), ChiffresRomains->isChecked()));
    Memo->setTextCursor(curseur);
    Memo->setFocus();
}

void TForm1::ChiffresRomainsClick(TObject *)
{
    QSettings().setValue(CleChiffresRomains, ChiffresRomains->isChecked());
}

void TForm1::VerifierDefinitionsClick(TObject *)
{
    const QList<ConstatDefinitions> constats = ::VerifierDefinitions(LireCases(), Definitions->Texte());
    if (constats.isEmpty()) {
        if (Constats)
            Constats->hide();
        MessageDlg(QStringLiteral("Les définitions correspondent à la grille : une par mot, aucune à écrire."),
                   TMsgDlgType::mtInformation, mbOK);
        return;
    }
    const QString bilan = BilanDefinitions(constats);
    MessageDlg(QStringLiteral("Vérification des définitions : %1.").arg(bilan), TMsgDlgType::mtInformation, mbOK);
    CreerConstats();
    Constats->Montrer(bilan, constats);
    if (!Constats->isVisible())
        Constats->move(PlaceACote(Constats, std::nullopt));
    Constats->show();
    Constats->raise();
}

// Made at the first check with findings, which keeps it out of the start-up.
void TForm1::CreerConstats()
{
    if (Constats)
        return;
    Constats = new FenetreConstats(this);
    Lier(Constats, &FenetreConstats::ConstatChoisi, this, [this](const ConstatDefinitions &c) { AllerAuConstat(c); });
}

void TForm1::AllerAuConstat(const ConstatDefinitions &constat)
{
    if (constat.emplacement) {
        PC->SetActivePage(Mot);
        PlacerCurseur({constat.emplacement->colonne, constat.emplacement->ligne});
        if (constat.emplacement->sens == Sens::Horizontal)
            BHClick(nullptr);
        else
            BVClick(nullptr);
        activateWindow();
        Grille->setFocus();
        return;
    }
    // A line the text no longer has since the check leads nowhere.
    const QTextBlock bloc = Memo->document()->findBlockByNumber(constat.ligneTexte - 1);
    if (constat.ligneTexte < 1 || !bloc.isValid())
        return;
    PC->SetActivePage(LD);
    const int fin = bloc.position() + bloc.length() - 1;
    QTextCursor curseur(bloc);
    curseur.setPosition(std::min(bloc.position() + constat.debut, fin));
    if (constat.longueur > 0)
        curseur.setPosition(std::min(curseur.position() + constat.longueur, fin), QTextCursor::KeepAnchor);
    Memo->setTextCursor(curseur);
    activateWindow();
    Memo->setFocus();
}

// Made at the first opening, which keeps it out of the start-up.
void TForm1::CreerDialogueExport()
{
    if (DialogueExport)
        return;
    DialogueExport = new TDialogueExport(this);
    DialogueExport->setWindowFlag(Qt::Window);
    Lier(DialogueExport->BoutonExporter, &QPushButton::clicked, this,
         [this] { ExporterFichierClick(DialogueExport->BoutonExporter); });
    Lier(DialogueExport->BoutonImporter, &QPushButton::clicked, this,
         [this] { ImporterClick(DialogueExport->BoutonImporter); });
}

void TForm1::ExporterClick(TObject *)
{
    CreerDialogueExport();
    // A title typed in the open window stays; a new opening proposes the grid file's name.
    if (!DialogueExport->isVisible()) {
        DialogueExport->Titre->setText(CheminGrille.isEmpty() ? QStringLiteral("Mots-croisés")
                                                              : QFileInfo(CheminGrille).completeBaseName());
    }
    DialogueExport->show();
    DialogueExport->raise();
    DialogueExport->activateWindow();
}

void TForm1::ExporterFichierClick(TObject *)
{
    static const char *const Filtres[] = {"Document PDF (*.pdf)|*.pdf", "Image SVG (*.svg)|*.svg",
                                          "Image PNG (*.png)|*.png", "Grille ipuz (*.ipuz)|*.ipuz"};
    const QString extension = DialogueExport->Extension();
    SaveDialogExport->Filter = QString::fromUtf8(Filtres[DialogueExport->Format->currentIndex()]);
    SaveDialogExport->DefaultExt = extension;
    const QString titre = DialogueExport->Titre->text().trimmed();
    SaveDialogExport->FileName = (titre.isEmpty() ? QStringLiteral("grille") : titre) + u'.' + extension;
    if (!SaveDialogExport->Execute())
        return;
    DialogueExport->Memoriser();
    ExporterPublication(SaveDialogExport->FileName, LireCases(), Definitions->Texte(), DialogueExport->Options(),
                        DialogueExport->Resolution->value());
}

void TForm1::ImporterClick(TObject *)
{
    OpenDialogIpuz->FileName = QString();
    if (!OpenDialogIpuz->Execute())
        return;
    // Read and checked whole before anything changes.
    const GrilleIpuz lue = LireIpuz(LireFichier(OpenDialogIpuz->FileName, TailleMaximaleIpuz));
    const CasesGrille &cases = lue.cases;
    const QString grille = FormatGrille::Ecrire(cases.Colonnes() + 1, cases.Lignes() + 1,
                                                [&](int col, int row) { return cases.Case(col, row); });
    // No grid file was read: the next save writes the code page unless a cell needs more.
    AppliquerGrille(GrilleLue{FormatGrille::Lire(grille), Encodage::Ansi, grille});
    AppliquerDefinitions(TexteLu{lue.definitions, Encodage::Ansi});
    CheminGrille = OpenDialogIpuz->FileName;
    DialogueExport->Titre->setText(lue.titre.isEmpty() ? QFileInfo(CheminGrille).completeBaseName() : lue.titre);
    if (!lue.avertissements.isEmpty()) {
        MessageDlg(QStringLiteral("Grille importée. Ce que Carrix ne peut pas montrer :\n") + lue.avertissements.join(u'\n'),
                   TMsgDlgType::mtInformation, mbOK);
    }
}
