// The program's own file dialog, the real one, listing a folder that holds files whose bytes cannot
// be read without waiting: it stays responsive and names their types from their names alone. The
// file listings of the dialogs Qt makes by itself follow the same rule.
#include "core/Fichier.h"
#include "core/NomFichier.h"
#include "platform/FileDialog.h"
#include "platform/IconesParNom.h"
#include "platform/PrintDialog.h"
#include "platform/QtDialogDriver.h"

#include "TubeNomme.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <optional>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A file, named without any extension, that this process holds a lease on: anyone else who opens
// it waits until the lease is given up, as a reader of /proc/kmsg waits for the kernel. Given up
// after a few seconds, so that a fault shows as a slow test rather than a hung one.
class FichierTenu
{
public:
    explicit FichierTenu(const QString &chemin)
    {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::WriteOnly) || fichier.write("%PDF-1.4\n") != 9)
            qFatal("cannot write %s", qPrintable(chemin));
        fichier.close();
        std::signal(SIGIO, SIG_IGN);
        m_fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY);
        if (m_fd < 0 || ::fcntl(m_fd, F_SETLEASE, F_WRLCK) != 0)
            qFatal("cannot hold a lease on %s", qPrintable(chemin));
        m_liberateur = std::thread([this] {
            for (int i = 0; i < 800 && !m_fin; ++i)
                ::usleep(10000);
            ::fcntl(m_fd, F_SETLEASE, F_UNLCK);
        });
    }
    ~FichierTenu()
    {
        m_fin = true;
        m_liberateur.join();
        ::close(m_fd);
    }
    FichierTenu(const FichierTenu &) = delete;
    FichierTenu &operator=(const FichierTenu &) = delete;

private:
    int m_fd = -1;
    std::atomic<bool> m_fin = false;
    std::thread m_liberateur;
};

} // namespace

class TestDialogueFichiers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listsWithoutReadingFiles_data();
    void listsWithoutReadingFiles();
    void printDialogFileNameListsByName();
    void printDialogRefusesSpecialOutputFile_data();
    void printDialogRefusesSpecialOutputFile();
    void showsAndChoosesNamesThatAreNotUtf8_data();
    void showsAndChoosesNamesThatAreNotUtf8();
};

void TestDialogueFichiers::listsWithoutReadingFiles_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("type");  // as the detailed listing shows it
    QTest::newRow("open dialog") << "open" << "tenu" << "Fichier";
    QTest::newRow("save dialog") << "save" << "tenu" << "Fichier";
    QTest::newRow("named pipe") << "open" << "tube" << "Fichier spécial";
    QTest::newRow("folder") << "open" << "dossier" << "Dossier";
}

void TestDialogueFichiers::listsWithoutReadingFiles()
{
    QFETCH(QString, genre);
    QFETCH(QString, nom);
    QFETCH(QString, type);
    QTemporaryDir dossier;
    QVERIFY(::mkfifo(QFile::encodeName(dossier.filePath(QStringLiteral("tube"))).constData(), 0666) == 0);
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("dossier")));
    const FichierTenu tenu(dossier.filePath(QStringLiteral("tenu")));
    const QString avant = QDir::currentPath();
    QDir::setCurrent(dossier.path());

    // The longest time the event loop went without running, while the dialog lists the folder
    // in its detailed view and the name field completes a name in it.
    qint64 blocage = 0;
    QString typeVu;
    QElapsedTimer depuis;
    QTimer pouls;
    QObject::connect(&pouls, &QTimer::timeout, [&] {
        blocage = std::max(blocage, depuis.restart());
        auto *fenetre = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!fenetre)
            return;
        fenetre->setViewMode(QFileDialog::Detail);
        auto *liste = fenetre->findChild<QFileSystemModel *>();
        const QModelIndex entree = liste->index(dossier.filePath(nom));
        if (entree.isValid())
            typeVu = liste->data(entree.siblingAtColumn(2)).toString();
        if (fenetre->property("essai").isNull()) {
            fenetre->setProperty("essai", true);
            QTimer::singleShot(1500, fenetre, &QDialog::reject);
        }
    });
    depuis.start();
    pouls.start(20);

    QtDialogDriver pilote;
    TOpenDialog ouvrir;
    TSaveDialog sauver;
    TFileDialog &dialogue = genre == u"open" ? static_cast<TFileDialog &>(ouvrir) : sauver;
    dialogue.Filter = QStringLiteral("Tous|*");
    dialogue.FileName = nom;
    QElapsedTimer chrono;
    chrono.start();
    const bool confirme = pilote.ExecuteFileDialog(dialogue);
    pouls.stop();
    QDir::setCurrent(avant);

    QVERIFY(!confirme);
    QVERIFY2(chrono.elapsed() < 5000, qPrintable(QStringLiteral("the dialog took %1 ms").arg(chrono.elapsed())));
    QVERIFY2(blocage < 500, qPrintable(QStringLiteral("the interface stood still for %1 ms").arg(blocage)));
    QCOMPARE(typeVu, type);
}

void TestDialogueFichiers::printDialogFileNameListsByName()
{
    // Its output file name completes from a listing of the user's folders.
    QStringList fournisseurs;
    QTimer::singleShot(200, [&] {
        QWidget *fenetre = QApplication::activeModalWidget();
        if (!fenetre)
            return;
        for (QFileSystemModel *liste : fenetre->findChildren<QFileSystemModel *>())
            fournisseurs << (dynamic_cast<IconesParNom *>(liste->iconProvider()) ? QStringLiteral("by name")
                                                                                  : QStringLiteral("Qt's own"));
        fenetre->close();
    });
    QtDialogDriver pilote;
    QPrinter imprimante;
    TPrintDialog dialogue;
    dialogue.Options = TPrintDialog::poPrintToFile;
    QVERIFY(!pilote.ExecutePrintDialog(dialogue, imprimante));
    QVERIFY(!fournisseurs.isEmpty());
    QCOMPARE(fournisseurs, QStringList(fournisseurs.size(), QStringLiteral("by name")));
}

void TestDialogueFichiers::printDialogRefusesSpecialOutputFile_data()
{
    QTest::addColumn<QString>("sortie");
    // Qt's own check opens the file, which for a pipe waits until someone reads it.
    QTest::newRow("named pipe") << "tube";
    QTest::newRow("device") << "/dev/null";
}

// "Print to file" into a file that could keep nothing: a warning, and the dialog stays open.
void TestDialogueFichiers::printDialogRefusesSpecialOutputFile()
{
    QFETCH(QString, sortie);
    QTemporaryDir dossier;
    std::optional<TubeNomme> tube;
    if (!sortie.startsWith(u'/')) {
        sortie = dossier.filePath(sortie);
        tube.emplace(sortie);
    }
    QStringList avertissements;
    bool rempli = false;
    QTimer pouls;
    QObject::connect(&pouls, &QTimer::timeout, [&] {
        QWidget *modale = QApplication::activeModalWidget();
        if (auto *boite = qobject_cast<QMessageBox *>(modale)) {
            avertissements << boite->text();
            boite->done(QMessageBox::Ok);
        } else if (auto *dialogue = qobject_cast<QPrintDialog *>(modale)) {
            if (rempli) {
                dialogue->reject();
                return;
            }
            auto *imprimantes = dialogue->findChild<QComboBox *>(QStringLiteral("printers"));
            auto *nom = dialogue->findChild<QLineEdit *>(QStringLiteral("filename"));
            auto *boutons = dialogue->findChild<QDialogButtonBox *>();
            QVERIFY(imprimantes && nom && boutons);
            imprimantes->setCurrentIndex(imprimantes->count() - 1);
            nom->setText(sortie);
            rempli = true;
            // Clicked after this tick: a box it opens must not run inside the timer's own slot,
            // which would keep the timer from closing it.
            QMetaObject::invokeMethod(boutons->button(QDialogButtonBox::Ok), &QAbstractButton::click, Qt::QueuedConnection);
        }
    });
    pouls.start(50);
    QtDialogDriver pilote;
    QPrinter imprimante;
    TPrintDialog dialogue;
    dialogue.Options = TPrintDialog::poPrintToFile;
    QElapsedTimer chrono;
    chrono.start();
    const bool confirme = pilote.ExecutePrintDialog(dialogue, imprimante);
    pouls.stop();

    QVERIFY2(chrono.elapsed() < 2000, qPrintable(QStringLiteral("the dialog took %1 ms").arg(chrono.elapsed())));
    QVERIFY(!confirme);
    QCOMPARE(avertissements,
             QStringList(QStringLiteral("\"%1\" n'est pas un fichier ordinaire : l'impression ne peut pas y être écrite.\n"
                                        "Choisissez un autre nom de fichier.").arg(sortie)));
}

void TestDialogueFichiers::showsAndChoosesNamesThatAreNotUtf8_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<QStringList>("montres");
    QTest::newRow("open, every file") << "open"
                                      << "Tous|*" << QStringList{u"caf\uFFFD.txt"_qs, u"\uFFFDt\uFFFD.bmp"_qs};
    QTest::newRow("open, a filter") << "open"
                                    << "Texte|*.txt" << QStringList{u"caf\uFFFD.txt"_qs};
    QTest::newRow("save over it") << "save"
                                  << "Texte|*.txt" << QStringList{u"caf\uFFFD.txt"_qs};
}

// A Latin-1 name, which Qt's own listing leaves out: shown with a replacement mark, and chosen
// under its real bytes.
void TestDialogueFichiers::showsAndChoosesNamesThatAreNotUtf8()
{
    QFETCH(QString, genre);
    QFETCH(QString, filtre);
    QFETCH(QStringList, montres);
    QTemporaryDir dossier;
    const QByteArray octetsDossier = QFile::encodeName(dossier.path());
    for (const QByteArray &nom :
         {QByteArray("caf\xE9.txt"), QByteArray("\xE9t\xE9.bmp"), QByteArray("ordinaire.txt")}) {
        const int fd = ::open((octetsDossier + '/' + nom).constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, nom.constData(), size_t(nom.size())), ssize_t(nom.size()));
        ::close(fd);
    }
    QVERIFY(QDir(dossier.path()).mkdir(DecoderNomFichier("dossier\xE9")));
    const QString avant = QDir::currentPath();
    QDir::setCurrent(dossier.path());

    QStringList vus;
    QTimer pouls;
    QObject::connect(&pouls, &QTimer::timeout, [&] {
        auto *fenetre = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *liste = fenetre ? fenetre->findChild<QListWidget *>(QStringLiteral("nomsIllisibles")) : nullptr;
        if (!liste || !vus.isEmpty())
            return;
        for (int i = 0; i < liste->count(); ++i)
            vus << liste->item(i)->text();
        const QList<QListWidgetItem *> cafe = liste->findItems(u"caf\uFFFD.txt"_qs, Qt::MatchExactly);
        if (cafe.isEmpty()) {
            fenetre->reject();
            return;
        }
        liste->setCurrentItem(cafe.first());
        Q_EMIT liste->itemClicked(cafe.first());
        QMetaObject::invokeMethod(fenetre, "accept");
    });
    pouls.start(20);

    QtDialogDriver pilote;
    TOpenDialog ouvrir;
    TSaveDialog sauver;
    TFileDialog &dialogue = genre == u"open" ? static_cast<TFileDialog &>(ouvrir) : sauver;
    dialogue.Filter = filtre;
    const bool confirme = pilote.ExecuteFileDialog(dialogue);
    pouls.stop();
    QDir::setCurrent(avant);

    QCOMPARE(vus, montres);
    QVERIFY(confirme);
    QCOMPARE(EncoderNomFichier(dialogue.FileName), octetsDossier + "/caf\xE9.txt");
    QCOMPARE(LireFichier(dialogue.FileName), QByteArray("caf\xE9.txt"));
}

QTEST_MAIN(TestDialogueFichiers)
#include "tst_dialoguefichiers.moc"
