/*
 * Drives the clue workbench window from the main form. A lookup for the word through the followed
 * cell runs on a one-thread pool. A shared counter makes any lookup for an older word give up, and
 * a watcher hands the finished record to the window on the main thread. Searches, recordings and
 * folder indexing share a second one-thread pool, so they run one after another; each posts its
 * result back with `QMetaObject::invokeMethod`. A clue chosen in the window goes into the clue
 * text through `Inserer`, using the place kept by the last `Consulter`.
 */
#include "AtelierDefinitions.h"

#include "app/PlaceFenetreOutil.h"
#include "app/Unit1.h"
#include "assistant/AssistantGrille.h"
#include "assistant/NomEmplacement.h"
#include "atelier/BaseDefinitions.h"
#include "atelier/ConsultationAtelier.h"
#include "atelier/DefinitionsGrille.h"
#include "atelier/IndexationDossier.h"
#include "atelier/PlaceDefinition.h"
#include "core/Exception.h"
#include "core/ModeleGrille.h"
#include "dictionary/Capitales.h"
#include "dictionary/ChercheurMots.h"
#include "dictionary/PlacementMot.h"
#include "files/DocumentDefinitions.h"
#include "files/Unit2.h"
#include "output/AnalyseDefinitions.h"
#include "platform/Evenements.h"
#include "platform/FileDialog.h"
#include "platform/Label.h"
#include "platform/PageControl.h"
#include "platform/RaccourciClavier.h"
#include "platform/RichEdit.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <map>

namespace {
// One connection to the base for each thread that uses it, kept while the thread lives.
BaseDefinitions &BaseDuFil(const QString &chemin)
{
    // Qt lets a database connection be used only from the thread that made it, so each pool thread
    // keeps its own, one per path. If the constructor throws, the entry stays null and the next
    // call tries again.
    thread_local std::map<QString, std::unique_ptr<BaseDefinitions>> bases;
    std::unique_ptr<BaseDefinitions> &base = bases[chemin];
    if (!base)
        base = std::make_unique<BaseDefinitions>(chemin);
    return *base;
}

// The word's clue in the clue text now, when the text follows the template.
QString DefinitionActuelle(const CasesGrille &cases, const QString &texte, const Emplacement &place)
{
    // Gives no association when the text does not follow the grid's template; the result is then
    // an empty string.
    const std::optional<DefinitionsParMot> parMot = AssocierDefinitions(cases, texte);
    if (!parMot)
        return {};
    // A line may hold fewer clues than words, so `k` must also fall inside that line's clues. The
    // clue still to write counts as no clue.
    for (qsizetype l = 0; l < parMot->lignes.size(); ++l) {
        const qsizetype k = parMot->lignes[l].mots.indexOf(place);
        if (k >= 0 && k < parMot->definitions[l].size()) {
            const QString d = parMot->definitions[l][k].trimmed();
            return d == DefinitionAEcrire ? QString() : d;
        }
    }
    return {};
}

QString NomSens(const Emplacement &place)
{
    return place.sens == Sens::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
}
} // namespace

AtelierDefinitions::AtelierDefinitions(TForm1 &form) : QObject(&form), m_form(form)
{
    // One thread that never expires: the thread_local connection of `BaseDuFil` lives between
    // tasks, and tasks on each pool run in the order they were started.
    m_filConsultation.setMaxThreadCount(1);
    m_filConsultation.setExpiryTimeout(-1);
    m_filBase.setMaxThreadCount(1);
    m_filBase.setExpiryTimeout(-1);
    // Shortcuts on each grid and the memo, so F3 and Maj+F3 act wherever focus is in the main
    // window.
    for (QWidget *cible : std::initializer_list<QWidget *>{form.Grille, form.Grille2, form.Grille3, form.Memo}) {
        Lier(new TRaccourciClavier(QKeyCombination(Qt::Key_F3), cible), &TRaccourciClavier::Active, this,
             [this] { Basculer(); });
        Lier(new TRaccourciClavier(QKeyCombination(Qt::ShiftModifier, Qt::Key_F3), cible), &TRaccourciClavier::Active,
             this, [this] { InverserSens(); });
    }
    // The clue being typed may be one already used: looked at again once typing pauses.
    m_attenteTexte = new QTimer(this);
    // Restarted at each change to the clue text, so the lookup runs 400 ms after the last one.
    m_attenteTexte->setSingleShot(true);
    m_attenteTexte->setInterval(400);
    Lier(m_attenteTexte, &QTimer::timeout, this, [this] { Consulter(); });
    // Runs on the main thread. A null record is a lookup overtaken by a newer word, and the window
    // is checked before use.
    connect(&m_veilleur, &QFutureWatcherBase::finished, this, [this] {
        const std::shared_ptr<FenetreAtelier::Fiche> fiche = m_veilleur.result();
        if (!fiche || !m_fenetre)
            return;
        m_fenetre->Montrer(*fiche);
        Q_EMIT Montre();
    });
}

// The stop flag ends indexing, and the bumped counter makes a queued lookup return at its first
// check. Both pools are drained before any member goes, since their tasks capture `this`.
AtelierDefinitions::~AtelierDefinitions()
{
    *m_arretIndexation = true;
    ++*m_demande;
    m_filConsultation.waitForDone();
    m_filBase.waitForDone();
}

// After the pools are idle, the results they posted (through `invokeMethod` and the watcher) are
// delivered before this returns.
void AtelierDefinitions::Attendre()
{
    m_filConsultation.waitForDone();
    m_filBase.waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool AtelierDefinitions::Visible() const
{
    return m_fenetre && m_fenetre->isVisible();
}

void AtelierDefinitions::CreerFenetre()
{
    // The window and its connections are made once; later calls reuse them.
    if (m_fenetre)
        return;
    m_fenetre = new FenetreAtelier(&m_form);
    // Hide through the window's own button or any other way still reaches `eventFilter`, which
    // starts or stops following.
    m_fenetre->installEventFilter(this);
    Lier(new TRaccourciClavier(QKeyCombination(Qt::Key_F3), m_fenetre), &TRaccourciClavier::Active, this,
         [this] { Basculer(); });
    Lier(new TRaccourciClavier(QKeyCombination(Qt::ShiftModifier, Qt::Key_F3), m_fenetre), &TRaccourciClavier::Active,
         this, [this] { InverserSens(); });
    Lier(m_fenetre->BB3, &QToolButton::clicked, this, [this] { m_fenetre->hide(); });
    Lier(m_fenetre->AutreSens, &QPushButton::clicked, this, [this] { InverserSens(); });
    Lier(m_fenetre->ChercherMotif, &QPushButton::clicked, this, [this] { ChercherMotif(); });
    Lier(m_fenetre, &FenetreAtelier::TexteChoisi, this, [this](const QString &texte) { Inserer(texte); });
    m_attenteRecherche = new QTimer(this);
    // Searching waits 150 ms after the last change to the search field.
    m_attenteRecherche->setSingleShot(true);
    m_attenteRecherche->setInterval(150);
    Lier(m_fenetre->RechercheDefinitions, &QLineEdit::textChanged, this, [this] { m_attenteRecherche->start(); });
    Lier(m_attenteRecherche, &QTimer::timeout, this, [this] { Chercher(); });
    Lier(m_fenetre->IndexerDossier, &QPushButton::clicked, this, [this] { IndexerDossier(); });
    // Only sets the shared flag; the indexing task reads it through its own copy of the pointer.
    Lier(m_fenetre->Arreter, &QPushButton::clicked, this, [this] { *m_arretIndexation = true; });
}

void AtelierDefinitions::Basculer()
{
    if (Visible())
        return m_fenetre->hide();
    Ouvrir(false);
}

void AtelierDefinitions::Ouvrir(bool inverser)
{
    CreerFenetre();
    m_fenetre->move(PlaceOuverture());
    m_fenetre->show();
    const int colonne = m_form.Grille->Col();
    const int ligne = m_form.Grille->Row();
    const Sens sens = m_form.Modele->SensEcriture();
    // Equal XOR: a cell or direction that changed since the last follow drops the inversion, then
    // `inverser` flips it. Example: same cell with `m_inverse` true and Maj+F3 gives false, back
    // to the writing direction; a new cell gives false, then true.
    if (colonne != m_colonne || ligne != m_ligne || sens != m_sens)
        m_inverse = false;
    m_colonne = colonne;
    m_ligne = ligne;
    m_sens = sens;
    m_inverse = m_inverse != inverser;
    Consulter();
}

bool AtelierDefinitions::eventFilter(QObject *objet, QEvent *evenement)
{
    // Returning false lets the window handle its show and hide as usual.
    if (objet == m_fenetre && (evenement->type() == QEvent::Show || evenement->type() == QEvent::Hide))
        Suivre(evenement->type() == QEvent::Show);
    return false;
}

void AtelierDefinitions::Suivre(bool suivre)
{
    // The lambda builds the connections that keep the workbench in step with the grid; `Fixer`
    // gets them along with `suivre`.
    m_suivi.Fixer(suivre, [this] {
        return QList<QMetaObject::Connection>{
            Lier(m_form.Grille, &TStringGrid::SelectCell, this,
                 [this](int colonne, int ligne) {
                     // A move to another cell goes back to the writing direction.
                     m_colonne = colonne;
                     m_ligne = ligne;
                     m_inverse = false;
                     Consulter();
                 }),
            Lier(m_form.Modele, &ModeleGrille::Modifie, this, [this] { Consulter(); }),
            Lier(m_form.Definitions, &DocumentDefinitions::Modifie, this, [this] { m_attenteTexte->start(); }),
            Lier(m_form.Modele, &ModeleGrille::SensChange, this, [this] {
                // The followed direction is read from the model again, and the inversion is
                // dropped.
                m_sens = m_form.Modele->SensEcriture();
                m_inverse = false;
                Consulter();
            })};
    });
}

QPoint AtelierDefinitions::PlaceOuverture() const
{
    // Available geometry of each screen, and the toolbar's rectangle in global coordinates.
    QList<QRect> ecrans;
    for (const QScreen *ecran : QGuiApplication::screens())
        ecrans << ecran->availableGeometry();
    const QRect barre(m_form.ToolBar1->mapToGlobal(QPoint(0, 0)), m_form.ToolBar1->size());
    // The cells in view, not the whole control: a small grid leaves the rest of its page free.
    const TStringGrid *grille = m_form.Grille;
    QRect cases = grille->rect();
    // The right and bottom edges are cut to those of the last column's and last row's cells.
    // Example: control right at 800 and last cell right at 300 give 300. When a cell gives no
    // valid rectangle, the control's edge stays.
    if (const QRect derniere = grille->CellRect(grille->ColCount() - 1, 0); derniere.isValid())
        cases.setRight(std::min(cases.right(), derniere.right()));
    if (const QRect derniere = grille->CellRect(0, grille->RowCount() - 1); derniere.isValid())
        cases.setBottom(std::min(cases.bottom(), derniere.bottom()));
    // The page tabs, between the toolbar and the page, stay in reach.
    const QRect onglets(QPoint(barre.left(), barre.bottom() + 1),
                        QPoint(barre.right(), m_form.Mot->mapToGlobal(QPoint(0, 0)).y() - 1));
    // Both tool windows can be open together: the workbench keeps off the assistant's place.
    return PlaceFenetreOutil(ecrans, m_form.frameGeometry(), barre, m_fenetre->frameGeometry().size(),
                             FenetreAtelier::PlaceMemorisee(), {m_form.Construction->PlacePrevue(), onglets},
                             QRect(grille->mapToGlobal(cases.topLeft()), cases.size()));
}

void AtelierDefinitions::InverserSens()
{
    // While hidden, Maj+F3 opens straight onto the other direction.
    if (!Visible())
        return Ouvrir(true);
    m_inverse = !m_inverse;
    Consulter();
}

std::optional<Emplacement> AtelierDefinitions::Place(const CasesGrille &cases) const
{
    // The cell is the followed one, not the grid's current cell read now. The direction is the
    // writing direction, turned when `m_inverse` is set.
    Sens sens = m_form.Modele->SensEcriture();
    if (m_inverse)
        sens = sens == Sens::Horizontal ? Sens::Vertical : Sens::Horizontal;
    return cases.EmplacementPar(m_colonne, m_ligne, sens);
}

void AtelierDefinitions::Consulter()
{
    // Nothing while hidden: opening calls this again.
    if (!Visible())
        return;
    // Every call bumps the counter, even one that ends with no lookup. A lookup still running for
    // an earlier word then gives nothing, and its result cannot cover the message shown below.
    const quint64 demande = ++*m_demande;
    const CasesGrille cases = m_form.Modele->Cases();
    // Kept for `Inserer`, which puts a clue at this word's place.
    m_place = Place(cases);
    if (!m_place) {
        m_fenetre->MontrerSansMot(QString(), QStringLiteral("Aucun mot ne passe par la case courante dans ce sens."),
                                  false);
        return;
    }
    const QString motif = MotifEmplacement(cases, *m_place);
    const QString titre = QStringLiteral("%1   %2 %3").arg(motif, NomSens(*m_place), NomEmplacement(*m_place));
    QByteArray mot;
    // Each cell goes through `Capitales`, and one cell may give more than one letter. The first
    // cell giving none stops the lookup as incomplete.
    for (int i = 0; i < m_place->longueur; ++i) {
        const QByteArray lettres = Capitales(cases.Case(m_place->Colonne(i), m_place->Ligne(i)));
        if (lettres.isEmpty()) {
            m_fenetre->MontrerSansMot(titre, QStringLiteral("Le mot n'est pas encore complet."), true);
            return;
        }
        mot += lettres;
    }
    m_fenetre->Attendre(titre);
    // Made at the first lookup and shared with the task through its pointer.
    if (!m_consultation)
        m_consultation = std::make_shared<ConsultationAtelier>(ConsultationAtelier::Sources::Systeme());
    // Read here on the main thread and captured by copy, so the task touches nothing of the form.
    const QString texte = m_form.Definitions->Texte();
    const QString fichier = m_form.FichierGrille;
    const QString erreurBase = m_erreurBase;
    m_veilleur.setFuture(
        QtConcurrent::run(&m_filConsultation,
                          [consultation = m_consultation, etat = m_demande, demande, mot, titre, cases, texte, fichier,
                           erreurBase, place = *m_place]() -> std::shared_ptr<FenetreAtelier::Fiche> {
                              // The first check skips the work when a newer word is already asked
                              // for. The check at the return drops a record that went stale while
                              // the task ran.
                              if (*etat != demande)
                                  return nullptr;
                              auto fiche = std::make_shared<FenetreAtelier::Fiche>();
                              fiche->titre = titre;
                              fiche->fichier = fichier;
                              fiche->erreurBase = erreurBase;
                              try {
                                  fiche->consultation = consultation->Consulter(mot);
                                  fiche->actuelle = DefinitionActuelle(cases, texte, place);
                                  // A base failure only fills `erreurBase`; the consultation and
                                  // the current clue still show. Running out of memory at any step
                                  // gives its own message.
                                  try {
                                      fiche->passees = BaseDuFil(BaseDefinitions::CheminParDefaut()).DefinitionsDe(mot);
                                  } catch (const Exception &e) {
                                      fiche->erreurBase = e.Message();
                                  }
                              } catch (const std::bad_alloc &) {
                                  fiche->erreurBase = EOutOfMemory().Message();
                              }
                              return *etat == demande ? fiche : nullptr;
                          }));
}

void AtelierDefinitions::Chercher()
{
    const QString texte = m_fenetre->RechercheDefinitions->text();
    // Runs on the base pool, after any recording or indexing started before it. A failure gives an
    // empty list with its message.
    m_filBase.start([this, texte] {
        QList<BaseDefinitions::Definition> trouvees;
        QString erreur;
        try {
            trouvees = BaseDuFil(BaseDefinitions::CheminParDefaut()).Chercher(texte);
        } catch (const Exception &e) {
            erreur = e.Message();
        }
        QMetaObject::invokeMethod(this, [this, texte, trouvees, erreur] {
            // Only the answer to what the field holds now.
            if (m_fenetre && m_fenetre->RechercheDefinitions->text() == texte)
                m_fenetre->MontrerRecherche(texte, trouvees, erreur);
        });
    });
}

void AtelierDefinitions::Retenir(const QString &fichierGrille, const QString &fichierDefinitions)
{
    // With either name empty, nothing is recorded.
    if (fichierGrille.isEmpty() || fichierDefinitions.isEmpty())
        return;
    const CasesGrille cases = m_form.Modele->Cases();
    const QString texte = m_form.Definitions->Texte();
    // An absolute path, because the base replaces every row of a file by its name: the same grid
    // reached by another relative path still replaces its own rows.
    const QString fichier = QFileInfo(fichierGrille).absoluteFilePath();
    m_filBase.start([this, cases, texte, fichier] {
        QString erreur;
        try {
            const QList<BaseDefinitions::Definition> definitions = DefinitionsGrille(cases, texte, fichier,
                                                                                     QDateTime::currentDateTime());
            // An empty list writes nothing, so the file's earlier rows stay.
            if (!definitions.isEmpty())
                BaseDuFil(BaseDefinitions::CheminParDefaut()).Retenir(fichier, definitions);
        } catch (const Exception &e) {
            erreur = QStringLiteral("Définitions non retenues : %1").arg(e.Message());
        } catch (const std::bad_alloc &) {
            erreur = QStringLiteral("Définitions non retenues : %1").arg(EOutOfMemory().Message());
        }
        QMetaObject::invokeMethod(this, [this, erreur] {
            // An empty message clears an earlier failure; `Consulter` passes the kept one to each
            // record.
            m_erreurBase = erreur;
            if (!erreur.isEmpty() && Visible())
                m_fenetre->LabelEtat->setText(erreur);
        });
    });
}

void AtelierDefinitions::IndexerDossier()
{
    TFileDialog dialogue(TFileDialog::Kind::Folder);
    dialogue.Title = QStringLiteral("Indexer un dossier de grilles");
    if (!dialogue.Execute())
        return;
    const QString dossier = dialogue.FileName;
    *m_arretIndexation = false;
    m_fenetre->MontrerIndexation(0, 0);
    m_filBase.start([this, dossier, arret = m_arretIndexation] {
        QString bilan;
        try {
            const IndexationDossier::Bilan b = IndexationDossier::Indexer(
                dossier, BaseDuFil(BaseDefinitions::CheminParDefaut()), *arret, [this](int fait, int total) {
                    QMetaObject::invokeMethod(this, [this, fait, total] {
                        if (m_fenetre)
                            m_fenetre->MontrerIndexation(fait, total);
                    });
                });
            bilan = QStringLiteral("%1%2 grilles sur %3 fichiers : %4 définitions retenues.")
                        .arg(b.arrete ? QStringLiteral("Indexation arrêtée. ") : QString())
                        .arg(b.grilles)
                        .arg(b.fichiers)
                        .arg(b.definitions);
        } catch (const Exception &e) {
            bilan = e.Message();
        } catch (const std::bad_alloc &) {
            bilan = EOutOfMemory().Message();
        }
        QMetaObject::invokeMethod(this, [this, bilan] {
            m_fenetre->FinIndexation(bilan);
            // Looked up again so that the shown word may now list the newly indexed clues.
            Consulter();
        });
    });
}

void AtelierDefinitions::ChercherMotif()
{
    const CasesGrille cases = m_form.Modele->Cases();
    // The same word the workbench shows, inversion included.
    const std::optional<Emplacement> place = Place(cases);
    if (!place)
        return;
    // As Ctrl+F does, for the word the workbench shows.
    m_form.activateWindow();
    m_form.Chercheur->ChercherEmplacement(cases, *place);
}

void AtelierDefinitions::Inserer(const QString &texte)
{
    if (texte.isEmpty())
        return;
    // The definitions window, while it is open, holds the text being written.
    const bool fenetreDefinitions = Form2 && Form2->isVisible();
    // The definitions window's memo while it is visible; otherwise the main form's memo, after its
    // list page is brought forward.
    TMemo *editeur = fenetreDefinitions ? static_cast<TMemo *>(Form2->Memo) : m_form.Memo;
    if (!fenetreDefinitions)
        m_form.PC->SetActivePage(m_form.LD);
    // With no word shown, or when `Trouver` finds no place, the text goes in at the cursor.
    const std::optional<PlaceDefinition> place = m_place
        ? PlaceDefinition::Trouver(m_form.Modele->Cases(), editeur->toPlainText(), *m_place, texte)
        : std::nullopt;
    QTextCursor curseur = editeur->textCursor();
    // The edit block makes the change one undo step.
    curseur.beginEditBlock();
    // Replaces `remplaces` characters, starting at `colonne` in block `ligne`, with the text
    // `Trouver` gave.
    if (place) {
        const QTextBlock bloc = editeur->document()->findBlockByNumber(place->ligne);
        curseur.setPosition(bloc.position() + place->colonne);
        curseur.setPosition(bloc.position() + place->colonne + place->remplaces, QTextCursor::KeepAnchor);
        curseur.insertText(place->texte);
    } else {
        // Never over a selection: after it.
        curseur.setPosition(curseur.selectionEnd());
        curseur.insertText(texte);
    }
    curseur.endEditBlock();
    editeur->setTextCursor(curseur);
    editeur->window()->activateWindow();
    editeur->setFocus();
}
