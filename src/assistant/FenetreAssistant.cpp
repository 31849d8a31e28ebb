#include "FenetreAssistant.h"

#include "app/Couleurs.h"
#include "app/EnteteFenetreOutil.h"
#include "assistant/NomEmplacement.h"
#include "dictionary/DictionnaireRecherche.h"
#include "dictionary/PlacementMot.h"
#include "platform/Apparence.h"
#include "platform/Application.h"
#include "platform/Bureau.h"
#include "platform/Evenements.h"
#include "platform/Label.h"
#include "platform/SpeedButton.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <bit>

namespace {
constexpr int Largeur = 360;
constexpr int Hauteur = 560;
constexpr int HauteurEntete = 31;
constexpr int SansMotAffiches = 8;
const QColor FondSansLettre(255, 112, 112);
const QColor FondPeuDeLettres(255, 190, 92);

QString TexteLettres(quint32 masque)
{
    QStringList lettres;
    for (int l = 0; l < 26; ++l)
        if (masque & (1u << l))
            lettres << QString(QChar(u'A' + l));
    return lettres.join(u' ');
}

QString TexteNombre(int nombre)
{
    return nombre == 0 ? QStringLiteral("aucun mot possible")
                       : nombre == 1 ? QStringLiteral("1 mot") : QStringLiteral("%1 mots").arg(nombre);
}
} // namespace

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
    Lier(BDE1, &TSpeedButton::MouseDown, this,
         [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { DeplacerFenetre(this, b); });

    auto *corps = new QVBoxLayout(this);
    corps->setContentsMargins(8, HauteurEntete, 8, 8);
    corps->setSpacing(4);
    const auto etiquette = [this, corps] {
        auto *label = new TLabel(QString(), this);
        label->SetFontColor(Couleurs::clWhite);
        label->setFont(Police(QStringLiteral("MS Sans Serif"), 11, Graisse::Grasse));
        label->setWordWrap(true);
        corps->addWidget(label);
        return label;
    };
    const auto liste = [this, corps] {
        auto *l = new QListWidget(this);
        l->setFont(Police(QStringLiteral("MS Sans Serif"), 11));
        QPalette pl = l->palette();
        pl.setColor(QPalette::Base, Couleurs::clAqua);
        l->setPalette(pl);
        corps->addWidget(l, 1);
        connect(l, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *e) { Choisir(e); });
        return l;
    };
    LabelHorizontal = etiquette();
    ListeHorizontale = liste();
    LabelVertical = etiquette();
    ListeVerticale = liste();
    LabelLettres = etiquette();
    LabelSansMot = etiquette();
    LabelSansMot->SetFontColor(QColor(255, 236, 64));

    connect(&m_veilleur, &QFutureWatcherBase::finished, this, [this] {
        std::shared_ptr<Resultat> resultat = m_veilleur.result();
        if (!resultat) {
            Annoncer(QStringLiteral("Mémoire insuffisante pour analyser la grille"));
            return;
        }
        if (!resultat->analyse)
            return;
        m_dernier = std::move(resultat);
        Q_EMIT Analysee();
    });
}

FenetreAssistant::~FenetreAssistant()
{
    if (m_arret)
        *m_arret = true;
    m_veilleur.waitForFinished();
}

void FenetreAssistant::Analyser(const CasesGrille &cases, std::shared_ptr<const DictionnaireRecherche> dictionnaire)
{
    // A run already stopped keeps its own copies, so it may end later without harm.
    if (m_arret)
        *m_arret = true;
    m_arret = std::make_shared<std::atomic<bool>>(false);
    m_veilleur.setFuture(QtConcurrent::run([cases, dictionnaire = std::move(dictionnaire), arret = m_arret]()
                                               -> std::shared_ptr<Resultat> {
        try {
            auto resultat = std::make_shared<Resultat>();
            resultat->cases = cases;
            resultat->dictionnaire = dictionnaire;
            resultat->analyse = AnalyseGrille::Analyser(cases, dictionnaire->Index(), arret.get());
            return resultat;
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
    }));
}

void FenetreAssistant::Annoncer(const QString &texte)
{
    LabelHorizontal->setText(texte);
    ListeHorizontale->clear();
    LabelVertical->clear();
    ListeVerticale->clear();
    LabelLettres->clear();
    LabelSansMot->clear();
}

void FenetreAssistant::Afficher(int colonne, int ligne)
{
    if (!m_dernier)
        return;
    const CasesGrille &cases = m_dernier->cases;
    const AnalyseGrille &analyse = *m_dernier->analyse;
    AfficherPlace(colonne, ligne, Sens::Horizontal, LabelHorizontal, ListeHorizontale);
    AfficherPlace(colonne, ligne, Sens::Vertical, LabelVertical, ListeVerticale);

    const bool dansGrille = colonne >= 1 && colonne <= cases.Colonnes() && ligne >= 1 && ligne <= cases.Lignes();
    if (!dansGrille || cases.EstNoire(colonne, ligne))
        LabelLettres->setText(QStringLiteral("Case noire"));
    else if (const quint32 masque = analyse.Lettres(colonne, ligne))
        LabelLettres->setText(QStringLiteral("Lettres possibles : %1").arg(TexteLettres(masque)));
    else
        LabelLettres->setText(QStringLiteral("Aucune lettre possible dans cette case"));

    QStringList sansMot;
    const QList<int> places = analyse.SansMot();
    for (int i = 0; i < places.size() && i < SansMotAffiches; ++i)
        sansMot << QStringLiteral("%1 : aucun mot possible").arg(NomEmplacement(analyse.Place(places[i])));
    if (places.size() > SansMotAffiches)
        sansMot << QStringLiteral("… et %1 autres").arg(places.size() - SansMotAffiches);
    LabelSansMot->setText(sansMot.join(u'\n'));
}

QColor FenetreAssistant::Fond(int colonne, int ligne) const
{
    if (!m_dernier || colonne < 1 || ligne < 1 || colonne > m_dernier->cases.Colonnes() || ligne > m_dernier->cases.Lignes()
        || m_dernier->cases.EstNoire(colonne, ligne))
        return {};
    const quint32 lettres = m_dernier->analyse->Lettres(colonne, ligne);
    if (lettres == 0)
        return FondSansLettre;
    // A typed letter is the only one of its cell: only free cells are worth a warning.
    const QString &texte = m_dernier->cases.Case(colonne, ligne);
    const bool libre = texte.isEmpty() || texte == QStringLiteral(" ");
    return libre && std::popcount(lettres) <= 2 ? FondPeuDeLettres : QColor();
}

void FenetreAssistant::AfficherPlace(int colonne, int ligne, Sens sens, TLabel *label, QListWidget *liste)
{
    const CasesGrille &cases = m_dernier->cases;
    const AnalyseGrille &analyse = *m_dernier->analyse;
    liste->clear();
    const QString direction = sens == Sens::Horizontal ? QStringLiteral("Horizontal") : QStringLiteral("Vertical");
    const bool dansGrille = colonne >= 1 && colonne <= cases.Colonnes() && ligne >= 1 && ligne <= cases.Lignes();
    const int e = dansGrille ? analyse.EmplacementPar(colonne, ligne, sens) : -1;
    if (e < 0) {
        label->setText(QStringLiteral("%1 : pas de mot par cette case").arg(direction));
        return;
    }
    const Emplacement &place = analyse.Place(e);
    label->setText(QStringLiteral("%1  %2  %3 : %4")
                       .arg(direction, NomEmplacement(place), MotifEmplacement(cases, place), TexteNombre(analyse.Nombre(e))));
    for (QByteArrayView mot : analyse.Candidats(e, MotsAffiches)) {
        auto *element = new QListWidgetItem(QString::fromLatin1(mot), liste);
        element->setData(Qt::UserRole, QByteArray(mot.data(), mot.size()));
        element->setData(Qt::UserRole + 1, QVariant::fromValue(QList<int>{int(place.sens), place.colonne, place.ligne,
                                                                            place.longueur}));
    }
}

void FenetreAssistant::Choisir(QListWidgetItem *element)
{
    const QList<int> p = element->data(Qt::UserRole + 1).value<QList<int>>();
    const Emplacement place{Sens(p[0]), p[1], p[2], p[3]};
    Q_EMIT MotChoisi(place, element->data(Qt::UserRole).toByteArray());
}

void FenetreAssistant::mousePressEvent(QMouseEvent *event)
{
    // Dragging the window by its own surface, as by its move button.
    if (!childAt(event->position().toPoint()))
        DeplacerFenetre(this, event->button());
}

void FenetreAssistant::showEvent(QShowEvent *event)
{
    if (!m_placee) {
        m_placee = true;
        if (const QScreen *ecran = QGuiApplication::primaryScreen()) {
            const QRect bureau = ecran->availableGeometry();
            move(bureau.right() - width() - 16, bureau.top() + 80);
        }
    }
    QWidget::showEvent(event);
}
