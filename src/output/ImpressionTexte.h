#pragma once

class QFont;
class QPrinter;
class QString;

// Prints plain text in one job over as many pages as it needs, on the printer's whole printable
// area with no margin, wrapped at the page's width, in the given screen font at the same
// physical size. An empty text still makes one blank page.
void ImprimerTexte(QPrinter &imprimante, const QString &texte, const QFont &policeEcran);
