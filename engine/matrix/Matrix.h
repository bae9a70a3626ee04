#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"

#include <string>
#include <vector>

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

    // The layers, each a virtual fixture.
    unsigned GetCountLayer() const { return m_layers.GetCount(); }
    CMatrixLayer* GetItemLayer(unsigned index) const;
    // Without regard to letter case.
    CMatrixLayer* GetItemLayer(const std::string& label) const;
    // -1 when the layer is not one of the matrix.
    int IndexOf(const CMatrixLayer* layer) const;
    // Members bound elsewhere find their fixture again by label.
    void Refresh(const CFixtureSub* sub);
    // A new last layer; the patch renumbers.
    CMatrixLayer* AddLayer();

private:
    CEngine* m_engine;
    // Owned, in layer order.
    COwningList<CMatrixLayer> m_layers;
};
