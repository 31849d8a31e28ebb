#pragma once

#include <QByteArray>
#include <QDialog>

class QSpinBox;

// "Noter…": the note of one word of the setter's own, 0 to 100 (0 bans it), in a small window
// that leaves the program usable while open; OK gives the note through Note().
class DialogueNote : public QDialog
{
    Q_OBJECT
public:
    // `note`: the value shown at first (the word's present score).
    DialogueNote(const QByteArray &mot, int note, QWidget *parent);

    const QByteArray &Mot() const { return m_mot; }
    int Note() const;

    QSpinBox *ChampNote = nullptr;

private:
    QByteArray m_mot;
};
