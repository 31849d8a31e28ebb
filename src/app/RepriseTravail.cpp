#include "RepriseTravail.h"

#include "Unit1.h"

#include "files/CommandeDefinitions.h"
#include "files/DocumentDefinitions.h"
#include "files/TexteDefinitions.h"
#include "files/Unit2.h"
#include "grid/CommandeGrille.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/MessageDlg.h"
#include "platform/Panel.h"
#include "platform/RichEdit.h"

#include <QTimer>
#include <QtConcurrent>

namespace {
// Long enough that a burst of typing makes one write, short enough that a crash loses little.
constexpr int DelaiRecuperationMs = 2000;
} // namespace

RepriseTravail::RepriseTravail(TForm1 &form, ModeleGrille &modele, DocumentDefinitions &definitions, TPanel *entete,
                               TLabel *labelFichier)
    : QObject(&form), m_form(form), m_modele(modele), m_definitions(definitions), m_labelFichier(labelFichier)
{
    AvisRecuperation = new TLabel(QString(), entete);
    AvisRecuperation->SetFontColor(QColor(0xFF, 0xD0, 0x60));
    // Two lines within the band; the whole text, whatever its length, as the tip.
    AvisRecuperation->setWordWrap(true);
    AvisRecuperation->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AvisRecuperation->setGeometry(350, 1, 306, 28);
    AvisRecuperation->hide();
}

RepriseTravail::~RepriseTravail()
{
    m_ecriture.waitForFinished();
}

Recuperation::Travail RepriseTravail::TravailActuel() const
{
    Recuperation::Travail travail;
    travail.cases = m_modele.Cases();
    travail.definitions = m_definitions.Texte();
    // A definitions window not made yet holds what it would have been made with.
    travail.definitionsFenetre = Form2 ? Form2->Memo->Text() : TexteInitialDefinitions();
    travail.fichierGrille = m_form.FichierGrille;
    travail.fichierDefinitions = m_form.FichierDefinitions;
    return travail;
}

void RepriseTravail::RestaurerTravail(const Recuperation::Travail &travail)
{
    // Grid, size and clues come back as one step: undone, the work of the start is there again.
    m_form.RemplacerGrille(QStringLiteral("Reprise du travail"), [&](QUndoCommand &etape) {
        const RemplacementGrille grille = RemplacementGrille::Depuis(travail.cases);
        m_form.NbColonnes = travail.cases.Colonnes();
        m_form.NbLignes = travail.cases.Lignes();
        m_form.Etiqueter(false, grille.colCount, grille.rowCount);
        new CommandeDefinitions(m_definitions, travail.definitions, std::nullopt, QString(), &etape);
        return grille;
    });
    if (Form2)
        Form2->Memo->SetText(travail.definitionsFenetre);
    // The next Ctrl+S writes where the work was going.
    m_form.FixerFichiers(travail.fichierGrille, travail.fichierDefinitions);
}

void RepriseTravail::DemarrerRecuperation()
{
    m_recuperation = std::make_shared<Recuperation>();
    SignalerRecuperation(m_recuperation->Panne());
    m_travailEnregistre = TravailActuel();
    m_minuterie = new QTimer(this);
    m_minuterie->setSingleShot(true);
    m_minuterie->setInterval(DelaiRecuperationMs);
    connect(m_minuterie, &QTimer::timeout, this, &RepriseTravail::EcrireRecuperation);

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

void RepriseTravail::TravailModifie()
{
    // Not restarted by later changes: steady typing still reaches the file every few seconds.
    if (m_minuterie && !m_minuterie->isActive())
        m_minuterie->start();
}

void RepriseTravail::GrilleEnregistree()
{
    m_travailEnregistre.cases = TravailActuel().cases;
    TravailModifie();
}

void RepriseTravail::DefinitionsEnregistrees()
{
    const Recuperation::Travail actuel = TravailActuel();
    m_travailEnregistre.definitions = actuel.definitions;
    m_travailEnregistre.definitionsFenetre = actuel.definitionsFenetre;
    TravailModifie();
}

void RepriseTravail::FichiersFixes(const QString &grille, const QString &definitions)
{
    m_travailEnregistre.fichierGrille = grille;
    m_travailEnregistre.fichierDefinitions = definitions;
}

void RepriseTravail::EcrireRecuperation()
{
    // One write at a time, in the order of the changes.
    if (m_ecriture.isRunning())
        return m_minuterie->start();
    const Recuperation::Travail travail = TravailActuel();
    const bool modifie = travail != m_travailEnregistre;
    m_ecriture = QtConcurrent::run(
        [this, recuperation = m_recuperation, travail, modifie, horodatage = QDateTime::currentDateTimeUtc()] {
            if (!modifie)
                return recuperation->Effacer();
            QString raison;
            recuperation->Ecrire(travail, horodatage, &raison);
            // Back on the UI thread; the form waits for this write before it goes.
            QMetaObject::invokeMethod(
                this, [this, raison] { SignalerRecuperation(raison); }, Qt::QueuedConnection);
        });
}

void RepriseTravail::SignalerRecuperation(const QString &raison)
{
    // Said where it stays in view without stopping the work, rather than in a box at every write
    // that fails; gone once a write succeeds.
    AvisRecuperation->setToolTip(raison);
    AvisRecuperation->setText(raison);
    AvisRecuperation->setVisible(!raison.isEmpty());
    // The notice takes the file name's place in the band while it shows: work not kept matters more.
    m_labelFichier->setVisible(raison.isEmpty());
}

void RepriseTravail::TerminerRecuperation()
{
    if (!m_recuperation)
        return;
    m_minuterie->stop();
    m_ecriture.waitForFinished();
    const Recuperation::Travail travail = TravailActuel();
    if (travail == m_travailEnregistre)
        m_recuperation->Effacer();
    else
        m_recuperation->Ecrire(travail, QDateTime::currentDateTimeUtc());
}
