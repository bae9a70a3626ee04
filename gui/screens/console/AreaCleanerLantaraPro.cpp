/*
 * Keeps the GUI's selections and its lists of observed objects in step with the proxies. The
 * constructor watches the managers and those selections others depend on, then fills one list per
 * kind of object. From then on UpdateObserver receives each report, drops codes nobody answers,
 * finds out what kind of object sent it and passes it to the handler of that kind. A list change
 * clears dependent selections or rebuilds lists, while a release takes the one object out of its
 * list and its selection. Changes in the personality library are also carried on to the fixtures.
 */
#include "gui/screens/console/AreaCleanerLantaraPro.h"

#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxActionTask.h"
#include "proxy/action/PrxActionlist.h"
#include "proxy/action/PrxSelectionAction.h"
#include "proxy/action/PrxSelectionActionTask.h"
#include "proxy/action/PrxSelectionActionlist.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxPattern.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxPatternPage.h"
#include "proxy/matrix/PrxSelectionPattern.h"
#include "proxy/matrix/PrxSelectionPatternPage.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersonality.h"
#include "proxy/personality/PrxSelectionPersManufacturer.h"
#include "proxy/personality/PrxSelectionPersMode.h"
#include "proxy/personality/PrxSelectionPersModel.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxGroupMember.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "proxy/programmer/PrxSelectionGroup.h"
#include "proxy/programmer/PrxSelectionGroupMember.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// No cap: an object beyond a cap would go unobserved and its release would
// leave freed pointers in the selections.
constexpr uint64_t c_cleaner_no_limit = std::numeric_limits<uint64_t>::max();

template <class T> std::unique_ptr<CSubjectList<T>> CleanerList() {
    return std::make_unique<CSubjectList<T>>(c_cleaner_no_limit);
}

// A listed subject as its own kind; null when not listed. The transparent
// order compares the listed pointers as subjects, so the look-up is
// logarithmic and never touches the object, which may be half destroyed.
template <class T> T* CleanerFind(const CSubjectList<T>& list, CSubject* subject) {
    const auto& subjects = list.GetSubjects();
    const auto found = subjects.find(subject);
    return found != subjects.end() ? *found : nullptr;
}

// The codes some reaction below answers. Every other code (the values and
// levels a playing show reports, thousands a frame) is let go before the
// subject is looked up.
constexpr unsigned c_cleaner_codes[] = {ncAll, ncList, ncRelease, ncListMode, ncModelComplete, ncLabel};

// A handler that starts to answer another code needs it in c_cleaner_codes as well, because
// UpdateObserver drops every code not found here before any handler sees it.
bool CleanerReactsTo(unsigned code) {
    return std::find(std::begin(c_cleaner_codes), std::end(c_cleaner_codes), code) != std::end(c_cleaner_codes);
}

} // namespace

// Works in two stages: first it fetches the proxies, makes the empty lists and starts watching,
// then it calls the manager handlers itself to fill the lists. The lists have to exist before that
// second stage, since the rebuilds work on them. `proxy` must not be null, and the three
// personality selections must be there, as their handlers use them directly.
CAreaCleanerLantaraPro::CAreaCleanerLantaraPro(CArea2* parent, CProxyLantara* proxy) : CAreaCleaner(parent) {
    m_class_name = "CAreaCleanerLantaraPro";
    // It follows every fixture and cell for their releases and labels only.
    SetListensToValues(false);
    m_pers_manager = proxy->GetPersonalityManager();
    m_selection_manufacturer = proxy->GetSelectionManufacturer();
    m_selection_model = proxy->GetSelectionModel();
    // Held but not watched: no other selection here depends on the chosen mode, so its changes
    // call for no reaction. The fixture, member and pattern selections are held in the same way.
    m_selection_mode = proxy->GetSelectionMode();
    m_list_manufacturer = CleanerList<CPrxPersManufacturer>();
    m_list_model = CleanerList<CPrxPersModel>();
    m_list_mode = CleanerList<CPrxPersMode>();
    Watch(m_pers_manager);
    Watch(m_selection_manufacturer);
    Watch(m_selection_model);

    m_fixture_manager = proxy->GetFixtureManager();
    // Remembers whether a patch with fixtures has been seen yet. UpdateObserverFixtureManager
    // clears the fixture selection only when this is already true.
    m_patch_known = m_fixture_manager != nullptr && m_fixture_manager->GetCount(true) != 0;
    m_selection_fixture = proxy->GetSelectionFixture();
    m_list_fixture = CleanerList<CPrxFixture>();
    m_list_sub = CleanerList<CPrxFixtureSub>();
    Watch(m_fixture_manager);

    m_group_manager = proxy->GetGroupManager();
    m_selection_group = proxy->GetSelectionGroup();
    m_selection_member = proxy->GetSelectionMember();
    m_list_group = CleanerList<CPrxGroup>();
    m_list_member = CleanerList<CPrxGroupMember>();
    Watch(m_group_manager);
    Watch(m_selection_group);

    // The matrix is not watched either; it is only told when fixtures change or go. The same holds
    // for the programmer, which is told of releases.
    m_matrix = proxy->GetMatrix();

    m_action_manager = proxy->GetActionManager();
    m_selection_actionlist = proxy->GetSelectionActionlist();
    m_selection_action = proxy->GetSelectionAction();
    m_selection_task = proxy->GetSelectionActionTask();
    m_list_actionlist = CleanerList<CPrxActionlist>();
    m_list_action = CleanerList<CPrxAction>();
    m_list_task = CleanerList<CPrxActionTask>();
    Watch(m_action_manager);
    Watch(m_selection_actionlist);
    Watch(m_selection_action);
    Watch(m_selection_task);

    m_pattern_manager = proxy->GetPatternManager();
    m_selection_page = proxy->GetSelectionPatternPage();
    m_selection_pattern = proxy->GetSelectionPattern();
    m_list_page = CleanerList<CPrxPatternPage>();
    m_list_pattern = CleanerList<CPrxPattern>();
    Watch(m_pattern_manager);
    Watch(m_selection_page);

    m_programmer = proxy->GetProgrammer();

    // Each manager handler is run once with ncAll, as if the manager had just reported a full
    // change, so the first fill and later refills share one path. When the patch already holds
    // fixtures here, the fixture handler also clears the fixture selection.
    UpdateObserverPersManager(ncAll);
    UpdateObserverFixtureManager(ncAll);
    UpdateObserverGroupManager(ncAll);
    UpdateObserverActionManager(ncAll);
    UpdateObserverPatternManager(ncAll);
}

CAreaCleanerLantaraPro::~CAreaCleanerLantaraPro() {
    // The observer base lets go of everything still watched, the listed
    // objects included.
    RemoveAllSubjects();
}

// Takes null, so the constructor can pass on whatever the proxy returns, and skips a subject that
// is already watched.
void CAreaCleanerLantaraPro::Watch(CSubject* subject) {
    if (subject != nullptr && !IsSubject(subject)) {
        AddSubject(subject);
    }
}

// The three Observe overloads hand a single object to the list of its kind, with this cleaner as
// the observer, without rebuilding the whole list.
void CAreaCleanerLantaraPro::Observe(CPrxActionlist* actionlist) {
    m_list_actionlist->Visit(this, actionlist);
}
void CAreaCleanerLantaraPro::Observe(CPrxAction* action) {
    m_list_action->Visit(this, action);
}
void CAreaCleanerLantaraPro::Observe(CPrxActionTask* task) {
    m_list_task->Visit(this, task);
}

// --- lists ---

const CSubjectList<CPrxFixture>& CAreaCleanerLantaraPro::GetListFixture() const {
    // The list getters return the live lists, made once in the constructor and refilled in place.
    // The reference stays good as long as the cleaner does, but the contents can change with any
    // report that rebuilds a list or releases an object.
    return *m_list_fixture;
}
const CSubjectList<CPrxFixtureSub>& CAreaCleanerLantaraPro::GetListFixtureSub() const {
    return *m_list_sub;
}
const CSubjectList<CPrxGroup>& CAreaCleanerLantaraPro::GetListGroup() const {
    return *m_list_group;
}
const CSubjectList<CPrxGroupMember>& CAreaCleanerLantaraPro::GetListMember() const {
    return *m_list_member;
}
const CSubjectList<CPrxPersManufacturer>& CAreaCleanerLantaraPro::GetListManufacturer() const {
    return *m_list_manufacturer;
}
const CSubjectList<CPrxPersModel>& CAreaCleanerLantaraPro::GetListModel() const {
    return *m_list_model;
}
const CSubjectList<CPrxPersMode>& CAreaCleanerLantaraPro::GetListMode() const {
    return *m_list_mode;
}
const CSubjectList<CPrxActionlist>& CAreaCleanerLantaraPro::GetListActionlist() const {
    return *m_list_actionlist;
}
const CSubjectList<CPrxAction>& CAreaCleanerLantaraPro::GetListAction() const {
    return *m_list_action;
}
const CSubjectList<CPrxActionTask>& CAreaCleanerLantaraPro::GetListActionTask() const {
    return *m_list_task;
}
const CSubjectList<CPrxPatternPage>& CAreaCleanerLantaraPro::GetListPatternPage() const {
    return *m_list_page;
}
const CSubjectList<CPrxPattern>& CAreaCleanerLantaraPro::GetListPattern() const {
    return *m_list_pattern;
}

// --- dispatch ---

void CAreaCleanerLantaraPro::UpdateObserver(CSubject* subject, unsigned code) {
    // The null test also protects the comparisons below: a manager the proxy did not supply is
    // null too, so a null subject would match it and run the wrong handler.
    if (subject == nullptr || !CleanerReactsTo(code)) {
        return;
    }
    // Managers and selections are recognised by comparing pointers, listed objects by looking them
    // up, which also gives the pointer in its own type without a cast. The first match ends the
    // search. A subject that matches nothing, such as an object already taken out of its list, is
    // ignored.
    if (subject == m_fixture_manager) {
        UpdateObserverFixtureManager(code);
    } else if (CPrxFixture* fixture = CleanerFind(*m_list_fixture, subject)) {
        UpdateObserverFixture(fixture, code);
    } else if (CPrxFixtureSub* sub = CleanerFind(*m_list_sub, subject)) {
        UpdateObserverFixtureSub(sub, code);
    } else if (subject == m_group_manager) {
        UpdateObserverGroupManager(code);
    } else if (subject == m_selection_group) {
        UpdateObserverSelectionGroup(code);
    } else if (CPrxGroup* group = CleanerFind(*m_list_group, subject)) {
        UpdateObserverGroup(group, code);
    } else if (CPrxGroupMember* member = CleanerFind(*m_list_member, subject)) {
        UpdateObserverMember(member, code);
    } else if (subject == m_action_manager) {
        UpdateObserverActionManager(code);
    } else if (subject == m_selection_actionlist) {
        UpdateObserverSelectionActionlist(code);
    } else if (subject == m_selection_action) {
        UpdateObserverSelectionAction(code);
    } else if (CPrxActionlist* actionlist = CleanerFind(*m_list_actionlist, subject)) {
        UpdateObserverActionlist(actionlist, code);
    } else if (CPrxAction* action = CleanerFind(*m_list_action, subject)) {
        UpdateObserverAction(action, code);
    } else if (CPrxActionTask* task = CleanerFind(*m_list_task, subject)) {
        UpdateObserverActionTask(task, code);
    } else if (subject == m_pattern_manager) {
        UpdateObserverPatternManager(code);
    } else if (subject == m_selection_page) {
        UpdateObserverSelectionPatternPage(code);
    } else if (CPrxPatternPage* page = CleanerFind(*m_list_page, subject)) {
        UpdateObserverPatternPage(page, code);
    } else if (CPrxPattern* pattern = CleanerFind(*m_list_pattern, subject)) {
        UpdateObserverPattern(pattern, code);
    } else if (subject == m_pers_manager) {
        UpdateObserverPersManager(code);
    } else if (subject == m_selection_manufacturer) {
        UpdateObserverSelectionManufacturer(code);
    } else if (subject == m_selection_model) {
        UpdateObserverSelectionModel(code);
    } else if (CPrxPersManufacturer* manufacturer = CleanerFind(*m_list_manufacturer, subject)) {
        UpdateObserverPersManufacturer(manufacturer, code);
    } else if (CPrxPersModel* model = CleanerFind(*m_list_model, subject)) {
        UpdateObserverPersModel(model, code);
    } else if (CPrxPersMode* mode = CleanerFind(*m_list_mode, subject)) {
        UpdateObserverPersMode(mode, code);
    }
}

// --- rebuilds ---

void CAreaCleanerLantaraPro::RebuildManufacturers() {
    // Passing this cleaner as the observer is what makes the listed objects report to
    // UpdateObserver. The lists of models and modes are built from the manager as well, not from
    // the list above them.
    SubjectListBuildManufacturer(this, m_list_manufacturer.get(), m_pers_manager);
}
void CAreaCleanerLantaraPro::RebuildModels() {
    SubjectListBuildModel(this, m_list_model.get(), m_pers_manager);
}
void CAreaCleanerLantaraPro::RebuildModes() {
    SubjectListBuildMode(this, m_list_mode.get(), m_pers_manager);
}

void CAreaCleanerLantaraPro::RebuildActionlists() {
    // The builder is a member of the manager, so without a manager the list stays as it was.
    if (m_action_manager != nullptr) {
        // The type of the list passed in decides what is gathered; the same call with the action
        // or task list below collects those instead.
        m_action_manager->SubjectListBuild(this, m_list_actionlist.get());
    }
}
void CAreaCleanerLantaraPro::RebuildActions() {
    if (m_action_manager != nullptr) {
        m_action_manager->SubjectListBuild(this, m_list_action.get());
    }
}
void CAreaCleanerLantaraPro::RebuildActionTasks() {
    if (m_action_manager != nullptr) {
        m_action_manager->SubjectListBuild(this, m_list_task.get());
    }
}
void CAreaCleanerLantaraPro::RebuildPatternPages() {
    if (m_pattern_manager != nullptr) {
        m_pattern_manager->SubjectListBuild(this, m_list_page.get());
    }
}
void CAreaCleanerLantaraPro::RebuildPatterns() {
    if (m_pattern_manager != nullptr) {
        m_pattern_manager->SubjectListBuild(this, m_list_pattern.get());
    }
}

// --- personality library ---

void CAreaCleanerLantaraPro::UpdateObserverPersManager(unsigned code) {
    if (!IsListChange(code)) {
        return;
    }
    // The library's contents may have been replaced, so nothing chosen from it is kept. All three
    // selections are cleared here directly, which makes the result independent of the selection
    // handlers that pass a change on from manufacturer to model to mode.
    m_selection_manufacturer->Clear(false);
    m_selection_model->Clear(false);
    m_selection_mode->Clear(false);
    RebuildManufacturers();
    RebuildModels();
    RebuildModes();
}

void CAreaCleanerLantaraPro::UpdateObserverSelectionManufacturer(unsigned code) {
    if (IsListChange(code)) {
        // The chosen models belonged to the former choice of manufacturers. A list change that the
        // model selection reports in turn clears the modes, through UpdateObserverSelectionModel.
        m_selection_model->Clear(false);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverSelectionModel(unsigned code) {
    if (IsListChange(code)) {
        m_selection_mode->Clear(false);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverPersManufacturer(CPrxPersManufacturer* manufacturer, unsigned code) {
    if (IsListChange(code)) {
        // The manufacturer selection stays, as the manufacturer itself is still there. The models
        // and modes are cleared and listed again across the whole library, not just for this
        // manufacturer.
        m_selection_model->Clear(false);
        m_selection_mode->Clear(false);
        RebuildModels();
        RebuildModes();
    } else if (code == ncLabel) {
        // Fixtures may be waiting for a manufacturer they know only by its text, and this label
        // may be the one they wait for.
        ResolveFixtures(manufacturer);
    } else if (code == ncRelease) {
        // A release removes just this one object, without a rebuild. It has to leave both the list
        // and the selection, or a pointer to a destroyed object would stay behind in one of them.
        // The other release branches follow the same pattern.
        m_list_manufacturer->Remove(this, manufacturer);
        m_selection_manufacturer->Remove(manufacturer, false);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverPersModel(CPrxPersModel* model, unsigned code) {
    // A model is tested for ncListMode rather than with IsListChange, unlike a manufacturer.
    // Completion concerns only the fixtures that use the model, whereas a new label is passed to
    // all fixtures.
    if (code == ncModelComplete) {
        RefreshPersonality(model);
    } else if (code == ncLabel) {
        RefreshFixtures(model);
    } else if (code == ncListMode) {
        // The set of modes has changed while the model remains, so only the mode selection is
        // cleared and only the mode list is built again.
        m_selection_mode->Clear(false);
        RebuildModes();
    } else if (code == ncRelease) {
        m_list_model->Remove(this, model);
        m_selection_model->Remove(model, false);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverPersMode(CPrxPersMode* mode, unsigned code) {
    if (code == ncLabel) {
        RefreshFixtures(mode);
    } else if (code == ncRelease) {
        m_list_mode->Remove(this, mode);
        m_selection_mode->Remove(mode, false);
    }
}

// --- actions ---

void CAreaCleanerLantaraPro::UpdateObserverActionManager(unsigned code) {
    // Unlike the library and fixture managers, this one clears no selection on a list change.
    // Selected actionlists, actions and tasks leave their selections one at a time, as each
    // reports its release.
    if (IsListChange(code)) {
        RebuildActionlists();
        RebuildActions();
        RebuildActionTasks();
    }
}

void CAreaCleanerLantaraPro::UpdateObserverSelectionActionlist(unsigned code) {
    if (IsListChange(code)) {
        // Actions are chosen within the selected actionlists, so a new choice of actionlists
        // empties the action selection. A list change reported by that selection then empties the
        // task selection in the handler below.
        m_selection_action->Clear();
    }
}

void CAreaCleanerLantaraPro::UpdateObserverSelectionAction(unsigned code) {
    if (IsListChange(code)) {
        m_selection_task->Clear();
    }
}

void CAreaCleanerLantaraPro::UpdateObserverActionlist(CPrxActionlist* actionlist, unsigned code) {
    if (IsListChange(code)) {
        // Tasks hang below actions, so a change in one actionlist can alter both levels. Both
        // lists are rebuilt for all actionlists, while the actionlist list itself still holds.
        RebuildActions();
        RebuildActionTasks();
    } else if (code == ncRelease) {
        m_list_actionlist->Remove(this, actionlist);
        m_selection_actionlist->Remove(actionlist);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverAction(CPrxAction* action, unsigned code) {
    if (IsListChange(code)) {
        // Only the level below the action can have changed, so the lists of actionlists and
        // actions are left alone.
        RebuildActionTasks();
    } else if (code == ncRelease) {
        m_list_action->Remove(this, action);
        m_selection_action->Remove(action);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverActionTask(CPrxActionTask* task, unsigned code) {
    if (code == ncRelease) {
        m_list_task->Remove(this, task);
        m_selection_task->Remove(task);
    }
}

// --- patterns ---

void CAreaCleanerLantaraPro::UpdateObserverPatternManager(unsigned code) {
    // Pages come with their patterns, so both lists are renewed. The page and pattern selections
    // are not touched here; releases and a changed page selection take care of them.
    if (IsListChange(code)) {
        RebuildPatternPages();
        RebuildPatterns();
    }
}

void CAreaCleanerLantaraPro::UpdateObserverSelectionPatternPage(unsigned code) {
    if (IsListChange(code)) {
        m_selection_pattern->Clear(false);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverPatternPage(CPrxPatternPage* page, unsigned code) {
    if (IsListChange(code)) {
        // Covers the patterns of every page, because one list holds them all. The list of pages
        // remains valid.
        RebuildPatterns();
    } else if (code == ncRelease) {
        m_list_page->Remove(this, page);
        m_selection_page->Remove(page, false);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverPattern(CPrxPattern* pattern, unsigned code) {
    if (code == ncRelease) {
        m_list_pattern->Remove(this, pattern);
        m_selection_pattern->Remove(pattern, false);
    }
}

// --- fixtures that depend on the library ---

void CAreaCleanerLantaraPro::ResolveFixtures(const CPrxPersManufacturer* manufacturer) {
    if (m_fixture_manager == nullptr) {
        return;
    }
    const std::string label = manufacturer->GetLabel();
    // The count and the getter take the same flag, so that `i` runs over the same sequence in
    // both. The count is read again on every pass.
    for (unsigned i = 0; i < m_fixture_manager->GetCount(true); ++i) {
        CPrxFixture* fixture = m_fixture_manager->GetItem(i, true);
        if (fixture == nullptr) {
            continue;
        }
        const CPrxPersonality personality = fixture->GetPersonality();
        // Byte-wise: two empty texts are equal.
        if (personality.GetUnknownManufacturer() == label) {
            // Handed over directly, as if the engine had reported it: the
            // fixture asks for its personality again.
            CCmdItem item(TCmdRecepient::Fixture, TCmdCommand::Notify);
            item.SetIndex(static_cast<int>(i));
            item.SetArgument1(CArg(ncPersonalityRequest));
            fixture->Receive(item);
        }
    }
}

void CAreaCleanerLantaraPro::RefreshPersonality(const CPrxPersModel* model) {
    if (m_fixture_manager == nullptr) {
        return;
    }
    for (unsigned i = 0; i < m_fixture_manager->GetCount(true); ++i) {
        CPrxFixture* fixture = m_fixture_manager->GetItem(i, true);
        // Compares the model by identity, not by name, so only fixtures whose personality points
        // to this very object are refreshed.
        if (fixture != nullptr && fixture->GetPersonality().GetModel() == model) {
            fixture->RefreshPersonality();
        }
    }
}

// Offers the model to every fixture without checking here whether the fixture uses it.
void CAreaCleanerLantaraPro::RefreshFixtures(CPrxPersModel* model) {
    if (m_fixture_manager == nullptr) {
        return;
    }
    for (unsigned i = 0; i < m_fixture_manager->GetCount(true); ++i) {
        if (CPrxFixture* fixture = m_fixture_manager->GetItem(i, true)) {
            fixture->Refresh(model);
        }
    }
}

void CAreaCleanerLantaraPro::RefreshFixtures(CPrxPersMode* mode) {
    if (m_fixture_manager == nullptr) {
        return;
    }
    // A mode is offered to the items of the GetItemAll sequence, not just to those of GetItem as a
    // model is. The bound has to come from GetCountAll, since the two sequences are counted
    // separately.
    for (unsigned i = 0; i < m_fixture_manager->GetCountAll(); ++i) {
        if (CPrxFixtureSub* sub = m_fixture_manager->GetItemAll(i)) {
            sub->Refresh(mode);
        }
    }
}

// --- patch ---

void CAreaCleanerLantaraPro::RebuildFixtures() {
    // Restart comes before the manager test, so it also runs when there is no manager to refill
    // the list from.
    m_list_fixture->Restart(this);
    if (m_fixture_manager == nullptr) {
        return;
    }
    for (unsigned i = 0; i < m_fixture_manager->GetCount(true); ++i) {
        m_list_fixture->Visit(this, m_fixture_manager->GetItem(i, true));
    }
}

void CAreaCleanerLantaraPro::RebuildFixtureSubs() {
    m_list_sub->Restart(this);
    if (m_fixture_manager == nullptr) {
        return;
    }
    // Takes only the parts, through the SubOnly pair, because the fixtures have their own list and
    // their reports go to a different handler.
    for (unsigned i = 0; i < m_fixture_manager->GetCountSubOnly(); ++i) {
        m_list_sub->Visit(this, m_fixture_manager->GetItemSubOnly(i));
    }
}

// Shared by whole fixtures and parts, each passed in its own type along with the list that holds
// it. The object is about to go, so the selection, the list, the programmer and the matrix are all
// told to drop it; a new holder of fixture pointers would need its own step here.
template <class T> void CAreaCleanerLantaraPro::ReleaseFixture(CSubjectList<T>& list, T* sub) {
    if (m_selection_fixture != nullptr) {
        m_selection_fixture->RemoveDirect(sub);
    }
    list.Remove(this, sub);
    if (m_programmer != nullptr) {
        m_programmer->Release(sub);
    }
    if (m_matrix != nullptr) {
        m_matrix->ReleaseFixture(sub);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverFixtureManager(unsigned code) {
    if (!IsListChange(code)) {
        return;
    }
    // The selection outlives the first arrival of a patch and is cleared by later list changes.
    // Starting with 0 fixtures, a report that finds 12 leaves the selection alone and sets the
    // flag; the next list change clears it.
    if (m_selection_fixture != nullptr && m_patch_known) {
        m_selection_fixture->Clear();
    }
    // Has to follow the test above: set earlier, the flag would let the report that brings the
    // first fixtures clear the selection. Once true it stays true here, even if the patch becomes
    // empty again.
    m_patch_known = m_patch_known || (m_fixture_manager != nullptr && m_fixture_manager->GetCount(true) != 0);
    RebuildFixtures();
    RebuildFixtureSubs();
    // The matrix is refreshed last, when both lists already reflect the new patch.
    if (m_matrix != nullptr) {
        m_matrix->RefreshFixture();
    }
}

void CAreaCleanerLantaraPro::UpdateObserverFixture(CPrxFixture* fixture, unsigned code) {
    // The selection and the matrix are refreshed rather than cleared, since the fixture still
    // exists and only its parts or its label have changed.
    if (code == ncList || code == ncLabel) {
        if (m_selection_fixture != nullptr) {
            m_selection_fixture->Refresh();
        }
        if (m_matrix != nullptr) {
            m_matrix->RefreshFixture(fixture);
        }
        // The cells the fixture gained are observed from now on.
        if (code == ncList) {
            RebuildFixtureSubs();
        }
    } else if (code == ncRelease) {
        ReleaseFixture(*m_list_fixture, fixture);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverFixtureSub(CPrxFixtureSub* sub, unsigned code) {
    // Handled like a fixture, except that a list change of a part does not rebuild the list of
    // parts.
    if (code == ncList || code == ncLabel) {
        if (m_selection_fixture != nullptr) {
            m_selection_fixture->Refresh();
        }
        if (m_matrix != nullptr) {
            m_matrix->RefreshFixture(sub);
        }
    } else if (code == ncRelease) {
        ReleaseFixture(*m_list_sub, sub);
    }
}

// --- groups ---

void CAreaCleanerLantaraPro::RebuildGroups() {
    SubjectListBuildGroup(this, m_list_group.get(), m_group_manager);
}

void CAreaCleanerLantaraPro::RebuildMembers() {
    SubjectListBuildMember(this, m_list_member.get(), m_group_manager);
}

void CAreaCleanerLantaraPro::UpdateObserverGroupManager(unsigned code) {
    if (!IsListChange(code)) {
        return;
    }
    // Its ncList reaches this cleaner and clears the member selection.
    if (m_selection_group != nullptr) {
        m_selection_group->Clear();
    }
    // The members are listed anew together with the groups, since a change of groups can bring or
    // remove members. Both lists are built from the manager.
    RebuildGroups();
    RebuildMembers();
}

void CAreaCleanerLantaraPro::UpdateObserverSelectionGroup(unsigned code) {
    // Members are chosen within the selected groups, so another choice of groups makes the member
    // selection void.
    if (IsListChange(code) && m_selection_member != nullptr) {
        m_selection_member->Clear(false);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverGroup(CPrxGroup* group, unsigned code) {
    if (IsListChange(code)) {
        // One group's members have changed, but a single list holds the members of all groups, so
        // it is rebuilt as a whole. The group selection is kept.
        RebuildMembers();
    } else if (code == ncRelease) {
        m_list_group->Remove(this, group);
        if (m_selection_group != nullptr) {
            m_selection_group->Remove(group);
        }
    }
}

void CAreaCleanerLantaraPro::UpdateObserverMember(CPrxGroupMember* member, unsigned code) {
    // A member has nothing below it in these lists, so its release is the only report that
    // matters.
    if (code == ncRelease) {
        m_list_member->Remove(this, member);
        if (m_selection_member != nullptr) {
            m_selection_member->Remove(member, false);
        }
    }
}
