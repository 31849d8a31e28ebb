// The clue text still a starter, which the template may replace whole rather than insert into.
#include "files/DefinitionsIntactes.h"
#include "files/TexteDefinitions.h"

#include <QTest>

class TestDefinitionsIntactes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void starterTexts_data();
    void starterTexts();
};

// A text counts as untouched when it holds only headings and bare labels, in either case and with
// a dash or a dot. Any word, a template's ellipsis, text after a heading, or a four-digit number
// makes it touched.
void TestDefinitionsIntactes::starterTexts_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("intactes");

    // The program's own starter text must itself count as untouched.
    QTest::newRow("the start-up text") << TexteInitialDefinitions() << true;
    QTest::newRow("the text of Nouveau") << "HORIZONTALEMENT:\nA-\n\nVERTICALEMENT:\nB-" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blank lines and spaces") << "  \n\t\n" << true;
    QTest::newRow("headings in lower case, labels with a dot") << "horizontalement :\nA.\nIV -\nverticalement\n12." << true;
    QTest::newRow("a clue after a label") << "HORIZONTALEMENT:\nA- Sel\n\nVERTICALEMENT:\nB-" << false;
    QTest::newRow("a word alone") << "HORIZONTALEMENT:\nA-\nnotes" << false;
    QTest::newRow("a short word alone") << "HORIZONTALEMENT:\nSel" << false;
    QTest::newRow("a template already there") << "HORIZONTALEMENT:\nA. …\n" << false;
    QTest::newRow("a heading with text after it") << "HORIZONTALEMENT: grille 12\nA-" << false;
    QTest::newRow("a long number is no label") << "1234-" << false;
}

void TestDefinitionsIntactes::starterTexts()
{
    QFETCH(QString, texte);
    QFETCH(bool, intactes);
    // One call per row; the result must match the expected flag exactly.
    QCOMPARE(DefinitionsIntactes(texte), intactes);
}

QTEST_GUILESS_MAIN(TestDefinitionsIntactes)
#include "tst_definitionsintactes.moc"
