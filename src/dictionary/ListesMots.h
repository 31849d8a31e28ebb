#pragma once

#include "core/DossierListes.h"

#include <QByteArray>

#include <array>
#include <memory>

// An in-memory copy of a file with a read position.
struct TMemoryStream
{
    QByteArray Donnees;
    qsizetype Position = 0;
};

constexpr int NombreListesMots = DossierListes::NombreListes;
constexpr int LongueurMinimale = DossierListes::LongueurMinimale;  // buffer 0 holds the two-letter words
constexpr int LongueurMaximale = DossierListes::LongueurMaximale;  // the last buffer the longest words

// The fourteen word lists, read once at start-up and kept for the whole run: the buffer of
// index k holds the words of k + 2 letters. Their bytes are put there at the first use after a
// load, which raises then the error of a read that failed; null once released.
TMemoryStream *ListeMots(int indice);

// Fourteen empty buffers, in index order.
void CreerListesMots();
// Opens "Bds/2.bd" … "Bds/15.bd" from the working directory, in order of length; the first file
// that cannot be opened raises its error and ends the loading there. The bytes of the files
// opened are read at the first use, or on a thread of their own once LireListesMotsEnFond asks.
void ChargerListesMots();
// Starts reading what the last load opened, beside the program.
void LireListesMotsEnFond();
// Releases the fourteen buffers, in index order.
void LibererListesMots();

// The word-list file of a length, relative to the working directory.
QString NomListeMots(int longueur);
