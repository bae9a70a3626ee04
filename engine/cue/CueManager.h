#pragma once

#include "app/EnginePart.h"

class CEngine;
class CCuelist;
class CFixtureManager;
class CFixtureSub;
class CGroupManager;
class COptions;
class CSelectionFixture;
class TiXmlElement;
class TiXmlNode;

// The cuelists.
class CCueManager : public CEnginePart {
public:
    CCueManager(CEngine* engine, CFixtureManager* fixtures, CGroupManager* groups, CSelectionFixture* selection,
                COptions* options);
    ~CCueManager() override;
    CCueManager(const CCueManager&) = delete;
    CCueManager& operator=(const CCueManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    CCuelist* GetItem(unsigned index) const;
    CCuelist* GetItemGlobal(unsigned index) const;
    // -1 when absent.
    int IndexOf(const CCuelist* cuelist) const;
    int IndexOfGlobal(const CCuelist* cuelist) const;
    void RebuildGlobals();
    void Refresh(const CFixtureSub* sub);
    void Release(const CFixtureSub* sub);
    void SetHasRunThisCycle(bool has_run);
    void Load(TiXmlNode* section);
    void Save(TiXmlElement* section);
    void Clear();
    bool GetModified() const;
};
