#include "Clavier.h"

#include <QTest>

Touche ToucheDe(QChar c, Majuscules majuscules)
{
    const Qt::KeyboardModifiers maj = majuscules == Majuscules::AvecMaj ? Qt::ShiftModifier : Qt::NoModifier;
    if (c >= u'a' && c <= u'z')
        return {Qt::Key(Qt::Key_A + (c.unicode() - u'a')), c, Qt::NoModifier};
    if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return {Qt::Key(c.unicode()), c, maj};
    const QChar capitale = c.toUpper();
    if (capitale.unicode() < 0x100)
        return {Qt::Key(capitale.unicode()), c, Qt::NoModifier};
    return {Qt::Key_unknown, c, Qt::NoModifier};
}

void TaperTexte(QWidget *cible, const QString &texte, Majuscules majuscules)
{
    for (const QChar c : texte) {
        Appuyer(cible, c, majuscules);
        Relacher(cible, c, majuscules);
    }
}

void Appuyer(QWidget *cible, QChar c, Majuscules majuscules)
{
    const Touche t = ToucheDe(c, majuscules);
    QTest::sendKeyEvent(QTest::Press, cible, t.code, t.texte, t.modificateurs);
}

void Relacher(QWidget *cible, QChar c, Majuscules majuscules)
{
    const Touche t = ToucheDe(c, majuscules);
    QTest::sendKeyEvent(QTest::Release, cible, t.code, t.texte, t.modificateurs);
}
