#pragma once

// The playbacks the action end to end's show drives, for the fuzz targets of
// the texts and messages that reach playback tasks: every fader of two banks
// and every button holds a ten-cue cuelist, so that fuzzed values reach the
// levels, rates and jumps of live playbacks.

#include "base/ActionTypes.h"
#include "engine/action/Action.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/common/ActionTrigger.h"
#include "engine/core/Engine.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"

#include <initializer_list>
#include <string>

// One task of an action's; `identifier` as a show file holds it.
struct SFuzzPlaybackTask {
    TActionTaskType type;
    TActionTaskFeature feature;
    TActionTaskFunction function;
    const char* identifier;
    // A Percentage parameter 1 when not negative.
    float parameter = -1.0f;
};

inline void FuzzFillPlaybacks(CEngine& engine) {
    CPlaybackManager* playbacks = engine.GetPlaybackManager();
    while (playbacks->GetCount(ptFader) < 2) {
        playbacks->Add(ptFader, -1, true);
    }
    while (playbacks->GetCount(ptButton) < 1) {
        playbacks->Add(ptButton, -1, true);
    }
    CCueManager* cuelists = engine.GetCueManager();
    const auto fill = [cuelists](CPlayback* playback, const std::string& label) {
        CCuelist* list = cuelists->Add(label, -1, true);
        for (unsigned cue = 0; cue < 10; ++cue) {
            list->AddCue(list->GetCountCue(), false, true);
        }
        playback->Assign(list);
    };
    for (unsigned i = 0; i < 8 * playbacks->GetCount(ptFader); ++i) {
        fill(playbacks->GetItemPlayback(ptFader, i), "F" + std::to_string(i));
    }
    for (unsigned i = 0; i < 8 * playbacks->GetCount(ptButton); ++i) {
        fill(playbacks->GetItemPlayback(ptButton, i), "B" + std::to_string(i));
    }
}

// An action of the list triggered by the text on a change, with the tasks.
inline void FuzzAddAction(CActionlist* list, const char* text, std::initializer_list<SFuzzPlaybackTask> tasks) {
    CAction* action = list->Add();
    CActionTrigger trigger(attString, afChange);
    trigger.SetValue(CArg(std::string(text)));
    action->SetTrigger(trigger);
    for (const SFuzzPlaybackTask& row : tasks) {
        CActionTask* task = action->Add(row.type);
        task->SetFeature(row.feature);
        task->SetFunction(row.function);
        task->SetIdentifier(CArg(std::string(row.identifier)));
        if (row.parameter >= 0.0f) {
            CArg parameter(row.parameter);
            static_cast<void>(parameter.SetType(arPercentage));
            task->SetParameter1(parameter);
        }
    }
}

// The end to end show's actions, "go" (Go+, then the intensity full) and a
// fader driving the intensity, named by `go` and `fader`; then one action a
// feature whose value comes from the event, on one playback, a bank or all.
inline void FuzzAddPlaybackActions(CActionlist* list, const char* go, const char* fader, const char* jump,
                                   const char* speed, const char* attack, const char* rate) {
    FuzzAddAction(
        list, go,
        {{attPlaybackFader, atfeGoPlus, atfuSet, "1.1"}, {attPlaybackFader, atfeIntensity, atfuSet, "1.1", 1.0f}});
    FuzzAddAction(list, fader, {{attPlaybackFader, atfeIntensity, atfuControl, "1.1"}});
    FuzzAddAction(
        list, jump,
        {{attPlaybackFader, atfeJump, atfuControl, "1.1"}, {attPlaybackButton, atfeJump, atfuControl, "all"}});
    FuzzAddAction(list, speed, {{attPlaybackFader, atfeSpeed, atfuControl, "2.x"}});
    FuzzAddAction(list, attack, {{attPlaybackFader, atfeAttack, atfuControl, "all"}});
    FuzzAddAction(list, rate,
                  {{attPlaybackFader, atfeFxRate, atfuControl, "1.1"},
                   {attPlaybackFader, atfeIntensity, atfuContinuousBounce, "1.2"},
                   {attPlaybackFader, atfeGoMinus, atfuSet, "all"}});
}
