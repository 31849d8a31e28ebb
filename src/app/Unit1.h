#pragma once

#include "core/CasesGrille.h"
#include "core/ModeleGrille.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QPoint>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AssistantGrille;
class AtelierDefinitions;
class ChargementRecherche;
class ChercheurMots;
class MenuMesMots;
class DocumentDefinitions;
class PublicationGrille;
class RemplissageGrille;
class RepriseTravail;
class QCheckBox;
class QComboBox;
class QPushButton;
struct OptionsSaisie;
struct GrilleLue;
struct TexteLu;
class QUndoCommand;
class QUndoStack;
class TEdit;
class TImage;
class TImageList;
class TLabel;
class TListeEdit;
class TMemo;
class TOpenDialog;
class TPageControl;
class TPanel;
class TPrintDialog;
class TRichEdit;
class TSaveDialog;
class TSavePictureDialog;
class TSpeedButton;
class TStringGrid;
class TToolBar;
class TToolButton;
class TUpDown;

// The main window: header, toolbar and three pages; the handlers of its commands are its methods,
// defined in the folder of the subsystem they belong to. The tools that are not inherited handlers
// (recovery, word finder, publication, assistant, fill) are objects of their own, made here and
// bound by the event table.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The sender of a handler: the control whose event called it (handlers never read it).
    using TObject = QObject;

    // Header
    TPanel *PEntete = nullptr;
    TSpeedButton *BI0 = nullptr;
    TLabel *LabelFichier = nullptr; // the current grid file's name, beside the title
    TSpeedButton *BDE1 = nullptr;
    TSpeedButton *BA00 = nullptr;
    TSpeedButton *BAD2 = nullptr;
    TSpeedButton *BB3 = nullptr;

    // Toolbar
    std::unique_ptr<TImageList> ImageList1;
    std::unique_ptr<TImageList> ImageList2;
    TToolBar *ToolBar1 = nullptr;
    TToolButton *Nouveau1 = nullptr;
    TToolButton *Charger = nullptr;
    TToolButton *ToolButton2 = nullptr;
    TToolButton *ToolButton1 = nullptr;
    TToolButton *BH = nullptr;
    TToolButton *BV = nullptr;
    TToolButton *Sauver = nullptr;
    TToolButton *ToolButton3 = nullptr;
    TToolButton *ToolButton7 = nullptr;
    TToolButton *ToolButton5 = nullptr;
    TToolButton *ImprimerImage = nullptr;
    TToolButton *MiniAide = nullptr;
    TToolButton *Annuler = nullptr;
    TToolButton *Retablir = nullptr;
    TToolButton *Chercher = nullptr;
    TToolButton *BoutonAssistant = nullptr;
    TToolButton *BoutonRemplir = nullptr;
    TToolButton *Exporter = nullptr;

    // Pages
    TPageControl *PC = nullptr;
    QWidget *Mot = nullptr;
    QWidget *LD = nullptr;
    QWidget *TMC = nullptr;

    // The grid as a document: Grille is its view and editor; every change of it is a step of
    // Annulations. Modele->Modifie tells of every change, whatever made it.
    ModeleGrille *Modele = nullptr;
    QUndoStack *Annulations = nullptr;

    // Page "Le Mots-Croisés"
    TMemo *Memo1 = nullptr;
    TStringGrid *Grille = nullptr;
    TStringGrid *Grille2 = nullptr;
    TStringGrid *Grille3 = nullptr;

    // Page "Ecriture des Définitions". The clue text as a document, with the file's encoding: Memo
    // is its view and editor (with its own text undo); Form2's editor is a copy taken and given
    // back at set moments.
    DocumentDefinitions *Definitions = nullptr;
    TRichEdit *Memo = nullptr;
    QPushButton *BoutonModele = nullptr;
    QCheckBox *ChiffresRomains = nullptr;
    QPushButton *VerifierDefinitions = nullptr;

    // Page "Dictionaire +Taille du Mots-croisés"
    TPanel *Panel4 = nullptr;
    TPanel *Panel3 = nullptr;
    TEdit *Hor = nullptr;
    TEdit *Ver = nullptr;
    QPushButton *TailleGrille1 = nullptr;
    TEdit *Edit3 = nullptr;
    QPushButton *Verif = nullptr;
    TEdit *Edit1 = nullptr;
    TEdit *Edit2 = nullptr;
    TListeEdit *RichEdit1 = nullptr;
    TListeEdit *RichEdit2 = nullptr;
    QPushButton *Routine = nullptr;

    // Typing options, under the size controls; kept between runs
    QComboBox *SymetrieSaisie = nullptr;

    // Word finder, in the free area of the same page
    ChercheurMots *Chercheur = nullptr;
    // The word lists for the finder, the assistant and the fill, loaded off the UI thread when first needed.
    ChargementRecherche *Chargement = nullptr;
    // The setter's own words, from the results', the assistant's and the grid's context menus
    MenuMesMots *MenuMots = nullptr;
    // That menu for the word through the grid's cell under the pointer, once all its letters are in
    void MenuMotGrille(const QPoint &position);

    // The construction assistant (its tool window) and the autofill (its dialog)
    AssistantGrille *Construction = nullptr;
    RemplissageGrille *Remplisseur = nullptr;
    // The clue workbench (F3): its window is made when first asked for.
    AtelierDefinitions *Atelier = nullptr;

    // Never seen: the grid picture's work area, under the pages
    TImage *Image1 = nullptr;

    // Dialogs
    std::unique_ptr<TSavePictureDialog> SavePictureDialog1;
    // Publication: clue template and check, export, ipuz import
    PublicationGrille *Publication = nullptr;
    // Where a tool window opens: beside this window or where it was left, never over the toolbar.
    QPoint PlaceACote(const QWidget *fenetre, const std::optional<QPoint> &memorisee) const;

    // State
    QByteArray MotVerifie;
    qint32 ColCourante = 0;
    qint32 LigneCourante = 0;
    qint32 NbLignes = 0;
    qint32 NbColonnes = 0;
    // The writing direction, held by the document: 1 horizontal, 0 vertical.
    quint8 SensEcriture() const;
    QString CheminGrille;    // the grid file last loaded or saved, for the export's title
    // The files Ctrl+S writes: the grid and clue files last opened or saved; none after "Nouveau".
    QString FichierGrille;
    QString FichierDefinitions;

    // Recovery of unsaved work
    RepriseTravail *Reprise = nullptr;

    // Handlers also called directly, as a click would call them.
    void FormCreate(TObject *Sender);
    void MiniAideClick(TObject *Sender);
    void BHClick(TObject *Sender);
    void BVClick(TObject *Sender);
    void ToolButton1Click(TObject *Sender);

    // What the tools do to the grid and the files. Writes the cells as one undoable step named
    // `libelle` (a word put in, a fill).
    void AppliquerCases(const QList<ChangementCase> &changements, const QString &libelle);
    // Writes a word into a slot of the grid, keeping its black cells and letters; a word that
    // does not fit raises the error and changes nothing.
    void PlacerMot(const Emplacement &emplacement, QByteArrayView mot);
    // The whole grid replaced as one undoable step named `libelle`. `preparer` runs first: it changes
    // what the form keeps besides the document (NbColonnes, NbLignes, the labels), may add to the step,
    // and gives the grid; an error there leaves no step.
    void RemplacerGrille(const QString &libelle, const std::function<RemplacementGrille(QUndoCommand &)> &preparer);
    // Column numbers and row letters for the grid's counts; at start-up row 9 reads " I".
    void Etiqueter(bool demarrage, int colCount, int rowCount);
    void FixerFichiers(const QString &grille, const QString &definitions);
    // What a grid load and a clue load do once the file is read; an ipuz import goes through them too.
    void AppliquerGrille(const GrilleLue &lu);
    void AppliquerDefinitions(const TexteLu &lu);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Controls and dialogs only the form itself reaches; each answers to its name (findChild).
    TLabel *Label7 = nullptr;
    TPanel *PanQ = nullptr;
    TPanel *Panel1 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label6 = nullptr;
    TPanel *PanelSaisie = nullptr;
    TLabel *LabelSaisie = nullptr;
    TUpDown *UpDown1 = nullptr;
    TUpDown *UpDown2 = nullptr;
    QCheckBox *SauterCasesNoires = nullptr;
    QCheckBox *SansAccents = nullptr;
    TLabel *LabelSymetrie = nullptr;
    std::unique_ptr<TOpenDialog> OpenDialog1;
    std::unique_ptr<TSaveDialog> SaveDialog;
    std::unique_ptr<TPrintDialog> PrintDialog1;
    void NommerControles();

    // The handlers, bound by the event table.
    // Start-up and shutdown
    void BB3Click(TObject *Sender);

    // Window handling and help
    void FormMouseDown(TObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void PEnteteMouseDown(TObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Label7MouseDown(TObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void BDE1MouseDown(TObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void BAD2Click(TObject *Sender);
    void BA00Click(TObject *Sender);
    void BI0Click(TObject *Sender);

    // Grid, labels and size
    void AppliquerTaille();
    void TailleGrille1Click(TObject *Sender);
    void Nouveau1Click(TObject *Sender);
    // What "Nouveau" does, within a step that may do more (a load): the buffer, the clue template,
    // the direction and the labels; returns the grid emptied.
    RemplacementGrille Effacer(QUndoCommand &etape);

    // Cell entry and cursor
    // The main grid's current cell, where typing goes.
    QPoint Curseur() const;
    void GrilleSelectCell(TObject *Sender, int ACol, int ARow, bool &CanSelect);
    void GrilleKeyUp(TObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void GrilleDblClick(TObject *Sender);
    void OptionsSaisieClick(TObject *Sender);
    OptionsSaisie LireOptionsSaisie() const;
    // The other direction, from the keyboard (Ctrl+Space): typing nothing, moving nothing.
    void InverserSens();
    // The direction shows on the pressed button and on the current cell's side that typing goes on to.
    void MontrerSens();

    // Undo and redo of the grid
    void AnnulerClick(TObject *Sender);
    void RetablirClick(TObject *Sender);

    // Grid file
    void SauverClick(TObject *Sender);
    void ChargerClick(TObject *Sender);
    // Ctrl+S: the grid and the clues into their current files, each asked for as "Sauve Mot" asks
    // while it has none.
    void EnregistrerClick(TObject *Sender);
    void EnregistrerGrille(const QString &chemin);
    void EnregistrerDefinitions(const QString &chemin);

    // Definitions
    void ToolButton2Click(TObject *Sender);
    void ToolButton3Click(TObject *Sender);

    // Word check
    void VerifClick(TObject *Sender);
    void RoutineClick(TObject *Sender);

    // Grid picture and printing
    void ToolButton7Click(TObject *Sender);
    void ImprimerImageClick(TObject *Sender);
    void ToolButton5Click(TObject *Sender);

    // The form description, one builder per band or page.
    void CreerEntete();
    void CreerBarreOutils();
    void CreerPages();
    void CreerPageMot();
    void CreerPageLD();
    void CreerPageTMC();
    void CreerControlesTaille();
    void CreerControlesVerification();
    void CreerOptionsSaisie();
    void CreerImage1();
    void CreerDialogues();
    void CreerAnnulations();
    // What the grid's editor types, as an undoable step.
    void SaisirCase(int colonne, int ligne, const QString &texte);
    // The black cell the editor just typed over, whose mirror the key release then empties.
    std::optional<QPoint> m_noireRemplacee;
    // With "Symétrie" on, the mirror cells of a black cell placed or removed at (colonne, ligne).
    QList<ChangementCase> ChangementsSymetriques(int colonne, int ligne, const QString &texte, bool noireAvant) const;
    // The keys of undo and redo shortcuts still down, whose release is theirs.
    QSet<int> m_touchesRaccourci;
    // Every binding of a control's event to its handler, in three parts: the form's own, the grid's,
    // the tools'.
    void TableEvenements();
    void TableEvenementsGrille();
    void TableEvenementsOutils();
    // The label strips' counts and the size controls follow the document's counts.
    void SuivreTaille();

    // The clue editor and its document follow each other: what is typed goes to the document,
    // what the program puts in the document shows in the editor (a typed change is not set back,
    // which would cost the editor its undo).
    void MemoChange();
    void DefinitionsModifiees();
    // While the clue editor's own change goes to the document.
    bool m_saisieDefinitions = false;
};

extern TForm1 *Form1;
