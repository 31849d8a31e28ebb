#include "Memo.h"

#include "Fichier.h"

TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

QString TMemo::Text() const
{
    return toPlainText();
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

void TMemo::LoadFromFile(const QString &path)
{
    const TexteLu lu = DecoderTexte(LireFichier(path));
    SetText(lu.texte);
    m_encoding = lu.encodage;
}

void TMemo::SaveToFile(const QString &path) const
{
    EcrireFichier(path, EncoderTexte(Text(), m_encoding));
}
