#pragma once

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include "SansPrivileges.h"

// A folder "lecture" made inside `racine` with one file of the given bytes, then made read-only;
// `racine` is opened to every user so that an unprivileged one can reach it. The folder is made
// writable again when destroyed, so that it can be removed.
class DossierLectureSeule
{
public:
    DossierLectureSeule(const QString &racine, const QString &nomFichier, const QByteArray &contenu)
        : m_dossier(QDir(racine).filePath(QStringLiteral("lecture"))), m_fichier(QDir(m_dossier).filePath(nomFichier))
    {
        SansPrivileges::OuvrirAuxAutres(racine);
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
