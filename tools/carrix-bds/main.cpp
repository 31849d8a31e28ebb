// carrix-bds SOURCE… DOSSIER: builds DOSSIER/Bds/2.bd … 15.bd and the side lists from word lists
// and Hunspell dictionaries.
#include "ConstructeurListes.h"
#include "core/Exception.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <QFileInfo>

#include <cstdio>
#include <new>

#include <unistd.h>

namespace {

void afficher(std::FILE *flux, const QString &ligne)
{
    std::fputs((ligne + QLatin1Char('\n')).toUtf8().constData(), flux);
}

QString mots(qsizetype nombre)
{
    return nombre > 1 ? QStringLiteral("%1 mots").arg(nombre) : QStringLiteral("%1 mot").arg(nombre);
}

// On a terminal, one line that counts up while the dictionary is checked.
ConstructeurListes::Progression progression(const QString &source)
{
    if (!::isatty(STDERR_FILENO))
        return {};
    const QString nom = QFileInfo(source).fileName();
    return [nom](int pourcent) {
        std::fputs(QStringLiteral("\rVérification des formes de %1 : %2 %").arg(nom).arg(pourcent).toUtf8().constData(),
                   stderr);
        if (pourcent == 100)
            std::fputc('\n', stderr);
        std::fflush(stderr);
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        afficher(stderr, QStringLiteral("Usage : carrix-bds SOURCE… DOSSIER"));
        return 1;
    }

    try {
        ConstructeurListes listes;
        for (const QString &source : arguments.mid(1, arguments.size() - 2))
            listes.AjouterSource(source, progression(source));
        listes.Terminer();
        listes.Ecrire(arguments.last());

        qsizetype total = 0;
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
        afficher(stderr, EOutOfMemory().Message());
        return 1;
    }
    return 0;
}
