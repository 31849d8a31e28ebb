/*
 * Checks a clue text against the grid's rows and columns. LireDefinitions first checks the text's
 * shape and splits it into labelled lines. Analyser then picks letter or Roman row labels and lets
 * ComparerSens match each direction's lines to the lines the grid expects, collecting findings.
 * AssocierDefinitions and VerifierDefinitions each run the whole analysis and keep one half of the
 * result. BilanDefinitions sums what the findings count.
 */
#include "AnalyseDefinitions.h"

#include "core/CasesGrille.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The "s" is added only above one, so Pluriel(0, "mot") gives "0 mot".
QString Pluriel(qsizetype n, const QString &mot)
{
    return QString::number(n) + u' ' + mot + (n > 1 ? QStringLiteral("s") : QString());
}

// A 41-character line becomes its first 40 characters followed by "…".
QString Extrait(const QString &ligne)
{
    return ligne.size() > 40 ? ligne.left(40) + QStringLiteral("…") : ligne;
}

// parMot is filled only when no finding other than a placeholder was made.
struct Analyse
{
    std::optional<DefinitionsParMot> parMot;
    QList<ConstatDefinitions> constats;
};

// The counts and position fields keep their defaults of zero, none and false.
ConstatDefinitions Constat(const QString &texte, int ligneTexte)
{
    ConstatDefinitions constat;
    constat.texte = texte;
    constat.ligneTexte = ligneTexte;
    return constat;
}

// Compares the lines of one direction with the lines the grid calls for.
void ComparerSens(const QList<LigneModele> &attendues, const QList<LigneDefinitions> &lues, Sens sens,
                  QList<ConstatDefinitions> &ecarts, QList<ConstatDefinitions> &aEcrire, QList<QStringList> &definitions)
{
    const QString nomSens = sens == Sens::Horizontal ? QStringLiteral("Horizontalement")
                                                     : QStringLiteral("Verticalement");
    const QString nomLigne = sens == Sens::Horizontal ? QStringLiteral("ligne") : QStringLiteral("colonne");
    // For a row labelled D this gives "Horizontalement, ligne D : ".
    const auto prefixe = [&](const QString &etiquette) {
        return nomSens + QStringLiteral(", ") + nomLigne + u' ' + etiquette + QStringLiteral(" : ");
    };

    // In this first pass each label keeps its first line. Any later line with the same label is
    // reported once, counted as one line too many, and ignored from then on.
    QHash<QString, qsizetype> parEtiquette;
    for (qsizetype i = 0; i < lues.size(); ++i) {
        const auto deja = parEtiquette.constFind(lues[i].etiquette);
        if (deja != parEtiquette.cend()) {
            ConstatDefinitions constat = Constat(prefixe(lues[i].etiquette)
                                                     + QStringLiteral("écrite deux fois (lignes %1 et %2 du texte).")
                                                           .arg(lues[*deja].numeroTexte).arg(lues[i].numeroTexte),
                                                 lues[i].numeroTexte);
            constat.lignesEnTrop = 1;
            ecarts << constat;
            continue;
        }
        parEtiquette.insert(lues[i].etiquette, i);
    }

    // These are the labels the grid expects in this direction; the last pass uses them to find
    // lines with no words.
    QHash<QString, bool> connues;
    for (const LigneModele &attendue : attendues) {
        // The expected lines hold both directions, so each call keeps only its own.
        if (attendue.sens != sens)
            continue;
        connues.insert(attendue.etiquette, true);
        const qsizetype mots = attendue.mots.size();
        const auto trouvee = parEtiquette.constFind(attendue.etiquette);
        if (trouvee == parEtiquette.cend()) {
            ConstatDefinitions constat = Constat(
                prefixe(attendue.etiquette)
                    + QStringLiteral("absente du texte (%1 dans la grille).").arg(Pluriel(mots, QStringLiteral("mot"))),
                0);
            if (!attendue.mots.isEmpty())
                constat.emplacement = attendue.mots.front();
            constat.aEcrire = int(mots);
            ecarts << constat;
            // definitions gets one list per expected line of this direction, in the order of
            // attendues, and an empty list for a missing line.
            definitions.append(QStringList());
            continue;
        }
        const LigneDefinitions &lue = lues[*trouvee];
        // Three clues for two words gives "3 définitions pour 2 mots.", with aEcrire 0 and
        // definitionsEnTrop 1. One clue for two words gives aEcrire 1 instead.
        if (lue.definitions.size() != mots) {
            ConstatDefinitions constat = Constat(
                prefixe(attendue.etiquette)
                    + QStringLiteral("%1 pour %2.").arg(Pluriel(lue.definitions.size(), QStringLiteral("définition")),
                                                       Pluriel(mots, QStringLiteral("mot"))),
                lue.numeroTexte);
            constat.aEcrire = int(std::max<qsizetype>(0, mots - lue.definitions.size()));
            constat.definitionsEnTrop = int(std::max<qsizetype>(0, lue.definitions.size() - mots));
            ecarts << constat;
        }
        // Only clues that have a word are checked for the placeholder, numbered from 1. Extra
        // clues are already counted above.
        for (qsizetype d = 0; d < lue.definitions.size() && d < mots; ++d) {
            if (lue.definitions[d] == DefinitionAEcrire) {
                ConstatDefinitions constat = Constat(
                    prefixe(attendue.etiquette) + QStringLiteral("définition %1 encore à écrire.").arg(d + 1), lue.numeroTexte);
                constat.debut = lue.debuts[d];
                constat.longueur = int(lue.definitions[d].size());
                constat.aEcrire = 1;
                aEcrire << constat;
            }
        }
        // Every clue read is appended, extras included. The list is kept only when there were no
        // differences, and then the counts match.
        definitions.append(lue.definitions);
    }
    for (qsizetype i = 0; i < lues.size(); ++i) {
        // The value test reports a duplicated label only at its first line, since its other lines
        // were counted in the first pass.
        if (!connues.contains(lues[i].etiquette) && parEtiquette.value(lues[i].etiquette) == i) {
            ConstatDefinitions constat =
                Constat(prefixe(lues[i].etiquette) + QStringLiteral("aucun mot dans la grille."), lues[i].numeroTexte);
            constat.lignesEnTrop = 1;
            ecarts << constat;
        }
    }
}

// Counts the read lines whose label names an expected horizontal line. The break stops one line
// from counting twice when that label is expected more than once.
int Correspondances(const QList<LigneModele> &attendues, const QList<LigneDefinitions> &lues)
{
    int n = 0;
    for (const LigneDefinitions &lue : lues) {
        for (const LigneModele &attendue : attendues) {
            if (attendue.sens == Sens::Horizontal && attendue.etiquette == lue.etiquette) {
                ++n;
                break;
            }
        }
    }
    return n;
}

Analyse Analyser(const CasesGrille &grille, const QString &texte)
{
    Analyse analyse;
    const DefinitionsLues lues = LireDefinitions(texte);
    // A text of the wrong shape gives a single finding marked horsModele and no clues by word.
    if (!lues.conformes) {
        ConstatDefinitions constat = Constat(QStringLiteral("Le texte ne suit pas le modèle : %1.").arg(lues.ecart),
                                             lues.ligneEcart);
        constat.horsModele = true;
        analyse.constats << constat;
        return analyse;
    }
    // Letters and Roman numerals share capitals (C, D, I…): the rows are read in the labelling
    // under which more of the text's labels name a row with words, letters when both tie.
    QList<LigneModele> lignes = LignesModele(grille, false);
    bool romains = false;
    const QList<LigneModele> lignesRomaines = LignesModele(grille, true);
    if (Correspondances(lignesRomaines, lues.horizontalement) > Correspondances(lignes, lues.horizontalement)) {
        lignes = lignesRomaines;
        romains = true;
    }

    QList<ConstatDefinitions> ecarts, aEcrire;
    QList<QStringList> definitions;
    // Rows are compared before columns into the same lists, so definitions holds the row lists
    // first.
    ComparerSens(lignes, lues.horizontalement, Sens::Horizontal, ecarts, aEcrire, definitions);
    ComparerSens(lignes, lues.verticalement, Sens::Vertical, ecarts, aEcrire, definitions);
    // Clues still to write do not prevent the match by word; only differences do.
    if (ecarts.isEmpty())
        analyse.parMot = DefinitionsParMot{romains, lignes, definitions};
    // Differences come before the clues still to write.
    analyse.constats = ecarts + aEcrire;
    return analyse;
}

// Where the reading of a clue text stands: before the first heading, or under one of them.
enum class Partie { Avant, Horizontal, Vertical };

// What is wrong with a heading met at that point of the text, or nothing.
QString EcartTitre(bool horizontal, Partie partie, int numero)
{
    // A horizontal heading is accepted only before anything else.
    if (horizontal && partie != Partie::Avant)
        return QStringLiteral("« %1 » en double ou après « %2 » (ligne %3)")
            .arg(TitreHorizontalement, TitreVerticalement)
            .arg(numero);
    // A vertical heading is accepted only right after the horizontal part.
    if (!horizontal && partie != Partie::Horizontal)
        return partie == Partie::Avant
            ? QStringLiteral("« %1 » avant « %2 » (ligne %3)").arg(TitreVerticalement, TitreHorizontalement).arg(numero)
            : QStringLiteral("« %1 » en double (ligne %2)").arg(TitreVerticalement).arg(numero);
    return QString();
}

// A labelled line split into its clues, each with where it starts in the line as written.
LigneDefinitions LigneEtiquetee(const QString &brute, const QRegularExpressionMatch &etiquetee, int numero)
{
    static const QRegularExpression Separateur(QStringLiteral("\\s+[–—-]\\s+"));

    // The line starts with its label and line number and no clues. A label on its own returns it
    // like that.
    LigneDefinitions lue{etiquetee.captured(1), {}, numero, {}};
    const QString suite = etiquetee.captured(2);
    if (suite.isEmpty())
        return lue;
    // The line was trimmed of its leading blanks, and the label's pattern takes those before the clue.
    qsizetype blancs = 0;
    while (brute.at(blancs).isSpace())
        ++blancs;
    // For "  D. Foo" the blanks count is 2 and capture 2 starts at 3 of the trimmed line, so the
    // clues begin at 5.
    const int debutSuite = int(blancs + etiquetee.capturedStart(2));
    qsizetype debut = 0;
    // Adds the piece from debut to fin, trimmed, with the position of its first non-blank
    // character. In "Un – Deux" the separator spans 2 to 5, so "Un" starts at 0 and "Deux" at 5,
    // each counted from debutSuite.
    const auto ajouter = [&](qsizetype fin) {
        qsizetype premier = debut;
        while (premier < fin && suite.at(premier).isSpace())
            ++premier;
        lue.definitions << suite.mid(debut, fin - debut).trimmed();
        lue.debuts << debutSuite + int(premier);
    };
    // The separator needs blanks on both sides, so the hyphen in "porte-clé" does not split a
    // clue.
    for (QRegularExpressionMatchIterator it = Separateur.globalMatch(suite); it.hasNext();) {
        const QRegularExpressionMatch separateur = it.next();
        ajouter(separateur.capturedStart());
        debut = separateur.capturedEnd();
    }
    // This is the piece after the last separator, or the whole rest of the line when there is
    // none.
    ajouter(suite.size());
    return lue;
}

} // namespace

DefinitionsLues LireDefinitions(const QString &texte)
{
    // The case does not matter and the colon is optional, so "Horizontalement" alone is a heading.
    static const QRegularExpression Titre(QStringLiteral("^(HORIZONTALEMENT|VERTICALEMENT)\\s*:?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Row labels are 1 to 9 capitals only; column labels below are 1 to 4 digits.
    static const QRegularExpression EtiquetteLigne(QStringLiteral("^([A-Z]{1,9})\\s*[.-]\\s*(.*)$"));
    static const QRegularExpression EtiquetteColonne(QStringLiteral("^([0-9]{1,4})\\s*[.-]\\s*(.*)$"));

    DefinitionsLues lues;
    Partie partie = Partie::Avant;
    // Lines may end in CR LF, CR or LF alike.
    const QStringList lignes = texte.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString ligne = lignes[i].trimmed();
        const int numero = int(i + 1);
        // Set before each line so that any early return points at it.
        lues.ligneEcart = numero;
        if (ligne.isEmpty())
            continue;
        const QRegularExpressionMatch titre = Titre.match(ligne);
        if (titre.hasMatch()) {
            const bool horizontal = titre.captured(1).compare(QStringLiteral("HORIZONTALEMENT"), Qt::CaseInsensitive) == 0;
            lues.ecart = EcartTitre(horizontal, partie, numero);
            if (!lues.ecart.isEmpty())
                return lues;
            partie = horizontal ? Partie::Horizontal : Partie::Vertical;
            continue;
        }
        // Any line that is not blank comes before the first heading.
        if (partie == Partie::Avant) {
            lues.ecart = QStringLiteral("la ligne %1 (« %2 ») précède « %3 »").arg(numero).arg(Extrait(ligne), TitreHorizontalement);
            return lues;
        }
        const QRegularExpressionMatch etiquetee = (partie == Partie::Horizontal ? EtiquetteLigne : EtiquetteColonne)
                                                      .match(ligne);
        if (!etiquetee.hasMatch()) {
            lues.ecart = QStringLiteral("la ligne %1 (« %2 ») ne commence pas par %3")
                             .arg(numero)
                             .arg(Extrait(ligne),
                                  partie == Partie::Horizontal
                                      ? QStringLiteral("l'étiquette d'une ligne (A., B.… ou I., II.…)")
                                      : QStringLiteral("le numéro d'une colonne (1., 2.…)"));
            return lues;
        }
        (partie == Partie::Horizontal ? lues.horizontalement : lues.verticalement)
            .append(LigneEtiquetee(lignes[i], etiquetee, numero));
    }
    // From here a part is missing at the end, which has no line. A text with only blank lines ends
    // here reporting the horizontal heading missing.
    lues.ligneEcart = 0;
    if (partie == Partie::Avant) {
        lues.ecart = QStringLiteral("« %1 » manque").arg(TitreHorizontalement);
        return lues;
    }
    if (partie == Partie::Horizontal) {
        lues.ecart = QStringLiteral("« %1 » manque").arg(TitreVerticalement);
        return lues;
    }
    lues.conformes = true;
    return lues;
}

// Each call runs the full analysis, so calling both functions reads the text twice.
std::optional<DefinitionsParMot> AssocierDefinitions(const CasesGrille &grille, const QString &texte)
{
    return Analyser(grille, texte).parMot;
}

QList<ConstatDefinitions> VerifierDefinitions(const CasesGrille &grille, const QString &texte)
{
    return Analyser(grille, texte).constats;
}

QString BilanDefinitions(const QList<ConstatDefinitions> &constats)
{
    int aEcrire = 0, definitionsEnTrop = 0, lignesEnTrop = 0;
    for (const ConstatDefinitions &constat : constats) {
        // A finding about the shape returns this phrase at once; other counts are not shown.
        if (constat.horsModele)
            return QStringLiteral("le texte ne suit pas le modèle");
        aEcrire += constat.aEcrire;
        definitionsEnTrop += constat.definitionsEnTrop;
        lignesEnTrop += constat.lignesEnTrop;
    }
    QStringList parties;
    if (aEcrire)
        parties << Pluriel(aEcrire, QStringLiteral("définition")) + QStringLiteral(" à écrire");
    if (definitionsEnTrop)
        parties << Pluriel(definitionsEnTrop, QStringLiteral("définition")) + QStringLiteral(" en trop");
    if (lignesEnTrop)
        parties << Pluriel(lignesEnTrop, QStringLiteral("ligne")) + QStringLiteral(" en trop");
    // With no findings, or findings that add nothing, this is the empty string.
    return parties.join(QStringLiteral(", "));
}
