#pragma once

#include "core/CasesGrille.h"

#include <QObject>

#include <optional>

class ChargementRecherche;
class ModeleResultats;
class QCheckBox;
class QModelIndex;
class QPoint;
class QRadioButton;
class TEdit;
class TForm1;
class TLabel;
class TListeResultats;
class TPanel;

// The word finder: a search as the user types, the slot through the grid's current cell, and a
// chosen word written into that slot. Its controls stand in the free area of page "Dictionaire
// +Taille du Mots-croisés", to the right of the word check (built in PageRecherche.cpp).
class ChercheurMots : public QObject
{
    Q_OBJECT
public:
    ChercheurMots(TForm1 &form, ChargementRecherche &chargement, QWidget *page);

    TPanel *PanelRecherche = nullptr;
    TLabel *LabelRecherche = nullptr;
    TEdit *EditRecherche = nullptr;
    QRadioButton *RadioMotif = nullptr;
    QRadioButton *RadioAnagramme = nullptr;
    QCheckBox *CaseNomsPropres = nullptr;
    QCheckBox *CaseAbreviations = nullptr;
    QCheckBox *CaseAlphabetique = nullptr;
    TLabel *LabelSyntaxe = nullptr;
    TLabel *LabelNombre = nullptr;
    TListeResultats *ListeResultats = nullptr;
    ModeleResultats *Resultats = nullptr;

    // Ctrl+F or "Chercher": the words of the current cell's slot, in the writing direction.
    void ChercherClick();
    // The words of one slot of `cases`, shown on the finder's page; a chosen one goes there.
    void ChercherEmplacement(const CasesGrille &cases, const Emplacement &emplacement);
    void RechercherMots();
    void OptionsRechercheChange();
    // The word finder's page shown: the index starts loading, once.
    void OngletChange();
    void ResultatChoisi(const QModelIndex &index);
    // The setter's menu for the result under the pointer (the import alone on an empty spot).
    void MenuMotResultats(const QPoint &position);

private:
    void CreerControles(QWidget *page);

    TForm1 &m_form;
    ChargementRecherche &m_chargement;
    // The grid's slot that the search was taken from, where a chosen word goes.
    std::optional<Emplacement> m_emplacement;
};
