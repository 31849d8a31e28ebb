// carrix-bds SOURCE DOSSIER: builds DOSSIER/Bds/2.bd … 15.bd from a UTF-8 word list.
#include "ConstructeurListes.h"
#include "core/Exception.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <new>

namespace {

void afficher(std::FILE *flux, const QString &ligne)
{
    std::fputs((ligne + QLatin1Char('\n')).toUtf8().constData(), flux);
}

QString mots(qsizetype nombre)
{
    return nombre > 1 ? QStringLiteral("%1 mots").arg(nombre) : QStringLiteral("%1 mot").arg(nombre);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        afficher(stderr, QStringLiteral("Usage : carrix-bds SOURCE DOSSIER"));
        return 1;
    }

    try {
        const ConstructeurListes listes = ConstructeurListes::depuisFichier(arguments[1]);
        listes.ecrire(arguments[2]);

        qsizetype total = 0;
        for (int longueur = ConstructeurListes::LongueurMin; longueur <= ConstructeurListes::LongueurMax; ++longueur) {
            const qsizetype nombre = listes.nombreMots(longueur);
            total += nombre;
            afficher(stdout, ConstructeurListes::nomFichier(longueur) + QStringLiteral(" : ") + mots(nombre));
        }
        afficher(stdout, QStringLiteral("Total : ") + mots(total));
    } catch (const Exception &erreur) {
        afficher(stderr, erreur.Message());
        return 1;
    } catch (const std::bad_alloc &) {
        afficher(stderr, EOutOfMemory().Message());
        return 1;
    }
    return 0;
}
