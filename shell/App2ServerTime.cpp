// The X server's own time of a button release, which SDL hands over in a
// window-system event before its own release event. SDL stamps its events
// only when it reads them at the start of a frame, so a slow frame between
// the two clicks of a double click would split them by its own length.

#include "shell/App2.h"

#include <SDL.h>
#include <SDL_syswm.h>

bool CApp2::ServerRelease(const SDL_Event& event, uint64_t& milliseconds, unsigned& button) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg* message = event.type == SDL_SYSWMEVENT ? event.syswm.msg : nullptr;
    if (message == nullptr || message->subsystem != SDL_SYSWM_X11 || message->msg.x11.event.type != ButtonRelease) {
        return false;
    }
    milliseconds = message->msg.x11.event.xbutton.time;
    button = message->msg.x11.event.xbutton.button;
    return true;
#else
    (void)event;
    (void)milliseconds;
    (void)button;
    return false;
#endif
}
