#pragma once

#include "engine/personality/BasePersModel.h"
#include "proxy/personality/PrxPersChange.h"
#include "proxy/personality/PrxPersMode.h"

#include <set>
#include <string>
#include <vector>

class CPrxClipMode;
class CPrxPersManufacturer;
template <class T> class CSubjectList;
class CObserver;
class CPrxPersRange;
class CPrxPersSlot;

// The mirror of one model of a manufacturer (recipient 6). A model is itself
// a mode: its common part, whose inherited wheels and sub-fixtures are the
// ones all modes share. On top it mirrors the modes, the change log, the
// alias and the forced class (rows of the base), the pan and tilt angles,
// routes the items of its children by level 2, and confirms itself to the
// engine: a reply that
// changed the mirror sets the dirty flag, and while it is set the models take
// turns polling the engine's digest about once a second. GUI thread only.
class CPrxPersModel final : public CPrxPersMode, public CBasePersModel {
public:
    using CBasePersModel::c_default_angle_pan;
    using CBasePersModel::c_default_angle_tilt;
    // The poll accumulator shared by every model; apart from the
    // manufacturers'. Public for tests, which reset it.
    static float i_poll_time;

    CPrxPersModel(CProxyPersonality* root, CPrxPersManufacturer* manufacturer);
    // Modes last first, then change entries last first, then (bases) the
    // common sub-fixtures and wheels.
    ~CPrxPersModel() override;

    CPrxPersManufacturer* GetManufacturer() const { return m_manufacturer; }
    TFixtureClass GetClassForce() const { return m_class_force; }
    TMatrixMapping GetMatrixMapping() const { return m_matrix_mapping; }
    bool GetModified() const { return m_modified; }
    bool GetDirty() const { return m_dirty; }
    void SetDirty() { m_dirty = true; }

    unsigned GetCountMode() const { return m_modes.GetCount(); }
    // Null at or past the count.
    CPrxPersMode* GetItemMode(unsigned index) const { return m_modes.GetItem(index); }
    // The first mode of that label, letters compared without case; whole
    // labels only.
    CPrxPersMode* GetItemMode(const std::string& label) const;
    int IndexOf(const CPrxPersMode* mode) const { return m_modes.IndexOf(mode); }
    bool Exists(const CPrxPersMode* mode) const { return mode != nullptr && m_modes.Contains(mode); }
    // One of the common sub-fixtures.
    bool Exists(const CPrxPersSub* sub) const { return CPrxPersMode::Exists(sub); }
    unsigned GetCountChange() const { return m_changes.GetCount(); }
    CPrxPersChange* GetItemChange(unsigned index) const { return m_changes.GetItem(index); }
    int IndexOf(const CPrxPersChange* change) const { return m_changes.IndexOf(change); }
    // The common wheels.
    unsigned GetCountWheel() const override { return m_wheels.GetCount(); }
    unsigned GetCountWheel(TPart part) const override { return CPrxPersSub::GetCountWheel(part); }

    // Bring the lists to the engine's counts (replies 9 and 5) and ask every
    // child for its digest, changed or not; a changed list tells 33 or 204
    // and sets the dirty flag.
    void SetCountMode(unsigned count, CCmdMacro& macro);
    void SetCountChange(unsigned count, CCmdMacro& macro);

    // Position in the manufacturer, -1 without one.
    int GetIndex() const override;
    // Writes levels 0 and 1; returns 2, the level of the model's children.
    unsigned SetIndex(CCmdItem& item) const override;
    // One table over the recipient kinds: the own kind to TakeOwn, the
    // others to the mode, common wheel, common sub-fixture or change entry
    // at level 2; the rest, and positions past a list, are dropped.
    void Receive(const CCmdItem& item) override;
    // Up through the manufacturer to the root.
    void Send(const CCmdMacro& macro) override;
    // Marks this digest stale and the manufacturer's with it, and the
    // detected class invalid.
    void InvalidateDigest() override;
    // Label, alias, class force, pan, tilt, then the digests of the modes,
    // common sub-fixtures, common wheels and change entries: the engine
    // twin's order. The matrix settings are not in it.
    CDigest CalculateDigest() const override;
    // Undo items that refill a re-added model whole: its values, modes,
    // common sub-fixtures and wheels, and its change log in place of the
    // entry the engine gives every new model.
    void AddUndos(CCmdMacro& macro) const override;
    // Once per GUI frame, from the manufacturer: while dirty, adds the delta
    // to the shared accumulator and polls (192) when it passes a second.
    void OnClock(float delta);

    // Channels used in a mode (which need not be the model's): one more than
    // the highest offset of the common wheels, common sub-fixtures and mode.
    unsigned GetCountChannel(CPrxPersMode* mode) const;
    unsigned GetCountChannelMin();
    unsigned GetCountChannelMax();
    using CPrxPersSub::GetCountChannel;
    // The cached offsets of every part, or of the common wheels alone, with
    // those of the given mode (which need not be the model's) added.
    std::set<unsigned> GetOffsets(CPrxPersMode* mode);
    std::set<unsigned> GetOffsetsExcSubs(CPrxPersMode* mode);
    using CPrxPersSub::GetOffsets;

    // The class the wheels suggest, one rule after the other; cached by
    // GetClass and GetClassAuto until the next InvalidateDigest.
    TFixtureClass CalculateClass() const;
    // The forced class unless it is Unknown, else the detected one.
    TFixtureClass GetClass();
    TFixtureClass GetClassAuto();
    void InvalidateClass() { m_class_invalid = true; }

    // The release report (6) is told (CPrxPersRows).
    static constexpr bool c_tells_release = true;
    // Digest stale, the code told and the dirty flag set.
    void RowChanged(unsigned code);
    // The first common Colour Mix wheel has a Cyan range.
    bool GetSupportsColourCmy() const;

    // Combined numbering: the common sub-fixtures first, then the mode's own
    // when the mode is one of the model's.
    unsigned GetCountSub(const CPrxPersMode* mode) const;
    // Past the common ones it reaches into any mode, the model's or not.
    CPrxPersSub* GetItemSub(const CPrxPersMode* mode, unsigned index) const;
    using CPrxPersMode::GetCountSub;
    using CPrxPersMode::GetItemSub;
    // The width setting, the common sub-fixture count when it is 0
    // (automatic), and at least 1.
    unsigned GetMatrixWidth() const;
    bool MatrixWidthIsAutomatic() const { return m_matrix_width == 0; }
    // Rows of GetMatrixWidth() over GetCountSub(mode) cells: 1 below a row.
    unsigned GetMatrixHeight(const CPrxPersMode* mode) const;

    // Editing, with undo; the mirror follows the engine's reports. The
    // setters send nothing when the value is held (a NaN angle always
    // differs), except the matrix settings, which always send.
    void SetLabel(const std::string& label);
    void SetAlias(const std::string& alias);
    void SetAnglePan(float pan);
    void SetAngleTilt(float tilt);
    void SetClassForce(TFixtureClass force);
    void SetMatrixWidth(unsigned width);
    void SetMatrixMapping(TMatrixMapping mapping);
    // A mode with a label the engine chooses, appended.
    void AddMode();
    // Pasted at the end; the clip fills position count.
    void AddMode(const CPrxClipMode& clip);
    void AddChange(const std::string& user, const std::string& notes);
    // By label, from the highest position down; each re-created in place.
    void Remove(const std::vector<CPrxPersMode*>& modes);
    void ClearModes();
    // Nothing for a null or foreign mode.
    void Move(const CPrxPersMode* mode, int delta);
    using CPrxPersSub::Move;

    // Subject lists over everything of one kind below the model: the common
    // part first, then each mode (its wheels before its sub-fixtures').
    // Nothing for a null list; a rebuild detaches the observer from the old
    // members first.
    void SubjectListAddSub(CObserver* observer, CSubjectList<CPrxPersSub>* list) const;
    void SubjectListAddWheel(CObserver* observer, CSubjectList<CPrxPersWheel>* list) const;
    void SubjectListAddSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list) const;
    void SubjectListAddRange(CObserver* observer, CSubjectList<CPrxPersRange>* list) const;
    static void SubjectListBuildSub(CObserver* observer, CSubjectList<CPrxPersSub>* list, CPrxPersModel* model);
    static void SubjectListBuildWheel(CObserver* observer, CSubjectList<CPrxPersWheel>* list, CPrxPersModel* model);
    static void SubjectListBuildSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list, CPrxPersModel* model);
    static void SubjectListBuildRange(CObserver* observer, CSubjectList<CPrxPersRange>* list, CPrxPersModel* model);

    // The own kind's items: the replies that are no row of the base, then
    // the rows and asks of the base (CPrxPersRows); anything else is
    // counted.
    bool TakeOwn(const CCmdItem& item);

protected:
    // Offsets of the common wheels alone, then with the common sub-fixtures
    // and every mode; the largest and smallest channel count over the modes.
    void CalculateCountChannel() override;

private:
    // A model item of that command with levels 0 and 1.
    CCmdItem MakeModelItem(TCmdCommand command) const;
    // The value item and its undo with the held value.
    void SendSet(TCmdCommand command, const CArg& value, const CArg& held, const CArg& second = CArg(),
                 const CArg& held_second = CArg());
    // Every wheel below the model in the subject lists' order.
    template <class TVisit> void ForEachWheel(TVisit visit) const;
    // The replies that are no row of the base, one function each. A count
    // that changes a list sets the dirty flag; the modified flag and the
    // matrix settings are outside the digest and set nothing.
    void TakeCountMode(const CCmdItem& reply, CCmdMacro& requests);
    void TakeCountChange(const CCmdItem& reply, CCmdMacro& requests);
    void TakeCountWheel(const CCmdItem& reply, CCmdMacro& requests);
    void TakeCountSub(const CCmdItem& reply, CCmdMacro& requests);
    void TakeModified(const CCmdItem& reply, CCmdMacro& requests);
    void TakeMatrix(const CCmdItem& reply, CCmdMacro& requests);
    void TakeLabel(const CCmdItem& reply, CCmdMacro& requests);
    void TakeAngle(const CCmdItem& reply, CCmdMacro& requests);
    void Confirm(const CCmdItem& reply, CCmdMacro& requests);

    COwningList<CPrxPersMode> m_modes;
    COwningList<CPrxPersChange> m_changes;
    CPrxPersManufacturer* m_manufacturer;
    TFixtureClass m_class_auto = fcUnknown;
    // Set by every InvalidateDigest; cleared when the class is worked out.
    bool m_class_invalid = true;
    unsigned m_count_channel_min = 0;
    unsigned m_count_channel_max = 0;
    bool m_dirty = false;
    bool m_modified = true;
    std::set<unsigned> m_offsets_common;
};
