/*
 * A widget that holds a picture and takes its size, filled from a picture given to it or from the
 * clipboard.
 */
#include "Image.h"

#include "core/Exception.h"

#include <QClipboard>
#include <QGuiApplication>

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
}

void TImage::SetPicture(const QImage &picture)
{
    m_picture = picture;
    resize(picture.size());
}

void TImage::AssignerPressePapiers()
{
    const QImage image = QGuiApplication::clipboard()->image();
    // The picture kept before stays as it was when the clipboard has none.
    if (image.isNull())
        throw Exception(QStringLiteral("Le presse-papiers ne contient aucune image"));
    SetPicture(image);
}
