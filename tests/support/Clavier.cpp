/*
 * Turns characters into Qt key events sent to a widget with QTest, and replays typing scripts made
 * of characters and bracketed steps. ToucheDe picks the key code, text and modifiers; Appuyer and
 * Relacher send one press or release; TaperTexte and JouerScript pair them for each character.
 */
#include "Clavier.h"

#include <QMap>
#include <QTest>

Touche ToucheDe(QChar c, Majuscules majuscules)
{
    // Shift applies only to capitals and digits below.
    const Qt::KeyboardModifiers maj = majuscules == Majuscules::AvecMaj ? Qt::ShiftModifier : Qt::NoModifier;
    // Lowercase 'c' gives Key_A + 2 = Key_C with text "c": the code is always the capital's.
    if (c >= u'a' && c <= u'z')
        return {Qt::Key(Qt::Key_A + (c.unicode() - u'a')), c, Qt::NoModifier};
    // For capitals and digits the Unicode value is the Qt key code: 'A' is Key_A, '5' is Key_5.
    if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return {Qt::Key(c.unicode()), c, maj};
    // 'é' gives 'É' (0xC9), which is Key_Eacute; '$' keeps its own code.
    const QChar capitale = c.toUpper();
    if (capitale.unicode() < 0x100)
        return {Qt::Key(capitale.unicode()), c, Qt::NoModifier};
    // Past Latin-1 the event still carries the character as its text.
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

void JouerScript(QWidget *cible, const QString &script, const std::function<void(const QStringList &)> &etape)
{
    static const QMap<QString, Qt::Key> Nommees = {
        {QStringLiteral("Shift"), Qt::Key_Shift}, {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Down"), Qt::Key_Down},   {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("Left"), Qt::Key_Left},   {QStringLiteral("Delete"), Qt::Key_Delete},
    };
    for (qsizetype i = 0; i < script.size(); ++i) {
        if (script[i] != u'[') {
            TaperTexte(cible, script[i]);
            continue;
        }
        // "[clic 3 2]" gives mots {"clic", "3", "2"}; empty brackets give {""}, which goes to
        // etape or stops the program.
        const qsizetype fin = script.indexOf(u']', i);
        if (fin < 0)
            qFatal("typing script: '[' without ']' in %s", qPrintable(script));
        const QStringList mots = script.mid(i + 1, fin - i - 1).split(u' ');
        const QString &nom = mots[0];
        // The loop's ++i then steps past the ']'.
        i = fin;
        // Tested before the named keys, so "[+a]" presses 'a' with no release, leaving the key
        // held until a later "[-a]".
        if (nom.size() == 2 && nom[0] == u'+')
            Appuyer(cible, nom[1]);
        else if (nom.size() == 2 && nom[0] == u'-')
            Relacher(cible, nom[1]);
        else if (Nommees.contains(nom))
            QTest::keyClick(cible, Nommees.value(nom));
        else if (etape)
            etape(mots);
        else
            qFatal("typing script: unknown step [%s]", qPrintable(nom));
    }
}
