#pragma once

#include "base/ActionTypes.h"
#include "base/CmdVocabulary.h"

#include <memory>

class CAction;
class CActionTask;
struct SActionContext;

// The task of each type, built for an action; null for a type without one.
std::unique_ptr<CActionTask> CreateActionTask(TActionTaskType type, CAction* action, const SActionContext* context,
                                              TCmdRecepient recipient);
// The task assignment, and for the kinds that add state of their own (the
// Selection, Special and Dashboard Bank tasks) that state as well. Tasks of
// different types copy the shared part only.
void CopyActionTask(CActionTask& mine, const CActionTask& theirs);
