#pragma once

#include "core/DossierListes.h"

#include <QByteArray>

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class QByteArrayView;
class QString;

// Builds the word lists from one or more sources, stacked without duplicates:
//  - the fourteen main lists, words of 2 to 15 letters in capitals without diacritics,
//    A–Z only, each sorted in byte order, lines ended by CR LF;
//  - the proper nouns (written Paris) and the abbreviations (ONU, kWh, S.N.C.F., and the
//    dictionary's Roman numerals and ordinals: XV, IIe), kept apart and never in the main
//    lists; a word met both ways belongs to the main list. A word the dictionary knows only
//    as an English plural (babies) is in no list. A source written wholly in capitals says
//    nothing of case: its words are common words;
//  - the written forms each word comes from (ETRE: être, COEUR: cœur), in the order met;
//  - the score of each word of the main lists (NoteMot), from what the sources say of its
//    forms and how often the frequency table meets them.
// A source is a UTF-8 word list (one entry a line; a line holding anything but letters
// and, for abbreviations, dots is dropped) or a Hunspell dictionary (.dic beside its .aff).
class ConstructeurListes
{
public:
    static constexpr int LongueurMin = DossierListes::LongueurMinimale;
    static constexpr int LongueurMax = DossierListes::LongueurMaximale;

    enum Liste : unsigned char { Principale, NomsPropres, Abreviations };

    // Called now and then with the share done of the slow part of a source, in percent.
    using Progression = std::function<void(int)>;

    // Raises the file-open error, or a French error naming the file when it is not a
    // regular file or not UTF-8 text.
    void AjouterSource(const QString &chemin, const Progression &progression = {});
    // One written form (UTF-8), classed by its case unless it is a symbol, which is an
    // abbreviation whatever its case (kg). nature: what the dictionary says of it
    // (FormesHunspell::Nature), 0 for a line of a word list.
    void AjouterForme(QByteArrayView forme, unsigned char nature = 0);

    // A frequency table: lines "forme nombre" (UTF-8); the counts of forms that fold to one
    // word are summed. Lines that are not a form and a count are skipped. Raises the file-open
    // error, or a French error naming the file when it is not a regular file or not UTF-8 text.
    void AjouterFrequences(const QString &chemin);

    // Sorts and merges what the sources gave; raises an error if no word came for the main lists.
    void Terminer();

    // The bytes of the main list of that length: its words, each followed by CR LF.
    const QByteArray &Contenu(int longueur) const;
    qsizetype NombreMots(int longueur) const;
    // formes.txt, noms-propres.txt, abreviations.txt, notes.txt (UTF-8, LF).
    const QByteArray &Formes() const { return m_formes; }
    const QByteArray &Notes() const { return m_notes; }
    const QByteArray &ListeAnnexe(Liste liste) const { return m_autres[liste]; }
    qsizetype NombreAnnexe(Liste liste) const { return m_nombres[liste]; }

    // "Bds/N.bd", relative to the destination folder.
    static QString NomFichier(int longueur);

    // Writes the fourteen lists and the four side files under dossier/Bds, creating it if
    // needed. Each file is replaced whole or not at all; raises the file-create error at the
    // first file that cannot be written.
    void Ecrire(const QString &dossier) const;

private:
    struct Entree
    {
        char mot[LongueurMax];
        unsigned char longueur;
        unsigned char liste;
        unsigned ordre;
        unsigned char nature;
        // Empty when the form is the word's own lower case, the common case.
        std::string forme;
    };

    using Entrees = std::vector<Entree>::const_iterator;
    // The kept words by list and length, and the scores of the main lists' words in the same order.
    using MotsParListe = std::array<std::array<std::vector<const Entree *>, LongueurMax - LongueurMin + 1>, 3>;
    using NotesParLongueur = std::array<std::vector<unsigned char>, LongueurMax - LongueurMin + 1>;

    // The entries in word order, a word's entries in the order they were met.
    void TrierEntrees();
    // Files the word whose entries run from debut to fin under its list, with its score for the main
    // lists; false for a word kept in no list.
    bool ClasserMot(Entrees debut, Entrees fin, MotsParListe &mots, NotesParLongueur &notes) const;
    // Its line of formes.txt, unless its only form is its own lower case.
    void AjouterFormes(Entrees debut, Entrees fin);
    void RemplirListes(const MotsParListe &mots, const NotesParLongueur &notes);

    std::vector<Entree> m_entrees;
    std::array<QByteArray, LongueurMax - LongueurMin + 1> m_contenus;
    QByteArray m_formes;
    QByteArray m_notes;
    bool m_dictionnaire = false;
    // Occurrences by word in capitals.
    std::unordered_map<std::string, qint64> m_frequences;
    std::array<QByteArray, 3> m_autres;
    std::array<qsizetype, 3> m_nombres {};
};
