/*
 * Builds the controls, lays them out and restores the three limits from the settings. Lancer keeps
 * the starting grid in m_avant, makes a new shared Travail whose stop flag and progress counters
 * the options point at, and runs RemplirEtNoircir on the thread pool. While the search runs, a
 * timer redraws the progress label from those atomic counters. The watcher's finished signal calls
 * Fini, which shows one proposal or announces several grids, unlocks the controls and emits
 * Termine. Arreter and the destructor only raise the shared stop flag, which the search reads
 * while it works.
 */
#include "GroupeNoircissement.h"

#include "core/CaseNoire.h"
#include "dictionary/DictionnaireRecherche.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {
// The constructor and SauverOptions both use this, so the limits a run saves are the ones the next
// dialog reads back.
QSettings Reglages()
{
    return QSettings(QStringLiteral("Carrix"), QStringLiteral("Carrix"));
}
// Five progress refreshes a second while a search runs.
constexpr int IntervalleProgres = 200; // ms

// The French locale gives a decimal comma with one digit, so 12.34 shows as "12,3".
QString Moyenne(double moyenne)
{
    return QLocale(QLocale::French).toString(moyenne, 'f', 1);
}

// The grid as text: a letter a cell, ■ for a black cell, · for an empty one.
QString Dessin(const CasesGrille &grille)
{
    QStringList lignes;
    for (int l = 1; l <= grille.Lignes(); ++l) {
        QString ligne;
        for (int c = 1; c <= grille.Colonnes(); ++c) {
            // Only the first character of a cell's trimmed text is drawn, and each is followed by
            // a space, so every cell takes two characters. A row holding "A", a black cell and an
            // empty cell gives "A ■ · ".
            const QString t = grille.Case(c, l).trimmed();
            ligne += grille.EstNoire(c, l) ? QStringLiteral("■") : t.isEmpty() ? QStringLiteral("·") : t.left(1);
            ligne += u' ';
        }
        lignes << ligne;
    }
    return lignes.join(u'\n');
}
} // namespace

GroupeNoircissement::GroupeNoircissement(QWidget *parent) : QGroupBox(QStringLiteral("Remplir et noircir"), parent)
{
    NoiresMax = new QSpinBox(this);
    // −1 is the minimum and shows the special text instead of a number. Options passes it on
    // unchanged, and the search reads any negative cap as its default share of the cells.
    NoiresMax->setRange(-1, 999);
    NoiresMax->setSpecialValueText(QStringLiteral("14 % des cases"));
    CasesSeulesMax = new QSpinBox(this);
    CasesSeulesMax->setRange(0, 99);
    TempsMax = new QSpinBox(this);
    TempsMax->setRange(1, 3600);
    TempsMax->setSuffix(QStringLiteral(" s"));
    Themes = new QPlainTextEdit(this);
    Themes->setPlaceholderText(QStringLiteral("Mots du thème, un par ligne"));
    Themes->setFixedHeight(64);
    BoutonPlacer = new QPushButton(QStringLiteral("Placer ces mots…"), this);
    BoutonNoircir = new QPushButton(QStringLiteral("Remplir et noircir"), this);
    BoutonArreter = new QPushButton(QStringLiteral("Arrêter"), this);
    BoutonGarder = new QPushButton(QStringLiteral("Garder cette grille"), this);
    LabelProgres = new QLabel(this);
    LabelProgres->setWordWrap(true);
    Apercu = new QLabel(this);
    // A fixed-width font is needed for Dessin's rows to line up as columns.
    Apercu->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Apercu->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Disposer();

    const QSettings reglages = Reglages();
    // With nothing saved yet, these defaults apply: the default black-cell share, 2 single cells
    // and 60 s.
    NoiresMax->setValue(reglages.value(QStringLiteral("Noircir/NoiresMax"), -1).toInt());
    CasesSeulesMax->setValue(reglages.value(QStringLiteral("Noircir/CasesSeulesMax"), 2).toInt());
    TempsMax->setValue(reglages.value(QStringLiteral("Noircir/TempsMax"), 60).toInt());

    m_minuterie.setInterval(IntervalleProgres);
    // The timer only starts in Lancer, which sets m_travail first, because MontrerProgres reads
    // through it.
    connect(&m_minuterie, &QTimer::timeout, this, [this] { MontrerProgres(); });
    connect(BoutonArreter, &QPushButton::clicked, this, [this] { Arreter(); });
    connect(&m_veilleur, &QFutureWatcherBase::finished, this, [this] { Fini(); });
    // No proposal exists yet, so this also leaves "Garder" disabled.
    Activer(false);
}

// The controls' places: the limits and the themes above, the buttons below, the proposal beside.
void GroupeNoircissement::Disposer()
{
    auto *limites = new QGridLayout;
    limites->addWidget(new QLabel(QStringLiteral("Cases noires au plus"), this), 0, 0);
    limites->addWidget(NoiresMax, 0, 1);
    limites->addWidget(new QLabel(QStringLiteral("Cases seules au plus"), this), 1, 0);
    limites->addWidget(CasesSeulesMax, 1, 1);
    limites->addWidget(new QLabel(QStringLiteral("Chercher pendant"), this), 2, 0);
    limites->addWidget(TempsMax, 2, 1);
    auto *themes = new QVBoxLayout;
    themes->addWidget(Themes);
    themes->addWidget(BoutonPlacer);
    auto *haut = new QHBoxLayout;
    haut->addLayout(limites);
    haut->addLayout(themes, 1);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch(1);
    for (QPushButton *b : {BoutonNoircir, BoutonArreter, BoutonGarder})
        boutons->addWidget(b);
    // The proposal beside the rest, so that a large grid widens the dialog rather than pushing it
    // off the screen.
    auto *colonne = new QVBoxLayout;
    colonne->addLayout(haut);
    colonne->addWidget(LabelProgres);
    colonne->addStretch(1);
    colonne->addLayout(boutons);
    auto *rangee = new QHBoxLayout(this);
    rangee->addLayout(colonne, 1);
    rangee->addWidget(Apercu, 0, Qt::AlignTop);
}

void GroupeNoircissement::Fini()
{
    // The timer is stopped first, so that no later tick overwrites the final message with a
    // progress line.
    m_minuterie.stop();
    const ResultatNoircissement r = m_veilleur.result();
    m_grilles = r.grilles;
    // With several grids, no proposal is set and the preview stays empty (Lancer cleared it), so
    // "Garder" stays disabled.
    if (r.grilles.size() > 1) {
        // The fill's proposals list shows them; the caller puts them there.
        Annoncer(QStringLiteral("%1%2 grilles, de la meilleure à la moins bonne : choisissez-en une, ou aucune")
                     .arg(r.fin == ResultatNoircissement::Arrete ? QStringLiteral("Arrêté : ") : QString())
                     .arg(r.grilles.size()));
    } else if (r.trouve) {
        // Activer at the end sees this value and enables "Garder", so this assignment must come
        // before that call.
        m_proposition = r.grille;
        Apercu->setText(Dessin(r.grille));
        Annoncer(
            QStringLiteral("%1 : %2 cases noires, note moyenne %3, %4 essais en %5 s — rien n'a changé dans la grille "
                           "tant que vous ne gardez pas cette grille")
                .arg(r.fin == ResultatNoircissement::Arrete ? QStringLiteral("Arrêté, la meilleure grille")
                                                            : QStringLiteral("Meilleure grille"))
                .arg(r.noires)
                .arg(Moyenne(r.moyenne))
                .arg(r.essais)
                .arg(double(m_chrono.elapsed()) / 1000, 0, 'f', 1));
    } else {
        Annoncer(r.fin == ResultatNoircissement::Arrete
                     ? QStringLiteral("Arrêté avant la première grille : la grille n'a pas changé")
                     : QStringLiteral("Aucune grille remplie dans ces limites : la grille n'a pas changé"));
    }
    // Activer(false) runs after m_proposition is set, so "Garder" is enabled only when a single
    // grid was found.
    Activer(false);
    Q_EMIT Termine();
}

GroupeNoircissement::~GroupeNoircissement()
{
    // m_travail is null when no run was ever started. Once the flag is raised, the wait lets the
    // run end before the watcher is destroyed.
    if (m_travail)
        m_travail->arret = true;
    m_veilleur.waitForFinished();
}

OptionsNoircissement GroupeNoircissement::Options() const
{
    OptionsNoircissement options;
    options.noiresMax = NoiresMax->value();
    options.casesSeulesMax = CasesSeulesMax->value();
    // A qint64 product keeps the value exact, so 3600 s becomes 3 600 000 ms.
    options.tempsMaxMs = qint64(TempsMax->value()) * 1000;
    return options;
}

QStringList GroupeNoircissement::MotsThemes() const
{
    // SkipEmptyParts drops only truly empty lines, so a line holding only spaces is still passed
    // on as a word.
    return Themes->toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

void GroupeNoircissement::SauverOptions() const
{
    QSettings reglages = Reglages();
    reglages.setValue(QStringLiteral("Noircir/NoiresMax"), NoiresMax->value());
    reglages.setValue(QStringLiteral("Noircir/CasesSeulesMax"), CasesSeulesMax->value());
    reglages.setValue(QStringLiteral("Noircir/TempsMax"), TempsMax->value());
}

void GroupeNoircissement::Lancer(const CasesGrille &cases, std::shared_ptr<const DictionnaireRecherche> dictionnaire,
                                 OptionsNoircissement options)
{
    OublierProposition();
    m_grilles.clear();
    m_propositionsDemandees = options.propositions;
    // Each run gets its own stop flag and counters.
    m_travail = std::make_shared<Travail>();
    // These pointers stay valid for the whole run, because the worker lambda holds its own shared
    // copy of this Travail.
    options.arret = &m_travail->arret;
    options.progres = &m_travail->progres;
    // GarderNoircissement compares the grid as it is then with this snapshot, and refuses to keep
    // a proposal made from a grid that has changed since.
    m_avant = cases;
    m_chrono.start();
    Activer(true);
    // This shows a first line at once, instead of waiting 200 ms for the first tick.
    MontrerProgres();
    m_minuterie.start();
    // The work and the dictionary live as long as the run, whatever becomes of the dialog.
    m_veilleur.setFuture(
        QtConcurrent::run([cases, dictionnaire = std::move(dictionnaire), travail = m_travail, options] {
            // The grid and the options are copied into the lambda, and the moved shared pointer
            // keeps the dictionary's index alive for the run.
            return RemplirEtNoircir(cases, dictionnaire->Index(), options);
        }));
}

void GroupeNoircissement::Arreter()
{
    // After the run has ended there is nothing to stop, so the flag is left as it is.
    if (m_travail && m_veilleur.isRunning())
        m_travail->arret = true;
}

void GroupeNoircissement::Annoncer(const QString &texte)
{
    LabelProgres->setText(texte);
}

void GroupeNoircissement::OublierProposition()
{
    m_proposition.reset();
    Apercu->clear();
    BoutonGarder->setEnabled(false);
}

void GroupeNoircissement::MontrerProgres()
{
    const ProgresNoircissement &p = m_travail->progres;
    const int noires = p.noires.load();
    const QString meilleure = noires < 0 ? QStringLiteral("pas encore de grille remplie")
                                         : QStringLiteral("meilleure grille : %1 cases noires, note moyenne %2")
                                               .arg(noires)
                                               .arg(Moyenne(p.moyenne10.load() / 10.0));
    // The count of distinct grids appears only when more than one was asked for.
    const QString propositions = m_propositionsDemandees > 1
        ? QStringLiteral(" — grilles assez différentes : %1 sur %2")
              .arg(p.propositions.load())
              .arg(m_propositionsDemandees)
        : QString();
    // This gives, for example, "Recherche… meilleure grille : 30 cases noires, note moyenne 12,3 —
    // 450 essais — 4,2 s".
    Annoncer(QStringLiteral("Recherche… %1%2 — %3 essais — %4 s")
                 .arg(meilleure, propositions)
                 .arg(p.essais.load())
                 .arg(double(m_chrono.elapsed()) / 1000, 0, 'f', 1));
}

void GroupeNoircissement::Activer(bool enCours)
{
    // While a search runs, only "Arrêter" stays live. When idle, "Garder" also needs a proposal.
    for (QWidget *w :
         std::initializer_list<QWidget *>{NoiresMax, CasesSeulesMax, TempsMax, Themes, BoutonPlacer, BoutonNoircir})
        w->setEnabled(!enCours);
    BoutonArreter->setEnabled(enCours);
    BoutonGarder->setEnabled(!enCours && m_proposition.has_value());
}
