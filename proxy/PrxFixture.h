#pragma once

#include "base/OwningList.h"
#include "engine/fixture/BaseFixture.h"
#include "proxy/PrxFixtureSub.h"
#include "proxy/SubjectList.h"

#include <string>

class CCmdMacro;
class CObserver;
class CPrxFixtureManager;

// The GUI-side mirror of one entry of the engine's patch list (recipient
// 20): a patched fixture or a matrix layer. It is its own first cell and
// owns its further cells, whose number follows its personality reference,
// not a count reply. It keeps the manager's label maps in step with its
// label and cells. The manager owns it. GUI thread only.
class CPrxFixture : public CPrxFixtureSub, public CBaseFixture {
public:
    // Sends nothing; universe 0, channel 1, no flags, no label, no cells.
    CPrxFixture(CPrxFixtureManager* manager, CPrxPersManager* library);
    // Tells 6, takes itself and its cells out of the label maps, then lets
    // the cells go, last first (each tells 6).
    ~CPrxFixture() override;

    // Recipient 20 to Process, 21 to the cell at IndexSub; anything else,
    // or a cell it does not have, is dropped.
    void Receive(const CCmdItem& item) override;
    void Process(const CCmdItem& item);
    // To the manager; nothing without one.
    void Send(const CCmdMacro& macro);

    // The manager's list index (matrix layers counted); -1 without one.
    int GetIndex() const override;
    // Position in the manager's filtered list; -1 when not in it.
    int GetIndexFiltered() const override;
    std::string GetLabel() const override { return m_label; }
    // The label without a copy, for the lookups on the manager's paths.
    const std::string& GetLabelRef() const { return m_label; }
    bool GetVirtualDimmer() const override { return m_virtual_dimmer; }
    // Its own reference's answer, or any cell's.
    bool SupportsVirtualDimmer() const override;
    // Sizes the cells from the reference, hands each its sub-fixture, then
    // tells 32.
    void RefreshPersonality() override;

    CPrxFixtureManager* GetManager() const { return m_manager; }
    unsigned GetCount() const { return m_count; }
    CPrxFixtureSub* GetItem(unsigned index) const { return m_subs.GetItem(index); }
    using CPrxFixtureSub::IndexOf;
    int IndexOf(const CPrxFixtureSub* sub) const { return m_subs.IndexOf(sub); }
    // The fixture when its label is the text, else the first cell whose
    // label is; null when none.
    CPrxFixtureSub* GetItemAll(const std::string& label);
    // "P", "T", "S" for the flags that apply to a fixture with Position,
    // "D" for a virtual dimmer it supports; in that order.
    std::string GetProperties() const;

    // The observer observes the cells up to the mirrored count.
    static void SubjectListBuild(CObserver* observer, CSubjectList<CPrxFixtureSub>* list, const CPrxFixture* fixture);

    // Cells from the end, or appended empty; each is digest-checked once
    // (one macro of 352 items); 3 when the list changed.
    void SetCount(unsigned count);

    // The undo items that give a re-created engine fixture this patch data:
    // label, address, invert pan, invert tilt, swap, virtual dimmer.
    void AddUndos(CCmdMacro& macro) const;

    // Setters: one undoable item each, nothing when the value is mirrored
    // already. The mirror changes only with the engine's reply.
    void SetLabel(const std::string& label) override;
    void SetAddress(const CDmxAddress& address) override;
    void SetInvertPan(bool on) override;
    void SetInvertTilt(bool on) override;
    void SetSwapPanTilt(bool on) override;
    void SetVirtualDimmer(bool on) override;
    // Sent also when the letters are the current ones.
    void SetProperties(const std::string& properties);
    // Another personality for the fixture; nothing for the current one.
    void Reload(const CPrxPersonality& personality);

private:
    // One setter's macro: the item and, as undo, the current value.
    void SendSet(TCmdCommand command, const CArg& value, const CArg& current);
    void ProcessNotify(const CCmdItem& item);
    // A packed attribute report: each value goes the way its single report
    // would, to the fixture or to a cell, in the order packed.
    void ReceiveAttributes(const CCmdItem& report);
    // The virtual dimmer decides whether Dimmer and Intensity FX exist, and
    // the engine reports no value when they appear: every value is asked
    // for again, the fixture's and each cell's.
    void AskForAllValues();
    // A reply of one of the four flags; false for any other command.
    bool StoreFlag(const CCmdItem& item);
    void StoreLabel(const std::string& label);
    void StorePersonality(const std::string& text, bool user);

    COwningList<CPrxFixtureSub> m_subs;
    CPrxFixtureManager* m_manager;
    unsigned m_count = 0;
};
