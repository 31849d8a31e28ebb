/*
 * Tests that BoiteMessage, built like a QMessageBox, copies its title, message and button labels
 * to the clipboard on Ctrl+C while staying open, and that it shows text which Qt would take for
 * rich text exactly as written. Each slot builds a box from one data row, shows it, then checks
 * the clipboard or the label.
 */
#include "platform/BoiteMessage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

// The message box copies its whole text with Ctrl+C, the way the standard boxes do on Windows.
class TestBoiteMessage : public QObject
{
    Q_OBJECT

private slots:
    void copie_data();
    void copie();
    void texteBrut_data();
    void texteBrut();
};

void TestBoiteMessage::copie_data()
{
    QTest::addColumn<int>("boutons");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("copie");

    // Each block of the copied text (title, message, button row) sits between these dashed lines;
    // each button label is followed by three spaces, so Ok alone gives "OK   \n".
    const QString trait = QStringLiteral("---------------------------\n");
    const QString erreur = QStringLiteral("Impossible d'ouvrir le fichier \"/home/é/Bds/2.bd\". Le fichier spécifié est "
                                          "introuvable.");
    QTest::newRow("erreur") << int(QMessageBox::Ok) << erreur
                            << trait + "Carrix\n" + trait + erreur + "\n" + trait + "OK   \n" + trait;
    // The shortcut marks of the buttons are not part of their text.
    QTest::newRow("confirmation") << int(QMessageBox::No | QMessageBox::Ok) << "Imprimer ?"
                                  << trait + "Carrix\n" + trait + "Imprimer ?\n" + trait + "OK   No   \n" + trait;
}

void TestBoiteMessage::copie()
{
    QFETCH(int, boutons);
    QFETCH(QString, texte);
    QFETCH(QString, copie);

    // Seeding the clipboard with another text makes a Ctrl+C that copies nothing fail the
    // comparison.
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    BoiteMessage boite(QMessageBox::Critical, QStringLiteral("Carrix"), texte, QMessageBox::StandardButtons(boutons));
    boite.show();
    // The key click is sent only once the box is exposed, so it reaches a window that is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&boite));

    QTest::keyClick(&boite, Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(), copie);
    // Copying leaves the box open, waiting for its answer.
    QVERIFY(boite.isVisible());
}

void TestBoiteMessage::texteBrut_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("bold tag in a file name")
        << QStringLiteral("Impossible d'ouvrir le fichier \"/tmp/<b>gras</b>.txt\". Le fichier spécifié est introuvable.");
    QTest::newRow("picture tag") << QStringLiteral("\"/tmp/<img src=/usr/share/pixmaps/debian-logo.png>\" : ce n'est pas "
                                                   "un fichier de grille");
    QTest::newRow("entity, two lines") << QStringLiteral("Ligne 1 : a &lt; b\nLigne 2");
}

// Text that Qt would take for rich text is shown as written.
void TestBoiteMessage::texteBrut()
{
    QFETCH(QString, texte);
    // Guards each row: text that Qt would not take for rich text would pass the format check
    // without showing anything.
    QVERIFY(Qt::mightBeRichText(texte));
    BoiteMessage boite(QMessageBox::Critical, QStringLiteral("Carrix"), texte, QMessageBox::Ok);
    boite.show();
    // The label is found by the object name QMessageBox gives its message label.
    const auto *label = boite.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), texte);
}

QTEST_MAIN(TestBoiteMessage)
#include "tst_boitemessage.moc"
