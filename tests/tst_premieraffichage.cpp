/*
 * Two cases drive ApresPremierAffichage on a plain QWidget: one shown and counted paint by paint
 * through an event filter, one never shown, each checking that the work runs exactly once.
 */
#include "platform/PremierAffichage.h"

#include <QTest>
#include <QWidget>

// Work left for after the first paint runs once, after that paint, or after a delay when the
// window is never painted.
class TestPremierAffichage : public QObject
{
    Q_OBJECT

private slots:
    void apresLaPeinture();
    void sansPeinture();
};

void TestPremierAffichage::apresLaPeinture()
{
    QWidget fenetre;
    int peintures = 0;
    int travaux = 0;
    int peinturesAvant = -1;
    // Counts paint events without consuming them: returning false lets the widget paint as usual.
    struct Compteur : QObject
    {
        int *peintures;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++*peintures;
            return false;
        }
    } compteur;
    compteur.peintures = &peintures;
    fenetre.installEventFilter(&compteur);
    ApresPremierAffichage(&fenetre, [&] {
        ++travaux;
        peinturesAvant = peintures;
    });
    // Spinning the event loop before show checks that nothing runs ahead of a paint.
    QCoreApplication::processEvents();
    QCOMPARE(travaux, 0);

    fenetre.show();
    QVERIFY(QTest::qWaitFor([&] { return travaux > 0; }));
    // One paint seen when the work ran means it came after the first paint and before any second.
    QCOMPARE(peinturesAvant, 1);
    fenetre.update();
    QTest::qWait(700);
    QCOMPARE(travaux, 1);
}

void TestPremierAffichage::sansPeinture()
{
    QWidget fenetre;
    int travaux = 0;
    ApresPremierAffichage(&fenetre, [&] { ++travaux; });
    QVERIFY(QTest::qWaitFor([&] { return travaux > 0; }, 2000));
    QTest::qWait(700);
    QCOMPARE(travaux, 1);
}

QTEST_MAIN(TestPremierAffichage)
#include "tst_premieraffichage.moc"
