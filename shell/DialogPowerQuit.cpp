// The power dialog's quit request: the toolkit lies below the shell, which
// owns the application's quit.
#include "gui/toolkit/dialogs/DialogPower.h"

#include "shell/App2.h"

void CDialogPower::QuitApplication() { CApp2::ExitApplication(); }
