#pragma once

#include "atelier/BaseDefinitions.h"

#include <QString>

#include <atomic>
#include <functional>

// "Indexer un dossier…": the grid files of a folder and its subfolders paired with their clue
// files, and each pair's clues put in the base. A clue file is paired with a grid whose template it
// follows line for line (same labels, same number of clues on each line); of several such, the one
// whose name shares the longest start with the grid's. Unreadable files and files that are neither
// are passed over.
class IndexationDossier
{
public:
    struct Bilan
    {
        int fichiers = 0;    // files read
        int grilles = 0;     // grids with their clues found
        int definitions = 0; // clues put in the base
        bool arrete = false;
    };
    // Files read so far, out of the folder's.
    using Progression = std::function<void(int fait, int total)>;

    // Raises the base's error; the pairs recorded before it stay.
    static Bilan Indexer(const QString &dossier, BaseDefinitions &base, const std::atomic<bool> &arret,
                         const Progression &progression = {});
};
