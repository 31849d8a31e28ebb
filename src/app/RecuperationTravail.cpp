// Nothing lost on a crash or a close: the work kept in a recovery file a few seconds after each
// change, written off the UI thread, and offered back at the next start.
#include "Unit1.h"

#include "files/CommandeDefinitions.h"
#include "files/DocumentDefinitions.h"
#include "files/TexteDefinitions.h"
#include "files/Unit2.h"
#include "grid/CommandeGrille.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/MessageDlg.h"
#include "platform/RichEdit.h"

#include <QTimer>
#include <QtConcurrent>

namespace {
// Long enough that a burst of typing makes one write, short enough that a crash loses little.
constexpr int DelaiRecuperationMs = 2000;
} // namespace

Recuperation::Travail TForm1::TravailActuel() const
{
    Recuperation::Travail travail;
    travail.cases = LireCases();
    travail.definitions = Definitions->Texte();
    // A definitions window not made yet holds what it would have been made with.
    travail.definitionsFenetre = Form2 ? Form2->Memo->Text() : TexteInitialDefinitions();
    travail.fichierGrille = FichierGrille;
    travail.fichierDefinitions = FichierDefinitions;
    return travail;
}

void TForm1::RestaurerTravail(const Recuperation::Travail &travail)
{
    // Grid, size and clues come back as one step: undone, the work of the start is there again.
    RemplacerGrille(QStringLiteral("Reprise du travail"), [&](QUndoCommand &etape) {
        const RemplacementGrille grille = RemplacementGrille::Depuis(travail.cases);
        NbColonnes = travail.cases.Colonnes();
        NbLignes = travail.cases.Lignes();
        Etiqueter(false, grille.colCount, grille.rowCount);
        new CommandeDefinitions(*Definitions, travail.definitions, std::nullopt, QString(), &etape);
        return grille;
    });
    if (Form2)
        Form2->Memo->SetText(travail.definitionsFenetre);
    // The next Ctrl+S writes where the work was going.
    FixerFichiers(travail.fichierGrille, travail.fichierDefinitions);
}

void TForm1::DemarrerRecuperation()
{
    m_recuperation = std::make_shared<Recuperation>();
    SignalerRecuperation(m_recuperation->Panne());
    m_travailEnregistre = TravailActuel();
    m_minuterieRecuperation = new QTimer(this);
    m_minuterieRecuperation->setSingleShot(true);
    m_minuterieRecuperation->setInterval(DelaiRecuperationMs);
    connect(m_minuterieRecuperation, &QTimer::timeout, this, &TForm1::EcrireRecuperation);

    const std::optional<Recuperation::Laisse> laisse = m_recuperation->PlusAncienne();
    if (!laisse)
        return;
    switch (MessageDlg(Recuperation::Question(*laisse), TMsgDlgType::mtConfirmation, mbYes | mbNo)) {
    case mrYes: {
        // The clue texts come in as from any file: within the editors' rule, saying what was done.
        Recuperation::Travail travail = laisse->travail;
        const DefinitionsAjustees definitions = AjusterDefinitions(travail.definitions);
        const DefinitionsAjustees fenetre = AjusterDefinitions(travail.definitionsFenetre);
        travail.definitions = definitions.texte;
        travail.definitionsFenetre = fenetre.texte;
        RestaurerTravail(travail);
        // The work taken back is this copy's from now on: its own file keeps it before the other goes.
        m_recuperation->Ecrire(TravailActuel(), QDateTime::currentDateTimeUtc());
        m_recuperation->Supprimer(*laisse);
        if (const QString avis = definitions.avis.isEmpty() ? fenetre.avis : definitions.avis; !avis.isEmpty())
            MessageDlg(QStringLiteral("Travail repris. ") + avis, TMsgDlgType::mtInformation, mbOK);
        break;
    }
    case mrNo:
        m_recuperation->Supprimer(*laisse);
        break;
    default:
        // Closed without an answer: offered again at the next start.
        break;
    }
}

void TForm1::TravailModifie()
{
    // Not restarted by later changes: steady typing still reaches the file every few seconds.
    if (m_minuterieRecuperation && !m_minuterieRecuperation->isActive())
        m_minuterieRecuperation->start();
}

void TForm1::GrilleEnregistree()
{
    m_travailEnregistre.cases = TravailActuel().cases;
    TravailModifie();
}

void TForm1::DefinitionsEnregistrees()
{
    const Recuperation::Travail actuel = TravailActuel();
    m_travailEnregistre.definitions = actuel.definitions;
    m_travailEnregistre.definitionsFenetre = actuel.definitionsFenetre;
    TravailModifie();
}

void TForm1::EcrireRecuperation()
{
    // One write at a time, in the order of the changes.
    if (m_ecritureRecuperation.isRunning())
        return m_minuterieRecuperation->start();
    const Recuperation::Travail travail = TravailActuel();
    const bool modifie = travail != m_travailEnregistre;
    m_ecritureRecuperation = QtConcurrent::run(
        [this, recuperation = m_recuperation, travail, modifie, horodatage = QDateTime::currentDateTimeUtc()] {
            if (!modifie)
                return recuperation->Effacer();
            QString raison;
            recuperation->Ecrire(travail, horodatage, &raison);
            // Back on the UI thread; the form waits for this write before it goes.
            QMetaObject::invokeMethod(this, [this, raison] { SignalerRecuperation(raison); }, Qt::QueuedConnection);
        });
}

void TForm1::SignalerRecuperation(const QString &raison)
{
    // Said where it stays in view without stopping the work, rather than in a box at every write
    // that fails; gone once a write succeeds.
    AvisRecuperation->setToolTip(raison);
    AvisRecuperation->setText(raison);
    AvisRecuperation->setVisible(!raison.isEmpty());
    // The notice takes the file name's place in the band while it shows: work not kept matters more.
    LabelFichier->setVisible(raison.isEmpty());
}

void TForm1::TerminerRecuperation()
{
    if (!m_recuperation)
        return;
    m_minuterieRecuperation->stop();
    m_ecritureRecuperation.waitForFinished();
    const Recuperation::Travail travail = TravailActuel();
    if (travail == m_travailEnregistre)
        m_recuperation->Effacer();
    else
        m_recuperation->Ecrire(travail, QDateTime::currentDateTimeUtc());
}
