#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>

#include <future>

// A font by the name the forms use, with an installed substitute where that font does not
// exist here, at a character height in pixels.
enum class Graisse { Normale, Grasse };
enum class Pente { Droite, Italique };
QFont Police(const QString &nom, int hauteurPixels, Graisse graisse = Graisse::Normale,
             Pente pente = Pente::Droite);

// Reads the system's font configuration and font caches on a thread of its own (over ten
// milliseconds here), started before the application so that it runs while the application
// connects to the display. The task is waited for when the returned value is destroyed.
std::future<void> PreparerPolicesEnFond();

// Fills the font database on a thread of its own (every font listed) once `configuration` is
// ready, while the start-up goes on until the first text needs it. The task is waited for when
// the returned value is destroyed.
std::future<void> ChargerPolicesEnFond(std::future<void> configuration);

// One of the program's own PNG pictures. Read by the PNG reader alone: left to guess, Qt loads
// every image plugin it has to ask each whether it knows the format, which slows the start-up.
QPixmap ImagePng(const QString &chemin);
