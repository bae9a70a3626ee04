#include "engine/EngineTestEnvironment.h"
#include "support/FakeAudioBackend.h"
#include "support/FakeMidiBackend.h"

// Linked by the test programs of the input area and those above it.
namespace {

void SetUpInputs() {
    // No test reaches the computer's MIDI ports; the few that want the
    // library itself install it for their own time.
    CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
    CFakeMidiBackend::Reset();
    // Nor its audio devices.
    CAudioBackend::SetFactory(&CFakeAudioBackend::Create);
    CFakeAudioBackend::Reset();
}

void TearDownInputs() {
    CMidiBackend::SetFactory(nullptr);
    CAudioBackend::SetFactory(nullptr);
}

[[maybe_unused]] const bool g_inputs = CEngineTestEnvironment::AddAreaSetUp(&SetUpInputs, &TearDownInputs);

} // namespace
