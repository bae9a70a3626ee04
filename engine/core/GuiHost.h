#pragma once

class CCmdMacro;

// Where the engine hands the macros queued for the GUI: the GUI-side root
// (CProxy) is one and is handed to the engine with SetProxy. One drain is
// BeginGathering, a SendToProxy per macro in queue order, EndGathering.
// GUI thread only.
class CGuiHost {
public:
    virtual ~CGuiHost() = default;

    // A drain starts.
    virtual void BeginGathering() {}
    // One macro from the engine.
    virtual void SendToProxy(const CCmdMacro& /*macro*/) {}
    // The drain ended.
    virtual void EndGathering() {}
};
