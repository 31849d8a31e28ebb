#include "dictionary/NotesMots.h"

#include "core/Fichier.h"

#include <QFileInfo>
#include <QString>

namespace {

// The note of a line's rest, after ';': one to three digits, at most 100, or -1.
int LireNote(QByteArrayView reste)
{
    if (reste.isEmpty() || reste.size() > 3)
        return -1;
    int note = 0;
    for (const char c : reste) {
        if (c < '0' || c > '9')
            return -1;
        note = note * 10 + (c - '0');
    }
    return note <= 100 ? note : -1;
}

} // namespace

void NotesMots::Charger(const QString &chemin)
{
    // Lists made before the scores existed have none: that is no error.
    if (!QFileInfo::exists(chemin)) {
        Lire({});
        return;
    }
    Lire(LireFichier(chemin, TailleMaximale));
}

void NotesMots::Lire(const QByteArray &texte)
{
    if (texte.size() > TailleMaximale) {
        m_lignes.Lire({});
        return;
    }
    m_lignes.Lire(texte, [](QByteArrayView reste) { return LireNote(reste) >= 0; });
}

int NotesMots::Note(QByteArrayView mot) const
{
    const std::optional<QByteArrayView> note = m_lignes.Reste(mot);
    return note ? LireNote(*note) : -1;
}
