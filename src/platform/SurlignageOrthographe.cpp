#include "SurlignageOrthographe.h"

#include "CorrecteurOrthographe.h"
#include "dictionary/DecoupageMots.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTimer>

namespace {

// What a line's last drawing knew: the words it underlined and those it had no answer for.
class EtatLigne : public QTextBlockUserData
{
public:
    QSet<QString> fautes;
    QStringList inconnus;
    bool aRevoir = false;
};

QTextCharFormat FormatFaute()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

} // namespace

SurlignageOrthographe::SurlignageOrthographe(QPlainTextEdit *editeur)
    : QSyntaxHighlighter(static_cast<QObject *>(editeur))
    , m_editeur(editeur)
{
    setDocument(editeur->document());
    CorrecteurOrthographe &correcteur = CorrecteurOrthographe::Instance();
    connect(&correcteur, &CorrecteurOrthographe::Repondus, this, &SurlignageOrthographe::PrevoirRevue);
    connect(&correcteur, &CorrecteurOrthographe::ARevoir, this, &SurlignageOrthographe::ToutRevoir);
    connect(editeur, &QPlainTextEdit::updateRequest, this, [this](const QRect &, int dy) {
        if (dy != 0)
            PrevoirRevue();
    });
    // An edit may bring lines into view that were drawn before their words were answered.
    connect(document(), &QTextDocument::contentsChange, this, &SurlignageOrthographe::PrevoirRevue);
    editeur->installEventFilter(this);
}

void SurlignageOrthographe::highlightBlock(const QString &text)
{
    auto *etat = static_cast<EtatLigne *>(currentBlockUserData());
    if (!etat) {
        etat = new EtatLigne;
        setCurrentBlockUserData(etat);
    }
    const QSet<QString> avant = std::exchange(etat->fautes, {});
    etat->inconnus.clear();
    etat->aRevoir = false;
    CorrecteurOrthographe &correcteur = CorrecteurOrthographe::Instance();
    if (!correcteur.Actif())
        return;
    static const QTextCharFormat faute = FormatFaute();
    for (const DecoupageMots::Mot &position : DecoupageMots::Decouper(text)) {
        const QString mot = text.sliced(position.debut, position.longueur);
        switch (correcteur.EtatMot(mot)) {
        case CorrecteurOrthographe::Etat::Correct:
            break;
        case CorrecteurOrthographe::Etat::Inconnu:
            etat->inconnus.append(mot);
            // A word underlined before stays so until its answer: no flicker while typing elsewhere.
            if (!avant.contains(mot))
                break;
            Q_FALLTHROUGH();
        case CorrecteurOrthographe::Etat::Faute:
            setFormat(int(position.debut), int(position.longueur), faute);
            etat->fautes.insert(mot);
            break;
        }
    }
}

bool SurlignageOrthographe::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::Show || evenement->type() == QEvent::Resize)
        PrevoirRevue();
    return QSyntaxHighlighter::eventFilter(objet, evenement);
}

void SurlignageOrthographe::PrevoirRevue()
{
    if (m_revuePrevue)
        return;
    m_revuePrevue = true;
    QTimer::singleShot(0, this, &SurlignageOrthographe::RevoirVisibles);
}

void SurlignageOrthographe::RevoirVisibles()
{
    m_revuePrevue = false;
    if (!m_editeur->isVisible())
        return;
    CorrecteurOrthographe &correcteur = CorrecteurOrthographe::Instance();
    const QTextBlock dernier = m_editeur->cursorForPosition(QPoint(0, m_editeur->viewport()->height())).block();
    for (QTextBlock ligne = m_editeur->cursorForPosition(QPoint(0, 0)).block();
         ligne.isValid() && ligne.blockNumber() <= dernier.blockNumber(); ligne = ligne.next()) {
        const auto *etat = static_cast<const EtatLigne *>(ligne.userData());
        bool revoir = !etat || etat->aRevoir;
        for (qsizetype i = 0; !revoir && i < etat->inconnus.size(); ++i)
            revoir = correcteur.EtatMot(etat->inconnus[i]) != CorrecteurOrthographe::Etat::Inconnu;
        if (revoir) {
            // Drawing again is no edit: the editor's users must not hear of it as one.
            const QSignalBlocker silence(document());
            rehighlightBlock(ligne);
        }
    }
}

void SurlignageOrthographe::ToutRevoir(const QString &mot)
{
    for (QTextBlock ligne = document()->begin(); ligne.isValid(); ligne = ligne.next()) {
        auto *etat = static_cast<EtatLigne *>(ligne.userData());
        if (!etat)
            continue;
        if (mot.isEmpty() || !etat->fautes.isEmpty())
            etat->aRevoir = true;
    }
    PrevoirRevue();
}
