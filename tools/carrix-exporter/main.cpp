// carrix-exporter GRILLE [DEFINITIONS] SORTIE.pdf|.svg|.png|.ipuz [options]: the export of the
// "Exporter" dialog from files, for setters who publish many grids.
#include "core/Conversions.h"
#include "core/Echappement.h"
#include "core/Exception.h"
#include "core/Fichier.h"
#include "core/NomFichier.h"
#include "core/TexteFichier.h"
#include "files/FichierGrille.h"
#include "files/FormatGrille.h"
#include "files/TexteDefinitions.h"
#include "output/ExportPublication.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <new>

namespace {

// Exit codes.
constexpr int Reussite = 0;
constexpr int ErreurFichier = 1;   // a file could not be read, was refused, or could not be written
constexpr int ErreurUsage = 2;     // the command line itself is wrong

// Messages quote names and lines of the files given: their control characters are shown escaped.
void Afficher(std::FILE *flux, const QString &ligne)
{
    std::fputs((EchapperPourTerminal(ligne) + QLatin1Char('\n')).toUtf8().constData(), flux);
}

void AfficherTexte(std::FILE *flux, const QString &texte)
{
    std::fputs((texte + QLatin1Char('\n')).toUtf8().constData(), flux);
}

const QString Usage = QStringLiteral(
    "Usage : carrix-exporter GRILLE [DEFINITIONS] SORTIE.pdf|.svg|.png|.ipuz [options]\n"
    "  --vide             la grille vide, pour le lecteur (par défaut)\n"
    "  --solution         la grille remplie\n"
    "  --les-deux         la grille vide et la solution\n"
    "  --titre TEXTE      le titre (par défaut : le nom du fichier de la grille)\n"
    "  --lettre           papier Letter au lieu de A4\n"
    "  --paysage          page à l'italienne\n"
    "  --sans-definitions la grille seule\n"
    "  --grille-seule     la grille et ses repères seuls, page recadrée sur eux (PDF, SVG, PNG)\n"
    "  --resolution PPP   résolution du PNG, de 50 à 600 points par pouce (150 par défaut)");

const QString Aide = Usage + QStringLiteral(
    "\n"
    "  --help             affiche cette aide\n"
    "Fait la page de journal (PDF, SVG ou PNG) ou le fichier ipuz de la grille GRILLE, avec les\n"
    "définitions du fichier DEFINITIONS s'il est donné ; le format suit l'extension de SORTIE.\n"
    "Code de sortie : 0 fichier écrit, 1 fichier illisible, refusé ou impossible à écrire,\n"
    "2 ligne de commande fautive.");

struct ErreurLigneCommande
{
    QString message;
};

// What the command line asks for.
struct Demande
{
    QStringList fichiers; // the grid, the clues if given, the output
    OptionsPublication options;
    int resolution = 150;
    bool titreDonne = false;
};

// Raises ErreurLigneCommande for an unknown option, a missing value, too few or too many files,
// an output format it does not know or a resolution out of bounds.
Demande LireArguments(const QStringList &arguments)
{
    Demande demande;
    OptionsPublication &options = demande.options;
    bool contenuDonne = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const auto contenu = [&](ContenuPublication c) {
            if (contenuDonne)
                throw ErreurLigneCommande{QStringLiteral("--vide, --solution et --les-deux s'excluent.")};
            contenuDonne = true;
            options.contenu = c;
        };
        const auto valeur = [&]() {
            if (i + 1 >= arguments.size())
                throw ErreurLigneCommande{QStringLiteral("%1 attend une valeur.").arg(argument)};
            return arguments[++i];
        };
        if (argument == QStringLiteral("--vide"))
            contenu(ContenuPublication::Vide);
        else if (argument == QStringLiteral("--solution"))
            contenu(ContenuPublication::Solution);
        else if (argument == QStringLiteral("--les-deux"))
            contenu(ContenuPublication::LesDeux);
        else if (argument == QStringLiteral("--titre")) {
            options.titre = valeur();
            demande.titreDonne = true;
        } else if (argument == QStringLiteral("--lettre"))
            options.taille = QPageSize::Letter;
        else if (argument == QStringLiteral("--paysage"))
            options.orientation = QPageLayout::Landscape;
        else if (argument == QStringLiteral("--sans-definitions"))
            options.definitions = false;
        else if (argument == QStringLiteral("--grille-seule"))
            options.grilleSeule = true;
        else if (argument == QStringLiteral("--resolution")) {
            const QString texte = valeur();
            try {
                demande.resolution = StrToInt(texte);
            } catch (const Exception &e) {
                throw ErreurLigneCommande{e.Message()};
            }
        } else if (argument.startsWith(QStringLiteral("--")))
            throw ErreurLigneCommande{QStringLiteral("option inconnue : %1").arg(argument)};
        else
            demande.fichiers << argument;
    }
    if (demande.fichiers.size() < 2 || demande.fichiers.size() > 3)
        throw ErreurLigneCommande{QString()};
    try {
        FormatDuChemin(demande.fichiers.last());
    } catch (const Exception &e) {
        throw ErreurLigneCommande{e.Message()};
    }
    if (demande.resolution < ResolutionPngMinimum || demande.resolution > ResolutionPngMaximum) {
        throw ErreurLigneCommande{QStringLiteral("la résolution va de %1 à %2 points par pouce.")
                                      .arg(ResolutionPngMinimum)
                                      .arg(ResolutionPngMaximum)};
    }
    return demande;
}

// Reads the grid and its clues, and writes the output; raises the files' errors.
void Exporter(Demande demande)
{
    const QString &sortie = demande.fichiers.last();
    OptionsPublication &options = demande.options;
    const FormatGrille grille = LireFichierGrille(demande.fichiers[0]).grille;
    QString definitions;
    if (demande.fichiers.size() == 3)
        definitions = DecoderTexte(LireFichier(demande.fichiers[1], TailleMaximaleDefinitions)).texte;
    else
        options.definitions = false;
    if (!demande.titreDonne)
        options.titre = NomAffichable(QFileInfo(demande.fichiers[0]).completeBaseName());
    // Written all the same: a script goes on, its log keeps the warnings.
    for (const QString &avertissement :
         AvertissementsPublication(FormatDuChemin(sortie), grille.Cellules(), definitions, options))
        Afficher(stderr, QStringLiteral("carrix-exporter : attention : ") + avertissement);
    ExporterPublication(sortie, grille.Cellules(), definitions, options, demande.resolution);
}

} // namespace

int main(int argc, char *argv[])
{
    // Painting text needs the font machinery of a graphical application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    try {
        const QStringList arguments = ArgumentsNomsFichiers(argc, argv).mid(1);
        if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
            AfficherTexte(stdout, Aide);
            return Reussite;
        }
        Exporter(LireArguments(arguments));
    } catch (const ErreurLigneCommande &erreur) {
        if (!erreur.message.isEmpty())
            Afficher(stderr, QStringLiteral("carrix-exporter : ") + erreur.message);
        AfficherTexte(stderr, Usage);
        return ErreurUsage;
    } catch (const Exception &erreur) {
        Afficher(stderr, QStringLiteral("carrix-exporter : ") + erreur.Message());
        return ErreurFichier;
    } catch (const std::bad_alloc &) {
        Afficher(stderr, QStringLiteral("carrix-exporter : ") + EOutOfMemory().Message());
        return ErreurFichier;
    }
    return Reussite;
}
