#pragma once

#include <QString>

class IndexMots;

// Adds the main list of a lists folder (`2.bd` … `15.bd`, one word a line) to an index and builds
// it. A missing or unreadable file raises its file-open error, as at start-up.
void ChargerListesPrincipales(const QString &dossier, IndexMots &index);
