#include "engine/core/Engine.h"

#include "engine/cue/CueManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/dashboard/DashboardTempo.h"
#include "engine/device/CoreManager.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/SelectionFixture.h"

// Each area's context from the parts the root owns, through the getters, so
// that a context filled as the engine stops holds what they answer then.

void CEngine::FillContexts() {
    std::apply([this](auto&... context) { (Fill(context), ...); }, m_contexts);
}

void CEngine::Fill(SPersonalityContext& context) {
    context.root = this;
    context.colours = GetColourManager();
    context.gobos = GetGoboManager();
    context.patch = GetFixtureManager();
}

void CEngine::Fill(SUniverseContext& context) {
    context.root = this;
    context.devices = GetCoreManager();
    context.patch = GetFixtureManager();
}

void CEngine::Fill(SFixtureContext& context) {
    context.root = this;
    context.options = GetOptions();
    context.personalities = GetPersonalityManager();
    context.gobos = GetGoboManager();
    context.universes = GetUniverseManager();
    context.layers = GetMatrix();
    context.groups = GetGroupManager();
    context.cues = GetCueManager();
    context.selection = GetSelectionFixture();
    context.grid = GetDashboardFixture();
    context.master = GetDashboardMaster();
    context.playbacks = GetPlaybackManager();
    context.tempo = GetDashboardTempo();
}

void CEngine::Fill(SProgrammerContext& context) {
    context.root = this;
}

void CEngine::Fill(SCueContext& context) {
    context.root = this;
}

void CEngine::Fill(SMatrixContext& context) {
    context.root = this;
}

void CEngine::Fill(SDashboardContext& context) {
    context.root = this;
}

void CEngine::Fill(SInputContext& context) {
    context.root = this;
}

void CEngine::Fill(SNetworkContext& context) {
    context.root = this;
}

void CEngine::Fill(SDeviceContext& context) {
    context.root = this;
}

void CEngine::Fill(SActionContext& context) {
    context.root = this;
}
