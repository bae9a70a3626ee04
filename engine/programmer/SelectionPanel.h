#pragma once

// The fixture-selection buttons of the control surface as the selection sees
// them: the dashboard lies above this area. Engine thread.
class CSelectionPanel {
public:
    // After every change of the selection.
    virtual void Update() = 0;

protected:
    ~CSelectionPanel() = default;
};
