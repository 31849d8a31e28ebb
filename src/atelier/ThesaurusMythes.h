#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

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
    struct Entree
    {
        quint32 cle; // in m_cles
        quint32 mot; // in m_index
        quint16 longueurMot;
        quint8 longueurCle;
    };
    QByteArrayView CleDe(const Entree &entree) const;

    std::unique_ptr<MyThes> m_thesaurus;
    // The index's text as read, and its words' keys one after another: a few bytes a word.
    QByteArray m_index;
    QByteArray m_cles;
    std::vector<Entree> m_entrees;
};
