#pragma once

#include <QString>

// The clue text both editors start with: 22 lines, each followed by a line break.
inline QString TexteInitialDefinitions()
{
    return QStringLiteral("HORIZONTALEMENT:\nA-\n") + QString(18, u'\n') + QStringLiteral("VERTICALEMENT:\n1-\n");
}

// One rule for the clue text, on every way in (load, paste, import, recovery) and at save, so that
// what is saved can be loaded again and no text reaches an editor that it cannot lay out quickly.
// The editors lay a line out whole at every keystroke, in a time that grows with its length,
// while lines shorter than that cost nothing however many: a line is bounded so that a keystroke
// is painted within 50 ms (bench_definitions), the whole text far beyond the clues of any grid.
inline constexpr qsizetype CaracteresMaximumDefinitions = 1024 * 1024;
inline constexpr qsizetype LigneMaximaleDefinitions = 10000;

// The largest clue file a load reads: a text within the rule takes at most 4 bytes a character
// (a line break written as CR LF in UTF-16), plus a byte-order mark.
inline constexpr qint64 TailleMaximaleDefinitions = 4 * qint64(CaracteresMaximumDefinitions) + 3;

// The clue text brought within the rule, whatever way it came in: every line too long broken
// (CoupureLignes), then, past the whole, the end left out. `avis` says what was done, in French;
// empty when the text kept the rule.
struct DefinitionsAjustees
{
    QString texte;
    QString avis;
    qsizetype laisses = 0;  // characters left out past the whole
};
DefinitionsAjustees AjusterDefinitions(const QString &texte);

// Why the text breaks the rule, in French ("La ligne 3 dépasse 10 000 caractères"), or an empty
// text when it keeps it. Lines are separated by "\n".
QString DepassementDefinitions(const QString &texte);
// The reason for a text past the whole: "Le texte dépasse 1 048 576 caractères".
QString TexteTropLongDefinitions();
