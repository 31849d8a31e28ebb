#include "DialogueRemplir.h"

#include "assistant/GroupeNoircissement.h"
#include "dictionary/DictionnaireRecherche.h"
#include "dictionary/IndexMots.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {
QSettings Reglages()
{
    return QSettings(QStringLiteral("Carrix"), QStringLiteral("Carrix"));
}
constexpr int IntervalleProgres = 100;   // ms
} // namespace

DialogueRemplir::DialogueRemplir(QWidget *parent)
    : QWidget(parent, Qt::Dialog)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    // The grid stays as it is while a fill reads it.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Remplir"));

    auto *zone = new QGroupBox(QStringLiteral("Remplir"), this);
    ZoneGrille = new QRadioButton(QStringLiteral("Toute la grille"), zone);
    ZoneMot = new QRadioButton(QStringLiteral("Le mot de la case courante"), zone);
    ZoneSelection = new QRadioButton(QStringLiteral("Le rectangle sélectionné (glisser ou Maj+clic dans la grille)"), zone);
    auto *colonneZone = new QVBoxLayout(zone);
    for (QWidget *w : std::initializer_list<QWidget *>{ZoneGrille, ZoneMot, ZoneSelection})
        colonneZone->addWidget(w);

    auto *options = new QGroupBox(QStringLiteral("Options"), this);
    UnMotUneFois = new QCheckBox(QStringLiteral("Un mot une seule fois"), options);
    Varier = new QCheckBox(QStringLiteral("Varier (un autre remplissage à chaque fois)"), options);
    auto *colonneOptions = new QVBoxLayout(options);
    colonneOptions->addWidget(UnMotUneFois);
    colonneOptions->addWidget(Varier);

    auto *listes = new QGroupBox(QStringLiteral("Listes utilisées"), this);
    auto *principale = new QCheckBox(QStringLiteral("Liste principale"), listes);
    principale->setChecked(true);
    principale->setEnabled(false);
    NomsPropres = new QCheckBox(QStringLiteral("Noms propres"), listes);
    Abreviations = new QCheckBox(QStringLiteral("Abréviations"), listes);
    auto *colonneListes = new QVBoxLayout(listes);
    for (QWidget *w : std::initializer_list<QWidget *>{principale, NomsPropres, Abreviations})
        colonneListes->addWidget(w);

    LabelProgres = new QLabel(this);
    LabelProgres->setWordWrap(true);
    LabelProgres->setMinimumHeight(36);

    BoutonRemplir = new QPushButton(QStringLiteral("Remplir"), this);
    BoutonRemplir->setDefault(true);
    BoutonArreter = new QPushButton(QStringLiteral("Arrêter"), this);
    BoutonFermer = new QPushButton(QStringLiteral("Fermer"), this);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(BoutonRemplir);
    boutons->addWidget(BoutonArreter);
    boutons->addWidget(BoutonFermer);

    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(zone);
    colonne->addWidget(options);
    colonne->addWidget(listes);
    colonne->addWidget(LabelProgres);
    colonne->addLayout(boutons);
    Noircissement = new GroupeNoircissement(this);
    colonne->addWidget(Noircissement);

    QSettings reglages = Reglages();
    const int choix = reglages.value(QStringLiteral("Remplir/Zone"), 0).toInt();
    (choix == 1 ? ZoneMot : choix == 2 ? ZoneSelection : ZoneGrille)->setChecked(true);
    UnMotUneFois->setChecked(reglages.value(QStringLiteral("Remplir/UnMotUneFois"), true).toBool());
    Varier->setChecked(reglages.value(QStringLiteral("Remplir/Varier"), false).toBool());
    NomsPropres->setChecked(reglages.value(QStringLiteral("Remplir/NomsPropres"), false).toBool());
    Abreviations->setChecked(reglages.value(QStringLiteral("Remplir/Abreviations"), false).toBool());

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
    connect(BoutonFermer, &QPushButton::clicked, this, [this] {
        Arreter();
        Noircissement->Arreter();
        hide();
    });
    connect(&m_veilleur, &QFutureWatcherBase::finished, this, [this] {
        m_minuterie.stop();
        Activer(false);
        Q_EMIT Termine();
    });
    Activer(false);
}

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

OptionsRemplissage DialogueRemplir::Options() const
{
    OptionsRemplissage options;
    options.unMotUneFois = UnMotUneFois->isChecked();
    options.sources = 1u << IndexMots::Principale;
    if (NomsPropres->isChecked())
        options.sources |= 1u << IndexMots::NomsPropres;
    if (Abreviations->isChecked())
        options.sources |= 1u << IndexMots::Abreviations;
    return options;
}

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
    reglages.setValue(QStringLiteral("Remplir/Zone"), int(ZoneChoisie()));
    reglages.setValue(QStringLiteral("Remplir/UnMotUneFois"), UnMotUneFois->isChecked());
    reglages.setValue(QStringLiteral("Remplir/Varier"), Varier->isChecked());
    reglages.setValue(QStringLiteral("Remplir/NomsPropres"), NomsPropres->isChecked());
    reglages.setValue(QStringLiteral("Remplir/Abreviations"), Abreviations->isChecked());
}

void DialogueRemplir::Lancer(const CasesGrille &cases, std::shared_ptr<const DictionnaireRecherche> dictionnaire,
                             OptionsRemplissage options)
{
    m_travail = std::make_shared<Travail>();
    options.arret = &m_travail->arret;
    options.progres = &m_travail->progres;
    m_avant = cases;
    m_chrono.start();
    Activer(true);
    MontrerProgres();
    m_minuterie.start();
    // The work and the dictionary live as long as the run, whatever becomes of the dialog.
    m_veilleur.setFuture(QtConcurrent::run([cases, dictionnaire = std::move(dictionnaire), travail = m_travail, options] {
        return Remplir(cases, dictionnaire->Index(), options);
    }));
}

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
    const ProgresRemplissage &p = m_travail->progres;
    LabelProgres->setText(QStringLiteral("Mots placés : %1 sur %2 — retours en arrière : %3 — %4 s")
                              .arg(p.remplis.load())
                              .arg(p.total.load())
                              .arg(p.retours.load())
                              .arg(double(m_chrono.elapsed()) / 1000, 0, 'f', 1));
}

void DialogueRemplir::Activer(bool enCours)
{
    BoutonRemplir->setEnabled(!enCours);
    BoutonArreter->setEnabled(enCours);
    for (QWidget *w : std::initializer_list<QWidget *>{ZoneGrille, ZoneMot, ZoneSelection, UnMotUneFois, Varier,
                                                       NomsPropres, Abreviations})
        w->setEnabled(!enCours);
}
