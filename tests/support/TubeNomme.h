#pragma once

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe that nobody writes to or reads: opening it to read waits for a writer, reading it
// waits for bytes, opening it to write waits for a reader. After a few seconds a reader and a
// writer come and go, so that a program that waits on it ends up reading an empty file or writing
// to no one: a fault then shows as a slow or wrong load or save, never as a hung test.
class TubeNomme
{
public:
    explicit TubeNomme(const QString &chemin)
        : m_nom(QFile::encodeName(chemin))
    {
        if (::mkfifo(m_nom.constData(), 0666) != 0)
            qFatal("cannot make the named pipe %s", m_nom.constData());
        m_ecrivain = std::thread([this] {
            for (int i = 0; i < 300 && !m_fin; ++i)
                ::usleep(10000);
            const int lecteur = ::open(m_nom.constData(), O_RDONLY | O_NONBLOCK);
            const int ecrivain = ::open(m_nom.constData(), O_WRONLY | O_NONBLOCK);
            if (ecrivain >= 0)
                ::close(ecrivain);
            if (lecteur >= 0)
                ::close(lecteur);
        });
    }
    ~TubeNomme()
    {
        m_fin = true;
        m_ecrivain.join();
    }
    TubeNomme(const TubeNomme &) = delete;
    TubeNomme &operator=(const TubeNomme &) = delete;

private:
    QByteArray m_nom;
    std::atomic<bool> m_fin = false;
    std::thread m_ecrivain;
};
