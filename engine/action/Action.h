#pragma once

#include "engine/action/BaseAction.h"

#include <memory>

class CActionlist;
class CArg;
class CCmdItem;
class CCue;
class CEngine;
class TiXmlElement;
class TiXmlNode;

// An action of the show, owned by its actionlist or by a cue. Until its
// tasks are built, a cue's action keeps its show-file element as read so
// that saving gives it back unchanged, and counts its executions.
class CAction : public CBaseAction {
public:
    explicit CAction(CActionlist* actionlist);
    CAction(CCue* cue, CEngine* engine);
    ~CAction();
    CAction(const CAction&) = delete;
    CAction& operator=(const CAction&) = delete;

    CActionlist* GetActionlist() const { return m_actionlist; }
    CCue* GetCue() const { return m_cue; }

    // Nothing at depth 5 or more.
    void Execute(const CArg& value, unsigned depth);
    unsigned GetExecuteCount() const { return m_executed; }
    // The tasks of the element kept.
    unsigned GetCount() const;
    bool GetModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    void RefreshReferences() {}
    void Receive(const CCmdItem& item);
    // Fills the element with what was read.
    void Save(TiXmlElement* element) const;
    void Load(TiXmlNode* node, unsigned version);

private:
    CActionlist* m_actionlist = nullptr;
    CCue* m_cue = nullptr;
    CEngine* m_engine = nullptr;
    std::unique_ptr<TiXmlElement> m_element;
    unsigned m_executed = 0;
    bool m_modified = false;
};
