/*
 * Builds the export window and keeps its choices between runs. The constructor creates the
 * controls, lays them out and wires the `etat` lambda. That lambda enables or disables the
 * controls to match the chosen format and the "grid alone" box. `Relire` loads the saved choices
 * when the window opens, and `Memoriser` saves them. `Options` and `Extension` turn the current
 * choices into what the export code takes. Every choice is stored and read back as a combo index,
 * so each combo's item order is part of the stored format.
 */
#include "DialogueExport.h"

#include "ExportPublication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Prefix shared by every settings key, so that keys read "Exporter/format" and so on. `Relire` and
// `Memoriser` must spell each key the same way.
const QString Groupe = QStringLiteral("Exporter/");
}

TDialogueExport::TDialogueExport(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Exporter la grille"));
    Format = new QComboBox(this);
    // The item order is relied on: `etat` casts the index to `FormatPublication`, and `Extension`
    // uses it to index its table.
    Format->addItems({QStringLiteral("PDF (document à imprimer)"), QStringLiteral("SVG (image vectorielle)"),
                      QStringLiteral("PNG (image)"), QStringLiteral("ipuz (échange avec d'autres logiciels)")});
    Resolution = new QSpinBox(this);
    // Uses the same bounds that `PublicationPng` checks, so the spin box never offers a resolution
    // the export refuses. `QSpinBox::setValue` clamps into this range.
    Resolution->setRange(ResolutionPngMinimum, ResolutionPngMaximum);
    Resolution->setSuffix(QStringLiteral(" points par pouce"));
    Papier = new QComboBox(this);
    Papier->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
    Orientation = new QComboBox(this);
    Orientation->addItems({QStringLiteral("Portrait"), QStringLiteral("Paysage")});
    Contenu = new QComboBox(this);
    // The index is cast straight to `ContenuPublication` in `Options`, so these items must follow
    // that enum's order.
    Contenu->addItems({QStringLiteral("Grille vide, pour le lecteur"), QStringLiteral("Grille remplie (solution)"),
                       QStringLiteral("Les deux : grille vide et solution")});
    Titre = new QLineEdit(this);
    AvecDefinitions = new QCheckBox(QStringLiteral("Définitions sous la grille"), this);
    GrilleSeule = new QCheckBox(QStringLiteral("Grille seule, page recadrée sur elle"), this);
    CompteRendu = new QLabel(this);
    CompteRendu->setWordWrap(true);
    CompteRendu->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("Format :"), Format);
    formulaire->addRow(QStringLiteral("Résolution :"), Resolution);
    formulaire->addRow(QStringLiteral("Papier :"), Papier);
    formulaire->addRow(QStringLiteral("Orientation :"), Orientation);
    formulaire->addRow(QStringLiteral("Contenu :"), Contenu);
    formulaire->addRow(QStringLiteral("Titre :"), Titre);
    formulaire->addRow(QString(), AvecDefinitions);
    formulaire->addRow(QString(), GrilleSeule);

    auto *boutons = new QDialogButtonBox(this);
    BoutonExporter = boutons->addButton(QStringLiteral("Exporter…"), QDialogButtonBox::AcceptRole);
    BoutonImporter = boutons->addButton(QStringLiteral("Importer une grille ipuz…"), QDialogButtonBox::ActionRole);
    BoutonFermer = boutons->addButton(QStringLiteral("Fermer"), QDialogButtonBox::RejectRole);
    BoutonExporter->setDefault(true);
    // The main window's event table binds the export and import buttons; closing is the window's own.
    connect(BoutonFermer, &QPushButton::clicked, this, &QDialog::close);

    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addWidget(CompteRendu);
    colonne->addWidget(boutons);

    // Example: with ipuz chosen, only Format and Titre stay enabled. With PDF and "grid alone"
    // checked, Papier, Orientation and AvecDefinitions are disabled, while Contenu and GrilleSeule
    // stay enabled. Resolution is enabled for PNG alone.
    const auto etat = [this] {
        const auto format = FormatPublication(Format->currentIndex());
        const bool page = format != FormatPublication::Ipuz;
        Resolution->setEnabled(format == FormatPublication::Png);
        const bool seule = page && GrilleSeule->isChecked();
        for (QWidget *w : std::initializer_list<QWidget *>{Contenu, GrilleSeule})
            w->setEnabled(page);
        // A cropped grid has no paper and no clues; the title still names the file.
        for (QWidget *w : std::initializer_list<QWidget *>{Papier, Orientation, AvecDefinitions})
            w->setEnabled(page && !seule);
    };
    connect(Format, &QComboBox::currentIndexChanged, this, etat);
    connect(GrilleSeule, &QCheckBox::toggled, this, etat);
    // The signals are connected first, so any index that `Relire` changes runs `etat`. The
    // explicit call below covers saved values equal to the defaults, where no change signal fires.
    Relire();
    etat();
}

void TDialogueExport::Relire()
{
    const QSettings reglages;
    // Clamps a stale or hand-edited setting: a stored 7 becomes 3 (ipuz), and -2 becomes 0 (PDF).
    // The resolution needs no `qBound`, because the spin box clamps it, so a stored 1000 shows as
    // 600.
    Format->setCurrentIndex(qBound(0, reglages.value(Groupe + QStringLiteral("format"), 0).toInt(), Format->count() - 1));
    Resolution->setValue(reglages.value(Groupe + QStringLiteral("resolution"), 150).toInt());
    Papier->setCurrentIndex(qBound(0, reglages.value(Groupe + QStringLiteral("papier"), 0).toInt(), 1));
    Orientation->setCurrentIndex(qBound(0, reglages.value(Groupe + QStringLiteral("orientation"), 0).toInt(), 1));
    Contenu->setCurrentIndex(qBound(0, reglages.value(Groupe + QStringLiteral("contenu"), 0).toInt(), 2));
    AvecDefinitions->setChecked(reglages.value(Groupe + QStringLiteral("definitions"), true).toBool());
    GrilleSeule->setChecked(reglages.value(Groupe + QStringLiteral("grilleSeule"), false).toBool());
}

// Saves indices, not item texts, so reordering a combo's items would change what a stored value
// means on the next run. The title is not saved.
void TDialogueExport::Memoriser() const
{
    QSettings reglages;
    reglages.setValue(Groupe + QStringLiteral("format"), Format->currentIndex());
    reglages.setValue(Groupe + QStringLiteral("resolution"), Resolution->value());
    reglages.setValue(Groupe + QStringLiteral("papier"), Papier->currentIndex());
    reglages.setValue(Groupe + QStringLiteral("orientation"), Orientation->currentIndex());
    reglages.setValue(Groupe + QStringLiteral("contenu"), Contenu->currentIndex());
    reglages.setValue(Groupe + QStringLiteral("definitions"), AvecDefinitions->isChecked());
    reglages.setValue(Groupe + QStringLiteral("grilleSeule"), GrilleSeule->isChecked());
}

// The format and the PNG resolution are not part of these options. Callers read them through
// `Extension` and `Resolution`.
OptionsPublication TDialogueExport::Options() const
{
    OptionsPublication options;
    // Any index other than 1 gives A4, so the default is A4.
    options.taille = Papier->currentIndex() == 1 ? QPageSize::Letter : QPageSize::A4;
    options.orientation = Orientation->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    options.contenu = ContenuPublication(Contenu->currentIndex());
    options.titre = Titre->text();
    options.definitions = AvecDefinitions->isChecked();
    options.grilleSeule = GrilleSeule->isChecked();
    return options;
}

QString TDialogueExport::Extension() const
{
    static const char *const Extensions[] = {"pdf", "svg", "png", "ipuz"};
    // `qBound` maps an index of -1 (a combo with no current item) to "pdf" and keeps the table
    // access in range.
    return QLatin1String(Extensions[qBound(0, Format->currentIndex(), 3)]);
}
