#include "EffetTouche.h"

#include "core/CaseNoire.h"

namespace {

constexpr int ToucheA = 65;
constexpr int ToucheZ = 90;

// Characters as the user sees them: a pair of surrogates is one character.
qsizetype NombreCaracteres(const QString &texte)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < texte.size(); ++i)
        if (!(texte[i].isLowSurrogate() && i > 0 && texte[i - 1].isHighSurrogate()))
            ++n;
    return n;
}

// Only a to z become capitals: accented letters stay as typed.
QString CapitalesAsciiSeulement(QString texte)
{
    for (QChar &c : texte)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return texte;
}

// The plain capital of each letter that has one; anything else stays as typed.
QString CapitalesSansAccents(QString texte)
{
    for (QChar &c : texte)
        if (const std::optional<QChar> capitale = CapitaleSansAccent(c))
            c = *capitale;
    return texte;
}

// A letter key: A to Z, and with the accents taken off, the key of an accented letter too (a Qt key
// code below the special keys is the character's capital).
bool ToucheLettre(int touche, bool sansAccents)
{
    if (touche >= ToucheA && touche <= ToucheZ)
        return true;
    return sansAccents && touche > 0 && touche <= 0xFFFF && CapitaleSansAccent(QChar(touche)).has_value();
}

} // namespace

std::optional<QChar> CapitaleSansAccent(QChar c)
{
    if (!c.isLetter())
        return std::nullopt;
    // The canonical decomposition puts the base letter first and the accents after it.
    const QChar base = QString(c).normalized(QString::NormalizationForm_D).front().toUpper();
    if (base < u'A' || base > u'Z')
        return std::nullopt;
    return base;
}

std::optional<int> CaseSuivante(int depuis, int count, bool sauter, const std::function<bool(int)> &estNoire)
{
    const int pas = depuis < count - 1 ? 1 : -1;
    int vers = depuis + pas;
    while (sauter && vers >= 1 && vers < count && estNoire(vers))
        vers += pas;
    if (vers < 1 || vers >= count)
        return std::nullopt;
    return vers;
}

EffetTouche RelacherTouche(const QString &texte, int touche, int sensEcriture, int colonne, int ligne,
                           int colCount, int rowCount, const OptionsSaisie &options, const EstCaseNoire &caseNoire)
{
    EffetTouche effet;
    // Delete empties the cell as a double click does; the cursor stays.
    if (touche == Qt::Key_Delete) {
        effet.texte = QStringLiteral(" ");
        return effet;
    }
    // Two keys pressed before the first came up leave two characters: the cell is emptied.
    if (NombreCaracteres(texte) > 1)
        effet.texte = QStringLiteral(" ");
    const QString lu = effet.texte.value_or(texte);
    // The cell's text decides, not the key: any release finds a "$" left by the editor.
    if (lu == u"$")
        effet.texte = CaseNoire;
    else if (!ToucheLettre(touche, options.sansAccents))
        return effet;
    else
        effet.texte = options.sansAccents ? CapitalesSansAccents(lu) : CapitalesAsciiSeulement(lu);
    // At the last column or row the cursor steps back, so typing on alternates between the last two;
    // never back onto the label column or row: in a grid one cell wide or high it stays.
    const bool horizontal = sensEcriture == 1;
    const std::optional<int> vers =
        CaseSuivante(horizontal ? colonne : ligne, horizontal ? colCount : rowCount, options.sauterCasesNoires,
                     [&](int i) { return horizontal ? caseNoire(i, ligne) : caseNoire(colonne, i); });
    if (!vers)
        return effet;
    effet.avance = horizontal ? EffetTouche::Avance::Colonne : EffetTouche::Avance::Ligne;
    effet.vers = *vers;
    return effet;
}

QString FrappeCase::Taper(const QString &cellule, bool enCours, const QString &tape)
{
    return enCours ? cellule + tape : tape;
}

QString FrappeCase::Effacer(const QString &cellule)
{
    const bool paire = cellule.size() >= 2 && cellule.back().isLowSurrogate()
        && cellule.at(cellule.size() - 2).isHighSurrogate();
    QString texte = cellule;
    texte.chop(paire ? 2 : 1);
    return texte;
}
