#include "TestToolkitHost.h"

// The widget and screen tests steer their widgets through the test host's
// fields, so it answers them from before main.
namespace {
const bool g_test_host_installed = (CToolkitHost::Install(&TestHost()), true);
} // namespace
