#pragma once

#include "app/OscItem.h"
#include "gui/screens/monitor/ViewMonitorMessages.h"

class CPrxOscManager;
template <typename T> class CAreaGridSmart;

// The OSC monitor: the messages the OSC server received and sent, stacked
// input above output, in grids of its own. The lists live only in the OSC
// mirror, so clearing empties the shown sides there. GUI thread only.
class CViewMonitorOsc : public CViewMonitorMessages {
public:
    CViewMonitorOsc(CArea2* parent, CProxyLantara* proxy);
    ~CViewMonitorOsc() override;

    CAreaGrid* GetSideGrid(bool input) const override;

    void ShowInput(bool show) override;
    void ShowOutput(bool show) override;
    // The shown sides' lists only.
    void FlushHistory() override;
    // Stacked.
    int GetOrientation() const override;

    static void WrapperGetCaption(void* user, CArea2* grid, unsigned column, std::string& text);
    static void WrapperGetCell(void* user, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& selected, std::vector<COrvelImage>& images);

protected:
    unsigned GetCount(bool input) const override;
    std::string GetText(bool input, unsigned column, unsigned row) const override;
    // Both bars at x 4, the grids from the bar to 4 pixels before the edge.
    void LayOutSides() override;

private:
    CPrxOscManager* Manager() const;
    void ShowSide(bool input, bool show);

    // Children, owned through the area tree; null while the side is hidden.
    CAreaGridSmart<COscItem>* m_input = nullptr;
    CAreaGridSmart<COscItem>* m_output = nullptr;
};
