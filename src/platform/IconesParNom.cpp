/*
 * Gives file listings icons and type names worked out from a file's status and name alone. The
 * constructor filters every event of the application. Each time a window is shown, the filter
 * hands this provider to the file-system models inside it, including those of dialogs Qt builds by
 * itself. There is no application filter when the object is made before the application exists.
 */
#include "IconesParNom.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QWidget>

IconesParNom::IconesParNom()
{
    if (qApp)
        qApp->installEventFilter(this);
}

QIcon IconesParNom::icon(IconType type) const
{
    // Overriding one icon overload hides the other, so this one is passed on to the base class as
    // it is.
    return QAbstractFileIconProvider::icon(type);
}

QIcon IconesParNom::icon(const QFileInfo &info) const
{
    // QFileInfo's answers come from the status of the entry, never from its bytes.
    if (info.isRoot())
        return icon(Drive);
    // Drive, folder or file: no icon depends on the file's contents.
    return icon(info.isDir() ? Folder : File);
}

QString IconesParNom::type(const QFileInfo &info) const
{
    if (info.isRoot())
        return QStringLiteral("Lecteur");
    if (info.isDir())
        return QStringLiteral("Dossier");
    if (!info.isFile())
        return QStringLiteral("Fichier spécial");
    // MatchExtension looks only at the name, so the file is never opened.
    const QMimeType genre = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    // Unknown extensions, or types with no description, show as "Fichier".
    return genre.isDefault() || genre.comment().isEmpty() ? QStringLiteral("Fichier") : genre.comment();
}

void IconesParNom::Appliquer(QWidget *fenetre)
{
    for (QFileSystemModel *liste : fenetre->findChildren<QFileSystemModel *>())
        if (liste->iconProvider() != this)
            liste->setIconProvider(this);
}

bool IconesParNom::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::Show && objet->isWidgetType()) {
        QWidget *widget = static_cast<QWidget *>(objet);
        if (widget->isWindow())
            Appliquer(widget);
    }
    // Returning false lets every event go on to its target.
    return false;
}
