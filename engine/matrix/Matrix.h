#pragma once

#include "app/EnginePart.h"

#include <string>

class CEngine;
class CFixtureSub;
class CMatrixLayer;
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

    // The layers, each a virtual fixture; the matrix holds none yet.
    unsigned GetCountLayer() const { return 0; }
    CMatrixLayer* GetItemLayer(unsigned index) const;
    // Without regard to letter case.
    CMatrixLayer* GetItemLayer(const std::string& label) const;
    // -1 when the layer is not one of the matrix.
    int IndexOf(const CMatrixLayer* layer) const;
    // Members bound elsewhere find their fixture again by label.
    void Refresh(const CFixtureSub* sub);
};
