#pragma once

#include "app/EnginePart.h"

class CEngine;

// The colour libraries.
class CColourManager : public CEnginePart {
public:
    explicit CColourManager(CEngine* engine);
    ~CColourManager() override;
    CColourManager(const CColourManager&) = delete;
    CColourManager& operator=(const CColourManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void Load();
};
