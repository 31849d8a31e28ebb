// Publication: the clue template and check on the clue page, the export window, the ipuz import.
#include "app/Unit1.h"

#include "AnalyseDefinitions.h"
#include "AvancementExport.h"
#include "DialogueExport.h"
#include "ExportPublication.h"
#include "FenetreConstats.h"
#include "files/DocumentDefinitions.h"
#include "Ipuz.h"
#include "ModeleDefinitions.h"
#include "core/Fichier.h"
#include "core/TexteFichier.h"
#include "files/DefinitionsIntactes.h"
#include "files/FormatGrille.h"
#include "platform/PageControl.h"
#include "platform/Evenements.h"
#include "platform/FileDialog.h"
#include "platform/MessageDlg.h"
#include "platform/RichEdit.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QUndoStack>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace {

const QString CleChiffresRomains = QStringLiteral("Definitions/chiffresRomains");

// An ipuz file of the largest grid with long clues stays far below this.
constexpr qint64 TailleMaximaleIpuz = 16 * 1024 * 1024;

// An export shorter than this shows no progress window.
constexpr int DelaiProgresMs = 400;

// The export runs on a worker thread, so that the windows keep painting; past a short while a
// progress window shows how far it is, with "Arrêter". Until then, and while a stop is under way,
// the user's clicks and keys wait. Returns false when stopped, nothing written; the export's
// error is raised here, on the interface's thread.
bool ExporterEnFond(QWidget *parent, const QString &chemin, const CasesGrille &cases, const QString &definitions,
                    const OptionsPublication &options, int resolution)
{
    AvancementExport avancement;
    std::exception_ptr erreur;
    bool ecrit = false;
    QEventLoop boucle;
    QFutureWatcher<void> suivi;
    QObject::connect(&suivi, &QFutureWatcher<void>::finished, &boucle, &QEventLoop::quit);
    suivi.setFuture(QtConcurrent::run([&] {
        try {
            ecrit = ExporterPublication(chemin, cases, definitions, options, resolution, &avancement);
        } catch (...) {
            erreur = std::current_exception();
        }
    }));
    QTimer::singleShot(DelaiProgresMs, &boucle, &QEventLoop::quit);
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
    if (!suivi.isFinished()) {
        QProgressDialog fenetre(QStringLiteral("Export de « %1 » en cours…").arg(QFileInfo(chemin).fileName()),
                                QStringLiteral("Arrêter"), 0, 0, parent);
        fenetre.setWindowTitle(QStringLiteral("Exporter la grille"));
        fenetre.setWindowModality(Qt::ApplicationModal);
        fenetre.setAutoReset(false);
        fenetre.setAutoClose(false);
        fenetre.setMinimumDuration(0);
        QObject::connect(&fenetre, &QProgressDialog::canceled, &boucle, [&] {
            avancement.Arreter();
            boucle.quit();
        });
        QTimer pouls;
        QObject::connect(&pouls, &QTimer::timeout, &fenetre, [&] {
            fenetre.setMaximum(avancement.Total());
            fenetre.setValue(avancement.Fait());
        });
        pouls.start(100);
        fenetre.show();
        if (!suivi.isFinished())
            boucle.exec();
    }
    while (!suivi.isFinished())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    if (erreur)
        std::rethrow_exception(erreur);
    return ecrit;
}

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
    // Through the editor's cursor: one edit that the editor's undo takes back whole. A starter text
    // that holds no clue yet is replaced rather than pushed below the template.
    QTextCursor curseur = Memo->textCursor();
    if (DefinitionsIntactes(Memo->Text()))
        curseur.select(QTextCursor::Document);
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
        Grille->SetCol(constat.emplacement->colonne);
        Grille->SetRow(constat.emplacement->ligne);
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
    const CasesGrille cases = LireCases();
    const QString definitions = Definitions->Texte();
    const OptionsPublication options = DialogueExport->Options();
    const QStringList avertissements =
        AvertissementsPublication(FormatPublication(DialogueExport->Format->currentIndex()), cases, definitions, options);
    if (!avertissements.isEmpty()
        && MessageDlg(avertissements.join(u'\n') + QStringLiteral("\nExporter quand même ?"), TMsgDlgType::mtWarning,
                      mbNo | mbOK) != mrOk)
        return;
    const QString extension = DialogueExport->Extension();
    SaveDialogExport->Filter = QString::fromUtf8(Filtres[DialogueExport->Format->currentIndex()]);
    SaveDialogExport->DefaultExt = extension;
    const QString titre = DialogueExport->Titre->text().trimmed();
    SaveDialogExport->FileName = (titre.isEmpty() ? QStringLiteral("grille") : titre) + u'.' + extension;
    if (!SaveDialogExport->Execute())
        return;
    DialogueExport->Memoriser();
    DialogueExport->CompteRendu->clear();
    const QString chemin = SaveDialogExport->FileName;
    if (ExporterEnFond(DialogueExport, chemin, cases, definitions, options, DialogueExport->Resolution->value())) {
        DialogueExport->CompteRendu->setText(
            QStringLiteral("Fichier écrit : %1").arg(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())));
    } else {
        DialogueExport->CompteRendu->setText(QStringLiteral("Export arrêté : aucun fichier écrit."));
    }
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
    // No grid file was read: the next save writes the code page unless a cell needs more. Grid and
    // clues make one step.
    {
        Annulations->beginMacro(QStringLiteral("Importation ipuz"));
        const auto finEtape = qScopeGuard([this] { Annulations->endMacro(); });
        AppliquerGrille(GrilleLue{FormatGrille::Lire(grille), Encodage::Ansi, grille});
        AppliquerDefinitions(TexteLu{lue.definitions, Encodage::Ansi});
    }
    CheminGrille = OpenDialogIpuz->FileName;
    DialogueExport->Titre->setText(lue.titre.isEmpty() ? QFileInfo(CheminGrille).completeBaseName() : lue.titre);
    if (!lue.avertissements.isEmpty()) {
        MessageDlg(QStringLiteral("Grille importée. Ce que Carrix ne peut pas montrer :\n") + lue.avertissements.join(u'\n'),
                   TMsgDlgType::mtInformation, mbOK);
    }
}
