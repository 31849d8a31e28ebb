// Clue editors under the largest texts the program accepts: one keystroke, from the key to the
// editor repainted, in both real editors (page "Ecriture des Définitions" and the definitions
// window), beside the same keystroke in the initial clue text. The goal is 50 ms at the limits.
// Also the time of a 1 MB single-line paste and of a keystroke after it. Runs offscreen unless
// QT_QPA_PLATFORM says otherwise.
#include "ApplicationFenetres.h"
#include "Mesures.h"

#include "app/Unit1.h"
#include "dictionary/ListesMots.h"
#include "files/TexteDefinitions.h"
#include "files/Unit2.h"
#include "platform/Application.h"
#include "platform/PageControl.h"
#include "platform/RichEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>

#include <cstdio>
#include <vector>

namespace {

using bench::Ms;

constexpr int Frappes = 15;

// One key typed where the cursor is, until the editor has painted it.
void Frappe(TRichEdit *editeur)
{
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(editeur, &appui);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(editeur, &relache);
    QCoreApplication::processEvents();
    editeur->viewport()->repaint();
}

// Median of the keystrokes, the cursor in the middle of the text's longest line.
double MedianeFrappes(TRichEdit *editeur, const QString &texte)
{
    editeur->SetText(texte);
    QCoreApplication::processEvents();
    editeur->viewport()->repaint();
    QTextCursor curseur(editeur->document());
    curseur.setPosition(int(texte.size() / 2));
    curseur.setPosition(curseur.block().position() + curseur.block().length() / 2);
    editeur->setTextCursor(curseur);
    editeur->ensureCursorVisible();
    return Ms(bench::Mediane(bench::Repeter(Frappes, [editeur] { Frappe(editeur); })));
}

QString Lignes(qsizetype longueur, qsizetype total)
{
    const QString ligne = QString(QStringLiteral("mot définition ")).repeated(longueur / 15 + 1).left(longueur);
    QString texte;
    while (texte.size() + ligne.size() + 1 <= total)
        texte += ligne + u'\n';
    return texte;
}

// A driver that answers nothing: the bench shows no dialog.
class DriverMuet : public DialogDriver
{
public:
    bool ExecuteFileDialog(TFileDialog &) override { return false; }
    bool ExecutePrintDialog(TPrintDialog &, QPrinter &) override { return false; }
    int MessageDlg(const QString &, const QString &, TMsgDlgType, TMsgDlgButtons) override { return mrNone; }
    void ShowError(const QString &, const QString &text) override { std::printf("error: %s\n", qPrintable(text)); }
    void ShellOpen(const QString &) override {}
    void StartWindowMove(QWidget *, Qt::MouseButton) override {}
};

} // namespace

int main(int argc, char *argv[])
{
    bench::ApplicationFenetres fenetres(argc, argv);
    fenetres.application.SetDriver(std::make_unique<DriverMuet>());

    QTemporaryDir dossier;
    QDir(dossier.path()).mkpath(DossierListes::Nom());
    for (int n = LongueurMinimale; n <= LongueurMaximale; ++n) {
        QFile liste(dossier.filePath(NomListeMots(n)));
        if (!liste.open(QIODevice::WriteOnly))
            return 1;
    }
    QDir::setCurrent(dossier.path());
    CreerListesMots();
    auto *form = new TForm1;
    auto *fenetre2 = new TForm2;
    form->show();
    form->PC->SetActivePage(form->LD);
    fenetre2->show();
    QCoreApplication::processEvents();

    const struct {
        const char *nom;
        QString texte;
    } cas[] = {
        {"initial clue text (reference)", TexteInitialDefinitions()},
        {"one line at the line limit", QString(LigneMaximaleDefinitions, u'a')},
        {"whole text at the limits, lines at the limit", Lignes(LigneMaximaleDefinitions, CaracteresMaximumDefinitions)},
        {"whole text at the limits, 60-character lines", Lignes(60, CaracteresMaximumDefinitions)},
    };
    std::printf("Keystroke to repaint, median of %d, limits %lld characters and %lld a line\n", Frappes,
                qlonglong(CaracteresMaximumDefinitions), qlonglong(LigneMaximaleDefinitions));
    for (TRichEdit *editeur : {form->Memo, fenetre2->Memo}) {
        std::printf("%s\n", editeur == form->Memo ? "Main window's editor" : "Definitions window's editor");
        double reference = 0;
        for (const auto &c : cas) {
            const double ms = MedianeFrappes(editeur, c.texte);
            if (reference == 0)
                reference = ms;
            std::printf("  %-48s %9.2f ms  x%.1f\n", c.nom, ms, ms / reference);
        }
    }

    // The paste of the report: 1 MB on one line, into the main window's editor.
    form->Memo->SetText(QString());
    QGuiApplication::clipboard()->setText(QString(1024 * 1024, u'b'));
    const double collage = Ms(bench::Chrono([form] {
        form->Memo->paste();
        QCoreApplication::processEvents();
        form->Memo->viewport()->repaint();
    }));
    const qint64 apres = bench::Mediane(bench::Repeter(Frappes, [form] { Frappe(form->Memo); }));
    std::printf("1 MB single-line paste: %.1f ms (%lld lines kept), then a keystroke %.2f ms\n", collage,
                qlonglong(form->Memo->document()->blockCount()), Ms(apres));

    delete fenetre2;
    delete form;
    LibererListesMots();
    return 0;
}
