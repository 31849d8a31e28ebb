#pragma once

#include <QString>

// The clue text both editors start with: 22 lines, each followed by a line break.
inline QString TexteInitialDefinitions()
{
    return QStringLiteral("HORIZONTALEMENT:\nA-\n") + QString(18, u'\n') + QStringLiteral("VERTICALEMENT:\n1-\n");
}
