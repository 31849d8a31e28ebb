#pragma once

#include <QWidget>

#include <cstdio>
#include <cstdlib>

// A control a window keeps to itself, found by its name; a name it does not have ends the test
// program, naming it.
template <typename T = QWidget> T *Controle(const QWidget *fenetre, const char *nom)
{
    T *controle = fenetre->findChild<T *>(QLatin1String(nom));
    if (!controle) {
        std::fprintf(stderr, "Pas de contrôle « %s »\n", nom);
        std::abort();
    }
    return controle;
}
