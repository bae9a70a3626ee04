#include "engine/core/Engine.h"

#include "engine/action/ActionManager.h"
#include "engine/device/CoreManager.h"

// Each area's context from the parts the root owns, through the getters, so
// that a context filled as the engine stops holds what they answer then.

void CEngine::FillContexts() {
    std::apply([this](auto&... context) { (Fill(context), ...); }, m_contexts);
}

void CEngine::Fill(SPersonalityContext& context) {
    context.root = this;
}

void CEngine::Fill(SUniverseContext& context) {
    context.root = this;
}

void CEngine::Fill(SFixtureContext& context) {
    context.root = this;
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
    CActionManager* actions = GetActionManager();
    context.root = this;
    context.options = GetOptions();
    context.events = actions;
    context.beat = GetBeatSynthesiser();
    context.timecode = GetTimecodeManager();
    context.midi_cores = GetCoreManager();
    context.midi_maps = actions != nullptr ? &actions->GetMidiMapLists() : nullptr;
}

void CEngine::Fill(SNetworkContext& context) {
    CActionManager* actions = GetActionManager();
    context.root = this;
    context.options = GetOptions();
    context.events = actions;
    context.universes = GetUniverseManager();
    context.timecode = GetTimecodeManager();
    context.touch_lists = actions != nullptr ? &actions->GetTouchPanelLists() : nullptr;
}

void CEngine::Fill(SDeviceContext& context) {
    context.root = this;
    context.events = GetActionManager();
    context.universes = GetUniverseManager();
    context.midi = GetMidiManager();
    context.timecode = GetTimecodeManager();
    context.discovery = GetActionManager();
}

void CEngine::Fill(SActionContext& context) {
    context.root = this;
}
