#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "base/OwningList.h"
#include "engine/cue/BaseCuelistManager.h"
#include "engine/cue/OrvelContainer.h"
#include "engine/fixture/FixtureLabelUser.h"
#include "engine/programmer/ProgrammerCues.h"

#include <chrono>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class CCuelist;
class CFixtureManager;
class CFixtureSub;
class CGroupManager;
class CPaletteChange;
class CPaletteManager;
class CPersWheel;
class CProgrammerPanel;
class CSelectionCuelist;
class CSelectionFixture;
class TiXmlElement;
class TiXmlNode;
struct SCueContext;

// Owns every cuelist of the show: the regular ones in an ordered list whose
// positions address them, and beside it the fog, strobe and blinder globals.
// Loads the programmer from cues and records it into playbacks, for the
// programmer below.
class CCueManager : public CEnginePart, public CBaseCuelistManager, public CProgrammerCues, public CFixtureLabelUser {
public:
    explicit CCueManager(const SCueContext& context);
    ~CCueManager() override;
    CCueManager(const CCueManager&) = delete;
    CCueManager& operator=(const CCueManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    // The context its cuelists are made with.
    const SCueContext& GetContext() const { return *m_context; }

    unsigned GetCount() const { return m_cuelists.GetCount(); }
    CCuelist* GetItem(unsigned index) const;
    // Ignoring case; the regular cuelists in order, then the globals.
    CCuelist* GetItem(const std::string& label) const;
    // 0 fog, 1 strobe, 2 blinder.
    CCuelist* GetItemGlobal(unsigned type) const;
    // -1 when absent.
    int IndexOf(const CCuelist* cuelist) const;
    int IndexOfGlobal(const CCuelist* cuelist) const;
    std::string CreateUniqueLabel() const;
    bool GetModified() const;

    // An empty label gets a numbered one, a taken label a copy label. The
    // cuelist goes to a position between 1 and the count, else to the end.
    CCuelist* Add(const std::string& label, int position, bool quiet);
    // Appended, with a first cue that takes the programmer's content.
    CCuelist* AddAndStore(const std::string& label);
    void Remove(const CCuelist* cuelist);
    void Remove(const std::string& label);
    // A long move stops at the end of the list; steps beyond 511 either way
    // do nothing.
    void Move(const CCuelist* cuelist, int steps);
    void SetModified(bool modified);
    void Notify(unsigned code, int index = -1);

    // Appends a cuelist that steps through the capabilities of the first
    // selected main fixture's personality on every selected main fixture.
    void GenerateTest();
    // Appends a chase over the selected fixture subs, as the settings say.
    void GenerateChase();
    void GenerateTestLevel(CCuelist* cuelist, TAttribute attribute);
    void GenerateTestColourCmy(CCuelist* cuelist);
    void GenerateTestColourRgb(CCuelist* cuelist);
    void GenerateTestColourFixed(CCuelist* cuelist, CPersWheel* wheel);
    static void DetermineOrder(TCueGeneratorOrder order, unsigned n, std::vector<COrvelContainer>& steps);

    // The programmer's Load, Record and Delete of cues and playbacks; those
    // of playbacks only while the programmer dashboard's Load, Record or
    // Delete button is on.
    void LoadCue(CProgrammer& programmer, const CCue* cue) override;
    void LoadCue(CProgrammer& programmer, const CCuelist* cuelist, unsigned index) override;
    bool LoadPlayback(CProgrammer& programmer, CPlayback* playback) override;
    bool RecordPlayback(CProgrammer& programmer, CPlayback* playback) override;
    bool DeletePlayback(CPlayback* playback) override;

    // Each builds, rebuilds or deletes its global; true only when this call
    // created it.
    bool RebuildGlobalFog();
    bool RebuildGlobalStrobe();
    bool RebuildGlobalBlinder();
    // Left without work: nothing rebuilds the globals on group changes.
    void RebuildGlobals();
    void Refresh(const CFixtureSub* sub) override;
    // The globals after the regular cuelists.
    void Release(const CFixtureSub* sub);
    // Every cuelist lets go of the subs in one pass over its targets.
    void Release(const std::unordered_set<const CFixtureSub*>& subs);
    void Release(const CPaletteChange* change);
    void RefreshActionReferences();
    void ReleaseAll();
    // The globals first.
    void SetHasRunThisCycle(bool has_run);
    void Load(TiXmlNode* section);
    // Load in slices: one cuelist element at a time, then the end of the
    // section once (as Load does after its last child).
    void LoadCuelist(TiXmlNode* element);
    void EndLoad(bool any);
    void Save(TiXmlElement* section);
    // Save in slices, a cuelist in parts as Save writes it: part 0 adds the
    // cuelist's element without its cues, part n its cue n - 1 to the
    // element part 0 added last.
    unsigned GetCuelistParts(unsigned index) const;
    void SaveCuelistPart(unsigned index, unsigned part, TiXmlElement* section) const;
    void Clear();
    // For a clear of the patch that is followed by a clear of the cuelists:
    // every regular cuelist forgets its subs in one pass, and releasing a
    // sub skips them until the next Clear (the globals still release).
    void ForgetSubsUntilClear();
    // A clear whose deletions are spread over later calls: the cuelists
    // leave the list and the rest of the system as Clear takes them, then
    // DeleteDetached deletes a few per call. Only for a clear that also
    // replaces the patch and the playbacks, so that nothing reaches them.
    void DetachAll();
    // Deletes detached cuelists, at least one, until the budget is spent
    // (zero: all of them); true when none is left.
    bool DeleteDetached(std::chrono::steady_clock::duration budget);

private:
    void Process(const CCmdItem& item);
    enum TGlobal { glFog, glStrobe, glBlinder };
    bool RebuildGlobal(TGlobal type);
    // Always at the end.
    CCuelist* Append(const std::string& label, bool quiet);
    // base followed by 01, 02, ...: the first that no cuelist carries.
    std::string CreateUniqueLabel(const std::string& base) const;
    // Every label in use, upper-cased.
    std::unordered_set<std::string> TakenLabels() const;
    void MarkModified();
    // From the last to the first, each out of the list before it goes.
    void DeleteAll();
    const SCueContext* m_context;
    COwningList<CCuelist> m_cuelists;
    COwningList<CCuelist> m_detached;
    std::unique_ptr<CCuelist> m_global_fog;
    std::unique_ptr<CCuelist> m_global_strobe;
    std::unique_ptr<CCuelist> m_global_blinder;
    CFixtureManager* m_fixtures = nullptr;
    CGroupManager* m_groups = nullptr;
    CSelectionFixture* m_selection_fixture = nullptr;
    CSelectionCuelist* m_selection_cuelist = nullptr;
    CPaletteManager* m_palettes = nullptr;
    CProgrammerPanel* m_programmer_panel = nullptr;
    bool m_modified = false;
    bool m_subs_forgotten = false;
};
