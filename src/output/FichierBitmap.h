#pragma once

class QImage;
class QString;

// Pictures as Windows bitmap files, with the program's French errors.

// Replaces the file with the picture in bitmap form, whatever the name's extension;
// on failure the previous file stays as it was and the file-create error is raised.
void EcrireBitmap(const QString &chemin, const QImage &image);

// Reads a bitmap file back. Raises the file-open error when the file cannot be read,
// and an error naming the file when its content is not a bitmap picture.
QImage LireBitmap(const QString &chemin);
