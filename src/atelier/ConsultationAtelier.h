#pragma once

#include "atelier/ThesaurusMythes.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class DictionnaireStarDict;
class FormesMots;
class LemmesHunspell;

// What the clue workbench looks up for a grid word: its written forms (the lists' formes.txt:
// ETRE → être), their lemmas (Hunspell: allait → aller), the Littré's articles of the word and of
// its lemmas, and the thesaurus's synonyms. Each source opens at its first use, so nothing is read
// before a word is asked for; a source that is missing says which package brings it, and the others
// still answer. One lookup at a time; safe to call from any thread.
class ConsultationAtelier
{
public:
    struct Sources
    {
        QString littre;    // the .ifo
        QString thesaurus; // the .idx
        QString hunspell;  // the .dic
        QString formes;    // the lists' formes.txt
        // The Debian packages' places, and the lists of the working folder.
        static Sources Systeme();
    };

    struct Article
    {
        QString titre;
        QByteArray texte;
        QString lemme; // the lemma it was found through; empty for the word itself
    };

    struct Resultat
    {
        QByteArray mot;
        QStringList formes;
        QStringList lemmes;
        QList<Article> articles;
        QList<ThesaurusMythes::Groupe> synonymes;
        // A French line for each source that could not be read.
        QStringList absents;
    };

    explicit ConsultationAtelier(Sources sources);
    ~ConsultationAtelier();

    // `mot` in capitals without accents, as the grid holds it.
    Resultat Consulter(const QByteArray &mot);

    // Bytes kept by the sources opened so far (the thesaurus's and Hunspell's own not counted).
    qsizetype Memoire() const;

private:
    template <typename T, typename Ouvrir>
    T *Source(std::optional<std::unique_ptr<T>> &source, QString &erreur, const Ouvrir &ouvrir);

    Sources m_sources;
    mutable QMutex m_verrou;
    std::optional<std::unique_ptr<DictionnaireStarDict>> m_littre;
    std::optional<std::unique_ptr<ThesaurusMythes>> m_thesaurus;
    std::optional<std::unique_ptr<LemmesHunspell>> m_lemmes;
    std::optional<std::unique_ptr<FormesMots>> m_formes;
    QString m_erreurLittre, m_erreurThesaurus, m_erreurLemmes, m_erreurFormes;
};
