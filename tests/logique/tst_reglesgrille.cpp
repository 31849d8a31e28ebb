// The grid's rules as plain values: what a key release does to the cell and the cursor, the label
// texts, and where a centred window stands.
#include "app/Centrage.h"
#include "grid/CaseNoire.h"
#include "grid/EffetTouche.h"
#include "grid/Etiquettes.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTest>

using Avance = EffetTouche::Avance;
Q_DECLARE_METATYPE(EffetTouche::Avance)

namespace {

constexpr int Intact = -1;  // in the rule table: the cell is not written

} // namespace

class TestReglesGrille : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyReleaseRule_data();
    void keyReleaseRule();
    void labelTexts_data();
    void labelTexts();
    void centredPosition_data();
    void centredPosition();
};

void TestReglesGrille::keyReleaseRule_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("sens");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("ecrit");  // unused when the cell stays intact
    QTest::addColumn<bool>("intact");
    QTest::addColumn<Avance>("avance");
    QTest::addColumn<int>("vers");

    // A 45 x 26 grid: 46 x 27 cells with the fixed ones.
    QTest::newRow("letter, across") << "b" << int(Qt::Key_B) << 1 << 3 << 2 << "B" << false << Avance::Colonne << 4;
    QTest::newRow("letter, last column goes back") << "b" << int(Qt::Key_B) << 1 << 45 << 2 << "B" << false << Avance::Colonne << 44;
    QTest::newRow("letter, down") << "c" << int(Qt::Key_C) << 0 << 3 << 2 << "C" << false << Avance::Ligne << 3;
    QTest::newRow("letter, last row goes up") << "c" << int(Qt::Key_C) << 0 << 3 << 26 << "C" << false << Avance::Ligne << 25;
    QTest::newRow("any direction but 1 is down") << "z" << int(Qt::Key_Z) << 7 << 3 << 2 << "Z" << false << Avance::Ligne << 3;
    QTest::newRow("capital typed with Shift") << "A" << int(Qt::Key_A) << 1 << 1 << 1 << "A" << false << Avance::Colonne << 2;
    QTest::newRow("dollar makes a black cell") << "$" << int(Qt::Key_Dollar) << 1 << 3 << 2 << CaseNoire << false << Avance::Colonne << 4;
    QTest::newRow("dollar found by a Shift release") << "$" << int(Qt::Key_Shift) << 0 << 3 << 26 << CaseNoire << false << Avance::Ligne << 25;
    QTest::newRow("e acute stays, no move") << "é" << int(Qt::Key_Eacute) << 1 << 3 << 2 << "" << true << Avance::Aucune << 0;
    QTest::newRow("digit stays, no move") << "7" << int(Qt::Key_7) << 1 << 3 << 2 << "" << true << Avance::Aucune << 0;
    QTest::newRow("accent from a letter key stays, moves") << "é" << int(Qt::Key_E) << 1 << 3 << 2 << "é" << false << Avance::Colonne << 4;
    QTest::newRow("Tab on an empty cell") << "" << int(Qt::Key_Tab) << 1 << 4 << 2 << "" << true << Avance::Aucune << 0;
    QTest::newRow("arrow on a black cell") << CaseNoire << int(Qt::Key_Left) << 1 << 4 << 2 << "" << true << Avance::Aucune << 0;
    QTest::newRow("two characters, letter") << "ab" << int(Qt::Key_A) << 1 << 3 << 2 << " " << false << Avance::Colonne << 4;
    QTest::newRow("two characters, arrow") << "ab" << int(Qt::Key_Right) << 1 << 3 << 2 << " " << false << Avance::Aucune << 0;
    QTest::newRow("dollar and a letter is no black cell") << "$a" << int(Qt::Key_A) << 1 << 3 << 2 << " " << false << Avance::Colonne << 4;
    QTest::newRow("one character beyond 16 bits") << "\U0001D11E" << int(Qt::Key_A) << 1 << 3 << 2 << "\U0001D11E" << false << Avance::Colonne << 4;
    QTest::newRow("key codes just outside A-Z") << "a" << int(Qt::Key_At) << 1 << 3 << 2 << "" << true << Avance::Aucune << 0;
    QTest::newRow("Delete wins over a dollar") << "$" << int(Qt::Key_Delete) << 1 << 3 << 2 << " " << false << Avance::Aucune << 0;
    QTest::newRow("key code after Z") << "a" << int(Qt::Key_BracketLeft) << 1 << 3 << 2 << "" << true << Avance::Aucune << 0;
}


void TestReglesGrille::keyReleaseRule()
{
    QFETCH(QString, texte);
    QFETCH(int, touche);
    QFETCH(int, sens);
    QFETCH(int, col);
    QFETCH(int, ligne);
    QFETCH(QString, ecrit);
    QFETCH(bool, intact);
    QFETCH(Avance, avance);
    QFETCH(int, vers);
    const EffetTouche effet = RelacherTouche(texte, touche, sens, col, ligne, 46, 27);
    QCOMPARE(effet.texte.has_value(), !intact);
    if (!intact)
        QCOMPARE(*effet.texte, ecrit);
    QCOMPARE(effet.avance, avance);
    if (avance != Avance::Aucune)
        QCOMPARE(effet.vers, vers);
}


void TestReglesGrille::labelTexts_data()
{
    QTest::addColumn<int>("ligne");
    QTest::addColumn<bool>("demarrage");
    QTest::addColumn<QString>("lettre");
    QTest::newRow("first row") << 1 << false << "A";
    QTest::newRow("row 9") << 9 << false << "I";
    QTest::newRow("row 9 at start-up") << 9 << true << " I";
    QTest::newRow("row 10 at start-up") << 10 << true << "J";
    QTest::newRow("row 26") << 26 << false << "Z";
    QTest::newRow("past Z") << 27 << false << "";
    QTest::newRow("far past Z") << 200 << true << "";
}


void TestReglesGrille::labelTexts()
{
    QFETCH(int, ligne);
    QFETCH(bool, demarrage);
    QFETCH(QString, lettre);
    QCOMPARE(LettreLigne(ligne, demarrage), lettre);
    // Numbers carry no padding, whatever their width.
    QCOMPARE(NumeroColonne(ligne), QString::number(ligne));
}


void TestReglesGrille::centredPosition_data()
{
    QTest::addColumn<QRect>("bureau");
    QTest::addColumn<QSize>("fenetre");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("smaller window") << QRect(0, 0, 1920, 1040) << QSize(1256, 833) << QPoint(332, 103);
    QTest::newRow("work area off the origin") << QRect(1920, 30, 1600, 1170) << QSize(1256, 833) << QPoint(2092, 198);
    QTest::newRow("same size") << QRect(10, 20, 1256, 833) << QSize(1256, 833) << QPoint(10, 20);
    QTest::newRow("wider than the area") << QRect(0, 0, 1024, 1040) << QSize(1256, 833) << QPoint(0, 103);
    QTest::newRow("taller than the area") << QRect(0, 28, 1366, 740) << QSize(1256, 833) << QPoint(55, 28);
}


void TestReglesGrille::centredPosition()
{
    QFETCH(QRect, bureau);
    QFETCH(QSize, fenetre);
    QFETCH(QPoint, position);
    QCOMPARE(PositionCentree(bureau, fenetre), position);
}


QTEST_GUILESS_MAIN(TestReglesGrille)
#include "tst_reglesgrille.moc"
