#pragma once

#include "gui/screens/monitor/ViewMonitorItem.h"
#include "proxy/SubjectList.h"
#include "proxy/device/PrxCore.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CPrxCoreManager;

// The GPIO monitor: one row per network device, one column per port, each
// port "On" (green) or "Off", inputs left, outputs right. It only shows:
// cells switch nothing. The device mirrors stay observed while the page is
// hidden, so their port states are current; the device manager is followed
// while shown. GUI thread only.
class CViewMonitorGpio : public CViewMonitorItem {
public:
    static constexpr unsigned c_columns = 9;
    static constexpr unsigned c_ports = 8;
    static constexpr unsigned c_device_width = 120;
    // Taken off the grid's width before it is shared among the ports.
    static constexpr unsigned c_ports_reserve = 160;
    // Wider grids name the ports "Port n".
    static constexpr unsigned c_short_captions_up_to = 400;

    // Follows the device manager and every device mirror at once.
    CViewMonitorGpio(CArea2* parent, CProxyLantara* proxy);
    ~CViewMonitorGpio() override;

    // The devices of each side's rows, in the device manager's order.
    const std::vector<CPrxCore*>& GetRowsOf(bool input) const { return input ? m_inputs : m_outputs; }
    const CSubjectList<CPrxCore>& GetSubjectList() const { return *m_subjects; }

    void UpdateObserver(CSubject* subject, unsigned code) override;
    // A device mirror's report: 6 lets it go, 1500 repaints the inputs, 189
    // the outputs, 243 recounts.
    void UpdateObserverCore(CPrxCore* core, unsigned code);
    // 0 and 3 recount and observe the devices afresh; 6 forgets them all.
    void UpdateObserverCoreManager(unsigned code);
    void OnResize() override;
    // Shown, follows the device manager and catches up; hidden, lets it go.
    void OnVisible() override;

    void OnAddInputArea() override;
    void OnAddOutputArea() override;
    // Both sides' rows from the device manager: the devices with at least
    // one input, and those with at least one output.
    void UpdateControls() override;
    void OnGetCaption(CArea2* grid, unsigned column, std::string& text) override;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& selected,
                   std::vector<COrvelImage>& images) override;

private:
    // One grid's device glyphs at its cells' height, shrunk once instead of
    // at every cell painted; made again when the height or the glyph pages
    // change.
    struct SGlyphCache {
        unsigned height = 0;
        unsigned generation = 0;
        std::vector<std::pair<std::string, COrvelImage>> glyphs;
    };
    static const COrvelImage& DeviceGlyph(SGlyphCache& cache, const std::string& name, unsigned height);

    void SetUpSide(CAreaGrid* grid, CAreaCaptionBar* bar, const char* caption);
    void SetWidths(CAreaGrid* grid) const;
    void SetRows();
    void Forget(CPrxCore* core);

    // Not owned; null once released.
    CPrxCoreManager* m_manager;
    std::unique_ptr<CSubjectList<CPrxCore>> m_subjects;
    // Rebuilt with every recount, so that a cell never scans the devices.
    std::vector<CPrxCore*> m_inputs;
    std::vector<CPrxCore*> m_outputs;
    SGlyphCache m_input_glyphs;
    SGlyphCache m_output_glyphs;
};
