#include "shell/ShellToolkitHost.h"

// The widget and screen tests set the shell's held keys, players and fonts,
// so their widgets answer through the shell's host, as in the program. Set
// before main.
namespace {
const bool g_shell_host_for_widgets = (CShellToolkitHost::Install(), true);
} // namespace
