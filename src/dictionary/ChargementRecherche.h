#pragma once

#include "dictionary/MesMots.h"

#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <memory>

class DictionnaireRecherche;

// The word finder's dictionary, built off the user-interface thread from the lists already in
// memory, the other files of the lists' folder and the setter's own words (MesMots), which win
// over the lists. Built once, then again after each change of the setter's words; until a rebuild
// ends, the previous dictionary stays in use. Destroying it stops a build under way and waits
// for it.
class ChargementRecherche : public QObject
{
    Q_OBJECT
public:
    explicit ChargementRecherche(QObject *parent = nullptr);
    ~ChargementRecherche() override;

    // Starts the first build; later calls do nothing.
    void Lancer();
    bool Lance() const { return m_lance; }
    bool Pret() const { return m_pret; }
    // Null until ready, and after a build that ran out of memory.
    const std::shared_ptr<const DictionnaireRecherche> &Dictionnaire() const { return m_dictionnaire; }

    // The setter's file, by default MesMots::CheminParDefaut().
    const QString &CheminMesMots() const { return m_cheminMesMots; }
    void FixerCheminMesMots(const QString &chemin) { m_cheminMesMots = chemin; }

    // Sets a word's note in the setter's file (0 bans it), saves the file and rebuilds. The file
    // is read again first, so a change made elsewhere is kept; an unreadable file raises its
    // error and is left as it is.
    void Noter(const QByteArray &mot, int note);
    // Merges a scored list into the setter's file (MesMots::Importer), saves it and rebuilds.
    MesMots::Bilan Importer(const QString &chemin);
    // The word's score as the search dictionary holds it, or -1 for a word it does not hold
    // (absent, banned, or the dictionary not ready).
    int NoteDe(const QByteArray &mot) const;

Q_SIGNALS:
    void Termine();
    // The setter's file could not be read: the dictionary was built without it.
    void MesMotsIllisibles(const QString &message);

private:
    struct Construction
    {
        std::shared_ptr<const DictionnaireRecherche> dictionnaire;
        QString erreurMesMots;
    };

    void Construire();

    QFutureWatcher<Construction> m_veilleur;
    std::shared_ptr<std::atomic<bool>> m_arret;
    std::shared_ptr<const DictionnaireRecherche> m_dictionnaire;
    QString m_cheminMesMots = MesMots::CheminParDefaut();
    bool m_lance = false;
    bool m_pret = false;
};
