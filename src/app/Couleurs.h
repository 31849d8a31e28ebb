#pragma once

#include <QColor>

// The program's colours, for the forms.

// A colour as the form description stores it: blue in the high byte, red in the low byte.
inline QColor CouleurStockee(unsigned valeur)
{
    return QColor(int(valeur & 0xFF), int((valeur >> 8) & 0xFF), int((valeur >> 16) & 0xFF));
}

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
