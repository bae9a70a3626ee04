/*
 * Declares an engine part around a list of layer pointers, which callers reach by reference.
 */
#pragma once

#include "app/EnginePart.h"
#include <vector>

class CEngine;
class CMatrixLayer;

// The selected matrix layers (at most 512).
class CSelectionLayer : public CEnginePart {
public:
    explicit CSelectionLayer(CEngine* engine);
    ~CSelectionLayer() override;
    CSelectionLayer(const CSelectionLayer&) = delete;
    CSelectionLayer& operator=(const CSelectionLayer&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers(CEngine* engine);
    void ClearManagers();
    // The reference is valid only while this object lives, and iterators into it end with a
    // reallocation.
    std::vector<CMatrixLayer*>& GetLayers();

private:
    std::vector<CMatrixLayer*> m_layers;
};
