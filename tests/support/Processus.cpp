/*
 * Runs one command to its end with QProcess, feeding its input and collecting both output streams;
 * the code stays -1, with raison saying why, when the program did not start, crashed or ran out of
 * time.
 */
#include "Processus.h"

#include <QProcess>

ResultatProcessus Executer(const Commande &commande)
{
    ResultatProcessus resultat;
    if (commande.arguments.isEmpty()) {
        resultat.raison = QStringLiteral("aucun programme");
        return resultat;
    }
    const QString &programme = commande.arguments.first();
    QProcess processus;
    if (!commande.dossier.isEmpty())
        processus.setWorkingDirectory(commande.dossier);
    if (commande.environnement)
        processus.setProcessEnvironment(*commande.environnement);
    processus.start(programme, commande.arguments.mid(1));
    if (!processus.waitForStarted()) {
        resultat.raison = programme + QStringLiteral(" : ") + processus.errorString();
        return resultat;
    }
    if (!commande.entree.isEmpty())
        processus.write(commande.entree);
    // Closed even with no input, so a program reading standard input meets end of file instead of
    // waiting.
    processus.closeWriteChannel();
    const bool fini = processus.waitForFinished(commande.delaiMs);
    if (!fini) {
        processus.kill();
        // Waited for after the kill so that its output can still be read below.
        processus.waitForFinished();
        resultat.raison = programme + QStringLiteral(" n'a pas fini à temps");
    } else if (processus.exitStatus() != QProcess::NormalExit) {
        resultat.raison = programme + QStringLiteral(" : ") + processus.errorString();
    } else {
        resultat.code = processus.exitCode();
    }
    // Read in every case that got this far, so a killed or crashed program's partial output is
    // kept.
    resultat.sortie = processus.readAllStandardOutput();
    resultat.erreurs = processus.readAllStandardError();
    return resultat;
}
