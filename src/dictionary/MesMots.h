#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The setter's own words and scores, kept in a file of the user's outside the lists' folder so
// a rebuild of the lists keeps them: UTF-8, one line a word, "MOT;note", note 0 to 100; 0 bans
// the word. They win over the lists' scores wherever a fill, the assistant or the search ranks
// words. Words are folded as the lists spell them (capitals without accents, A–Z only).
class MesMots
{
public:
    static constexpr int NoteMax = 100;
    // The note a word gets from "Ajouter à mes mots": the lowest of the high band, a word the
    // setter knows, without ranking it above the best words of the lists.
    static constexpr int NoteAjout = 70;
    // More than a million lines is no file of one's own words, nor a list worth importing.
    static constexpr qint64 TailleMaximale = 32 * 1024 * 1024;

    // What an import did.
    struct Bilan
    {
        // Words new to the file, and words the file already had (left as they were).
        int ajoutes = 0;
        int dejaPresents = 0;
        // Lines skipped because their word cannot sit in a grid (fewer than 2 or more than
        // 15 letters).
        int horsGrille = 0;
        // The top of the scale the list's notes were read on (60 for a list scored 0 to 60).
        int echelle = NoteMax;
    };

    // $XDG_DATA_HOME/carrix/mes-mots.txt, or what stands for it on this system.
    static QString CheminParDefaut();

    explicit MesMots(QString chemin = CheminParDefaut());

    const QString &Chemin() const { return m_chemin; }

    // Reads the file; a missing file gives no words. A line that is not a word and a note from
    // 0 to 100 raises a French error naming the file and the line; the words read so far are
    // then dropped, so the file is never half taken. Of two lines for one word, the last counts.
    void Charger();
    // The same over the file's bytes; nomFichier names the file in an error.
    void Lire(const QByteArray &texte, const QString &nomFichier);

    // Word in capitals → note.
    const QHash<QByteArray, int> &Notes() const { return m_notes; }

    // Sets a word's note (0 bans it); the word is folded as the lists spell it. Raises a French
    // error for a word that holds anything but letters or cannot sit in a grid, or a note
    // outside 0–100.
    void Fixer(QByteArray mot, int note);

    // Writes the file whole (creating its folder), or leaves the previous one intact.
    void Enregistrer() const;
    // The file's bytes: the words in byte order, each "MOT;note" and LF.
    QByteArray Texte() const;

    // Merges a scored list ("mot;note" lines, UTF-8 or else Windows-1252; empty lines and
    // lines starting with '#' skipped) into the words: notes on another scale are brought to
    // 0–100, the scale being the smallest usual one (5, 10, 20, 50, 60, 100) that holds the
    // list's highest note, or that note itself above 100; words are folded, spaces, hyphens
    // and apostrophes between their letters dropped; of a word met twice, the best note counts.
    // The setter's own notes win: a word already there keeps its note. A malformed line raises
    // a French error naming the file and the line, and nothing is merged. Does not save.
    Bilan Importer(const QString &cheminListe);
    // The same over a list's bytes.
    Bilan ImporterTexte(const QByteArray &texte, const QString &nomFichier);

    // The top of the scale a list whose highest note is noteMax was written on.
    static int EchelleDe(int noteMax);

private:
    QString m_chemin;
    QHash<QByteArray, int> m_notes;
};
