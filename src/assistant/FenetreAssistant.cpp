/*
 * A tool window that shows, for the cell under the cursor, the candidate words across and down,
 * the letters still possible in that cell and the slots left with no word, plus the grid's
 * statistics. Analyser computes the statistics and an AnalyseGrille on a worker thread. The
 * finished handler keeps the result in m_dernier and emits Analysee. Afficher(colonne, ligne) then
 * fills both lists from that result, and Fond gives the tint for a cell. Each direction is a Liste
 * (label, filter, view, model) indexed by Sens. A stop flag shared with the worker lets a newer
 * analysis cancel an older one.
 */
#include "FenetreAssistant.h"

#include "core/TeinteCase.h"

#include "app/Couleurs.h"
#include "app/EnteteFenetreOutil.h"
#include "app/PlaceFenetreOutil.h"
#include "assistant/ModeleCandidats.h"
#include "assistant/NomEmplacement.h"
#include "assistant/SectionStatistiques.h"
#include "dictionary/DelegueNote.h"
#include "dictionary/DictionnaireRecherche.h"
#include "dictionary/PlacementMot.h"
#include "platform/Apparence.h"
#include "platform/Application.h"
#include "platform/Label.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QSettings>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {
constexpr int Largeur = 400;
constexpr int Hauteur = 780;
// The layout's top margin, leaving room for the header that EnteteFenetreOutil draws over the
// frameless window.
constexpr int HauteurEntete = 31;
// At most this many slot names are listed as having no word; the rest are only counted.
constexpr int SansMotAffiches = 8;
const QColor FondSansLettre(255, 112, 112);
const QColor FondPeuDeLettres(255, 190, 92);
const QString ClePlace = QStringLiteral("Assistant/Place");
const QString CleOrdre = QStringLiteral("Assistant/Ordre");
// The choices of the order, as OrdreListes lists them.
enum Ordre { ParNote, Alphabetique, PourLaGrille };

QSettings Reglages()
{
    return QSettings(QStringLiteral("Carrix"), QStringLiteral("Carrix"));
}

// Bit l stands for letter 'A'+l, and only the low 26 bits are read: a mask of 0b101 gives "A C".
QString TexteLettres(quint32 masque)
{
    QStringList lettres;
    for (int l = 0; l < 26; ++l)
        if (masque & (1u << l))
            lettres << QString(QChar(u'A' + l));
    return lettres.join(u' ');
}

// 0 gives "aucun mot possible", 1 gives "1 mot", 5 gives "5 mots".
QString TexteNombre(int nombre)
{
    return nombre == 0 ? QStringLiteral("aucun mot possible")
                       : nombre == 1 ? QStringLiteral("1 mot") : QStringLiteral("%1 mots").arg(nombre);
}
} // namespace

// The window is frameless, so the header supplies its title, close button and dragging. The public
// pointers alias the m_listes entries and are read only after both CreerListe calls.
// AppliquerOrdre has to come after the lists exist, because it configures their models.
FenetreAssistant::FenetreAssistant(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Assistant"));
    resize(Largeur, Hauteur);
    const EnteteFenetreOutil entete =
        EnteteFenetreOutil::Construire(this, QStringLiteral("ASSISTANT"), QPoint(64, 8), Largeur - 53);
    BDE1 = entete.deplacement;
    Titre = entete.titre;
    PanQ = entete.panneauFermer;
    BB3 = entete.fermer;
    entete.LierDeplacement(this);

    auto *corps = new QVBoxLayout(this);
    corps->setContentsMargins(8, HauteurEntete, 8, 8);
    corps->setSpacing(4);
    CreerOrdre(corps);
    CreerListe(Sens::Horizontal, corps);
    CreerListe(Sens::Vertical, corps);
    LabelHorizontal = m_listes[0].label;
    FiltreHorizontal = m_listes[0].filtre;
    ListeHorizontale = m_listes[0].vue;
    CandidatsHorizontaux = m_listes[0].modele;
    LabelVertical = m_listes[1].label;
    FiltreVertical = m_listes[1].filtre;
    ListeVerticale = m_listes[1].vue;
    CandidatsVerticaux = m_listes[1].modele;
    LabelLettres = Etiquette(corps);
    LabelSansMot = Etiquette(corps);
    LabelSansMot->SetFontColor(QColor(255, 236, 64));
    AppliquerOrdre();
    Statistiques = new SectionStatistiques(this);
    corps->addWidget(Statistiques);

    connect(&m_veilleur, &QFutureWatcherBase::finished, this, [this] {
        std::shared_ptr<Resultat> resultat = m_veilleur.result();
        // A null result means the worker ran out of memory. A result without an analysis, left by
        // a stopped run, is dropped, and the previous m_dernier and display remain.
        if (!resultat) {
            Annoncer(QStringLiteral("Mémoire insuffisante pour analyser la grille"));
            return;
        }
        if (!resultat->analyse)
            return;
        m_dernier = std::move(resultat);
        Statistiques->Montrer(m_dernier->statistiques, m_dernier->plancher);
        Q_EMIT Analysee();
    });
}

TLabel *FenetreAssistant::Etiquette(QVBoxLayout *corps)
{
    auto *label = new TLabel(QString(), this);
    label->SetFontColor(Couleurs::clWhite);
    label->setFont(Police(QStringLiteral("MS Sans Serif"), 11, Graisse::Grasse));
    label->setWordWrap(true);
    corps->addWidget(label);
    return label;
}

void FenetreAssistant::CreerOrdre(QVBoxLayout *corps)
{
    OrdreListes = new QComboBox(this);
    OrdreListes->setFont(Police(QStringLiteral("MS Sans Serif"), 11));
    OrdreListes->addItems({QStringLiteral("Les mieux notés d'abord"), QStringLiteral("Ordre alphabétique"),
                           QStringLiteral("Les meilleurs pour la grille d'abord")});
    OrdreListes->setToolTip(QStringLiteral("À droite de chaque mot : sa note, et avant elle le nombre de mots que "
                                           "garde le mot croisé le plus serré une fois ce mot écrit"));
    // The stored index is clamped to 0..PourLaGrille, so a stale value still selects a real item.
    OrdreListes->setCurrentIndex(std::clamp(Reglages().value(CleOrdre, int(ParNote)).toInt(), 0, int(PourLaGrille)));
    corps->addWidget(OrdreListes);
    // The order is saved, then applied to both models. The lists are rebuilt for the last cell
    // shown only when an analysis exists.
    connect(OrdreListes, &QComboBox::currentIndexChanged, this, [this](int ordre) {
        Reglages().setValue(CleOrdre, ordre);
        AppliquerOrdre();
        if (m_dernier)
            Afficher(m_colonne, m_ligne);
    });
}

// One direction's heading, filter and list of candidates, with what they answer to.
void FenetreAssistant::CreerListe(Sens sens, QVBoxLayout *corps)
{
    // Horizontal is entry 0 and Vertical entry 1, which the constructor relies on when it copies
    // the pointers.
    Liste &l = m_listes[int(sens)];
    l.label = Etiquette(corps);
    l.filtre = new QLineEdit(this);
    l.filtre->setFont(Police(QStringLiteral("MS Sans Serif"), 11));
    l.filtre->setPlaceholderText(QStringLiteral("Filtrer : lettres que le mot contient"));
    l.filtre->setClearButtonEnabled(true);
    corps->addWidget(l.filtre);
    l.vue = new QListView(this);
    l.vue->setFont(Police(QStringLiteral("MS Sans Serif"), 11));
    // Every line the same height: the view lays out thousands of them without measuring each.
    l.vue->setUniformItemSizes(true);
    l.vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette pl = l.vue->palette();
    pl.setColor(QPalette::Base, Couleurs::clAqua);
    l.vue->setPalette(pl);
    l.modele = new ModeleCandidats(this);
    l.vue->setModel(l.modele);
    l.vue->setItemDelegate(new DelegueNote(l.vue));
    corps->addWidget(l.vue, 1);
    // The handler captures sens rather than the reference, and looks the entry up again when it
    // runs.
    connect(l.filtre, &QLineEdit::textChanged, this, [this, sens](const QString &texte) {
        const Liste &l = m_listes[int(sens)];
        l.modele->Filtrer(texte);
        MontrerNombre(l);
    });
    l.vue->setContextMenuPolicy(Qt::CustomContextMenu);
    // MenuMot gets the position in screen coordinates, and an empty word when the click falls
    // outside any row.
    connect(l.vue, &QWidget::customContextMenuRequested, this, [this, sens](const QPoint &position) {
        const QListView *vue = m_listes[int(sens)].vue;
        const QModelIndex index = vue->indexAt(position);
        Q_EMIT MenuMot(vue->viewport()->mapToGlobal(position),
                       index.isValid() ? index.data(ModeleResultats::RoleMot).toByteArray() : QByteArray());
    });
    // A word can be chosen only while the list belongs to a slot; l.place is empty after Annoncer
    // or on a cell with no word.
    connect(l.vue, &QAbstractItemView::activated, this, [this, sens](const QModelIndex &index) {
        const Liste &l = m_listes[int(sens)];
        if (l.place && index.isValid())
            Q_EMIT MotChoisi(*l.place, index.data(ModeleResultats::RoleMot).toByteArray());
    });
}

FenetreAssistant::~FenetreAssistant()
{
    // Closing the program with the window open.
    if (isVisible())
        ::MemoriserPlace(ClePlace, pos());
    // The flag is raised and the thread joined so no worker outlives the window.
    if (m_arret)
        *m_arret = true;
    m_veilleur.waitForFinished();
}

// Each run gets a new flag, and the previous one is raised. The floor comes from the key the fill
// dialog saves; a missing key gives 0, meaning no floor. A bad_alloc inside the worker becomes a
// null result, which the finished handler reports.
void FenetreAssistant::Analyser(const CasesGrille &cases, std::shared_ptr<const DictionnaireRecherche> dictionnaire,
                                quint32 sources)
{
    // A run already stopped keeps its own copies, so it may end later without harm.
    if (m_arret)
        *m_arret = true;
    m_arret = std::make_shared<std::atomic<bool>>(false);
    const int plancher = Reglages().value(QStringLiteral("Remplir/NoteMinimale"), 0).toInt();
    m_veilleur.setFuture(QtConcurrent::run([cases, dictionnaire = std::move(dictionnaire), sources, plancher,
                                            arret = m_arret]() -> std::shared_ptr<Resultat> {
        try {
            auto resultat = std::make_shared<Resultat>();
            resultat->cases = cases;
            resultat->plancher = plancher;
            resultat->statistiques = StatistiquesGrille::Calculer(
                cases, StatistiquesGrille::NotesDe(dictionnaire->Index()), plancher);
            resultat->dictionnaire = dictionnaire;
            resultat->analyse = AnalyseGrille::Analyser(cases, dictionnaire->Index(), sources, arret.get());
            return resultat;
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
    }));
}

// Both lists are emptied and their slots reset, so activating a row does nothing. The message goes
// to the first heading.
void FenetreAssistant::Annoncer(const QString &texte)
{
    for (Liste &l : m_listes) {
        l.label->clear();
        l.entete.clear();
        l.place.reset();
        l.modele->MontrerCandidats(nullptr, 0, {});
    }
    LabelHorizontal->setText(texte);
    LabelLettres->clear();
    LabelSansMot->clear();
    Statistiques->Effacer();
}

// Fonts are only ever enlarged: with 14 pixels, a 13-pixel font becomes 14 and a 16-pixel font
// stays as it is.
void FenetreAssistant::AgrandirTexte(int pixels)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{OrdreListes, LabelHorizontal, FiltreHorizontal, ListeHorizontale,
                                          LabelVertical, FiltreVertical, ListeVerticale, LabelLettres, LabelSansMot,
                                          Statistiques->Titre, Statistiques->Texte, Statistiques->Defauts}) {
        QFont police = w->font();
        if (QFontInfo(police).pixelSize() < pixels) {
            police.setPixelSize(pixels);
            w->setFont(police);
        }
    }
}

std::optional<QPoint> FenetreAssistant::PlaceMemorisee()
{
    return ::PlaceMemorisee(ClePlace);
}

// Nothing is shown until an analysis has finished. Columns and rows count from 1. The cell is kept
// so a change of order can rebuild the lists. A cell outside the grid is reported like a black
// one.
void FenetreAssistant::Afficher(int colonne, int ligne)
{
    if (!m_dernier)
        return;
    m_colonne = colonne;
    m_ligne = ligne;
    const CasesGrille &cases = m_dernier->cases;
    const AnalyseGrille &analyse = *m_dernier->analyse;
    AfficherPlace(colonne, ligne, Sens::Horizontal);
    AfficherPlace(colonne, ligne, Sens::Vertical);

    const bool dansGrille = colonne >= 1 && colonne <= cases.Colonnes() && ligne >= 1 && ligne <= cases.Lignes();
    if (!dansGrille || cases.EstNoire(colonne, ligne))
        LabelLettres->setText(QStringLiteral("Case noire"));
    else if (const quint32 masque = analyse.Lettres(colonne, ligne))
        LabelLettres->setText(QStringLiteral("Lettres possibles : %1").arg(TexteLettres(masque)));
    else
        LabelLettres->setText(QStringLiteral("Aucune lettre possible dans cette case"));

    QStringList sansMot;
    const QList<int> places = analyse.SansMot();
    // With 10 slots without a word, 8 are named, followed by "… et 2 autres".
    for (int i = 0; i < places.size() && i < SansMotAffiches; ++i)
        sansMot << QStringLiteral("%1 : aucun mot possible").arg(NomEmplacement(analyse.Place(places[i])));
    if (places.size() > SansMotAffiches)
        sansMot << QStringLiteral("… et %1 autres").arg(places.size() - SansMotAffiches);
    LabelSansMot->setText(sansMot.join(u'\n'));
}

// A default QColor, which is invalid, stands for no tint, both before any analysis and for
// ordinary cells.
QColor FenetreAssistant::Fond(int colonne, int ligne) const
{
    if (!m_dernier)
        return {};
    switch (TeinteCase(m_dernier->cases, colonne, ligne, m_dernier->analyse->Lettres(colonne, ligne))) {
    case Teinte::SansLettre:
        return FondSansLettre;
    case Teinte::PeuDeLettres:
        return FondPeuDeLettres;
    case Teinte::Aucune:
        break;
    }
    return {};
}

void FenetreAssistant::AfficherPlace(int colonne, int ligne, Sens sens)
{
    const CasesGrille &cases = m_dernier->cases;
    const AnalyseGrille &analyse = *m_dernier->analyse;
    Liste &l = m_listes[int(sens)];
    const QString direction = sens == Sens::Horizontal ? QStringLiteral("Horizontal") : QStringLiteral("Vertical");
    const bool dansGrille = colonne >= 1 && colonne <= cases.Colonnes() && ligne >= 1 && ligne <= cases.Lignes();
    // A negative index, or a cell outside the grid, means no slot runs through the cell in this
    // direction.
    const int e = dansGrille ? analyse.EmplacementPar(colonne, ligne, sens) : -1;
    if (e < 0) {
        l.place.reset();
        l.entete = QStringLiteral("%1 : pas de mot par cette case").arg(direction);
        l.modele->MontrerCandidats(nullptr, 0, {});
    } else {
        const Emplacement &place = analyse.Place(e);
        l.place = place;
        l.entete = QStringLiteral("%1  %2  %3 : %4")
                       .arg(direction, NomEmplacement(place), MotifEmplacement(cases, place), TexteNombre(analyse.Nombre(e)));
        // The candidates are fetched up to the slot's full count. Restes gives, for each one, what
        // the tightest crossing slot keeps once it is written.
        const QList<int> candidats = analyse.Candidats(e, analyse.Nombre(e));
        l.modele->MontrerCandidats(m_dernier->dictionnaire, place.longueur, candidats,
                                   analyse.Restes(e, m_dernier->dictionnaire->Index(), candidats));
    }
    MontrerNombre(l);
}

// ParNote and PourLaGrille both sort by score. PourLaGrille also turns on the grid-based ranking,
// and Alphabetique sorts by spelling.
void FenetreAssistant::AppliquerOrdre()
{
    const int ordre = OrdreListes->currentIndex();
    for (const Liste &l : m_listes) {
        l.modele->FixerOrdre(ordre == Alphabetique ? ModeleResultats::Ordre::Alphabetique
                                                   : ModeleResultats::Ordre::Note);
        l.modele->FixerPourLaGrille(ordre == PourLaGrille);
    }
}

void FenetreAssistant::MontrerNombre(const Liste &liste)
{
    // The count after the filter, only where it keeps some out.
    const bool filtre = liste.place && liste.modele->Filtre();
    liste.label->setText(filtre ? QStringLiteral("%1, %2 avec le filtre").arg(liste.entete).arg(liste.modele->Nombre())
                                : liste.entete);
}

// A press anywhere on the window's surface starts a drag, since the window has no frame to hold.
void FenetreAssistant::mousePressEvent(QMouseEvent *event)
{
    EnteteFenetreOutil::DeplacerParSurface(this, *event);
}

void FenetreAssistant::hideEvent(QHideEvent *event)
{
    // Kept as the window leaves the screen rather than at every step of a drag: each write reaches the disk.
    ::MemoriserPlace(ClePlace, pos());
    QWidget::hideEvent(event);
}
