#pragma once

#include "engine/programmer/BaseSelection.h"

class CEngine;
class CMatrix;
class CMatrixLayer;

// The selected matrix layers. It has no container to step through.
class CSelectionLayer : public CBaseSelection<CMatrixLayer> {
public:
    static constexpr uint32_t c_max_items = 512;

    explicit CSelectionLayer(CEngine* engine);
    ~CSelectionLayer() override;
    CSelectionLayer(const CSelectionLayer&) = delete;
    CSelectionLayer& operator=(const CSelectionLayer&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers(CEngine* engine);
    void ClearManagers();
    std::vector<CMatrixLayer*>& GetLayers() { return m_items; }

private:
    CMatrix* m_matrix = nullptr;
};
