/*
 * A tool window that shows a Fiche built elsewhere. It holds the word's title and a status line,
 * the Littré articles folded to a few senses with a link that unfolds each, the synonyms grouped
 * by nature, and the clues already written for the word or those a search found. Montrer and
 * MontrerSansMot replace the whole view; MontrerRecherche, MontrerIndexation and FinIndexation
 * each change one part of it. m_fiche keeps the last fiche, so a fold link or an emptied search
 * can redraw from it. A double-click on a synonym or a past clue emits TexteChoisi, and the
 * window's place is saved when it hides or is destroyed while shown.
 */
#include "FenetreAtelier.h"

#include "app/Couleurs.h"
#include "app/EnteteFenetreOutil.h"
#include "app/PlaceFenetreOutil.h"
#include "atelier/RenduLittre.h"
#include "platform/Apparence.h"
#include "platform/Label.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int Largeur = 460;
constexpr int Hauteur = 720;
// Top margin of the body, keeping it clear of the band the header occupies.
constexpr int HauteurEntete = 31;
// Senses shown before an article folds.
constexpr int SensMontres = 3;
// Settings key under which the window's position is kept and read back by PlaceMemorisee.
const QString ClePlace = QStringLiteral("Atelier/Place");
// Scheme of the fold links: "suite:" followed by the article's index in the result, as
// MontrerArticles writes them.
const QString LienSuite = QStringLiteral("suite:");

// Day, full French month name and year, without the time.
QString Date(const QDateTime &date)
{
    return QLocale(QLocale::French).toString(date.date(), QStringLiteral("d MMMM yyyy"));
}

QFont PoliceCorps()
{
    return Police(QStringLiteral("MS Sans Serif"), 11);
}

// Clues match when they differ only in case, in runs of inner spaces or in surrounding blanks:
// "Petit  chat " and "petit chat" are the same. Accents still count.
bool MemeDefinition(const QString &a, const QString &b)
{
    return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0;
}
} // namespace

FenetreAtelier::FenetreAtelier(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    // With WA_QuitOnClose off, closing this tool window is left out of Qt's rule that quits the
    // application when the last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Atelier de définitions"));
    resize(Largeur, Hauteur);
    const EnteteFenetreOutil entete = EnteteFenetreOutil::Construire(this, QStringLiteral("ATELIER DE DÉFINITIONS"),
                                                                     QPoint(64, 8), Largeur - 53);
    BDE1 = entete.deplacement;
    Titre = entete.titre;
    PanQ = entete.panneauFermer;
    BB3 = entete.fermer;
    entete.LierDeplacement(this);

    auto *corps = new QVBoxLayout(this);
    // The top margin keeps the body below the header, and the Creer calls that follow set the
    // sections' order from top to bottom.
    corps->setContentsMargins(8, HauteurEntete, 8, 8);
    corps->setSpacing(4);
    CreerLignesMot(corps);
    CreerLittre(corps);
    CreerSynonymes(corps);
    CreerMesDefinitions(corps);
    CreerAvancement(corps);
}

// Every section title and status line: bold, word-wrapped, in the given colour.
TLabel *FenetreAtelier::Etiquette(const QString &texte, const QColor &couleur)
{
    auto *label = new TLabel(texte, this);
    label->SetFontColor(couleur);
    label->setFont(Police(QStringLiteral("MS Sans Serif"), 11, Graisse::Grasse));
    label->setWordWrap(true);
    return label;
}

// A read-only tree used as a flat list with an aqua background. Its tooltip describes the
// double-click that each caller connects.
QTreeWidget *FenetreAtelier::Liste(int colonnes)
{
    auto *vue = new QTreeWidget(this);
    vue->setFont(PoliceCorps());
    vue->setColumnCount(colonnes);
    vue->setHeaderHidden(true);
    vue->setRootIsDecorated(false);
    vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vue->setToolTip(QStringLiteral("Double-cliquez pour mettre le texte dans la définition du mot"));
    QPalette p = vue->palette();
    p.setColor(QPalette::Base, Couleurs::clAqua);
    vue->setPalette(p);
    return vue;
}

QPushButton *FenetreAtelier::Bouton(const QString &texte, const QString &bulle)
{
    auto *bouton = new QPushButton(texte, this);
    bouton->setFont(PoliceCorps());
    bouton->setToolTip(bulle);
    return bouton;
}

void FenetreAtelier::CreerLignesMot(QVBoxLayout *corps)
{
    auto *ligneMot = new QHBoxLayout;
    LabelMot = Etiquette(QString(), Couleurs::clWhite);
    ligneMot->addWidget(LabelMot, 1);
    AutreSens = Bouton(QStringLiteral("Autre sens"),
                       QStringLiteral("Le mot de l'autre sens par la case courante (Maj+F3)"));
    ligneMot->addWidget(AutreSens);
    corps->addLayout(ligneMot);

    auto *ligneEtat = new QHBoxLayout;
    LabelEtat = Etiquette(QString(), QColor(255, 236, 64));
    ligneEtat->addWidget(LabelEtat, 1);
    ChercherMotif = Bouton(QStringLiteral("Chercher le motif"),
                           QStringLiteral("Les mots des listes qui vont à cet emplacement (page « Recherche »)"));
    ligneEtat->addWidget(ChercherMotif);
    corps->addLayout(ligneEtat);
    // Shown only when a lookup found nothing, or when MontrerSansMot asks for it.
    ChercherMotif->hide();
}

void FenetreAtelier::CreerLittre(QVBoxLayout *corps)
{
    corps->addWidget(Etiquette(QStringLiteral("Littré"), Couleurs::clWhite));
    Littre = new QTextBrowser(this);
    Littre->setFont(PoliceCorps());
    // Links are not followed, so a click only emits anchorClicked and the page is not replaced.
    Littre->setOpenLinks(false);
    corps->addWidget(Littre, 5);
    connect(Littre, &QTextBrowser::anchorClicked, this, [this](const QUrl &lien) {
        const QString texte = lien.toString();
        // Only fold links are handled; any other link in an article is ignored.
        if (!texte.startsWith(LienSuite))
            return;
        // The article's index joins the unfolded ones. Redrawing through setHtml sends the scroll
        // bar back to the top, hence the value kept and restored around it.
        m_deplies << texte.mid(LienSuite.size()).toInt();
        const int defilement = Littre->verticalScrollBar()->value();
        MontrerArticles();
        Littre->verticalScrollBar()->setValue(defilement);
    });
}

void FenetreAtelier::CreerSynonymes(QVBoxLayout *corps)
{
    corps->addWidget(Etiquette(QStringLiteral("Synonymes"), Couleurs::clWhite));
    Synonymes = Liste(1);
    Synonymes->setRootIsDecorated(true);
    corps->addWidget(Synonymes, 2);
    connect(Synonymes, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        // Nature rows have no parent, so only a synonym is sent.
        if (item->parent())
            Q_EMIT TexteChoisi(item->text(0));
    });
}

void FenetreAtelier::CreerMesDefinitions(QVBoxLayout *corps)
{
    corps->addWidget(Etiquette(QStringLiteral("Mes définitions"), Couleurs::clWhite));
    auto *ligneRecherche = new QHBoxLayout;
    RechercheDefinitions = new QLineEdit(this);
    RechercheDefinitions->setFont(PoliceCorps());
    RechercheDefinitions->setPlaceholderText(QStringLiteral("Chercher dans mes définitions"));
    RechercheDefinitions->setClearButtonEnabled(true);
    ligneRecherche->addWidget(RechercheDefinitions, 1);
    IndexerDossier = Bouton(QStringLiteral("Indexer un dossier…"),
                            QStringLiteral("Ajouter à mes définitions celles des grilles d'un dossier"));
    ligneRecherche->addWidget(IndexerDossier);
    corps->addLayout(ligneRecherche);
    LabelDejaUtilisee = Etiquette(QString(), QColor(255, 190, 92));
    LabelDejaUtilisee->hide();
    corps->addWidget(LabelDejaUtilisee);
    MesDefinitions = Liste(3);
    // Column 0, the clue, takes the free width; the file name and the date fit their contents.
    MesDefinitions->header()->setStretchLastSection(false);
    MesDefinitions->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    MesDefinitions->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    MesDefinitions->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    corps->addWidget(MesDefinitions, 2);
    // UserRole holds the bare clue, so search results send it without the "MOT : " prefix they
    // show. The placeholder row sends an empty text.
    connect(MesDefinitions, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { Q_EMIT TexteChoisi(item->data(0, Qt::UserRole).toString()); });
}

void FenetreAtelier::CreerAvancement(QVBoxLayout *corps)
{
    auto *ligneAvancement = new QHBoxLayout;
    Avancement = new QProgressBar(this);
    Avancement->setFont(PoliceCorps());
    ligneAvancement->addWidget(Avancement, 1);
    Arreter = Bouton(QStringLiteral("Arrêter"), QString());
    ligneAvancement->addWidget(Arreter);
    corps->addLayout(ligneAvancement);
    Avancement->hide();
    // Both stay hidden until MontrerIndexation is first called.
    Arreter->hide();
}

FenetreAtelier::~FenetreAtelier()
{
    // Only while shown: a hidden window already saved its place in hideEvent.
    if (isVisible())
        ::MemoriserPlace(ClePlace, pos());
}

void FenetreAtelier::Attendre(const QString &titre)
{
    LabelMot->setText(titre);
    // The previous articles, synonyms and clues stay until Montrer or MontrerSansMot replaces
    // them.
    LabelEtat->setText(QStringLiteral("Recherche…"));
    ChercherMotif->hide();
}

void FenetreAtelier::MontrerSansMot(const QString &titre, const QString &raison, bool motif)
{
    // An empty consultation, so a fold link or a search cleared afterwards redraws nothing of the
    // previous word.
    m_fiche = Fiche{titre, {}, {}, {}, {}, {}};
    m_deplies.clear();
    LabelMot->setText(titre);
    LabelEtat->setText(raison);
    ChercherMotif->setVisible(motif);
    Littre->clear();
    Synonymes->clear();
    LabelDejaUtilisee->hide();
    // Results of a search in progress are left in place; only the word's own list is cleared.
    if (RechercheDefinitions->text().trimmed().isEmpty())
        MesDefinitions->clear();
}

void FenetreAtelier::Montrer(const Fiche &fiche)
{
    // Fold indexes point into one result's article list, so they survive only a new fiche for the
    // same word, such as a refresh.
    if (fiche.consultation.mot != m_fiche.consultation.mot)
        m_deplies.clear();
    m_fiche = fiche;
    LabelMot->setText(fiche.titre);
    const ConsultationAtelier::Resultat &r = fiche.consultation;

    QStringList etat;
    // When neither book knows the word, the status lists the forms tried, ["a", "b"] giving « a »,
    // « b », and the pattern button appears.
    const bool rien = r.articles.isEmpty() && r.synonymes.isEmpty();
    if (rien)
        etat << QStringLiteral("Ni le Littré ni le dictionnaire des synonymes ne connaissent « %1 ».")
                    .arg(r.formes.join(QStringLiteral(" », « ")));
    // Then comes one line per missing source, and the clue base's error if there is one.
    etat << r.absents;
    if (!fiche.erreurBase.isEmpty())
        etat << fiche.erreurBase;
    LabelEtat->setText(etat.join(u'\n'));
    ChercherMotif->setVisible(rien);

    MontrerArticles();

    Synonymes->clear();
    for (const ThesaurusMythes::Groupe &groupe : r.synonymes) {
        auto *nature = new QTreeWidgetItem(Synonymes,
                                           {groupe.nature.isEmpty() ? QStringLiteral("Autres") : groupe.nature});
        QFont gras = nature->font(0);
        gras.setBold(true);
        nature->setFont(0, gras);
        // Nature rows are enabled but not selectable, and they start expanded.
        nature->setFlags(Qt::ItemIsEnabled);
        for (const QString &s : groupe.synonymes)
            new QTreeWidgetItem(nature, {s});
        nature->setExpanded(true);
    }

    // The clue written now for the word, if another grid already has it.
    LabelDejaUtilisee->hide();
    // The first past clue from another file that matches the current one is named with its file
    // and date. The grid's own file is skipped, so its own saved clue does not warn about itself.
    if (!fiche.actuelle.isEmpty()) {
        for (const BaseDefinitions::Definition &d : fiche.passees) {
            if (d.fichier != fiche.fichier && MemeDefinition(d.definition, fiche.actuelle)) {
                LabelDejaUtilisee->setText(QStringLiteral("« %1 » déjà utilisée dans %2 le %3")
                                               .arg(fiche.actuelle, QFileInfo(d.fichier).fileName(), Date(d.date)));
                LabelDejaUtilisee->show();
                break;
            }
        }
    }
    // An active search keeps its results; otherwise the word's past clues are listed without the
    // word in front.
    if (RechercheDefinitions->text().trimmed().isEmpty())
        MontrerDefinitions(fiche.passees, false);
}

void FenetreAtelier::MontrerArticles()
{
    const ConsultationAtelier::Resultat &r = m_fiche.consultation;
    QString html;
    for (int i = 0; i < r.articles.size(); ++i) {
        const ConsultationAtelier::Article &a = r.articles[i];
        // An unfolded article is rendered with 0 instead of SensMontres; RenduLittre reports in
        // sensCaches how many senses it held back.
        const RenduLittre rendu = RenduLittre::Rendre(a.titre, a.texte, m_deplies.contains(i) ? 0 : SensMontres);
        if (!a.lemme.isEmpty())
            html += QStringLiteral("<p style=\"color:#555555\">Forme de « %1 » :</p>").arg(a.lemme.toHtmlEscaped());
        html += rendu.html;
        // The link carries the article's index i, which the anchor handler adds to m_deplies.
        if (rendu.sensCaches > 0)
            html += QStringLiteral("<p><a href=\"%1%2\">Lire la suite (%3 sens de plus)…</a></p>")
                        .arg(LienSuite)
                        .arg(i)
                        .arg(rendu.sensCaches);
        html += QStringLiteral("<hr>");
    }
    // With no article but a word, a note says so. With no word, as after MontrerSansMot, the
    // browser is left empty.
    if (r.articles.isEmpty() && !r.mot.isEmpty())
        html = QStringLiteral("<p><i>Pas d'article du Littré pour ce mot.</i></p>");
    Littre->setHtml(html);
}

void FenetreAtelier::MontrerDefinitions(const QList<BaseDefinitions::Definition> &definitions, bool avecMot)
{
    MesDefinitions->clear();
    for (const BaseDefinitions::Definition &d : definitions) {
        // Search results span several words, so each clue there is prefixed with its word. Column
        // 1 shows the file name, and its tooltip the full path.
        const QString texte = avecMot ? QStringLiteral("%1 : %2").arg(QString::fromLatin1(d.mot), d.definition)
                                      : d.definition;
        auto *item = new QTreeWidgetItem(MesDefinitions, {texte, QFileInfo(d.fichier).fileName(), Date(d.date)});
        item->setData(0, Qt::UserRole, d.definition);
        item->setToolTip(0, d.definition);
        item->setToolTip(1, d.fichier);
    }
    // An empty list gets one placeholder row, not selectable, whose text depends on the mode.
    if (definitions.isEmpty()) {
        auto *item = new QTreeWidgetItem(MesDefinitions,
                                         {avecMot ? QStringLiteral("Aucune définition trouvée.")
                                                  : QStringLiteral("Pas encore de définition pour ce mot.")});
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(0, Qt::UserRole, QString());
    }
}

void FenetreAtelier::MontrerRecherche(const QString &texte, const QList<BaseDefinitions::Definition> &trouvees,
                                      const QString &erreur)
{
    // An emptied search field brings back the current word's past clues from m_fiche.
    if (texte.trimmed().isEmpty()) {
        MontrerDefinitions(m_fiche.passees, false);
        return;
    }
    MontrerDefinitions(trouvees, true);
    // An error from the search replaces the status line.
    if (!erreur.isEmpty())
        LabelEtat->setText(erreur);
}

void FenetreAtelier::MontrerIndexation(int fait, int total)
{
    Avancement->show();
    Arreter->show();
    // The index button stays disabled while a folder is being indexed, so no second indexing
    // starts from it. The bar's maximum follows each call's total.
    IndexerDossier->setEnabled(false);
    Avancement->setMaximum(total);
    Avancement->setValue(fait);
}

void FenetreAtelier::FinIndexation(const QString &bilan)
{
    Avancement->hide();
    Arreter->hide();
    // Back to the resting state, with the summary in the status line.
    IndexerDossier->setEnabled(true);
    LabelEtat->setText(bilan);
}

std::optional<QPoint> FenetreAtelier::PlaceMemorisee()
{
    return ::PlaceMemorisee(ClePlace);
}

void FenetreAtelier::mousePressEvent(QMouseEvent *event)
{
    // A press anywhere on the window's own surface goes to the header helper, and QWidget's own
    // handler is not called.
    EnteteFenetreOutil::DeplacerParSurface(this, *event);
}

void FenetreAtelier::hideEvent(QHideEvent *event)
{
    // Kept as the window leaves the screen rather than at every step of a drag: each write reaches the disk.
    ::MemoriserPlace(ClePlace, pos());
    QWidget::hideEvent(event);
}
