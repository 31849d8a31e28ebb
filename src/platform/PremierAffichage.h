#pragma once

#include <functional>

class QWidget;

// Runs `travail` once, just after `fenetre` has been painted for the first time, or after a short
// delay if it is not painted (started minimised): what the first look at a window does not need
// waits until the window is on the screen.
void ApresPremierAffichage(QWidget *fenetre, std::function<void()> travail);
