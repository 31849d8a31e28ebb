#pragma once

#include "Memo.h"

// A rich-text box used for plain text only: files are read and written as plain text.
class TRichEdit : public TMemo
{
    Q_OBJECT
public:
    explicit TRichEdit(QWidget *parent = nullptr);
};
