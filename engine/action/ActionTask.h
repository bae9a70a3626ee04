#pragma once

#include "app/EnginePart.h"
#include "engine/action/BaseActionTask.h"

#include <vector>

class CAction;
class CActionManager;
class CActionlist;
class CArg;
class CGoboManager;
class TiXmlElement;
class TiXmlNode;
struct SActionContext;

// One task of an action, owned by it: an engine part of recipient ActionTask
// (a list's action) or CueActionTask (a cue's). Feature and function always
// lie within what the type offers; a subclass per type gives the parameters
// their kinds and does the work. Engine thread only.
class CActionTask : public CEnginePart, public CBaseActionTask {
public:
    // Takes the type's default feature and function; the subclass then puts
    // a first identifier and calls SetupParameters.
    CActionTask(CAction* action, const SActionContext* context, TCmdRecepient recipient, TActionTaskType type);
    // Leaves the task selection, takes its device mark off (reporting the
    // identifier when it was not the number 0), then reports its deletion.
    ~CActionTask() override;
    CActionTask(const CActionTask&) = delete;
    // Feature, function and both parameters as they are, without checks or
    // reports; marks modified. Type, identifier and action stay.
    CActionTask& operator=(const CActionTask& other);

    void Receive(const CCmdItem& item) final;
    // Asks memory for its identifier's text block, for a walk that answers
    // the task soon (CAction::Fetch).
    void FetchValues() const;

    virtual bool GetModified() const { return m_modified; }
    // Each stores and reports only a change of value or kind.
    virtual void SetParameter1(const CArg& parameter);
    virtual void SetParameter2(const CArg& parameter);
    // Moves the device mark from the old identifier to the new one.
    virtual void SetIdentifier(const CArg& identifier);
    void SetIdentifier(CArg& identifier) override { SetIdentifier(static_cast<const CArg&>(identifier)); }
    // Once per engine cycle through its action.
    virtual void OnClock(float seconds);
    // Its action ran with that value at that nesting depth (0 from the
    // GUI); a task that starts actions passes the depth on.
    virtual void OnEvent(const CArg& value, unsigned depth) = 0;
    virtual void SetModified(bool modified) { m_modified = modified; }
    // `identifier` is the loader's default, as a number.
    virtual void Load(TiXmlNode* node, unsigned identifier);
    virtual void Save(TiXmlElement* element);
    // Gives copies of the parameters the kinds the feature and function
    // need; changes nothing else.
    virtual void InitializeParameters(CArg& parameter1, CArg& parameter2) const = 0;

    // Outside the offered features: the first offered, or "-".
    void SetFeature(TActionTaskFeature feature);
    // Outside the offered functions: the first offered, or "-".
    void SetFunction(TActionTaskFunction function);
    void SetupParameters();
    const std::vector<TActionTaskFeature>& GetOfferedFeatures() const { return m_features; }
    const std::vector<TActionTaskFunction>& GetOfferedFunctions() const { return m_functions; }

    CAction* GetAction() const { return m_action; }
    // The position in its action, -1 without one.
    int GetIndex() const;
    // A report with the list, action and task (or cuelist, cue and task);
    // nothing without a list or cue.
    void Notify(unsigned code);

    // Before an actionlist or action is deleted: references to it keep their
    // label only.
    void Dereference(const CActionlist* actionlist);
    void Dereference(const CAction* action);
    // References found again by label through the action's manager.
    void RefreshReferences();
    void Refresh(const CGoboManager* /*gobos*/) {}

protected:
    // The parts the task drives; null for a task outside an engine.
    const SActionContext* GetContext() const { return m_context; }

private:
    void Answer(const CCmdItem& item, const CArg& value);
    // Whether a parameter names an action or actionlist.
    bool HoldsReferences() const;
    // After a parameter changed: enters or leaves the manager's list of
    // tasks whose references a refresh finds again.
    void RecountReferences(bool held_before);
    // The manager of its action's list, fixed for the task's life; null for
    // a cue's action and a list without a manager.
    CActionManager* ListManager() const;

    CAction* m_action;
    const SActionContext* m_context;
    bool m_modified = false;
    std::vector<TActionTaskFeature> m_features;
    std::vector<TActionTaskFunction> m_functions;
};
