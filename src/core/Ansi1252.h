#pragma once

#include <QByteArray>
#include <QString>

// "ANSI" text is Windows-1252 everywhere, so files move between Carrix and files made on Windows.
// Our own table: Qt decodes windows-1252 only when built with ICU.
QString DepuisAnsi(const QByteArray &octets);
// A character the code page lacks becomes '?', the code page's default character.
QByteArray VersAnsi(const QString &texte);
bool EstRepresentableEnAnsi(const QString &texte);
