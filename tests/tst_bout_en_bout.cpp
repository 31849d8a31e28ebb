#include "SessionX.h"

#include "core/CaseNoire.h"
#include "core/Recuperation.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The program as a user meets it: build/carrix started in a working folder on an X display of
// its own, driven only from outside with real mouse and keyboard events and Qt's own dialogs;
// what it writes is then checked on disk, byte for byte.
class TestBoutEnBout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void grilleSauveePuisRouverte();
    void verification_data();
    void verification();
    void imageSansExtension();
    void demarrageSansListes();
    void deplacementSousGestionnaire_data();
    void deplacementSousGestionnaire();
    void travailRepris();

private:
    SessionX m_session;
};

namespace {

const QString Programme = QStringLiteral(CARRIX_BINARY_DIR "/carrix");
const QString Artefacts = QStringLiteral(CARRIX_BINARY_DIR "/artefacts");

// Bounds of every wait, in milliseconds: generous for a loaded machine, short enough that a
// program that hangs fails the case instead of the whole run.
constexpr int DelaiDemarrage = 30000;
constexpr int DelaiFenetre = 10000;
constexpr int DelaiFin = 10000;

const QSize Ecran(1400, 900);
const QSize TailleFenetre(1256, 833);
// The window is centred on the screen by a new size; nothing else of the desktop takes room.
const QPoint PositionCentree((1400 - 1256) / 2, (900 - 833) / 2);

const QString TitreFenetre = QStringLiteral("Carrix");
const QString TitreSauver = QStringLiteral("Sauver un fichier  Texte");
const QString TitreOuvrir = QStringLiteral("Ouvrir un Fichier Texte");
const QString TitreImage = QStringLiteral("Sauver une Imageroisé");

// Places in the main window, from its top-left corner, as the window lays itself out: a
// header 30 high; a toolbar 42 high whose buttons are 69 wide with 12-wide separators
// ("Nouveau", "Ouvre ExMot", "Ouvre ExDéf" | "Voir Défin." | "Ecrire H", "Ecrire V" |
// "Sauve Mot", "Sauve Déf", "Sauve Img" | …); the page control below, its tabs 19 high and
// about 254 wide, the client area of a page from (2, 91).
namespace Place {

constexpr QPoint OuvreExMot(69 + 34, 51);
constexpr QPoint SauveMot(450 + 34, 51);
constexpr QPoint SauveImg(588 + 34, 51);

QPoint Onglet(int page)
{
    return {128 + 254 * page, 81};
}
constexpr int PageMot = 0;
constexpr int PageDefinitions = 1;
constexpr int PageDictionnaire = 2;

// The close button ends the header, 47 from the right edge.
QPoint Fermer(const QRect &fenetre)
{
    return {fenetre.width() - 25, 15};
}

constexpr QPoint Page(2, 91);

// Centre of a cell of the grid: the grid lies at (3, 0) in its page, its cells 27 apart,
// column 0 and row 0 being the fixed ones.
QPoint Case(int colonne, int ligne)
{
    return Page + QPoint(3 + 27 * colonne + 13, 27 * ligne + 13);
}

// Page "Dictionaire +Taille du Mots-croisés": its panel fills the page; the word and the size
// controls lie in the inner panel at (23, 32).
constexpr QPoint Panneau = Page + QPoint(23, 32);
constexpr QPoint Mot = Panneau + QPoint(48 + 80, 48 + 10);
constexpr QPoint Verifier = Panneau + QPoint(48 + 80, 81 + 12);
constexpr QPoint Colonnes = Panneau + QPoint(188 + 16, 240 + 14);
constexpr QPoint Lignes = Panneau + QPoint(188 + 16, 272 + 14);
constexpr QPoint ValiderTaille = Panneau + QPoint(8 + 114, 320 + 12);
constexpr QPoint Verdict = Page + QPoint(304 + 68, 32 + 10);
constexpr QPoint Longueur = Page + QPoint(440 + 12, 32 + 10);
constexpr QPoint Resultats = Page + QPoint(304 + 80, 56 + 100);

// The clue editor fills its page.
constexpr QPoint Definitions = Page + QPoint(600, 300);

} // namespace Place

// Where the pointer rests while the screen is looked at: off the window, so that no hover or
// tooltip changes what is seen.
const QPoint Repos(Ecran.width() - 10, Ecran.height() - 10);

// The worked example: "SEL", "O", a black cell, "U", "LAC", then the counts 4 and 4.
const QByteArray GrilleExemple = QByteArray::fromHex("53454C4FDB554C41430D0A340D0A34");
const QString DefinitionsTapees = QStringLiteral("HORIZONTALEMENT:\nA- Condiment.\nVERTICALEMENT:\n1- Os.");
const QByteArray DefinitionsFichier = QByteArrayLiteral("HORIZONTALEMENT:\r\nA- Condiment.\r\nVERTICALEMENT:\r\n1- Os.");
const QByteArray ListeTroisLettres = QByteArrayLiteral("SEL\r\nLAC\r\nOSE\r\n");

// A check that fails returns its reason, success an empty text.
#define VERIFIER(etape)                                                                                               \
    do {                                                                                                              \
        const QString raison = (etape);                                                                               \
        QVERIFY2(raison.isEmpty(), qPrintable(raison));                                                               \
    } while (false)

QString Echec(const char *texte)
{
    return QString::fromUtf8(texte);
}

QString Echec(const char *format, const QString &detail)
{
    return QString::fromUtf8(format).arg(detail);
}

bool EcrireFichier(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

QByteArray Contenu(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<absent>");
    return fichier.readAll();
}

// Word lists of the working folder: the three-letter list as given, the others empty.
bool EcrireListes(const QString &dossier)
{
    if (!QDir(dossier).mkpath(QStringLiteral("Bds")))
        return false;
    for (int longueur = 2; longueur <= 15; ++longueur)
        if (!EcrireFichier(QStringLiteral("%1/Bds/%2.bd").arg(dossier).arg(longueur),
                           longueur == 3 ? ListeTroisLettres : QByteArray()))
            return false;
    return true;
}

bool Noir(const QColor &couleur)
{
    return couleur.red() < 32 && couleur.green() < 32 && couleur.blue() < 32;
}

bool Blanc(const QColor &couleur)
{
    return couleur.red() > 223 && couleur.green() > 223 && couleur.blue() > 223;
}

// A picture that shows the main window with its top-left corner at the origin, where the
// cell whose centre is at `noire` is black to its edges and the cell at `blanche` is white
// around its letter.
bool CaseNoireVue(const QImage &image, QPoint origine, QPoint noire, QPoint blanche)
{
    const auto couleur = [&](QPoint place) {
        return image.valid(origine + place) ? image.pixelColor(origine + place) : QColor();
    };
    for (const QPoint decalage : {QPoint(0, 0), QPoint(-11, -11), QPoint(11, 11), QPoint(-11, 11), QPoint(11, -11)})
        if (!Noir(couleur(noire + decalage)))
            return false;
    return Blanc(couleur(blanche + QPoint(-10, -10))) && Blanc(couleur(blanche + QPoint(10, 10)));
}

// The program started in a working folder on the session's display, with a home (its own unless
// one is given) and an environment of its own; it is ended when the object goes, whatever
// happened. When the case failed while it ran, the screen is kept in the build folder under the
// name of the step.
class Carrix
{
public:
    Carrix(const SessionX &session, const QString &dossier, const QString &home = {})
        : m_session(session)
    {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
                                     "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
                                     "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                     "DBUS_SESSION_BUS_ADDRESS", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            environnement.remove(QLatin1String(variable));
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The file dialogs keep their history in the home folder: each run starts afresh.
        environnement.insert(QStringLiteral("HOME"), home.isEmpty() ? m_home.path() : home);
        environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        // Built with the leak sanitizer, the program is checked for leaks when it ends, except
        // for the one block that the system's D-Bus library, loaded by Qt's X11 plugin, keeps.
        const QString suppressions = m_home.filePath(QStringLiteral("fuites"));
        if (EcrireFichier(suppressions, QByteArrayLiteral("leak:libdbus-1.so\n"))) {
            const QString options = environnement.value(QStringLiteral("LSAN_OPTIONS"));
            environnement.insert(QStringLiteral("LSAN_OPTIONS"),
                                 (options.isEmpty() ? QString() : options + u':') + "suppressions=" + suppressions);
        }
        m_processus.setProcessEnvironment(session.Environnement(environnement));
        m_processus.setWorkingDirectory(dossier);
        m_processus.setStandardOutputFile(QProcess::nullDevice());
        m_processus.setStandardErrorFile(m_home.filePath(QStringLiteral("journal")));
        m_processus.start(Programme, {});
    }

    ~Carrix()
    {
        if (QTest::currentTestFailed() && m_processus.state() == QProcess::Running)
            GarderEcran();
        if (m_processus.state() != QProcess::NotRunning) {
            m_processus.kill();
            m_processus.waitForFinished(DelaiFin);
        }
    }

    Carrix(const Carrix &) = delete;
    Carrix &operator=(const Carrix &) = delete;

    void Etape(const QString &nom) { m_etape = nom; }

    // The main window once it is shown at its size; the error boxes of the start come first.
    QString Demarrer()
    {
        if (!m_processus.waitForStarted(DelaiDemarrage))
            return Echec("%1 n'a pas démarré : ", Programme) + m_processus.errorString();
        const QDeadlineTimer delai(DelaiDemarrage);
        do {
            for (const QString &fenetre : m_session.Fenetres(QLatin1Char('^') + TitreFenetre + QLatin1Char('$'), Pid()))
                if (m_session.Geometrie(fenetre).size() == TailleFenetre) {
                    m_fenetre = fenetre;
                    return {};
                }
        } while (!delai.hasExpired() && !m_processus.waitForFinished(50));
        return Echec("pas de fenêtre principale ; journal : %1", Journal());
    }

    qint64 Pid() const { return m_processus.processId(); }
    QRect Geometrie() const { return m_session.Geometrie(m_fenetre); }
    QString Journal() const { return QString::fromUtf8(Contenu(m_home.filePath(QStringLiteral("journal")))); }

    // A click on the main window. A click that opens a dialog may leave the keyboard to the
    // dialog at once, so the keyboard is waited for only by what types.
    QString Cliquer(QPoint place) const
    {
        if (!m_session.Cliquer(m_fenetre, place))
            return Echec("clic impossible en %1", QStringLiteral("%1, %2").arg(place.x()).arg(place.y()));
        return {};
    }

    // Keys typed into the main window, once it holds the keyboard.
    QString Taper(const QStringList &touches, const QString &texte = {}) const
    {
        if (!m_session.AttendreFocus(m_fenetre, DelaiFenetre))
            return Echec("la fenêtre principale n'a pas pris le clavier");
        if ((!touches.isEmpty() && !m_session.Touches(touches)) || (!texte.isEmpty() && !m_session.Taper(texte)))
            return Echec("saisie impossible : %1", texte);
        return {};
    }

    // Replaces the text of the control there by typing.
    QString Saisir(QPoint place, const QString &texte) const
    {
        const QString raison = Cliquer(place);
        return raison.isEmpty() ? Taper({QStringLiteral("ctrl+a")}, texte) : raison;
    }

    // The whole text of the control there, as it copies it to the clipboard.
    QString Lire(QPoint place, QString *texte) const
    {
        QString raison = Cliquer(place);
        if (raison.isEmpty())
            raison = Taper({});
        if (!raison.isEmpty())
            return raison;
        *texte = m_session.Copier({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
        return texte->isNull() ? Echec("rien n'a été copié") : QString();
    }

    // A file dialog of the program: its name field has the keyboard; the whole path is
    // typed over the proposed name and confirmed with Return.
    QString RepondreDialogue(const QString &titre, const QString &chemin) const
    {
        const QString dialogue = m_session.AttendreFenetre(
            QLatin1Char('^') + QRegularExpression::escape(titre) + QLatin1Char('$'), Pid(), DelaiFenetre);
        if (dialogue.isEmpty())
            return Echec("pas de dialogue « %1 »", titre);
        if (!m_session.AttendreFocus(dialogue, DelaiFenetre))
            return Echec("le dialogue « %1 » n'a pas pris le clavier", titre);
        if (!m_session.Touches({QStringLiteral("ctrl+a")}) || !m_session.Taper(chemin)
            || !m_session.Touches({QStringLiteral("Return")}))
            return Echec("saisie impossible dans « %1 »", titre);
        if (!m_session.AttendreDisparition(dialogue, DelaiFenetre))
            return Echec("le dialogue « %1 » est resté ouvert", titre);
        return {};
    }

    // The program killed at once, as a crash would end it: nothing of its own runs any more.
    void Tuer()
    {
        m_processus.kill();
        m_processus.waitForFinished(DelaiFin);
    }

    // The close button of the header; the program must then end by itself, normally.
    QString Fermer()
    {
        const QString raison = Cliquer(Place::Fermer(Geometrie()));
        if (!raison.isEmpty())
            return raison;
        if (!m_processus.waitForFinished(DelaiFin))
            return Echec("le programme ne s'est pas terminé");
        if (m_processus.exitStatus() != QProcess::NormalExit || m_processus.exitCode() != 0)
            return Echec("fin anormale ; journal : %1", Journal());
        return {};
    }

private:
    void GarderEcran() const
    {
        QString nom = QStringLiteral("bout_en_bout-%1").arg(QLatin1String(QTest::currentTestFunction()));
        if (QTest::currentDataTag())
            nom += QLatin1Char('-') + QString::fromUtf8(QTest::currentDataTag());
        if (!m_etape.isEmpty())
            nom += QLatin1Char('-') + m_etape;
        nom.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
        const QString chemin = Artefacts + QLatin1Char('/') + nom + QStringLiteral(".png");
        if (QDir().mkpath(Artefacts) && m_session.Capture().save(chemin))
            qWarning("Écran de l'étape en échec : %s", qPrintable(chemin));
    }

    const SessionX &m_session;
    QTemporaryDir m_home;
    QProcess m_processus;
    QString m_fenetre;
    QString m_etape;
};

} // namespace

void TestBoutEnBout::initTestCase()
{
    QVERIFY2(QFile::exists(Programme), qPrintable(Programme));
    const QStringList manquants = SessionX::OutilsManquants(
        {QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
         QStringLiteral("identify"), QStringLiteral("convert"), QStringLiteral("xclip")});
    if (!manquants.isEmpty())
        QSKIP(qPrintable(manquants.join(QStringLiteral(", ")) + QStringLiteral(" manque (./test.sh l'installe)")));
    QVERIFY2(m_session.Demarrer(Ecran), qPrintable(m_session.Erreur()));
}

void TestBoutEnBout::grilleSauveePuisRouverte()
{
    QTemporaryDir dossier;
    QVERIFY(EcrireListes(dossier.path()));
    const QString grille = dossier.filePath(QStringLiteral("grille.txt"));
    const QString definitions = dossier.filePath(QStringLiteral("definitions.txt"));

    {
        Carrix carrix(m_session, dossier.path());
        carrix.Etape(QStringLiteral("demarrage"));
        VERIFIER(carrix.Demarrer());
        QCOMPARE(carrix.Geometrie(), QRect(QPoint(1, 1), TailleFenetre));

        carrix.Etape(QStringLiteral("taille"));
        VERIFIER(carrix.Cliquer(Place::Onglet(Place::PageDictionnaire)));
        VERIFIER(carrix.Saisir(Place::Colonnes, QStringLiteral("3")));
        VERIFIER(carrix.Saisir(Place::Lignes, QStringLiteral("3")));
        VERIFIER(carrix.Cliquer(Place::ValiderTaille));
        QTRY_COMPARE_WITH_TIMEOUT(carrix.Geometrie().topLeft(), PositionCentree, DelaiFenetre);

        carrix.Etape(QStringLiteral("saisie"));
        const QStringList lignes {QStringLiteral("SEL"), QStringLiteral("O$U"), QStringLiteral("LAC")};
        for (int ligne = 1; ligne <= lignes.size(); ++ligne) {
            VERIFIER(carrix.Cliquer(Place::Case(1, ligne)));
            VERIFIER(carrix.Taper({}, lignes[ligne - 1]));
        }

        carrix.Etape(QStringLiteral("definitions"));
        VERIFIER(carrix.Cliquer(Place::Onglet(Place::PageDefinitions)));
        VERIFIER(carrix.Saisir(Place::Definitions, DefinitionsTapees));

        carrix.Etape(QStringLiteral("sauvegarde"));
        VERIFIER(carrix.Cliquer(Place::SauveMot));
        VERIFIER(carrix.RepondreDialogue(TitreSauver, grille));
        VERIFIER(carrix.RepondreDialogue(TitreSauver, definitions));
        // Each file is written once its dialog has gone, and takes its name whole.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(definitions), DelaiFenetre);
        QCOMPARE(Contenu(grille), GrilleExemple);
        QCOMPARE(Contenu(definitions), DefinitionsFichier);

        carrix.Etape(QStringLiteral("fermeture"));
        VERIFIER(carrix.Fermer());
    }

    Carrix carrix(m_session, dossier.path());
    carrix.Etape(QStringLiteral("redemarrage"));
    VERIFIER(carrix.Demarrer());

    carrix.Etape(QStringLiteral("ouverture"));
    VERIFIER(carrix.Cliquer(Place::OuvreExMot));
    VERIFIER(carrix.RepondreDialogue(TitreOuvrir, grille));
    VERIFIER(carrix.RepondreDialogue(TitreOuvrir, definitions));

    // The load ends on the clue page.
    carrix.Etape(QStringLiteral("definitions-relues"));
    QString texte;
    VERIFIER(carrix.Lire(Place::Definitions, &texte));
    QCOMPARE(texte, DefinitionsTapees);

    carrix.Etape(QStringLiteral("grille-relue"));
    VERIFIER(carrix.Cliquer(Place::Onglet(Place::PageMot)));
    QVERIFY(m_session.DeplacerSouris(Repos));
    // The screen shows what the program has painted so far: looked at until the page is there.
    const QPoint origine = carrix.Geometrie().topLeft();
    QTRY_VERIFY2_WITH_TIMEOUT(CaseNoireVue(m_session.Capture(), origine, Place::Case(2, 2), Place::Case(1, 1)),
                              "la case noire n'est pas noire à l'écran", DelaiFenetre);

    carrix.Etape(QStringLiteral("taille-relue"));
    VERIFIER(carrix.Cliquer(Place::Onglet(Place::PageDictionnaire)));
    VERIFIER(carrix.Lire(Place::Colonnes, &texte));
    QCOMPARE(texte, QStringLiteral("3"));
    VERIFIER(carrix.Lire(Place::Lignes, &texte));
    QCOMPARE(texte, QStringLiteral("3"));
}

void TestBoutEnBout::verification_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("resultats");

    // Typed in small letters: the word field turns them into capitals.
    QTest::newRow("mot présent") << "sel" << "Ce Mot existe bien!!!" << "SEL\n";
    QTest::newRow("mot absent") << "sol" << "Ce Mot n'existe pas!!!" << "SEL\nLAC\nOSE\n";
}

void TestBoutEnBout::verification()
{
    QFETCH(QString, tape);
    QFETCH(QString, verdict);
    QFETCH(QString, resultats);

    QTemporaryDir dossier;
    QVERIFY(EcrireListes(dossier.path()));
    Carrix carrix(m_session, dossier.path());
    carrix.Etape(QStringLiteral("demarrage"));
    VERIFIER(carrix.Demarrer());

    carrix.Etape(QStringLiteral("verification"));
    VERIFIER(carrix.Cliquer(Place::Onglet(Place::PageDictionnaire)));
    VERIFIER(carrix.Saisir(Place::Mot, tape));
    VERIFIER(carrix.Cliquer(Place::Verifier));

    carrix.Etape(QStringLiteral("resultat"));
    QString texte;
    VERIFIER(carrix.Lire(Place::Verdict, &texte));
    QCOMPARE(texte, verdict);
    VERIFIER(carrix.Lire(Place::Longueur, &texte));
    QCOMPARE(texte, QStringLiteral("3"));
    VERIFIER(carrix.Lire(Place::Resultats, &texte));
    QCOMPARE(texte, resultats);
}

void TestBoutEnBout::imageSansExtension()
{
    QTemporaryDir dossier;
    QVERIFY(EcrireListes(dossier.path()));
    const QString images = dossier.filePath(QStringLiteral("images"));
    QVERIFY(QDir().mkpath(images));

    Carrix carrix(m_session, dossier.path());
    carrix.Etape(QStringLiteral("demarrage"));
    VERIFIER(carrix.Demarrer());

    carrix.Etape(QStringLiteral("case-noire"));
    VERIFIER(carrix.Cliquer(Place::Case(2, 2)));
    VERIFIER(carrix.Taper({}, QStringLiteral("$")));

    carrix.Etape(QStringLiteral("sauvegarde"));
    VERIFIER(carrix.Cliquer(Place::SauveImg));
    VERIFIER(carrix.RepondreDialogue(TitreImage, images + QStringLiteral("/grille")));

    // The dialog adds the default extension; the file is a bitmap for another reader too.
    carrix.Etape(QStringLiteral("fichier"));
    const QString image = images + QStringLiteral("/grille.BMP");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(image), DelaiFenetre);
    QCOMPARE(QDir(images).entryList(QDir::Files), QStringList {QStringLiteral("grille.BMP")});
    const SessionX::Resultat identite = m_session.Executer(
        QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h"), image});
    QVERIFY2(identite.code == 0, identite.erreurs);
    // The window's picture without the band above (3, 68): header and toolbar cut away.
    QCOMPARE(QString::fromLatin1(identite.sortie), QStringLiteral("BMP3 1253 765"));
    const SessionX::Resultat png =
        m_session.Executer(QStringLiteral("convert"), {image, QStringLiteral("png:-")}, 30000);
    const QImage decodee = QImage::fromData(png.sortie, "PNG");
    QCOMPARE(decodee.size(), QSize(1253, 765));
    QVERIFY(CaseNoireVue(decodee, -QPoint(3, 68), Place::Case(2, 2), Place::Case(3, 2)));
}

void TestBoutEnBout::demarrageSansListes()
{
    QTemporaryDir dossier;
    Carrix carrix(m_session, dossier.path());

    // The error box comes before the main window: the only window of the program, titled
    // with the program's name, a box far smaller than the main window, naming the first list
    // by its full path.
    carrix.Etape(QStringLiteral("boite-erreur"));
    const QString boite = m_session.AttendreFenetre(QLatin1Char('^') + TitreFenetre + QLatin1Char('$'), carrix.Pid(),
                                                    DelaiDemarrage);
    QVERIFY2(!boite.isEmpty(), qPrintable(carrix.Journal()));
    const QRect cadre = m_session.Geometrie(boite);
    QVERIFY2(cadre.width() < TailleFenetre.width() / 2 && cadre.height() < TailleFenetre.height() / 2,
             qPrintable(QStringLiteral("%1 × %2").arg(cadre.width()).arg(cadre.height())));
    QCOMPARE(m_session.Fenetres(QStringLiteral("."), carrix.Pid()), QStringList {boite});
    QVERIFY(m_session.AttendreFocus(boite, DelaiFenetre));
    // Its text, as the box copies it: title, message, buttons, between dashed lines.
    const QString trait = QStringLiteral("---------------------------\n");
    const QString message =
        QStringLiteral("Impossible d'ouvrir le fichier \"%1/Bds/2.bd\". Le fichier spécifié est introuvable.")
            .arg(dossier.path());
    QCOMPARE(m_session.Copier(), trait + TitreFenetre + u'\n' + trait + message + u'\n' + trait + "OK   \n" + trait);
    QVERIFY(m_session.Touches({QStringLiteral("Return")}));
    QVERIFY(m_session.AttendreDisparition(boite, DelaiFenetre));

    // The program goes on: its window comes, and a check finds nothing in the empty lists.
    carrix.Etape(QStringLiteral("suite"));
    VERIFIER(carrix.Demarrer());
    VERIFIER(carrix.Cliquer(Place::Onglet(Place::PageDictionnaire)));
    VERIFIER(carrix.Saisir(Place::Mot, QStringLiteral("sel")));
    VERIFIER(carrix.Cliquer(Place::Verifier));
    QString texte;
    VERIFIER(carrix.Lire(Place::Verdict, &texte));
    QCOMPARE(texte, QStringLiteral("Ce Mot n'existe pas!!!"));

    carrix.Etape(QStringLiteral("fermeture"));
    VERIFIER(carrix.Fermer());
}

void TestBoutEnBout::deplacementSousGestionnaire_data()
{
    QTest::addColumn<int>("bouton");
    QTest::addColumn<QPoint>("prise");   // from the window's top-left corner
    QTest::newRow("en-tête, gauche") << int(Qt::LeftButton) << QPoint(500, 15);
    QTest::newRow("en-tête, droit") << int(Qt::RightButton) << QPoint(500, 15);
    QTest::newRow("titre, milieu") << int(Qt::MiddleButton) << QPoint(150, 18);
    QTest::newRow("Déplacement, droit") << int(Qt::RightButton) << QPoint(662 + 22, 5 + 12);
}

// Under a real window manager, the window follows the pointer while any button is held, and
// stays where it was left once that button is up.
void TestBoutEnBout::deplacementSousGestionnaire()
{
    QFETCH(int, bouton);
    QFETCH(QPoint, prise);
    if (!SessionX::OutilsManquants({QStringLiteral("openbox")}).isEmpty())
        QSKIP("openbox manque (./test.sh l'installe)");
    SessionX session;
    QVERIFY2(session.Demarrer(Ecran), qPrintable(session.Erreur()));
    QVERIFY2(session.DemarrerGestionnaire(), qPrintable(session.Erreur()));
    QTemporaryDir dossier;
    QVERIFY(EcrireListes(dossier.path()));
    Carrix carrix(session, dossier.path());
    VERIFIER(carrix.Demarrer());
    // The window manager may place the window first: the move starts from where it settles.
    QTest::qWait(500);
    const QPoint avant = carrix.Geometrie().topLeft();
    const QPoint depart = avant + prise;

    // The window manager follows the pointer from where it took the move over, which may be after
    // the first step: the window has moved by the last steps at least.
    carrix.Etape(QStringLiteral("glisser"));
    QVERIFY(session.Glisser(Qt::MouseButton(bouton),
                            {depart, depart + QPoint(4, 2), depart + QPoint(34, 22), depart + QPoint(64, 42)}));
    QTRY_VERIFY_WITH_TIMEOUT(carrix.Geometrie().topLeft().x() >= avant.x() + 30
                                 && carrix.Geometrie().topLeft().y() >= avant.y() + 20, DelaiFenetre);
    QTest::qWait(300);
    const QPoint lache = carrix.Geometrie().topLeft();
    QVERIFY(lache.x() <= avant.x() + 64 && lache.y() <= avant.y() + 42);

    carrix.Etape(QStringLiteral("relache"));
    QVERIFY(session.DeplacerSouris(depart + QPoint(200, 150)));
    QVERIFY(session.DeplacerSouris(depart + QPoint(250, 200)));
    QTest::qWait(500);
    QCOMPARE(carrix.Geometrie().topLeft(), lache);
    // A later click acts as a click: the window still takes the pointer's commands.
    VERIFIER(carrix.Fermer());
}

// Work killed while it was typed comes back at the next start; a copy that runs meanwhile, or that
// changed nothing, neither offers it nor leaves work of its own.
void TestBoutEnBout::travailRepris()
{
    QTemporaryDir dossier;
    QVERIFY(EcrireListes(dossier.path()));
    QTemporaryDir home;
    const QDir recuperations(home.filePath(QStringLiteral(".local/state/carrix")));
    const auto fichiers = [&] { return recuperations.entryList({QStringLiteral("*.recuperation")}, QDir::Files); };
    const QString titreQuestion = QStringLiteral("^Confirmation$");

    QString laisse;
    {
        Carrix premier(m_session, dossier.path(), home.path());
        premier.Etape(QStringLiteral("saisie"));
        VERIFIER(premier.Demarrer());
        VERIFIER(premier.Cliquer(Place::Case(1, 1)));
        VERIFIER(premier.Taper({}, QStringLiteral("SE$")));
        // A few seconds after the typing, the work is on disk.
        QTRY_COMPARE_WITH_TIMEOUT(fichiers().size(), 1, DelaiFenetre);
        laisse = fichiers().first();
        const auto tapeVu = [&] {
            const std::optional<Recuperation::Laisse> lu = Recuperation::Decoder(Contenu(recuperations.filePath(laisse)));
            return lu && lu->travail.cases.Case(1, 1) == u"S" && lu->travail.cases.Case(3, 1) == CaseNoire;
        };
        QTRY_VERIFY_WITH_TIMEOUT(tapeVu(), DelaiFenetre);

        premier.Etape(QStringLiteral("copie-en-cours"));
        {
            Carrix second(m_session, dossier.path(), home.path());
            VERIFIER(second.Demarrer());
            QTest::qWait(1000);
            QCOMPARE(m_session.Fenetres(titreQuestion, second.Pid()), QStringList());
            VERIFIER(second.Fermer());
        }
        QCOMPARE(fichiers(), QStringList {laisse});
        premier.Tuer();
    }

    {
        Carrix troisieme(m_session, dossier.path(), home.path());
        troisieme.Etape(QStringLiteral("question"));
        VERIFIER(troisieme.Demarrer());
        const QString boite = m_session.AttendreFenetre(titreQuestion, troisieme.Pid(), DelaiFenetre);
        QVERIFY2(!boite.isEmpty(), qPrintable(troisieme.Journal()));
        QVERIFY(m_session.AttendreFocus(boite, DelaiFenetre));
        const QString texte = m_session.Copier();
        QVERIFY2(texte.contains(QRegularExpression(
                     QStringLiteral("\nReprendre le travail non enregistré de la grille sans nom, 45 × 26, du "
                                    "\\d\\d/\\d\\d/\\d{4} à \\d\\d:\\d\\d \\?\n"))),
                 qPrintable(texte));
        QVERIFY(m_session.Touches({QStringLiteral("Return")}));
        QVERIFY(m_session.AttendreDisparition(boite, DelaiFenetre));

        troisieme.Etape(QStringLiteral("repris"));
        QVERIFY(m_session.DeplacerSouris(Repos));
        const QPoint origine = troisieme.Geometrie().topLeft();
        QTRY_VERIFY2_WITH_TIMEOUT(CaseNoireVue(m_session.Capture(), origine, Place::Case(3, 1), Place::Case(4, 1)),
                                  "la case noire reprise n'est pas à l'écran", DelaiFenetre);
        // The work taken back is now this copy's own, still unsaved when it closes.
        QTRY_VERIFY_WITH_TIMEOUT(!fichiers().isEmpty() && !fichiers().contains(laisse), DelaiFenetre);
        troisieme.Etape(QStringLiteral("fermeture"));
        VERIFIER(troisieme.Fermer());
        QCOMPARE(fichiers().size(), 1);
    }

    Carrix quatrieme(m_session, dossier.path(), home.path());
    quatrieme.Etape(QStringLiteral("refus"));
    VERIFIER(quatrieme.Demarrer());
    const QString boite = m_session.AttendreFenetre(titreQuestion, quatrieme.Pid(), DelaiFenetre);
    QVERIFY(!boite.isEmpty());
    QVERIFY(m_session.AttendreFocus(boite, DelaiFenetre));
    QVERIFY(m_session.Touches({QStringLiteral("Escape")}));
    QVERIFY(m_session.AttendreDisparition(boite, DelaiFenetre));
    QCOMPARE(fichiers(), QStringList());
    quatrieme.Etape(QStringLiteral("fermeture"));
    // The pointer still rests on the close button of the copy before: xdotool waits for a move.
    QVERIFY(m_session.DeplacerSouris(Repos));
    VERIFIER(quatrieme.Fermer());
    QCOMPARE(fichiers(), QStringList());
}

QTEST_GUILESS_MAIN(TestBoutEnBout)
#include "tst_bout_en_bout.moc"
