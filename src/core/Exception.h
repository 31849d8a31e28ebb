#pragma once

#include <QString>
#include <QByteArray>
#include <exception>

// The program's one error type: a French message for the error box.
class Exception : public std::exception
{
public:
    explicit Exception(const QString &message);

    const QString &Message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// French wording of a system error number, as the error box shows it after a file name.
QString RaisonSysteme(int numeroErreur);

// The reason given for a path that names a pipe, a device or a socket: reading one may wait for
// ever, and writing one would not keep anything.
QString RaisonPasFichierOrdinaire();

// "Impossible d'ouvrir le fichier \"<full path>\". <reason>"
Exception EFOpenError(const QString &chemin, int numeroErreur);
Exception EFOpenError(const QString &chemin, const QString &raison);
// "Impossible de créer le fichier \"<full path>\". <reason>"
Exception EFCreateError(const QString &chemin, int numeroErreur);
Exception EFCreateError(const QString &chemin, const QString &raison);
// "'<text>' n'est pas une valeur entière correcte"
Exception EConvertError(const QString &texte);
// Out of memory, in the same French register.
Exception EOutOfMemory();
