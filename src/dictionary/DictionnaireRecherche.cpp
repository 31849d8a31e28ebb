/*
 * Builds the search dictionary in one pass. Each main list, then the proper nouns and the
 * abbreviations, is read line by line into the index, each word taking its score from the setter's
 * words first, then notes.txt, then a default. The setter's other words are then added, the index
 * is finished and the written forms are read. A stop flag is checked between steps and makes the
 * build return null. NotesDesListes serves the scores by following the lists' order with a cursor,
 * falling back to a full table.
 */
#include "dictionary/DictionnaireRecherche.h"

#include "core/Exception.h"
#include "core/Fichier.h"
#include "dictionary/NotesMots.h"

#include <algorithm>

namespace {

// A side file of the lists' folder, read with the same bounds as the main lists; a file that is
// missing, cannot be read or is no regular file is empty.
QByteArray LireAnnexe(const QString &dossier, const QString &nom)
{
    try {
        return LireFichier(dossier + u'/' + nom);
    } catch (const Exception &) {
        return {};
    }
}

} // namespace

DictionnaireRecherche::NotesDesListes::NotesDesListes(QByteArray texte) : m_texte(std::move(texte))
{ }

DictionnaireRecherche::NotesDesListes::~NotesDesListes() = default;

int DictionnaireRecherche::NotesDesListes::Note(QByteArrayView mot)
{
    const QByteArrayView texte(m_texte);
    // The line at the cursor: "MOT;note", CR LF or LF.
    if (m_curseur + mot.size() < texte.size() && texte.sliced(m_curseur, mot.size()) == mot
        && texte[m_curseur + mot.size()] == ';') {
        qsizetype fin = texte.indexOf('\n', m_curseur);
        if (fin < 0)
            fin = texte.size();
        // Continuing the example: the score is "40", and the cursor moves to 7, the start of the
        // next line.
        const qsizetype debutNote = m_curseur + mot.size() + 1;
        QByteArrayView note = texte.sliced(debutNote, fin - debutNote);
        if (note.endsWith('\r'))
            note.chop(1);
        // The cursor moves on even when the score is malformed, so the next word is looked for at
        // the next line, while this word falls through to the table.
        m_curseur = fin + 1;
        int valeur = 0;
        // At most three digits are accepted: "100" gives 100, "1000" fails on its size, and "4a"
        // fails on its character.
        bool correcte = !note.isEmpty() && note.size() <= 3;
        for (const char c : note) {
            correcte = correcte && c >= '0' && c <= '9';
            valeur = valeur * 10 + (c - '0');
        }
        if (correcte && valeur <= IndexMots::NoteMaximum)
            return valeur;
    }
    // The table is built from the whole text only on the first miss, then serves every later miss.
    if (!m_table) {
        m_table = std::make_unique<NotesMots>();
        m_table->Lire(m_texte);
    }
    return m_table->Note(mot);
}

void DictionnaireRecherche::AjouterListe(IndexMots &index, const QByteArray &texte, IndexMots::Source source,
                                         NotesDesListes *notes, int noteParDefaut,
                                         const QHash<QByteArray, int> *mesMots)
{
    // An empty hash skips a hash lookup on every line.
    const bool avecMesMots = mesMots && !mesMots->isEmpty();
    for (qsizetype debut = 0; debut < texte.size();) {
        qsizetype fin = texte.indexOf('\n', debut);
        if (fin < 0)
            fin = texte.size();
        qsizetype finMot = fin;
        // A CR before the LF is dropped, so a file with CR LF line ends gives the same words as
        // one with LF alone.
        if (finMot > debut && texte[finMot - 1] == '\r')
            --finMot;
        const QByteArrayView mot = QByteArrayView(texte).sliced(debut, finMot - debut);
        // The cursor moves past the LF before any `continue` below, so skipping a word still
        // advances through the text.
        debut = fin + 1;
        int note = -1;
        if (avecMesMots) {
            // The bytes are shared, not copied, for the lookup.
            const auto trouve = mesMots->constFind(QByteArray::fromRawData(mot.data(), mot.size()));
            if (trouve != mesMots->cend()) {
                // A setter's score of 0 or less drops the word from this list entirely.
                if (*trouve <= 0)
                    continue;
                note = *trouve;
            }
        }
        // notes.txt is consulted only when the setter gave no score; a null `notes`, as for proper
        // nouns and abbreviations, goes straight to the default.
        if (note < 0 && notes)
            note = notes->Note(mot);
        index.Ajouter(mot, source, note < 0 ? noteParDefaut : note);
    }
}

// In alphabetical order, so a seed gives the same fill whatever the hash's order; the index keeps
// the first of two, so the words already there stay as they were.
void DictionnaireRecherche::AjouterMesMots(IndexMots &index, const QHash<QByteArray, int> *mesMots)
{
    if (!mesMots)
        return;
    QList<QByteArray> ajoutes;
    // Words scored 0 or less are bans, not additions.
    for (auto m = mesMots->cbegin(); m != mesMots->cend(); ++m)
        if (m.value() > 0)
            ajoutes << m.key();
    std::sort(ajoutes.begin(), ajoutes.end());
    for (const QByteArray &mot : std::as_const(ajoutes))
        index.Ajouter(mot, IndexMots::Principale, mesMots->value(mot));
}

std::shared_ptr<const DictionnaireRecherche>
DictionnaireRecherche::Construire(const std::array<QByteArray, DossierListes::NombreListes> &listes,
                                  const QString &dossier, const std::atomic<bool> *arret,
                                  const QHash<QByteArray, int> *mesMots)
{
    // A relaxed load is enough, because only the flag's own value is read through it.
    const auto arrete = [arret] { return arret && arret->load(std::memory_order_relaxed); };
    auto dictionnaire = std::make_shared<DictionnaireRecherche>();
    IndexMots &index = dictionnaire->m_index;
    NotesDesListes notes(LireAnnexe(dossier, DossierListes::Notes()));
    // The flag is checked before each main list; once the side files start, the next check comes
    // after the setter's words.
    for (const QByteArray &liste : listes) {
        if (arrete())
            return nullptr;
        AjouterListe(index, liste, IndexMots::Principale, &notes, IndexMots::NoteParDefaut, mesMots);
    }
    // notes.txt scores the main lists only.
    AjouterListe(index, LireAnnexe(dossier, DossierListes::NomsPropres()), IndexMots::NomsPropres, nullptr,
                 IndexMots::NoteParDefaut, mesMots);
    AjouterListe(index, LireAnnexe(dossier, DossierListes::Abreviations()), IndexMots::Abreviations, nullptr,
                 NoteAbreviation, mesMots);
    AjouterMesMots(index, mesMots);
    if (arrete())
        return nullptr;
    // The stop flag is checked both before and after Terminer, so a stop during it still gives
    // null.
    dictionnaire->m_index.Terminer();
    if (arrete())
        return nullptr;
    dictionnaire->m_formes.Lire(LireAnnexe(dossier, DossierListes::Formes()));
    return dictionnaire;
}

QString DictionnaireRecherche::Formes(MotTrouve mot) const
{
    const QByteArrayView lettres = Mot(mot);
    QString formes = m_formes.Formes(lettres);
    if (!formes.isEmpty())
        return formes;
    formes = QString::fromLatin1(lettres);
    // Without a line in formes.txt, "ARBRE" from the main list gives "arbre", "PARIS" from the
    // proper nouns gives "Paris", and "CNRS" from the abbreviations stays as it is.
    switch (SourceDe(mot)) {
    case IndexMots::Principale:
        return formes.toLower();
    case IndexMots::NomsPropres:
        return formes.left(1) + formes.mid(1).toLower();
    case IndexMots::Abreviations:
        return formes;
    }
    return formes;
}
