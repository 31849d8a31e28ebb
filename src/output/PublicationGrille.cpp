/*
 * Gathers the publishing actions of the form: the clue template written into the clue editor, the
 * saved choice of Roman numerals, the check of the clues against the grid with its findings window
 * and the jump to a finding, the export window with its export on a worker thread, and the ipuz
 * import. Every action reads or changes state held by the form passed in: its grid model, its
 * pages and its grid path. The findings window and the export window are made on first use. The
 * export and import actions are reached only from buttons of the export window, so that window
 * already exists whenever they run.
 */
#include "PublicationGrille.h"

#include "app/Unit1.h"

#include "AnalyseDefinitions.h"
#include "AvancementExport.h"
#include "DialogueExport.h"
#include "ExportPublication.h"
#include "FenetreConstats.h"
#include "Ipuz.h"
#include "ModeleDefinitions.h"
#include "core/Fichier.h"
#include "core/ModeleGrille.h"
#include "core/TexteFichier.h"
#include "files/DefinitionsIntactes.h"
#include "files/DocumentDefinitions.h"
#include "files/FormatGrille.h"
#include "platform/Evenements.h"
#include "platform/FileDialog.h"
#include "platform/MessageDlg.h"
#include "platform/PageControl.h"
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

// Settings key read by the constructor, with false when it is absent, and written by
// ChiffresRomainsClick.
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
    // The worker's lambda takes these locals by reference; they stay valid because the function
    // does not return before the worker has finished.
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
            // The worker's exception is kept here and raised again after the wait, on the calling
            // thread.
            erreur = std::current_exception();
        }
    }));
    // The first wait ends at whichever comes first: the worker's finished signal or the 400 ms
    // timer. An export of 300 ms thus returns with no window; one of 2 s shows the progress window
    // after 400 ms.
    QTimer::singleShot(DelaiProgresMs, &boucle, &QEventLoop::quit);
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
    if (!suivi.isFinished()) {
        // A range of 0 to 0 shows a busy bar until the first tick sets a maximum.
        QProgressDialog fenetre(QStringLiteral("Export de « %1 » en cours…").arg(QFileInfo(chemin).fileName()),
                                QStringLiteral("Arrêter"), 0, 0, parent);
        fenetre.setWindowTitle(QStringLiteral("Exporter la grille"));
        fenetre.setWindowModality(Qt::ApplicationModal);
        // Without these, reaching the maximum would reset or hide the window while the export
        // still runs.
        fenetre.setAutoReset(false);
        fenetre.setAutoClose(false);
        fenetre.setMinimumDuration(0);
        // Stopping only asks the worker to stop and leaves the interactive wait; the loop further
        // down waits for the worker to actually return.
        QObject::connect(&fenetre, &QProgressDialog::canceled, &boucle, [&] {
            avancement.Arreter();
            boucle.quit();
        });
        QTimer pouls;
        // Every 100 ms the counters the worker updates are copied into the bar; a total of zero
        // keeps the busy bar.
        QObject::connect(&pouls, &QTimer::timeout, &fenetre, [&] {
            fenetre.setMaximum(avancement.Total());
            fenetre.setValue(avancement.Fait());
        });
        pouls.start(100);
        fenetre.show();
        // The worker may end while the window is being set up; then no interactive wait is needed.
        if (!suivi.isFinished())
            boucle.exec();
    }
    // Waits again after a stop, or after any other early end of the loop, until the worker has
    // really returned.
    while (!suivi.isFinished())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    if (erreur)
        std::rethrow_exception(erreur);
    return ecrit;
}

} // namespace

// The form is the QObject parent, so this object is deleted with the form.
PublicationGrille::PublicationGrille(TForm1 &form, DocumentDefinitions &definitions, QUndoStack &annulations,
                                     TRichEdit *memo, QCheckBox *chiffresRomains)
    : QObject(&form), m_form(form), m_definitions(definitions), m_annulations(annulations), m_memo(memo),
      m_chiffresRomains(chiffresRomains)
{
    m_chiffresRomains->setChecked(QSettings().value(CleChiffresRomains, false).toBool());

    m_dialogueEnregistrer = std::make_unique<TSaveDialog>();
    m_dialogueEnregistrer->Title = QStringLiteral("Exporter la grille");
    m_dialogueIpuz = std::make_unique<TOpenDialog>();
    m_dialogueIpuz->Title = QStringLiteral("Importer une grille ipuz");
    m_dialogueIpuz->Filter = QStringLiteral("Grille ipuz (*.ipuz)|*.ipuz");
    m_dialogueIpuz->DefaultExt = QStringLiteral("ipuz");
}

PublicationGrille::~PublicationGrille() = default;

void PublicationGrille::BoutonModeleClick()
{
    // Through the editor's cursor: one edit that the editor's undo takes back whole. A starter text
    // that holds no clue yet is replaced rather than pushed below the template.
    QTextCursor curseur = m_memo->textCursor();
    // When the text is still the starter text, the whole document is selected and insertText
    // replaces it.
    if (DefinitionsIntactes(m_memo->Text()))
        curseur.select(QTextCursor::Document);
    curseur.insertText(ModeleDefinitions(m_form.Modele->Cases(), m_chiffresRomains->isChecked()));
    m_memo->setTextCursor(curseur);
    m_memo->setFocus();
}

void PublicationGrille::ChiffresRomainsClick()
{
    QSettings().setValue(CleChiffresRomains, m_chiffresRomains->isChecked());
}

void PublicationGrille::VerifierDefinitionsClick()
{
    // An empty list means one clue per word and none left to write.
    const QList<ConstatDefinitions> constats = ::VerifierDefinitions(m_form.Modele->Cases(), m_definitions.Texte());
    if (constats.isEmpty()) {
        // A findings window left from an earlier check is hidden, since its findings no longer
        // apply.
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
    // Only a window not yet shown is placed beside the form; one already open keeps where the user
    // put it.
    if (!Constats->isVisible())
        Constats->move(m_form.PlaceACote(Constats, std::nullopt));
    Constats->show();
    Constats->raise();
}

// Made at the first check with findings, which keeps it out of the start-up.
void PublicationGrille::CreerConstats()
{
    if (Constats)
        return;
    Constats = new FenetreConstats(&m_form);
    Lier(Constats, &FenetreConstats::ConstatChoisi, this, [this](const ConstatDefinitions &c) { AllerAuConstat(c); });
}

void PublicationGrille::AllerAuConstat(const ConstatDefinitions &constat)
{
    // A finding with a grid place leads to that word; any other finding leads to a line of the
    // clue text.
    if (constat.emplacement) {
        m_form.PC->SetActivePage(m_form.Mot);
        m_form.Grille->SetCol(constat.emplacement->colonne);
        m_form.Grille->SetRow(constat.emplacement->ligne);
        if (constat.emplacement->sens == Sens::Horizontal)
            m_form.Modele->FixerSens(Sens::Horizontal);
        else
            m_form.Modele->FixerSens(Sens::Vertical);
        m_form.activateWindow();
        m_form.Grille->setFocus();
        return;
    }
    // A line the text no longer has since the check leads nowhere.
    const QTextBlock bloc = m_memo->document()->findBlockByNumber(constat.ligneTexte - 1);
    if (constat.ligneTexte < 1 || !bloc.isValid())
        return;
    m_form.PC->SetActivePage(m_form.LD);
    // fin is the last position inside the line, before its end; a block's length counts that end.
    // For a block "abc" at position 10, fin is 13; a start of 5 is clamped to 13, leaving an empty
    // selection.
    const int fin = bloc.position() + bloc.length() - 1;
    QTextCursor curseur(bloc);
    curseur.setPosition(std::min(bloc.position() + constat.debut, fin));
    if (constat.longueur > 0)
        curseur.setPosition(std::min(curseur.position() + constat.longueur, fin), QTextCursor::KeepAnchor);
    m_memo->setTextCursor(curseur);
    m_form.activateWindow();
    m_memo->setFocus();
}

// Made at the first opening, which keeps it out of the start-up.
void PublicationGrille::CreerDialogueExport()
{
    if (DialogueExport)
        return;
    DialogueExport = new TDialogueExport(&m_form);
    DialogueExport->setWindowFlag(Qt::Window);
    // These buttons are the only route to ExporterFichierClick and ImporterClick.
    Lier(DialogueExport->BoutonExporter, &QPushButton::clicked, this, [this] { ExporterFichierClick(); });
    Lier(DialogueExport->BoutonImporter, &QPushButton::clicked, this, [this] { ImporterClick(); });
}

void PublicationGrille::ExporterClick()
{
    CreerDialogueExport();
    // A title typed in the open window stays; a new opening proposes the grid file's name.
    if (!DialogueExport->isVisible()) {
        DialogueExport->Titre->setText(m_form.CheminGrille.isEmpty()
                                           ? QStringLiteral("Mots-croisés")
                                           : QFileInfo(m_form.CheminGrille).completeBaseName());
    }
    DialogueExport->show();
    DialogueExport->raise();
    DialogueExport->activateWindow();
}

void PublicationGrille::ExporterFichierClick()
{
    // Indexed by the format list's current index, so the order follows that list's entries.
    static const char *const Filtres[] = {"Document PDF (*.pdf)|*.pdf", "Image SVG (*.svg)|*.svg",
                                          "Image PNG (*.png)|*.png", "Grille ipuz (*.ipuz)|*.ipuz"};
    // The grid, clues and options are taken once here; the export writes this state even if the
    // form changes during the wait.
    const CasesGrille cases = m_form.Modele->Cases();
    const QString definitions = m_definitions.Texte();
    const OptionsPublication options = DialogueExport->Options();
    const QStringList avertissements = AvertissementsPublication(
        FormatPublication(DialogueExport->Format->currentIndex()), cases, definitions, options);
    // Any warning asks for confirmation; only OK goes on.
    if (!avertissements.isEmpty()
        && MessageDlg(avertissements.join(u'\n') + QStringLiteral("\nExporter quand même ?"), TMsgDlgType::mtWarning,
                      mbNo | mbOK)
            != mrOk)
        return;
    const QString extension = DialogueExport->Extension();
    m_dialogueEnregistrer->Filter = QString::fromUtf8(Filtres[DialogueExport->Format->currentIndex()]);
    m_dialogueEnregistrer->DefaultExt = extension;
    const QString titre = DialogueExport->Titre->text().trimmed();
    // With an empty title the proposed name is "grille" with the format's extension, e.g.
    // "grille.pdf".
    m_dialogueEnregistrer->FileName = (titre.isEmpty() ? QStringLiteral("grille") : titre) + u'.' + extension;
    if (!m_dialogueEnregistrer->Execute())
        return;
    // The options are remembered only once a file name was accepted.
    DialogueExport->Memoriser();
    DialogueExport->CompteRendu->clear();
    const QString chemin = m_dialogueEnregistrer->FileName;
    // An export error propagates out of this method; false means the user stopped it.
    if (ExporterEnFond(DialogueExport, chemin, cases, definitions, options, DialogueExport->Resolution->value())) {
        DialogueExport->CompteRendu->setText(
            QStringLiteral("Fichier écrit : %1").arg(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())));
    } else {
        DialogueExport->CompteRendu->setText(QStringLiteral("Export arrêté : aucun fichier écrit."));
    }
}

void PublicationGrille::ImporterClick()
{
    // Cleared so that the dialog does not propose the previously imported file.
    m_dialogueIpuz->FileName = QString();
    if (!m_dialogueIpuz->Execute())
        return;
    // Read and checked whole before anything changes.
    const GrilleIpuz lue = LireIpuz(LireFichier(m_dialogueIpuz->FileName, TailleMaximaleIpuz));
    const CasesGrille &cases = lue.cases;
    // The imported cells are written out in the grid file's text format and read back below, so
    // the import goes through the same apply step as an opened grid file.
    const QString grille = FormatGrille::Ecrire(cases.Colonnes() + 1, cases.Lignes() + 1,
                                                [&](int col, int row) { return cases.Case(col, row); });
    // No grid file was read: the next save writes the code page unless a cell needs more. Grid and
    // clues make one step.
    {
        // The scope guard closes the macro even when applying the grid or the clues throws, so the
        // undo stack is not left inside an open macro.
        m_annulations.beginMacro(QStringLiteral("Importation ipuz"));
        const auto finEtape = qScopeGuard([this] { m_annulations.endMacro(); });
        m_form.AppliquerGrille(GrilleLue{FormatGrille::Lire(grille), Encodage::Ansi, grille});
        m_form.AppliquerDefinitions(TexteLu{lue.definitions, Encodage::Ansi});
    }
    // Set after the grid and clues are applied, so a failed import leaves the previous path.
    m_form.CheminGrille = m_dialogueIpuz->FileName;
    DialogueExport->Titre->setText(lue.titre.isEmpty() ? QFileInfo(m_form.CheminGrille).completeBaseName() : lue.titre);
    if (!lue.avertissements.isEmpty()) {
        // The warnings, one per line, list what the import could not carry over.
        MessageDlg(QStringLiteral("Grille importée. Ce que Carrix ne peut pas montrer :\n")
                       + lue.avertissements.join(u'\n'),
                   TMsgDlgType::mtInformation, mbOK);
    }
}
