// carrix-remplir [--listes DOSSIER] [--graine N] [--temps-max S] [--note-min N] [--propositions N]
// [--rapport] [--mes-mots FICHIER] GRILLE [SORTIE]: fills the free cells of a grid file with words
// of the lists and writes the grid in the same format; with --noircir, fills the whole grid while
// placing as few black cells as it can.
#include "assistant/ChargementListes.h"
#include "assistant/Noircissement.h"
#include "assistant/NomEmplacement.h"
#include "assistant/PlacementThemes.h"
#include "assistant/Remplissage.h"
#include "assistant/StatistiquesGrille.h"
#include "core/CasesGrille.h"
#include "core/DossierListes.h"
#include "core/Echappement.h"
#include "core/Exception.h"
#include "core/Fichier.h"
#include "core/NomFichier.h"
#include "dictionary/IndexMots.h"
#include "dictionary/MesMots.h"
#include "files/FichierGrille.h"
#include "files/FormatGrille.h"
#include "grid/Symetrie.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <new>
#include <optional>

#include <sys/stat.h>

namespace {

// Exit codes. 0 means filled (also returned for --help). 2 means bad input or any Exception, file
// errors included. 4 means no fill found or time up.
enum Code { Rempli = 0, Mauvais = 2, NonRempli = 4 };

const QString Usage = QStringLiteral(
    "Usage : carrix-remplir [--listes DOSSIER] [--graine N] [--temps-max S] [--note-min N] "
    "[--propositions N] [--rapport] [--mes-mots FICHIER] GRILLE [SORTIE]");

// Upper bound of --propositions, also inserted into the help text.
constexpr int PropositionsMax = 100;

const QString Aide = Usage
    + QStringLiteral(
          "\n"
          "Remplit les cases vides (espaces) du fichier de grille GRILLE avec des mots des listes, sans toucher\n"
          "aux cases noires ni aux lettres déjà là, et sans mettre deux fois le même mot. La grille remplie,\n"
          "au même format, va dans SORTIE ou, sans lui, sur la sortie standard.\n"
          "  --listes DOSSIER   le dossier des listes 2.bd … 15.bd (par défaut : Bds dans le dossier courant)\n"
          "  --graine N         la graine du hasard : une même graine donne le même remplissage\n"
          "  --temps-max S      abandonne au bout de S secondes\n"
          "  --note-min N       la note minimale des mots, de 0 à 100 (par défaut : %1) : aucun mot noté\n"
          "                     moins n'est placé, sauf si la grille ne peut pas être remplie sans ; le rapport\n"
          "                     les nomme alors\n"
          "  --propositions N   cherche N remplissages qui diffèrent deux à deux d'au moins 30 % des mots\n"
          "                     écrits (N de 1 à %2), classés du meilleur au moins bon, et les écrit dans\n"
          "                     SORTIE-1, SORTIE-2… (avant l'extension de SORTIE, qui est alors obligatoire)\n"
          "  --rapport          écrit la qualité de chaque remplissage sur la sortie d'erreur : notes moyenne,\n"
          "                     médiane et la plus basse, mots sous la note minimale, noms propres,\n"
          "                     abréviations et les cinq mots les plus faibles ; puis les statistiques de la\n"
          "                     grille : taille, cases noires, mots par longueur, lettres, cases seules,\n"
          "                     régions séparées et mots répétés\n"
          "  --mes-mots FICHIER les mots et notes du verbicruciste (« MOT;note » par ligne, UTF-8) par-dessus\n"
          "                     ceux des listes : la note 0 bannit un mot, un mot absent des listes s'y ajoute\n"
          "  --help             affiche cette aide\n"
          "Code de sortie : 0 grille remplie, 4 aucun remplissage possible ou temps maximum écoulé,\n"
          "2 entrée incorrecte.")
          .arg(OptionsRemplissage::NoteMinimaleParDefaut)
          .arg(PropositionsMax);

// Messages quote names and lines of the files given: their control characters are shown escaped.
void Afficher(std::FILE *flux, const QString &ligne)
{
    // Control characters in quoted names and lines are escaped before printing.
    std::fputs((EchapperPourTerminal(ligne) + QLatin1Char('\n')).toUtf8().constData(), flux);
}

// The lists folder, which a user who starts the tool elsewhere than in Carrix's folder has to name.
void VerifierDossierListes(const QString &dossier)
{
    // stat follows symbolic links, so a link to a folder is accepted. A failed stat or a
    // non-folder raises the error with the absolute path.
    struct stat etat {};
    if (::stat(EncoderNomFichier(dossier).constData(), &etat) == 0 && S_ISDIR(etat.st_mode))
        return;
    throw Exception(QStringLiteral("Dossier des listes de mots introuvable : \"%1\". Indiquez-le avec --listes DOSSIER, "
                                   "par exemple --listes ~/.local/share/carrix/Bds")
                        .arg(CheminAbsolu(dossier)));
}

const QString AideNoircir = QStringLiteral(
    "Remplir et noircir : carrix-remplir --noircir [--noires-max N] [--symetrie centrale|horizontale|verticale]\n"
    "                     [--themes FICHIER] [--temps-max S] GRILLE [SORTIE]\n"
    "Remplit toute la grille en ajoutant des cases noires, le moins possible, en gardant celles qui y sont\n"
    "et les lettres déjà là : une seule région blanche, au plus deux cases seules, aucun mot deux fois.\n"
    "La meilleure grille trouvée dans le temps donné (60 s par défaut) est écrite. Les mots notés sous\n"
    "--note-min n'y entrent que si aucune grille n'est trouvée sans eux dans le premier quart du temps ;\n"
    "le dernier cinquième sert à remplir de nouveau les grilles trouvées avec de meilleurs mots.\n"
    "--propositions N : N grilles qui diffèrent deux à deux d'au moins 30 % des mots, classées par\n"
    "nombre de cases noires puis par note moyenne, écrites dans SORTIE-1, SORTIE-2…\n"
    "  --noires-max N     au plus N cases noires (par défaut : 14 % des cases)\n"
    "  --symetrie S       les cases noires ajoutées le sont aussi à leur place symétrique\n"
    "  --themes FICHIER   des mots à placer d'abord (UTF-8, un par ligne) ; ceux qui n'ont pas de place\n"
    "                     sont nommés sur la sortie d'erreur");

// The options of "Remplir et noircir", kept apart from the plain fill's.
struct ArgumentsNoircir
{
    // Set by --noircir. The other three fields are allowed only with it, which Lire checks once
    // every argument is read.
    bool actif = false;
    // −1 means no limit was given. Noircir then quotes NoiresParDefaut for the grid's size in its
    // failure message.
    int noiresMax = -1;
    std::optional<Symetrie> symetrie;
    // Tested with isNull, not isEmpty, to tell whether --themes was given.
    QString themes;
};

// Reads the option at arguments[i] if it is one of "Remplir et noircir", and its value, moving i
// past it; false for any other argument.
bool LireOptionNoircir(const QStringList &arguments, qsizetype &i, ArgumentsNoircir &n)
{
    const QString &arg = arguments[i];
    // --noircir takes no value, so i is left on it.
    if (arg == u"--noircir") {
        n.actif = true;
        return true;
    }
    // Any other argument goes back to Lire with i unchanged.
    if (arg != u"--noires-max" && arg != u"--symetrie" && arg != u"--themes")
        return false;
    if (i + 1 >= arguments.size())
        throw Exception(QStringLiteral("L'option %1 demande une valeur").arg(arg));
    // ++i consumes the value, so the caller's ++i then steps past it.
    const QString valeur = arguments[++i];
    if (arg == u"--noires-max") {
        bool ok = false;
        // toInt reports non-digits and overflow through ok. 0 is accepted as a limit.
        n.noiresMax = valeur.toInt(&ok);
        if (!ok || n.noiresMax < 0)
            throw Exception(
                QStringLiteral(
                    "'%1' n'est pas un nombre de cases noires correct : un entier positif ou nul est attendu")
                    .arg(valeur));
    } else if (arg == u"--symetrie") {
        // An empty optional from SymetrieNommee means the name is not known.
        n.symetrie = SymetrieNommee(valeur);
        if (!n.symetrie)
            throw Exception(
                QStringLiteral("'%1' n'est pas une symétrie : aucune, centrale, horizontale ou verticale").arg(valeur));
    } else {
        n.themes = valeur;
    }
    return true;
}

struct Arguments
{
    bool aide = false;
    // Default: the lists folder name from DossierListes, relative to the current folder.
    QString listes = DossierListes::Nom();
    quint64 graine = 0;
    // 0 means no limit for the plain fill. Noircir turns 0 into 60 000 ms.
    qint64 tempsMaxMs = 0;
    int noteMin = OptionsRemplissage::NoteMinimaleParDefaut;
    int propositions = 1;
    bool rapport = false;
    QString mesMots;
    QString grille;
    QString sortie;
    ArgumentsNoircir noircir;
};

// Element 0 is skipped as the program name. --help or -h returns at once, so errors in any later
// argument are not reported.
Arguments Lire(const QStringList &arguments)
{
    Arguments a;
    QStringList positionnels;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == u"--help" || arg == u"-h") {
            a.aide = true;
            return a;
        }
        // The --noircir options are tried first. LireOptionNoircir moves i past a value it
        // consumes.
        if (LireOptionNoircir(arguments, i, a.noircir))
            continue;
        if (arg == u"--rapport") {
            a.rapport = true;
            continue;
        }
        // These six options each take the next argument as their value. A missing value is an
        // error rather than a silent default.
        if (arg == u"--listes" || arg == u"--graine" || arg == u"--temps-max" || arg == u"--note-min"
            || arg == u"--propositions" || arg == u"--mes-mots") {
            if (i + 1 >= arguments.size())
                throw Exception(QStringLiteral("L'option %1 demande une valeur").arg(arg));
            const QString valeur = arguments[++i];
            bool ok = false;
            if (arg == u"--listes") {
                a.listes = valeur;
            } else if (arg == u"--mes-mots") {
                a.mesMots = valeur;
            } else if (arg == u"--note-min") {
                a.noteMin = valeur.toInt(&ok);
                // Accepted range: 0 to IndexMots::NoteMaximum.
                if (!ok || a.noteMin < 0 || a.noteMin > IndexMots::NoteMaximum)
                    throw Exception(
                        QStringLiteral("'%1' n'est pas une note minimale correcte : un entier de 0 à 100 est attendu")
                            .arg(valeur));
            } else if (arg == u"--propositions") {
                a.propositions = valeur.toInt(&ok);
                if (!ok || a.propositions < 1 || a.propositions > PropositionsMax)
                    throw Exception(
                        QStringLiteral(
                            "'%1' n'est pas un nombre de propositions correct : un entier de 1 à %2 est attendu")
                            .arg(valeur)
                            .arg(PropositionsMax));
            } else if (arg == u"--graine") {
                // toULongLong reports failure through ok. Any value it accepts is used as the
                // seed.
                a.graine = valeur.toULongLong(&ok);
                if (!ok)
                    throw Exception(QStringLiteral("'%1' n'est pas une graine correcte : un entier positif est attendu").arg(valeur));
            } else {
                // Fractional seconds are allowed. NaN fails !(secondes > 0), and values over 1e6 s
                // (about 11.6 days) are refused.
                const double secondes = valeur.toDouble(&ok);
                if (!ok || !(secondes > 0) || secondes > 1e6)
                    throw Exception(QStringLiteral("'%1' n'est pas un temps maximum correct : un nombre de secondes positif est attendu").arg(valeur));
                // Rounded to milliseconds and kept at least 1. A time such as 0.0001 s rounds to 0
                // ms, and 0 would mean no limit, so it becomes 1 ms.
                a.tempsMaxMs = qMax<qint64>(1, qint64(std::llround(secondes * 1000)));
            }
        } else if (arg.startsWith(u"--") && arg.size() > 2) {
            // Reached for any word starting with "--" except "--" itself, which the size test
            // sends to the positional arguments.
            throw Exception(QStringLiteral("Option inconnue : %1").arg(arg));
        } else {
            positionnels << arg;
        }
    }
    // One or two positional arguments, GRILLE and an optional SORTIE. Otherwise the usage text
    // itself is the error message.
    if (positionnels.isEmpty() || positionnels.size() > 2)
        throw Exception(Usage);
    a.grille = positionnels[0];
    a.sortie = positionnels.value(1);
    // Proposals go to numbered files derived from SORTIE, so they cannot go to standard output.
    if (a.propositions > 1 && a.sortie.isEmpty())
        throw Exception(
            QStringLiteral(
                "Avec --propositions %1, indiquez le fichier SORTIE : les grilles vont dans SORTIE-1, SORTIE-2…")
                .arg(a.propositions));
    // Checked after the loop, so the order of --noircir and its options on the command line does
    // not matter.
    if (!a.noircir.actif && (a.noircir.noiresMax >= 0 || a.noircir.symetrie || !a.noircir.themes.isNull()))
        throw Exception(QStringLiteral("--noires-max, --symetrie et --themes vont avec --noircir"));
    return a;
}

// "grilles/essai.txt" → "grilles/essai-2.txt": the number before the extension of the file's name.
QString NomProposition(const QString &sortie, int numero)
{
    const qsizetype barre = sortie.lastIndexOf(u'/');
    qsizetype point = sortie.lastIndexOf(u'.');
    // A dot before the last slash, or one starting the file name, is not an extension. So
    // "grilles/.cache" gives "grilles/.cache-2", and "a.b/c" gives "a.b/c-2".
    if (point <= barre + 1)
        point = sortie.size();
    return sortie.left(point) + QStringLiteral("-%1").arg(numero) + sortie.mid(point);
}

void EcrireGrille(const QString &sortie, const QByteArray &octets)
{
    // An empty SORTIE means standard output. The fflush result is checked so that a failed write
    // is reported, not lost.
    if (sortie.isEmpty()) {
        if (std::fwrite(octets.constData(), 1, size_t(octets.size()), stdout) != size_t(octets.size())
            || std::fflush(stdout) != 0)
            throw Exception(QStringLiteral("Impossible d'écrire la grille sur la sortie standard"));
    } else {
        EcrireFichier(sortie, octets);
    }
}

// The quality of a fill, then where its grid stands (size, black cells, words by length, flaws).
void AfficherRapport(const ResultatRemplissage &resultat, const IndexMots &index, int noteMin)
{
    // The fill's own report first, split into lines so each is escaped and printed on its own.
    for (const QString &ligne : resultat.rapport.Texte().split(u'\n'))
        Afficher(stderr, ligne);
    // The statistics use the notes of the loaded index and the same floor as the report.
    const StatistiquesGrille statistiques = StatistiquesGrille::Calculer(resultat.grille,
                                                                         StatistiquesGrille::NotesDe(index), noteMin);
    for (const QString &ligne : statistiques.Lignes(noteMin))
        Afficher(stderr, ligne);
}

// Writes the fills found, best first: to SORTIE, or to SORTIE-1, SORTIE-2… when several were asked.
void EcrireResultats(const QList<ResultatRemplissage> &resultats, const Arguments &arguments, Encodage encodage,
                     const IndexMots &index)
{
    const bool plusieurs = arguments.propositions > 1;
    for (qsizetype k = 0; k < resultats.size(); ++k) {
        // With one proposal the name is SORTIE itself, which may be empty for standard output.
        // With several, results go to SORTIE-1, SORTIE-2… in their ranked order.
        EcrireGrille(plusieurs ? NomProposition(arguments.sortie, int(k + 1)) : arguments.sortie,
                     OctetsGrille(resultats[k].grille, encodage).octets);
        // Grids are written whether or not --rapport is set. Only the report depends on it.
        if (!arguments.rapport)
            continue;
        if (plusieurs)
            Afficher(
                stderr,
                QStringLiteral("Proposition %1 (%2) :").arg(k + 1).arg(NomProposition(arguments.sortie, int(k + 1))));
        AfficherRapport(resultats[k], index, arguments.noteMin);
    }
    // Fewer results than asked only gives a warning. Both callers then return Rempli.
    if (resultats.size() < arguments.propositions)
        Afficher(stderr,
                 QStringLiteral("%1 remplissages assez différents trouvés sur les %2 demandés")
                     .arg(resultats.size())
                     .arg(arguments.propositions));
}

// "Remplir et noircir": the theme words placed, then the search for the fewest black cells, with the
// fill's floor and proposals.
int Noircir(CasesGrille grille, const IndexMots &index, const Arguments &arguments, Encodage encodage)
{
    // Without --symetrie, no symmetric black cells are added.
    const Symetrie symetrie = arguments.noircir.symetrie.value_or(Symetrie::Aucune);
    if (!arguments.noircir.themes.isNull()) {
        // The theme words are split on CRLF, CR or LF. \r\n comes first in the alternation, so a
        // CRLF pair is not split into two breaks with an empty line between.
        const QStringList mots = QString::fromUtf8(LireFichier(arguments.noircir.themes))
                                     .split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
        const PlacementThemes placement = PlacementThemes::Placer(grille, mots, symetrie);
        if (!placement.nonPlaces.isEmpty())
            Afficher(stderr,
                     QStringLiteral("Mots non placés : %1").arg(placement.nonPlaces.join(QStringLiteral(", "))));
        // The grid with the theme words placed replaces the input before the black-cell search
        // starts.
        grille = placement.grille;
    }
    OptionsNoircissement options;
    options.noiresMax = arguments.noircir.noiresMax;
    options.symetrie = symetrie;
    options.graine = arguments.graine;
    // The 60 s default quoted in AideNoircir applies when --temps-max was not given.
    options.tempsMaxMs = arguments.tempsMaxMs > 0 ? arguments.tempsMaxMs : 60000;
    // --note-min becomes the floor of the search.
    options.plancher = arguments.noteMin;
    options.propositions = arguments.propositions;
    const ResultatNoircissement resultat = RemplirEtNoircir(grille, index, options);
    // The limit quoted is the --noires-max value, or the default for this grid's size when none
    // was given.
    if (!resultat.trouve) {
        Afficher(stderr,
                 QStringLiteral("Aucune grille remplie dans les limites (au plus %1 cases noires) en %2 s")
                     .arg(options.noiresMax >= 0
                              ? options.noiresMax
                              : OptionsNoircissement::NoiresParDefaut(grille.Colonnes(), grille.Lignes()))
                     .arg(double(options.tempsMaxMs) / 1000));
        return NonRempli;
    }
    QList<ResultatRemplissage> resultats;
    // Each grid found becomes a Rempli result with a report evaluated at noteMin, so
    // EcrireResultats serves both modes alike.
    for (const GrilleNoircie &g : resultat.grilles) {
        ResultatRemplissage r;
        r.issue = ResultatRemplissage::Rempli;
        r.grille = g.grille;
        r.rapport = RapportRemplissage::Evaluer(g.grille, index, arguments.noteMin);
        resultats << r;
    }
    EcrireResultats(resultats, arguments, encodage, index);
    return Rempli;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    try {
        const Arguments arguments = Lire(ArgumentsNomsFichiers(argc, argv));
        if (arguments.aide) {
            // --help prints both the plain fill's help and that of "Remplir et noircir".
            std::fputs((Aide + QLatin1Char('\n') + AideNoircir + QLatin1Char('\n')).toUtf8().constData(), stdout);
            return Rempli;
        }
        // The grid is read before the word lists, so an unreadable grid is reported without
        // loading them.
        const GrilleLue lu = LireFichierGrille(arguments.grille);
        const CasesGrille grille = lu.grille.Cellules();

        // Built even without --mes-mots. It is then left unloaded, and its Notes() are still
        // passed to the list loading.
        MesMots mesMots(arguments.mesMots);
        if (!arguments.mesMots.isEmpty()) {
            // A file named on the command line has to be there, unlike the setter's own.
            LireFichier(arguments.mesMots, MesMots::TailleMaximale);
            mesMots.Charger();
        }

        // Checked before loading, so a wrong folder gives the message that names --listes.
        VerifierDossierListes(arguments.listes);
        IndexMots index;
        ChargerListesPrincipales(arguments.listes, index, &mesMots.Notes());

        // Remplir et noircir returns its own exit code and never reaches the plain fill below.
        if (arguments.noircir.actif)
            return Noircir(grille, index, arguments, lu.encodage);
        OptionsRemplissage options;
        options.graine = arguments.graine;
        options.tempsMaxMs = arguments.tempsMaxMs;
        options.noteMin = arguments.noteMin;
        // Remplir's single result is wrapped in a list so both paths share the code below.
        const QList<ResultatRemplissage> resultats = arguments.propositions > 1
            ? Proposer(grille, index, options, arguments.propositions)
            : QList<ResultatRemplissage>{Remplir(grille, index, options)};
        // Success is judged on the first result only.
        const ResultatRemplissage &resultat = resultats.first();
        if (resultat.issue != ResultatRemplissage::Rempli) {
            QString message = resultat.issue == ResultatRemplissage::TempsEcoule
                ? QStringLiteral("Temps maximum écoulé avant de trouver un remplissage")
                : QStringLiteral("Aucun remplissage possible avec ces listes");
            // When the search recorded one, the message adds the slot that most often had no word.
            if (resultat.echec)
                message += QStringLiteral(" ; l'emplacement le plus souvent sans mot : %1").arg(NomEmplacement(*resultat.echec));
            Afficher(stderr, message);
            return NonRempli;
        }

        EcrireResultats(resultats, arguments, lu.encodage, index);
        return Rempli;
    } catch (const Exception &erreur) {
        Afficher(stderr, erreur.Message());
        return Mauvais;
    } catch (const std::bad_alloc &) {
        Afficher(stderr, EOutOfMemory().Message());
        return Mauvais;
    }
}
