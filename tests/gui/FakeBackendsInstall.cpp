#include "support/FakeAudioBackend.h"
#include "support/FakeMidiBackend.h"

// The widget, screen and shell tests make engine roots by the hundred: each
// meets the fake MIDI and audio back-ends, as the engine tests do, instead of
// spending tens of milliseconds in the computer's and filling the log with
// their complaints. The real back-ends keep tests of their own in the input
// area; a test of the whole program runs it as its own process.
namespace {
const bool g_fake_backends_installed = [] {
    CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
    CFakeMidiBackend::Reset();
    CAudioBackend::SetFactory(&CFakeAudioBackend::Create);
    CFakeAudioBackend::Reset();
    return true;
}();
} // namespace
