/*
 * Builds the note dialog from three parts: a wrapped label, a spin box bounded from 0 to
 * MesMots::NoteMax and starting at the given note, and OK and Cancel buttons wired to accept and
 * reject. The caller reads the result through Note() and Mot().
 */
#include "DialogueNote.h"

#include "dictionary/MesMots.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

DialogueNote::DialogueNote(const QByteArray &mot, int note, QWidget *parent) : QDialog(parent), m_mot(mot)
{
    setWindowTitle(QStringLiteral("Noter %1").arg(QString::fromLatin1(mot)));
    // The dialog deletes itself once closed, so a caller must not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *corps = new QVBoxLayout(this);
    auto *texte = new QLabel(QStringLiteral("Note de %1 dans mes mots, de 0 à %2 (0 le bannit : le remplissage, "
                                            "l'assistant et la recherche ne le proposent plus) :")
                                 .arg(QString::fromLatin1(mot))
                                 .arg(MesMots::NoteMax),
                             this);
    texte->setWordWrap(true);
    corps->addWidget(texte);
    ChampNote = new QSpinBox(this);
    // The range is set before the value, so setValue clamps a given note outside 0 to NoteMax into
    // that range.
    ChampNote->setRange(0, MesMots::NoteMax);
    ChampNote->setValue(note);
    corps->addWidget(ChampNote);
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    corps->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The width is fixed at 360 pixels and the height follows the layout's hint, so the wrapped
    // label decides how tall the dialog is.
    resize(360, sizeHint().height());
}

int DialogueNote::Note() const
{
    return ChampNote->value();
}
