// "Sauve Img" and "Imprime Img": the window's picture, saved as a bitmap file and printed.
#include "app/Unit1.h"

#include "CadrageImage.h"
#include "FichierBitmap.h"
#include "TravailImpression.h"
#include "core/Exception.h"
#include "platform/FileDialog.h"
#include "platform/Image.h"
#include "platform/MessageDlg.h"
#include "platform/PrintDialog.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>

namespace {

// The window's client area as its controls paint themselves: nothing comes from the screen,
// so windows in front of it do not show.
QImage CaptureFenetre(QWidget &fenetre)
{
    QImage capture(fenetre.size(), QImage::Format_RGB32);
    if (capture.isNull())
        throw EOutOfMemory();
    capture.fill(fenetre.palette().color(QPalette::Window));
    fenetre.render(&capture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return capture;
}

// The capture goes through the clipboard into Image1, which keeps the region from the origin on,
// at its own size; then Image1's picture is written to the file chosen in the dialog.
// The clipboard keeps the whole capture.
void ComposerImage(TForm1 &form, QPoint origine)
{
    QGuiApplication::clipboard()->setImage(CaptureFenetre(form));
    form.Image1->AssignerPressePapiers();
    const QImage &capture = form.Image1->Picture();
    const QRect zone = ZoneConservee(capture.size(), origine);
    // An empty region would make copy() return the whole picture.
    form.Image1->SetPicture(zone.isEmpty() ? QImage() : capture.copy(zone));
    EcrireBitmap(form.SavePictureDialog1->FileName, form.Image1->Picture());
}

void ImprimerBitmap(QPrinter &imprimante, const QImage &image)
{
    TravailImpression travail(imprimante);
    // Printers fed through PDF would otherwise get the grid as a JPEG, blurring its lines.
    travail.Toile().setRenderHint(QPainter::LosslessImageRendering);
    const QSizeF zoneImprimable = travail.Imprimante().pageRect(QPrinter::DevicePixel).size();
    const QSize zone(int(zoneImprimable.width()), int(zoneImprimable.height()));
    travail.Toile().drawImage(RectangleImpression(image.size(), zone), image);
    travail.Terminer();
}

} // namespace

void TForm1::CreerImage1()
{
    Image1 = new TImage(this);
    Image1->setGeometry(27, 94, 777, 544);
    Image1->lower();
    Image1->hide();
}

void TForm1::ToolButton7Click(TObject *)
{
    if (!SavePictureDialog1->Execute())
        return;
    ComposerImage(*this, OrigineSauvegarde);
}

void TForm1::ImprimerImageClick(TObject *)
{
    if (MessageDlg(QStringLiteral("Voulez-vous Imprimer l'Image du Mot-Croisé.?"), TMsgDlgType::mtConfirmation,
                   mbNo | mbOK) != mrOk)
        return;
    if (!SavePictureDialog1->Execute())
        return;
    // This print shows no print dialog: a file that it would replace is replaced only on the
    // user's word, as the print dialog asks it for the clue print.
    const QPrinter &imprimante = Printer();
    const QString sortie = imprimante.outputFormat() == QPrinter::PdfFormat ? imprimante.outputFileName() : QString();
    if (!sortie.isEmpty() && QFileInfo::exists(sortie)
        && MessageDlg(QStringLiteral("Le fichier \"%1\" existe déjà.\nVoulez-vous le remplacer ?")
                          .arg(QDir::cleanPath(QFileInfo(sortie).absoluteFilePath())),
                      TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    ComposerImage(*this, OrigineImpression);
    ImprimerBitmap(Printer(), LireBitmap(SavePictureDialog1->FileName));
}
