#include "BoiteMessage.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>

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

void BoiteMessage::showEvent(QShowEvent *event)
{
    // Messages quote file names and file contents: a "<b>" or "<img …>" in them is text to show, not
    // markup for Qt to guess at.
    setTextFormat(Qt::PlainText);
    // Qt sizes the box when it is shown, wrapping a wide text at 500 pixels; a label at least as wide
    // as the longest line makes it wide enough for every line. A single long line still wraps.
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (label && text().contains(u'\n')) {
        int largeur = 0;
        for (const QString &ligne : text().split(u'\n'))
            largeur = qMax(largeur, label->fontMetrics().horizontalAdvance(ligne));
        // A few pixels spare: the wrapped layout measures a line slightly wider than the metrics.
        largeur += 4;
        if (largeur <= screen()->availableGeometry().width() * 3 / 4)
            label->setMinimumWidth(largeur);
    }
    QMessageBox::showEvent(event);
}
