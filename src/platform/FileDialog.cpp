/*
 * Runs the dialog through the installed driver.
 */
#include "FileDialog.h"

#include "Application.h"

bool TFileDialog::Execute()
{
    return Application->Driver().ExecuteFileDialog(*this);
}
