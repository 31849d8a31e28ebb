/*
 * Checks the bytes of an ipuz crossword against the format's rules, using only Qt's JSON classes,
 * and returns one text for each fault found. It checks the version and kind first, then the
 * dimensions, and stops there if they are unusable. Next it checks the shapes of the puzzle and
 * solution arrays and scans the cells in reading order. That scan checks blocks and numbering and
 * records which numbers start a word across and which start one down. Finally each clue is checked
 * against those two sets, so the clue checks depend on the scan having run.
 */
#include "ReglesIpuz.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

QStringList ReglesIpuz(const QByteArray &octets)
{
    QStringList fautes;
    QJsonParseError erreur;
    // A parse failure still yields an empty object; the error code checked next is what turns it
    // into the single fault "not JSON".
    const QJsonObject racine = QJsonDocument::fromJson(octets, &erreur).object();
    if (erreur.error != QJsonParseError::NoError)
        return {QStringLiteral("not JSON")};
    if (racine.value("version").toString() != QStringLiteral("http://ipuz.org/v2"))
        fautes << "version";
    if (!racine.value("kind").toArray().contains(QJsonValue("http://ipuz.org/crossword#1")))
        fautes << "kind";
    const QJsonObject dimensions = racine.value("dimensions").toObject();
    // The default of -1 makes a missing or non-integer width or height fail the test below, just
    // as zero does.
    const int largeur = dimensions.value("width").toInt(-1), hauteur = dimensions.value("height").toInt(-1);
    // Returns early because every check after this indexes the arrays by these sizes.
    if (largeur < 1 || hauteur < 1)
        return fautes << "dimensions";
    // An absent "block" field counts as "#".
    const QString bloc = racine.value("block").toString("#");
    // Returns the array only when it has exactly hauteur rows of largeur entries each, and
    // otherwise logs the fault and returns an empty array. For example, width 3 and height 2 need
    // [[x,x,x],[x,x,x]].
    const auto forme = [&](const char *nom) {
        const QJsonArray lignes = racine.value(nom).toArray();
        bool bonne = lignes.size() == hauteur;
        for (const QJsonValue &ligne : lignes)
            bonne = bonne && ligne.toArray().size() == largeur;
        if (!bonne)
            fautes << QStringLiteral("%1 does not match dimensions").arg(nom);
        return bonne ? lignes : QJsonArray();
    };
    const QJsonArray puzzle = forme("puzzle");
    const QJsonArray solution = forme("solution");
    // An empty result means a wrong shape, and the scan below would index out of range, so the
    // faults so far are all that is returned.
    if (puzzle.isEmpty() || solution.isEmpty())
        return fautes;
    // Places off the grid count as black, so a grid edge starts a word. The variant conversion
    // turns a number cell such as 5 into "5", which never equals the block text.
    const auto noire = [&](int c, int l) {
        return c < 0 || l < 0 || c >= largeur || l >= hauteur || puzzle[l].toArray()[c].toVariant().toString() == bloc;
    };
    // The next number expected in reading order; it only grows when a cell starts a word.
    int attendu = 1;
    QSet<int> debutsH, debutsV;
    for (int l = 0; l < hauteur; ++l) {
        for (int c = 0; c < largeur; ++c) {
            const QJsonValue cellule = puzzle[l].toArray()[c];
            const bool estBloc = noire(c, l);
            // The solution entry is read with toString, so a non-string entry gives an empty text
            // and counts as open.
            if (estBloc != (solution[l].toArray()[c].toString() == bloc))
                fautes << QStringLiteral("block mismatch at %1,%2").arg(c).arg(l);
            if (estBloc)
                continue;
            // The fault is logged but the scan goes on; toInt then reads such a cell as 0.
            if (!cellule.isDouble())
                fautes << QStringLiteral("cell %1,%2 is neither block nor number").arg(c).arg(l);
            // A word starts where the previous place is black and the next is open, so a lone open
            // cell starts nothing. For example, in row "# A B" the cell A has a block at its left
            // and B at its right, so it starts a word across.
            const bool h = noire(c - 1, l) && !noire(c + 1, l);
            const bool v = noire(c, l - 1) && !noire(c, l + 1);
            const int numero = cellule.toInt();
            // A cell that starts both an across and a down word takes one number, which goes into
            // both sets.
            if (h || v) {
                if (numero != attendu)
                    fautes << QStringLiteral("cell %1,%2 numbered %3, expected %4").arg(c).arg(l).arg(numero).arg(attendu);
                if (h) debutsH << attendu;
                if (v) debutsV << attendu;
                ++attendu;
            } else if (numero != 0) {
                fautes << QStringLiteral("cell %1,%2 numbered but starts no word").arg(c).arg(l);
            }
        }
    }
    const QJsonObject indices = racine.value("clues").toObject();
    for (auto it = indices.begin(); it != indices.end(); ++it) {
        // Only the part before the first ':' names the direction, so "Across:Horizontal" counts as
        // Across.
        const QString sens = it.key().section(u':', 0, 0);
        if (sens != "Across" && sens != "Down") {
            fautes << "clue direction " + it.key();
            continue;
        }
        // A non-array list gives an empty array below, so its clues add no further faults.
        if (!it.value().isArray())
            fautes << "clue list is not an array";
        for (const QJsonValue &indice : it.value().toArray()) {
            int numero = 0;
            bool texte = false;
            // A clue is either [number, text] or {"number": n, "clue": text}; any other value
            // reads as number 0 with no text.
            if (indice.isArray()) {
                numero = indice.toArray().at(0).toInt();
                texte = indice.toArray().at(1).isString();
            } else {
                numero = indice.toObject().value("number").toInt();
                texte = indice.toObject().value("clue").isString();
            }
            // The number must have started a word in the clue's own direction during the scan
            // above.
            if (!texte || !(sens == "Across" ? debutsH : debutsV).contains(numero))
                fautes << QStringLiteral("bad %1 clue %2").arg(sens).arg(numero);
        }
    }
    return fautes;
}

