/*
 * Builds two actions in a caller's list, each fired by a text trigger that equals its label, and
 * fills them with tasks. FuzzAddTaskActions is the entry point: it creates each action through
 * FuzzAction, then appends tasks through FuzzTask. It also adds a second list to the manager, as
 * something for one of the engine tasks to switch.
 */
#pragma once

// Actions whose tasks send what an outside message made of the event, for
// the fuzz targets of the text and OSC servers: "<prefix>tasks" drives the
// output tasks, "<prefix>engine" the engine-control tasks. The fuzz engine
// opens no socket and its platform starts no program.

#include "base/DmxAddress.h"
#include "base/IpAddress.h"
#include "base/MidiAddress.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"

#include <filesystem>
#include <string>

inline CActionTask* FuzzTask(CAction* action, TActionTaskType type, TActionTaskFeature feature,
                             TActionTaskFunction function, const CArg& parameter1 = CArg()) {
    CActionTask* task = action->Add(type);
    task->SetFeature(feature);
    task->SetFunction(function);
    // An argument of type arUnknown counts as not given, so the task keeps the parameter 1 it was
    // created with.
    if (parameter1.GetType() != arUnknown) {
        task->SetParameter1(parameter1);
    }
    // Returned so that a caller can chain SetIdentifier for tasks that need a destination.
    return task;
}

inline CAction* FuzzAction(CActionlist* list, const std::string& label) {
    CAction* action = list->Add();
    action->SetLabel(label);
    CActionTrigger trigger(attString, afChange);
    // The label doubles as the trigger text: with prefix "/" the first action is named, and fires
    // on, "/tasks".
    trigger.SetValue(CArg(label));
    action->SetTrigger(trigger);
    return action;
}

inline void FuzzAddTaskActions(CActionManager* manager, CActionlist* list, const std::string& prefix) {
    // Nothing listens on the discard port.
    const CArg nowhere(CIpAddress("127.0.0.1:9"));
    CAction* output = FuzzAction(list, prefix + "tasks");
    FuzzTask(output, attOsc, atfeSendMessageFloat, atfuControl, CArg(std::string("/out")))->SetIdentifier(nowhere);
    FuzzTask(output, attOsc, atfeSendMessageUnsigned, atfuControl, CArg(std::string("/n")))->SetIdentifier(nowhere);
    FuzzTask(output, attOsc, atfeSendMessageString, atfuControl, CArg(std::string("/s")))->SetIdentifier(nowhere);
    FuzzTask(output, attUdp, atfeSendMessageUnsigned, atfuControl, CArg(std::string("level ")))->SetIdentifier(nowhere);
    FuzzTask(output, attUdp, atfeSendMessageFloat, atfuControl, CArg(std::string("f ")))->SetIdentifier(nowhere);
    CDmxAddress channel;
    channel.address = 5;
    FuzzTask(output, attDmx, atfeSetValue, atfuControl, CArg(channel));
    FuzzTask(output, attDmx, atfeBump, atfuControl, CArg(channel));
    // MIDI to slot 0, which opens no port here.
    CMidiAddress volume;
    volume.SetMessageType(mtControlChange);
    volume.SetIndex(7);
    // One task per function, all sharing the same control change 7.
    for (TActionTaskFunction function : {atfuControl, atfuControlLaunchpad, atfuControlApc40, atfuControlOhmRgb}) {
        FuzzTask(output, attMidi, atfeSend, function, CArg(volume));
    }

    CAction* engine = FuzzAction(list, prefix + "engine");
    FuzzTask(engine, attTempo, atfeTempo, atfuControl);
    // Names the very action that holds this task, so it links to itself. With a list labelled "In"
    // and prefix "/" the text is "In - /engine"; the list therefore needs its final label before
    // this call.
    CArg self(list->GetLabel() + " - " + prefix + "engine");
    static_cast<void>(self.SetType(arAction));
    FuzzTask(engine, attAction, atfeLink, atfuSet, self);
    CActionlist* target = manager->Add(asUdp);
    target->SetLabel("Fuzz target");
    // Must match the label set on the new list above, since the task refers to it by text.
    CArg switched(std::string("Fuzz target"));
    static_cast<void>(switched.SetType(arActionlist));
    FuzzTask(engine, attActionlist, atfeEnable, atfuControl, switched);
    FuzzTask(engine, attSpecial, atfeRunProgram, atfuSet, CArg(std::filesystem::path("/bin/true")));
}
