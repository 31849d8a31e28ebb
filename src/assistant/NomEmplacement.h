#pragma once

#include <QString>

struct Emplacement;

// A word place as the grid's labels name it: "A 3-9" for row A from column 3 to 9, "5 B-H" for
// column 5 from row B to H (a row past Z by its number).
QString NomEmplacement(const Emplacement &emplacement);
