#pragma once

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Faults of the file system that a test cannot meet as root in a temporary folder.

// Runs as the unprivileged user "nobody" until destroyed, since root ignores permission bits.
// Real, effective and file-system ids all change (the saved id stays root, to come back).
class SansPrivileges
{
public:
    SansPrivileges()
        : m_actif(::geteuid() == 0)
    {
        if (m_actif && (::setresgid(65534, 65534, 0) != 0 || ::setresuid(65534, 65534, 0) != 0))
            qFatal("cannot drop privileges");
    }
    ~SansPrivileges()
    {
        if (m_actif && (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0))
            qFatal("cannot take privileges back");
    }
    SansPrivileges(const SansPrivileges &) = delete;
    SansPrivileges &operator=(const SansPrivileges &) = delete;

private:
    bool m_actif;
};

// No file may grow past the given size until destroyed: a write that would fails as on a full
// disk (with "file too large" for the reason). The signal such a write raises is ignored meanwhile.
class DisquePlein
{
public:
    explicit DisquePlein(rlim_t octets)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_avant);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{octets, m_avant.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DisquePlein()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_avant);
        std::signal(SIGXFSZ, m_signal);
    }
    DisquePlein(const DisquePlein &) = delete;
    DisquePlein &operator=(const DisquePlein &) = delete;

private:
    rlimit m_avant{};
    void (*m_signal)(int) = nullptr;
};

// Lets every user read and go through a folder the test made (temporary folders are private).
inline void OuvrirAuxAutres(const QString &dossier)
{
    QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                       | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                       | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

// A folder "lecture" made inside `racine` with one file of the given bytes, then made read-only;
// `racine` is opened to every user so that an unprivileged one can reach it. The folder is made
// writable again when destroyed, so that it can be removed.
class DossierLectureSeule
{
public:
    DossierLectureSeule(const QString &racine, const QString &nomFichier, const QByteArray &contenu)
        : m_dossier(QDir(racine).filePath(QStringLiteral("lecture"))), m_fichier(QDir(m_dossier).filePath(nomFichier))
    {
        OuvrirAuxAutres(racine);
        QFile fichier(m_fichier);
        if (!QDir(racine).mkdir(QStringLiteral("lecture")) || !fichier.open(QIODevice::WriteOnly)
            || fichier.write(contenu) != contenu.size())
            qFatal("cannot prepare the read-only folder");
        fichier.close();
        QFile::setPermissions(m_dossier, Lecture);
    }
    ~DossierLectureSeule() { QFile::setPermissions(m_dossier, Lecture | QFileDevice::WriteOwner); }
    DossierLectureSeule(const DossierLectureSeule &) = delete;
    DossierLectureSeule &operator=(const DossierLectureSeule &) = delete;

    const QString &Dossier() const { return m_dossier; }
    const QString &Fichier() const { return m_fichier; }

private:
    static constexpr QFileDevice::Permissions Lecture = QFileDevice::ReadOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QString m_dossier;
    QString m_fichier;
};
