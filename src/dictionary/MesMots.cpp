#include "dictionary/MesMots.h"

#include "core/Ansi1252.h"
#include "core/DossierListes.h"
#include "core/Exception.h"
#include "core/Fichier.h"
#include "dictionary/Capitales.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// A note of a list may be on a scale far above 100; more digits than this is no note.
constexpr int ChiffresMax = 9;

// What a line of a scored list holds, once its word is folded.
struct LigneNotee
{
    QByteArray mot;
    int note = 0;
};

// The line as the error shows it: long lines cut.
QString Extrait(const QString &ligne)
{
    constexpr int Longueur = 40;
    return ligne.size() <= Longueur ? ligne : ligne.left(Longueur) + QStringLiteral("…");
}

[[noreturn]] void Refuser(const QString &nomFichier, int numero, const QString &raison)
{
    throw Exception(QStringLiteral("\"%1\", ligne %2 : %3").arg(nomFichier).arg(numero).arg(raison));
}

// The word's capitals as the lists spell it; the marks a written entry puts between its parts
// (space, hyphen, apostrophe) are dropped, as a grid writes them; anything else is no word.
std::optional<QByteArray> Plier(const QString &mot)
{
    QByteArray lettres;
    for (const char32_t c : mot.toUcs4()) {
        const QByteArray capitales = Capitales(c);
        if (!capitales.isEmpty())
            lettres += capitales;
        else if (c != U' ' && c != U'-' && c != U'\'' && c != U'’')
            return std::nullopt;
    }
    return lettres;
}

bool DansUneGrille(const QByteArray &mot)
{
    return mot.size() >= DossierListes::LongueurMinimale && mot.size() <= DossierListes::LongueurMaximale;
}

// Reads every line of a scored list: the callback gets the line's number, its folded word and
// its note, unbounded; a malformed line raises the error naming it.
template <typename Fonction> void LireLignes(const QString &texte, const QString &nomFichier, Fonction &&ligneLue)
{
    const QList<QStringView> lignes = QStringView(texte).split(u'\n');
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const int numero = int(i + 1);
        const QStringView ligne = lignes[i].trimmed();
        if (ligne.isEmpty() || ligne.startsWith(u'#'))
            continue;
        const qsizetype separateur = ligne.indexOf(u';');
        const QStringView mot = separateur < 0 ? QStringView() : ligne.left(separateur).trimmed();
        const QStringView chiffres = separateur < 0 ? QStringView() : ligne.mid(separateur + 1).trimmed();
        const bool noteLisible = !chiffres.isEmpty() && chiffres.size() <= ChiffresMax
            && std::all_of(chiffres.begin(), chiffres.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (mot.isEmpty() || !noteLisible)
            Refuser(nomFichier, numero,
                    QStringLiteral("« %1 » n'est pas de la forme mot;note (une note entière positive)")
                        .arg(Extrait(ligne.toString())));
        const std::optional<QByteArray> plie = Plier(mot.toString());
        if (!plie || plie->isEmpty())
            Refuser(nomFichier, numero,
                    QStringLiteral("« %1 » n'est pas un mot (des lettres seulement)").arg(Extrait(mot.toString())));
        ligneLue(numero, LigneNotee{*plie, chiffres.toInt()});
    }
}

// The text of a file: UTF-8 (its mark dropped) when it is valid UTF-8, else Windows-1252.
QString Decoder(const QByteArray &octets, bool ansiPermis)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8(octets);
    if (utf8.hasError() && ansiPermis)
        return DepuisAnsi(octets);
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    return texte;
}

} // namespace

QString MesMots::CheminParDefaut()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/carrix/mes-mots.txt");
}

MesMots::MesMots(QString chemin) : m_chemin(std::move(chemin))
{ }

void MesMots::Charger()
{
    if (!QFileInfo::exists(m_chemin)) {
        m_notes.clear();
        return;
    }
    Lire(LireFichier(m_chemin, TailleMaximale), m_chemin);
}

void MesMots::Lire(const QByteArray &texte, const QString &nomFichier)
{
    QHash<QByteArray, int> notes;
    LireLignes(Decoder(texte, false), nomFichier, [&](int numero, const LigneNotee &ligne) {
        if (ligne.note > NoteMax)
            Refuser(nomFichier, numero,
                    QStringLiteral("la note de %1 n'est pas entre 0 et %2")
                        .arg(QString::fromLatin1(ligne.mot))
                        .arg(NoteMax));
        if (!DansUneGrille(ligne.mot))
            Refuser(nomFichier, numero,
                    QStringLiteral("%1 n'a pas de %2 à %3 lettres")
                        .arg(QString::fromLatin1(ligne.mot))
                        .arg(DossierListes::LongueurMinimale)
                        .arg(DossierListes::LongueurMaximale));
        notes.insert(ligne.mot, ligne.note);
    });
    m_notes = std::move(notes);
}

void MesMots::Fixer(QByteArray mot, int note)
{
    const std::optional<QByteArray> plie = Plier(QString::fromUtf8(mot));
    if (!plie || !DansUneGrille(*plie))
        throw Exception(QStringLiteral("« %1 » n'est pas un mot de %2 à %3 lettres")
                            .arg(QString::fromUtf8(mot))
                            .arg(DossierListes::LongueurMinimale)
                            .arg(DossierListes::LongueurMaximale));
    if (note < 0 || note > NoteMax)
        throw Exception(QStringLiteral("La note %1 n'est pas entre 0 et %2").arg(note).arg(NoteMax));
    m_notes.insert(*plie, note);
}

QByteArray MesMots::Texte() const
{
    QList<QByteArray> mots = m_notes.keys();
    std::sort(mots.begin(), mots.end());
    QByteArray texte;
    for (const QByteArray &mot : std::as_const(mots))
        texte += mot + ';' + QByteArray::number(m_notes.value(mot)) + '\n';
    return texte;
}

void MesMots::Enregistrer() const
{
    // A folder that cannot be made shows in the file-create error of the write.
    QDir().mkpath(QFileInfo(m_chemin).absolutePath());
    EcrireFichier(m_chemin, Texte());
}

int MesMots::EchelleDe(int noteMax)
{
    for (const int echelle : {5, 10, 20, 50, 60, 100}) {
        if (noteMax <= echelle)
            return echelle;
    }
    return noteMax;
}

MesMots::Bilan MesMots::Importer(const QString &cheminListe)
{
    return ImporterTexte(LireFichier(cheminListe, TailleMaximale), cheminListe);
}

MesMots::Bilan MesMots::ImporterTexte(const QByteArray &texte, const QString &nomFichier)
{
    Bilan bilan;
    QHash<QByteArray, int> lues;
    int noteMax = 0;
    LireLignes(Decoder(texte, true), nomFichier, [&](int, const LigneNotee &ligne) {
        if (!DansUneGrille(ligne.mot)) {
            ++bilan.horsGrille;
            return;
        }
        noteMax = std::max(noteMax, ligne.note);
        int &note = lues[ligne.mot];
        note = std::max(note, ligne.note);
    });
    bilan.echelle = EchelleDe(noteMax);
    for (auto it = lues.cbegin(); it != lues.cend(); ++it) {
        if (m_notes.contains(it.key())) {
            ++bilan.dejaPresents;
            continue;
        }
        // Rounded to the nearest: 30 of 60 is 50, 1 of 60 is 2.
        const qint64 note = (qint64(it.value()) * NoteMax * 2 + bilan.echelle) / (qint64(bilan.echelle) * 2);
        m_notes.insert(it.key(), int(note));
        ++bilan.ajoutes;
    }
    return bilan;
}
