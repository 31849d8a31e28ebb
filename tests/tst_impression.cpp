// "Imprime Déf": the clue text on the printer chosen in the print dialog, which the picture print uses too.
#include "CarrixFixture.h"
#include "DisquePlein.h"
#include "PdfTools.h"
#include "ScriptedDriver.h"

#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/PrintDialog.h"
#include "platform/QtDialogDriver.h"
#include "platform/RichEdit.h"
#include "platform/ToolBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>

#include <optional>

#include <sys/stat.h>

namespace {

// Text of the box that "Imprime Déf" shows before its print dialog.
const QString TexteConfirmation = QStringLiteral("Voulez-vous Imprimer les Définitions ?");
// The editor's font: 11 pixels at 96 per inch.
constexpr double TaillePoints = 11 * 72.0 / 96;


// Prints the text through the command, confirming the box and the print dialog.
void ImprimerDefinitions(CarrixFixture &f, const QString &texte, const QString &pdf)
{
    // The answers are queued before the click, which returns only once the box, the print dialog
    // and the print are done.
    f.Form1()->Memo->SetText(texte);
    f.Driver().AnswerMessage(mrOk);
    f.Driver().AnswerPrint(pdf);
    QTest::mouseClick(f.Form1()->ToolButton5, Qt::LeftButton);
}

// In Qt's print dialog as the program shows it: "print to file" into that file, and confirm.
void ChoisirFichier(QPrintDialog &dialogue, const QString &pdf)
{
    // Qt's print dialog, with its widgets found by object name; the code takes the combo's last
    // entry to be the file entry and types the path into the file name field.
    auto *imprimantes = dialogue.findChild<QComboBox *>(QStringLiteral("printers"));
    auto *nom = dialogue.findChild<QLineEdit *>(QStringLiteral("filename"));
    // QVERIFY in a void helper returns from it on failure, before the dialog is accepted.
    QVERIFY(imprimantes && nom);
    imprimantes->setCurrentIndex(imprimantes->count() - 1);
    nom->setText(pdf);
    dialogue.accept();
}

QStringList Mots(const QList<QList<PdfWord>> &pages)
{
    // The words of all pages in print order, to compare with the source text split at white space.
    QStringList mots;
    for (const QList<PdfWord> &page : pages)
        for (const PdfWord &mot : page)
            mots << mot.text;
    return mots;
}

QRectF ZoneImprimablePoints()
{
    // In points, the unit of the PDF word boxes it is compared with.
    return Printer().pageRect(QPrinter::Point);
}

QString Numerotes(const QString &prefixe, int nombre, const QString &separateur)
{
    // Numerotes("mot", 3, " ") gives "mot001 mot002 mot003"; the numbers are padded to three
    // digits, so up to 999 they keep their order when sorted.
    QStringList parties;
    for (int i = 1; i <= nombre; ++i)
        parties << prefixe + QString::number(i).rightJustified(3, u'0');
    return parties.join(separateur);
}

} // namespace

class TestImpression : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void confirmationThenPrintDialogWithPrintToFile();
    void pagesOfText_data();
    void pagesOfText();
    void textOnWholePrintableAreaInEditorsFont_data();
    void textOnWholePrintableAreaInEditorsFont();
    void refusalPrintsNothing_data();
    void refusalPrintsNothing();
    void printerChoiceServesPicturePrint();
    void printToFileChosenInQtDialogWritesThatFile();
    void outputFileThatCannotBeCreated();
    void failedPrintLeavesPrinterUsable_data();
    void failedPrintLeavesPrinterUsable();
    void realPrintDialogOffersAllPagesUncollated();
    void printToFullDiskKeepsPreviousFile_data();
    void printToFullDiskKeepsPreviousFile();
    void picturePrintAsksBeforeReplacingFile_data();
    void picturePrintAsksBeforeReplacingFile();
};

// Two prints in a row show that the second works like the first and that the dialog's options do
// not grow.
void TestImpression::confirmationThenPrintDialogWithPrintToFile()
{
    CarrixFixture f;
    f.Start();
    for (const char *pdf : {"un.pdf", "deux.pdf"}) {
        f.Form1()->Memo->SetText(QStringLiteral("HORIZONTALEMENT:\nA- Essai"));
        f.Driver().AnswerMessage(mrOk);
        f.Driver().AnswerPrint(f.Path(pdf));
        QTest::mouseClick(f.Form1()->ToolButton5, Qt::LeftButton);
        // simplified() folds the line break after the pages are joined, so only the words and
        // their order count.
        QCOMPARE(PdfPageTexts(f.Path(pdf)).join(QString()).simplified(), QStringLiteral("HORIZONTALEMENT: A- Essai"));
    }
    QCOMPARE(f.Driver().Kinds(), (QStringList{"message", "print", "message", "print"}));
    for (int i : {0, 2}) {
        QCOMPARE(f.Driver().Log()[i].text, TexteConfirmation);
        QCOMPARE(f.Driver().Log()[i].options, mbNo | mbOK);
        // Print to file offered from the first showing on; adding it again changes nothing.
        QCOMPARE(f.Driver().Log()[i + 1].options, int(TPrintDialog::poPrintToFile));
    }
    QCOMPARE(Printer().docName(), QString());
}

void TestImpression::pagesOfText_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("pagesMin");
    QTest::addColumn<int>("pagesMax");
    QTest::addColumn<int>("lignesMin");
    // Bounds on the page count and a minimum number of distinct lines. An empty text still makes
    // one blank page; the initial clue text, with four lines of words and 18 blank lines, fits on
    // one page.
    QTest::newRow("empty text: one blank page") << QString() << 1 << 1 << 0;
    QTest::newRow("initial clue text") << QStringLiteral("HORIZONTALEMENT:\nA-\n") + QString(18, u'\n')
            + QStringLiteral("VERTICALEMENT:\n1-\n") << 1 << 1 << 4;
    // 300 lines, too many for one A4 page in the editor's font, each counted as its own line.
    QTest::newRow("longer than a page") << Numerotes(QStringLiteral("Ligne"), 300, QStringLiteral("\n")) << 2 << 300
                                        << 300;
    // 1998 words with no line break: a single paragraph that must run onto a second page.
    QTest::newRow("paragraph longer than a page") << Numerotes(QStringLiteral("m"), 999, QStringLiteral(" "))
            + QStringLiteral(" ") + Numerotes(QStringLiteral("n"), 999, QStringLiteral(" ")) << 2 << 300 << 2;
    // 300 words, too wide for one line: they wrap onto at least two lines on one page.
    QTest::newRow("line longer than the page width") << Numerotes(QStringLiteral("mot"), 300, QStringLiteral(" "))
                                                     << 1 << 1 << 2;
}

void TestImpression::pagesOfText()
{
    QFETCH(QString, texte);
    QFETCH(int, pagesMin);
    QFETCH(int, pagesMax);
    QFETCH(int, lignesMin);
    CarrixFixture f;
    f.Start();
    UsePdfPrinter(f.Path("definitions.pdf"));  // A4 at 1200 dots per inch
    ImprimerDefinitions(f, texte, f.Path("definitions.pdf"));

    QCOMPARE(f.Driver().Kinds(), (QStringList{"message", "print"}));
    const int pages = PdfPageCount(f.Path("definitions.pdf"));
    QVERIFY2(pages >= pagesMin && pages <= pagesMax, qPrintable(QString::number(pages)));
    const QList<QList<PdfWord>> mots = PdfWords(f.Path("definitions.pdf"));
    // One word list per page, so a page without words still counts.
    QCOMPARE(mots.size(), pages);
    // The whole text, in order, every page used, nothing beyond the printable area.
    QCOMPARE(Mots(mots), texte.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
    // One point of slack on each side for rounding in the boxes.
    const QRectF zone = ZoneImprimablePoints().adjusted(-1, -1, 1, 1);
    QSet<QPair<int, int>> lignes;  // page, top of the line in tenths of a point
    for (int page = 0; page < mots.size(); ++page) {
        // Every page has words unless the text is empty: no blank page is printed.
        QCOMPARE(mots[page].isEmpty(), texte.isEmpty());
        for (const PdfWord &mot : mots[page]) {
            QVERIFY2(zone.contains(mot.box), qPrintable(mot.text));
            // The top edge, in tenths of a point, identifies a line within its page.
            lignes.insert({page, qRound(mot.box.top() * 10)});
        }
    }
    QVERIFY2(lignes.size() >= lignesMin, qPrintable(QString::number(lignes.size())));
}

void TestImpression::textOnWholePrintableAreaInEditorsFont_data()
{
    QTest::addColumn<int>("resolution");
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("1200 dpi") << 1200;
}

void TestImpression::textOnWholePrintableAreaInEditorsFont()
{
    QFETCH(int, resolution);
    CarrixFixture f;
    f.Start();
    // The callback receives the printer the program passes to its print dialog; setting up the PDF
    // output there and comparing addresses shows that it is Printer() itself.
    f.Driver().AnswerPrintWith([&](QPrinter &imprimante) {
        UsePdfPrinter(f.Path("definitions.pdf"), resolution);
        QCOMPARE(&imprimante, &Printer());
    });
    // A hundred words: more than one line, yet well within one page.
    f.Form1()->Memo->SetText(Numerotes(QStringLiteral("mot"), 100, QStringLiteral(" ")));
    f.Driver().AnswerMessage(mrOk);
    QTest::mouseClick(f.Form1()->ToolButton5, Qt::LeftButton);

    const QList<QList<PdfWord>> pages = PdfWords(f.Path("definitions.pdf"));
    QCOMPARE(pages.size(), 1);
    const QRectF zone = ZoneImprimablePoints();
    const PdfWord &premier = pages[0].first();
    QCOMPARE(premier.text, QStringLiteral("mot001"));
    // From the printable area's top-left corner, with no margin of its own.
    QVERIFY2(qAbs(premier.box.left() - zone.left()) < 0.5, qPrintable(QString::number(premier.box.left())));
    QVERIFY2(qAbs(premier.box.top() - zone.top()) < 1.5, qPrintable(QString::number(premier.box.top())));
    // The font's physical size whatever the printer's resolution.
    QVERIFY2(premier.box.height() > TaillePoints && premier.box.height() < 1.5 * TaillePoints,
             qPrintable(QString::number(premier.box.height())));
    // Wrapped at the page's width, not the editor's.
    qreal droite = 0;
    for (const PdfWord &mot : pages[0])
        droite = qMax(droite, mot.box.right());
    QVERIFY2(droite > zone.right() - 40 && droite <= zone.right() + 0.5, qPrintable(QString::number(droite)));
    // pdffonts lists names without spaces and with "-Bold" for a bold face, so the editor's
    // resolved family must appear in that form.
    const QFontInfo police(f.Form1()->Memo->font());
    const QString polices = ToolOutput(QStringLiteral("pdffonts"), {f.Path("definitions.pdf")});
    QVERIFY2(polices.contains(police.family().remove(u' ') + (police.bold() ? QStringLiteral("-Bold") : QString())),
             qPrintable(polices));
}

void TestImpression::refusalPrintsNothing_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QStringList>("montres");
    // mrNo and mrNone both stop at the box; mrOk followed by a cancelled print dialog stops after
    // the dialog.
    QTest::newRow("No") << int(mrNo) << QStringList{"message"};
    QTest::newRow("box closed") << int(mrNone) << QStringList{"message"};
    QTest::newRow("print dialog cancelled") << int(mrOk) << QStringList{"message", "print"};
}

void TestImpression::refusalPrintsNothing()
{
    QFETCH(int, reponse);
    QFETCH(QStringList, montres);
    CarrixFixture f;
    f.Start();
    // A known file and 600 dpi, to show afterwards that a refusal leaves both untouched.
    UsePdfPrinter(f.Path("choisie.pdf"), 600);

    f.Driver().AnswerMessage(reponse);
    // The cancel answer for the print dialog; it goes unused when the box is refused.
    f.Driver().CancelPrint();
    QTest::mouseClick(f.Form1()->ToolButton5, Qt::LeftButton);

    QCOMPARE(f.Driver().Kinds(), montres);
    // No file was written, and the printer keeps its output name and resolution.
    QVERIFY(!QFileInfo::exists(f.Path("choisie.pdf")));
    // The printer stays as it was.
    QCOMPARE(Printer().outputFileName(), f.Path("choisie.pdf"));
    QCOMPARE(Printer().resolution(), 600);
}

void TestImpression::printerChoiceServesPicturePrint()
{
    CarrixFixture f;
    f.Start();
    // The printer's file before the choice is made; it must never be written.
    UsePdfPrinter(f.Path("autre.pdf"));
    f.Form1()->Memo->SetText(QStringLiteral("HORIZONTALEMENT:"));
    f.Driver().AnswerMessage(mrOk);
    // A clue print on the printer set to choisie.pdf in landscape; the picture print that follows
    // must use the same printer with the same settings.
    f.Driver().AnswerPrintWith([&](QPrinter &imprimante) {
        imprimante.setOutputFileName(f.Path("choisie.pdf"));
        imprimante.setPageOrientation(QPageLayout::Landscape);
    });
    QTest::mouseClick(f.Form1()->ToolButton5, Qt::LeftButton);
    QCOMPARE(PdfPageTexts(f.Path("choisie.pdf")).join(QString()).trimmed(), QStringLiteral("HORIZONTALEMENT:"));

    f.Driver().ClearLog();
    f.Driver().AnswerMessage(mrOk);
    f.Driver().AnswerFile(QStringLiteral("grille"));
    // The picture print asks before replacing choisie.pdf, which the clue print wrote; mrYes
    // agrees.
    f.Driver().AnswerMessage(mrYes);
    QTest::mouseClick(f.Form1()->ImprimerImage, Qt::LeftButton);

    // The file the clue print wrote is replaced on the user's word only.
    QCOMPARE(f.Driver().Kinds(), (QStringList{"message", "savepicture", "message"}));
    QVERIFY(!QFileInfo::exists(f.Path("autre.pdf")));
    QCOMPARE(PdfPageCount(f.Path("choisie.pdf")), 1);
    // The page now holds only the picture, and at 842 by 595 points it is A4 in landscape.
    QCOMPARE(PdfPageTexts(f.Path("choisie.pdf")).join(QString()).trimmed(), QString());
    QCOMPARE(PdfImages(f.Path("choisie.pdf")).size(), 1);
    QVERIFY(ToolOutput(QStringLiteral("pdfinfo"), {f.Path("choisie.pdf")}).contains(QStringLiteral("842 x 595")));
}

void TestImpression::printToFileChosenInQtDialogWritesThatFile()
{
    CarrixFixture f;
    f.Start();
    UsePdfPrinter(f.Path("precedente.pdf"));
    // The user picks "print to file" in Qt's own print dialog, shown as the program shows it,
    // and types a file name.
    f.Driver().AnswerPrintWith([&](QPrinter &imprimante) {
        // The options as the program sets them on its own dialog: print to file on, and page
        // range, selection and current page off.
        QPrintDialog dialogue(&imprimante);
        dialogue.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialogue.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialogue.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialogue.show();
        auto *imprimantes = dialogue.findChild<QComboBox *>(QStringLiteral("printers"));
        auto *nom = dialogue.findChild<QLineEdit *>(QStringLiteral("filename"));
        QVERIFY(imprimantes && nom);
        // As in ChoisirFichier, the combo's last entry is taken to be the file entry.
        imprimantes->setCurrentIndex(imprimantes->count() - 1);
        nom->setText(f.Path("choisie.pdf"));
        dialogue.accept();
    });
    f.Form1()->Memo->SetText(QStringLiteral("VERTICALEMENT:\n1- Essai"));
    f.Driver().AnswerMessage(mrOk);
    QTest::mouseClick(f.Form1()->ToolButton5, Qt::LeftButton);

    QCOMPARE(f.Driver().Kinds(), (QStringList{"message", "print"}));
    // The previous output file stays unwritten; only the chosen file is made.
    QVERIFY(!QFileInfo::exists(f.Path("precedente.pdf")));
    QCOMPARE(PdfPageTexts(f.Path("choisie.pdf")).join(QString()).simplified(), QStringLiteral("VERTICALEMENT: 1- Essai"));
}

void TestImpression::outputFileThatCannotBeCreated()
{
    CarrixFixture f;
    f.Start();
    // A file in a folder that does not exist.
    ImprimerDefinitions(f, QStringLiteral("HORIZONTALEMENT:"), f.Path("absent/definitions.pdf"));

    // After the box and the print dialog, the error names the clean absolute path, and the folder
    // is not created.
    QCOMPARE(f.Driver().Kinds(), (QStringList{"message", "print", "error"}));
    QCOMPARE(f.Driver().Log()[2].title, QStringLiteral("Tst_impression"));
    QCOMPARE(f.Driver().Log()[2].text, QStringLiteral("Impossible de créer le fichier \"%1\". Le fichier spécifié est introuvable.")
                                           .arg(QDir::cleanPath(f.Path("absent/definitions.pdf"))));
    QVERIFY(!QFileInfo::exists(f.Path("absent")));
}

void TestImpression::failedPrintLeavesPrinterUsable_data()
{
    QTest::addColumn<QString>("panne");
    QTest::addColumn<bool>("commencee");   // the job started: Qt warns that it could not
    QTest::addColumn<QString>("erreur");   // %1: the full path of the output file
    // Each row gives what breaks, whether Qt begins the job and warns, and the message, where %1
    // stands for the output's full path.
    QTest::newRow("no printer, picture print") << "aucune imprimante" << true << "Aucune imprimante n'est disponible.";
    QTest::newRow("output in a missing folder")
        << "absent/sortie.pdf" << false << "Impossible de créer le fichier \"%1\". Le fichier spécifié est introuvable.";
    // A pipe would block the job until someone reads it: refused at once.
    QTest::newRow("named pipe as output")
        << "tube" << false << "Impossible de créer le fichier \"%1\". Ce n'est pas un fichier ordinaire.";
    QTest::newRow("device as output")
        << "/dev/null" << false << "Impossible de créer le fichier \"%1\". Ce n'est pas un fichier ordinaire.";
    // Qt's PDF writer ignores failed writes: an empty file must not pass for a print.
    QTest::newRow("full disk") << "disque plein" << false << "Impossible de créer le fichier \"%1\". Le fichier est trop volumineux.";
}

// After any failed print, the next one, to a file chosen in Qt's own print dialog, works.
void TestImpression::failedPrintLeavesPrinterUsable()
{
    QFETCH(QString, panne);
    QFETCH(bool, commencee);
    QFETCH(QString, erreur);
    if (panne == u"aucune imprimante" && !QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("printers are installed here: a job would reach one of them");
    CarrixFixture f;
    f.Start();
    // avant.pdf is the printer's file before the failure and must never be created, whatever the
    // row.
    UsePdfPrinter(f.Path("avant.pdf"));
    QString sortie = f.Path("sortie.pdf");
    // Only a job that Qt begins prints the QPainter warning; ignoreMessage marks it as expected.
    if (commencee)
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    if (panne == u"aucune imprimante") {
        // No output file; the picture print goes through the confirmation and its file dialog
        // first.
        UsePdfPrinter(QString());
        f.Driver().AnswerMessage(mrOk);
        f.Driver().AnswerFile(QStringLiteral("grille.bmp"));
        QTest::mouseClick(f.Form1()->ImprimerImage, Qt::LeftButton);
    } else {
        if (panne == u"tube") {
            sortie = f.Path("tube");
            // mkfifo creates a named pipe that only its owner can read and write; a return of 0
            // means success.
            QCOMPARE(::mkfifo(QFile::encodeName(sortie).constData(), 0600), 0);
        } else if (panne.contains(u'/')) {
            // A row with an absolute path, such as /dev/null, is used as it is; other rows go
            // under the fixture's folder.
            sortie = panne.startsWith(u'/') ? panne : f.Path(panne);
        }
        std::optional<DisquePlein> plein;
        // For the "disque plein" row, a DisquePlein built with 0 exists while the print runs and
        // is destroyed at the end of the block.
        if (panne == u"disque plein")
            plein.emplace(0);
        ImprimerDefinitions(f, QStringLiteral("HORIZONTALEMENT:"), sortie);
    }
    QCOMPARE(f.Driver().Kinds().last(), QStringLiteral("error"));
    // Rows without %1 are compared as they are.
    QCOMPARE(f.Driver().Log().last().text, erreur.contains(u'%') ? erreur.arg(sortie) : erreur);
    QVERIFY(!QFileInfo::exists(f.Path("avant.pdf")));

    // A normal print through Qt's dialog to apres.pdf must then work as if nothing had failed.
    f.Driver().ClearLog();
    f.Form1()->Memo->SetText(QStringLiteral("VERTICALEMENT:\n1- Encore"));
    f.Driver().AnswerMessage(mrOk);
    f.Driver().AnswerPrintWith([&](QPrinter &imprimante) {
        QPrintDialog dialogue(&imprimante);
        dialogue.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialogue.show();
        ChoisirFichier(dialogue, f.Path("apres.pdf"));
    });
    QTest::mouseClick(f.Form1()->ToolButton5, Qt::LeftButton);
    QCOMPARE(f.Driver().Kinds(), (QStringList{"message", "print"}));
    QCOMPARE(PdfPageTexts(f.Path("apres.pdf")).join(QString()).simplified(), QStringLiteral("VERTICALEMENT: 1- Encore"));
}

// The program's own driver: the confirmation, then Qt's print dialog with "all pages" as the only
// range and collation off, as a user sees them once the options are open.
void TestImpression::realPrintDialogOffersAllPagesUncollated()
{
    CarrixFixture f;
    f.Start();
    UsePdfPrinter(f.Path("x.pdf"));
    // Real dialogs; the scripted driver comes back after the click.
    std::unique_ptr<DialogDriver> scripte = Application->SetDriver(std::make_unique<QtDialogDriver>());
    bool vu = false;
    bool plageOfferte = true;
    bool assembler = true;
    bool assemblerVisible = false;
    QTimer minuterie;
    // Every 20 ms while the click blocks, the timer confirms the box with OK, then in the print
    // dialog opens the options with the ">>" button and reads which range choices and collate box
    // are visible.
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        QWidget *modale = QApplication::activeModalWidget();
        if (auto *boite = qobject_cast<QMessageBox *>(modale)) {
            boite->button(QMessageBox::Ok)->click();
        } else if (auto *dialogue = qobject_cast<QPrintDialog *>(modale)) {
            for (QPushButton *bouton : dialogue->findChildren<QPushButton *>())
                if (bouton->text().contains(QStringLiteral(">>")))
                    bouton->click();
            const auto *plage = dialogue->findChild<QRadioButton *>(QStringLiteral("printRange"));
            const auto *pages = dialogue->findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"));
            const auto *selection = dialogue->findChild<QRadioButton *>(QStringLiteral("printSelection"));
            const auto *collation = dialogue->findChild<QCheckBox *>(QStringLiteral("collate"));
            plageOfferte = (plage && plage->isVisibleTo(dialogue)) || (pages && pages->isVisibleTo(dialogue))
                        || (selection && selection->isVisibleTo(dialogue));
            assemblerVisible = collation && collation->isVisibleTo(dialogue);
            assembler = collation && collation->isChecked();
            vu = true;
            // The dialog is rejected after the reading, so nothing prints and x.pdf stays absent.
            dialogue->reject();
        }
    });
    minuterie.start(20);
    QTest::mouseClick(f.Form1()->ToolButton5, Qt::LeftButton);
    minuterie.stop();
    Application->SetDriver(std::move(scripte));

    // The dialog was reached, offers no page range, selection or page choice, and shows collation
    // unchecked.
    QVERIFY(vu);
    QVERIFY(!plageOfferte);
    QVERIFY(assemblerVisible);
    QVERIFY(!assembler);
    QVERIFY(!QFileInfo::exists(f.Path("x.pdf")));
}

void TestImpression::printToFullDiskKeepsPreviousFile_data()
{
    QTest::addColumn<QByteArray>("avant");   // the file's bytes before the print; empty: no file
    QTest::newRow("new file: none left behind") << QByteArray();
    QTest::newRow("file agreed to be replaced: kept whole") << QByteArray("%PDF-1.4 ancienne impression\n");
}

// A print that the disk cannot hold leaves the file as it was, and the next print is whole.
void TestImpression::printToFullDiskKeepsPreviousFile()
{
    QFETCH(QByteArray, avant);
    CarrixFixture f;
    f.Start();
    // TMPDIR points into the fixture, so that files made there during the print can be checked; it
    // is set back only after the second print.
    const QString temporaire = f.Path("tmp");
    QVERIFY(QDir().mkpath(temporaire));
    const QByteArray ancienTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaire));
    const QString sortie = f.Path("sortie/definitions.pdf");
    QVERIFY(QDir().mkpath(f.Path("sortie")));
    // A row with bytes gives a previous file that the print is allowed to replace.
    if (!avant.isEmpty())
        f.WriteFile(QStringLiteral("sortie/definitions.pdf"), avant);
    {
        // A DisquePlein built with 2048 exists only during the first print, which is 300 lines
        // long and fails.
        const DisquePlein plein(2048);
        ImprimerDefinitions(f, Numerotes(QStringLiteral("Ligne"), 300, QStringLiteral("\n")), sortie);
    }
    QCOMPARE(f.Driver().Kinds(), (QStringList{"message", "print", "error"}));
    QCOMPARE(f.Driver().Log().last().text,
             QStringLiteral("Impossible de créer le fichier \"%1\". Le fichier est trop volumineux.").arg(sortie));
    // The folder holds the old file or nothing, hidden files included, and the temporary folder is
    // empty: no partial output is left anywhere.
    QCOMPARE(QDir(f.Path("sortie")).entryList(QDir::Files | QDir::Hidden),
             avant.isEmpty() ? QStringList() : QStringList{"definitions.pdf"});
    if (!avant.isEmpty())
        QCOMPARE(f.ReadFile(QStringLiteral("sortie/definitions.pdf")), avant);
    QCOMPARE(QDir(temporaire).entryList(QDir::Files | QDir::Hidden), QStringList());

    f.Driver().ClearLog();
    // Once that block has ended, the same output is written whole.
    ImprimerDefinitions(f, QStringLiteral("VERTICALEMENT:\n1- Encore"), sortie);
    qputenv("TMPDIR", ancienTmp);
    QCOMPARE(f.Driver().Kinds(), (QStringList{"message", "print"}));
    QCOMPARE(PdfPageTexts(sortie).join(QString()).simplified(), QStringLiteral("VERTICALEMENT: 1- Encore"));
}

void TestImpression::picturePrintAsksBeforeReplacingFile_data()
{
    QTest::addColumn<bool>("existe");
    QTest::addColumn<QStringList>("montres");
    // Whether definitions.pdf exists beforehand, and the dialogs expected in that case.
    QTest::newRow("existing file, No: nothing written")
        << true << QStringList{"message", "savepicture", "message"};
    QTest::newRow("new file: no question") << false << QStringList{"message", "savepicture"};
}

void TestImpression::picturePrintAsksBeforeReplacingFile()
{
    QFETCH(bool, existe);
    QFETCH(QStringList, montres);
    CarrixFixture f;
    f.Start();
    const QByteArray ancien("%PDF-1.4 definitions\n");
    if (existe)
        f.WriteFile(QStringLiteral("definitions.pdf"), ancien);
    // The printer writes to definitions.pdf, the file the picture print would replace.
    UsePdfPrinter(f.Path("definitions.pdf"));
    f.Driver().AnswerMessage(mrOk);
    f.Driver().AnswerFile(QStringLiteral("grille.bmp"));
    // The third answer says No to replacing; it goes unused when the file is new.
    f.Driver().AnswerMessage(mrNo);
    QTest::mouseClick(f.Form1()->ImprimerImage, Qt::LeftButton);

    QCOMPARE(f.Driver().Kinds(), montres);
    if (existe) {
        // The question quotes the full path and offers Yes and No.
        QCOMPARE(f.Driver().Log()[2].text, QStringLiteral("Le fichier \"%1\" existe déjà.\nVoulez-vous le remplacer ?")
                                               .arg(f.Path("definitions.pdf")));
        QCOMPARE(f.Driver().Log()[2].options, mbYes | mbNo);
        // After No, the old bytes stay and even the bitmap is not written, because the question
        // comes before the save.
        QCOMPARE(f.ReadFile(QStringLiteral("definitions.pdf")), ancien);
        QVERIFY(!QFileInfo::exists(f.Path("grille.bmp")));
    } else {
        // With no file there beforehand, the print goes ahead without a question and the PDF holds
        // the picture.
        QCOMPARE(PdfImages(f.Path("definitions.pdf")).size(), 1);
    }
}

QTEST_MAIN(TestImpression)
#include "tst_impression.moc"
