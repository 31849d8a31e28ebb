#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// Colours as the form description stores them: blue in the high byte, red in the low byte.
QColor CouleurStockee(unsigned valeur);

namespace Couleurs {
inline const QColor clWhite{255, 255, 255};
inline const QColor clBlack{0, 0, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clAqua{0, 255, 255};
inline const QColor clWindow{255, 255, 255};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clBtnHighlight{255, 255, 255};
inline const QColor clHotLight{0, 102, 204};
} // namespace Couleurs

// A font by the name the forms use, with an installed substitute where that font does not
// exist here, at a character height in pixels.
enum class Graisse { Normale, Grasse };
enum class Pente { Droite, Italique };
QFont Police(const QString &nom, int hauteurPixels, Graisse graisse = Graisse::Normale,
             Pente pente = Pente::Droite);
