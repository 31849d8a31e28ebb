#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>

// A font by the name the forms use, with an installed substitute where that font does not
// exist here, at a character height in pixels.
enum class Graisse { Normale, Grasse };
enum class Pente { Droite, Italique };
QFont Police(const QString &nom, int hauteurPixels, Graisse graisse = Graisse::Normale,
             Pente pente = Pente::Droite);

// One of the program's own PNG pictures. Read by the PNG reader alone: left to guess, Qt loads
// every image plugin it has to ask each whether it knows the format, which slows the start-up.
QPixmap ImagePng(const QString &chemin);
