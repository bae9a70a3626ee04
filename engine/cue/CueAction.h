#pragma once

class CAction;
class CArg;
class CCmdItem;
class TiXmlElement;
class TiXmlNode;

// The action a cue runs as it starts, as the cue sees it: the action area
// above makes it (CCueActionMaker), the cue owns it. Engine thread.
class CCueAction {
public:
    virtual ~CCueAction() = default;

    // The action itself, as the action area and the selections know it.
    virtual CAction* AsAction() = 0;
    virtual void Receive(const CCmdItem& item) = 0;
    virtual bool GetModified() const = 0;
    virtual void SetModified(bool modified) = 0;
    // The number of its tasks.
    virtual unsigned GetCount() const = 0;
    virtual void Execute(const CArg& value, unsigned depth) = 0;
    virtual void RefreshReferences() = 0;
    virtual void Save(TiXmlElement* element) = 0;
    virtual void Load(TiXmlNode* node, unsigned version) = 0;
};
