#pragma once

#include "app/EnginePart.h"

class CEngine;
class CFixtureSub;
class TiXmlElement;
class TiXmlNode;

// The pixel matrix.
class CMatrix : public CEnginePart {
public:
    explicit CMatrix(CEngine* engine);
    ~CMatrix() override;
    CMatrix(const CMatrix&) = delete;
    CMatrix& operator=(const CMatrix&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClockBegin(float delta);
    void OnClock(float delta);
    void ReleaseFixture(const CFixtureSub* sub);
    void Load(TiXmlNode* section);
    void Save(TiXmlElement* section);
    void Clear();
    bool GetModified() const;
};
