#pragma once

#include "core/CasesGrille.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The setter's clue base: every clue matched to its word in the grids saved, opened or indexed,
// kept in an SQLite file through Qt SQL with a full-text index of the clues. Each object is its
// own connection, to be used on the thread that made it; SQLite's locks let several live at once.
// Every failure (a file that is no database, a base another program keeps locked, a full disk)
// raises a French error naming the file.
class BaseDefinitions
{
public:
    struct Definition
    {
        QByteArray mot; // capitals without accents, as the grid holds it
        QString definition;
        Sens sens = Sens::Horizontal;
        QString fichier; // the grid file
        QDateTime date;
    };

    // Opens the base, made with its folder when missing. `attente`: how long a base locked by
    // another connection is waited for, in milliseconds.
    explicit BaseDefinitions(const QString &chemin, int attente = 2000);
    ~BaseDefinitions();
    BaseDefinitions(const BaseDefinitions &) = delete;
    BaseDefinitions &operator=(const BaseDefinitions &) = delete;

    // The clues of one grid file as they are now: those it had before are replaced, in one
    // transaction.
    void Retenir(const QString &fichier, const QList<Definition> &definitions);
    // Several grid files in one transaction, as Retenir does for each.
    void RetenirPlusieurs(const QList<std::pair<QString, QList<Definition>>> &fichiers);

    // The clues written for a word, the latest first.
    QList<Definition> DefinitionsDe(const QByteArray &mot, int limite = 200) const;
    // The clues that hold every word of `texte` (accents and case aside; the last word may be the
    // start of one), the latest recorded first.
    QList<Definition> Chercher(const QString &texte, int limite = 200) const;
    qint64 Nombre() const;

    // $XDG_DATA_HOME/carrix/definitions.sqlite (~/.local/share/carrix/ by default).
    static QString CheminParDefaut();

private:
    void Executer(const QString &requete) const;
    void RetenirDans(const QString &fichier, const QList<Definition> &definitions);
    [[noreturn]] void Echouer(const QString &raison) const;
    QList<Definition> Lire(const QString &requete, const QList<QVariant> &valeurs) const;

    QString m_chemin;
    QString m_connexion;
};
