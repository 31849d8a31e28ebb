#pragma once

#include "core/DossierListes.h"
#include "dictionary/FormesMots.h"
#include "dictionary/IndexMots.h"
#include "dictionary/RechercheMots.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>
#include <atomic>
#include <memory>

// What the word finder searches: the index of the main list, the proper nouns and the
// abbreviations, with the written forms of their words. Built once, then only read, from any
// thread.
class DictionnaireRecherche
{
public:
    // The fourteen main lists as read from their files (2 to 15 letters, one word a line), and
    // the folder that holds `noms-propres.txt`, `abreviations.txt`, `formes.txt` and `notes.txt`;
    // a missing or unreadable one of these counts as empty. Lines that are no word of capitals
    // A–Z are left out. A word of the main lists takes its score from `notes.txt`, a proper noun
    // or a main word without a line there IndexMots::NoteParDefaut, an abbreviation NoteAbreviation.
    // `mesMots` (a word in capitals A–Z → its score 0–100) wins over all that: score 0 leaves the
    // word out of the index, a word no list holds joins the main list with its score.
    // Returns null as soon as `arret` is set.
    static std::shared_ptr<const DictionnaireRecherche> Construire(const std::array<QByteArray, DossierListes::NombreListes> &listes,
                                                                   const QString &dossier,
                                                                   const std::atomic<bool> *arret = nullptr,
                                                                   const QHash<QByteArray, int> *mesMots = nullptr);

    // The score of an abbreviation, symbol or unit without a line in `notes.txt`: the lowest band,
    // as the lists' own rule gives them.
    static constexpr int NoteAbreviation = 5;

    const IndexMots &Index() const { return m_index; }
    QByteArrayView Mot(MotTrouve mot) const { return m_index.Mot(mot.longueur, mot.numero); }
    IndexMots::Source SourceDe(MotTrouve mot) const { return m_index.SourceDe(mot.longueur, mot.numero); }
    // 0–100; see Construire for the words without a score.
    int Note(MotTrouve mot) const { return m_index.Note(mot.longueur, mot.numero); }
    // The written forms of a word as `formes.txt` gives them; without a line there, the word in
    // lower case, a proper noun with its capital, an abbreviation as it is.
    QString Formes(MotTrouve mot) const;
    qsizetype Memoire() const { return m_index.Memoire() + m_formes.Memoire(); }

private:
    IndexMots m_index;
    FormesMots m_formes;
};
