#include "BoiteMessage.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// A lone "&" marks the shortcut letter of a button; "&&" stands for an ampersand.
QString SansRaccourci(QString texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i)
        if (texte[i] == u'&')
            texte.remove(i, 1);
    return texte;
}

} // namespace

QString BoiteMessage::TexteCopie() const
{
    const QString trait = QStringLiteral("---------------------------\n");
    QString texte = trait + windowTitle() + u'\n' + trait + text() + u'\n' + trait;
    for (const QAbstractButton *bouton : buttons())
        texte += SansRaccourci(bouton->text()) + QStringLiteral("   ");
    return texte + u'\n' + trait;
}

void BoiteMessage::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(TexteCopie());
        return;
    }
    QMessageBox::keyPressEvent(event);
}
