/*
 * Converts between the program's grid with its clue text and the ipuz JSON format. `EcrireIpuz`
 * numbers the word-starting cells, writes "puzzle" and "solution" row by row, and writes the clues
 * by word when they match the grid, or as "notes" when they don't. `LireIpuz` reads in stages: it
 * checks the root and the dimensions, reads the cells into a `GrilleIpuz`, collects the clues by
 * number, then places them in the template's order. Anything that cannot be carried over becomes a
 * French warning, or a refusal through `Refuser`. `Numerotation` serves both directions, and the
 * reader prefers the file's own cell numbers over it.
 */
#include "Ipuz.h"

#include "AnalyseDefinitions.h"
#include "core/CaseNoire.h"
#include "core/Exception.h"
#include "files/TexteDefinitions.h"
#include "grid/Etiquettes.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const QString Version = QStringLiteral("http://ipuz.org/v2");
const QString GenreMotsCroises = QStringLiteral("http://ipuz.org/crossword#1");
const QString Bloc = QStringLiteral("#");

bool EstVide(const QString &cellule)
{
    return cellule.trimmed().isEmpty();
}

// The standard numbering: every cell that starts a word across or down, in reading order.
QHash<QPair<int, int>, int> Numerotation(const CasesGrille &grille)
{
    // Keys are (column, row), with both counted from 1.
    QHash<QPair<int, int>, int> numeros;
    int suivant = 1;
    for (int l = 1; l <= grille.Lignes(); ++l) {
        for (int c = 1; c <= grille.Colonnes(); ++c) {
            const auto h = grille.EmplacementPar(c, l, Sens::Horizontal);
            const auto v = grille.EmplacementPar(c, l, Sens::Vertical);
            // A cell is numbered when the across word found there starts in its column, or the
            // down word starts in its row. Numbers rise by one in row-then-column order.
            if ((h && h->colonne == c) || (v && v->ligne == l))
                numeros.insert({c, l}, suivant++);
        }
    }
    return numeros;
}

// Clue texts may hold a little HTML.
QString EnHtml(const QString &texte)
{
    // Only escapes. `DepuisHtml` below is its rough inverse for text coming in.
    return texte.toHtmlEscaped();
}

QString DepuisHtml(QString texte)
{
    static const QRegularExpression Balise(QStringLiteral("<[^>]*>"));
    // Tags are stripped first, then entities are decoded. `&amp;` is decoded last, so "&amp;lt;"
    // becomes the literal "&lt;" and not "<".
    texte.remove(Balise);
    texte.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    texte.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    texte.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    texte.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    texte.replace(QStringLiteral("&nbsp;"), QStringLiteral("\u00A0"));
    texte.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return texte;
}

QString Position(int colonne, int ligne)
{
    return QStringLiteral("colonne %1, ligne %2").arg(colonne).arg(ligne);
}

[[noreturn]] void Refuser(const QString &raison)
{
    throw Exception(QStringLiteral("Fichier ipuz refusé : %1.").arg(raison));
}

// The clue text within the editors' rule, as every text that comes in: lines too long broken
// between words, with a warning; a text past the whole is refused, as it could not come in whole.
GrilleIpuz DefinitionsDansLaRegle(GrilleIpuz lue)
{
    // Any part of the text that the adjustment could not keep makes the whole file refused. Lines
    // that were only rewrapped produce a warning.
    DefinitionsAjustees ajuste = AjusterDefinitions(lue.definitions);
    if (ajuste.laisses > 0)
        Refuser(QStringLiteral("définitions trop longues. ") + TexteTropLongDefinitions());
    if (!ajuste.avis.isEmpty())
        lue.avertissements << QStringLiteral("définitions : ") + ajuste.avis;
    lue.definitions = std::move(ajuste.texte);
    return lue;
}

// A solution letter as the lists write it: a capital without accent, ligatures spelt out (so that
// "Œ" takes two cells, as in the lists).
QString LettreSansAccent(const QString &texte)
{
    QString lettres;
    // NFKD splits accented letters into base plus mark, and the marks are dropped: "é" gives "E".
    // Ligatures that NFKD leaves whole are spelt out by the switch, so "œ" gives "OE".
    for (const QChar c : texte.normalized(QString::NormalizationForm_KD)) {
        if (c.isMark())
            continue;
        switch (c.toUpper().unicode()) {
        case u'Œ': lettres += QStringLiteral("OE"); break;
        case u'Æ': lettres += QStringLiteral("AE"); break;
        case u'ß': case u'ẞ': lettres += QStringLiteral("SS"); break;
        case u'Ø': lettres += u'O'; break;
        case u'Ł': lettres += u'L'; break;
        case u'Đ': lettres += u'D'; break;
        default: lettres += c.toUpper();
        }
    }
    return lettres;
}

QString TexteCellule(const QJsonValue &valeur)
{
    if (valeur.isString())
        return valeur.toString();
    // A number becomes its text, so 3 gives "3". By `QJsonValue::toInt`, a non-whole number gives
    // "0".
    if (valeur.isDouble())
        return QString::number(valeur.toInt());
    // Any other JSON type counts as an empty cell.
    return QString();
}

} // namespace

QByteArray EcrireIpuz(const CasesGrille &grille, const QString &definitions, const QString &titre)
{
    const QHash<QPair<int, int>, int> numeros = Numerotation(grille);
    QJsonArray puzzle, solution;
    for (int l = 1; l <= grille.Lignes(); ++l) {
        QJsonArray lignePuzzle, ligneSolution;
        for (int c = 1; c <= grille.Colonnes(); ++c) {
            if (grille.EstNoire(c, l)) {
                // Black cells use the same block mark in both grids, the one declared under
                // "block" below.
                lignePuzzle.append(Bloc);
                ligneSolution.append(Bloc);
                continue;
            }
            // An open cell holds its number, or 0 when no word starts there.
            lignePuzzle.append(numeros.value({c, l}, 0));
            const QString &cellule = grille.Case(c, l);
            // An empty cell is written as JSON null in the solution.
            ligneSolution.append(EstVide(cellule) ? QJsonValue() : QJsonValue(cellule));
        }
        puzzle.append(lignePuzzle);
        solution.append(ligneSolution);
    }

    QJsonObject racine{
        {QStringLiteral("version"), Version},
        {QStringLiteral("kind"), QJsonArray{GenreMotsCroises}},
        {QStringLiteral("origin"), QStringLiteral("Carrix")},
        {QStringLiteral("title"), EnHtml(titre)},
        {QStringLiteral("dimensions"), QJsonObject{{QStringLiteral("width"), grille.Colonnes()},
                                                    {QStringLiteral("height"), grille.Lignes()}}},
        {QStringLiteral("block"), Bloc},
        {QStringLiteral("puzzle"), puzzle},
        {QStringLiteral("solution"), solution},
    };

    // Clues go under "clues" only when they can be matched word by word.
    // `parMot->definitions[i][m]` pairs with `lignes[i].mots[m]`.
    const std::optional<DefinitionsParMot> parMot = AssocierDefinitions(grille, definitions);
    if (parMot) {
        QJsonArray horizontales, verticales;
        for (qsizetype i = 0; i < parMot->lignes.size(); ++i) {
            const LigneModele &ligne = parMot->lignes[i];
            for (qsizetype m = 0; m < ligne.mots.size(); ++m) {
                const Emplacement &mot = ligne.mots[m];
                QJsonObject definition{
                    {QStringLiteral("number"), numeros.value({mot.colonne, mot.ligne})},
                    {QStringLiteral("label"), ligne.etiquette},
                    {QStringLiteral("clue"), EnHtml(parMot->definitions[i][m])},
                    {QStringLiteral("enumeration"), QString::number(mot.longueur)},
                };
                (ligne.sens == Sens::Horizontal ? horizontales : verticales).append(definition);
            }
        }
        racine.insert(QStringLiteral("clues"), QJsonObject{{QStringLiteral("Across"), horizontales},
                                                          {QStringLiteral("Down"), verticales}});
    } else if (!definitions.trimmed().isEmpty()) {
        // Unmatched but non-empty clue text is kept whole under "notes", so nothing is lost.
        racine.insert(QStringLiteral("notes"), EnHtml(definitions));
    }
    // Indented JSON output.
    return QJsonDocument(racine).toJson(QJsonDocument::Indented);
}

namespace {

// The file's root object, once it is known to be JSON of an ipuz crossword.
QJsonObject RacineMotsCroises(const QByteArray &octets)
{
    QJsonParseError erreur;
    const QJsonDocument document = QJsonDocument::fromJson(octets, &erreur);
    // A parse error reports its byte offset in the refusal.
    if (erreur.error != QJsonParseError::NoError)
        Refuser(QStringLiteral("ce n'est pas du JSON valide (erreur à l'octet %1)").arg(erreur.offset));
    if (!document.isObject())
        Refuser(QStringLiteral("le document JSON n'est pas un objet"));
    const QJsonObject racine = document.object();

    // Any version URL with this prefix is accepted, so "v1" and "v2" alike.
    if (!racine.value(QStringLiteral("version")).toString().startsWith(QStringLiteral("http://ipuz.org/v")))
        Refuser(QStringLiteral("la version ipuz (« version ») manque ou est inconnue"));
    const QJsonArray genres = racine.value(QStringLiteral("kind")).toArray();
    bool motsCroises = false;
    QStringList nomsGenres;
    for (const QJsonValue &genre : genres) {
        nomsGenres << genre.toString();
        // Any kind starting with the crossword URL qualifies, whatever follows it.
        motsCroises = motsCroises || genre.toString().startsWith(QStringLiteral("http://ipuz.org/crossword"));
    }
    if (!motsCroises) {
        // With several kinds, they are listed joined as « a», «b », inside the outer quotes.
        Refuser(nomsGenres.isEmpty() ? QStringLiteral("le genre de grille (« kind ») manque")
                                     : QStringLiteral("ce n'est pas une grille de mots croisés (genre « %1 »)")
                                           .arg(nomsGenres.join(QStringLiteral("», «"))));
    }
    return racine;
}

struct DimensionsIpuz
{
    int largeur = 0;
    int hauteur = 0;
};

DimensionsIpuz Dimensions(const QJsonObject &racine)
{
    const QJsonObject dimensions = racine.value(QStringLiteral("dimensions")).toObject();
    // A missing or non-integer size reads as 0 and is refused just below.
    const DimensionsIpuz d{dimensions.value(QStringLiteral("width")).toInt(0),
                           dimensions.value(QStringLiteral("height")).toInt(0)};
    if (d.largeur < 1 || d.hauteur < 1)
        Refuser(QStringLiteral("les dimensions (« dimensions ») manquent ou sont nulles"));
    if (d.largeur > IpuzCotesMaximum || d.hauteur > IpuzCotesMaximum) {
        Refuser(QStringLiteral("la grille fait %1 × %2 cases, Carrix en prend au plus %3 × %3")
                    .arg(d.largeur).arg(d.hauteur).arg(IpuzCotesMaximum));
    }
    return d;
}

void VerifierTableau(const QJsonArray &tableau, const QString &nom, DimensionsIpuz d)
{
    // Needs exactly `hauteur` rows, each an array of exactly `largeur` cells. The later indexing
    // by (l-1, c-1) relies on this.
    bool conforme = tableau.size() == d.hauteur;
    for (qsizetype l = 0; conforme && l < tableau.size(); ++l)
        conforme = tableau[l].isArray() && tableau[l].toArray().size() == d.largeur;
    if (!conforme)
        Refuser(QStringLiteral("le tableau « %1 » ne fait pas %2 lignes de %3 cases").arg(nom).arg(d.hauteur).arg(d.largeur));
}

// The French names of the cell styles Carrix cannot show, each noted once.
void NoterStyles(const QJsonObject &style, QStringList &styles)
{
    static const QHash<QString, QString> Noms{
        {QStringLiteral("shapebg"), QStringLiteral("cercles ou formes dans les cases")},
        {QStringLiteral("barred"), QStringLiteral("barres entre les cases")},
        {QStringLiteral("mark"), QStringLiteral("marques dans les coins")},
        {QStringLiteral("color"), QStringLiteral("couleurs de cases")},
        {QStringLiteral("colour"), QStringLiteral("couleurs de cases")},
        {QStringLiteral("highlight"), QStringLiteral("cases mises en valeur")},
        {QStringLiteral("divided"), QStringLiteral("cases divisées")},
        {QStringLiteral("imagebg"), QStringLiteral("images dans les cases")},
    };
    // Every key is noted, not only the known ones. "color" and "colour" share a name, so
    // `contains` keeps one entry.
    for (auto it = style.begin(); it != style.end(); ++it) {
        const QString nom = Noms.value(it.key(), QStringLiteral("style « %1 »").arg(it.key()));
        if (!styles.contains(nom))
            styles << nom;
    }
}

// The letter of an open cell from the solution: a black cell where the solution puts a block,
// else one capital without accent (or nothing); a rebus is refused.
QString LettreSolution(const QJsonArray &solution, int c, int l, const QString &bloc)
{
    // A missing solution array gives no letter, so the cell stays open and empty. A present one
    // was already checked for size.
    QJsonValue lettre = solution.isEmpty() ? QJsonValue() : solution[l - 1].toArray()[c - 1];
    // A cell given as an object carries its letter under "value".
    if (lettre.isObject())
        lettre = lettre.toObject().value(QStringLiteral("value"));
    const QString brute = TexteCellule(lettre);
    // A block mark in the solution makes the cell black, even where "puzzle" left it open.
    if (brute == bloc)
        return CaseNoire;
    const QString majuscule = LettreSansAccent(brute.trimmed());
    // Any text still longer than one character after the accent removal is refused, the rebus
    // case.
    if (majuscule.size() > 1) {
        Refuser(QStringLiteral("la case %1 contient « %2 », or une case de Carrix ne tient qu'une lettre "
                               "(rebus non pris en charge)").arg(Position(c, l), brute));
    }
    return majuscule;
}

// The cells from "puzzle" and "solution" into `lue`; returns the numbers the file gives its cells.
QHash<QPair<int, int>, int> LireCases(const QJsonObject &racine, DimensionsIpuz d, GrilleIpuz &lue)
{
    // A file may declare its own block mark under "block". Without it, "#" is used.
    const QString bloc = racine.contains(QStringLiteral("block")) ? TexteCellule(racine.value(QStringLiteral("block"))) : Bloc;
    const QJsonArray puzzle = racine.value(QStringLiteral("puzzle")).toArray();
    const QJsonValue valeurSolution = racine.value(QStringLiteral("solution"));
    const QJsonArray solution = valeurSolution.toArray();
    VerifierTableau(puzzle, QStringLiteral("puzzle"), d);
    // The solution is optional. When present, it must have the same shape as the puzzle.
    if (!valeurSolution.isUndefined() && !valeurSolution.isNull())
        VerifierTableau(solution, QStringLiteral("solution"), d);

    lue.cases = CasesGrille(d.largeur, d.hauteur);
    QHash<QPair<int, int>, int> numerosFichier;
    QStringList styles;
    int horsGrille = 0;
    for (int l = 1; l <= d.hauteur; ++l) {
        const QJsonArray lignePuzzle = puzzle[l - 1].toArray();
        for (int c = 1; c <= d.largeur; ++c) {
            QJsonValue cellule = lignePuzzle[c - 1];
            // Object cells give their style for the warnings and their content under "cell".
            if (cellule.isObject()) {
                const QJsonObject objet = cellule.toObject();
                NoterStyles(objet.value(QStringLiteral("style")).toObject(), styles);
                cellule = objet.value(QStringLiteral("cell"));
            }
            if (cellule.isNull() || cellule.isUndefined()) {
                // An omitted cell, outside a shaped grid: the nearest Carrix has is a black cell.
                ++horsGrille;
                lue.cases.FixerCase(c, l, CaseNoire);
                continue;
            }
            const QString texte = TexteCellule(cellule);
            if (texte == bloc) {
                lue.cases.FixerCase(c, l, CaseNoire);
                continue;
            }
            // Only positive numbers count as the file's numbering. "0" or a letter leaves the cell
            // open without a number, and its letter comes from the solution alone.
            bool nombre = false;
            const int numero = texte.toInt(&nombre);
            if (nombre && numero > 0)
                numerosFichier.insert({c, l}, numero);
            lue.cases.FixerCase(c, l, LettreSolution(solution, c, l, bloc));
        }
    }
    if (horsGrille > 0)
        lue.avertissements << QStringLiteral("%1 case(s) hors de la grille, devenues des cases noires").arg(horsGrille);
    for (const QString &style : styles)
        lue.avertissements << style + QStringLiteral(" : non repris");
    return numerosFichier;
}

struct IndicesParNumero
{
    // The labels are kept for across clues alone, since only they decide the roman row labels.
    QHash<int, QString> horizontales, verticales;
    QHash<int, QString> etiquettesHorizontales;
};

// The clues by number in each direction; what cannot be placed is named in the warnings.
IndicesParNumero LireIndices(const QJsonObject &indices, QStringList &avertissements)
{
    IndicesParNumero lus;
    for (auto it = indices.begin(); it != indices.end(); ++it) {
        // The direction is the key's text before any ':' and is case-insensitive, so
        // "Across:Horizontal" counts as across.
        const QString sens = it.key().section(u':', 0, 0).trimmed().toLower();
        if (sens != QStringLiteral("across") && sens != QStringLiteral("down")) {
            avertissements << QStringLiteral("définitions « %1 » : non reprises (seuls Across et Down le sont)").arg(it.key());
            continue;
        }
        const bool horizontal = sens == QStringLiteral("across");
        QHash<int, QString> &cible = horizontal ? lus.horizontales : lus.verticales;
        for (const QJsonValue &valeur : it.value().toArray()) {
            int numero = 0;
            QString texte, etiquette;
            // A clue is either a [number, text] pair or an object. The number may be written as a
            // string or as a number.
            if (valeur.isArray()) {
                const QJsonArray paire = valeur.toArray();
                numero = TexteCellule(paire.at(0)).toInt();
                texte = paire.at(1).toString();
            } else if (valeur.isObject()) {
                const QJsonObject objet = valeur.toObject();
                numero = TexteCellule(objet.value(QStringLiteral("number"))).toInt();
                texte = objet.value(QStringLiteral("clue")).toString();
                etiquette = objet.value(QStringLiteral("label")).toString();
            }
            if (numero <= 0) {
                avertissements << QStringLiteral("définition sans numéro : « %1 » non reprise").arg(DepuisHtml(texte));
                continue;
            }
            // When a number repeats in one direction, the later clue replaces the earlier one.
            // Whitespace is collapsed to single spaces.
            cible.insert(numero, DepuisHtml(texte).simplified());
            if (horizontal && !etiquette.isEmpty())
                lus.etiquettesHorizontales.insert(numero, etiquette);
        }
    }
    return lus;
}

// The clue text in the template's order for the grid read; the clues left over are counted in
// the warnings.
QString DefinitionsDuModele(const CasesGrille &cases, const QHash<QPair<int, int>, int> &numerosFichier,
                            IndicesParNumero indices, QStringList &avertissements)
{
    // A word's number: the file's own where it gives one, the standard one otherwise.
    const QHash<QPair<int, int>, int> standard = Numerotation(cases);
    const auto numeroMot = [&](const Emplacement &mot) {
        // A word is looked up by its starting cell, as are the file's numbers.
        return numerosFichier.value({mot.colonne, mot.ligne}, standard.value({mot.colonne, mot.ligne}));
    };
    // Rows labelled I, II, III… in the file stay so.
    bool romains = !indices.etiquettesHorizontales.isEmpty();
    // The roman labels are kept only if every across label the file gives equals the label the
    // template gives that row. One mismatch falls back to the other labelling.
    for (const LigneModele &ligne : LignesModele(cases, true)) {
        if (ligne.sens != Sens::Horizontal)
            continue;
        for (const Emplacement &mot : ligne.mots) {
            const auto etiquette = indices.etiquettesHorizontales.constFind(numeroMot(mot));
            if (etiquette != indices.etiquettesHorizontales.cend() && *etiquette != ligne.etiquette)
                romains = false;
        }
    }
    const QList<LigneModele> lignes = LignesModele(cases, romains);
    QList<QStringList> definitions;
    for (const LigneModele &ligne : lignes) {
        // `take` removes each clue as it is placed, so what remains afterwards counts as orphaned.
        // A word with no clue gets an empty text.
        QHash<int, QString> &source = ligne.sens == Sens::Horizontal ? indices.horizontales : indices.verticales;
        QStringList textes;
        for (const Emplacement &mot : ligne.mots)
            textes << source.take(numeroMot(mot));
        definitions << textes;
    }
    const int orphelines = int(indices.horizontales.size() + indices.verticales.size());
    if (orphelines > 0)
        avertissements << QStringLiteral("%1 définition(s) sans mot dans la grille : non reprises").arg(orphelines);
    return ComposerDefinitions(lignes, definitions);
}

} // namespace

GrilleIpuz LireIpuz(const QByteArray &octets)
{
    // The stages run in order: the root and the dimensions must be valid before the cells are
    // read, and the cells before the clues are placed.
    const QJsonObject racine = RacineMotsCroises(octets);
    const DimensionsIpuz dimensions = Dimensions(racine);
    GrilleIpuz lue;
    const QHash<QPair<int, int>, int> numerosFichier = LireCases(racine, dimensions, lue);
    lue.titre = DepuisHtml(racine.value(QStringLiteral("title")).toString());
    IndicesParNumero indices = LireIndices(racine.value(QStringLiteral("clues")).toObject(), lue.avertissements);

    const QString notes = DepuisHtml(racine.value(QStringLiteral("notes")).toString());
    if (indices.horizontales.isEmpty() && indices.verticales.isEmpty()) {
        // With no placed clues, the file's notes become the text. Without notes either, a blank
        // template for the grid is used.
        lue.definitions = notes.isEmpty() ? ModeleDefinitions(lue.cases, false) : notes;
        return DefinitionsDansLaRegle(std::move(lue));
    }
    lue.definitions = DefinitionsDuModele(lue.cases, numerosFichier, std::move(indices), lue.avertissements);
    if (!notes.isEmpty())
        lue.avertissements << QStringLiteral("notes du fichier : non reprises");
    return DefinitionsDansLaRegle(std::move(lue));
}
