/*
 * Builds the main window and wires it up. The constructor stacks the header band, the toolbar and
 * the page control in a vertical layout, and fills each page with its controls. It then makes the
 * tool objects, each taking references to what earlier steps built, so their order is fixed. Next
 * it names the private controls and binds every control event to a form handler or a tool method
 * through the three-part event table. Last, it runs FormCreate through Application->Executer.
 */
#include "Unit1.h"

#include "app/Couleurs.h"
#include "app/RepriseTravail.h"
#include "assistant/AssistantGrille.h"
#include "assistant/RemplissageGrille.h"
#include "atelier/AtelierDefinitions.h"
#include "core/Exception.h"
#include "dictionary/ChargementRecherche.h"
#include "dictionary/ChercheurMots.h"
#include "dictionary/MenuMesMots.h"
#include "files/DocumentDefinitions.h"
#include "output/PublicationGrille.h"
#include "platform/Apparence.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/Evenements.h"
#include "platform/FileDialog.h"
#include "platform/ImageList.h"
#include "platform/Label.h"
#include "platform/ListeResultats.h"
#include "platform/MessageDlg.h"
#include "platform/PageControl.h"
#include "platform/Panel.h"
#include "platform/PrintDialog.h"
#include "platform/RaccourciClavier.h"
#include "platform/RichEdit.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"
#include "platform/UpDown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QUndoStack>
#include <QVBoxLayout>

// Set by the constructor and cleared by the destructor only while it still points at that
// instance.
TForm1 *Form1 = nullptr;

namespace {
constexpr int LargeurClient = 1256;
// The three bands have fixed heights (30 + 42 + 761), which add up to exactly this 833.
constexpr int HauteurClient = 833;
constexpr int HauteurEntete = 30;
constexpr int HauteurBarreOutils = 42;
constexpr int HauteurPages = 761;
constexpr int LargeurSeparateur = 12;
// The program's own commands after "Mini Aide" are narrower than the others, so that six of them
// and their separator fit in the room the design width leaves.
constexpr int LargeurCommande = 58;
// How many pictures each toolbar image list holds; the picture indexes given to AddButton go from
// 0 to 20, so all stay below it.
constexpr int NombreImagesBarre = 21;
// The background shared by the window, the header band and the toolbar.
const QColor CouleurFenetre = CouleurStockee(7759954);
} // namespace

// Frameless: the header band stands in for the system title bar, with its own close, maximise and
// move buttons.
TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Handlers reach the main window through its global instance, from the constructor on.
    Form1 = this;
    setWindowTitle(QStringLiteral("Carrix"));
    resize(LargeurClient, HauteurClient);
    setFont(Police(QStringLiteral("MS Sans Serif"), 13, Graisse::Grasse));
    QPalette p = palette();
    p.setColor(QPalette::Window, CouleurFenetre);
    setPalette(p);
    setAutoFillBackground(true);

    auto *bandes = new QVBoxLayout(this);
    bandes->setContentsMargins(0, 0, 0, 0);
    bandes->setSpacing(0);

    // The builders come before the tool objects, because the tools are handed widgets the builders
    // create, such as Panel4, PEntete and LabelFichier.
    CreerEntete();
    CreerBarreOutils();
    CreerPages();
    CreerPageLD();
    CreerPageMot();
    CreerControlesTaille();
    CreerControlesVerification();
    // The list loader is made before the finder and the own-words menu, which both take it; the
    // finder is placed in Panel4, which CreerPages made.
    Chargement = new ChargementRecherche(this);
    Chercheur = new ChercheurMots(*this, *Chargement, Panel4);
    MenuMots = new MenuMesMots(Chargement, this);
    CreerOptionsSaisie();
    CreerImage1();
    CreerDialogues();
    CreerAnnulations();
    // Dereferences Definitions and Annulations, so it must come after the builders that set them.
    Publication = new PublicationGrille(*this, *Definitions, *Annulations, Memo, ChiffresRomains);
    Construction = new AssistantGrille(*this, *Modele, *Chargement, Grille);
    // The fill takes the assistant, and SuivreListes then ties the assistant to the fill's lists;
    // the assistant therefore has to exist first.
    Remplisseur = new RemplissageGrille(*this, *Modele, *Chargement, *Construction);
    Construction->SuivreListes(*Remplisseur);
    // Takes PEntete and LabelFichier, both made by CreerEntete.
    Reprise = new RepriseTravail(*this, *Modele, *Definitions, PEntete, LabelFichier);
    Atelier = new AtelierDefinitions(*this);
    bandes->addWidget(PEntete);
    bandes->addWidget(ToolBar1);
    bandes->addWidget(PC);
    // The stretch takes any height beyond the fixed bands, for example when the window is
    // maximised.
    bandes->addStretch(1);

    // Dereferences every named control, so it runs only after all builders.
    NommerControles();
    // Bound last, once every control and tool object exists.
    TableEvenements();
    Application->Executer([this] { FormCreate(this); });
}

TForm1::~TForm1()
{
    // Clears the global only if no later form has replaced it.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::CreerEntete()
{
    PEntete = new TPanel(this);
    PEntete->setFixedHeight(HauteurEntete);
    PEntete->SetColor(CouleurFenetre);
    PEntete->setFont(Police(QStringLiteral("Tahoma"), 11));

    // The left-hand items of the band are placed by fixed geometry and are not in the band's
    // layout.
    BI0 = new TSpeedButton(QStringLiteral(":/images/boutons/BI0.png"), QStringLiteral("Site Auteur"), PEntete);
    BI0->setGeometry(8, 0, 45, 25);

    Label7 = new TLabel(QStringLiteral("Carrix  ·  Mots-Croisés"), PEntete);
    Label7->setFont(Police(QStringLiteral("Only When I Do Fonts"), 13, Graisse::Grasse, Pente::Italique));
    Label7->SetFontColor(CouleurStockee(55552));
    Label7->setGeometry(59, 10, 284, 16);

    // Starts empty; RepriseTravail also receives this label for its notices.
    LabelFichier = new TLabel(QString(), PEntete);
    LabelFichier->setFont(Police(QStringLiteral("Tahoma"), 13));
    LabelFichier->SetFontColor(CouleurStockee(55552));
    LabelFichier->setGeometry(350, 8, 300, 20);

    BDE1 = new TSpeedButton(QStringLiteral(":/images/boutons/BDE1.png"), QStringLiteral("Déplacement"), PEntete);
    BDE1->setGeometry(662, 5, 45, 25);

    BA00 = new TSpeedButton(QStringLiteral(":/images/boutons/BA00.png"), QStringLiteral("Aide"), PEntete);
    BA00->setFixedSize(45, 30);
    BAD2 = new TSpeedButton(QStringLiteral(":/images/boutons/BAD2.png"), QStringLiteral("Reduire-Agrandir"), PEntete);
    BAD2->setFixedSize(45, 30);

    PanQ = new TPanel(PEntete);
    PanQ->setFixedSize(47, 30);
    PanQ->SetColor(CouleurStockee(8421631));
    BB3 = new TSpeedButton(QStringLiteral(":/images/boutons/BB3.png"), QStringLiteral("Fermer"), PanQ);
    BB3->setGeometry(0, 0, 45, 30);

    // The right-aligned buttons follow the window's right edge when it is maximised.
    auto *droite = new QHBoxLayout(PEntete);
    droite->setContentsMargins(0, 0, 0, 0);
    droite->setSpacing(0);
    droite->addStretch(1);
    droite->addWidget(BA00);
    droite->addWidget(BAD2);
    droite->addWidget(PanQ);
}

void TForm1::CreerBarreOutils()
{
    // Both lists are owned by the form through unique_ptr, and the toolbar keeps references to
    // them, so they must outlive it.
    ImageList1 = std::make_unique<TImageList>(QStringLiteral(":/images/liste1"), NombreImagesBarre);
    ImageList2 = std::make_unique<TImageList>(QStringLiteral(":/images/liste2"), NombreImagesBarre);
    ToolBar1 = new TToolBar(*ImageList2, *ImageList1, this);
    ToolBar1->setFixedHeight(HauteurBarreOutils);
    ToolBar1->SetColors(CouleurFenetre, Couleurs::clWhite, CouleurStockee(6378819));
    ToolBar1->setFont(Police(QStringLiteral("Arial"), 11));

    // The arguments are the caption, the tooltip, the picture index and an optional width; "Sauve
    // Mot" and "Sauve Img" both use picture 12.
    Nouveau1 = ToolBar1->AddButton(QStringLiteral("Nouveau"), QStringLiteral("Nouveau (Effacement)"), 0);
    Charger = ToolBar1->AddButton(QStringLiteral("Ouvre ExMot"), QStringLiteral("Charger ancien Mots-croisés"), 13);
    ToolButton2 = ToolBar1->AddButton(QStringLiteral("Ouvre ExDéf"), QStringLiteral("Charger anciennes Définitions"), 1);
    ToolBar1->AddSeparator(LargeurSeparateur);
    ToolButton1 = ToolBar1->AddButton(QStringLiteral("Voir Défin."), QStringLiteral(" Voir la page \r\ndes définitions"), 5);
    ToolBar1->AddSeparator(LargeurSeparateur);
    BH = ToolBar1->AddButton(QStringLiteral("Ecrire H"), QStringLiteral("Ecrire Horizontalement"), 6);
    BV = ToolBar1->AddButton(QStringLiteral("Ecrire V"), QStringLiteral("Ecrire verticalement"), 7);
    ToolBar1->AddSeparator(LargeurSeparateur);
    Sauver = ToolBar1->AddButton(QStringLiteral("Sauve Mot"), QStringLiteral("Sauver le Mots-croisés"), 12);
    ToolButton3 = ToolBar1->AddButton(QStringLiteral("Sauve Déf"), QStringLiteral("Sauver les Définitions"), 2);
    ToolButton7 = ToolBar1->AddButton(QStringLiteral("Sauve Img"), QStringLiteral("Sauve l'image du mots-Croisés"), 12);
    ToolBar1->AddSeparator(LargeurSeparateur);
    ToolButton5 = ToolBar1->AddButton(QStringLiteral("Imprime Déf"), QStringLiteral("Imprime les Définitions"), 3);
    ImprimerImage = ToolBar1->AddButton(QStringLiteral("Imprime Img"), QStringLiteral("Imprime le Mots-Croisés"), 14);
    ToolBar1->AddSeparator(LargeurSeparateur);
    MiniAide = ToolBar1->AddButton(QStringLiteral("Mini Aide"), QStringLiteral("Mini Aide"), 4);
    ToolBar1->AddSeparator(LargeurSeparateur);
    // Six commands at 58 each take 348 pixels, plus the separator before them.
    Annuler = ToolBar1->AddButton(QStringLiteral("Annuler"), QStringLiteral("Annuler (Ctrl+Z)"), 15, LargeurCommande);
    Retablir = ToolBar1->AddButton(QStringLiteral("Rétablir"), QStringLiteral("Rétablir (Ctrl+Y)"), 16, LargeurCommande);
    Chercher = ToolBar1->AddButton(QStringLiteral("Chercher"),
                                   QStringLiteral("Chercher les mots de l'emplacement\r\nde la case courante (Ctrl+F)"), 17,
                                   LargeurCommande);
    BoutonAssistant = ToolBar1->AddButton(QStringLiteral("Assistant"),
                                          QStringLiteral("Assistant : les mots et les lettres encore possibles (F2)"), 19,
                                          LargeurCommande);
    BoutonRemplir = ToolBar1->AddButton(QStringLiteral("Remplir"),
                                        QStringLiteral("Remplir la grille, le mot courant ou la sélection\r\navec les mots des listes"),
                                        20, LargeurCommande);
    Exporter = ToolBar1->AddButton(QStringLiteral("Exporter"),
                                   QStringLiteral("Exporter la grille : page PDF, SVG ou PNG, fichier ipuz"), 18, LargeurCommande);
}

void TForm1::CreerPages()
{
    PC = new TPageControl(256, 19, this);
    PC->setFixedHeight(HauteurPages);
    PC->setFont(Police(QStringLiteral("MS Sans Serif"), 11, Graisse::Grasse));
    Mot = PC->AddPage(QStringLiteral("Le Mots-Croisés"), ImageList1->Picture(8));
    LD = PC->AddPage(QStringLiteral("Ecriture des Définitions"), ImageList1->Picture(9));
    TMC = PC->AddPage(QStringLiteral("Dictionaire +Taille du Mots-croisés"), ImageList1->Picture(10));
    // The pages take back the window's 13-point bold font, so PC's 11-point font stays on the
    // tabs.
    for (QWidget *page : {Mot, LD, TMC})
        page->setFont(font());

    Panel4 = new TPanel(TMC);
    Panel4->SetColor(CouleurStockee(6507330));
    Panel4->SetBevels(TPanel::Bevel::Raised);
    // Panel4 fills the whole TMC page through this layout, while Panel3 sits at a fixed place
    // inside it.
    auto *remplissage = new QVBoxLayout(TMC);
    remplissage->setContentsMargins(0, 0, 0, 0);
    remplissage->addWidget(Panel4);

    Panel3 = new TPanel(Panel4);
    Panel3->setGeometry(23, 32, 246, 361);
    Panel3->SetColor(Couleurs::clHotLight);
    Panel3->SetBevels(TPanel::Bevel::Raised, TPanel::Bevel::Lowered);
    Panel3->setFont(Police(QStringLiteral("MS Sans Serif"), 11, Graisse::Grasse));

    // The program opens on the grid page.
    PC->SetActivePage(Mot);
}

void TForm1::CreerDialogues()
{
    // The dialogs are not widgets of the window; the form owns them through unique_ptr. Each
    // filter is a description and a pattern separated by "|".
    OpenDialog1 = std::make_unique<TOpenDialog>();
    OpenDialog1->Title = QStringLiteral("Ouvrir un Fichier Texte");
    OpenDialog1->Filter = QStringLiteral("Fichier TXT |*.TXT");
    OpenDialog1->DefaultExt = QStringLiteral("TXT");

    SaveDialog = std::make_unique<TSaveDialog>();
    SaveDialog->Title = QStringLiteral("Sauver un fichier  Texte");
    SaveDialog->Filter = QStringLiteral("Fichier TXT|*.TXT");
    SaveDialog->DefaultExt = QStringLiteral("TXT");

    PrintDialog1 = std::make_unique<TPrintDialog>();

    SavePictureDialog1 = std::make_unique<TSavePictureDialog>();
    SavePictureDialog1->Title = QStringLiteral("Sauver une Imageroisé");
    SavePictureDialog1->Filter = QStringLiteral("Fichier Image (*.bmp)|*.bmp|Bitmaps(*.bmp)|*.bmp");
    SavePictureDialog1->DefaultExt = QStringLiteral("BMP");
    SavePictureDialog1->FileName = QStringLiteral("*.BMP");
}

void TForm1::NommerControles()
{
    // Gives the private controls object names, so code elsewhere can find them by name.
    const std::pair<QLatin1StringView, QWidget *> noms[] = {
        {QLatin1StringView("Label1"), Label1},           {QLatin1StringView("Label2"), Label2},
        {QLatin1StringView("Label3"), Label3},           {QLatin1StringView("Label4"), Label4},
        {QLatin1StringView("Label5"), Label5},           {QLatin1StringView("Label6"), Label6},
        {QLatin1StringView("Label7"), Label7},           {QLatin1StringView("PanQ"), PanQ},
        {QLatin1StringView("Panel1"), Panel1},           {QLatin1StringView("PanelSaisie"), PanelSaisie},
        {QLatin1StringView("LabelSaisie"), LabelSaisie}, {QLatin1StringView("UpDown1"), UpDown1},
        {QLatin1StringView("UpDown2"), UpDown2},         {QLatin1StringView("SauterCasesNoires"), SauterCasesNoires},
        {QLatin1StringView("SansAccents"), SansAccents}, {QLatin1StringView("LabelSymetrie"), LabelSymetrie}};
    // Any control still null at this point would be dereferenced here, so every builder must
    // already have run.
    for (const auto &[nom, controle] : noms)
        controle->setObjectName(nom);
}

void TForm1::mousePressEvent(QMouseEvent *event)
{
    // Presses that a control let through are not on the window's own surface.
    const QPoint pos = event->position().toPoint();
    // childAt finds a child widget under the press, so only presses on the window's bare surface
    // reach FormMouseDown.
    if (childAt(pos))
        return;
    Application->Executer([&] { FormMouseDown(this, event->button(), event->modifiers(), pos.x(), pos.y()); });
}

void TForm1::TableEvenements()
{
    // Header: window handling, help, close
    const auto deplacer = [this](auto handler) {
        return [this, handler](Qt::MouseButton b, Qt::KeyboardModifiers s, QPoint p) {
            (this->*handler)(this, b, s, p.x(), p.y());
        };
    };
    Lier(PEntete, &TPanel::MouseDown, this, deplacer(&TForm1::PEnteteMouseDown));
    Lier(Label7, &TLabel::MouseDown, this, deplacer(&TForm1::Label7MouseDown));
    // The file name lies on the band: pressed, it moves the window as the band does.
    Lier(LabelFichier, &TLabel::MouseDown, this, deplacer(&TForm1::PEnteteMouseDown));
    Lier(BDE1, &TSpeedButton::MouseDown, this, deplacer(&TForm1::BDE1MouseDown));
    Lier(BI0, &QToolButton::clicked, this, [this] { BI0Click(BI0); });
    Lier(BA00, &QToolButton::clicked, this, [this] { BA00Click(BA00); });
    Lier(BAD2, &QToolButton::clicked, this, [this] { BAD2Click(BAD2); });
    Lier(BB3, &QToolButton::clicked, this, [this] { BB3Click(BB3); });
    Lier(MiniAide, &QToolButton::clicked, this, [this] { MiniAideClick(MiniAide); });

    TableEvenementsGrille();

    // Files and definitions
    Lier(Charger, &QToolButton::clicked, this, [this] { ChargerClick(Charger); });
    Lier(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(ToolButton2); });
    Lier(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(ToolButton1); });
    Lier(Sauver, &QToolButton::clicked, this, [this] { SauverClick(Sauver); });
    Lier(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(ToolButton3); });
    // Ctrl+S from anywhere in the window; the grids take it before their key-release rule sees the S.
    Lier(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, [this] { EnregistrerClick(this); });
    for (TStringGrid *grille : {Grille, Grille2, Grille3})
        Lier(new TRaccourciClavier(QKeyCombination(Qt::ControlModifier, Qt::Key_S), grille), &TRaccourciClavier::Active,
             this, [this] { EnregistrerClick(this); });

    // Word check
    Lier(Verif, &QPushButton::clicked, this, [this] { VerifClick(Verif); });
    Lier(Routine, &QPushButton::clicked, this, [this] { RoutineClick(Routine); });

    TableEvenementsOutils();

    // Pictures and printing
    Lier(ToolButton7, &QToolButton::clicked, this, [this] { ToolButton7Click(ToolButton7); });
    Lier(ToolButton5, &QToolButton::clicked, this, [this] { ToolButton5Click(ToolButton5); });
    Lier(ImprimerImage, &QToolButton::clicked, this, [this] { ImprimerImageClick(ImprimerImage); });

    // The clue editor and its document follow each other: what is typed goes to the document,
    // what the program puts in the document shows in the editor (a typed change is not set back,
    // which would cost the editor its undo).
    Lier(Memo, &QPlainTextEdit::textChanged, this, [this] { MemoChange(); });
    // When the editor reports an adjustment of its text, the message is shown to the user as
    // information.
    Lier(Memo, &TMemo::Ajuste, this, [](const QString &avis) { MessageDlg(avis, TMsgDlgType::mtInformation, mbOK); });
    Lier(Definitions, &DocumentDefinitions::Modifie, this, [this] { DefinitionsModifiees(); });

    // The recovery file follows every change of the grid and of the clue text.
    Lier(Modele, &ModeleGrille::Modifie, Reprise, [this] { Reprise->TravailModifie(); });
    // Definitions::Modifie is bound twice: to DefinitionsModifiees and to the recovery, with
    // Reprise as the context of the second binding.
    Lier(Definitions, &DocumentDefinitions::Modifie, Reprise, [this] { Reprise->TravailModifie(); });
}

// The grid editor, its direction and its undo.
void TForm1::TableEvenementsGrille()
{
    // Grid editor
    for (TStringGrid *grille : {Grille, Grille2, Grille3}) {
        Lier(grille, &TStringGrid::SelectCell, this, [this, grille](int col, int row) {
            // CanSelect starts true, and what GrilleSelectCell leaves in it is not read here.
            bool permis = true;
            GrilleSelectCell(grille, col, row, permis);
        });
        Lier(grille, &TStringGrid::KeyUp, this, [this, grille](int key, Qt::KeyboardModifiers shift) {
            // The handler takes the key by reference, so it gets the lambda's own copy of the key.
            GrilleKeyUp(grille, key, shift);
        });
        Lier(grille, &TStringGrid::DblClick, this, [this, grille] { GrilleDblClick(grille); });
    }
    Lier(Nouveau1, &QToolButton::clicked, this, [this] { Nouveau1Click(Nouveau1); });
    Lier(BH, &QToolButton::clicked, this, [this] { BHClick(BH); });
    Lier(BV, &QToolButton::clicked, this, [this] { BVClick(BV); });
    // Ctrl+Space on any of the three grids switches the direction without typing or moving.
    for (TStringGrid *grille : {Grille, Grille2, Grille3})
        Lier(new TRaccourciClavier(QKeyCombination(Qt::ControlModifier, Qt::Key_Space), grille),
             &TRaccourciClavier::Active, this, [this] { InverserSens(); });
    // The direction shows on the pressed button and on the current cell's side that typing goes on to.
    auto *sens = new QButtonGroup(this);
    for (TToolButton *bouton : {BH, BV}) {
        bouton->setCheckable(true);
        sens->addButton(bouton);
    }
    connect(Modele, &ModeleGrille::SensChange, this, [this] { MontrerSens(); });
    // Shows the starting direction now; the connection above only covers later changes.
    MontrerSens();
    Lier(TailleGrille1, &QPushButton::clicked, this, [this] { TailleGrille1Click(TailleGrille1); });
    // Both check boxes and the symmetry choice all go to the same handler, which reads every
    // option again.
    for (QCheckBox *option : {SauterCasesNoires, SansAccents})
        Lier(option, &QCheckBox::toggled, this, [this] { OptionsSaisieClick(this); });
    Lier(SymetrieSaisie, &QComboBox::currentIndexChanged, this, [this] { OptionsSaisieClick(this); });
    // What the grid's editor types becomes an undoable step (a hook rather than a signal: the
    // editor waits for the step to be written).
    Grille->SetWriter([this](int col, int row, const QString &texte) {
        // The lambda captures by reference and the editor waits for the hook, so the step is
        // written before the editor continues.
        Application->Executer([&] { SaisirCase(col, row, texte); });
    });

    // Undo and redo
    Lier(Annuler, &QToolButton::clicked, this, [this] { AnnulerClick(Annuler); });
    Lier(Retablir, &QToolButton::clicked, this, [this] { RetablirClick(Retablir); });
    // Both start disabled, then follow the stack's canUndo and canRedo from the next change on.
    Annuler->setEnabled(false);
    Retablir->setEnabled(false);
    connect(Annulations, &QUndoStack::canUndoChanged, Annuler, &QWidget::setEnabled);
    connect(Annulations, &QUndoStack::canRedoChanged, Retablir, &QWidget::setEnabled);
}

// The tools made as objects of their own: each gets its buttons' and its sources' events.
void TForm1::TableEvenementsOutils()
{
    // Word finder: the grid's slot, the search as the user types, a chosen word into the grid
    ChercheurMots *chercheur = Chercheur;
    Lier(Chercher, &QToolButton::clicked, chercheur, [chercheur] { chercheur->ChercherClick(); });
    for (TStringGrid *grille : {Grille, Grille2, Grille3})
        Lier(new TRaccourciClavier(QKeyCombination(Qt::ControlModifier, Qt::Key_F), grille), &TRaccourciClavier::Active,
             chercheur, [chercheur] { chercheur->ChercherClick(); });
    // Each edit of the search text searches again, and Return searches as well.
    Lier(chercheur->EditRecherche, &QLineEdit::textChanged, chercheur, [chercheur] { chercheur->RechercherMots(); });
    Lier(chercheur->EditRecherche, &QLineEdit::returnPressed, chercheur, [chercheur] { chercheur->RechercherMots(); });
    for (QAbstractButton *option :
         std::initializer_list<QAbstractButton *>{chercheur->RadioAnagramme, chercheur->CaseNomsPropres,
                                                  chercheur->CaseAbreviations, chercheur->CaseAlphabetique})
        Lier(option, &QAbstractButton::toggled, chercheur, [chercheur] { chercheur->OptionsRechercheChange(); });
    Lier(chercheur->ListeResultats, &TListeResultats::Choisi, chercheur,
         [chercheur](const QModelIndex &index) { chercheur->ResultatChoisi(index); });
    // When the lists finish loading, the pending search runs again; the assistant and the fill are
    // bound to the same signal below.
    Lier(Chargement, &ChargementRecherche::Termine, chercheur, [chercheur] { chercheur->RechercherMots(); });
    Lier(PC, &QTabWidget::currentChanged, chercheur, [chercheur] { chercheur->OngletChange(); });
    // An unreadable own-words list is raised as an Exception from inside the slot.
    Lier(Chargement, &ChargementRecherche::MesMotsIllisibles, this,
         [](const QString &message) { throw Exception(message); });
    Lier(chercheur->ListeResultats, &QWidget::customContextMenuRequested, chercheur,
         [chercheur](const QPoint &p) { chercheur->MenuMotResultats(p); });
    // Only the main grid offers the word context menu; Grille2 and Grille3 do not.
    Lier(Grille, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) { MenuMotGrille(p); });

    // Construction assistant: shown or hidden (toolbar, F2); while shown, it follows the grid and the
    // current cell itself (AssistantGrille::Suivre), and the grid tints the cells it finds short of letters.
    AssistantGrille *assistant = Construction;
    Lier(BoutonAssistant, &QToolButton::clicked, assistant, [assistant] { assistant->AssistantClick(); });
    for (QWidget *cible : std::initializer_list<QWidget *>{Grille, Grille2, Grille3})
        Lier(new TRaccourciClavier(QKeyCombination(Qt::Key_F2), cible), &TRaccourciClavier::Active, assistant,
             [assistant] { assistant->AssistantClick(); });
    Lier(Chargement, &ChargementRecherche::Termine, assistant, [assistant] { assistant->Analyser(); });

    // Autofill: the dialog, a fill of the zone chosen there, and its outcome written as one step. The
    // assistant counts the words of the same lists.
    RemplissageGrille *remplissage = Remplisseur;
    Lier(BoutonRemplir, &QToolButton::clicked, remplissage, [remplissage] { remplissage->RemplirClick(); });
    Lier(Chargement, &ChargementRecherche::Termine, remplissage, [remplissage] { remplissage->ListesChargees(); });
    // When the fill's lists change, the assistant analyses again, so its counts match the same
    // lists.
    Lier(remplissage, &RemplissageGrille::ListesChangees, assistant, [assistant] { assistant->Analyser(); });

    // Publication
    PublicationGrille *publication = Publication;
    Lier(BoutonModele, &QPushButton::clicked, publication, [publication] { publication->BoutonModeleClick(); });
    Lier(ChiffresRomains, &QCheckBox::toggled, publication, [publication] { publication->ChiffresRomainsClick(); });
    Lier(VerifierDefinitions, &QPushButton::clicked, publication,
         [publication] { publication->VerifierDefinitionsClick(); });
    // The export is bound here like the other publication commands: the template, the Roman
    // numerals and the clue check.
    Lier(Exporter, &QToolButton::clicked, publication, [publication] { publication->ExporterClick(); });
}
