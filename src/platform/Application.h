#pragma once

#include "DialogDriver.h"
#include "core/Exception.h"

#include <QString>
#include <memory>
#include <new>

// The application object: its title, its error box and the error handling of every event.
class TApplication
{
public:
    TApplication();
    ~TApplication();

    // The program file's name up to its first full stop, a capital first, every other letter in lower case.
    QString Title() const;

    // Shows the error box: the message, plus "." when its last character sorts after ".".
    void ShowException(const Exception &e);

    DialogDriver &Driver();
    // Takes over the driver; returns the previous one (tests put theirs in place).
    std::unique_ptr<DialogDriver> SetDriver(std::unique_ptr<DialogDriver> driver);

    // Runs one event handler as the message loop does: an error ends the handler,
    // is shown in the error box, and the program goes on.
    template <typename Handler>
    void Executer(Handler &&handler)
    {
        try {
            handler();
        } catch (const Exception &e) {
            ShowException(e);
        } catch (const std::bad_alloc &) {
            ShowOutOfMemory();
        } catch (...) {
            ShowEmptyError();
        }
    }

private:
    void ShowOutOfMemory();
    void ShowEmptyError();

    std::unique_ptr<DialogDriver> m_driver;
};

extern TApplication *Application;
