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

class NotesMots;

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
    static std::shared_ptr<const DictionnaireRecherche>
    Construire(const std::array<QByteArray, DossierListes::NombreListes> &listes, const QString &dossier,
               const std::atomic<bool> *arret = nullptr, const QHash<QByteArray, int> *mesMots = nullptr);

    // The scores of `notes.txt` read along the main lists, whose order the file follows: a word is
    // first looked for at the line after the last one found, and only when it is not there in the
    // whole file, sorted once (which costs far more than reading the lists).
    class NotesDesListes
    {
    public:
        explicit NotesDesListes(QByteArray texte);
        ~NotesDesListes();
        // 0–100, or -1 when the file gives none.
        int Note(QByteArrayView mot);

    private:
        QByteArray m_texte;
        qsizetype m_curseur = 0;
        std::unique_ptr<NotesMots> m_table;
    };

    // The lines of one list into an index, each word with its score: the setter's own first (0
    // leaves the word out), then `notes` (may be null), then `noteParDefaut`.
    static void AjouterListe(IndexMots &index, const QByteArray &texte, IndexMots::Source source, NotesDesListes *notes,
                             int noteParDefaut, const QHash<QByteArray, int> *mesMots);
    // The setter's words with a score over 0, to the main list, in alphabetical order; those the
    // lists already gave the index stay as they are.
    static void AjouterMesMots(IndexMots &index, const QHash<QByteArray, int> *mesMots);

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
