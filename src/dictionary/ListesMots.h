#pragma once

#include <QByteArray>

#include <array>
#include <memory>

// An in-memory copy of a file with a read position.
struct TMemoryStream
{
    QByteArray Donnees;
    qsizetype Position = 0;
};

constexpr int NombreListesMots = 14;
constexpr int LongueurMinimale = 2;   // buffer 0 holds the two-letter words
constexpr int LongueurMaximale = 15;  // buffer 13 the fifteen-letter words

// The fourteen word lists, read once at start-up and kept for the whole run.
extern std::array<std::unique_ptr<TMemoryStream>, NombreListesMots> ListesMots;

// Fourteen empty buffers, in index order.
void CreerListesMots();
// "Bds/2.bd" … "Bds/15.bd" from the working directory, in order of length; the first file
// that cannot be read raises its error and ends the loading there.
void ChargerListesMots();
// Releases the fourteen buffers, in index order.
void LibererListesMots();

// The word-list file of a length, relative to the working directory.
QString NomListeMots(int longueur);
