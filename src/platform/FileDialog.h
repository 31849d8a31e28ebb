#pragma once

#include <QString>

// A standard open or save dialog as the forms describe it; Execute() goes through the application's
// driver (Application.cpp).
class TFileDialog
{
public:
    // Folder: a folder to choose, its path in FileName.
    enum class Kind { Open, Save, SavePicture, Folder };

    explicit TFileDialog(Kind kind) : m_kind(kind) {}

    Kind DialogKind() const { return m_kind; }

    QString Title;
    QString Filter;      // "description|pattern|description|pattern"
    QString DefaultExt;  // appended to a name typed without extension
    QString FileName;    // proposed before, chosen after
    int FilterIndex = 1;

    // True when the user confirms; FileName then holds the chosen file.
    bool Execute();

private:
    Kind m_kind;
};

class TOpenDialog : public TFileDialog
{
public:
    TOpenDialog() : TFileDialog(Kind::Open) {}
};

class TSaveDialog : public TFileDialog
{
public:
    TSaveDialog() : TFileDialog(Kind::Save) {}
};

class TSavePictureDialog : public TFileDialog
{
public:
    TSavePictureDialog() : TFileDialog(Kind::SavePicture) {}
};
