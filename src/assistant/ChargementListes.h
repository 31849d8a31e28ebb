#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class IndexMots;

// Adds the main list of a lists folder (`2.bd` … `15.bd`, one word a line) to an index and builds
// it, each word with its score from the folder's `notes.txt` (missing: every word the default) and
// `mesMots` over them as DictionnaireRecherche::Construire takes it. A missing or unreadable list
// raises its file-open error, as at start-up.
void ChargerListesPrincipales(const QString &dossier, IndexMots &index,
                              const QHash<QByteArray, int> *mesMots = nullptr);
