#pragma once

#include <QByteArray>
#include <QString>

// A Littré article as readable rich text (the HTML subset Qt's text widgets show): the headword in
// bold, the pronunciation and part of speech in italics, the numbered senses each on its own
// line, the quotations in italics with their authors in small capitals. The article's own markup
// is Pango's (<b>, <i>, <small>, <span foreground=…>); any other tag is dropped, its text kept.
struct RenduLittre
{
    QString html;
    // Senses left out after the first `sensMontres`: 0 when the whole article is shown.
    int sensCaches = 0;

    // With `sensMontres` 0, the whole article.
    static RenduLittre Rendre(const QString &titre, const QByteArray &article, int sensMontres);
};
