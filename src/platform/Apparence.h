#pragma once

#include <QFont>
#include <QString>

// A font by the name the forms use, with an installed substitute where that font does not
// exist here, at a character height in pixels.
enum class Graisse { Normale, Grasse };
enum class Pente { Droite, Italique };
QFont Police(const QString &nom, int hauteurPixels, Graisse graisse = Graisse::Normale,
             Pente pente = Pente::Droite);
