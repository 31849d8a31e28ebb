#pragma once

#include "dictionary/RechercheMots.h"

#include <QAbstractListModel>

#include <memory>

class DictionnaireRecherche;

// The found words as the result list shows them, one line each: the word, its written forms and,
// for the other lists, where it comes from. Lines are made when drawn, so a search that finds
// every word costs only its numbers.
class ModeleResultats : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int RoleMot = Qt::UserRole;   // the word in capitals, as a QByteArray

    using QAbstractListModel::QAbstractListModel;

    void Remplacer(std::shared_ptr<const DictionnaireRecherche> dictionnaire, QList<MotTrouve> trouves);
    qsizetype Nombre() const { return m_trouves.size(); }
    QString Ligne(int rang) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const DictionnaireRecherche> m_dictionnaire;
    QList<MotTrouve> m_trouves;
};
