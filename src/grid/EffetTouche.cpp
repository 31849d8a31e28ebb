#include "EffetTouche.h"

#include "CaseNoire.h"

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

} // namespace

EffetTouche RelacherTouche(const QString &texte, int touche, int sensEcriture, int colonne, int ligne,
                           int colCount, int rowCount)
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
    else if (touche < ToucheA || touche > ToucheZ)
        return effet;
    else
        effet.texte = CapitalesAsciiSeulement(lu);
    // At the last column or row the cursor steps back, so typing on alternates between the last two;
    // never back onto the label column or row: in a grid one cell wide or high it stays.
    const bool horizontal = sensEcriture == 1;
    const int depuis = horizontal ? colonne : ligne;
    const int count = horizontal ? colCount : rowCount;
    const int vers = depuis < count - 1 ? depuis + 1 : depuis - 1;
    if (vers < 1)
        return effet;
    effet.avance = horizontal ? EffetTouche::Avance::Colonne : EffetTouche::Avance::Ligne;
    effet.vers = vers;
    return effet;
}
