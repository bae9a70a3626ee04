#pragma once

#include "app/EnginePart.h"

class CEngine;
class CFixtureManager;
class CFixtureSub;
class CGroup;
class TiXmlElement;
class TiXmlNode;

// The group slots.
class CGroupManager : public CEnginePart {
public:
    CGroupManager(CEngine* engine, CFixtureManager* fixtures);
    ~CGroupManager() override;
    CGroupManager(const CGroupManager&) = delete;
    CGroupManager& operator=(const CGroupManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock();
    CGroup* GetItem(unsigned index) const;
    void Refresh(const CFixtureSub* sub);
    void Release(const CFixtureSub* sub);
    void Load(TiXmlNode* section);
    void Save(TiXmlElement* section);
    void Clear();
    bool GetModified() const;
};
