#pragma once

#include "app/Arg.h"
#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "base/OwningList.h"
#include "engine/fixture/FixtureLabelUser.h"
#include "engine/programmer/BaseProgrammer.h"
#include "engine/programmer/ProgrammerPage.h"

#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class CCue;
class CCuelist;
class CFixtureManager;
class CFixtureSub;
class CPalette;
class CPaletteChange;
class CPlayback;
class CProgrammerCues;
class CProgrammerPanel;
class CProgrammerStream;
class CSelectionFixture;
struct SProgrammerContext;

// What the operator sets by hand: one stream per fixture sub touched. Its
// values win in the pipes over every playback, except in blind mode.
class CProgrammer : public CEnginePart, public CBaseProgrammer, public CFixtureLabelUser {
public:
    CProgrammer(const SProgrammerContext& context, CFixtureManager* fixtures, CSelectionFixture* selection);
    // Reports its removal, then destroys the streams from the last.
    ~CProgrammer() override;
    CProgrammer(const CProgrammer&) = delete;
    CProgrammer& operator=(const CProgrammer&) = delete;

    void Receive(const CCmdItem& item) override;
    // Also marks the programmer dashboard for rebuilding.
    void UpdateProxy(TCmdCommand command, const CArg& argument) override;
    using CEnginePart::UpdateProxy;
    void Process(const CCmdItem& item);

    void SetManagers();
    // Destroys every stream without reporting a count, then forgets the
    // managers and the selection.
    void ClearManagers();
    // Removes the streams whose last change went, then lets the others send
    // their values into the pipes.
    void OnClock(float delta);
    // While it holds a stream.
    bool NeedsClock() const { return m_streams.GetCount() > 0; }

    unsigned GetCount() const { return m_streams.GetCount(); }
    CProgrammerStream* GetItem(unsigned index) const;
    CProgrammerStream* GetItem(const CFixtureSub* sub) const;
    int IndexOf(const CProgrammerStream* stream) const;
    int IndexOf(const CFixtureSub* sub) const;
    bool Empty() const { return m_streams.empty(); }
    // A new stream for the fixture sub, appended.
    CProgrammerStream* Add(CFixtureSub* sub);
    // The fixture sub's stream, or a new one.
    CProgrammerStream* GetOrAdd(CFixtureSub* sub);
    // Nothing for a stream the programmer does not hold.
    void Remove(CProgrammerStream* stream);
    // A stream changed its fixture sub.
    void OnStreamMoved(CProgrammerStream* stream, const CFixtureSub* old);

    bool Contains(const CFixtureSub* sub, TAttribute attribute) const;
    bool Contains(const std::vector<CFixtureSub*>& subs) const;
    bool ContainsSelection() const;
    bool ContainsSelection(TAttribute attribute) const;
    bool ContainsSelection(TProgrammerPage page) const;
    // The value of the first stream holding the attribute, selected or not;
    // an empty value when none does.
    CArg GetValue(TAttribute attribute) const;

    // Nothing for a null sub or one that does not support the attribute.
    void SetAttribute(const CFixtureSub* sub, TAttribute attribute, const CArg& value);
    // The same value on every selected fixture sub.
    void SetValue(TAttribute attribute, const CArg& value);
    // Turns a dashboard wheel by signed encoder steps, each 1 % of the range
    // (0.1 % when fine), on every selected fixture sub from its own value.
    void IncrementWheel(unsigned wheel, TAttribute attribute, int steps, bool fine);
    // Resets the wheel's value on every selected fixture sub.
    void PushWheel(unsigned wheel, TAttribute attribute);
    // Points the selected subs' programmer positions the same way from the
    // other side of the pan travel.
    void FlipPosition();
    bool GetBlind() const { return m_blind; }
    void SetBlind(bool blind);

    // Links the selected subs to the palette's values.
    void Load(const CPalette* palette);
    // The cue's values and palette links overwrite those of the same sub and
    // attribute; references that no longer resolve are skipped. This and the
    // calls on cues and playbacks below are the cue manager's work, through
    // the context.
    void Load(const CCue* cue);
    void Load(const CCuelist* cuelist, unsigned index);
    // Only while the dashboard's Load button is on: the cuelist's current
    // cue, else its last; then Load and Record go off.
    bool Load(CPlayback* playback);

    // Only while the dashboard's Record button is on: a non-empty programmer
    // becomes the first cue of a new cuelist that the playback takes, unless
    // the playback's label already names one. The playback is refreshed
    // either way.
    bool Record(CPlayback* playback);
    // Only while the dashboard's Delete button is on: one cue from the end
    // of the playback's cuelist, and with the last cue the cuelist itself.
    bool Delete(CPlayback* playback);

    // The selected subs' streams when there are any, else every stream.
    void Clear();
    // Always ends empty.
    void Reset();
    // The attribute of the selected subs (atParked: every attribute); streams
    // left empty go at once.
    void Clear(TAttribute attribute);
    // Every attribute of the page; the six page-less attributes stay.
    void Clear(TProgrammerPage page);
    void ClearAttribute(const std::set<TAttribute>& attributes);
    void ClearSelection();
    // Every stream of the sub; with null every stream.
    void Release(const CFixtureSub* sub);
    void Release(const CPaletteChange* change);
    // Every stream of one of the subs, in one pass; the new count is
    // reported when one went.
    void Release(const std::unordered_set<const CFixtureSub*>& subs);

    // A re-mode: the values set on the fixture's cells are kept by the
    // cell's label and set again on the new cell of that label (a palette
    // link as its value), as far as the new cell has the attribute.
    void KeepCells(const CFixtureSub* fixture) override;
    void Refresh(const CFixtureSub* sub) override;
    void EndKeep() override;

    // Marks the programmer dashboard for rebuilding.
    void UpdateProgrammerInformation();
    void Notify(unsigned code);
    void StartNewSelection();

    // The attributes of the page, in ascending order; empty for "None" and
    // above.
    const std::set<TAttribute>& GetPageAttributes(TProgrammerPage page) const;

private:
    // Destroys the stream at the position without reporting.
    void DestroyAt(size_t index);
    // The cell of the fixture at the patch position, the fixture itself when
    // the cell does not exist and `fall_back` is set; null otherwise.
    CFixtureSub* FindSub(int fixture, int cell, bool fall_back) const;
    void AddValue(CFixtureSub* sub, TAttribute attribute, const CArg& value);
    // Each selected sub of the attribute with its change, made from the
    // class default when missing; what `newValue(sub, change)` gives, if
    // anything, becomes the change's value.
    template <class TNewValue> void ForSelectedChanges(TAttribute attribute, TNewValue&& newValue);
    // Whether `test(sub)` holds for any selected sub, in selection order.
    template <class TTest> bool AnySelected(TTest&& test) const;
    void Map(CProgrammerStream* stream);
    void Unmap(const CProgrammerStream* stream, const CFixtureSub* sub);

    const SProgrammerContext* m_context;
    CFixtureManager* m_fixtures;
    CProgrammerCues* m_cues = nullptr;
    CSelectionFixture* m_selection;
    COwningList<CProgrammerStream> m_streams;
    // The first stream of each sub, kept in step with the list so that
    // setting values on a large selection does not search it per sub.
    std::unordered_map<const CFixtureSub*, CProgrammerStream*> m_by_sub;
    unsigned m_shadowed = 0;
    bool m_blind = false;
    // What KeepCells took of each cell, until EndKeep.
    std::vector<std::pair<std::string, std::vector<std::pair<TAttribute, CArg>>>> m_kept;
    std::set<TAttribute> m_pages[ppNone + 1];
    CProgrammerPanel* m_dashboard = nullptr;
};
