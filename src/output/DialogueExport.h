#pragma once

#include "PagePublication.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The "Exporter" window: what the page shows and in which file format, and the ipuz import.
// Modeless, so that its buttons run their handlers through the main window's event table.
// Its choices, title apart, are kept between runs.
class TDialogueExport : public QDialog
{
    Q_OBJECT
public:
    explicit TDialogueExport(QWidget *parent = nullptr);

    QComboBox *Format = nullptr;         // PDF, SVG, PNG, ipuz, in FormatPublication's order
    QSpinBox *Resolution = nullptr;      // PNG only
    QComboBox *Papier = nullptr;         // A4, Letter
    QComboBox *Orientation = nullptr;    // Portrait, Paysage
    QComboBox *Contenu = nullptr;        // in ContenuPublication's order
    QLineEdit *Titre = nullptr;
    QCheckBox *AvecDefinitions = nullptr;
    QCheckBox *GrilleSeule = nullptr;    // the grid alone, the page cropped to it
    QLabel *CompteRendu = nullptr;       // the file last written
    QPushButton *BoutonExporter = nullptr;
    QPushButton *BoutonImporter = nullptr;
    QPushButton *BoutonFermer = nullptr;

    OptionsPublication Options() const;
    // The chosen format's extension, without the dot.
    QString Extension() const;
    // Keeps the choices for the next run.
    void Memoriser() const;

private:
    void Relire();
};
