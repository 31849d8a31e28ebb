#include "RichEdit.h"

TRichEdit::TRichEdit(QWidget *parent)
    : TMemo(parent)
{
}
