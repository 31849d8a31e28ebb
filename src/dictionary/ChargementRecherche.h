#pragma once

#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <memory>

class DictionnaireRecherche;

// The word finder's dictionary, built once off the user-interface thread from the lists already
// in memory and the other files of the lists' folder. Destroying it stops a build under way and
// waits for it.
class ChargementRecherche : public QObject
{
    Q_OBJECT
public:
    explicit ChargementRecherche(QObject *parent = nullptr);
    ~ChargementRecherche() override;

    // Starts the build; later calls do nothing.
    void Lancer();
    bool Lance() const { return m_lance; }
    bool Pret() const { return m_pret; }
    // Null until ready, and after a build that ran out of memory.
    const std::shared_ptr<const DictionnaireRecherche> &Dictionnaire() const { return m_dictionnaire; }

Q_SIGNALS:
    void Termine();

private:
    QFutureWatcher<std::shared_ptr<const DictionnaireRecherche>> m_veilleur;
    std::atomic<bool> m_arret = false;
    std::shared_ptr<const DictionnaireRecherche> m_dictionnaire;
    bool m_lance = false;
    bool m_pret = false;
};
