#pragma once

#include <QAbstractFileIconProvider>
#include <QObject>

class QWidget;

// Icons and type names of file listings, decided from the name alone. Qt's own provider guesses
// the type of a file whose name says nothing by reading its first bytes, on the interface's thread:
// a listing that meets a pipe, a device or /proc/kmsg (which waits for the next kernel message
// when root reads it) freezes the program.
//
// While it exists it gives itself to every file listing in a window that is shown, so that the
// dialogs Qt makes by itself (the print dialog's file name, its "…" button) list by name too.
class IconesParNom : public QObject, public QAbstractFileIconProvider
{
    Q_OBJECT
public:
    IconesParNom();

    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

    // Gives this provider to every file listing inside the window.
    void Appliquer(QWidget *fenetre);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
};
