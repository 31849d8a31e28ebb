/*
 * Builds the per-length word lists and their side files from word lists, frequency files and
 * Hunspell dictionaries. Each source line is reduced to capital letters A–Z (accents dropped,
 * ligatures spelt out) and stored as an Entree with its written form, its list (main, proper names
 * or abbreviations) and an insertion number, while frequency files add counts per spelling.
 * Terminer sorts the entries, groups identical spellings, classifies and scores each group,
 * collects the forms and fills the file contents, then frees the entries. It must follow every
 * AjouterSource and AjouterFrequences call and come before Ecrire, which creates the folder and
 * writes every file.
 */
#include "ConstructeurListes.h"

#include "FormesHunspell.h"
#include "LecteurLignes.h"

#include "core/Exception.h"
#include "core/Fichier.h"
#include "core/NomFichier.h"
#include "dictionary/NoteMot.h"

#include <QByteArrayView>
#include <QDir>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <unordered_set>

#include <sys/stat.h>

namespace {

// A word being built, never longer than the longest list.
struct Mot
{
    // Left uninitialised: only the first longueur bytes are ever read, and every letter stored is
    // a capital A–Z.
    char lettres[ConstructeurListes::LongueurMax];
    int longueur = 0;

    // False once the word is too long to be kept.
    bool Ajouter(char lettre)
    {
        if (longueur == ConstructeurListes::LongueurMax)
            return false;
        lettres[longueur++] = lettre;
        return true;
    }

    // Stops at the first letter that does not fit; the caller then rejects the whole word, so the
    // letters already added never matter.
    bool Ajouter(const char *texte)
    {
        for (; *texte; ++texte) {
            if (!Ajouter(*texte))
                return false;
        }
        return true;
    }
};

// What the case of a written form says of it.
struct Casse
{
    // point: a dot was seen; premiereMajuscule: the first letter was a capital; majusculeApres: a
    // later letter was; minuscule: some letter was lower-case.
    bool point = false;
    bool premiereMajuscule = false;
    bool majusculeApres = false;
    bool minuscule = false;
    int lettres = 0;

    void Lettre(bool majuscule)
    {
        if (majuscule) {
            if (lettres == 0)
                premiereMajuscule = true;
            else
                majusculeApres = true;
        } else {
            minuscule = true;
        }
        ++lettres;
    }

    // Examples: jour goes to the main list; Paris to proper names (first capital, then lower
    // case); ONU, McDo, M. or a lone capital A to abbreviations, since a dot, a later capital or
    // no lower-case letter rules out the other two.
    ConstructeurListes::Liste Liste() const
    {
        if (!point && !premiereMajuscule && !majusculeApres)
            return ConstructeurListes::Principale;
        if (!point && premiereMajuscule && !majusculeApres && minuscule)
            return ConstructeurListes::NomsPropres;
        return ConstructeurListes::Abreviations;
    }
};

// Letters that compatibility decomposition keeps whole: ligatures and letters
// whose stroke is part of the character.
const char *SansDiacritique(char16_t c)
{
    // Any other non-ASCII letter left after decomposition gives null, and the word is rejected.
    switch (c) {
    case u'Œ': case u'œ': return "OE";
    case u'Æ': case u'æ': return "AE";
    case u'ß': case u'ẞ': return "SS";
    case u'Ø': case u'ø': return "O";
    case u'Ł': case u'ł': return "L";
    case u'Đ': case u'đ': return "D";
    default: return nullptr;
    }
}

// Adds an ASCII character as a capital; false if it is neither a letter nor a dot.
bool AjouterAscii(Mot &mot, Casse &casse, char c)
{
    if (c >= 'a' && c <= 'z') {
        casse.Lettre(false);
        return mot.Ajouter(char(c - 'a' + 'A'));
    }
    if (c >= 'A' && c <= 'Z') {
        casse.Lettre(true);
        return mot.Ajouter(c);
    }
    // A dot marks the case but adds no letter: M. gives the single letter M.
    if (c == '.') {
        casse.point = true;
        return true;
    }
    return false;
}

// Slow path, for a form holding at least one byte above 0x7F: decompose, drop the
// combining marks, spell out the ligatures. The form kept is the composed one, with
// typographic ligatures (ﬁ) and other compatibility characters replaced.
bool NormaliserUnicode(QByteArrayView ligne, Mot &mot, Casse &casse, std::string &forme)
{
    // NFKC first, so the form kept has ligatures and compatibility characters replaced; NFKD of
    // that splits accented letters into a base letter and marks, which are skipped. Example: île
    // gives I, a skipped mark, L and E, so ILE with the form île.
    const QString texte = QString::fromUtf8(ligne);
    const QString compose = texte.normalized(QString::NormalizationForm_KC);
    for (const QChar c : compose.normalized(QString::NormalizationForm_KD)) {
        if (c.unicode() < 0x80) {
            if (!AjouterAscii(mot, casse, char(c.unicode())))
                return false;
        } else if (!c.isMark()) {
            const char *lettres = SansDiacritique(c.unicode());
            if (!lettres || !mot.Ajouter(lettres))
                return false;
            // Case is counted once per character, even when the character adds two letters as Œ
            // does.
            casse.Lettre(c.isUpper());
        }
    }
    // The form is set even when it is plain lower case; AjouterForme drops it when it equals the
    // folded spelling.
    forme = compose.toStdString();
    return true;
}

// The capitals of a form, or false if it is not a word to keep.
bool Normaliser(QByteArrayView ligne, Mot &mot, Casse &casse, std::string &forme)
{
    for (const char c : ligne) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            // The ASCII prefix already added is discarded, and the whole line is read again on the
            // slow path.
            mot = Mot();
            casse = Casse();
            return NormaliserUnicode(ligne, mot, casse, forme);
        }
        if (!AjouterAscii(mot, casse, c))
            return false;
    }
    // Plain lower-case ASCII leaves forme empty, the folded spelling standing for it. An empty
    // line or a lone dot succeeds with no letters and is rejected by callers through LongueurMin.
    if (casse.point || casse.premiereMajuscule || casse.majusculeApres)
        forme.assign(ligne.data(), size_t(ligne.size()));
    return true;
}

// Only valid on capitals A–Z, which is all a Mot holds.
std::string Minuscules(const char *mot, int longueur)
{
    std::string texte(mot, size_t(longueur));
    for (char &c : texte)
        c = char(c - 'A' + 'a');
    return texte;
}

} // namespace

void ConstructeurListes::AjouterForme(QByteArrayView ligne, unsigned char nature)
{
    Mot mot;
    Casse casse;
    std::string forme;
    if (!Normaliser(ligne, mot, casse, forme) || mot.longueur < LongueurMin)
        return;
    Entree entree;
    std::memcpy(entree.mot, mot.lettres, size_t(mot.longueur));
    entree.longueur = static_cast<unsigned char>(mot.longueur);
    // Roman numerals and ordinals (XV, xvᵉ → xve) are spelt like words once folded, but are none.
    entree.liste = (nature & (FormesHunspell::Symbole | FormesHunspell::Abregee)) ? Abreviations : casse.Liste();
    // The insertion number: the sort uses it so entries of one spelling stay in the order their
    // sources gave them.
    entree.ordre = static_cast<unsigned>(m_entrees.size());
    entree.nature = nature;
    // Example: jour folds to JOUR, whose lower case equals the form, so no form is stored; Paris
    // and île keep theirs.
    if (forme != Minuscules(mot.lettres, mot.longueur))
        entree.forme = std::move(forme);
    m_entrees.push_back(std::move(entree));
}

void ConstructeurListes::AjouterSource(const QString &chemin, const Progression &progression)
{
    if (chemin.endsWith(QLatin1String(".dic"))) {
        // Set once any dictionary was read; ClasserMot passes it into the score of every main
        // word, from a dictionary or not.
        m_dictionnaire = true;
        // Asking the dictionary is the slow part: forms the earlier sources gave are words already.
        std::unordered_set<std::string> connues;
        connues.reserve(m_entrees.size());
        for (const Entree &entree : m_entrees)
            connues.insert(entree.forme.empty() ? Minuscules(entree.mot, entree.longueur) : entree.forme);
        FormesHunspell::Lire(
            chemin, connues, [this](QByteArrayView forme, unsigned char nature) { AjouterForme(forme, nature); },
            progression);
        return;
    }

    const size_t premiere = m_entrees.size();
    bool minuscule = false;
    LecteurLignes lecteur(chemin);
    QByteArrayView ligne;
    while (lecteur.suivante(ligne)) {
        // Only ASCII a–z counts: a list whose only lower-case letters are accented is treated as
        // written in capitals.
        minuscule = minuscule || std::any_of(ligne.begin(), ligne.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        AjouterForme(ligne);
    }
    if (minuscule)
        return;
    // A list written wholly in capitals says nothing of case: its words are common words,
    // and only their accents are worth keeping as forms.
    for (size_t i = premiere; i < m_entrees.size(); ++i) {
        Entree &entree = m_entrees[i];
        // A form with a dot stays where Casse put it, among abbreviations.
        if (entree.forme.find('.') != std::string::npos)
            continue;
        entree.liste = Principale;
        if (!entree.forme.empty()) {
            // Example: ÉTÉ becomes été, kept since it differs from ete; PARIS becomes paris, equal
            // to the folded spelling, so the form is cleared and the word joins the main list.
            entree.forme = QString::fromStdString(entree.forme).toLower().toStdString();
            if (entree.forme == Minuscules(entree.mot, entree.longueur))
                entree.forme.clear();
        }
    }
}

void ConstructeurListes::AjouterFrequences(const QString &chemin)
{
    LecteurLignes lecteur(chemin);
    QByteArrayView ligne;
    while (lecteur.suivante(ligne)) {
        // A line is a spelling, a space and a count; the last space splits them. A line with no
        // space, or only a leading one, has no count and is skipped.
        const qsizetype espace = ligne.lastIndexOf(' ');
        bool nombre = false;
        const qint64 occurrences = espace > 0 ? ligne.sliced(espace + 1).toLongLong(&nombre) : 0;
        Mot mot;
        Casse casse;
        std::string forme;
        if (!nombre || occurrences <= 0 || !Normaliser(ligne.first(espace), mot, casse, forme)
            || mot.longueur < LongueurMin)
            continue;
        // Counts are keyed by folded spelling, so été and ETE add into the same total.
        qint64 &total = m_frequences[std::string(mot.lettres, size_t(mot.longueur))];
        // Saturates rather than overflowing: with the total at the maximum minus 5, adding 10
        // leaves the maximum.
        total = total > std::numeric_limits<qint64>::max() - occurrences ? std::numeric_limits<qint64>::max()
                                                                         : total + occurrences;
    }
}

void ConstructeurListes::Terminer()
{
    // Sorting brings identical spellings together, which the grouping loop below needs.
    TrierEntrees();
    MotsParListe mots;
    NotesParLongueur notes;
    m_formes.clear();
    for (auto debut = m_entrees.cbegin(); debut != m_entrees.cend();) {
        auto fin = debut;
        while (fin != m_entrees.cend() && fin->longueur == debut->longueur
               && std::memcmp(fin->mot, debut->mot, debut->longueur) == 0)
            ++fin;
        // A group ClasserMot drops gets no line in the forms file either.
        if (ClasserMot(debut, fin, mots, notes))
            AjouterFormes(debut, fin);
        debut = fin;
    }
    // mots and notes point into m_entrees, so the lists must be filled before the entries are
    // released.
    RemplirListes(mots, notes);
    m_entrees = {};

    // Lists of names alone would empty the lists the word check reads: no better than none.
    if (m_nombres[Principale] == 0)
        throw Exception(QStringLiteral("Aucun mot de %1 à %2 lettres dans les sources (noms propres et "
                                       "abréviations mis à part) : les listes existantes sont laissées telles quelles.")
                            .arg(LongueurMin)
                            .arg(LongueurMax));
}

void ConstructeurListes::TrierEntrees()
{
    std::sort(m_entrees.begin(), m_entrees.end(), [](const Entree &a, const Entree &b) {
        // Example order: ABC, then ABCD (same prefix, shorter first), then ABD; equal spellings
        // follow their insertion order.
        const int ordre = std::memcmp(a.mot, b.mot, std::min(a.longueur, b.longueur));
        if (ordre != 0)
            return ordre < 0;
        if (a.longueur != b.longueur)
            return a.longueur < b.longueur;
        return a.ordre < b.ordre;
    });
}

bool ConstructeurListes::ClasserMot(Entrees debut, Entrees fin, MotsParListe &mots, NotesParLongueur &notes) const
{
    unsigned char liste = Abreviations;
    NoteMot::Indices indices;
    bool dictionnaire = false;
    bool toutesRares = true;
    bool toutesAbreviations = true;
    bool toutesAnglaises = true;
    for (auto entree = debut; entree != fin; ++entree) {
        // The group takes the smallest list value among its entries.
        liste = std::min(liste, entree->liste);
        // Nature 0 marks an entry read from a plain word list rather than from a dictionary.
        if (entree->nature == 0) {
            indices.liste = true;
        } else {
            dictionnaire = true;
            indices.entree = indices.entree || (entree->nature & FormesHunspell::Entree);
            indices.flexion = indices.flexion || (entree->nature & FormesHunspell::Flexion);
            toutesRares = toutesRares && (entree->nature & FormesHunspell::Rare);
            toutesAbreviations = toutesAbreviations
                && (entree->nature & (FormesHunspell::Symbole | FormesHunspell::Abregee));
            toutesAnglaises = toutesAnglaises && (entree->nature & FormesHunspell::Anglaise);
        }
    }
    // A word the dictionary knows only as an English plural is none of the language's, whatever
    // a word list says: the lists take such plurals from the same dictionaries.
    if (dictionnaire && toutesAnglaises)
        return false;
    // The main list's words and notes are pushed in step, so a word and its note share an index;
    // RemplirListes relies on it.
    mots[liste][debut->longueur - LongueurMin].push_back(&*debut);
    if (liste == Principale) {
        const auto frequence = m_frequences.find(std::string(debut->mot, debut->longueur));
        indices.occurrences = frequence == m_frequences.end() ? 0 : frequence->second;
        indices.formeRare = indices.flexion && toutesRares;
        indices.abreviation = dictionnaire && toutesAbreviations;
        // Whether any dictionary was read at all, not whether this word came from one.
        indices.dictionnaire = m_dictionnaire;
        notes[debut->longueur - LongueurMin].push_back(
            static_cast<unsigned char>(NoteMot::Calculer(QByteArrayView(debut->mot, debut->longueur), indices)));
    }
    return true;
}

void ConstructeurListes::AjouterFormes(Entrees debut, Entrees fin)
{
    std::vector<std::string> formes;
    // The forms made to be followed by -je (chimè): shown only when the word has no other.
    std::vector<char> enclitiques;
    for (auto entree = debut; entree != fin; ++entree) {
        const std::string forme = entree->forme.empty() ? Minuscules(entree->mot, entree->longueur) : entree->forme;
        const bool enclitique = (entree->nature & FormesHunspell::Enclitique) != 0;
        // Each form is kept once, in the order of the sorted entries; a form stays enclitic only
        // if every entry giving it is.
        const auto vue = std::find(formes.begin(), formes.end(), forme);
        if (vue == formes.end()) {
            formes.push_back(forme);
            enclitiques.push_back(enclitique);
        } else if (!enclitique) {
            enclitiques[size_t(vue - formes.begin())] = 0;
        }
    }
    // If any form is not enclitic, the enclitic ones are dropped; if all are, all are kept.
    // Walking backwards keeps the indices still to visit valid after each erase.
    if (std::find(enclitiques.begin(), enclitiques.end(), 0) != enclitiques.end()) {
        for (size_t i = formes.size(); i-- > 0;) {
            if (enclitiques[i])
                formes.erase(formes.begin() + qsizetype(i));
        }
    }
    // formes is never empty, a group holding at least one entry. A line is written only when the
    // forms say more than the folded spelling: entries Paris and paris give PARIS, a tab, then
    // Paris paris.
    if (formes.size() > 1 || formes.front() != Minuscules(debut->mot, debut->longueur)) {
        m_formes.append(debut->mot, debut->longueur);
        char separateur = '\t';
        for (const std::string &forme : formes) {
            m_formes.append(separateur);
            m_formes.append(forme.data(), qsizetype(forme.size()));
            separateur = ' ';
        }
        m_formes.append('\n');
    }
}

void ConstructeurListes::RemplirListes(const MotsParListe &mots, const NotesParLongueur &notes)
{
    m_nombres = {};
    m_notes.clear();
    for (int longueur = LongueurMin; longueur <= LongueurMax; ++longueur) {
        QByteArray &lignes = m_contenus[longueur - LongueurMin];
        lignes.clear();
        // Each main-list line is the word plus CRLF, so length + 2 bytes.
        lignes.reserve(qsizetype(mots[Principale][longueur - LongueurMin].size()) * (longueur + 2));
        const std::vector<const Entree *> &principaux = mots[Principale][longueur - LongueurMin];
        for (size_t i = 0; i < principaux.size(); ++i) {
            lignes.append(principaux[i]->mot, longueur);
            lignes.append("\r\n", 2);
            // The notes file has one line per main word, word;note, over all lengths in ascending
            // order.
            m_notes.append(principaux[i]->mot, longueur);
            m_notes.append(';');
            m_notes.append(QByteArray::number(notes[longueur - LongueurMin][i]));
            m_notes.append('\n');
        }
        m_nombres[Principale] += qsizetype(mots[Principale][longueur - LongueurMin].size());
    }
    // Proper names and abbreviations go to one file each, all lengths together, shortest first,
    // with LF line ends.
    for (const Liste liste : {NomsPropres, Abreviations}) {
        m_autres[liste].clear();
        for (const auto &parLongueur : mots[liste]) {
            for (const Entree *entree : parLongueur) {
                m_autres[liste].append(entree->mot, entree->longueur);
                m_autres[liste].append('\n');
            }
            m_nombres[liste] += qsizetype(parLongueur.size());
        }
    }
}

const QByteArray &ConstructeurListes::Contenu(int longueur) const
{
    Q_ASSERT(longueur >= LongueurMin && longueur <= LongueurMax);
    return m_contenus[longueur - LongueurMin];
}

qsizetype ConstructeurListes::NombreMots(int longueur) const
{
    // Exact because every line RemplirListes writes is length + 2 bytes: three five-letter words
    // make 21 bytes, and 21 / 7 = 3.
    return Contenu(longueur).size() / (longueur + 2);
}

QString ConstructeurListes::NomFichier(int longueur)
{
    return DossierListes::Nom() + u'/' + DossierListes::Liste(longueur);
}

void ConstructeurListes::Ecrire(const QString &dossier) const
{
    const QDir destination(dossier);
    // The folders made one by one under the names' own bytes, which QDir::mkpath would not keep.
    const QByteArray bds = EncoderNomFichier(CheminAbsolu(destination.filePath(DossierListes::Nom())));
    // Starting at 1 skips the root slash: for /a/b the loop makes /a, then /a/b. A folder that
    // already exists is accepted.
    for (qsizetype fin = bds.indexOf('/', 1); ; fin = bds.indexOf('/', fin + 1)) {
        const QByteArray partie = fin < 0 ? bds : bds.left(fin);
        if (::mkdir(partie.constData(), 0777) != 0 && errno != EEXIST)
            throw EFCreateError(destination.filePath(NomFichier(LongueurMin)), errno);
        if (fin < 0)
            break;
    }
    struct stat etat {};
    // EEXIST also comes from an existing plain file, so the final path must be checked to be a
    // folder.
    if (::stat(bds.constData(), &etat) != 0 || !S_ISDIR(etat.st_mode))
        throw EFCreateError(destination.filePath(NomFichier(LongueurMin)), ENOTDIR);
    // Each length's list, then the forms, proper names, abbreviations and notes, all inside the
    // list folder.
    for (int longueur = LongueurMin; longueur <= LongueurMax; ++longueur)
        EcrireFichier(destination.filePath(NomFichier(longueur)), Contenu(longueur));
    EcrireFichier(destination.filePath(DossierListes::Nom() + u'/' + DossierListes::Formes()), m_formes);
    EcrireFichier(destination.filePath(DossierListes::Nom() + u'/' + DossierListes::NomsPropres()), m_autres[NomsPropres]);
    EcrireFichier(destination.filePath(DossierListes::Nom() + u'/' + DossierListes::Abreviations()), m_autres[Abreviations]);
    EcrireFichier(destination.filePath(DossierListes::Nom() + u'/' + DossierListes::Notes()), m_notes);
}
