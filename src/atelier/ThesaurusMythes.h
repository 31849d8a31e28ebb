#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class MyThes;

// A thesaurus in the OpenOffice format (a .dat and its .idx) read through libmythes: a word's
// synonyms grouped by part of speech. One lookup at a time: the caller keeps it to one thread.
class ThesaurusMythes
{
public:
    struct Groupe
    {
        QString nature; // "Nom", "Verbe"…, as the thesaurus writes it
        QStringList synonymes;
    };

    // The .idx path, its .dat beside it. Raises a French error naming a missing or bad file.
    explicit ThesaurusMythes(const QString &idx);
    ~ThesaurusMythes();

    // The word as written (lower case and accents: "rivière"); meanings of the same part of speech
    // are merged, in the thesaurus's order, each synonym once.
    QList<Groupe> Synonymes(const QString &mot) const;

    // The thesaurus's words written as a grid holds them (capitals without accents, letters only):
    // "de côté" and "décote" for DECOTE. A word or phrase the grid's own forms do not spell.
    QStringList Entrees(const QByteArray &mot) const;

private:
    std::unique_ptr<MyThes> m_thesaurus;
    QHash<QByteArray, QStringList> m_entrees;
};
