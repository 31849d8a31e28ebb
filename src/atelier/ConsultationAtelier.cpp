/*
 * Answers one grid word from four sources, each opened at its first use and all under one mutex.
 * The forms list turns the word into written forms, and Hunspell gives their lemmas. The Littré is
 * then searched by the word and by each lemma, and the thesaurus by the forms, the lemmas and its
 * own entries for the word. A source that fails to open is tried once; its message is kept and
 * becomes a line of Resultat::absents on every later lookup, while the other sources still answer.
 */
#include "ConsultationAtelier.h"

#include "atelier/DictionnaireStarDict.h"
#include "atelier/LemmesHunspell.h"
#include "core/DossierListes.h"
#include "core/Exception.h"
#include "core/Fichier.h"
#include "dictionary/Capitales.h"
#include "dictionary/FormesMots.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

namespace {
constexpr qint64 TailleMaximaleFormes = 512 * 1024 * 1024;

// The absents line: what is missing, the Debian package that brings it, then the message its
// opening raised.
QString Absent(const QString &quoi, const QString &paquet, const QString &erreur)
{
    return QStringLiteral("%1 est introuvable ou illisible (paquet Debian « %2 ») : %3").arg(quoi, paquet, erreur);
}
} // namespace

ConsultationAtelier::Sources ConsultationAtelier::Sources::Systeme()
{
    return {QStringLiteral("/usr/share/stardict/dic/XMLittre.ifo"), QStringLiteral("/usr/share/mythes/th_fr_FR_v2.idx"),
            QStringLiteral("/usr/share/hunspell/fr_FR.dic"),
            QDir(DossierListes::Nom()).absoluteFilePath(DossierListes::Formes())};
}

ConsultationAtelier::ConsultationAtelier(Sources sources) : m_sources(std::move(sources))
{ }

ConsultationAtelier::~ConsultationAtelier() = default;

// The optional tells "not tried yet" (empty) from "tried". After a caught Exception or bad_alloc
// it holds a null pointer and the message stays in `erreur`, so that source is never opened again
// and null is returned on every later call. Any other exception leaves it empty, so the next
// lookup tries again. Callers hold m_verrou, since the optional and the error string are shared.
template <typename T, typename Ouvrir>
T *ConsultationAtelier::Source(std::optional<std::unique_ptr<T>> &source, QString &erreur, const Ouvrir &ouvrir)
{
    if (!source) {
        try {
            source = ouvrir();
        } catch (const Exception &e) {
            erreur = e.Message();
            source = std::unique_ptr<T>();
        } catch (const std::bad_alloc &) {
            erreur = EOutOfMemory().Message();
            source = std::unique_ptr<T>();
        }
    }
    return source->get();
}

ConsultationAtelier::Resultat ConsultationAtelier::Consulter(const QByteArray &mot)
{
    QMutexLocker verrou(&m_verrou);
    Resultat resultat;
    resultat.mot = mot;

    // A missing formes.txt still yields an empty FormesMots rather than a failure, so the forms
    // source never adds a line to absents on that account.
    const FormesMots *formes = Source(m_formes, m_erreurFormes, [this] {
        auto f = std::make_unique<FormesMots>();
        if (QFileInfo::exists(m_sources.formes))
            f->Lire(LireFichier(m_sources.formes, TailleMaximaleFormes));
        return f;
    });
    if (formes)
        resultat.formes = formes->Formes(mot).split(u' ', Qt::SkipEmptyParts);
    // With no forms, whether the list gave none or the source could not be read, the word itself
    // in lower case is used: ETRE gives "etre".
    if (resultat.formes.isEmpty())
        resultat.formes << QString::fromLatin1(mot).toLower();

    if (const LemmesHunspell *lemmes = Source(
            m_lemmes, m_erreurLemmes, [this] { return std::make_unique<LemmesHunspell>(m_sources.hunspell); })) {
        // A lemma is kept once, and only when it is not already one of the forms, so a word found
        // as both is listed only among the forms.
        for (const QString &forme : std::as_const(resultat.formes))
            for (const QString &lemme : lemmes->Lemmes(forme))
                if (!resultat.lemmes.contains(lemme) && !resultat.formes.contains(lemme))
                    resultat.lemmes << lemme;
    } else {
        resultat.absents << Absent(QStringLiteral("Le dictionnaire Hunspell français"),
                                   QStringLiteral("hunspell-fr-comprehensive"), m_erreurLemmes);
    }

    if (const DictionnaireStarDict *littre = Source(
            m_littre, m_erreurLittre, [this] { return std::make_unique<DictionnaireStarDict>(m_sources.littre); })) {
        // Article positions already taken, shared by the word and all its lemmas: an article
        // reached again through another key is listed once, under the first key that found it.
        QList<quint64> vus;
        const auto ajouter = [&](const QString &cle, const QString &lemme) {
            for (DictionnaireStarDict::Article &a : littre->Articles(cle)) {
                if (vus.contains(a.position))
                    continue;
                vus << a.position;
                resultat.articles.append({a.titre, std::move(a.texte), lemme});
            }
        };
        // The word itself goes first with an empty lemma, so its own articles lead and carry no
        // lemma.
        ajouter(QString::fromLatin1(mot), {});
        for (const QString &lemme : std::as_const(resultat.lemmes))
            ajouter(lemme, lemme);
    } else {
        resultat.absents << Absent(QStringLiteral("Le Littré"), QStringLiteral("stardict-xmlittre"), m_erreurLittre);
    }

    if (const ThesaurusMythes *thesaurus = Source(m_thesaurus, m_erreurThesaurus, [this] {
            return std::make_unique<ThesaurusMythes>(m_sources.thesaurus);
        })) {
        const auto ajouter = [&](const QString &forme) {
            for (const ThesaurusMythes::Groupe &g : thesaurus->Synonymes(forme)) {
                // Groups with the same nature, from any form or lemma, are merged into the first
                // one made, and each synonym is added to it only once.
                auto groupe = std::find_if(resultat.synonymes.begin(), resultat.synonymes.end(),
                                           [&](const ThesaurusMythes::Groupe &x) { return x.nature == g.nature; });
                if (groupe == resultat.synonymes.end())
                    groupe = resultat.synonymes.insert(resultat.synonymes.end(), {g.nature, {}});
                for (const QString &s : g.synonymes)
                    if (!groupe->synonymes.contains(s))
                        groupe->synonymes << s;
            }
        };
        for (const QString &forme : std::as_const(resultat.formes))
            ajouter(forme);
        for (const QString &lemme : std::as_const(resultat.lemmes))
            ajouter(lemme);
        // A phrase written solid in the grid ("de côté" for DECOTE), or a spelling the forms lack.
        for (const QString &entree : thesaurus->Entrees(mot))
            if (!resultat.formes.contains(entree) && !resultat.lemmes.contains(entree))
                ajouter(entree);
    } else {
        resultat.absents << Absent(QStringLiteral("Le dictionnaire des synonymes"), QStringLiteral("mythes-fr"),
                                   m_erreurThesaurus);
    }
    return resultat;
}

// Counts only the Littré and the forms once they have opened; an untried or failed source adds
// nothing.
qsizetype ConsultationAtelier::Memoire() const
{
    QMutexLocker verrou(&m_verrou);
    qsizetype memoire = 0;
    if (m_littre && *m_littre)
        memoire += (*m_littre)->Memoire();
    if (m_formes && *m_formes)
        memoire += (*m_formes)->Memoire();
    return memoire;
}
