#pragma once

#include "Processus.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// A virtual X server of a test's own, without a window manager unless asked, and a user's hands on it:
// windows found by title and process, clicks at places relative to a window, typed text and
// keys (real input events through XTEST), screenshots and the clipboard. Windows are the
// decimal ids that xdotool prints. Every wait is bounded: nothing here waits for ever.
class SessionX
{
public:
    using Resultat = ResultatProcessus;

    SessionX() = default;
    ~SessionX();
    SessionX(const SessionX &) = delete;
    SessionX &operator=(const SessionX &) = delete;

    // The programs this class runs, with those that are missing from PATH.
    static QStringList OutilsManquants(const QStringList &outils = {QStringLiteral("Xvfb"), QStringLiteral("xdotool"),
                                                                    QStringLiteral("xprop"), QStringLiteral("xwininfo"),
                                                                    QStringLiteral("import"), QStringLiteral("xclip")});

    // Starts Xvfb on a display number it chooses itself (-displayfd), so that test runs in
    // parallel never take each other's display. False with the reason in Erreur().
    bool Demarrer(QSize ecran = QSize(1400, 900));
    bool Demarre() const { return !m_ecran.isEmpty(); }
    // Starts Openbox on this display, ended with the session, once it manages the screen; false
    // with the reason in Erreur(). Moves and focus then go through a real window manager.
    bool DemarrerGestionnaire();
    QString Ecran() const { return m_ecran; }
    QString Erreur() const { return m_erreur; }
    // The environment given, with DISPLAY set to this server.
    QProcessEnvironment Environnement(
        const QProcessEnvironment &base = QProcessEnvironment::systemEnvironment()) const;

    // Runs a tool on this display; a tool still running after the delay is killed.
    Resultat Executer(const QString &outil, const QStringList &arguments, int delaiMs = 10000,
                      const QByteArray &entree = {}) const;

    // Visible windows whose title matches the regular expression, of that process when pid > 0.
    QStringList Fenetres(const QString &titre, qint64 pid = 0) const;
    // The first visible window that matches and is not one of those excepted; empty when none
    // appeared within the delay.
    QString AttendreFenetre(const QString &titre, qint64 pid, int delaiMs, const QStringList &sauf = {}) const;
    // True once the window is no longer visible (unmapped or destroyed).
    bool AttendreDisparition(const QString &fenetre, int delaiMs) const;
    bool Visible(const QString &fenetre) const;
    // True once the keyboard focus of the server is on that window: keys sent earlier could
    // still reach the window that had the focus before. A window that does not take it by
    // itself is given it, as a window manager would.
    bool AttendreFocus(const QString &fenetre, int delaiMs) const;
    // Position on the screen and size; an empty rectangle when the window is unknown.
    QRect Geometrie(const QString &fenetre) const;
    // A property of the window as xprop prints it after its "=", without the type; an empty
    // text when the window does not have it.
    QString Propriete(const QString &fenetre, const QString &nom) const;

    // A left click at a place relative to the window's top-left corner.
    bool Cliquer(const QString &fenetre, QPoint position) const;
    // A drag with any button, in places of the screen: pressed at the first, moved through the
    // others in turn, released at the last.
    bool Glisser(Qt::MouseButton bouton, const QList<QPoint> &trajet) const;
    // Moves the pointer to a place of the screen, where no tooltip or hover can stay in the way.
    bool DeplacerSouris(QPoint ecran) const;
    // Keys go to the window with the keyboard focus, as a user's would; a line feed is Return.
    bool Taper(const QString &texte) const;
    bool Touches(const QStringList &touches) const;

    QImage Capture() const;
    // The text that the window with the focus puts on the clipboard for these keys (Ctrl+C by
    // default); a null string when it put nothing there within the delay.
    QString Copier(const QStringList &touches = {QStringLiteral("ctrl+c")}, int delaiMs = 5000) const;

private:
    QProcess m_serveur;
    QProcess m_gestionnaire;
    QString m_ecran;
    QString m_erreur;
};
