#pragma once

#include "base/NotifyCode.h"
#include "gui/toolkit/AreaCleaner.h"

#include <memory>

class CProxyLantara;
class CPrxAction;
class CPrxActionManager;
class CPrxActionTask;
class CPrxActionlist;
class CPrxFixture;
class CPrxFixtureManager;
class CPrxFixtureSub;
class CPrxGroup;
class CPrxGroupManager;
class CPrxGroupMember;
class CPrxMatrix;
class CPrxPattern;
class CPrxPatternManager;
class CPrxPatternPage;
class CPrxPersManager;
class CPrxPersManufacturer;
class CPrxPersMode;
class CPrxPersModel;
class CPrxProgrammer;
class CPrxSelectionAction;
class CPrxSelectionActionTask;
class CPrxSelectionActionlist;
class CPrxSelectionFixture;
class CPrxSelectionGroup;
class CPrxSelectionGroupMember;
class CPrxSelectionPattern;
class CPrxSelectionPatternPage;
class CPrxSelectionPersManufacturer;
class CPrxSelectionPersMode;
class CPrxSelectionPersModel;
template <class T> class CSubjectList;

// Keeps the GUI's selections consistent with the mirror tree in one place,
// so that no screen prunes a selection itself: a released object leaves the
// selection that may hold it (fixtures and cells also the programmer and
// the matrix), a changed manager list clears the selections that depend on
// it, a changed parent selection clears its child selection (manufacturer
// to model to mode, group to member, actionlist to action to task, pattern
// page to pattern), and relabelled library objects let the fixtures that
// name them refresh.
//
// An area only so that it lives in the root screen's tree and observes; it
// is never shown. Every object it watches is in one of its lists, which have
// no cap, so that no release goes unseen. GUI thread only.
class CAreaCleanerLantaraPro : public CAreaCleaner {
public:
    // Takes every manager and selection from the proxy, attaches, and runs
    // the list-changed reactions once: the personality selections empty
    // locally, the engine-backed selections are cleared in the engine (the
    // fixture selection only once the patch mirror holds fixtures: before
    // that no list has changed).
    CAreaCleanerLantaraPro(CArea2* parent, CProxyLantara* proxy);
    // Stops observing and frees the lists; nothing is sent.
    ~CAreaCleanerLantaraPro() override;

    // Finds the subject and runs its reaction; unknown subjects and codes
    // are ignored.
    void UpdateObserver(CSubject* subject, unsigned code) override;

    // One handler per kind of subject.
    void UpdateObserverFixtureManager(unsigned code);
    void UpdateObserverFixture(CPrxFixture* fixture, unsigned code);
    void UpdateObserverFixtureSub(CPrxFixtureSub* sub, unsigned code);
    void UpdateObserverGroupManager(unsigned code);
    void UpdateObserverSelectionGroup(unsigned code);
    void UpdateObserverGroup(CPrxGroup* group, unsigned code);
    void UpdateObserverMember(CPrxGroupMember* member, unsigned code);
    void UpdateObserverPersManager(unsigned code);
    void UpdateObserverSelectionManufacturer(unsigned code);
    void UpdateObserverSelectionModel(unsigned code);
    void UpdateObserverPersManufacturer(CPrxPersManufacturer* manufacturer, unsigned code);
    void UpdateObserverPersModel(CPrxPersModel* model, unsigned code);
    void UpdateObserverPersMode(CPrxPersMode* mode, unsigned code);
    void UpdateObserverActionManager(unsigned code);
    void UpdateObserverSelectionActionlist(unsigned code);
    void UpdateObserverSelectionAction(unsigned code);
    void UpdateObserverActionlist(CPrxActionlist* actionlist, unsigned code);
    void UpdateObserverAction(CPrxAction* action, unsigned code);
    void UpdateObserverActionTask(CPrxActionTask* task, unsigned code);
    void UpdateObserverPatternManager(unsigned code);
    void UpdateObserverSelectionPatternPage(unsigned code);
    void UpdateObserverPatternPage(CPrxPatternPage* page, unsigned code);
    void UpdateObserverPattern(CPrxPattern* pattern, unsigned code);

    // The lists, for tests and benchmarks.
    const CSubjectList<CPrxFixture>& GetListFixture() const;
    const CSubjectList<CPrxFixtureSub>& GetListFixtureSub() const;
    const CSubjectList<CPrxGroup>& GetListGroup() const;
    const CSubjectList<CPrxGroupMember>& GetListMember() const;
    const CSubjectList<CPrxPersManufacturer>& GetListManufacturer() const;
    const CSubjectList<CPrxPersModel>& GetListModel() const;
    const CSubjectList<CPrxPersMode>& GetListMode() const;
    const CSubjectList<CPrxActionlist>& GetListActionlist() const;
    const CSubjectList<CPrxAction>& GetListAction() const;
    const CSubjectList<CPrxActionTask>& GetListActionTask() const;
    const CSubjectList<CPrxPatternPage>& GetListPatternPage() const;
    const CSubjectList<CPrxPattern>& GetListPattern() const;

    // Starts observing an object outside any manager's list, as if a
    // rebuild had found it: for the action shells, whose managers list
    // nothing yet.
    void Observe(CPrxActionlist* actionlist);
    void Observe(CPrxAction* action);
    void Observe(CPrxActionTask* task);

private:
    static bool IsListChange(unsigned code) { return code == ncAll || code == ncList; }
    void Watch(CSubject* subject);
    void RebuildFixtures();
    void RebuildFixtureSubs();
    void RebuildGroups();
    void RebuildMembers();
    // A released fixture or cell leaves the selection, its list, the
    // programmer and the matrix.
    template <class T> void ReleaseFixture(CSubjectList<T>& list, T* sub);
    void RebuildManufacturers();
    void RebuildModels();
    void RebuildModes();
    void RebuildActionlists();
    void RebuildActions();
    void RebuildActionTasks();
    void RebuildPatternPages();
    void RebuildPatterns();
    // The fixtures that name the library object refresh: a manufacturer's
    // new label re-resolves the fixtures whose unresolved manufacturer text
    // it equals; a complete model refreshes the personalities that name it;
    // a relabelled model refreshes the fixtures, a relabelled mode the
    // fixtures and sub-fixtures.
    void ResolveFixtures(const CPrxPersManufacturer* manufacturer);
    void RefreshPersonality(const CPrxPersModel* model);
    void RefreshFixtures(CPrxPersModel* model);
    void RefreshFixtures(CPrxPersMode* mode);

    CPrxPersManager* m_pers_manager;
    CPrxSelectionPersManufacturer* m_selection_manufacturer;
    CPrxSelectionPersModel* m_selection_model;
    CPrxSelectionPersMode* m_selection_mode;
    std::unique_ptr<CSubjectList<CPrxPersManufacturer>> m_list_manufacturer;
    std::unique_ptr<CSubjectList<CPrxPersModel>> m_list_model;
    std::unique_ptr<CSubjectList<CPrxPersMode>> m_list_mode;

    CPrxFixtureManager* m_fixture_manager;
    // False until the patch mirror holds fixtures: its first report is the
    // mirror learning the engine's patch, not a change of it, and must
    // leave the engine's fixture selection alone.
    bool m_patch_known = false;
    CPrxSelectionFixture* m_selection_fixture;
    std::unique_ptr<CSubjectList<CPrxFixture>> m_list_fixture;
    std::unique_ptr<CSubjectList<CPrxFixtureSub>> m_list_sub;

    CPrxGroupManager* m_group_manager;
    CPrxSelectionGroup* m_selection_group;
    CPrxSelectionGroupMember* m_selection_member;
    std::unique_ptr<CSubjectList<CPrxGroup>> m_list_group;
    std::unique_ptr<CSubjectList<CPrxGroupMember>> m_list_member;

    CPrxMatrix* m_matrix;
    CPrxProgrammer* m_programmer;

    CPrxActionManager* m_action_manager;
    CPrxSelectionActionlist* m_selection_actionlist;
    CPrxSelectionAction* m_selection_action;
    CPrxSelectionActionTask* m_selection_task;
    std::unique_ptr<CSubjectList<CPrxActionlist>> m_list_actionlist;
    std::unique_ptr<CSubjectList<CPrxAction>> m_list_action;
    std::unique_ptr<CSubjectList<CPrxActionTask>> m_list_task;

    CPrxPatternManager* m_pattern_manager;
    CPrxSelectionPatternPage* m_selection_page;
    CPrxSelectionPattern* m_selection_pattern;
    std::unique_ptr<CSubjectList<CPrxPatternPage>> m_list_page;
    std::unique_ptr<CSubjectList<CPrxPattern>> m_list_pattern;
};
