#pragma once

#include "app/EnginePart.h"

class CEngine;
class TiXmlElement;
class TiXmlNode;

// The pattern pages.
class CPatternManager : public CEnginePart {
public:
    explicit CPatternManager(CEngine* engine);
    ~CPatternManager() override;
    CPatternManager(const CPatternManager&) = delete;
    CPatternManager& operator=(const CPatternManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void Load(TiXmlNode* section);
    void Save(TiXmlElement* section);
    void New();
    bool GetModified() const;
};
