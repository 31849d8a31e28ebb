#include "SessionX.h"

#include <algorithm>

#include <QDeadlineTimer>
#include <QMap>
#include <QStandardPaths>
#include <QThread>

namespace {

// Between two looks at the server while waiting for a window or the clipboard.
constexpr int Intervalle = 50;
// How long a window is left to take the keyboard by itself before it is given to it.
constexpr int DelaiFocusSeul = 2000;
// Between two typed keys: every press and release reaches the program as its own event.
const QString DelaiTouches = QStringLiteral("30");

const QString Xclip = QStringLiteral("xclip");

} // namespace

SessionX::~SessionX()
{
    if (m_gestionnaire.state() != QProcess::NotRunning) {
        m_gestionnaire.terminate();
        if (!m_gestionnaire.waitForFinished(5000)) {
            m_gestionnaire.kill();
            m_gestionnaire.waitForFinished(5000);
        }
    }
    if (m_serveur.state() == QProcess::NotRunning)
        return;
    m_serveur.terminate();
    if (!m_serveur.waitForFinished(5000)) {
        m_serveur.kill();
        m_serveur.waitForFinished(5000);
    }
}

QStringList SessionX::OutilsManquants(const QStringList &outils)
{
    QStringList manquants;
    for (const QString &outil : outils)
        if (QStandardPaths::findExecutable(outil).isEmpty())
            manquants << outil;
    return manquants;
}

bool SessionX::Demarrer(QSize ecran)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        m_erreur = QStringLiteral("Xvfb est introuvable");
        return false;
    }
    m_serveur.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Without -noreset the server starts afresh each time its last client goes, and drops
    // the clients that connect meanwhile: a program started right after another one ended
    // would find no display.
    m_serveur.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(ecran.width()).arg(ecran.height())});
    if (!m_serveur.waitForStarted()) {
        m_erreur = m_serveur.errorString();
        return false;
    }
    // The number comes once the server accepts clients.
    const QDeadlineTimer delai(30000);
    while (!m_serveur.canReadLine() && !delai.hasExpired() && m_serveur.waitForReadyRead(int(delai.remainingTime()))) {
    }
    const QByteArray numero = m_serveur.readLine().trimmed();
    if (numero.isEmpty()) {
        m_erreur = QStringLiteral("Xvfb n'a pas donné de numéro d'écran");
        return false;
    }
    m_ecran = QLatin1Char(':') + QString::fromLatin1(numero);
    return true;
}

bool SessionX::DemarrerGestionnaire()
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) {
        m_erreur = QStringLiteral("openbox est introuvable");
        return false;
    }
    QProcessEnvironment environnement = Environnement();
    // A configuration of its own: nothing of the user's desktop, no session to join.
    environnement.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_gestionnaire.setProcessEnvironment(environnement);
    m_gestionnaire.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_gestionnaire.setStandardOutputFile(QProcess::nullDevice());
    m_gestionnaire.start(openbox, {QStringLiteral("--sm-disable")});
    if (!m_gestionnaire.waitForStarted()) {
        m_erreur = m_gestionnaire.errorString();
        return false;
    }
    // A window manager that took the screen says so on the root window.
    const QDeadlineTimer delai(30000);
    do {
        const Resultat resultat = Executer(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        if (resultat.code == 0 && resultat.sortie.contains("window id"))
            return true;
    } while (!delai.hasExpired() && !m_gestionnaire.waitForFinished(Intervalle));
    m_erreur = QStringLiteral("openbox n'a pas pris l'écran");
    return false;
}

QProcessEnvironment SessionX::Environnement(const QProcessEnvironment &base) const
{
    QProcessEnvironment environnement = base;
    environnement.insert(QStringLiteral("DISPLAY"), m_ecran);
    return environnement;
}

SessionX::Resultat SessionX::Executer(const QString &outil, const QStringList &arguments, int delaiMs,
                                      const QByteArray &entree) const
{
    return ::Executer({.arguments = QStringList {outil} + arguments, .environnement = Environnement(),
                       .delaiMs = delaiMs, .entree = entree});
}

QStringList SessionX::Fenetres(const QString &titre, qint64 pid) const
{
    QStringList arguments {QStringLiteral("search"), QStringLiteral("--onlyvisible")};
    // Without --all, xdotool takes a window of the process OR of the title.
    if (pid > 0)
        arguments << QStringLiteral("--all") << QStringLiteral("--pid") << QString::number(pid);
    arguments << QStringLiteral("--name") << titre;
    const Resultat resultat = Executer(QStringLiteral("xdotool"), arguments);
    return QString::fromLatin1(resultat.sortie).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString SessionX::AttendreFenetre(const QString &titre, qint64 pid, int delaiMs, const QStringList &sauf) const
{
    const QDeadlineTimer delai(delaiMs);
    do {
        for (const QString &fenetre : Fenetres(titre, pid))
            if (!sauf.contains(fenetre))
                return fenetre;
        QThread::msleep(Intervalle);
    } while (!delai.hasExpired());
    return {};
}

bool SessionX::Visible(const QString &fenetre) const
{
    const Resultat resultat = Executer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), fenetre});
    return resultat.code == 0 && resultat.sortie.contains("Map State: IsViewable");
}

bool SessionX::AttendreDisparition(const QString &fenetre, int delaiMs) const
{
    const QDeadlineTimer delai(delaiMs);
    do {
        if (!Visible(fenetre))
            return true;
        QThread::msleep(Intervalle);
    } while (!delai.hasExpired());
    return false;
}

bool SessionX::AttendreFocus(const QString &fenetre, int delaiMs) const
{
    const auto aLeFocus = [&] {
        const Resultat resultat =
            Executer(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("-f")});
        return resultat.code == 0 && resultat.sortie.trimmed() == fenetre.toLatin1();
    };
    const QDeadlineTimer delai(delaiMs);
    const QDeadlineTimer delaiSeul(std::min(delaiMs, DelaiFocusSeul));
    bool donne = false;
    do {
        if (aLeFocus())
            return true;
        // This server runs no window manager. When a dialog closes, X alone hands the keyboard
        // to the root window, and the program's own request for it can carry a time older than
        // that hand-over and be refused; a window manager would give it back to the window
        // under the dialog, which is what is done here when the window has not taken it.
        if (!donne && delaiSeul.hasExpired()) {
            Executer(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), fenetre});
            donne = true;
            continue;
        }
        QThread::msleep(Intervalle);
    } while (!delai.hasExpired());
    return false;
}

QRect SessionX::Geometrie(const QString &fenetre) const
{
    const Resultat resultat =
        Executer(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), fenetre});
    if (resultat.code != 0)
        return {};
    QMap<QString, int> valeurs;
    for (const QString &ligne : QString::fromLatin1(resultat.sortie).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        if (egal > 0)
            valeurs.insert(ligne.left(egal), ligne.mid(egal + 1).toInt());
    }
    return {valeurs.value(QStringLiteral("X")), valeurs.value(QStringLiteral("Y")),
            valeurs.value(QStringLiteral("WIDTH")), valeurs.value(QStringLiteral("HEIGHT"))};
}

QString SessionX::Propriete(const QString &fenetre, const QString &nom) const
{
    const Resultat resultat = Executer(QStringLiteral("xprop"), {QStringLiteral("-len"), QStringLiteral("1000000"),
                                                                 QStringLiteral("-id"), fenetre,
                                                                 QStringLiteral("-notype"), nom});
    const QString texte = QString::fromUtf8(resultat.sortie);
    const qsizetype egal = texte.indexOf(QLatin1Char('='));
    if (resultat.code != 0 || egal < 0)
        return {};
    return texte.mid(egal + 1).trimmed();
}

bool SessionX::Cliquer(const QString &fenetre, QPoint position) const
{
    return Executer(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), fenetre,
                     QString::number(position.x()), QString::number(position.y()), QStringLiteral("click"),
                     QStringLiteral("1")})
               .code
        == 0;
}

bool SessionX::Glisser(Qt::MouseButton bouton, const QList<QPoint> &trajet) const
{
    if (trajet.isEmpty())
        return false;
    const QString numero = QString::number(bouton == Qt::RightButton ? 3 : bouton == Qt::MiddleButton ? 2 : 1);
    const auto aller = [](QPoint p) {
        return QStringList {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
                            QString::number(p.y()), QStringLiteral("sleep"), QStringLiteral("0.2")};
    };
    QStringList arguments = aller(trajet.first()) + QStringList {QStringLiteral("mousedown"), numero};
    for (const QPoint &p : trajet.mid(1))
        arguments += aller(p);
    arguments += QStringList {QStringLiteral("mouseup"), numero};
    return Executer(QStringLiteral("xdotool"), arguments, 30000).code == 0;
}

bool SessionX::DeplacerSouris(QPoint ecran) const
{
    return Executer(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                QString::number(ecran.x()), QString::number(ecran.y())})
               .code
        == 0;
}

bool SessionX::Taper(const QString &texte) const
{
    // xdotool types a line feed as a key that programs do not take for Return.
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (i > 0 && !Touches({QStringLiteral("Return")}))
            return false;
        if (!lignes[i].isEmpty()
            && Executer(QStringLiteral("xdotool"),
                        {QStringLiteral("type"), QStringLiteral("--delay"), DelaiTouches, lignes[i]}, 60000)
                    .code
                != 0)
            return false;
    }
    return true;
}

bool SessionX::Touches(const QStringList &touches) const
{
    return Executer(QStringLiteral("xdotool"),
                    QStringList {QStringLiteral("key"), QStringLiteral("--delay"), DelaiTouches} + touches)
               .code
        == 0;
}

QImage SessionX::Capture() const
{
    const Resultat resultat =
        Executer(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")},
                 30000);
    return QImage::fromData(resultat.sortie, "PNG");
}

QString SessionX::Copier(const QStringList &touches, int delaiMs) const
{
    // A marker of ours owns the clipboard first: when its owner ends, the program has
    // taken the clipboard over, and what is read then is the program's own copy.
    const QByteArray marque = QByteArrayLiteral("marque de SessionX");
    QProcess proprietaire;
    proprietaire.setProcessEnvironment(Environnement());
    proprietaire.start(Xclip, {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                               QStringLiteral("-in")});
    if (!proprietaire.waitForStarted())
        return {};
    proprietaire.write(marque);
    proprietaire.waitForBytesWritten();
    proprietaire.closeWriteChannel();
    const auto lire = [this] {
        return Executer(Xclip, {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-out")},
                        2000);
    };
    const QDeadlineTimer delai(delaiMs);
    QString copie;
    while (!delai.hasExpired() && lire().sortie != marque)
        QThread::msleep(Intervalle);
    if (!delai.hasExpired() && Touches(touches) && proprietaire.waitForFinished(int(delai.remainingTime()))) {
        const Resultat resultat = lire();
        if (resultat.code == 0)
            copie = QString::fromUtf8(resultat.sortie);
    }
    if (proprietaire.state() != QProcess::NotRunning) {
        proprietaire.kill();
        proprietaire.waitForFinished();
    }
    return copie;
}
