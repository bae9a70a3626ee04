#pragma once

class CAction;
class CActionlist;
class CActionManager;
class CArg;

// A value of type Action or Actionlist keeps pointers to what it names; the
// value itself knows nothing of actions, so finding and forgetting them by
// their labels happens here, beside the action classes.
namespace argreferences {

// Before an actionlist is deleted: when `arg` points at it, its label becomes
// the text and the pointer goes. Null does nothing.
void Dereference(CArg& arg, const CActionlist* actionlist);
// Before an action is deleted: when `arg` points at it, "list - action"
// becomes the text and both pointers go. Null does nothing.
void Dereference(CArg& arg, const CAction* action);
// After loading or adding actionlists: finds the references by the labels in
// the text. A null manager changes nothing.
void RefreshReferences(CArg& arg, const CActionManager* manager);

} // namespace argreferences
