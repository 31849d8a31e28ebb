#pragma once

#include "core/TexteFichier.h"

#include <QObject>
#include <QString>

// The clue text as a document: the text the main window's editor shows and edits, and the
// encoding of the clue file last read, which the next save writes. Only a read changes that
// encoding: a text Ansi cannot hold is saved as UTF-8 for that save alone.
//
// The clue file as whole operations, used by the handlers and the tools alike: bytes → {text,
// encoding} and {text, encoding} → bytes, each keeping the size rule (DepassementDefinitions),
// so that what is saved can always be loaded again. Their errors name the file.
class DocumentDefinitions : public QObject
{
    Q_OBJECT
public:
    // Starts with the 22 lines both editors show at start-up, and no file read (Ansi).
    explicit DocumentDefinitions(QObject *parent = nullptr);

    const QString &Texte() const { return m_texte; }
    // Lines separated by "\n"; not bounded, as the program's own texts are not.
    void FixerTexte(const QString &texte);

    Encodage EncodageLu() const { return m_encodage; }
    // A read's text and the encoding it had.
    void Lire(const TexteLu &lu);

    // The bytes of the clue file `chemin`, decoded. Lines too long are broken between words, and
    // `avis` (when given) says so; a text past the whole is refused, as it could not be kept whole.
    static TexteLu Decoder(const QByteArray &octets, const QString &chemin, QString *avis = nullptr);
    // The bytes a save to `chemin` writes; the text must keep the size rule.
    static TexteEcrit Encoder(const QString &texte, Encodage lu, const QString &chemin);

    // The text written with the safe save; a previous file stays whole on failure.
    void Enregistrer(const QString &chemin) const;

Q_SIGNALS:
    // Once for every change of the text; a read that leaves it as it was only changes the encoding.
    void Modifie();

private:
    QString m_texte;
    Encodage m_encodage = Encodage::Ansi;
};
