// The string dialog's read of the display kind, which the shell holds above
// the dialog's own folder.
#include "gui/toolkit/dialogs/DialogString.h"

#include "shell/App2.h"

int CDialogString::ShellDevice() { return static_cast<int>(CApp2::i_idevice); }
