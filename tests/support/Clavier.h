#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>

class QWidget;

// A user's hands on a French keyboard, for the tests that type into a widget.
struct Touche
{
    Qt::Key code;
    QString texte;
    Qt::KeyboardModifiers modificateurs;
};

// Capitals and digits are typed with Shift held, or with the capitals locked: then no Shift key
// is pressed or released around them.
enum class Majuscules { AvecMaj, Verrouillees };

// The key that types a character, with the character as its text: a letter's key is its
// capital's, with Shift for the capital; a digit takes Shift too; any other character of
// Latin-1 has its own key ("$", "é"); the rest comes from no key.
Touche ToucheDe(QChar c, Majuscules majuscules = Majuscules::AvecMaj);

// Each character's key pressed, then released.
void TaperTexte(QWidget *cible, const QString &texte, Majuscules majuscules = Majuscules::AvecMaj);
// One character's key pressed, or released, alone.
void Appuyer(QWidget *cible, QChar c, Majuscules majuscules = Majuscules::AvecMaj);
void Relacher(QWidget *cible, QChar c, Majuscules majuscules = Majuscules::AvecMaj);

// Replays a typing script: each character is typed as TaperTexte types it; "[+x]" and "[-x]"
// press or release x alone; "[Shift]", "[Right]", "[Left]", "[Down]", "[Tab]", "[Delete]" click
// those keys; any other step in brackets goes to `etape`, split at its spaces ("[clic 3 2]").
void JouerScript(QWidget *cible, const QString &script,
                 const std::function<void(const QStringList &mots)> &etape = {});
