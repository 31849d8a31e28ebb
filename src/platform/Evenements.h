#pragma once

#include "Application.h"

#include <QList>
#include <QObject>
#include <type_traits>

// Binds a control's signal to a handler through the application's error handling,
// so that no error escapes into Qt. The handler may take the signal's arguments or none.
template <typename Sender, typename Base, typename... Args, typename Handler>
QMetaObject::Connection Lier(Sender *sender, void (Base::*signal)(Args...), QObject *context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler](Args... args) {
        Application->Executer([&] {
            if constexpr (std::is_invocable_v<Handler, Args...>)
                handler(args...);
            else
                handler();
        });
    });
}

// Connections that hold only while a tool is in use (a tool window shown): made together by one
// function, undone together, so that a closed tool is on no path of the window's events.
class LiensSuivis
{
public:
    // With `actifs`, the connections `lier` returns, unless they are already made; without, none.
    template <typename Lier> void Fixer(bool actifs, Lier lier)
    {
        if (actifs == !m_liens.isEmpty())
            return;
        if (actifs) {
            m_liens = lier();
            return;
        }
        for (const QMetaObject::Connection &lien : std::as_const(m_liens))
            QObject::disconnect(lien);
        m_liens.clear();
    }

private:
    QList<QMetaObject::Connection> m_liens;
};
