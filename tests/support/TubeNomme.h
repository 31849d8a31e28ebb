#pragma once

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe that nobody writes to: opening it to read waits for a writer, reading it waits for
// bytes. After a few seconds a writer comes and goes, so that a program that waits on it ends
// up reading an empty file: a fault then shows as a slow or wrong load, never as a hung test.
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
            const int fd = ::open(m_nom.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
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
