/*
 * Asks for a new label and gives it to one object, or numbers it over several of the same kind. A
 * constructor stores the manager that duplicates are looked up in; a Set method then fills the
 * store of its kind and makes that kind current. Edits run Check through UpdateControls, which
 * decides the message and the state of Ok. Ok writes the labels and leaves a modal result for the
 * owner to act on. Held objects and managers are watched as subjects, and Drop forgets those that
 * are released.
 */
#include "gui/screens/common/DialogRename.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaLabel.h"
#include "proxy/ProxyCue.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxActionlist.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlaybackBank.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/device/PrxFile.h"
#include "proxy/device/PrxFileManager.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxMatrixLayer.h"
#include "proxy/matrix/PrxPattern.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxPatternPage.h"
#include "proxy/network/PrxUniverse.h"
#include "proxy/network/PrxUniverseManager.h"
#include "proxy/personality/PrxColourItem.h"
#include "proxy/personality/PrxColourLibrary.h"
#include "proxy/personality/PrxColourManager.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace {

// Shared by two failures in Check: a missing label and a forbidden character.
constexpr const char* c_rename_invalid = "Invalid label";

// Byte by byte after upper-casing each byte; equal lengths only.
bool DialogRenameSameLabel(const std::string& a, const std::string& b) {
    // Upper-casing byte by byte never changes the length, so unequal sizes settle it: "Wash1" and
    // "Wash01" differ, "Front" and "FRONT" are the same.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts are needed because toupper is undefined for negative values, which bytes above
        // 127 can be where char is signed.
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Whether any item of the container other than `self` has the label.
template <class TContainer, class TItem>
bool DialogRenameInUse(const TContainer* container, const TItem* self, const std::string& label) {
    // A dialog made without the matching manager finds no duplicates.
    if (container == nullptr) {
        return false;
    }
    for (unsigned i = 0; i < container->GetCount(); ++i) {
        const auto* item = container->GetItem(i);
        // The object being renamed is left out by address, so it may keep its own label or only
        // change its letter case.
        if (item != nullptr && item != self && DialogRenameSameLabel(item->GetLabel(), label)) {
            return true;
        }
    }
    return false;
}

// All buttons report to the one OnChange, which tells them apart by pointer, so the caller must
// store the result in the matching member.
CAreaButtonSoft* DialogRenameButton(CDialogRename* dialog, const char* caption, bool translate) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(caption, translate, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogRename::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

// Unlike the buttons, a field gets no callback here; Initialise connects only the new label, as
// the current one is read-only.
CAreaEditField* DialogRenameField(CDialogRename* dialog, const char* label) {
    auto* field = new CAreaEditField(dialog, false, true);
    field->SetLabel(label, true, false, false);
    dialog->AddArea(field, false);
    return field;
}

template <class T> void DialogRenameErase(std::vector<T*>& list, const CSubject* subject) {
    // Both sides are compared as CSubject pointers, since the base part of an object need not lie
    // at the object's own address. Only addresses are compared, so no label or other state of a
    // released object is read.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [subject](T* item) { return static_cast<const CSubject*>(item) == subject; }),
               list.end());
}

// The same comparison for a member that holds one pointer; null members are left as they are.
template <class T> void DialogRenameNull(T*& pointer, const CSubject* subject) {
    if (pointer != nullptr && static_cast<const CSubject*>(pointer) == subject) {
        pointer = nullptr;
    }
}

} // namespace

const CDialogRename::SKind& CDialogRename::KindOf(int kind) {
    // Indexed by the rk constants, so the order must follow theirs; an entry put in the middle
    // would shift the titles of the later kinds. The flag tells whether Check accepts an empty
    // label.
    static const std::array<SKind, 15> kinds = {{
        {"Rename Group", true},
        {"Rename FIXTURE", false},
        {"Rename UNIVERSE", false},
        {"Rename COLOUR LIBRARY", false},
        {"Rename COLOUR", false},
        {"Rename Cuelist", false},
        {"RENAME CUE", true},
        {"RENAME FILE", false},
        {"Rename ACTIONLIST", false},
        {"Rename ACTION", false},
        {"Rename PALETTE", true},
        {"Rename Layer", false},
        {"Rename Pattern Page", false},
        {"Rename Pattern", false},
        {"Rename Bank", true},
    }};
    // A kind outside 0 to 14, such as -1 or 15, falls back to the fixture entry, so the caller
    // gets a valid reference.
    return kinds[kind >= 0 && kind < static_cast<int>(kinds.size()) ? kind : rkFixture];
}

// The other constructors delegate to this one, so the controls exist before a manager is stored.
// The first check thus runs without a manager, and SetUp repeats it once the objects are known.
CDialogRename::CDialogRename(CArea2* parent) : CDialog(parent, c_width, c_height) {
    Initialise();
}

// This and the following constructors differ only in the pointer they store. Null is accepted, as
// Watch ignores it. The pointer is watched so that Drop can clear it when its subject is released.
CDialogRename::CDialogRename(CArea2* parent, CPrxGroupManager* manager) : CDialogRename(parent) {
    m_group_manager = manager;
    Watch(manager);
}

CDialogRename::CDialogRename(CArea2* parent, CPrxFixtureManager* manager) : CDialogRename(parent) {
    m_fixture_manager = manager;
    Watch(manager);
}

CDialogRename::CDialogRename(CArea2* parent, CPrxUniverseManager* manager) : CDialogRename(parent) {
    m_universe_manager = manager;
    Watch(manager);
}

CDialogRename::CDialogRename(CArea2* parent, CPrxActionManager* manager) : CDialogRename(parent) {
    m_action_manager = manager;
    Watch(manager);
}

CDialogRename::CDialogRename(CArea2* parent, CPrxPatternManager* manager) : CDialogRename(parent) {
    m_pattern_manager = manager;
    Watch(manager);
}

CDialogRename::CDialogRename(CArea2* parent, CPrxColourManager* manager) : CDialogRename(parent) {
    m_colour_manager = manager;
    Watch(manager);
}

CDialogRename::CDialogRename(CArea2* parent, CPrxCueManager* manager) : CDialogRename(parent) {
    m_cue_manager = manager;
    Watch(manager);
}

CDialogRename::CDialogRename(CArea2* parent, CPrxCuelist* cuelist) : CDialogRename(parent) {
    m_cuelist = cuelist;
    Watch(cuelist);
}

CDialogRename::CDialogRename(CArea2* parent, CPrxFileManager* manager) : CDialogRename(parent) {
    m_file_manager = manager;
    Watch(manager);
}

CDialogRename::CDialogRename(CArea2* parent, CPrxPaletteManager* manager) : CDialogRename(parent) {
    m_palette_manager = manager;
    Watch(manager);
}

CDialogRename::CDialogRename(CArea2* parent, CPrxPlaybackManager* manager) : CDialogRename(parent) {
    m_playback_manager = manager;
    Watch(manager);
}

CDialogRename::CDialogRename(CArea2* parent, CPrxMatrix* matrix) : CDialogRename(parent) {
    m_matrix = matrix;
    Watch(matrix);
}

CDialogRename::~CDialogRename() {
    // The counterpart of the opened event at the end of Initialise; each dialog posts both once.
    CApp::PostUserEvent(c_event_closed);
}

void CDialogRename::Initialise() {
    m_class_name = "CDialogRename";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    AddArea(m_caption, false);
    m_caption->SetLabel("Rename", true, true, true);
    // The two fields share one helper, but only the new label can be edited.
    m_current = DialogRenameField(this, "Current label");
    m_current->SetReadOnly(true);
    m_new = DialogRenameField(this, "New label");
    // Return means "Ok" here, so the field keeps the focus.
    m_new->SetReleaseOnEnter(false);
    m_new->SetFocus();
    m_new->SetOnChange(this, AreaCallback<&CDialogRename::OnChange>);
    m_ok = DialogRenameButton(this, "Ok", true);
    m_cancel = DialogRenameButton(this, "Cancel", true);
    // Passed untranslated, as "X" is a sign and not a word.
    m_clear = DialogRenameButton(this, "X", false);
    m_message = new CAreaLabel(this, false, false);
    m_message->SetLabel("None", true, false, false);
    m_message->SetAlignment(0);
    m_message->SetColourFont(c_colour_message);
    AddArea(m_message, true);
    // Sized only after the message label, the last control, has been made, because OnResize places
    // all of them.
    SetWidthAndHeight(c_width, c_height, true);
    UpdateControls();
    CApp::PostUserEvent(c_event_opened);
}

// Keeps one registration per subject. The same cuelist, for example, can come in through the
// constructor and again through Set.
void CDialogRename::Watch(CSubject* subject) {
    if (subject != nullptr && !IsSubject(subject)) {
        AddSubject(subject);
    }
}

// Counts only the store of the current kind; managers and stores left from another kind do not
// matter. Drop uses it to see whether anything is left to rename.
unsigned CDialogRename::GetCountObjects() const {
    switch (m_kind) {
    case rkGroup:
        return static_cast<unsigned>(m_groups.size());
    case rkFixture:
        return static_cast<unsigned>(m_fixtures.size());
    case rkUniverse:
        return static_cast<unsigned>(m_universes.size());
    case rkColourLibrary:
        return m_colour_library != nullptr ? 1 : 0;
    case rkColourItem:
        return m_colour_item != nullptr ? 1 : 0;
    case rkCuelist:
        return static_cast<unsigned>(m_cuelists.size());
    case rkCue:
        return m_cue != nullptr ? 1 : 0;
    case rkFile:
        return m_file != nullptr ? 1 : 0;
    case rkActionlist:
        return static_cast<unsigned>(m_actionlists.size());
    case rkAction:
        return static_cast<unsigned>(m_actions.size());
    case rkPalette:
        return static_cast<unsigned>(m_palettes.size());
    case rkLayer:
        return static_cast<unsigned>(m_layers.size());
    case rkPatternPage:
        return static_cast<unsigned>(m_pages.size());
    case rkPattern:
        return static_cast<unsigned>(m_patterns.size());
    case rkBank:
        return m_bank != nullptr ? 1 : 0;
    default:
        return 0;
    }
}

// Common end of SetList and SetOne, called when the store is already filled. The kind must be set
// before UpdateControls, because Check takes its rules from it.
void CDialogRename::SetUp(int kind, const std::vector<CSubject*>& objects, const std::string* single_label) {
    m_kind = kind;
    // Remembered so that Drop can tell a dialog whose objects have gone from one that never had
    // any.
    m_objects_set = static_cast<unsigned>(objects.size());
    for (CSubject* object : objects) {
        Watch(object);
    }
    // Only a single object offers its label as a starting point. For several objects or none the
    // pointer is null and both fields keep their text.
    if (single_label != nullptr) {
        m_current->SetText(*single_label, false, true);
        m_new->SetText(*single_label, false, true);
        // With the old label selected, typing replaces it at once.
        m_new->SelectAll();
    }
    UpdateControls();
    m_caption->SetLabel(KindOf(kind).title, true, true, true);
}

template <class T> void CDialogRename::SetList(int kind, std::vector<T*>& store, const std::vector<T*>& items) {
    // A second set-up replaces the first; its objects are no longer watched.
    for (CSubject* old : std::vector<CSubject*>(store.begin(), store.end())) {
        RemoveSubject(old);
    }
    store.clear();
    for (T* item : items) {
        // Null entries and repeats are dropped, so each object is numbered once: {a, null, a, b}
        // is stored as {a, b}. The order of first appearance is kept, and Number counts in that
        // order.
        if (item != nullptr && std::find(store.begin(), store.end(), item) == store.end()) {
            store.push_back(item);
        }
    }
    std::string label;
    if (store.size() == 1) {
        label = store.front()->GetLabel();
    }
    // The label is a local of this method, so SetUp may use the pointer only during the call.
    SetUp(kind, std::vector<CSubject*>(store.begin(), store.end()), store.size() == 1 ? &label : nullptr);
}

template <class T> void CDialogRename::SetOne(int kind, T*& store, T* item) {
    // Setting the same object again keeps its registration, and Watch then does not add a second
    // one.
    if (store != nullptr && store != item) {
        RemoveSubject(store);
    }
    store = item;
    std::string label;
    if (item != nullptr) {
        label = item->GetLabel();
    }
    SetUp(kind, item != nullptr ? std::vector<CSubject*>{item} : std::vector<CSubject*>{},
          item != nullptr ? &label : nullptr);
}

void CDialogRename::SetGroup(const std::vector<CPrxGroup*>& groups) {
    SetList(rkGroup, m_groups, groups);
}

void CDialogRename::SetGroup(CPrxGroup* group) {
    // Null empties the selection here without going through SetUp; the text fields stay as they
    // are.
    if (group != nullptr) {
        SetGroup(std::vector<CPrxGroup*>{group});
        return;
    }
    for (CPrxGroup* old : m_groups) {
        RemoveSubject(old);
    }
    m_groups.clear();
    // With the count at 0, a later release cannot make Drop cancel the dialog.
    m_objects_set = 0;
    m_kind = rkGroup;
    UpdateControls();
    m_caption->SetLabel(KindOf(rkGroup).title, true, true, true);
}

void CDialogRename::Set(const std::vector<CPrxFixture*>& fixtures) {
    SetList(rkFixture, m_fixtures, fixtures);
}
void CDialogRename::SetFixture(CPrxFixture* fixture) {
    // A null fixture is filtered out by SetList and leaves an empty selection. The other
    // single-object overloads that wrap a list work the same way.
    Set(std::vector<CPrxFixture*>{fixture});
}

void CDialogRename::Set(const std::vector<CPrxUniverse*>& universes) {
    SetList(rkUniverse, m_universes, universes);
}
void CDialogRename::SetColourLibrary(CPrxColourLibrary* library) {
    // Kinds with a single pointer go through SetOne, where null clears the store and its watch.
    SetOne(rkColourLibrary, m_colour_library, library);
}
void CDialogRename::SetColourItem(CPrxColourItem* colour) {
    SetOne(rkColourItem, m_colour_item, colour);
}
void CDialogRename::Set(const std::vector<CPrxCuelist*>& cuelists) {
    SetList(rkCuelist, m_cuelists, cuelists);
}
void CDialogRename::Set(CPrxCuelist* cuelist) {
    Set(std::vector<CPrxCuelist*>{cuelist});
}
void CDialogRename::SetCue(CPrxCue* cue) {
    SetOne(rkCue, m_cue, cue);
}
void CDialogRename::SetFile(CPrxFile* file) {
    SetOne(rkFile, m_file, file);
}
void CDialogRename::Set(const std::vector<CPrxActionlist*>& actionlists) {
    SetList(rkActionlist, m_actionlists, actionlists);
}
void CDialogRename::Set(const std::vector<CPrxAction*>& actions) {
    SetList(rkAction, m_actions, actions);
}
void CDialogRename::Set(CPrxAction* action) {
    Set(std::vector<CPrxAction*>{action});
}
void CDialogRename::Set(const std::vector<CPrxPalette*>& palettes) {
    SetList(rkPalette, m_palettes, palettes);
}
void CDialogRename::SetPalette(CPrxPalette* palette) {
    Set(std::vector<CPrxPalette*>{palette});
}
void CDialogRename::Set(const std::vector<CPrxMatrixLayer*>& layers) {
    SetList(rkLayer, m_layers, layers);
}
void CDialogRename::Set(CPrxMatrixLayer* layer) {
    Set(std::vector<CPrxMatrixLayer*>{layer});
}
void CDialogRename::Set(const std::vector<CPrxPatternPage*>& pages) {
    SetList(rkPatternPage, m_pages, pages);
}
void CDialogRename::Set(const std::vector<CPrxPattern*>& patterns) {
    SetList(rkPattern, m_patterns, patterns);
}
void CDialogRename::Set(CPrxPattern* pattern) {
    Set(std::vector<CPrxPattern*>{pattern});
}
void CDialogRename::Set(CPrxPlaybackBank* bank) {
    SetOne(rkBank, m_bank, bank);
}

// --- checking ---

bool CDialogRename::LabelInUseByFixtures(const std::string& label) const {
    if (m_fixture_manager == nullptr) {
        return false;
    }
    // Internal fixtures (the matrix layers' entries) count as well.
    const CPrxFixture* self = m_fixtures.size() == 1 ? m_fixtures.front() : nullptr;
    // Written out instead of using DialogRenameInUse because both calls need the extra flag that
    // includes internal fixtures.
    for (unsigned i = 0; i < m_fixture_manager->GetCount(true); ++i) {
        const CPrxFixture* fixture = m_fixture_manager->GetItem(i, true);
        if (fixture != nullptr && fixture != self && DialogRenameSameLabel(fixture->GetLabelRef(), label)) {
            return true;
        }
    }
    return false;
}

bool CDialogRename::LabelInUseByUniverses(const std::string& label) const {
    // With one universe selected it is excluded from the search; with several, nothing is.
    return DialogRenameInUse(m_universe_manager, m_universes.size() == 1 ? m_universes.front() : nullptr, label);
}

bool CDialogRename::LabelInUseByActionlists(const std::string& label) const {
    return DialogRenameInUse(m_action_manager, m_actionlists.size() == 1 ? m_actionlists.front() : nullptr, label);
}

bool CDialogRename::LabelInUseByColourLibraries(const std::string& label) const {
    return DialogRenameInUse(m_colour_manager, m_colour_library, label);
}

bool CDialogRename::LabelInUseByColourItems(const std::string& label) const {
    // The library is taken from the colour itself, so a label has to be unique within that library
    // only.
    return m_colour_item != nullptr && DialogRenameInUse(m_colour_item->GetLibrary(), m_colour_item, label);
}

bool CDialogRename::LabelInUseByCueLists(const std::string& label) const {
    return DialogRenameInUse(m_cue_manager, m_cuelists.size() == 1 ? m_cuelists.front() : nullptr, label);
}

bool CDialogRename::LabelInUseByFiles(const std::string& /*label*/) const {
    return false;
}

// A duplicate is looked for only when the text would become the label as it stands. For several
// objects it is just a base, and Number skips the taken results. Kinds without a case here accept
// duplicates.
bool CDialogRename::InUse(const std::string& text) const {
    switch (m_kind) {
    case rkColourLibrary:
        return LabelInUseByColourLibraries(text);
    case rkColourItem:
        return LabelInUseByColourItems(text);
    case rkFixture:
        return m_fixtures.size() == 1 && LabelInUseByFixtures(text);
    case rkUniverse:
        return m_universes.size() == 1 && LabelInUseByUniverses(text);
    case rkCuelist:
        return m_cuelists.size() == 1 && LabelInUseByCueLists(text);
    case rkActionlist:
        return m_actionlists.size() == 1 && LabelInUseByActionlists(text);
    default:
        return false;
    }
}

// Returns the first failure as a message, or null when the label can be used. The cheap tests on
// the text come first, and the search through the manager's items comes last.
const char* CDialogRename::Check(const std::string& text) const {
    if (text.empty() && !KindOf(m_kind).empty_allowed) {
        return c_rename_invalid;
    }
    if (text.find_first_of(c_forbidden) != std::string::npos) {
        return c_rename_invalid;
    }
    // The length is in bytes, so a character outside ASCII in UTF-8 uses up more than one. This
    // limit is also what keeps the buffer in Number large enough.
    if (text.size() > c_max_length) {
        return "Label too long";
    }
    if (!InUse(text)) {
        return nullptr;
    }
    switch (m_kind) {
    case rkUniverse:
        return "Label already in use by a universe";
    case rkColourLibrary:
        return "Label already in use by a colour library";
    case rkColourItem:
        return "Label already in use by a colour";
    case rkCuelist:
        return "Label already in use by a cuelist";
    case rkActionlist:
        return "Label already in use by an Actionlist";
    // Of the kinds for which InUse can return true, only fixtures reach this.
    default:
        return "Label already in use by a fixture";
    }
}

void CDialogRename::UpdateControls() {
    // Has to run after every change of text, kind or objects, since the message, the border and Ok
    // all follow from this one result.
    const char* message = Check(m_new->GetText());
    // Kept apart from the label's own visibility, so that SetVisible can bring the message back
    // after the dialog was hidden.
    m_message_shown = message != nullptr;
    if (m_message_shown) {
        m_message->SetLabel(message, true, false, false);
    }
    m_message->SetVisible(m_message_shown && m_visible);
    // A red border marks a refused label; an accepted one gets the dialog's own pen back.
    m_new->SetColourPen(m_message_shown ? CColour8(255, 0, 0, 255) : m_colour_pen);
    // Reads the label's visibility, so the message must be shown or hidden first.
    m_ok->SetEnabled(!m_message->GetVisible());
}

// --- applying ---

template <class T, class TTaken>
void CDialogRename::Number(const std::vector<T*>& objects, const std::string& base, const char* format, TTaken taken) {
    if (objects.empty()) {
        return;
    }
    // One object takes the text unchanged, with no number and no further test.
    if (objects.size() == 1) {
        objects.front()->SetLabel(base);
        return;
    }
    // The counter runs on over all objects and never restarts, so two objects of one run cannot
    // get the same label, even if a lookup does not yet know the earlier one. For base "Spot" and
    // three fixtures with "Spot02" taken, the results are Spot01, Spot03 and Spot04.
    unsigned n = 1;
    for (T* object : objects) {
        // A checked base has at most 64 bytes, so it always fits.
        std::array<char, 256> candidate{};
        do {
            std::snprintf(candidate.data(), candidate.size(), format, base.c_str(), n);
            // Counted up before the test, so a refused number is not tried again.
            ++n;
        } while (taken(std::string(candidate.data())));
        object->SetLabel(candidate.data());
    }
}

void CDialogRename::OnChangeButtonOk() {
    const std::string text = m_new->GetText();
    // For kinds without a lookup: nothing is taken, and the numbers run without gaps.
    const auto none = [](const std::string&) { return false; };
    // Kinds with a single pointer set the text directly; kinds with a list go through Number. An
    // object released in the meantime has been cleared by Drop, hence the null tests.
    switch (m_kind) {
    case rkColourLibrary:
        if (m_colour_library != nullptr) {
            m_colour_library->SetLabel(text);
        }
        break;
    case rkColourItem:
        if (m_colour_item != nullptr) {
            m_colour_item->SetLabel(text);
        }
        break;
    case rkCue:
        if (m_cue != nullptr) {
            m_cue->SetLabel(text);
        }
        break;
    case rkBank:
        if (m_bank != nullptr) {
            m_bank->SetLabel(text);
        }
        break;
    case rkGroup:
        // An empty base is allowed for groups: two groups then become "01" and "02", unless these
        // are taken.
        Number(m_groups, text, "%s%02u", [this](const std::string& label) {
            return m_group_manager != nullptr && m_group_manager->GetItem(label) != nullptr;
        });
        break;
    case rkFixture:
        // The manager's label map is exact: letter case counts here.
        Number(m_fixtures, text, "%s%02u", [this](const std::string& label) {
            return m_fixture_manager != nullptr && m_fixture_manager->GetItem(label) != nullptr;
        });
        break;
    case rkUniverse:
        // At least two digits: 9 gives "09", while 100 stays "100".
        Number(m_universes, text, "%s%02u", [this](const std::string& label) {
            return m_universe_manager != nullptr && m_universe_manager->GetItem(label) != nullptr;
        });
        break;
    case rkCuelist:
        Number(m_cuelists, text, "%s%02u", [this](const std::string& label) {
            return m_cue_manager != nullptr && m_cue_manager->GetItem(label) != nullptr;
        });
        break;
    case rkActionlist:
        // Not padded, unlike most lists here: "Chase" gives Chase1, Chase2.
        Number(m_actionlists, text, "%s%u", [this](const std::string& label) {
            return m_action_manager != nullptr && m_action_manager->GetItem(label) != nullptr;
        });
        break;
    case rkAction:
        // Actions are numbered without asking a manager: three of them with "Fade" become Fade1,
        // Fade2 and Fade3.
        Number(m_actions, text, "%s%u", none);
        break;
    case rkPalette:
        Number(m_palettes, text, "%s%02u", none);
        break;
    case rkLayer:
        Number(m_layers, text, "%s%02u", none);
        break;
    case rkPatternPage:
        Number(m_pages, text, "%s%02u", [this](const std::string& label) {
            return m_pattern_manager != nullptr && m_pattern_manager->GetItem(label) != nullptr;
        });
        break;
    case rkPattern: {
        // Names are looked up in one page, that of the first pattern. Without patterns or a page,
        // no name counts as taken.
        const CPrxPatternPage* page = m_patterns.empty() ? nullptr : m_patterns.front()->GetPage();
        Number(m_patterns, text, "%s%02u",
               [page](const std::string& label) { return page != nullptr && page->GetItem(label) != nullptr; });
        break;
    }
    default:
        // Files offer no relabelling.
        break;
    }
    // Set after the labels are written; the dialog does not close itself but leaves that to its
    // owner.
    m_modal_result = mrOk;
}

void CDialogRename::OnChange(CArea2* source) {
    if (source == nullptr) {
        return;
    }
    // The sender is recognised by its address alone; an area that is none of these four is
    // ignored.
    if (source == m_ok) {
        OnChangeButtonOk();
    } else if (source == m_cancel) {
        // The objects have not been touched up to here, so cancelling has nothing to undo.
        m_modal_result = mrCancel;
    } else if (source == m_clear) {
        m_new->SetText("", false, true);
        // Called directly, so the check does not depend on SetText reporting the change.
        UpdateControls();
    } else if (source == m_new) {
        UpdateControls();
    }
}

// --- slots ---

void CDialogRename::SetVisible(bool visible) {
    // The base call comes first because the next line reads m_visible. The message then returns
    // only if the last check failed, and Ok is set again from it.
    CDialog::SetVisible(visible);
    m_message->SetVisible(m_message_shown && m_visible);
    m_ok->SetEnabled(!m_message->GetVisible());
}

void CDialogRename::KeyDown(int key, bool& handled) {
    // Return and Escape deselect the new label first and then go on to the base class like other
    // keys.
    if (key == c_key_return || key == c_key_escape) {
        m_new->Deselect();
    }
    CDialog::KeyDown(key, handled);
}

void CDialogRename::OnKeyDown(int key, bool& handled) {
    // The call stands on the left of the "or", so it runs even when the key was already handled,
    // and an earlier true is not lost.
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogRename::OnKeyUp(int key, bool& handled) {
    // Completes the key handling that the key-down slot began with the same two buttons.
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogRename::OnTimer(float /*delta*/) {
    TimerIdle();
}

void CDialogRename::OnResize() {
    // A resize can come before Initialise has finished. The message label is created last, so once
    // it exists the other controls do too.
    if (m_message == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    // The caption bar takes the full height at the left edge; the fields start 4 pixels right of
    // it.
    m_caption->SetHeight(m_height);
    Place(m_caption, 0, 0);
    // A fifth of the height less 16, so a height of 216 gives 40. The test prevents the unsigned
    // subtraction from wrapping round when the dialog is lower than 16.
    const unsigned button_height = m_height > 16 ? (m_height - 16) / 5 : 0;
    // Cancel is laid out first because Ok, the fields and the message take their measures from it.
    m_cancel->SetHeight(button_height);
    Place(m_cancel, w - static_cast<int>(m_cancel->GetWidth()) - 4, h - static_cast<int>(button_height) - 4);
    m_ok->SetWidthAndHeight(m_cancel->GetWidth(), button_height, false);
    // Ok stands left of Cancel with a gap of 4 and has the same size.
    Place(m_ok, m_cancel->GetLeft() - 4 - static_cast<int>(m_ok->GetWidth()), m_cancel->GetTop());
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + 4;
    const unsigned field_height = m_new->GetHeight();
    // Centred in the space above the buttons: with Cancel's top at 172 and a field height of 30,
    // the field starts at 86 - 15 = 71.
    const int field_top = m_cancel->GetTop() / 2 - static_cast<int>(field_height) / 2;
    // A square as high as the field, at the right edge; the new label fills what is left between
    // it and the caption bar.
    m_clear->SetWidthAndHeight(field_height, field_height, false);
    Place(m_clear, w - 4 - static_cast<int>(field_height), field_top);
    const int field_width = m_clear->GetLeft() - 4 - left;
    // A narrow dialog can make the difference negative, which as unsigned would become a huge
    // width.
    m_new->SetWidth(field_width > 0 ? static_cast<unsigned>(field_width) : 0);
    Place(m_new, left, field_top);
    m_current->SetWidth(m_new->GetWidth());
    Place(m_current, left, 25);
    const int label_width = m_ok->GetLeft() - 4 - left;
    m_message->SetWidth(label_width > 0 ? static_cast<unsigned>(label_width) : 0);
    // Centred vertically on the button row, to the left of Ok.
    Place(m_message, left,
          m_cancel->GetTop() + static_cast<int>(button_height) / 2 - static_cast<int>(m_message->GetHeight()) / 2);
    CDialog::OnResize();
}

void CDialogRename::OnUserEvent(int code, bool& handled) {
    // Only the three clipboard events are taken over; others go to the base class.
    if (code != c_event_cut && code != c_event_copy && code != c_event_paste) {
        CDialog::OnUserEvent(code, handled);
        return;
    }
    // Claimed even when there is nothing to paste, so the event is not passed on as unhandled.
    handled = true;
    if (code == c_event_paste) {
        // Only the first clip counts, and only if it is a string.
        if (g_clipboard != nullptr && g_clipboard->GetCount() != 0 && g_clipboard->GetItem(0).GetType() == ctString) {
            // Replaces the whole text, not just a selected part, and the result is then checked
            // like typed text.
            m_new->SetText(g_clipboard->GetItem(0).GetString(), false, true);
            UpdateControls();
        }
        return;
    }
    if (g_clipboard != nullptr) {
        CPrxClip clip;
        clip = m_new->GetText();
        // Cleared first, so the label becomes the only clip, the one that a later paste looks at.
        g_clipboard->Clear();
        g_clipboard->Add(clip);
    }
    if (code == c_event_cut) {
        m_new->SetText("", false, true);
        UpdateControls();
    }
}

void CDialogRename::UpdateObserver(CSubject* subject, unsigned code) {
    // Other notifications are ignored; a label changed elsewhere does not alter the text shown
    // here.
    if (code == ncRelease && subject != nullptr) {
        Drop(subject);
    }
}

void CDialogRename::Drop(CSubject* subject) {
    // Every store is searched whatever the current kind, because a subject can be held twice, as a
    // constructor's cuelist and as an object to rename. A new pointer member or list that is
    // watched needs its line here, or it would dangle after a release.
    DialogRenameErase(m_groups, subject);
    DialogRenameErase(m_fixtures, subject);
    DialogRenameErase(m_universes, subject);
    DialogRenameErase(m_actionlists, subject);
    DialogRenameErase(m_actions, subject);
    DialogRenameErase(m_pages, subject);
    DialogRenameErase(m_patterns, subject);
    DialogRenameErase(m_cuelists, subject);
    DialogRenameErase(m_palettes, subject);
    DialogRenameErase(m_layers, subject);
    DialogRenameNull(m_colour_library, subject);
    DialogRenameNull(m_colour_item, subject);
    DialogRenameNull(m_cue, subject);
    DialogRenameNull(m_file, subject);
    DialogRenameNull(m_bank, subject);
    DialogRenameNull(m_group_manager, subject);
    DialogRenameNull(m_fixture_manager, subject);
    DialogRenameNull(m_universe_manager, subject);
    DialogRenameNull(m_action_manager, subject);
    DialogRenameNull(m_pattern_manager, subject);
    DialogRenameNull(m_colour_manager, subject);
    DialogRenameNull(m_cue_manager, subject);
    DialogRenameNull(m_cuelist, subject);
    DialogRenameNull(m_file_manager, subject);
    DialogRenameNull(m_palette_manager, subject);
    DialogRenameNull(m_playback_manager, subject);
    DialogRenameNull(m_matrix, subject);
    // Nothing left to relabel: the owner's next step closes the dialog.
    if (m_objects_set != 0 && GetCountObjects() == 0 && m_modal_result == mrOpen) {
        // Takes effect with the last object: of three groups, the first two releases only shorten
        // the list and the third cancels. A result already chosen is kept.
        m_modal_result = mrCancel;
    }
}
