/*
 * Gives each message kind a French window title and passes it with the text and buttons to the
 * application's dialog driver, returning its result.
 */
#include "MessageDlg.h"

#include "Application.h"

static QString TitreDuGenre(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return QStringLiteral("Avertissement");
    case TMsgDlgType::mtError: return QStringLiteral("Erreur");
    case TMsgDlgType::mtInformation: return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("Confirmation");
    }
    return {};
}

int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return Application->Driver().MessageDlg(TitreDuGenre(type), text, type, buttons);
}
