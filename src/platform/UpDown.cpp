/*
 * Two auto-repeating arrow buttons step a bounded integer and write it back into the associated
 * edit. An event filter on the edit catches its Up and Down keys and steps the value too. Step
 * starts from the edit's text when that text parses as a number, so a value typed by hand is
 * honoured.
 */
#include "UpDown.h"

#include "Edit.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

TUpDown::TUpDown(TEdit *associate, int minimum, int maximum, int position, QWidget *parent)
    : QWidget(parent), m_associate(associate), m_minimum(minimum), m_maximum(maximum),
      m_position(position)
{
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    for (const auto &[fleche, pas] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto *bouton = new QToolButton(this);
        bouton->setArrowType(fleche);
        bouton->setAutoRepeat(true);
        bouton->setFocusPolicy(Qt::NoFocus);
        bouton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Captures the step by value, so each button keeps its own +1 or −1 after the loop.
        connect(bouton, &QToolButton::clicked, this, [this, pas = pas] { Step(pas); });
        disposition->addWidget(bouton);
    }
    m_associate->installEventFilter(this);
}

bool TUpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_associate && event->type() == QEvent::KeyPress) {
        const auto *touche = static_cast<QKeyEvent *>(event);
        if (touche->key() == Qt::Key_Up || touche->key() == Qt::Key_Down) {
            Step(touche->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::Step(int delta)
{
    // The user may have typed a number into the edit since the last click: start from it.
    bool nombre = false;
    const int saisi = m_associate->Text().toInt(&nombre);
    if (nombre)
        m_position = qBound(m_minimum, saisi, m_maximum);
    // With bounds 0 to 10, the text "15" is first clamped to 10, and +1 then stays at 10. Text
    // that does not parse keeps the last position.
    m_position = qBound(m_minimum, m_position + delta, m_maximum);
    m_associate->SetText(QString::number(m_position));
}
