#pragma once

#include <QString>

#include <optional>

// What releasing a key in the grid does to the current cell and to the cursor.
struct EffetTouche
{
    enum class Avance { Aucune, Colonne, Ligne };

    std::optional<QString> texte;   // the text written into the current cell, if any
    Avance avance = Avance::Aucune; // which coordinate of the current cell changes, if any
    int vers = 0;                   // its new value
};

// The release of the key `touche` (a Qt key code: 65 to 90 for the letter keys A to Z) while the current cell
// (colonne, ligne) holds `texte`, in a grid of colCount × rowCount cells counting the fixed ones.
// sensEcriture 1 writes left to right, any other value top to bottom.
EffetTouche RelacherTouche(const QString &texte, int touche, int sensEcriture, int colonne, int ligne,
                           int colCount, int rowCount);
