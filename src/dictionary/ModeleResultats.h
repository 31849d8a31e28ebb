#pragma once

#include "dictionary/RechercheMots.h"

#include <QAbstractListModel>

#include <memory>

class DictionnaireRecherche;

// The found words as the result list shows them, one line each: the word, its written forms and,
// for the other lists, where it comes from; the word's score beside it. Best scores first, or in
// list order (shorter words first, then alphabetical). Lines are made when drawn, so a search
// that finds every word costs only its numbers and one sort.
class ModeleResultats : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int RoleMot = Qt::UserRole;      // the word in capitals, as a QByteArray
    static constexpr int RoleNote = Qt::UserRole + 1; // its score, 0–100
    // The words a candidate leaves to its tightest crossing place, -1 when it crosses no free
    // cell: only the assistant's lists know it (ModeleCandidats).
    static constexpr int RoleReste = Qt::UserRole + 2;

    enum class Ordre { Note, Alphabetique };

    using QAbstractListModel::QAbstractListModel;

    // For the next Remplacer.
    void FixerOrdre(Ordre ordre) { m_ordre = ordre; }
    Ordre OrdreChoisi() const { return m_ordre; }

    // `trouves` in list order, as the searches give them.
    void Remplacer(std::shared_ptr<const DictionnaireRecherche> dictionnaire, QList<MotTrouve> trouves);
    qsizetype Nombre() const { return m_trouves.size(); }
    QString Ligne(int rang) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Best score first; words of equal score keep their order.
    static void TrierParNote(const DictionnaireRecherche &dictionnaire, QList<MotTrouve> &mots);

protected:
    // Shows the words in the order given.
    void Montrer(std::shared_ptr<const DictionnaireRecherche> dictionnaire, QList<MotTrouve> mots);

private:
    std::shared_ptr<const DictionnaireRecherche> m_dictionnaire;
    QList<MotTrouve> m_trouves;
    Ordre m_ordre = Ordre::Note;
};
