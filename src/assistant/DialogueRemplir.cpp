/*
 * Builds the fill dialog, restores the choices kept in the settings store, and runs one fill or
 * several proposals on a worker thread through QtConcurrent. Lancer creates a shared Travail whose
 * stop flag and progress counters the worker updates, and a 100 ms timer polls them into the
 * progress label. When the future watcher finishes, the results go into m_liste and Termine tells
 * the caller to read them. When proposals are listed, selecting a row emits PropositionChoisie,
 * and the keep or none buttons close the list. While it is open, Activer keeps a new fill and the
 * options disabled.
 */
#include "DialogueRemplir.h"

#include "assistant/GroupeNoircissement.h"
#include "dictionary/DictionnaireRecherche.h"
#include "dictionary/IndexMots.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {
// Each call opens the same settings store, so the "Remplir/..." keys written here are the ones the
// assistant window and ListesEnregistrees read back.
QSettings Reglages()
{
    return QSettings(QStringLiteral("Carrix"), QStringLiteral("Carrix"));
}
// The worker's counters are polled at this period rather than signalled from the thread, so the
// label changes at most ten times a second.
constexpr int IntervalleProgres = 100;   // ms
// Upper bound of the Propositions spin box.
constexpr int PropositionsMax = 20;
} // namespace

// The left column holds the zone, options, lists, progress text and buttons. The right panel, with
// the report and proposals, starts hidden and appears only once a fill has something to show.
// LireReglages must follow the Creer... calls because it checks their widgets. Activer(false) then
// enables everything, as no run or proposal is open yet.
DialogueRemplir::DialogueRemplir(QWidget *parent)
    : QWidget(parent, Qt::Dialog)
{
    // With this off, closing this dialog never counts toward quitting the application when it is
    // the last window shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The grid stays as it is while a fill reads it.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Remplir"));

    QWidget *zone = CreerZone();
    QWidget *options = CreerOptions();
    QWidget *listes = CreerListes();
    LabelProgres = new QLabel(this);
    LabelProgres->setWordWrap(true);
    // A fixed minimum height keeps the column from jumping as the progress text grows or wraps.
    LabelProgres->setMinimumHeight(36);
    LabelRapport = new QLabel(this);
    LabelRapport->setWordWrap(true);
    // Selectable so the report text can be copied.
    LabelRapport->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QWidget *propositions = CreerPropositions();

    auto *colonne = new QVBoxLayout;
    colonne->addWidget(zone);
    colonne->addWidget(options);
    colonne->addWidget(listes);
    colonne->addWidget(LabelProgres);
    colonne->addStretch(1);
    colonne->addLayout(CreerBoutons());
    // What a fill gave, beside the options rather than under them, so the dialog keeps to the screen.
    m_resultats = new QWidget(this);
    m_resultats->setMinimumWidth(420);
    auto *droite = new QVBoxLayout(m_resultats);
    droite->setContentsMargins(0, 0, 0, 0);
    droite->addWidget(LabelRapport);
    droite->addWidget(propositions, 1);
    droite->addStretch(0);
    m_resultats->hide();
    // The "Remplir et noircir" group goes below the buttons, at the foot of the left column.
    Noircissement = new GroupeNoircissement(this);
    colonne->addWidget(Noircissement);
    auto *principal = new QHBoxLayout(this);
    principal->addLayout(colonne);
    principal->addWidget(m_resultats, 1);

    LireReglages();
    Relier();
    Activer(false);
}

// The three radio buttons share the group box as parent, so Qt keeps exactly one checked. Their
// order matches the Zone enum and the 0, 1 and 2 kept in the settings.
QWidget *DialogueRemplir::CreerZone()
{
    auto *zone = new QGroupBox(QStringLiteral("Remplir"), this);
    ZoneGrille = new QRadioButton(QStringLiteral("Toute la grille"), zone);
    ZoneMot = new QRadioButton(QStringLiteral("Le mot de la case courante"), zone);
    ZoneSelection = new QRadioButton(QStringLiteral("Le rectangle sélectionné (glisser ou Maj+clic dans la grille)"), zone);
    auto *colonneZone = new QVBoxLayout(zone);
    for (QWidget *w : std::initializer_list<QWidget *>{ZoneGrille, ZoneMot, ZoneSelection})
        colonneZone->addWidget(w);
    return zone;
}

QWidget *DialogueRemplir::CreerOptions()
{
    auto *options = new QGroupBox(QStringLiteral("Options"), this);
    UnMotUneFois = new QCheckBox(QStringLiteral("Un mot une seule fois"), options);
    Varier = new QCheckBox(QStringLiteral("Varier (un autre remplissage à chaque fois)"), options);
    auto *colonneOptions = new QVBoxLayout(options);
    colonneOptions->addWidget(UnMotUneFois);
    colonneOptions->addWidget(Varier);
    CreerOptionsNotes(colonneOptions);
    return options;
}

QWidget *DialogueRemplir::CreerListes()
{
    auto *listes = new QGroupBox(QStringLiteral("Listes utilisées"), this);
    // The main list is always searched: this box only shows that, checked and disabled. Options
    // and ListesEnregistrees set its bit whatever the other boxes say.
    auto *principale = new QCheckBox(QStringLiteral("Liste principale"), listes);
    principale->setChecked(true);
    principale->setEnabled(false);
    NomsPropres = new QCheckBox(QStringLiteral("Noms propres"), listes);
    Abreviations = new QCheckBox(QStringLiteral("Abréviations"), listes);
    auto *colonneListes = new QVBoxLayout(listes);
    for (QWidget *w : std::initializer_list<QWidget *>{principale, NomsPropres, Abreviations})
        colonneListes->addWidget(w);
    return listes;
}

QHBoxLayout *DialogueRemplir::CreerBoutons()
{
    BoutonRemplir = new QPushButton(QStringLiteral("Remplir"), this);
    // Default button, so Enter in the dialog starts a fill.
    BoutonRemplir->setDefault(true);
    BoutonArreter = new QPushButton(QStringLiteral("Arrêter"), this);
    BoutonFermer = new QPushButton(QStringLiteral("Fermer"), this);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(BoutonRemplir);
    boutons->addWidget(BoutonArreter);
    boutons->addWidget(BoutonFermer);
    return boutons;
}

// A stored zone of 1 selects ZoneMot, 2 selects ZoneSelection, and anything else, including a
// missing key, selects ZoneGrille. Without stored values, "Un mot une seule fois" is on and the
// other boxes are off. NoteMinimale and Propositions are restored in CreerOptionsNotes instead.
void DialogueRemplir::LireReglages()
{
    QSettings reglages = Reglages();
    const int choix = reglages.value(QStringLiteral("Remplir/Zone"), 0).toInt();
    (choix == 1 ? ZoneMot : choix == 2 ? ZoneSelection : ZoneGrille)->setChecked(true);
    UnMotUneFois->setChecked(reglages.value(QStringLiteral("Remplir/UnMotUneFois"), true).toBool());
    Varier->setChecked(reglages.value(QStringLiteral("Remplir/Varier"), false).toBool());
    NomsPropres->setChecked(reglages.value(QStringLiteral("Remplir/NomsPropres"), false).toBool());
    Abreviations->setChecked(reglages.value(QStringLiteral("Remplir/Abreviations"), false).toBool());
}

void DialogueRemplir::Relier()
{
    // Either list box saves both flags and emits ListesChangees at once, without waiting for
    // SauverOptions, so ListesEnregistrees and the assistant see the new lists before any fill.
    for (QCheckBox *liste : {NomsPropres, Abreviations}) {
        connect(liste, &QCheckBox::toggled, this, [this] {
            QSettings reglages = Reglages();
            reglages.setValue(QStringLiteral("Remplir/NomsPropres"), NomsPropres->isChecked());
            reglages.setValue(QStringLiteral("Remplir/Abreviations"), Abreviations->isChecked());
            Q_EMIT ListesChangees();
        });
    }

    m_minuterie.setInterval(IntervalleProgres);
    connect(&m_minuterie, &QTimer::timeout, this, [this] { MontrerProgres(); });
    connect(BoutonArreter, &QPushButton::clicked, this, [this] { Arreter(); });
    // Fermer stops both searches before hiding. The dialog is hidden, not destroyed, so its state
    // is still there when it is shown again.
    connect(BoutonFermer, &QPushButton::clicked, this, [this] {
        Arreter();
        Noircissement->Arreter();
        // Closing without choosing keeps none of the proposals.
        if (m_propositionsOuvertes) {
            FermerPropositions();
            Q_EMIT PropositionsRejetees();
        }
        hide();
    });
    // This runs on the GUI thread. The timer stops first so MontrerProgres no longer fires once
    // the run is over. Activer(false) re-enables the controls, and Termine leaves the caller to
    // decide between MontrerRapport and MontrerPropositions.
    connect(&m_veilleur, &QFutureWatcherBase::finished, this, [this] {
        m_minuterie.stop();
        m_liste = m_veilleur.result();
        Activer(false);
        Q_EMIT Termine();
    });
}

// The stop flag is raised and the thread joined so the worker has ended before the watcher it
// reports to is destroyed.
DialogueRemplir::~DialogueRemplir()
{
    if (m_travail)
        m_travail->arret = true;
    m_veilleur.waitForFinished();
}

DialogueRemplir::Zone DialogueRemplir::ZoneChoisie() const
{
    return ZoneMot->isChecked() ? Zone::Mot : ZoneSelection->isChecked() ? Zone::Selection : Zone::Grille;
}

// Varier does not go into the options. The sources field is a bit set indexed by IndexMots source:
// with only "Abréviations" checked, the Principale and Abreviations bits are set.
OptionsRemplissage DialogueRemplir::Options() const
{
    OptionsRemplissage options;
    options.unMotUneFois = UnMotUneFois->isChecked();
    options.noteMin = NoteMinimale->value();
    options.sources = 1u << IndexMots::Principale;
    if (NomsPropres->isChecked())
        options.sources |= 1u << IndexMots::NomsPropres;
    if (Abreviations->isChecked())
        options.sources |= 1u << IndexMots::Abreviations;
    return options;
}

// Static, so the lists can be read without a dialog. It reads the same keys the list boxes'
// handler writes.
quint32 DialogueRemplir::ListesEnregistrees()
{
    const QSettings reglages = Reglages();
    quint32 sources = 1u << IndexMots::Principale;
    if (reglages.value(QStringLiteral("Remplir/NomsPropres"), false).toBool())
        sources |= 1u << IndexMots::NomsPropres;
    if (reglages.value(QStringLiteral("Remplir/Abreviations"), false).toBool())
        sources |= 1u << IndexMots::Abreviations;
    return sources;
}

void DialogueRemplir::SauverOptions() const
{
    QSettings reglages = Reglages();
    // Stored as the enum's integer (Grille 0, Mot 1, Selection 2), which LireReglages maps back.
    reglages.setValue(QStringLiteral("Remplir/Zone"), int(ZoneChoisie()));
    reglages.setValue(QStringLiteral("Remplir/UnMotUneFois"), UnMotUneFois->isChecked());
    reglages.setValue(QStringLiteral("Remplir/Varier"), Varier->isChecked());
    reglages.setValue(QStringLiteral("Remplir/NomsPropres"), NomsPropres->isChecked());
    reglages.setValue(QStringLiteral("Remplir/Abreviations"), Abreviations->isChecked());
    reglages.setValue(QStringLiteral("Remplir/NoteMinimale"), NoteMinimale->value());
    reglages.setValue(QStringLiteral("Remplir/Propositions"), Propositions->value());
}

// The floor and the number of fills to propose, with what was kept of them.
void DialogueRemplir::CreerOptionsNotes(QVBoxLayout *colonne)
{
    const QSettings reglages = Reglages();
    NoteMinimale = new QSpinBox(this);
    NoteMinimale->setRange(0, IndexMots::NoteMaximum);
    // QSpinBox clamps a stored value outside 0..IndexMots::NoteMaximum into that range.
    NoteMinimale->setValue(
        reglages.value(QStringLiteral("Remplir/NoteMinimale"), OptionsRemplissage::NoteMinimaleParDefaut).toInt());
    NoteMinimale->setToolTip(
        QStringLiteral("Aucun mot noté moins n'est placé, sauf si la grille ne peut pas être remplie "
                       "sans ; le rapport les nomme alors (0 : pas de note minimale)"));
    auto *ligneNote = new QHBoxLayout;
    auto *etiquetteNote = new QLabel(QStringLiteral("&Note minimale :"), this);
    etiquetteNote->setBuddy(NoteMinimale);
    ligneNote->addWidget(etiquetteNote);
    ligneNote->addWidget(NoteMinimale);
    ligneNote->addStretch(1);
    colonne->addLayout(ligneNote);

    Propositions = new QSpinBox(this);
    Propositions->setRange(1, PropositionsMax);
    // The default of 1 means a single fill; any value above 1 makes Lancer call Proposer instead.
    Propositions->setValue(reglages.value(QStringLiteral("Remplir/Propositions"), 1).toInt());
    Propositions->setToolTip(QStringLiteral("Plus d'un : des remplissages différents d'au moins 30 % des mots, classés "
                                            "du meilleur au moins bon, parmi lesquels choisir"));
    auto *lignePropositions = new QHBoxLayout;
    auto *etiquette = new QLabel(QStringLiteral("&Proposer"), this);
    etiquette->setBuddy(Propositions);
    lignePropositions->addWidget(etiquette);
    lignePropositions->addWidget(Propositions);
    lignePropositions->addWidget(new QLabel(QStringLiteral("remplissages"), this));
    lignePropositions->addStretch(1);
    colonne->addLayout(lignePropositions);
}

// The proposals of a run, hidden until there are several to choose from.
QWidget *DialogueRemplir::CreerPropositions()
{
    auto *cadre = new QGroupBox(QStringLiteral("Propositions (la grille montre celle choisie)"), this);
    ListePropositions = new QListWidget(cadre);
    ListePropositions->setMinimumHeight(120);
    BoutonGarder = new QPushButton(QStringLiteral("Garder celle-ci"), cadre);
    BoutonRejeter = new QPushButton(QStringLiteral("Aucune"), cadre);
    BoutonRejeter->setToolTip(QStringLiteral("Remet la grille comme avant le remplissage"));
    auto *boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(BoutonGarder);
    boutons->addWidget(BoutonRejeter);
    auto *colonne = new QVBoxLayout(cadre);
    colonne->addWidget(ListePropositions);
    colonne->addLayout(boutons);
    cadre->hide();

    // The handler ignores rows while the list is closed, such as the -1 that clear() produces.
    // QList::value returns a default result for a row beyond m_liste.
    connect(ListePropositions, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (!m_propositionsOuvertes || ligne < 0)
            return;
        MontrerRapport(m_liste.value(ligne));
        Q_EMIT PropositionChoisie(ligne);
    });
    // Keeping closes the list but leaves the report visible. The number announced is 1-based.
    connect(BoutonGarder, &QPushButton::clicked, this, [this] {
        FermerPropositions();
        Annoncer(QStringLiteral("Proposition %1 gardée").arg(ListePropositions->currentRow() + 1));
        Q_EMIT PropositionGardee();
    });
    // Rejecting also hides the right panel and shrinks the dialog. The receiver of
    // PropositionsRejetees puts the grid back to Avant().
    connect(BoutonRejeter, &QPushButton::clicked, this, [this] {
        FermerPropositions();
        m_resultats->hide();
        adjustSize();
        Annoncer(QStringLiteral("Aucune proposition gardée : la grille n'a pas changé"));
        Q_EMIT PropositionsRejetees();
    });
    return cadre;
}

// Lines read "1. summary", "2. summary" and so on, in m_liste order (best first), and start from
// the grid kept when the run began.
void DialogueRemplir::MontrerPropositions()
{
    QStringList libelles;
    for (qsizetype k = 0; k < m_liste.size(); ++k)
        libelles << QStringLiteral("%1. %2").arg(k + 1).arg(m_liste[k].rapport.Resume());
    MontrerPropositions(m_avant, m_liste, libelles);
}

// The flag is set before the items are added and row 0 is selected. The currentRowChanged handler
// then accepts row 0 and emits PropositionChoisie(0), so the grid shows the first proposal.
// Activer(false) disables a new fill and the options while the choice is pending.
void DialogueRemplir::MontrerPropositions(const CasesGrille &avant, const QList<ResultatRemplissage> &propositions,
                                          const QStringList &libelles)
{
    m_avant = avant;
    m_liste = propositions;
    ListePropositions->clear();
    m_propositionsOuvertes = true;
    ListePropositions->addItems(libelles);
    ListePropositions->parentWidget()->show();
    m_resultats->show();
    adjustSize();
    Activer(false);
    ListePropositions->setCurrentRow(0);
    ListePropositions->setFocus();
}

// Clearing the flag before Activer(false) is what re-enables Remplir and the options.
void DialogueRemplir::FermerPropositions()
{
    m_propositionsOuvertes = false;
    ListePropositions->parentWidget()->hide();
    Activer(false);
    adjustSize();
}

// The panel is resized only when it first appears, not on every change of proposal.
void DialogueRemplir::MontrerRapport(const ResultatRemplissage &resultat)
{
    LabelRapport->setText(resultat.rapport.Texte());
    if (!m_resultats->isVisible()) {
        m_resultats->show();
        adjustSize();
    }
}

// A new Travail per run means a stop raised for an earlier run cannot stop this one. The options
// hold raw pointers into it, and the lambda holds the shared_ptr, so the pointers stay valid for
// the worker even if m_travail is replaced. MontrerProgres runs once at once so the label shows
// zeros before the first tick.
void DialogueRemplir::Lancer(const CasesGrille &cases, std::shared_ptr<const DictionnaireRecherche> dictionnaire,
                             OptionsRemplissage options)
{
    m_travail = std::make_shared<Travail>();
    options.arret = &m_travail->arret;
    options.progres = &m_travail->progres;
    m_avant = cases;
    m_chrono.start();
    m_resultats->hide();
    adjustSize();
    Activer(true);
    MontrerProgres();
    m_minuterie.start();
    // The spin box is read here on the GUI thread, because the worker must not touch widgets.
    const int propositions = Propositions->value();
    // The work and the dictionary live as long as the run, whatever becomes of the dialog.
    m_veilleur.setFuture(
        QtConcurrent::run([cases, dictionnaire = std::move(dictionnaire), travail = m_travail, options, propositions] {
            // Both branches produce a list, so m_liste has the same shape whether one fill or
            // several were asked.
            return propositions > 1 ? Proposer(cases, dictionnaire->Index(), options, propositions)
                                    : QList<ResultatRemplissage>{Remplir(cases, dictionnaire->Index(), options)};
        }));
}

// This only raises the flag. The worker ends on its own, and the finished handler restores the
// controls. Nothing happens when no run is going.
void DialogueRemplir::Arreter()
{
    if (m_travail && m_veilleur.isRunning())
        m_travail->arret = true;
}

void DialogueRemplir::Annoncer(const QString &texte)
{
    LabelProgres->setText(texte);
}

void DialogueRemplir::MontrerProgres()
{
    // This reads the Travail that Lancer set up. The elapsed milliseconds are shown with one
    // decimal: 1234 ms reads "1.2 s".
    const ProgresRemplissage &p = m_travail->progres;
    QString texte = QStringLiteral("Mots placés : %1 sur %2 — retours en arrière : %3 — %4 s")
                        .arg(p.remplis.load())
                        .arg(p.total.load())
                        .arg(p.retours.load())
                        .arg(double(m_chrono.elapsed()) / 1000, 0, 'f', 1);
    // When proposals were asked, their count is put in front, for example "Propositions : 3 sur 5
    // — ".
    if (Propositions->value() > 1)
        texte = QStringLiteral("Propositions : %1 sur %2 — ").arg(p.propositions.load()).arg(Propositions->value())
            + texte;
    LabelProgres->setText(texte);
}

// With no run going but proposals open, Remplir, Arrêter, the options and the blackening group are
// all disabled. Fermer is never disabled here.
void DialogueRemplir::Activer(bool enCours)
{
    // While proposals wait for a choice, a new fill would start from a grid that shows one of them.
    const bool libre = !enCours && !m_propositionsOuvertes;
    BoutonRemplir->setEnabled(libre);
    BoutonArreter->setEnabled(enCours);
    for (QWidget *w : std::initializer_list<QWidget *>{ZoneGrille, ZoneMot, ZoneSelection, UnMotUneFois, Varier,
                                                       NomsPropres, Abreviations, NoteMinimale, Propositions})
        w->setEnabled(libre);
    Noircissement->setEnabled(!m_propositionsOuvertes);
}
