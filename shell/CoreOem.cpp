// The brand of the device objects comes from the application variant, which
// the shell knows.
#include "engine/device/Core.h"

#include "shell/App2.h"

TOem CCore::GetOemApplication() {
    return CApp2::GetOemApplication();
}
