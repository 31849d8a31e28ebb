#pragma once

#include "CasesGrille.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QLockFile;

// The work of a running copy kept in a recovery file, so that a crash, a kill or a close that
// asks nothing loses at most the last few seconds. Each process has its own file in the folder,
// held by a lock while it runs: copies never overwrite each other's, and a copy is offered only
// the files of processes that are no longer running.
class Recuperation
{
public:
    // What the recovery holds: the grid's playable cells, the text of the two clue editors, and the
    // files the grid and the clues were last opened from or saved to (empty: none).
    struct Travail
    {
        CasesGrille cases;
        QString definitions;
        QString definitionsFenetre;
        QString fichierGrille = {};
        QString fichierDefinitions = {};
        bool operator==(const Travail &) const = default;
    };

    // A recovery file left behind, with when its work was written.
    struct Laisse
    {
        QString chemin;
        QDateTime horodatage;
        Travail travail;
    };

    // $XDG_STATE_HOME/carrix, or ~/.local/state/carrix when the variable is unset or not absolute;
    // empty when neither gives a home of one's own (HOME unset, relative or the root folder).
    static QString DossierParDefaut();

    // Takes this process's lock in the folder (made if missing). No folder, or one that cannot
    // be made or written: no recovery is kept, and Panne says why.
    explicit Recuperation(const QString &dossier = DossierParDefaut());
    ~Recuperation();
    Recuperation(const Recuperation &) = delete;
    Recuperation &operator=(const Recuperation &) = delete;

    // This process's recovery file.
    const QString &Chemin() const { return m_chemin; }

    // Why no recovery can be kept at all, in French ("Le travail non enregistré n'est pas gardé : …"),
    // or an empty text.
    const QString &Panne() const { return m_panne; }

    // Writes this process's file with the safe save; may run on any thread. A recovery that cannot
    // be written never interrupts the work: false, with why in `raison` when given (a sentence as
    // Panne's), and the next change tries again.
    bool Ecrire(const Travail &travail, const QDateTime &horodatage, QString *raison = nullptr) const;
    // Removes this process's file, if any.
    void Effacer() const;

    // The oldest recovery written by a process that no longer runs, kept from other copies until
    // it is removed or this object goes; damaged files are passed over.
    std::optional<Laisse> PlusAncienne();
    // Removes a recovery left behind, once restored or refused.
    void Supprimer(const Laisse &laisse);

    static QByteArray Encoder(const Travail &travail, const QDateTime &horodatage);
    // None for anything that is not a whole, valid recovery.
    static std::optional<Laisse> Decoder(const QByteArray &octets);

    // The question that offers a recovery back, naming its grid file and size.
    static QString Question(const Laisse &laisse);
    // "Le travail non enregistré n'est pas gardé en cas d'arrêt : <raison>".
    static QString Avertissement(const QString &raison);

private:
    QString m_dossier;
    QString m_chemin;
    QString m_panne;
    std::unique_ptr<QLockFile> m_verrou;
    // The lock of the recovery left behind that PlusAncienne found, while it is being decided on.
    std::unique_ptr<QLockFile> m_verrouLaisse;
};
