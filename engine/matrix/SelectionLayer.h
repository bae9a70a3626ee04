/*
 * Declares the selection of matrix layers, which borrows its layers and the matrix and owns
 * neither.
 */
#pragma once

#include "engine/programmer/BaseSelection.h"

class CMatrix;
class CMatrixLayer;
struct SMatrixContext;

// The selected matrix layers. It has no container to step through.
class CSelectionLayer : public CBaseSelection<CMatrixLayer> {
public:
    static constexpr uint32_t c_max_items = 512;

    explicit CSelectionLayer(const SMatrixContext& context);
    ~CSelectionLayer() override;
    CSelectionLayer(const CSelectionLayer&) = delete;
    CSelectionLayer& operator=(const CSelectionLayer&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    // The list itself, not a copy: changes made through it change the selection.
    std::vector<CMatrixLayer*>& GetLayers() { return m_items; }

private:
    const SMatrixContext* m_context;
    // Null before SetManagers and after ClearManagers.
    CMatrix* m_matrix = nullptr;
};
