#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

// The lemmas of an inflected form through a Hunspell dictionary's morphology ("allait" → "aller",
// "chevaux" → "cheval"). A checker serves one thread at a time: the caller keeps it to one.
class LemmesHunspell
{
public:
    // The dictionary's .dic path, its .aff beside it. Raises a French error naming a missing file.
    explicit LemmesHunspell(const QString &dic);
    ~LemmesHunspell();

    // The lemmas of a written form (with its accents), the form itself left out; none when the
    // dictionary does not know it.
    QStringList Lemmes(const QString &forme) const;

private:
    std::unique_ptr<Hunspell> m_hunspell;
};
