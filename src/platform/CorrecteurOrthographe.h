#pragma once

#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>

class Orthographe;

// The spelling check the clue editors share: one French dictionary, what it said of each word
// already asked (the editors' drawing reads only that), and the words still to ask, asked in
// small batches on a worker thread so that no keystroke waits for the dictionary. Whether the
// editors check at all is an option kept between runs.
class CorrecteurOrthographe : public QObject
{
    Q_OBJECT
public:
    enum class Etat { Inconnu, Faute, Correct };

    // The program's one checker, made at the first use.
    static CorrecteurOrthographe &Instance();

    bool Actif() const { return m_actif; }
    void FixerActif(bool actif);
    // Why nothing can be checked (no dictionary), in French, or an empty text.
    QString Absence();
    // Why the user's word list adds nothing (it cannot be read), in French, or an empty text.
    QString ListeIllisible();

    // Whether words wait for their answer.
    bool EnAttente() const { return !m_file.isEmpty() || !m_lot.isEmpty(); }
    // What is known of the word; an unknown word is queued for the worker, once.
    Etat EtatMot(const QString &mot);
    // Asked now, on the calling thread, for a right click on the word.
    bool Correct(const QString &mot);
    QStringList Suggestions(const QString &mot);
    // Adds the word to the user's list; raises the file-create error when it cannot be kept.
    void Ajouter(const QString &mot);

Q_SIGNALS:
    // Words of the queue have their answer.
    void Repondus();
    // Every underline may be wrong: the option changed, or a word joined the user's list.
    void ARevoir();

private:
    explicit CorrecteurOrthographe(QObject *parent);
    ~CorrecteurOrthographe() override;
    void Lancer();

    std::shared_ptr<Orthographe> m_orthographe;
    bool m_actif = true;
    QHash<QString, bool> m_reponses;
    QSet<QString> m_demandes;
    QStringList m_file;
    QList<QString> m_lot;
    QFutureWatcher<QList<bool>> m_travail;
    bool m_premierLotAttendu = true;
};
