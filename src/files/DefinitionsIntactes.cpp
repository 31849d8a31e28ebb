#include "DefinitionsIntactes.h"

#include <QRegularExpression>
#include <QStringList>

bool DefinitionsIntactes(const QString &texte)
{
    // A label is what a row or column is named by (letters, Roman numerals or a number) with the
    // mark that follows it, and nothing written after.
    static const QRegularExpression Entete(QStringLiteral("^(HORIZONTALEMENT|VERTICALEMENT) *:?$|^([A-Z]{1,4}|[0-9]{1,3}) *[-.]$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QStringList lignes = texte.split(u'\n');
    for (const QString &ligne : lignes) {
        const QString nette = ligne.trimmed();
        if (!nette.isEmpty() && !Entete.match(nette).hasMatch())
            return false;
    }
    return true;
}
