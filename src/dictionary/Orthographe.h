#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

class Hunspell;

// The French spelling of single words, through a Hunspell dictionary (a .dic with its .aff
// beside it), and the user's own words kept in a text file (one a line, UTF-8). The dictionary
// is opened at the first question, not before. Hunspell is not thread-safe: every call goes
// through one lock, so one checker may be asked from any thread.
class Orthographe
{
public:
    Orthographe(const QString &dictionnaire, const QString &personnel);
    ~Orthographe();
    Orthographe(const Orthographe &) = delete;
    Orthographe &operator=(const Orthographe &) = delete;

    // The system's French dictionary.
    static QString DictionnaireSysteme();
    // The user's word list, kept with the program's data: $XDG_DATA_HOME/carrix/.
    static QString PersonnelParDefaut();

    // Why words cannot be checked, in French (the dictionary missing, unreadable or not in
    // UTF-8), or an empty text. Opens the dictionary if need be.
    QString Absence();
    // Why the user's list, present, adds none of its words (it cannot be read), in French, or an
    // empty text. The words are still checked against the dictionary. Opens it if need be.
    QString ListeIllisible();
    // Whether the dictionary or the user's list knows the word; true when there is no dictionary,
    // since then nothing can be called a fault.
    bool Correct(const QString &mot);
    // The dictionary's suggestions for a word, best first.
    QStringList Suggestions(const QString &mot);
    // Adds the word to the user's list, on disk and for the next questions. Raises the file-create
    // error when the list cannot be written; the word is then not added.
    void Ajouter(const QString &mot);

private:
    // Called with the lock held.
    void Ouvrir();

    std::mutex m_verrou;
    QString m_dictionnaire;
    QString m_personnel;
    bool m_ouvert = false;
    QString m_absence;
    QString m_listeIllisible;
    std::unique_ptr<Hunspell> m_hunspell;
    QSet<QString> m_personnels;
};
