#include "QtDialogDriver.h"

#include "BoiteMessage.h"
#include "FileDialog.h"
#include "PrintDialog.h"
#include "WindowMoveLoop.h"
#include "core/NomFichier.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>
#include <QWindow>

#include <dirent.h>
#include <sys/stat.h>

QStringList FiltresQt(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filtres;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList motifs;
        for (const QString &motif : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            for (const QString &variante : {motif, motif.toLower(), motif.toUpper()})
                if (!motifs.contains(variante))
                    motifs << variante;
        }
        filtres << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), motifs.join(u' '));
    }
    return filtres;
}

QString NomExistant(const QString &chemin)
{
    const QFileInfo info(chemin);
    if (info.exists())
        return chemin;
    const QString nom = info.fileName();
    if (nom.isEmpty())
        return chemin;
    QString trouve;
    const QStringList entrees = info.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entree : entrees) {
        if (entree.compare(nom, Qt::CaseInsensitive) != 0)
            continue;
        if (!trouve.isEmpty())
            return chemin;
        trouve = entree;
    }
    return trouve.isEmpty() ? chemin : chemin.chopped(nom.size()) + trouve;
}

namespace {

// Qt's file dialog, in which a name with "*" or "?" is a filter, as file dialogs usually treat it:
// confirming it filters the listing (in any case, like the dialog's own filters) and chooses nothing.
//
// Qt's listing drops the files whose names are not UTF-8 ("caf\xE9.txt", from a Latin-1 system):
// it decodes them with a replacement mark and then finds no file by that name. Under the listing, a
// second list shows the folder's files that Qt cannot name, with a replacement mark where a byte is
// not UTF-8; choosing one gives its real name, which the program opens and writes byte for byte.
class DialogueFichier : public QFileDialog
{
public:
    DialogueFichier(QWidget *parent, const QString &titre) : QFileDialog(parent, titre) { }

    // Once the dialog is set up (non-native): adds the list of names Qt cannot show.
    void AjouterNomsIllisibles()
    {
        auto *grille = qobject_cast<QGridLayout *>(layout());
        if (!grille)
            return;
        m_titreIllisibles = new QLabel(QStringLiteral("Fichiers dont le nom n'est pas en UTF-8 :"), this);
        m_illisibles = new QListWidget(this);
        m_illisibles->setObjectName(QStringLiteral("nomsIllisibles"));
        m_illisibles->setMaximumHeight(90);
        const int rangee = grille->rowCount();
        grille->addWidget(m_titreIllisibles, rangee, 0, 1, -1);
        grille->addWidget(m_illisibles, rangee + 1, 0, 1, -1);
        connect(this, &QFileDialog::directoryEntered, this, [this] { ListerIllisibles(); });
        // Once the listing has taken the new filter.
        connect(
            this, &QFileDialog::filterSelected, this, [this] { ListerIllisibles(); }, Qt::QueuedConnection);
        connect(m_illisibles, &QListWidget::itemClicked, this, [this](QListWidgetItem *entree) {
            if (auto *champ = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                champ->setText(entree->text());
        });
        connect(m_illisibles, &QListWidget::itemActivated, this, [this](QListWidgetItem *entree) {
            if (auto *champ = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                champ->setText(entree->text());
            accept();
        });
        ListerIllisibles();
    }

    // The real name of the file chosen in the list of names Qt cannot show, or an empty text.
    const QString &NomIllisibleChoisi() const { return m_choisi; }

    void accept() override
    {
        // The name as typed: the chosen file has the default extension added, "gr*" would become "gr*.BMP".
        const auto *champ = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (m_illisibles && champ) {
            const QListWidgetItem *entree = m_illisibles->currentItem();
            if (entree && entree->isSelected() && entree->text() == champ->text()) {
                m_choisi = entree->data(Qt::UserRole).toString();
                QDialog::accept();
                return;
            }
        }
        const QFileInfo choisi(champ ? directory().filePath(champ->text()) : selectedFiles().value(0));
        const QString nom = choisi.fileName();
        if (!nom.contains(u'*') && !nom.contains(u'?')) {
            QFileDialog::accept();
            return;
        }
        if (choisi.absoluteDir() != directory())
            setDirectory(choisi.absoluteDir());
        const QString filtre = FiltresQt(nom + u'|' + nom).constFirst();
        QStringList filtres = nameFilters();
        if (!filtres.contains(filtre))
            setNameFilters(filtres << filtre);
        selectNameFilter(filtre);
    }

private:
    void ListerIllisibles()
    {
        m_illisibles->clear();
        const QString dossier = directory().absolutePath();
        // The patterns of the chosen filter, as Qt's listing applies them.
        const auto *modele = findChild<QFileSystemModel *>();
        const QStringList motifs = modele && !modele->nameFilters().isEmpty() ? modele->nameFilters()
                                                                              : QStringList{QStringLiteral("*")};
        if (DIR *flux = ::opendir(EncoderNomFichier(dossier).constData())) {
            while (const dirent *entree = ::readdir(flux)) {
                const QByteArray octets(entree->d_name);
                // Names Qt decodes and encodes back unchanged are in its own listing.
                if (QFile::encodeName(QFile::decodeName(octets)) == octets)
                    continue;
                const QString nom = DecoderNomFichier(octets);
                const QString chemin = QDir(dossier).filePath(nom);
                struct stat etat
                { };
                if (::stat(EncoderNomFichier(chemin).constData(), &etat) != 0 || S_ISDIR(etat.st_mode))
                    continue;
                const QString affiche = NomAffichable(nom);
                if (!QDir::match(motifs, affiche))
                    continue;
                auto *ligne = new QListWidgetItem(affiche, m_illisibles);
                ligne->setData(Qt::UserRole, chemin);
            }
            ::closedir(flux);
        }
        m_illisibles->sortItems();
        m_titreIllisibles->setVisible(m_illisibles->count() > 0);
        m_illisibles->setVisible(m_illisibles->count() > 0);
    }

    QLabel *m_titreIllisibles = nullptr;
    QListWidget *m_illisibles = nullptr;
    QString m_choisi;
};

// Qt's print dialog shows its "Pages from" choice even when no page range is offered, and then
// prints every page: with neither a range nor a selection, only "all pages" remains, so the
// whole choice is hidden.
//
// Before its own check of the output file, which opens it and so waits for ever on a pipe with no
// reader, an output file that exists and is not a regular file (pipe, device, socket) is refused
// with a warning, and the dialog stays open.
class DialogueImpression : public QPrintDialog
{
public:
    DialogueImpression(QPrinter *printer, QWidget *parent)
        : QPrintDialog(printer, parent)
    {
        auto *boutons = findChild<QDialogButtonBox *>();
        if (!boutons)
            return;
        QObject::disconnect(boutons, &QDialogButtonBox::accepted, this, nullptr);
        QObject::connect(boutons, &QDialogButtonBox::accepted, this, [this] {
            if (SortieRefusee())
                return;
            // Qt's own check, then its acceptance; its own acceptance if that check is ever renamed.
            if (!QMetaObject::invokeMethod(this, "_q_checkFields", Qt::DirectConnection))
                accept();
        });
    }

    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (!visible || testOption(PrintPageRange) || testOption(PrintSelection) || testOption(PrintCurrentPage))
            return;
        if (auto *etendue = findChild<QWidget *>(QStringLiteral("gbPrintRange")))
            etendue->hide();
    }

private:
    bool SortieRefusee()
    {
        const auto *nom = findChild<QLineEdit *>(QStringLiteral("filename"));
        if (!nom || !nom->isEnabled() || nom->text().isEmpty())
            return false;
        struct stat etat{};
        if (::stat(QFile::encodeName(nom->text()).constData(), &etat) != 0 || S_ISREG(etat.st_mode)
            || S_ISDIR(etat.st_mode))
            return false;
        BoiteMessage boite(QMessageBox::Warning, windowTitle(),
                           QStringLiteral("\"%1\" n'est pas un fichier ordinaire : l'impression ne peut pas y être "
                                          "écrite.\nChoisissez un autre nom de fichier.").arg(nom->text()),
                           QMessageBox::Ok, this);
        boite.exec();
        return true;
    }
};

} // namespace

bool QtDialogDriver::ExecuteFileDialog(TFileDialog &dialog)
{
    const bool ouvrir = dialog.DialogKind() == TFileDialog::Kind::Open;
    DialogueFichier fenetre(QApplication::activeWindow(), dialog.Title);
    fenetre.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.DialogKind() == TFileDialog::Kind::Folder) {
        fenetre.setFileMode(QFileDialog::Directory);
        fenetre.setOption(QFileDialog::ShowDirsOnly);
        fenetre.setDirectory(m_lastFolder.isEmpty() ? QDir::currentPath() : m_lastFolder);
        if (fenetre.exec() != QDialog::Accepted || fenetre.selectedFiles().isEmpty())
            return false;
        dialog.FileName = fenetre.selectedFiles().constFirst();
        m_lastFolder = dialog.FileName;
        return true;
    }
    // Before a file is proposed: the listing learns of that file at once, on this thread.
    m_icones.Appliquer(&fenetre);
    fenetre.setOption(QFileDialog::DontConfirmOverwrite);
    fenetre.setOption(QFileDialog::HideNameFilterDetails);
    fenetre.setFileMode(QFileDialog::AnyFile);
    fenetre.setAcceptMode(ouvrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    const QDir dossier(m_lastFolder.isEmpty() ? QDir::currentPath() : m_lastFolder);
    fenetre.setDirectory(dossier);
    const QStringList filtres = FiltresQt(dialog.Filter);
    fenetre.setNameFilters(filtres);
    if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filtres.size())
        fenetre.selectNameFilter(filtres[dialog.FilterIndex - 1]);
    fenetre.setDefaultSuffix(dialog.DefaultExt);
    // A file to open is looked up in any case, both as proposed and as typed.
    fenetre.selectFile(ouvrir ? dossier.relativeFilePath(NomExistant(dossier.filePath(dialog.FileName)))
                              : dialog.FileName);
    fenetre.AjouterNomsIllisibles();
    if (fenetre.exec() != QDialog::Accepted)
        return false;
    const QString choisi = fenetre.NomIllisibleChoisi().isEmpty() ? fenetre.selectedFiles().value(0)
                                                                  : fenetre.NomIllisibleChoisi();
    if (choisi.isEmpty())
        return false;
    dialog.FileName = ouvrir ? NomExistant(choisi) : choisi;
    dialog.FilterIndex = int(filtres.indexOf(fenetre.selectedNameFilter())) + 1;
    m_lastFolder = QFileInfo(dialog.FileName).absolutePath();
    return true;
}

bool QtDialogDriver::ExecutePrintDialog(TPrintDialog &dialog, QPrinter &printer)
{
    DialogueImpression fenetre(&printer, QApplication::activeWindow());
    fenetre.setOption(QAbstractPrintDialog::PrintToFile, dialog.Options & TPrintDialog::poPrintToFile);
    fenetre.setOption(QAbstractPrintDialog::PrintPageRange, dialog.Options & TPrintDialog::poPageNums);
    fenetre.setOption(QAbstractPrintDialog::PrintSelection, dialog.Options & TPrintDialog::poSelection);
    fenetre.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (!(dialog.Options & (TPrintDialog::poPageNums | TPrintDialog::poSelection)))
        printer.setPrintRange(QPrinter::AllPages);
    return fenetre.exec() == QDialog::Accepted;
}

int QtDialogDriver::MessageDlg(const QString &title, const QString &text, TMsgDlgType type,
                               TMsgDlgButtons buttons)
{
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    switch (type) {
    case TMsgDlgType::mtWarning: icone = QMessageBox::Warning; break;
    case TMsgDlgType::mtError: icone = QMessageBox::Critical; break;
    case TMsgDlgType::mtInformation: icone = QMessageBox::Information; break;
    case TMsgDlgType::mtConfirmation: icone = QMessageBox::Question; break;
    }
    QMessageBox::StandardButtons boutons;
    if (buttons & mbYes) boutons |= QMessageBox::Yes;
    if (buttons & mbNo) boutons |= QMessageBox::No;
    if (buttons & mbOK) boutons |= QMessageBox::Ok;
    if (buttons & mbCancel) boutons |= QMessageBox::Cancel;
    BoiteMessage boite(icone, title, text, boutons, QApplication::activeWindow());
    switch (boite.exec()) {
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Cancel: return mrCancel;
    default: return mrNone;
    }
}

void QtDialogDriver::ShowError(const QString &title, const QString &text)
{
    BoiteMessage boite(QMessageBox::Critical, title, text, QMessageBox::Ok, QApplication::activeWindow());
    boite.exec();
}

QUrl AdresseShell(const QString &target)
{
    if (target.contains(QStringLiteral("://")))
        return QUrl(target);
    const qsizetype diese = target.indexOf(u'#');
    QUrl adresse = QUrl::fromLocalFile(QDir::current().absoluteFilePath(diese < 0 ? target : target.left(diese)));
    if (diese >= 0)
        adresse.setFragment(target.mid(diese + 1));
    return adresse;
}

void QtDialogDriver::ShellOpen(const QString &target)
{
    QDesktopServices::openUrl(AdresseShell(target));
}

void QtDialogDriver::StartWindowMove(QWidget *window, Qt::MouseButton button)
{
    // The window manager's move ends on a left release only: any other button would leave the
    // window glued to the pointer after its release. Those buttons move the window themselves.
    QWindow *handle = window->windowHandle();
    if (button == Qt::LeftButton && handle && handle->startSystemMove())
        return;
    WindowMoveLoop::Start(window, button);
}
