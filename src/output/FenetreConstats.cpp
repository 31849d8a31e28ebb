/*
 * Shows the clue-check findings as a label and a list in a tool window. `Montrer` replaces both,
 * and clicking a line emits `ConstatChoisi` with the matching finding.
 */
#include "FenetreConstats.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FenetreConstats::FenetreConstats(QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    // Whether this window is open or closed does not decide when the application quits.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Vérification des définitions"));
    resize(560, 340);
    Bilan = new QLabel(this);
    Bilan->setWordWrap(true);
    QFont gras = Bilan->font();
    gras.setBold(true);
    Bilan->setFont(gras);
    Liste = new QListWidget(this);
    // Long findings wrap rather than hide their end.
    Liste->setWordWrap(true);
    Liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste->setResizeMode(QListView::Adjust);
    Liste->setToolTip(QStringLiteral("Un clic mène à la ligne du texte ou au mot de la grille"));
    BoutonFermer = new QPushButton(QStringLiteral("Fermer"), this);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(BoutonFermer);
    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(Bilan);
    colonne->addWidget(Liste, 1);
    colonne->addLayout(boutons);
    connect(BoutonFermer, &QPushButton::clicked, this, &QWidget::hide);
    connect(Liste, &QListWidget::itemClicked, this, [this](QListWidgetItem *element) {
        // A row is also an index into `m_constats`, because `Montrer` adds exactly one item per
        // finding, in order. The bounds check guards against rows without a matching finding.
        const int rang = Liste->row(element);
        if (rang >= 0 && rang < m_constats.size())
            Q_EMIT ConstatChoisi(m_constats[rang]);
    });
}

void FenetreConstats::Montrer(const QString &bilan, const QList<ConstatDefinitions> &constats)
{
    // The findings are kept so that later clicks emit the finding behind each current row.
    m_constats = constats;
    Bilan->setText(QStringLiteral("Vérification : %1.").arg(bilan));
    Liste->clear();
    for (const ConstatDefinitions &constat : constats)
        Liste->addItem(constat.texte);
}
