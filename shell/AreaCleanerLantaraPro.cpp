/*
 * Keeps the selections of the proxy free of objects that have gone or no longer fit. It observes
 * the managers, most of the selections and the objects held in its lists, and UpdateObserver sends
 * each notice to the handler for its subject. A list change rebuilds the lists below that level, a
 * release takes the object out of its list and its selection, and a changed selection clears the
 * next one down. Three chains work this way: manufacturer, model and mode; action list, action and
 * task; page and pattern.
 */
#include "shell/AreaCleanerLantaraPro.h"

#include "proxy/ProxyLantara.h"
#include "proxy/PrxAction.h"
#include "proxy/PrxActionManager.h"
#include "proxy/PrxActionTask.h"
#include "proxy/PrxActionlist.h"
#include "proxy/PrxMatrix.h"
#include "proxy/PrxPattern.h"
#include "proxy/PrxPatternManager.h"
#include "proxy/PrxPatternPage.h"
#include "proxy/PrxPersManager.h"
#include "proxy/PrxPersManufacturer.h"
#include "proxy/PrxPersMode.h"
#include "proxy/PrxPersModel.h"
#include "proxy/PrxSelectionAction.h"
#include "proxy/PrxSelectionActionTask.h"
#include "proxy/PrxSelectionActionlist.h"
#include "proxy/PrxSelectionPattern.h"
#include "proxy/PrxSelectionPatternPage.h"
#include "proxy/PrxSelectionPersManufacturer.h"
#include "proxy/PrxSelectionPersMode.h"
#include "proxy/PrxSelectionPersModel.h"
#include "proxy/SubjectList.h"
#include "proxy/SubjectListBuilders.h"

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
    // The result is the element stored in the set, already of type T, so no cast from CSubject is
    // needed.
    const auto found = subjects.find(subject);
    return found != subjects.end() ? *found : nullptr;
}

} // namespace

// Fetches the managers and selections from the proxy, makes the empty lists, starts watching, and
// fills the lists last. The proxy must not be null, as it is used at once.
CAreaCleanerLantaraPro::CAreaCleanerLantaraPro(CArea2* parent, CProxyLantara* proxy)
    : CAreaCleaner(parent), m_proxy(proxy) {
    m_class_name = "CAreaCleanerLantaraPro";
    m_pers_manager = proxy->GetPersonalityManager();
    m_selection_manufacturer = proxy->GetSelectionManufacturer();
    m_selection_model = proxy->GetSelectionModel();
    // The mode selection is not watched: it ends its chain, so no further selection depends on it.
    // The same goes for the pattern selection.
    m_selection_mode = proxy->GetSelectionMode();
    m_list_manufacturer = CleanerList<CPrxPersManufacturer>();
    m_list_model = CleanerList<CPrxPersModel>();
    m_list_mode = CleanerList<CPrxPersMode>();
    Watch(m_pers_manager);
    Watch(m_selection_manufacturer);
    Watch(m_selection_model);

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

    // The first fill takes the same path as a later change, by calling the handlers directly with
    // ncAll. It must come last, because the rebuilds use the lists and managers set above. The
    // personality handler can also clear the three personality selections at this point.
    UpdateObserverPersManager(ncAll);
    UpdateObserverActionManager(ncAll);
    UpdateObserverPatternManager(ncAll);
}

CAreaCleanerLantaraPro::~CAreaCleanerLantaraPro() {
    // The observer base lets go of everything still watched, the listed
    // objects included.
    RemoveAllSubjects();
}

// Passes over a null subject and one already observed, so a part the proxy lacks is skipped and a
// repeated call does not register twice.
void CAreaCleanerLantaraPro::Watch(CSubject* subject) {
    if (subject != nullptr && !IsSubject(subject)) {
        AddSubject(subject);
    }
}

// The argument's type picks the list, so a caller can hand over an object without knowing which
// list holds its kind.
void CAreaCleanerLantaraPro::Observe(CPrxActionlist* actionlist) { m_list_actionlist->Visit(this, actionlist); }
void CAreaCleanerLantaraPro::Observe(CPrxAction* action) { m_list_action->Visit(this, action); }
void CAreaCleanerLantaraPro::Observe(CPrxActionTask* task) { m_list_task->Visit(this, task); }

// --- dispatch ---

void CAreaCleanerLantaraPro::UpdateObserver(CSubject* subject, unsigned code) {
    // Finds the sender by its address alone, first among the known managers and selections of a
    // chain, then in its lists. That matters for ncRelease, where the object may be partly
    // destroyed. A subject found nowhere is ignored, as can happen once a rebuild has dropped it
    // from its list.
    if (subject == nullptr) {
        return;
    }
    if (subject == m_action_manager) {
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
    // This and the next two rebuild from the personality manager through free functions, whereas
    // actions and patterns use a method of their own manager.
    SubjectListBuildManufacturer(this, m_list_manufacturer.get(), m_pers_manager);
}
void CAreaCleanerLantaraPro::RebuildModels() { SubjectListBuildModel(this, m_list_model.get(), m_pers_manager); }
void CAreaCleanerLantaraPro::RebuildModes() { SubjectListBuildMode(this, m_list_mode.get(), m_pers_manager); }

void CAreaCleanerLantaraPro::RebuildActionlists() {
    // Without a manager the list stays as it is, which is empty if there never was one. The four
    // rebuilds below follow the same rule.
    if (m_action_manager != nullptr) {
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
    // The selections are emptied before the lists are rebuilt, so that none of them still names an
    // object of the old library while the new lists are made. All three levels go, because a
    // change at the top can affect each of them.
    m_selection_manufacturer->Clear(false);
    m_selection_model->Clear(false);
    m_selection_mode->Clear(false);
    RebuildManufacturers();
    RebuildModels();
    RebuildModes();
}

void CAreaCleanerLantaraPro::UpdateObserverSelectionManufacturer(unsigned code) {
    if (IsListChange(code)) {
        // A model belongs to a manufacturer, so the chosen model no longer fits once the choice of
        // manufacturer changes. UpdateObserverSelectionModel does the same for the mode.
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
        // The manufacturer itself is still valid, so its list and selection stay. Only the two
        // levels below it are cleared and then built again.
        m_selection_model->Clear(false);
        m_selection_mode->Clear(false);
        RebuildModels();
        RebuildModes();
    } else if (code == ncLabel) {
        ResolveFixtures(manufacturer);
    } else if (code == ncRelease) {
        // A release must clear both places: the list, or later look-ups would still find the dead
        // object, and the selection, or it would keep a freed pointer. The other release branches
        // follow the same pattern.
        m_list_manufacturer->Remove(this, manufacturer);
        m_selection_manufacturer->Remove(manufacturer, false);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverPersModel(CPrxPersModel* model, unsigned code) {
    // A model reacts to ncListMode alone and not to the wider IsListChange test, since modes are
    // the only level below it. Its own list and selection stay as they are in that case.
    if (code == c_code_model_complete) {
        RefreshPersonality(model);
    } else if (code == ncLabel) {
        RefreshFixtures(model);
    } else if (code == ncListMode) {
        m_selection_mode->Clear(false);
        RebuildModes();
    } else if (code == ncRelease) {
        m_list_model->Remove(this, model);
        m_selection_model->Remove(model, false);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverPersMode(CPrxPersMode* mode, unsigned code) {
    // Modes are the lowest level, so there is no list to rebuild, only a label to pass on or a
    // release to clean up.
    if (code == ncLabel) {
        RefreshFixtures(mode);
    } else if (code == ncRelease) {
        m_list_mode->Remove(this, mode);
        m_selection_mode->Remove(mode, false);
    }
}

// --- actions ---

void CAreaCleanerLantaraPro::UpdateObserverActionManager(unsigned code) {
    if (IsListChange(code)) {
        // Rebuilds all three levels from the top down. Unlike the personality manager's handler it
        // clears no selection; an action list, action or task that goes away leaves its selection
        // through its own ncRelease.
        RebuildActionlists();
        RebuildActions();
        RebuildActionTasks();
    }
}

void CAreaCleanerLantaraPro::UpdateObserverSelectionActionlist(unsigned code) {
    if (IsListChange(code)) {
        // Actions belong to an action list, so a new choice of list makes the chosen actions
        // stale. The handler below does the same from actions to tasks.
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
        // New or removed actions also bring or take their tasks, so both lower lists are rebuilt.
        // The list of action lists has not changed.
        RebuildActions();
        RebuildActionTasks();
    } else if (code == ncRelease) {
        m_list_actionlist->Remove(this, actionlist);
        m_selection_actionlist->Remove(actionlist);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverAction(CPrxAction* action, unsigned code) {
    if (IsListChange(code)) {
        // Only tasks lie below an action, so this is the one list to renew.
        RebuildActionTasks();
    } else if (code == ncRelease) {
        m_list_action->Remove(this, action);
        m_selection_action->Remove(action);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverActionTask(CPrxActionTask* task, unsigned code) {
    // A task has nothing below it, so its other notices need no answer here.
    if (code == ncRelease) {
        m_list_task->Remove(this, task);
        m_selection_task->Remove(task);
    }
}

// --- patterns ---

void CAreaCleanerLantaraPro::UpdateObserverPatternManager(unsigned code) {
    if (IsListChange(code)) {
        // Patterns lie on pages, so a change in the manager renews both lists. The selections are
        // kept, and released objects leave them one by one.
        RebuildPatternPages();
        RebuildPatterns();
    }
}

void CAreaCleanerLantaraPro::UpdateObserverSelectionPatternPage(unsigned code) {
    if (IsListChange(code)) {
        // The chosen patterns belong to the pages chosen before, so they are dropped when that
        // choice changes.
        m_selection_pattern->Clear(false);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverPatternPage(CPrxPatternPage* page, unsigned code) {
    if (IsListChange(code)) {
        // The page stays listed and selected; only the patterns on it may differ.
        RebuildPatterns();
    } else if (code == ncRelease) {
        m_list_page->Remove(this, page);
        m_selection_page->Remove(page, false);
    }
}

void CAreaCleanerLantaraPro::UpdateObserverPattern(CPrxPattern* pattern, unsigned code) {
    // The end of the pattern chain, where only a release matters: the pattern leaves the list and
    // the selection before its memory goes.
    if (code == ncRelease) {
        m_list_pattern->Remove(this, pattern);
        m_selection_pattern->Remove(pattern, false);
    }
}

// --- fixtures that depend on the library ---

// The fixture manager mirror lists no fixtures yet, so there is no fixture
// to refresh.
void CAreaCleanerLantaraPro::ResolveFixtures(const CPrxPersManufacturer* /*manufacturer*/) {}
void CAreaCleanerLantaraPro::RefreshPersonality(const CPrxPersModel* /*model*/) {}
void CAreaCleanerLantaraPro::RefreshFixtures(CPrxPersModel* /*model*/) {}
void CAreaCleanerLantaraPro::RefreshFixtures(CPrxPersMode* /*mode*/) {}
