#pragma once

#include "core/DossierListes.h"
#include "dictionary/FormesMots.h"
#include "dictionary/IndexMots.h"
#include "dictionary/RechercheMots.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <atomic>
#include <memory>

// What the word finder searches: the index of the main list, the proper nouns and the
// abbreviations, with the written forms of their words. Built once, then only read, from any
// thread.
class DictionnaireRecherche
{
public:
    // The fourteen main lists as read from their files (2 to 15 letters, one word a line), and
    // the folder that holds `noms-propres.txt`, `abreviations.txt` and `formes.txt`; a missing or
    // unreadable one of these three counts as empty. Lines that are no word of capitals A–Z are
    // left out. Returns null as soon as `arret` is set.
    static std::shared_ptr<const DictionnaireRecherche> Construire(const std::array<QByteArray, DossierListes::NombreListes> &listes,
                                                                   const QString &dossier,
                                                                   const std::atomic<bool> *arret = nullptr);

    const IndexMots &Index() const { return m_index; }
    QByteArrayView Mot(MotTrouve mot) const { return m_index.Mot(mot.longueur, mot.numero); }
    IndexMots::Source SourceDe(MotTrouve mot) const { return m_index.SourceDe(mot.longueur, mot.numero); }
    // The written forms of a word as `formes.txt` gives them; without a line there, the word in
    // lower case, a proper noun with its capital, an abbreviation as it is.
    QString Formes(MotTrouve mot) const;
    qsizetype Memoire() const { return m_index.Memoire() + m_formes.Memoire(); }

private:
    IndexMots m_index;
    FormesMots m_formes;
};
