#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A file that could not be opened or created, with the system's reason in French.
class ErreurFichier : public std::exception
{
public:
    // codeErreur is the errno value left by the failed call.
    static ErreurFichier ouverture(const QString &chemin, int codeErreur);
    static ErreurFichier creation(const QString &chemin, int codeErreur);

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    explicit ErreurFichier(const QString &message);

    QString m_message;
    QByteArray m_utf8;
};
