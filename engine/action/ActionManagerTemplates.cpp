// The ready-made actionlists: every value they set is fixed here, and the
// user edits the result like any other list.
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/common/ActionTrigger.h"

#include <cstdio>
#include <iterator>
#include <optional>
#include <string>

namespace {

using TBuilder = CActionlist* (*)(CActionManager&, int);

// One row per template, at its number.
constexpr TBuilder c_builders[] = {
    [](CActionManager& manager, int position) { return manager.AddGpiToDashboardPlaybackButton(position); },
    [](CActionManager& manager, int position) { return manager.AddGpiPlaybackFaderWithDimmer(position); },
    [](CActionManager& manager, int position) { return manager.AddDmxPlaybackFader(position); },
    [](CActionManager& manager, int position) { return manager.AddTouchPlaybackFader(position); },
};

// The format must hold a single %u: "GPI %u Short" with n = 3 gives "GPI 3 Short". Text beyond 31
// characters would be cut off, not written past the buffer.
std::string Numbered(const char* format, unsigned n) {
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// One task of the action, set in the order the editor would: identifier,
// feature, function, then the parameters given. A task that cannot be made
// is skipped.
void AddTask(CAction& action, TActionTaskType type, unsigned identifier, TActionTaskFeature feature,
             TActionTaskFunction function, std::optional<float> parameter1 = std::nullopt,
             std::optional<float> parameter2 = std::nullopt) {
    CActionTask* task = action.Add(type, -1, true);
    if (task == nullptr) {
        return;
    }
    // The order matters: SetFunction accepts only what the current feature offers, and both
    // setters may rewrite the parameters through SetupParameters. So the feature goes before the
    // function and the parameters come last.
    task->SetIdentifier(CArg(identifier));
    task->SetFeature(feature);
    task->SetFunction(function);
    // Tests whether a value was given, not whether it is non-zero: 0.0f is set, while nullopt
    // leaves what the function's setup put there.
    if (parameter1) {
        task->SetParameter1(CArg(*parameter1));
    }
    if (parameter2) {
        task->SetParameter2(CArg(*parameter2));
    }
}

// An appended action with that label and trigger.
CAction* AddAction(CActionlist& list, TActionTouchScreenType type, const std::string& label,
                   const CActionTrigger* trigger) {
    CAction* action = list.Add(type, -1, true);
    if (action == nullptr) {
        return nullptr;
    }
    action->SetLabel(label);
    // Without a trigger the action keeps the one it got when it was added.
    if (trigger != nullptr) {
        action->SetTrigger(*trigger, false);
    }
    return action;
}

} // namespace

// The template's number is its row in c_builders, so the rows must stay in the order of the enum:
// with four rows, 0 to 3 reach a builder and 4 returns null.
CActionlist* CActionManager::Add(TActionTemplate value, int position, bool quiet) {
    if (value >= std::size(c_builders)) {
        return nullptr;
    }
    CActionlist* list = c_builders[value](*this, position);
    // The builders add their list with the quiet argument set, so the count is reported here,
    // after the list has been filled, and only when the caller did not ask for quiet.
    if (!quiet) {
        ReportCount();
    }
    return list;
}

CActionlist* CActionManager::AddGpiToDashboardPlaybackButton(int position) {
    CActionlist* list = Add(asGpi, position, true);
    if (list == nullptr) {
        return nullptr;
    }
    CActionTrigger trigger(attChannel, afChange);
    // Trigger values and labels count from 1, identifiers from 0: n = 3 gives value 3, label "GPI
    // 3" and identifier 2.
    for (unsigned n = 1; n <= 8; ++n) {
        trigger.SetValue(CArg(n));
        if (CAction* action = AddAction(*list, tstUnknown, Numbered("GPI %u", n), &trigger)) {
            AddTask(*action, attDashboardPlaybackButton, n - 1, atfeButtonSecundair, atfuControl);
        }
    }
    return list;
}

// Gives each of eight inputs three actions on the same playback fader, 24 when all can be made: a
// short press toggles the intensity, a long press starts a continuous bounce, and the up flank
// stops it.
CActionlist* CActionManager::AddGpiPlaybackFaderWithDimmer(int position) {
    CActionlist* list = Add(asGpi, position, true);
    if (list == nullptr) {
        return nullptr;
    }
    CActionTrigger trigger(attShortDown, afChange);
    for (unsigned n = 1; n <= 8; ++n) {
        // One trigger serves all rounds, and the round before left it at attChannel and afUp.
        // Without this reset the short actions of inputs 2 to 8 would start from that type and
        // flank.
        trigger.SetType(attShortDown);
        trigger.SetFlank(afChange);
        trigger.SetValue(CArg(n));
        if (CAction* action = AddAction(*list, tstUnknown, Numbered("GPI %u Short", n), &trigger)) {
            AddTask(*action, attPlaybackFader, n - 1, atfeIntensity, atfuToggle, 0.0f, 1.0f);
        }
        // The flank is still afChange from the short action; only the type differs.
        trigger.SetType(attLongDown);
        trigger.SetValue(CArg(n));
        if (CAction* action = AddAction(*list, tstUnknown, Numbered("GPI %u Long", n), &trigger)) {
            AddTask(*action, attPlaybackFader, n - 1, atfeIntensity, atfuContinuousBounce, 0.5f);
        }
        trigger.SetType(attChannel);
        trigger.SetFlank(afUp);
        trigger.SetValue(CArg(n));
        if (CAction* action = AddAction(*list, tstUnknown, Numbered("GPI %u Up", n), &trigger)) {
            AddTask(*action, attPlaybackFader, n - 1, atfeIntensity, atfuStopContinuous);
        }
    }
    return list;
}

CActionlist* CActionManager::AddDmxPlaybackFader(int position) {
    CActionlist* list = Add(asDmxInput, position, true);
    if (list == nullptr) {
        return nullptr;
    }
    CActionTrigger trigger(attChannel, afChange);
    // Channel 1 drives identifier 0, channel 8 identifier 7.
    for (unsigned n = 1; n <= 8; ++n) {
        trigger.SetType(attChannel);
        trigger.SetFlank(afChange);
        trigger.SetValue(CArg(n));
        if (CAction* action = AddAction(*list, tstUnknown, Numbered("Channel %u", n), &trigger)) {
            AddTask(*action, attPlaybackFader, n - 1, atfeIntensity, atfuControl);
        }
    }
    return list;
}

// Fills the page in blocks of eight, in this order: dummies, Go buttons, intensity faders,
// numbered buttons. The i-th action of each of the last three blocks works on the same playback,
// so reordering the loops changes the order of the actions but not what they control.
CActionlist* CActionManager::AddTouchPlaybackFader(int position) {
    CActionlist* list = Add(asPennant, position, true);
    if (list == nullptr) {
        return nullptr;
    }
    CActionTrigger trigger;
    trigger.SetFlank(afChange);
    list->AddPage("Playback Faders");
    for (unsigned i = 0; i < 8; ++i) {
        list->Add(tstDummy, -1, true);
    }
    for (unsigned i = 0; i < 8; ++i) {
        if (CAction* action = AddAction(*list, tstButton, "Go", &trigger)) {
            AddTask(*action, attDashboardPlaybackFader, i, atfeButtonSecundair, atfuControl);
        }
    }
    for (unsigned i = 0; i < 8; ++i) {
        // Unlike the buttons, the faders are given no trigger of their own here.
        if (CAction* action = AddAction(*list, tstFader, "Intensity", nullptr)) {
            AddTask(*action, attDashboardPlaybackFader, i, atfeLevelPrimair, atfuControl);
        }
    }
    for (unsigned i = 0; i < 8; ++i) {
        if (CAction* action = AddAction(*list, tstButton, std::to_string(i + 1), &trigger)) {
            AddTask(*action, attDashboardPlaybackFader, i, atfeButtonPrimair, atfuControl);
        }
    }
    return list;
}
