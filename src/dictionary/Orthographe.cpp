/*
 * Wraps a Hunspell dictionary and the user's own word list behind one mutex. Each public method
 * takes the lock and calls Ouvrir, which loads everything on the first call and never again. A
 * missing or non-UTF-8 dictionary leaves m_hunspell null and its reason in m_absence; an
 * unreadable list leaves its reason in m_listeIllisible. User words live both in m_personnels and
 * in Hunspell's runtime word set, and Ajouter rewrites the list file with the new word appended.
 */
#include "Orthographe.h"

#include "core/Exception.h"
#include "core/Fichier.h"
#include "core/NomFichier.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <hunspell/hunspell.hxx>

namespace {

// Beyond this the dictionary's suggestion search grows slow for nothing: no word is that long.
constexpr qsizetype LongueurMaximaleSuggestions = 100;
// The user's list is a few words a setter added by hand; a larger file is not one.
constexpr qint64 TailleMaximalePersonnel = 16 * 1024 * 1024;

// The dictionary knows the ordinary hyphen only.
QString PourDictionnaire(const QString &mot)
{
    QString texte = mot;
    // U+2011, the non-breaking hyphen, becomes the ordinary '-'.
    texte.replace(u'\u2011', u'-');
    return texte;
}

} // namespace

Orthographe::Orthographe(const QString &dictionnaire, const QString &personnel)
    : m_dictionnaire(dictionnaire), m_personnel(personnel)
{ }

Orthographe::~Orthographe() = default;

QString Orthographe::DictionnaireSysteme()
{
    return QStringLiteral("/usr/share/hunspell/fr_FR.dic");
}

QString Orthographe::PersonnelParDefaut()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/carrix/dictionnaire-personnel.txt");
}

void Orthographe::Ouvrir()
{
    if (m_ouvert)
        return;
    // This is set before any check, so a failure is reported once and never retried for the life
    // of this object.
    m_ouvert = true;
    // The affix path is the dictionary path with its last four characters swapped for ".aff":
    // ".../fr_FR.dic" gives ".../fr_FR.aff".
    const QString affixes = m_dictionnaire.chopped(qMin<qsizetype>(4, m_dictionnaire.size())) + QStringLiteral(".aff");
    for (const QString &fichier : {m_dictionnaire, affixes}) {
        const QFileInfo info(fichier);
        // Both files must be present and readable before Hunspell is built; the message names the
        // first that is not.
        if (!info.isFile() || !info.isReadable()) {
            m_absence = QStringLiteral("Dictionnaire français introuvable (%1) : installez le paquet hunspell-fr")
                            .arg(NomAffichable(fichier));
            return;
        }
    }
    auto hunspell = std::make_unique<Hunspell>(EncoderNomFichier(affixes).constData(),
                                               EncoderNomFichier(m_dictionnaire).constData());
    // Words reach Hunspell as UTF-8 through toStdString, so another encoding is refused;
    // m_hunspell then stays null and Correct accepts every word.
    if (QString::fromLatin1(hunspell->get_dict_encoding().c_str()).compare(u"UTF-8", Qt::CaseInsensitive) != 0) {
        m_absence = QStringLiteral("Le dictionnaire %1 n'est pas en UTF-8").arg(NomAffichable(m_dictionnaire));
        return;
    }
    // The dictionary is kept before the list is read, so a list that fails does not cost the
    // dictionary.
    m_hunspell = std::move(hunspell);
    // A list that cannot be read adds nothing and is reported; its words come back once it can.
    if (!QFileInfo::exists(m_personnel))
        return;
    try {
        const QString texte = QString::fromUtf8(LireFichier(m_personnel, TailleMaximalePersonnel));
        // Trimming drops a CR before the LF and blank lines; a word repeated in the file is added
        // once.
        for (QStringView ligne : QStringView(texte).split(u'\n')) {
            const QString mot = ligne.trimmed().toString();
            if (!mot.isEmpty() && !m_personnels.contains(mot)) {
                m_personnels.insert(mot);
                m_hunspell->add(mot.toStdString());
            }
        }
    } catch (const Exception &e) {
        // The dictionary stays in use; the message waits for ListeIllisible.
        m_listeIllisible = QStringLiteral("Dictionnaire personnel illisible, ses mots ne sont pas reconnus : %1")
                               .arg(e.Message());
    }
}

QString Orthographe::Absence()
{
    const std::lock_guard verrou(m_verrou);
    Ouvrir();
    return m_absence;
}

QString Orthographe::ListeIllisible()
{
    const std::lock_guard verrou(m_verrou);
    Ouvrir();
    return m_listeIllisible;
}

bool Orthographe::Correct(const QString &mot)
{
    const std::lock_guard verrou(m_verrou);
    Ouvrir();
    // The user's list is searched with the text as given, and the dictionary with the hyphens
    // converted.
    return !m_hunspell || m_personnels.contains(mot) || m_hunspell->spell(PourDictionnaire(mot).toStdString());
}

QStringList Orthographe::Suggestions(const QString &mot)
{
    const std::lock_guard verrou(m_verrou);
    Ouvrir();
    QStringList suggestions;
    // No dictionary, or more than 100 characters, gives an empty list.
    if (!m_hunspell || mot.size() > LongueurMaximaleSuggestions)
        return suggestions;
    for (const std::string &suggestion : m_hunspell->suggest(PourDictionnaire(mot).toStdString()))
        suggestions.append(QString::fromStdString(suggestion));
    return suggestions;
}

void Orthographe::Ajouter(const QString &mot)
{
    const std::lock_guard verrou(m_verrou);
    Ouvrir();
    const QString propre = mot.trimmed();
    // Blank or known words do nothing, so this never writes a duplicate.
    if (propre.isEmpty() || m_personnels.contains(propre))
        return;
    QByteArray octets;
    // The whole file is read back and rewritten. A last line without a newline gets one first, so
    // the new word starts its own line.
    if (QFileInfo::exists(m_personnel))
        octets = LireFichier(m_personnel, TailleMaximalePersonnel);
    if (!octets.isEmpty() && !octets.endsWith('\n'))
        octets += '\n';
    octets += propre.toUtf8() + '\n';
    const QString dossier = QFileInfo(m_personnel).absolutePath();
    // The folder is created on the first addition, when the list does not exist yet.
    if (!QDir().mkpath(dossier))
        throw EFCreateError(m_personnel,
                            QStringLiteral("Le dossier %1 ne peut pas être créé").arg(NomAffichable(dossier)));
    EcrireFichier(m_personnel, octets);
    // The set and the dictionary change only after EcrireFichier returns, so a write that throws
    // leaves the word unknown.
    m_personnels.insert(propre);
    if (m_hunspell)
        m_hunspell->add(PourDictionnaire(propre).toStdString());
}
