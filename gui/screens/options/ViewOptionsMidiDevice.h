#pragma once

#include "gui/toolkit/Area2.h"
#include "proxy/SubjectList.h"
#include "proxy/device/PrxMidiInput.h"
#include "proxy/device/PrxMidiMap.h"
#include "proxy/device/PrxMidiOutput.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CAreaCaptionBar;
class CAreaGrid;
class CProxyLantara;
class CPrxMidiDevice;
class CPrxMidiManager;

// One MIDI device slot on the MIDI options page: its input ports, output
// ports and maps side by side, the slot's own entry of each marked, a click
// assigning the entry (below the rows: none). Unlike other screens it
// observes the manager, the slot and the listed ports for its whole life,
// so that a rescan shows while the page is open. Until the engine has
// reported the slot the lists show their counts without texts and clicks do
// nothing. GUI thread only.
class CViewOptionsMidiDevice : public CArea2 {
public:
    static constexpr unsigned c_gap = 4;
    static constexpr unsigned c_caption_narrow = 40;
    static constexpr unsigned c_caption_wide = 50;
    // From this width on the caption bar is the wide one.
    static constexpr unsigned c_wide_from = 800;

    // The three lists, left to right.
    enum TList : unsigned { liInput = 0, liOutput = 1, liMap = 2 };

    // Observes the manager at once and takes the slot's device if it has
    // one; `slot` is 0 or 1.
    CViewOptionsMidiDevice(CArea2* parent, CProxyLantara* root, unsigned slot);
    ~CViewOptionsMidiDevice() override;

    // Observes the new device instead of the old one; null for none.
    void SetDevice(CPrxMidiDevice* device);
    // The caption "MIDI n" and the three row counts.
    void UpdateControls();
    // Each list to the row of the slot's entry, letter case aside.
    void AutoScroll();
    // 256, 257 and 122 rebuild that list, 3 takes the slot's device, any
    // other code does all of it.
    void UpdateObserverManager(unsigned code);
    // A name's code repaints its list, any other code all three.
    void UpdateObserverDevice(unsigned code);
    // 6 lets the port go; another code repaints its row.
    void UpdateObserverInput(CPrxMidiInput* input, unsigned code);
    void UpdateObserverOutput(CPrxMidiOutput* output, unsigned code);

    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& selected,
                   std::vector<COrvelImage>& icons) const;
    void OnSelect(CArea2* grid, unsigned column, unsigned row);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Up and Down stop here; other keys pass.
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;
    void OnVisible() override;

    unsigned GetSlot() const { return m_slot; }
    CPrxMidiDevice* GetDevice() const { return m_device; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaGrid* GetList(TList list) const { return m_lists[list]; }
    const CSubjectList<CPrxMidiInput>& GetInputSubjects() const { return *m_inputs; }
    const CSubjectList<CPrxMidiOutput>& GetOutputSubjects() const { return *m_outputs; }
    const CSubjectList<CPrxMidiMap>& GetMapSubjects() const { return *m_maps; }

private:
    // What a list reads from the manager and the slot and what it sends;
    // one row per list, defined in the source.
    struct SListRow;
    static const SListRow& RowOf(TList list);
    // False for an area that is none of the three lists.
    bool FindList(const CArea2* area, TList& list) const;
    void RebuildList(TList list);
    void TakeDevice();

    // Not owned; the root proxy outlives the console.
    CPrxMidiManager* m_manager;
    // Not owned; the manager's, null until it has the slot.
    CPrxMidiDevice* m_device;
    unsigned m_slot;
    // Owned through the area tree.
    CAreaCaptionBar* m_caption;
    std::array<CAreaGrid*, 3> m_lists;
    std::unique_ptr<CSubjectList<CPrxMidiInput>> m_inputs;
    std::unique_ptr<CSubjectList<CPrxMidiOutput>> m_outputs;
    std::unique_ptr<CSubjectList<CPrxMidiMap>> m_maps;
};
