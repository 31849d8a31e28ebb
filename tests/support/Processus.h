#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// A program the tests run to its end: what it was given, and what came of it.
struct Commande
{
    QStringList arguments {};  // the program first
    QString dossier {};     // the working folder; the test's own when empty
    std::optional<QProcessEnvironment> environnement {};  // the test's own when none
    int delaiMs = 60000;    // a program still running after it is killed
    QByteArray entree {};   // written to its standard input, which is then closed
};

struct ResultatProcessus
{
    int code = -1;          // the exit code; -1 when the program did not end by itself, in time
    QByteArray sortie;
    QByteArray erreurs;
    QString raison;         // why the code is -1: not started, killed by a signal, out of time
};

ResultatProcessus Executer(const Commande &commande);
