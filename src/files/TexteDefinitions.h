#pragma once

#include <QString>

// The clue text both editors start with: 22 lines, each followed by a line break.
inline QString TexteInitialDefinitions()
{
    return QStringLiteral("HORIZONTALEMENT:\nA-\n") + QString(18, u'\n') + QStringLiteral("VERTICALEMENT:\n1-\n");
}

// The largest clue file a load takes: far beyond the clues of any grid, and small enough for the
// editors to lay it out in about a second even as one single line (their layout time grows with
// the square of a line's length). A larger file is refused as too large.
inline constexpr qint64 TailleMaximaleDefinitions = 256 * 1024;
