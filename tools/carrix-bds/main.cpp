// carrix-bds SOURCE… DOSSIER: builds DOSSIER/Bds/2.bd … 15.bd and the side lists from word lists
// and Hunspell dictionaries.
#include "ConstructeurListes.h"
#include "core/Echappement.h"
#include "core/Exception.h"
#include "core/NomFichier.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <QFileInfo>

#include <cstdio>
#include <new>

#include <unistd.h>

namespace {

// Printed alone after a command-line error, and at the head of the help text.
const QString Usage = QStringLiteral("Usage : carrix-bds SOURCE… DOSSIER");

// The value follows the '=' in the same argument. A separate next argument is never read as the
// table.
const QString OptionFrequences = QStringLiteral("--frequences=");

// The frequency table shipped with Carrix: beside the tool in the build tree, in the shared
// data folder once installed.
const QString NomFrequences = QStringLiteral("frequences-fr-50k.txt");

const QString Aide = Usage + QStringLiteral(
    "\n"
    "Écrit les listes de mots de Carrix dans DOSSIER/Bds/ : 2.bd … 15.bd (les mots de 2 à 15 lettres, en\n"
    "capitales sans accents), formes.txt, noms-propres.txt, abreviations.txt et notes.txt (la note de 0 à\n"
    "100 de chaque mot, « MOT;note »). Une SOURCE est une liste de mots en UTF-8, un mot par ligne, ou un\n"
    "dictionnaire Hunspell (.dic, avec son .aff à côté) ; les sources sont réunies sans doublons et les\n"
    "anciennes listes remplacées.\n"
    "  --frequences=FICHIER  table des fréquences des formes (« forme nombre » par ligne) pour les notes ;\n"
    "                        par défaut, celle livrée avec Carrix\n"
    "  --help                affiche cette aide\n"
    "Exemple : carrix-bds /usr/share/dict/french /usr/share/hunspell/fr_FR.dic ~/.local/share/carrix");

// Messages quote names of the files given: their control characters are shown escaped.
void afficher(std::FILE *flux, const QString &ligne)
{
    // Escapes control characters, so this is the path for messages quoting user-given names. The
    // fixed usage and help texts go through afficherTexte unescaped.
    std::fputs((EchapperPourTerminal(ligne) + QLatin1Char('\n')).toUtf8().constData(), flux);
}

void afficherTexte(std::FILE *flux, const QString &texte)
{
    std::fputs((texte + QLatin1Char('\n')).toUtf8().constData(), flux);
}

QString mots(qsizetype nombre)
{
    // The plural is chosen only for nombre > 1, so both 0 and 1 read singular: "0 mot", "1 mot".
    return nombre > 1 ? QStringLiteral("%1 mots").arg(nombre) : QStringLiteral("%1 mot").arg(nombre);
}

// On a terminal, one line that counts up while the dictionary is checked.
ConstructeurListes::Progression progression(const QString &source)
{
    // When standard error is not a terminal (redirected to a file or pipe), an empty Progression
    // is returned instead of the printing lambda.
    if (!::isatty(STDERR_FILENO))
        return {};
    // Only the file name is shown, escaped once here and captured by value in the lambda.
    const QString nom = EchapperPourTerminal(QFileInfo(source).fileName());
    return [nom](int pourcent) {
        // "\r" brings the cursor back, so each percentage overwrites the previous one. The newline
        // at 100 ends that line.
        std::fputs(QStringLiteral("\rVérification des formes de %1 : %2 %").arg(nom).arg(pourcent).toUtf8().constData(),
                   stderr);
        if (pourcent == 100)
            std::fputc('\n', stderr);
        std::fflush(stderr);
    };
}

// The shipped table, or an empty path if it cannot be found.
QString FrequencesLivrees()
{
    const QString dossier = QCoreApplication::applicationDirPath();
    // The build-tree location is tried before the installed share folder. The first path that is a
    // regular file is returned.
    for (const QString &chemin : {dossier + u'/' + NomFrequences,
                                  dossier + QStringLiteral("/../share/carrix/") + NomFrequences}) {
        if (QFileInfo(chemin).isFile())
            return chemin;
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // Element 0 is the program name. The option loop skips it, and positionnels keeps it in front.
    const QStringList arguments = ArgumentsNomsFichiers(argc, argv);
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        afficherTexte(stdout, Aide);
        return 0;
    }
    // With the program name first, positionnels.mid(1, size − 2) are the sources and last() is the
    // output folder.
    QStringList positionnels {arguments.value(0)};
    QString frequences;
    bool frequencesDonnees = false;
    for (const QString &argument : arguments.mid(1)) {
        if (argument.startsWith(OptionFrequences)) {
            frequences = argument.mid(OptionFrequences.size());
            frequencesDonnees = true;
        } else if (argument.startsWith(QStringLiteral("--"))) {
            afficher(stderr, QStringLiteral("Option inconnue : %1").arg(argument));
            afficherTexte(stderr, Usage);
            return 1;
        } else {
            positionnels << argument;
        }
    }
    // Requires at least one source and a folder besides the program name. "--frequences=" with
    // nothing after it is refused rather than falling back to the shipped table.
    if (positionnels.size() < 3 || (frequencesDonnees && frequences.isEmpty())) {
        afficherTexte(stderr, Usage);
        return 1;
    }

    try {
        ConstructeurListes listes;
        if (!frequencesDonnees)
            frequences = FrequencesLivrees();
        // A missing table only gives a warning, and the build goes on.
        if (frequences.isEmpty())
            afficher(stderr, QStringLiteral("Table des fréquences %1 introuvable : les notes des mots sont calculées "
                                            "sans elle.")
                                 .arg(NomFrequences));
        else
            listes.AjouterFrequences(frequences);
        // Sources are added in the order given on the command line, each with its own progress
        // line.
        for (const QString &source : positionnels.mid(1, positionnels.size() - 2))
            listes.AjouterSource(source, progression(source));
        // Runs once every source is added, before Ecrire and before the counts read below.
        listes.Terminer();
        listes.Ecrire(positionnels.last());

        qsizetype total = 0;
        // Prints one line per length from LongueurMin to LongueurMax, with its file name, and sums
        // them into the total.
        for (int longueur = ConstructeurListes::LongueurMin; longueur <= ConstructeurListes::LongueurMax; ++longueur) {
            const qsizetype nombre = listes.NombreMots(longueur);
            total += nombre;
            afficher(stdout, ConstructeurListes::NomFichier(longueur) + QStringLiteral(" : ") + mots(nombre));
        }
        afficher(stdout, QStringLiteral("Total : ") + mots(total));
        afficher(stdout, QStringLiteral("Noms propres : ") + mots(listes.NombreAnnexe(ConstructeurListes::NomsPropres)));
        afficher(stdout, QStringLiteral("Abréviations : ") + mots(listes.NombreAnnexe(ConstructeurListes::Abreviations)));
    } catch (const Exception &erreur) {
        afficher(stderr, erreur.Message());
        return 1;
    } catch (const std::bad_alloc &) {
        // Running out of memory ends with the same exit code 1 as every other error.
        afficher(stderr, EOutOfMemory().Message());
        return 1;
    }
    return 0;
}
