// The window's picture: cut, saved as a bitmap file through the clipboard, read back and printed.
#include "CarrixFixture.h"
#include "PdfTools.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "output/CadrageImage.h"
#include "output/FichierBitmap.h"
#include "app/Couleurs.h"
#include "platform/Apparence.h"
#include "core/Exception.h"
#include "platform/FileDialog.h"
#include "platform/Image.h"
#include "platform/PageControl.h"
#include "platform/Application.h"
#include "platform/PrintDialog.h"
#include "platform/QtDialogDriver.h"
#include "platform/RichEdit.h"
#include "platform/ToolBar.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>

namespace {

// Text that the "Imprime Img" message box must show first; the tests compare it with the text the
// driver logged for that box.
const QString TexteConfirmation = QStringLiteral("Voulez-vous Imprimer l'Image du Mot-Croisé.?");


// What the window shows, painted by its controls.
QImage VueFenetre(TForm1 *form)
{
    // grab() paints the form and its children off screen, so no visible window is needed;
    // converting to RGB32 puts the picture in the same format as the images read back, since
    // QImage equality also compares the format.
    return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Reads with whatever decoder QImageReader picks for the file; a failed read gives a null image,
// which then differs from any expected picture instead of stopping the test here.
QImage Lire(const QString &chemin)
{
    QImageReader lecteur(chemin);
    return lecteur.read().convertToFormat(QImage::Format_RGB32);
}

// Format and size as a second reader, independent of Qt, sees the file.
QString VuParImageMagick(const QString &chemin)
{
    // Runs identify and returns its "%m %w %h" output, so a version 3 bitmap of 1253 by 765 pixels
    // reads "BMP3 1253 765".
    return ToolOutput(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h"), chemin});
}

QString Absolu(const CarrixFixture &f, const QString &relatif)
{
    // cleanPath folds "." and ".." segments, giving the path in the form the program writes into
    // its error messages, e.g. "absent/grille.bmp" under the fixture's folder.
    return QDir::cleanPath(f.Path(relatif));
}

QStringList Fichiers(const CarrixFixture &f)
{
    // Files and folders, sorted by name, without "." and "..": comparing two of these lists shows
    // that an action created or removed nothing, folders included.
    return QDir(f.Path(QString())).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Each slot with a _data twin runs once per row that the twin adds.
class TestImage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void regionKeptAfterTheBand_data();
    void regionKeptAfterTheBand();
    void printRectangle_data();
    void printRectangle();
    void savesWhatTheWindowShows_data();
    void savesWhatTheWindowShows();
    void chosenNameGetsBitmapContent_data();
    void chosenNameGetsBitmapContent();
    void refusalChangesNothing_data();
    void refusalChangesNothing();
    void fileCreateErrors_data();
    void fileCreateErrors();
    void readBackErrors_data();
    void readBackErrors();
    void printsAtFourDotsPerPixel();
    void printTooLargeIsScaledDownKeepingProportions_data();
    void printTooLargeIsScaledDownKeepingProportions();
    void printWithNoPrinterIsReported();
    void patternInPictureDialogFilters_data();
    void patternInPictureDialogFilters();
};

void TestImage::regionKeptAfterTheBand_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QPoint>("origine");
    QTest::addColumn<QRect>("zone");
    // The kept region starts at the origin and runs to the picture's edge: 1256 - 3 = 1253 and 833
    // - 68 = 765 for a save, 1256 - 5 = 1251 and 833 - 51 = 782 for a print. A picture that does
    // not reach past the origin on either axis gives an empty QRect.
    QTest::newRow("saved, window of design size") << QSize(1256, 833) << OrigineSauvegarde << QRect(3, 68, 1253, 765);
    QTest::newRow("printed, window of design size") << QSize(1256, 833) << OrigineImpression << QRect(5, 51, 1251, 782);
    QTest::newRow("saved, maximised window") << QSize(1920, 1050) << OrigineSauvegarde << QRect(3, 68, 1917, 982);
    // 4 - 3 = 1 and 69 - 68 = 1: the smallest picture that keeps anything.
    QTest::newRow("one pixel past the origin") << QSize(4, 69) << OrigineSauvegarde << QRect(3, 68, 1, 1);
    QTest::newRow("not past the origin across") << QSize(3, 833) << OrigineSauvegarde << QRect();
    QTest::newRow("not past the origin down") << QSize(1256, 68) << OrigineSauvegarde << QRect();
    QTest::newRow("no picture") << QSize(0, 0) << OrigineImpression << QRect();
}

void TestImage::regionKeptAfterTheBand()
{
    QFETCH(QSize, image);
    QFETCH(QPoint, origine);
    QFETCH(QRect, zone);
    QCOMPARE(ZoneConservee(image, origine), zone);
}

void TestImage::printRectangle_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("zoneImprimable");
    QTest::addColumn<QRect>("rectangle");
    // The rows show the rule: at most four dots per pixel, fewer when the area is too small, with
    // the tighter side setting the scale and the other side rounded down. Here 1251 by 782 fits at
    // 4 into 9583 by 13699, giving 5004 by 3128.
    QTest::newRow("fits: four dots per pixel") << QSize(1251, 782) << QSize(9583, 13699) << QRect(0, 0, 5004, 3128);
    QTest::newRow("fits exactly") << QSize(1251, 782) << QSize(5004, 3128) << QRect(0, 0, 5004, 3128);
    // 5003 / 1251 is just under 4, and 782 times that is 3127.4, kept as 3127.
    QTest::newRow("one dot too narrow: width sets the scale")
        << QSize(1251, 782) << QSize(5003, 13699) << QRect(0, 0, 5003, 3127);
    // 3127 / 782 is about 3.9987, and 1251 times that is 5002.4, kept as 5002.
    QTest::newRow("one dot too low: height sets the scale")
        << QSize(1251, 782) << QSize(9583, 3127) << QRect(0, 0, 5002, 3127);
    QTest::newRow("300 dpi A4 portrait") << QSize(1251, 782) << QSize(2396, 3424) << QRect(0, 0, 2396, 1497);
    // The height limits: 1100 / 782 is about 1.4066, and 1251 times that is 1759.7, kept as 1759.
    QTest::newRow("wide paper") << QSize(1251, 782) << QSize(3400, 1100) << QRect(0, 0, 1759, 1100);
    QTest::newRow("square picture, square area") << QSize(100, 100) << QSize(300, 300) << QRect(0, 0, 300, 300);
    // 100 / 5000 gives 0.02 dots for the single row, yet the row still gets one dot.
    QTest::newRow("a sliver keeps one dot") << QSize(5000, 1) << QSize(100, 100) << QRect(0, 0, 100, 1);
    QTest::newRow("no picture") << QSize(0, 0) << QSize(9583, 13699) << QRect();
    QTest::newRow("no printable area") << QSize(1251, 782) << QSize(0, 0) << QRect();
}

void TestImage::printRectangle()
{
    QFETCH(QSize, image);
    QFETCH(QSize, zoneImprimable);
    QFETCH(QRect, rectangle);
    QCOMPARE(RectangleImpression(image, zoneImprimable), rectangle);
}

void TestImage::savesWhatTheWindowShows_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("fenetre");
    // The page index on PC and the window size; the expected region depends only on the size.
    QTest::newRow("grid page") << 0 << QSize(1256, 833);
    QTest::newRow("definitions page") << 1 << QSize(1256, 833);
    QTest::newRow("dictionary page") << 2 << QSize(1256, 833);
    QTest::newRow("larger window") << 0 << QSize(1400, 900);
}

void TestImage::savesWhatTheWindowShows()
{
    QFETCH(int, page);
    QFETCH(QSize, fenetre);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    form->PC->setCurrentIndex(page);
    // With the editor empty, the centre of its viewport is bare background, which the colour check
    // at the end relies on.
    form->Memo->SetText(QString());
    form->resize(fenetre);
    // Waits until the layout has caught up with the resize; a grab taken earlier would capture the
    // old size.
    QTRY_COMPARE(form->PC->width(), fenetre.width());
    // Text goes on the clipboard first, so the image read from it afterwards can only come from
    // the save.
    QGuiApplication::clipboard()->setText(QStringLiteral("texte de l'utilisateur"));
    // Grabbed before the click, so it shows the window without any dialog over it.
    const QImage vue = VueFenetre(form);
    // The region past the save origin (3, 68), the part the file must hold.
    const QRect zone(3, 68, fenetre.width() - 3, fenetre.height() - 68);

    // The driver answers the next file dialog with this name; the program adds the default
    // extension, giving grille.BMP.
    f.Driver().AnswerFile(QStringLiteral("grille"));
    QTest::mouseClick(form->ToolButton7, Qt::LeftButton);

    // Only the picture dialog was shown, with the program's title and "*.BMP" proposed on first
    // use.
    QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("savepicture")});
    QCOMPARE(f.Driver().Log()[0].title, QStringLiteral("Sauver une Imageroisé"));
    QCOMPARE(f.Driver().Log()[0].fileName, QStringLiteral("*.BMP"));
    // The clipboard keeps the whole window; the file and Image1 the region past the band, not stretched.
    const QImage pressePapiers = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(pressePapiers.size(), fenetre);
    QVERIFY(pressePapiers == vue);
    // ImageMagick must see a version 3 bitmap of the region's size, independently of the reader Qt
    // uses.
    QCOMPARE(VuParImageMagick(f.Path("grille.BMP")),
             QStringLiteral("BMP3 %1 %2").arg(zone.width()).arg(zone.height()));
    // "BM" are the two signature bytes that start every bitmap file.
    QVERIFY(f.ReadFile("grille.BMP").startsWith("BM"));
    const QImage fichier = Lire(f.Path("grille.BMP"));
    // Pixel for pixel, this is the grabbed window cut to the region, so nothing was scaled.
    QVERIFY(fichier == vue.copy(zone));
    QVERIFY(form->Image1->Picture().convertToFormat(QImage::Format_RGB32) == fichier);
    // Image1 sits at (27, 94), takes the region's size and stays hidden: the picture is kept but
    // not shown.
    QCOMPARE(form->Image1->geometry(), QRect(QPoint(27, 94), zone.size()));
    QVERIFY(form->Image1->isHidden());
    // On the page that holds Memo, the centre of its text area is moved from form coordinates into
    // the file's by subtracting the region's corner, and there the file must carry
    // Couleurs::clAqua.
    if (form->PC->currentWidget() == form->LD) {
        const QWidget *zoneTexte = form->Memo->viewport();
        const QPoint centre = zoneTexte->mapTo(form, zoneTexte->rect().center()) - zone.topLeft();
        QCOMPARE(fichier.pixelColor(centre), Couleurs::clAqua);
    }
}

void TestImage::chosenNameGetsBitmapContent_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QByteArray>("existant");
    // What the user types, the file that must result, and bytes to place there first (empty means
    // no file beforehand). The rows show that the default extension is added only when the typed
    // name has none.
    QTest::newRow("no extension: the default one") << "grille" << "grille.BMP" << QByteArray();
    QTest::newRow("another extension: still a bitmap") << "grille.jpg" << "grille.jpg" << QByteArray();
    QTest::newRow("existing file replaced without a question") << "ancienne.bmp" << "ancienne.bmp"
                                                               << QByteArray(100000, 'x');
}

void TestImage::chosenNameGetsBitmapContent()
{
    QFETCH(QString, reponse);
    QFETCH(QString, fichier);
    QFETCH(QByteArray, existant);
    CarrixFixture f;
    f.Start();
    // The old file must be replaced in place: afterwards the listing still holds just two entries.
    if (!existant.isEmpty())
        f.WriteFile(fichier, existant);

    f.Driver().AnswerFile(reponse);
    QTest::mouseClick(f.Form1()->ToolButton7, Qt::LeftButton);

    QCOMPARE(f.Driver().Kinds(), QStringList{QStringLiteral("savepicture")});
    // SavePictureDialog1 keeps the full name chosen, extension included, for its next showing.
    QCOMPARE(f.Form1()->SavePictureDialog1->FileName, fichier);
    // The design-size window of 1256 by 833 minus the save origin (3, 68).
    QCOMPARE(VuParImageMagick(f.Path(fichier)), QStringLiteral("BMP3 1253 765"));
    QCOMPARE(Fichiers(f).size(), 2);  // Bds and the picture
    QVERIFY(Fichiers(f).contains(fichier));
}

void TestImage::refusalChangesNothing_data()
{
    QTest::addColumn<bool>("imprimer");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QStringList>("montres");
    // The dialog kinds expected, in order: a cancelled save shows only its dialog, a refused print
    // stops at the confirmation, and an accepted print then shows the picture dialog. mrNone is
    // the answer for a box or dialog closed without a choice.
    QTest::newRow("Sauve Img, dialog cancelled") << false << int(mrNone) << QStringList{"savepicture"};
    QTest::newRow("Imprime Img, No") << true << int(mrNo) << QStringList{"message"};
    QTest::newRow("Imprime Img, box closed") << true << int(mrNone) << QStringList{"message"};
    QTest::newRow("Imprime Img, dialog cancelled") << true << int(mrOk) << QStringList{"message", "savepicture"};
}

void TestImage::refusalChangesNothing()
{
    QFETCH(bool, imprimer);
    QFETCH(int, reponse);
    QFETCH(QStringList, montres);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // A first picture: Image1 keeps it, the clipboard gets the user's text back afterwards.
    f.Driver().AnswerFile(QStringLiteral("premiere"));
    QTest::mouseClick(form->ToolButton7, Qt::LeftButton);
    const QImage premiere = form->Image1->Picture();
    QGuiApplication::clipboard()->setText(QStringLiteral("texte de l'utilisateur"));
    // A PDF output file: a print that went through would create image.pdf and change the listing.
    UsePdfPrinter(f.Path("image.pdf"));
    const QStringList avant = Fichiers(f);
    // Clears the first save's dialogs, so that Kinds holds only those of the refused action.
    f.Driver().ClearLog();

    // Both answers are queued before the click, which returns only once the program's dialogs are
    // done; an answer the program never asks for stays unused.
    f.Driver().AnswerMessage(reponse);
    f.Driver().CancelFile();
    if (imprimer)
        QTest::mouseClick(form->ImprimerImage, Qt::LeftButton);
    else
        QTest::mouseClick(form->ToolButton7, Qt::LeftButton);

    QCOMPARE(f.Driver().Kinds(), montres);
    // The confirmation's text and its No and OK buttons.
    if (imprimer) {
        QCOMPARE(f.Driver().Log()[0].text, TexteConfirmation);
        QCOMPARE(f.Driver().Log()[0].options, mbNo | mbOK);
    }
    // Nothing was created, image.pdf included; the picture, its size, the clipboard's text and the
    // proposed name all stay as the first save left them.
    QCOMPARE(Fichiers(f), avant);
    QVERIFY(form->Image1->Picture() == premiere);
    QCOMPARE(form->Image1->size(), premiere.size());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("texte de l'utilisateur"));
    // A refusal leaves no image on the clipboard, because the clipboard is written only after a
    // name has been chosen.
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
    QCOMPARE(form->SavePictureDialog1->FileName, QStringLiteral("premiere.BMP"));
}

void TestImage::fileCreateErrors_data()
{
    QTest::addColumn<bool>("imprimer");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("raison");
    // A missing folder gives "not found", and a folder's name (the folder is created below) gives
    // "access refused". The row holds the reason; the test adds the full path.
    QTest::newRow("Sauve Img, missing folder") << false << "absent/grille.bmp" << "Le fichier spécifié est introuvable";
    QTest::newRow("Imprime Img, missing folder") << true << "absent/grille.bmp" << "Le fichier spécifié est introuvable";
    QTest::newRow("Sauve Img, a folder's name") << false << "dossier.bmp" << "Accès refusé";
}

void TestImage::fileCreateErrors()
{
    QFETCH(bool, imprimer);
    QFETCH(QString, nom);
    QFETCH(QString, raison);
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // A folder named like a bitmap, so creating a file under that name fails.
    QDir(f.Path(QString())).mkdir(QStringLiteral("dossier.bmp"));
    UsePdfPrinter(f.Path("image.pdf"));
    const QStringList avant = Fichiers(f);
    // The window before any dialog, to compare with the clipboard afterwards.
    const QImage vue = VueFenetre(form);

    // mrOk answers the print confirmation; in a save it goes unused.
    f.Driver().AnswerMessage(mrOk);
    f.Driver().AnswerFile(nom);
    if (imprimer)
        QTest::mouseClick(form->ImprimerImage, Qt::LeftButton);
    else
        QTest::mouseClick(form->ToolButton7, Qt::LeftButton);

    // The error box comes last, titled "Tst_image", and quotes the clean absolute path followed by
    // the row's reason and a full stop.
    QCOMPARE(f.Driver().Kinds().last(), QStringLiteral("error"));
    QCOMPARE(f.Driver().Log().last().title, QStringLiteral("Tst_image"));
    QCOMPARE(f.Driver().Log().last().text,
             QStringLiteral("Impossible de créer le fichier \"%1\". %2.").arg(Absolu(f, nom), raison));
    // Nothing written, nothing printed; the picture had already reached Image1 and the clipboard.
    QCOMPARE(Fichiers(f), avant);
    // The folder that was used as a name received nothing inside it.
    QVERIFY(QDir(f.Path("dossier.bmp")).isEmpty());
    QVERIFY(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) == vue);
    const QPoint origine = imprimer ? OrigineImpression : OrigineSauvegarde;
    // Image1 keeps the region past whichever origin applies: from 1256 by 833 that is 1251 by 782
    // for a print and 1253 by 765 for a save.
    QCOMPARE(form->Image1->size(), vue.size() - QSize(origine.x(), origine.y()));
}

void TestImage::readBackErrors_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("message");
    // The file's bytes, where none means no file at all, and the expected message with %1 standing
    // for the absolute path.
    QTest::newRow("file gone") << QByteArray() << "Impossible d'ouvrir le fichier \"%1\". Le fichier spécifié est introuvable";
    QTest::newRow("not a picture") << QByteArray("HORIZONTALEMENT:\r\n") << "Le fichier \"%1\" n'est pas une image bitmap valide";
    // Six bytes: the two signature bytes and four more, far short of a full header.
    QTest::newRow("cut short") << QByteArray("BM\x36\x10\x0e\x00", 6) << "Le fichier \"%1\" n'est pas une image bitmap valide";
}

void TestImage::readBackErrors()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, message);
    CarrixFixture f;
    // No Start here, since LireBitmap is called directly. The relative name must resolve into the
    // fixture's folder, because the expected message holds the absolute path there.
    if (!contenu.isEmpty())
        f.WriteFile(QStringLiteral("grille.bmp"), contenu);
    try {
        LireBitmap(QStringLiteral("grille.bmp"));
        // Reached only if LireBitmap returned without throwing.
        QFAIL("no error raised");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), message.arg(Absolu(f, "grille.bmp")));
    }
}

void TestImage::printsAtFourDotsPerPixel()
{
    CarrixFixture f;
    f.Start();
    TForm1 *form = f.Form1();
    // PDF output at 1200 dots per inch, so the picture fits on the page at four dots per pixel.
    UsePdfPrinter(f.Path("image.pdf"), 1200);
    // A first save, so that the print's picture dialog proposes its name.
    f.Driver().AnswerFile(QStringLiteral("sauvee"));
    QTest::mouseClick(form->ToolButton7, Qt::LeftButton);
    const QImage vue = VueFenetre(form);
    f.Driver().ClearLog();

    f.Driver().AnswerMessage(mrOk);
    f.Driver().AnswerFile(QStringLiteral("imprimee"));
    QTest::mouseClick(form->ImprimerImage, Qt::LeftButton);

    // The same dialog, proposing the last name; no print dialog of its own.
    QCOMPARE(f.Driver().Kinds(), (QStringList{"message", "savepicture"}));
    QCOMPARE(f.Driver().Log()[0].text, TexteConfirmation);
    QCOMPARE(f.Driver().Log()[0].options, mbNo | mbOK);
    QCOMPARE(f.Driver().Log()[1].title, QStringLiteral("Sauver une Imageroisé"));
    QCOMPARE(f.Driver().Log()[1].fileName, QStringLiteral("sauvee.BMP"));
    // The print keeps the region past (5, 51): 1256 - 5 by 833 - 51.
    QCOMPARE(VuParImageMagick(f.Path("imprimee.BMP")), QStringLiteral("BMP3 1251 782"));
    QVERIFY(Lire(f.Path("imprimee.BMP")) == vue.copy(5, 51, 1251, 782));
    QVERIFY(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) == vue);

    // A single page holding a single image, stored at the picture's own 1251 by 782 pixels and
    // scaled by the printer.
    QCOMPARE(PdfPageCount(f.Path("image.pdf")), 1);
    const QList<PdfImage> images = PdfImages(f.Path("image.pdf"));
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].width, 1251);
    QCOMPARE(images[0].height, 782);
    // 1200 dots per inch, four dots per pixel.
    QCOMPARE(images[0].xPpi, 300);
    QCOMPARE(images[0].yPpi, 300);
    // Pixels as they are: no lossy compression on the way to the printer.
    QCOMPARE(images[0].encoding, QStringLiteral("image"));
    // The print leaves the printer's document name empty.
    QCOMPARE(Printer().docName(), QString());
}

void TestImage::printTooLargeIsScaledDownKeepingProportions_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QPageSize>("papier");
    // On A4 at 300 dpi the printable width is about 2396 dots, below 4 × 1251 = 5004. A 100 mm
    // strip holds about 1181 dots at 300 dpi before margins, below 4 × 782 = 3128, and its width
    // leaves more room than its height.
    QTest::newRow("300 dpi A4: the width sets the scale") << 300 << QPageSize(QPageSize::A4);
    QTest::newRow("300 dpi wide strip: the height sets the scale")
        << 300 << QPageSize(QSizeF(300, 100), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

void TestImage::printTooLargeIsScaledDownKeepingProportions()
{
    QFETCH(int, resolution);
    QFETCH(QPageSize, papier);
    CarrixFixture f;
    f.Start();
    UsePdfPrinter(f.Path("image.pdf"), resolution, papier);
    const QRectF zone = Printer().pageRect(QPrinter::DevicePixel);
    // Guards the premise: at four dots per pixel the picture overflows at least one side.
    QVERIFY(4 * 1251 > zone.width() || 4 * 782 > zone.height());

    f.Driver().AnswerMessage(mrOk);
    f.Driver().AnswerFile(QStringLiteral("imprimee"));
    QTest::mouseClick(f.Form1()->ImprimerImage, Qt::LeftButton);

    QCOMPARE(f.Driver().Kinds(), (QStringList{"message", "savepicture"}));
    const QList<PdfImage> images = PdfImages(f.Path("image.pdf"));
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].width, 1251);
    QCOMPARE(images[0].height, 782);
    // Pixels per inch on paper: the printer's dots over the dots per pixel that let it fit whole.
    const double pointsParPixel = qMin(zone.width() / 1251, zone.height() / 782);
    const int attendu = qRound(resolution / pointsParPixel);
    QVERIFY2(qAbs(images[0].xPpi - attendu) <= 1, qPrintable(QString::number(images[0].xPpi)));
    QVERIFY2(qAbs(images[0].yPpi - attendu) <= 1, qPrintable(QString::number(images[0].yPpi)));
}

void TestImage::printWithNoPrinterIsReported()
{
    // A job with no output file can fail only where no printer is installed; with one installed,
    // the job could reach a real device.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("printers are installed here: a job would reach one of them");
    CarrixFixture f;
    f.Start();
    // No output file, so QPainter::begin fails; ignoreMessage marks the warning it prints as
    // expected.
    UsePdfPrinter(QString());
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");

    f.Driver().AnswerMessage(mrOk);
    f.Driver().AnswerFile(QStringLiteral("grille"));
    QTest::mouseClick(f.Form1()->ImprimerImage, Qt::LeftButton);

    // The bitmap is written before the print fails, and then the error reports that no printer is
    // available.
    QCOMPARE(f.Driver().Kinds(), (QStringList{"message", "savepicture", "error"}));
    QCOMPARE(f.Driver().Log()[2].text, QStringLiteral("Aucune imprimante n'est disponible."));
    QCOMPARE(VuParImageMagick(f.Path("grille.BMP")), QStringLiteral("BMP3 1251 782"));
}

void TestImage::patternInPictureDialogFilters_data()
{
    QTest::addColumn<QString>("motif");         // typed over the proposed name, "" to confirm it as it is
    QTest::addColumn<QStringList>("montres");   // the files listed afterwards, folders aside
    // *.BMP matches all three bitmaps whatever their case; "?" stands for one character, so only
    // b.txt matches; gr* takes both names that start with "gr".
    QTest::newRow("proposed *.BMP, in any case") << "" << QStringList{"C.BMP", "a.bmp", "grille.bmp"};
    QTest::newRow("typed ?.txt") << "?.txt" << QStringList{"b.txt"};
    QTest::newRow("typed gr*") << "gr*" << QStringList{"grille.bmp", "gros.txt"};
}

// In Qt's own dialog, as the program shows it: a name with "*" or "?" confirmed filters the
// listing, the dialog stays open, and nothing is written.
void TestImage::patternInPictureDialogFilters()
{
    QFETCH(QString, motif);
    QFETCH(QStringList, montres);
    CarrixFixture f;
    f.Start();
    // Five files with both extensions and both cases, so that each pattern keeps a different
    // subset.
    for (const char *nom : {"a.bmp", "C.BMP", "b.txt", "gros.txt", "grille.bmp"})
        f.WriteFile(QString::fromLatin1(nom), "x");
    const QStringList avant = QDir(f.Path(QString())).entryList(QDir::Files, QDir::Name);
    // Real Qt dialogs replace the scripted driver; SetDriver hands back the scripted one, which is
    // restored after the click.
    std::unique_ptr<DialogDriver> scripte = Application->SetDriver(std::make_unique<QtDialogDriver>());

    int etape = 0;
    QString propose;
    QStringList vus;
    bool resteOuvert = false;
    QElapsedTimer attente;
    QTimer minuterie;
    // The click blocks in the dialog's own event loop, so a 20 ms timer drives the dialog from
    // inside that loop, one step per tick.
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // No dialog shown yet: the next tick tries again.
        if (!dialogue)
            return;
        auto *nom = dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *vue = dialogue->findChild<QListView *>(QStringLiteral("listView"));
        // Without these children the dialog cannot be driven; rejecting it keeps the test from
        // hanging, and the checks below then fail.
        if (!nom || !vue) {
            dialogue->reject();
            return;
        }
        // First step: record the proposed name, type the pattern unless the row confirms the name
        // as it is, press Return, and check that the dialog is still open.
        if (etape == 0) {
            propose = nom->text();
            if (!motif.isEmpty())
                nom->setText(motif);
            QTest::keyClick(nom, Qt::Key_Return);
            resteOuvert = dialogue->isVisible();
            attente.start();
            etape = 1;
            return;
        }
        // Later ticks list what the view shows. The listing changes as the model updates, so the
        // check repeats until it matches or five seconds have passed.
        vus.clear();
        const QModelIndex racine = vue->rootIndex();
        for (int i = 0; i < vue->model()->rowCount(racine); ++i) {
            const QModelIndex index = vue->model()->index(i, 0, racine);
            // Folders (Bds) stay listed whatever the filter.
            if (!vue->isRowHidden(i) && (vue->model()->flags(index) & Qt::ItemIsEnabled)
                && !QFileInfo(f.Path(index.data().toString())).isDir())
                vus << index.data().toString();
        }
        vus.sort();
        if (vus == montres || attente.elapsed() > 5000)
            dialogue->reject();
    });
    minuterie.start(20);
    QTest::mouseClick(f.Form1()->ToolButton7, Qt::LeftButton);
    // The timer stops before the driver is restored, so no tick runs against the scripted one.
    minuterie.stop();
    Application->SetDriver(std::move(scripte));

    QCOMPARE(propose, QStringLiteral("*.BMP"));
    QVERIFY(resteOuvert);
    QCOMPARE(vus, montres);
    // The files are unchanged: the dialog wrote nothing.
    QCOMPARE(QDir(f.Path(QString())).entryList(QDir::Files, QDir::Name), avant);
    // Nothing was chosen: the dialog proposes the same name next time.
    QCOMPARE(f.Form1()->SavePictureDialog1->FileName, QStringLiteral("*.BMP"));
}

QTEST_MAIN(TestImage)
#include "tst_image.moc"
