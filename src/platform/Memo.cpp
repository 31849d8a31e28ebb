#include "Memo.h"

#include "core/Fichier.h"

#include <QTextDocument>

TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

QString TMemo::Text() const
{
    // toPlainText() would turn non-breaking spaces into spaces; the raw text keeps them and marks
    // each line break the user sees (between blocks, or Shift+Entrée) with a separator.
    QString texte = document()->toRawText();
    for (QChar &c : texte)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return texte;
}

void TMemo::SetText(const QString &text)
{
    setPlainText(text);
}

int TMemo::LineCount() const
{
    const QString texte = Text();
    if (texte.isEmpty())
        return 0;
    const int sauts = int(texte.count(u'\n'));
    return texte.endsWith(u'\n') ? sauts : sauts + 1;
}

QString TMemo::Line(int index) const
{
    return Text().section(u'\n', index, index);
}

void TMemo::Add(const QString &line)
{
    const QString texte = Text();
    if (texte.isEmpty() || texte.endsWith(u'\n'))
        SetText(texte + line + u'\n');
    else
        SetText(texte + u'\n' + line);
}

void TMemo::LoadFromText(const TexteLu &lu)
{
    SetText(lu.texte);
    m_encoding = lu.encodage;
}

void TMemo::SaveToFile(const QString &path)
{
    const TexteEcrit ecrit = EcrireTexte(Text(), m_encoding);
    EcrireFichier(path, ecrit.octets);
    m_encoding = ecrit.encodage;
}
