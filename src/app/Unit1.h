#pragma once

#include "core/CasesGrille.h"
#include "core/ModeleGrille.h"
#include "core/Recuperation.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFuture>
#include <QPoint>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ChargementRecherche;
class DialogueRemplir;
class DocumentDefinitions;
class FenetreAssistant;
class ModeleResultats;
class QCheckBox;
class QComboBox;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTimer;
class TDialogueExport;
struct OptionsSaisie;
class FenetreConstats;
struct ConstatDefinitions;
struct GrilleLue;
struct TexteLu;
class QUndoCommand;
class QUndoStack;
class TEdit;
class TFileDialog;
class TImage;
class TImageList;
class TLabel;
class TListeResultats;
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

// The main window: header, toolbar and three pages; the handlers of every command are its methods,
// defined in the folder of the subsystem they belong to.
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
    TLabel *Label7 = nullptr;
    TLabel *LabelFichier = nullptr;   // the current grid file's name, beside the title
    // Shown while the unsaved work cannot be kept in its recovery file, saying why.
    TLabel *AvisRecuperation = nullptr;
    TSpeedButton *BDE1 = nullptr;
    TSpeedButton *BA00 = nullptr;
    TSpeedButton *BAD2 = nullptr;
    TPanel *PanQ = nullptr;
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
    TPanel *Panel1 = nullptr;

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
    TLabel *Label5 = nullptr;
    TLabel *Label1 = nullptr;
    TEdit *Hor = nullptr;
    TUpDown *UpDown1 = nullptr;
    TLabel *Label2 = nullptr;
    TEdit *Ver = nullptr;
    TUpDown *UpDown2 = nullptr;
    QPushButton *TailleGrille1 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TEdit *Edit3 = nullptr;
    QPushButton *Verif = nullptr;
    TLabel *Label6 = nullptr;
    TEdit *Edit1 = nullptr;
    TEdit *Edit2 = nullptr;
    TListeEdit *RichEdit1 = nullptr;
    TListeEdit *RichEdit2 = nullptr;
    QPushButton *Routine = nullptr;

    // Typing options, under the size controls; kept between runs
    TPanel *PanelSaisie = nullptr;
    TLabel *LabelSaisie = nullptr;
    QCheckBox *SauterCasesNoires = nullptr;
    QCheckBox *SansAccents = nullptr;
    TLabel *LabelSymetrie = nullptr;
    QComboBox *SymetrieSaisie = nullptr;

    // Word finder, in the free area of the same page
    TPanel *PanelRecherche = nullptr;
    TLabel *LabelRecherche = nullptr;
    TEdit *EditRecherche = nullptr;
    QRadioButton *RadioMotif = nullptr;
    QRadioButton *RadioAnagramme = nullptr;
    QCheckBox *CaseNomsPropres = nullptr;
    QCheckBox *CaseAbreviations = nullptr;
    TLabel *LabelSyntaxe = nullptr;
    TLabel *LabelNombre = nullptr;
    TListeResultats *ListeResultats = nullptr;
    ModeleResultats *Resultats = nullptr;
    ChargementRecherche *Chargement = nullptr;

    // The construction assistant's tool window and the fill dialog, made when first asked for
    FenetreAssistant *Assistant = nullptr;
    DialogueRemplir *DialogueRemplissage = nullptr;
    // The place a fill that found nothing ran out of words in most often, shown in the grid until
    // the next change.
    std::optional<Emplacement> EmplacementEchec;
    // A fill asked for while the lists were still loading, started once they are.
    bool RemplissageAttendu = false;
    bool NoircissementAttendu = false;

    // Never seen: the grid picture's work area, under the pages
    TImage *Image1 = nullptr;

    // Dialogs
    std::unique_ptr<TOpenDialog> OpenDialog1;
    std::unique_ptr<TSaveDialog> SaveDialog;
    std::unique_ptr<TPrintDialog> PrintDialog1;
    std::unique_ptr<TSavePictureDialog> SavePictureDialog1;
    std::unique_ptr<TSaveDialog> SaveDialogExport;
    std::unique_ptr<TOpenDialog> OpenDialogIpuz;
    // Made when first asked for
    TDialogueExport *DialogueExport = nullptr;
    FenetreConstats *Constats = nullptr;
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
    // The grid's slot that the search was taken from, where a chosen word goes.
    std::optional<Emplacement> EmplacementCherche;
    QString CheminGrille;    // the grid file last loaded or saved, for the export's title
    // The files Ctrl+S writes: the grid and clue files last opened or saved; none after "Nouveau".
    QString FichierGrille;
    QString FichierDefinitions;

    // Start-up and shutdown
    void FormCreate(TObject *Sender);
    void BB3Click(TObject *Sender);

    // Recovery of unsaved work. After the start-up: offers the oldest work an ended copy left
    // unsaved, then keeps this copy's own recovery file.
    void DemarrerRecuperation();
    // Every change of the grid or the clues ends here: the recovery file follows a few seconds later.
    void TravailModifie();
    // What was just saved or loaded, which a recovery no longer needs to keep.
    void GrilleEnregistree();
    void DefinitionsEnregistrees();
    // At a normal close: the file goes when nothing differs from what was saved, else it is brought
    // up to date.
    void TerminerRecuperation();

    // Window handling and help
    void FormMouseDown(TObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void PEnteteMouseDown(TObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Label7MouseDown(TObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void BDE1MouseDown(TObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void BAD2Click(TObject *Sender);
    void BA00Click(TObject *Sender);
    void BI0Click(TObject *Sender);
    void MiniAideClick(TObject *Sender);

    // Grid, labels and size
    void AppliquerTaille();
    void TailleGrille1Click(TObject *Sender);
    void Nouveau1Click(TObject *Sender);
    // What "Nouveau" does, within a step that may do more (a load): the buffer, the clue template,
    // the direction and the labels; returns the grid emptied.
    RemplacementGrille Effacer(QUndoCommand &etape);

    // Cell entry and cursor
    void GrilleSelectCell(TObject *Sender, int ACol, int ARow, bool &CanSelect);
    void GrilleKeyUp(TObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void GrilleDblClick(TObject *Sender);
    void BHClick(TObject *Sender);
    void BVClick(TObject *Sender);
    void OptionsSaisieClick(TObject *Sender);
    OptionsSaisie LireOptionsSaisie() const;
    // The other direction, from the keyboard (Ctrl+Space): typing nothing, moving nothing.
    void InverserSens();
    // The direction shows on the pressed button and on the current cell's side that typing goes on to.
    void MontrerSens();

    // Undo and redo of the grid
    void AnnulerClick(TObject *Sender);
    void RetablirClick(TObject *Sender);
    // The playable cells as they are now.
    CasesGrille LireCases() const;
    // Writes the cells as one undoable step named `libelle` (a word put in, a fill).
    void AppliquerCases(const QList<ChangementCase> &changements, const QString &libelle);
    // The whole grid replaced as one undoable step named `libelle`. `preparer` runs first: it changes
    // what the form keeps besides the document (NbColonnes, NbLignes, the labels), may add to the step,
    // and gives the grid; an error there leaves no step.
    void RemplacerGrille(const QString &libelle, const std::function<RemplacementGrille(QUndoCommand &)> &preparer);
    QPoint Curseur() const;

    // Grid file
    void SauverClick(TObject *Sender);
    void ChargerClick(TObject *Sender);
    // Ctrl+S: the grid and the clues into their current files, each asked for as "Sauve Mot" asks
    // while it has none.
    void EnregistrerClick(TObject *Sender);
    void EnregistrerGrille(const QString &chemin);
    void EnregistrerDefinitions(const QString &chemin);
    void FixerFichiers(const QString &grille, const QString &definitions);

    // Definitions
    void ToolButton2Click(TObject *Sender);
    void ToolButton3Click(TObject *Sender);
    void ToolButton1Click(TObject *Sender);

    // Word check
    void VerifClick(TObject *Sender);
    void RoutineClick(TObject *Sender);

    // Word finder
    void ChercherClick(TObject *Sender);
    void RechercherMots();
    void OptionsRechercheChange();
    // The word finder's page shown: the index starts loading, once.
    void OngletChange();
    void ResultatChoisi(const QModelIndex &index);
    // Writes a word into a slot of the grid, keeping its black cells and letters; a word that
    // does not fit raises the error and changes nothing.
    void PlacerMot(const Emplacement &emplacement, QByteArrayView mot);

    // Construction assistant: shown or hidden (toolbar, F2); while shown, every change of the grid
    // starts a new analysis and the grid tints the cells it finds short of letters.
    void AssistantClick(TObject *Sender);
    void CreerAssistant();
    bool AssistantVisible() const;
    void FermerAssistant();
    void AnalyserAssistant();
    void AssistantAnalyse();
    void MettreAJourFond();
    QColor FondGrille(int colonne, int ligne) const;

    // Autofill: the dialog, a fill of the zone chosen there, and its outcome written as one step.
    void RemplirClick(TObject *Sender);
    void CreerDialogueRemplir();
    void LancerRemplissage();
    // The lists loaded: a fill that waited for them starts.
    void RemplirListesChargees();
    void RemplissageTermine();
    // "Remplir et noircir" in the same dialog: theme words placed as one step, the search, and its
    // proposal written as one step when kept.
    void PlacerThemes();
    void LancerNoircissement();
    void GarderNoircissement();

    // Grid picture and printing
    void ToolButton7Click(TObject *Sender);
    void ImprimerImageClick(TObject *Sender);
    void ToolButton5Click(TObject *Sender);

    // Publication: clue template and check, export, ipuz import
    void BoutonModeleClick(TObject *Sender);
    void ChiffresRomainsClick(TObject *Sender);
    void VerifierDefinitionsClick(TObject *Sender);
    void CreerConstats();
    // Puts the cursor on what a finding of the check is about: its word in the grid, or its line
    // (its clue still to write) in the clue text.
    void AllerAuConstat(const ConstatDefinitions &constat);
    void ExporterClick(TObject *Sender);
    void CreerDialogueExport();
    void ExporterFichierClick(TObject *Sender);
    void ImporterClick(TObject *Sender);

    // What a grid load and a clue load do once the file is read; an ipuz import goes through them too.
    void AppliquerGrille(const GrilleLue &lu);
    void AppliquerDefinitions(const TexteLu &lu);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The form description, one builder per band or page.
    void CreerEntete();
    void CreerBarreOutils();
    void CreerPages();
    void CreerPageMot();
    void CreerPageLD();
    void CreerPageTMC();
    void CreerControlesTaille();
    void CreerControlesVerification();
    void CreerControlesRecherche();
    void CreerOptionsSaisie();
    void CreerImage1();
    void CreerDialogues();
    void CreerPublication();
    void CreerAnnulations();
    // What the grid's editor types, as an undoable step.
    void SaisirCase(int colonne, int ligne, const QString &texte);
    // The black cell the editor just typed over, whose mirror the key release then empties.
    std::optional<QPoint> m_noireRemplacee;
    // With "Symétrie" on, the mirror cells of a black cell placed or removed at (colonne, ligne).
    QList<ChangementCase> ChangementsSymetriques(int colonne, int ligne, const QString &texte, bool noireAvant) const;
    // The keys of undo and redo shortcuts still down, whose release is theirs.
    QSet<int> m_touchesRaccourci;
    // Every binding of a control's event to its handler.
    void TableEvenements();
    // Column numbers and row letters for the grid's counts; at start-up row 9 reads " I".
    void Etiqueter(bool demarrage, int colCount, int rowCount);
    // The label strips' counts and the size controls follow the document's counts.
    void SuivreTaille();

    Recuperation::Travail TravailActuel() const;
    void RestaurerTravail(const Recuperation::Travail &travail);
    void EcrireRecuperation();
    // The recovery's failure in the header band, or the band cleared when `raison` is empty.
    void SignalerRecuperation(const QString &raison);

    // Shared with the write in progress, which may outlive a close that does not wait for it.
    std::shared_ptr<Recuperation> m_recuperation;
    QTimer *m_minuterieRecuperation = nullptr;
    QFuture<void> m_ecritureRecuperation;
    // The work as last saved or loaded (the grid and the clues each at their own moment).
    Recuperation::Travail m_travailEnregistre;
    // The clue editor and its document follow each other: what is typed goes to the document,
    // what the program puts in the document shows in the editor (a typed change is not set back,
    // which would cost the editor its undo).
    void MemoChange();
    void DefinitionsModifiees();
    // While the clue editor's own change goes to the document.
    bool m_saisieDefinitions = false;
};

extern TForm1 *Form1;
