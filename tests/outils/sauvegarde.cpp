// A save as the program makes it, alone in a process, for the tests that make it fail from outside
// (injected system-call errors, file-size limits, dropped privileges, a kill in the middle).
//
//   outil_sauvegarde [--arret] fichier|definitions|grille CIBLE SOURCE
//
// SOURCE holds what is to be saved: the bytes themselves ("fichier", written with EcrireFichier),
// or a clue file or a grid file, read and saved as the program does it (the clue text's document;
// the grid file's bytes made from the grid as "Sauve Mot" makes them). Exit status 0
// when the save reported success; 1 with the French message on the error output when it raised
// the program's error. With --arret the process stops itself (SIGSTOP) just
// before the save, so that a tracer attached then sees the save's system calls and nothing else.
#include "files/DocumentDefinitions.h"
#include "files/FormatGrille.h"
#include "core/Exception.h"
#include "core/Fichier.h"
#include "core/TexteFichier.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/uio.h>
#include <unistd.h>

namespace {

int Sauver(const std::function<void()> &sauvegarde, bool arret)
{
    if (arret)
        ::raise(SIGSTOP);
    try {
        sauvegarde();
        return 0;
    } catch (const Exception &e) {
        // writev rather than write: the tests make write() fail, the message must still get out.
        const QByteArray message = e.Message().toUtf8() + '\n';
        const iovec morceau{const_cast<char *>(message.constData()), size_t(message.size())};
        return ::writev(STDERR_FILENO, &morceau, 1) == message.size() ? 1 : 2;
    }
}

} // namespace

int main(int argc, char **argv)
{
    const bool arret = argc > 1 && std::strcmp(argv[1], "--arret") == 0;
    if (argc != 4 + int(arret)) {
        std::fprintf(stderr, "usage: %s [--arret] fichier|definitions|grille CIBLE SOURCE\n", argv[0]);
        return 64;
    }
    const QByteArray mode = argv[1 + int(arret)];
    const QString cible = QString::fromLocal8Bit(argv[2 + int(arret)]);
    const QString source = QString::fromLocal8Bit(argv[3 + int(arret)]);
    const QByteArray octets = LireFichier(source);

    if (mode == "fichier")
        return Sauver([&] { EcrireFichier(cible, octets); }, arret);
    // Both files are made by the logic alone, with no window system to start.
    if (mode == "definitions") {
        DocumentDefinitions document;
        document.Lire(DecoderTexte(octets));
        return Sauver([&] { document.Enregistrer(cible); }, arret);
    }
    if (mode == "grille") {
        const GrilleLue lu = LireOctetsGrille(octets);
        const GrilleEcrite fichier = OctetsGrille(lu.grille.Cellules(), lu.encodage);
        return Sauver([&] { EcrireFichier(cible, fichier.octets); }, arret);
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.constData());
    return 64;
}
