#pragma once

#include "Application.h"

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
