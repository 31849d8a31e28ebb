/*
 * Turns a Littré article's markup into the HTML shown in the workbench. A few styling tags are
 * kept, coloured spans become styles, and other tags are dropped. A single pass walks the text
 * line by line and tag by tag and counts the numbered senses. When more senses than sensMontres
 * appear, the output stops at the first extra one, the tags open there are closed, and the number
 * of hidden senses is reported.
 */
#include "RenduLittre.h"

#include <QList>
#include <QRegularExpression>

namespace {
// The Littré marks its parts by colour: quotations, their authors, their references.
QString Ouverture(const QString &balise, const QString &attributs, QString &fermeture)
{
    // Only a span's foreground colour decides its style, compared in upper case; any other colour
    // gives no tag and an empty closing, so the span's text shows plain.
    static const QRegularExpression Couleur(QStringLiteral("foreground=\"([^\"]*)\""));
    if (balise == QStringLiteral("span")) {
        const QString couleur = Couleur.match(attributs).captured(1).toUpper();
        if (couleur == QStringLiteral("#0000CD")) {
            fermeture = QStringLiteral("</i>");
            return QStringLiteral("<i>");
        }
        if (couleur == QStringLiteral("#B22222")) {
            fermeture = QStringLiteral("</span>");
            return QStringLiteral("<span style=\"font-variant:small-caps\">");
        }
        if (couleur == QStringLiteral("#556B2F")) {
            fermeture = QStringLiteral("</span>");
            return QStringLiteral("<span style=\"color:#555555\">");
        }
        fermeture = QString();
        return QString();
    }
    // Kept tags are written again without their attributes; any other tag gets an empty closing,
    // so its end tag adds nothing.
    static const QStringList Gardees = {QStringLiteral("b"),   QStringLiteral("i"),   QStringLiteral("u"),
                                        QStringLiteral("sup"), QStringLiteral("sub"), QStringLiteral("small"),
                                        QStringLiteral("big"), QStringLiteral("tt")};
    if (!Gardees.contains(balise)) {
        fermeture = QString();
        return QString();
    }
    fermeture = QStringLiteral("</%1>").arg(balise);
    return QStringLiteral("<%1>").arg(balise);
}

// Text between tags: already escaped in the markup, except a stray "&" or ">".
QString Texte(QStringView texte)
{
    // An "&" that starts an entity such as "&amp;" or "&#233;" is kept, and any other "&" is
    // escaped; no "<" reaches this function, because the caller splits the text on it.
    static const QRegularExpression Entite(QStringLiteral("^&(#?[A-Za-z0-9]+);"));
    QString sortie;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == u'\n')
            sortie += QStringLiteral("<br>");
        else if (c == u'>')
            sortie += QStringLiteral("&gt;");
        else if (c == u'&' && !Entite.match(texte.mid(i)).hasMatch())
            sortie += QStringLiteral("&amp;");
        else
            sortie += c;
    }
    return sortie;
}
} // namespace

RenduLittre RenduLittre::Rendre(const QString &titre, const QByteArray &article, int sensMontres)
{
    // A sense number is a bold "N°" at the start of a line, such as "<b>2°</b>".
    static const QRegularExpression Sens(QStringLiteral("^<b>\\s*\\d+\\s*°\\s*</b>"));
    const QString texte = QString::fromUtf8(article);

    RenduLittre rendu;
    QString corps;
    // The tags open, each with what closes it: a folded article closes them where it stops.
    QList<std::pair<QString, QString>> ouvertes;
    int petites = 0;
    int sens = 0;
    // coupure is the body's length at the first hidden sense, or -1 while there is none;
    // ouvertesALaCoupure keeps the tag stack at that point.
    qsizetype coupure = -1;
    QList<std::pair<QString, QString>> ouvertesALaCoupure;
    for (qsizetype i = 0; i < texte.size();) {
        // A numbered sense starts a line; those of a summary (in small print) are not counted.
        if ((i == 0 || texte[i - 1] == u'\n') && petites == 0 && Sens.match(QStringView(texte).mid(i)).hasMatch()) {
            ++sens;
            // With sensMontres 2, the third numbered sense sets the fold; with 0 or less, every
            // sense is shown.
            if (sensMontres > 0 && sens == sensMontres + 1) {
                coupure = corps.size();
                ouvertesALaCoupure = ouvertes;
            }
        }
        if (texte[i] != u'<') {
            qsizetype fin = texte.indexOf(u'<', i);
            if (fin < 0)
                fin = texte.size();
            // A line at a time, so that a sense's start is seen.
            const qsizetype ligne = texte.indexOf(u'\n', i);
            if (ligne >= 0 && ligne < fin)
                fin = ligne + 1;
            // Past the fold nothing more is written, but tags are still tracked and senses still
            // counted, so sensCaches gets the full count.
            if (coupure < 0)
                corps += Texte(QStringView(texte).mid(i, fin - i));
            i = fin;
            continue;
        }
        const qsizetype fin = texte.indexOf(u'>', i);
        // A "<" with no ">" after it ends the rendering, and the rest of the article is dropped.
        if (fin < 0)
            break;
        const QString balise = texte.mid(i + 1, fin - i - 1).trimmed();
        i = fin + 1;
        if (balise.startsWith(u'/')) {
            const QString nom = balise.mid(1).trimmed().toLower();
            // A closing tag pops the innermost open tag of its name; an end tag with no open tag
            // of that name is ignored.
            for (qsizetype k = ouvertes.size() - 1; k >= 0; --k) {
                if (ouvertes[k].first != nom)
                    continue;
                if (coupure < 0)
                    corps += ouvertes[k].second;
                ouvertes.remove(k);
                break;
            }
            // small is counted so that senses inside small print are not numbered.
            if (nom == QStringLiteral("small") && petites > 0)
                --petites;
            continue;
        }
        const qsizetype espace = balise.indexOf(u' ');
        const QString nom = (espace < 0 ? balise : balise.left(espace)).toLower();
        // Self-closed tags such as "<br/>" give no output and no stack entry.
        if (balise.endsWith(u'/'))
            continue;
        QString fermeture;
        // What follows the name in the tag holds its attributes.
        const QString ouverture = Ouverture(nom, balise.mid(nom.size()), fermeture);
        if (coupure < 0)
            corps += ouverture;
        // Each opening is pushed, even a dropped one with its empty closing, so that its end tag
        // finds it.
        ouvertes.append({nom, fermeture});
        if (nom == QStringLiteral("small"))
            ++petites;
    }
    if (coupure >= 0) {
        corps.truncate(coupure);
        // The hidden count is the senses counted minus those shown: 5 senses with 2 shown hide 3.
        rendu.sensCaches = sens - sensMontres;
    }
    // Whatever is still open at the end or at the fold.
    const QList<std::pair<QString, QString>> &aFermer = coupure >= 0 ? ouvertesALaCoupure : ouvertes;
    for (qsizetype k = aFermer.size() - 1; k >= 0; --k)
        corps += aFermer[k].second;
    // Trailing line breaks are removed so the paragraph ends on text.
    while (corps.endsWith(QStringLiteral("<br>")))
        corps.chop(4);
    rendu.html = QStringLiteral("<p><b>%1</b><br>%2</p>").arg(titre.toHtmlEscaped(), corps);
    return rendu;
}
