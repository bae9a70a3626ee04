#pragma once

#include "app/EnginePart.h"
#include <string>

class CEngine;

// The command line of the engine.
class CCommandLine : public CEnginePart {
public:
    explicit CCommandLine(CEngine* engine);
    ~CCommandLine() override;
    CCommandLine(const CCommandLine&) = delete;
    CCommandLine& operator=(const CCommandLine&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void Display(const std::string& text);
};
