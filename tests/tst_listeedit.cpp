// The list box: its text in the code page, editing, keyboard and mouse, shared bytes. The text
// model itself (search, selection, lines) is tested in logique/tst_texteliste.
#include "platform/ListeEdit.h"

#include "LignesNumerotees.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

// Each test builds its own TListeEdit. Most never show it and hand keys and events straight to the
// widget, while mouseSelects and tabLeavesTheBox show a window for geometry and focus.
class TestListeEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textCrossesInTheCodePage();
    void keyboard_data();
    void keyboard();
    void typingInTheCodePage_data();
    void typingInTheCodePage();
    void editingLeavesTheLoadedBytesAlone();
    void copyAndPaste();
    void selectionIsScrolledIntoView_data();
    void selectionIsScrolledIntoView();
    void mouseSelects();
    void tabLeavesTheBox();
};

void TestListeEdit::textCrossesInTheCodePage()
{
    // The text model holds bytes; the box takes and gives text in the code page.
    TListeEdit boite;
    boite.SetText(QStringLiteral("AB\nCÉ"));
    // É becomes the single byte C9, so the text is 5 bytes long. FindText counts in bytes, which
    // puts C9 at offset 4.
    QCOMPARE(boite.AnsiText(), QByteArray("AB\nC\xC9"));
    QCOMPARE(boite.FindText("\xC9", 0), 4);
    boite.SetSelStart(3);
    // The length is clamped to what is left after the start: 5 bytes minus 3 gives 2.
    boite.SetSelLength(50);
    QCOMPARE(boite.SelStart(), 3);
    QCOMPARE(boite.SelLength(), 2);
    QCOMPARE(boite.SelText(), QStringLiteral("CÉ"));
    // The text does not end with a line break, so AddLine puts CR LF before the new line as well
    // as after it. Œ is stored as the byte 8C.
    boite.AddLine(QStringLiteral("Œ"));
    QCOMPARE(boite.AnsiText(), QByteArray("AB\nC\xC9\r\n\x8C\r\n"));
    // Text() converts the bytes back and keeps the CR LF pairs as they are.
    QCOMPARE(boite.Text(), QStringLiteral("AB\nCÉ\r\nŒ\r\n"));
}

// Each row holds the starting bytes, the caret offset and the keys, then the expected bytes and
// selection. SelStart is always the lower end of the selection, whichever way it was made.
void TestListeEdit::keyboard_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<qsizetype>("curseur");
    QTest::addColumn<QTestEventList>("touches");
    QTest::addColumn<QByteArray>("attendu");
    QTest::addColumn<qsizetype>("debut");
    QTest::addColumn<qsizetype>("longueur");

    QTestEventList frappe;
    frappe.addKeyClicks(QStringLiteral("xy"));
    QTest::newRow("typing") << QByteArray("AB\r\nCD") << qsizetype(1) << frappe << QByteArray("AxyB\r\nCD")
                            << qsizetype(3) << qsizetype(0);

    QTestEventList retour;
    retour.addKeyClick(Qt::Key_Backspace);
    // The caret at 4 sits just after CR LF. One backspace removes both bytes and leaves the caret
    // at 2.
    QTest::newRow("backspace takes CR LF whole") << QByteArray("AB\r\nCD") << qsizetype(4) << retour
                                                 << QByteArray("ABCD") << qsizetype(2) << qsizetype(0);
    QTest::newRow("backspace at the top") << QByteArray("AB") << qsizetype(0) << retour << QByteArray("AB")
                                          << qsizetype(0) << qsizetype(0);

    QTestEventList suppr;
    suppr.addKeyClick(Qt::Key_Delete);
    QTest::newRow("delete takes CR LF whole") << QByteArray("AB\r\nCD") << qsizetype(2) << suppr
                                              << QByteArray("ABCD") << qsizetype(2) << qsizetype(0);

    QTestEventList entree;
    entree.addKeyClick(Qt::Key_Return);
    QTest::newRow("enter breaks the line with CR LF") << QByteArray("ABCD") << qsizetype(2) << entree
                                                      << QByteArray("AB\r\nCD") << qsizetype(4) << qsizetype(0);

    QTestEventList remplace;
    remplace.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
    remplace.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
    remplace.addKeyClicks(QStringLiteral("Z"));
    // Two shifted Rights select BC, offsets 1 to 3. Z replaces them, and the caret ends at 2.
    QTest::newRow("typing replaces the selection") << QByteArray("ABCD") << qsizetype(1) << remplace
                                                   << QByteArray("AZD") << qsizetype(2) << qsizetype(0);

    QTestEventList descendre;
    descendre.addKeyClick(Qt::Key_Down, Qt::ShiftModifier);
    // From column 2 of the first line, Down lands on column 2 of the second. That is 5 bytes for
    // AAA CR LF plus 2, so offset 7, and the selection runs from 2 with length 5.
    QTest::newRow("down keeps the column") << QByteArray("AAA\r\nAAA") << qsizetype(2) << descendre
                                           << QByteArray("AAA\r\nAAA") << qsizetype(2) << qsizetype(5);

    QTestEventList trois;
    for (int i = 0; i < 3; ++i)
        trois.addKeyClick(Qt::Key_Down, Qt::ShiftModifier);
    // A lone CR, a lone LF and a CR LF each count as one line break, so three Downs from offset 0
    // reach D at offset 7.
    QTest::newRow("down over CR, LF and CR LF") << QByteArray("A\rB\nC\r\nD") << qsizetype(0) << trois
                                                << QByteArray("A\rB\nC\r\nD") << qsizetype(0) << qsizetype(7);

    QTestEventList finLigne;
    finLigne.addKeyClick(Qt::Key_End, Qt::ShiftModifier);
    QTest::newRow("end stops before the line break") << QByteArray("ABC\r\nD") << qsizetype(1) << finLigne
                                                     << QByteArray("ABC\r\nD") << qsizetype(1) << qsizetype(2);

    QTestEventList fin;
    fin.addKeyClick(Qt::Key_End, Qt::ControlModifier);
    fin.addKeyClick(Qt::Key_Home, Qt::ShiftModifier);
    // Ctrl+End goes to offset 7, then Shift+Home goes back to 5, the start of DE. The selection
    // runs backwards but is reported as start 5, length 2.
    QTest::newRow("home of the last line") << QByteArray("ABC\r\nDE") << qsizetype(0) << fin
                                           << QByteArray("ABC\r\nDE") << qsizetype(5) << qsizetype(2);

    QTestEventList gauche;
    gauche.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
    gauche.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
    gauche.addKeyClick(Qt::Key_Left);
    // Left with a selection collapses it to its lower end, 1, instead of moving one byte left of
    // the caret at 3.
    QTest::newRow("left collapses to the start") << QByteArray("ABCD") << qsizetype(1) << gauche
                                                 << QByteArray("ABCD") << qsizetype(1) << qsizetype(0);

    QTestEventList tout;
    tout.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    tout.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("select all then erase") << QByteArray("AB\r\nCD\r\n") << qsizetype(3) << tout << QByteArray()
                                           << qsizetype(0) << qsizetype(0);
}

void TestListeEdit::keyboard()
{
    QFETCH(QByteArray, texte);
    QFETCH(qsizetype, curseur);
    QFETCH(QTestEventList, touches);
    QFETCH(QByteArray, attendu);
    QFETCH(qsizetype, debut);
    QFETCH(qsizetype, longueur);
    TListeEdit boite;
    boite.SetAnsiText(texte);
    // The caret is placed before the keys arrive. The box need not be shown for simulate to
    // deliver them.
    boite.SetSelStart(curseur);
    touches.simulate(&boite);
    QCOMPARE(boite.AnsiText(), attendu);
    QCOMPARE(boite.SelStart(), debut);
    QCOMPARE(boite.SelLength(), longueur);
}

void TestListeEdit::typingInTheCodePage_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QByteArray>("octet");
    QTest::newRow("accented letter") << "é" << QByteArray("\xE9");
    QTest::newRow("euro sign") << "€" << QByteArray("\x80");
    QTest::newRow("ligature") << "Œ" << QByteArray("\x8C");
    QTest::newRow("outside the code page") << "→" << QByteArray("?");
}

void TestListeEdit::typingInTheCodePage()
{
    QFETCH(QString, tape);
    QFETCH(QByteArray, octet);
    TListeEdit boite;
    boite.SetAnsiText("AB");
    boite.SetSelStart(1);
    // Key_unknown makes the box act on the event's text alone.
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, tape);
    QApplication::sendEvent(&boite, &touche);
    QCOMPARE(boite.AnsiText(), "A" + octet + "B");
    // A character outside the code page is stored as ? and so reads back as ?, not as what was
    // typed.
    QCOMPARE(boite.Text(), "A" + (octet == "?" ? QStringLiteral("?") : tape) + "B");
}

void TestListeEdit::editingLeavesTheLoadedBytesAlone()
{
    const QByteArray liste = Lignes(20000);
    // Built from the raw pointer, copie is a deep copy that cannot share a buffer with liste or
    // the box.
    const QByteArray copie(liste.constData(), liste.size());
    TListeEdit boite;
    boite.SetAnsiText(liste);
    // Both point to the same address, so loading shares the caller's buffer instead of copying it.
    QCOMPARE(boite.AnsiText().constData(), liste.constData());

    boite.SetSelStart(0);
    QTest::keyClicks(&boite, QStringLiteral("X"));
    QCOMPARE(boite.AnsiText(), "X" + copie);
    // The edit went to the box's own bytes, and the caller's array is unchanged.
    QCOMPARE(liste, copie);

    // A box loaded with the same bytes afterwards shows them, not the edited ones.
    TListeEdit autre;
    autre.SetAnsiText(liste);
    QCOMPARE(autre.AnsiText(), copie);
    autre.SetSelStart(0);
    QTest::keyClick(&autre, Qt::Key_Down);
    // Down from offset 0 goes to the start of the second line, so LongueurLigne is the byte length
    // of one line with its break.
    QCOMPARE(autre.SelStart(), LongueurLigne);
}

void TestListeEdit::copyAndPaste()
{
    TListeEdit boite;
    boite.SetAnsiText("ESSAI\r\nMOT\xC9\r\n");
    boite.SetSelStart(2);
    boite.SetSelLength(7);
    QTest::keyClick(&boite, Qt::Key_C, Qt::ControlModifier);
    // Bytes 2 to 8 are SAI CR LF MO. The clipboard receives them as text, with CR LF turned into
    // LF.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("SAI\nMO"));

    boite.SetSelStart(0);
    QApplication::clipboard()->setText(QStringLiteral("É\nA"));
    QTest::keyClick(&boite, Qt::Key_V, Qt::ControlModifier);
    // On paste, LF becomes CR LF and É becomes the byte C9. That makes 4 bytes in all, so the
    // caret ends at 4.
    QCOMPARE(boite.AnsiText(), QByteArray("\xC9\r\nAESSAI\r\nMOT\xC9\r\n"));
    QCOMPARE(boite.SelStart(), 4);
}

void TestListeEdit::selectionIsScrolledIntoView_data()
{
    // Both policies are run, because scrolling to the selection must move the scroll bar's value
    // even when no bar is shown.
    QTest::addColumn<Qt::ScrollBarPolicy>("barre");
    QTest::newRow("with a scroll bar") << Qt::ScrollBarAsNeeded;
    QTest::newRow("without scroll bar") << Qt::ScrollBarAlwaysOff;
}

void TestListeEdit::selectionIsScrolledIntoView()
{
    QFETCH(Qt::ScrollBarPolicy, barre);
    TListeEdit boite;
    boite.setVerticalScrollBarPolicy(barre);
    boite.resize(161, 100);
    boite.SetAnsiText(Lignes(1000));
    // This is the number of whole lines the box shows at its 161 × 100 size.
    const int visibles = boite.contentsRect().height() / boite.fontMetrics().lineSpacing();
    QVERIFY(visibles > 0);

    boite.SetSelStart(500 * LongueurLigne);
    boite.SetSelLength(6);
    const int haut = boite.verticalScrollBar()->value();
    QVERIFY2(haut <= 500 && 500 < haut + visibles, qPrintable(QString::number(haut)));

    boite.SetSelStart(0);
    // Moving the selection back to 0 scrolls back to the top.
    QCOMPARE(boite.verticalScrollBar()->value(), 0);
}

void TestListeEdit::mouseSelects()
{
    TListeEdit boite;
    boite.resize(161, 200);
    boite.SetAnsiText("AB\r\nCD\r\nEF\r\n");
    boite.show();
    QVERIFY(QTest::qWaitForWindowExposed(&boite));
    const int h = boite.fontMetrics().lineSpacing();
    // This gives the middle of line n, one pixel in from the left, with each line lineSpacing
    // pixels tall from the top of the viewport.
    const auto ligne = [h](int n) { return QPoint(1, n * h + h / 2); };

    QTest::mouseClick(boite.viewport(), Qt::LeftButton, {}, ligne(2));
    QCOMPARE(boite.SelStart(), 8);
    QCOMPARE(boite.SelLength(), 0);

    QTest::mouseClick(boite.viewport(), Qt::LeftButton, Qt::ShiftModifier, ligne(0));
    QCOMPARE(boite.SelStart(), 0);
    // Shift+click extends the selection from the caret at 8 back to 0.
    QCOMPARE(boite.SelLength(), 8);

    // A click far right of a line puts the caret at its end, before the line break.
    QTest::mousePress(boite.viewport(), Qt::LeftButton, {}, QPoint(150, ligne(1).y()));
    QCOMPARE(boite.SelStart(), 6);
    // The move is built by hand so that LeftButton is among its held buttons, which makes it a
    // drag from the press.
    QMouseEvent glisse(QEvent::MouseMove, QPointF(ligne(0)), boite.viewport()->mapToGlobal(QPointF(ligne(0))),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(boite.viewport(), &glisse);
    QTest::mouseRelease(boite.viewport(), Qt::LeftButton, {}, ligne(0));
    QCOMPARE(boite.SelStart(), 0);
    QCOMPARE(boite.SelLength(), 6);
    // Unlike the copy to the clipboard, SelText keeps the CR LF between the lines.
    QCOMPARE(boite.SelText(), QStringLiteral("AB\r\nCD"));
}

void TestListeEdit::tabLeavesTheBox()
{
    QWidget fenetre;
    auto *disposition = new QVBoxLayout(&fenetre);
    auto *boite = new TListeEdit;
    auto *bouton = new QPushButton(QStringLiteral("Routine"));
    disposition->addWidget(boite);
    disposition->addWidget(bouton);
    boite->SetAnsiText("AB");
    fenetre.show();
    fenetre.activateWindow();
    // Focus moves only in an active window, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));

    boite->setFocus();
    // Tab moves the focus to the button instead of being typed into the box, as the unchanged AB
    // later confirms.
    QTest::keyClick(boite, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bouton);
    QTest::keyClick(bouton, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), boite);
    QCOMPARE(boite->AnsiText(), QByteArray("AB"));
}

QTEST_MAIN(TestListeEdit)
#include "tst_listeedit.moc"
