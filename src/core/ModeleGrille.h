#pragma once

#include "core/CasesGrille.h"
#include "core/TexteFichier.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

// One cell's new text, in the grid control's coordinates (the label column and row are 0).
struct ChangementCase
{
    int colonne = 0;
    int ligne = 0;
    QString texte;
    bool operator==(const ChangementCase &) const = default;
};

// The whole grid replaced in one operation ("Nouveau", a size change, a load, a recovered work): the
// new counts (label column and row included), then cell texts written in order, a later one over an
// earlier one.
struct RemplacementGrille
{
    int colCount = 1;
    int rowCount = 1;
    QList<ChangementCase> cases;
    bool operator==(const RemplacementGrille &) const = default;

    // The counts of `cases` and each of its cells, row by row.
    static RemplacementGrille Depuis(const CasesGrille &cases);
};

// The grid as a document: the grid control's column and row counts (label column and row
// included) and the text of every cell ever written, kept when a smaller size cuts it off so that
// it shows again when the size grows back; the writing direction of typing; and the encoding the
// grid file was last read or saved in, which its next save writes. Cells hold the strings the grid shows: the empty string until
// something is written, a space, the black cell, a letter, or whatever typing leaves there.
//
// Every change is announced: CaseChangee for each cell written with a different text,
// TailleChangee for new counts, then Modifie once per operation; SensChange for the direction,
// which is no change of the work. The grid control, the label strips and the size controls are
// views of it; the undo commands apply and revert its operations.
class ModeleGrille : public QObject
{
    Q_OBJECT
public:
    explicit ModeleGrille(QObject *parent = nullptr);

    int ColCount() const { return m_colCount; }
    int RowCount() const { return m_rowCount; }
    // Counts below 1 count as 1.
    void FixerTaille(int colCount, int rowCount);

    // Any coordinates: a cell never written, or outside the counts, may still hold a text.
    const QString &Case(int colonne, int ligne) const;
    void FixerCase(int colonne, int ligne, const QString &texte);

    // Writes every change in order and returns what reverts them: the previous text of each cell,
    // in reverse order, so that applying the result restores the cells exactly.
    QList<ChangementCase> Appliquer(const QList<ChangementCase> &changements);

    // New counts (below 1 counting as 1) and cells in one operation; returns what reverts it: the
    // previous counts and the previous text of each cell written, in reverse order.
    RemplacementGrille Remplacer(const RemplacementGrille &remplacement);
    // Every playable cell within the counts made empty (a space), as "Nouveau" does.
    QList<ChangementCase> Effacement() const;

    Sens SensEcriture() const { return m_sens; }
    void FixerSens(Sens sens);

    // The playable cells within the counts (columns and rows from 1), as plain values.
    CasesGrille Cases() const;

    Encodage EncodageFichier() const { return m_encodage; }
    void FixerEncodageFichier(Encodage encodage) { m_encodage = encodage; }

Q_SIGNALS:
    void CaseChangee(int colonne, int ligne);
    void TailleChangee();
    void Modifie();
    void SensChange();

private:
    static quint64 Cle(int colonne, int ligne);
    bool Ecrire(int colonne, int ligne, const QString &texte);
    // Each change in order, `change` set when one wrote a different text; returns their inverse.
    QList<ChangementCase> Ecrire(const QList<ChangementCase> &changements, bool &change);
    // New counts, announced, without Modifie; false when they are the same.
    bool Redimensionner(int colCount, int rowCount);

    QHash<quint64, QString> m_cases;
    int m_colCount = 5;
    int m_rowCount = 5;
    Sens m_sens = Sens::Horizontal;
    Encodage m_encodage = Encodage::Ansi;
};
