/*
 * Builds a fixed set of actionlists that turn OSC messages into dashboard actions and dashboard
 * events into OSC messages. SetManagers makes them from tables of addresses: incoming lists listen
 * to asOsc and trigger on an address, while outgoing lists each listen to one dashboard source and
 * hold attOsc tasks that carry the address. OnEvent offers an event to the lists of its source and
 * wakes them; OnClock then clocks only the woken lists until they have gone quiet. The source bits
 * and the woken positions refer to m_lists, so clearing the lists must clear them too.
 */
#include "engine/action/OscRemote.h"

#include "engine/action/Action.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/action/RunScope.h"
#include "engine/common/ActionTrigger.h"
#include "engine/cue/BasePlaybackBank.h"
#include "engine/dashboard/BaseDashboardProgrammer.h"
#include "engine/dashboard/DashboardProgrammer.h"

#include "app/Arg.h"

#include <algorithm>
#include <cctype>

namespace {

// Signed and wider than unsigned, so that 0 and the other unsigned values stay distinct from "no
// value".
constexpr int64_t c_none = -1;
// Grid buttons: the 64 blocks of the page shown, then the 8 page buttons.
constexpr unsigned c_grid_buttons = 72;
constexpr unsigned c_programmer_pages = 8;
constexpr unsigned c_digit_keys = 10;

// An address row of a generated list: the prefix the 1-based number
// follows, and the feature.
struct SNumbered {
    const char* prefix;
    TActionTaskFeature feature;
};

// A fixed address and its feature.
struct SFixed {
    const char* address;
    TActionTaskFeature feature;
};

// Joins without a separator: "/groups/button" and 65 give "/groups/button65".
std::string Numbered(const char* prefix, unsigned number) {
    return prefix + std::to_string(number);
}

// Changes its own copy. The lambda takes an unsigned char because std::tolower is undefined for
// negative values, which a plain char may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// Keeps only the address, so the context must outlive this object. The lists come later, with
// SetManagers.
COscRemote::COscRemote(const SActionContext& context) : m_context(&context) {}

COscRemote::~COscRemote() {
    ClearManagers();
}

// The index follows the order of the calls in SetManagers: after one run, 0 to 11 are the incoming
// lists and 12 to 23 the outgoing ones. An index beyond the count gives null.
CActionlist* COscRemote::GetItem(unsigned index) const {
    return index < m_lists.size() ? m_lists[index].get() : nullptr;
}

// Each call appends one list, so their order decides both the index in GetItem and the order in
// which lists of one source see an event. Nothing is cleared first: call ClearManagers before
// building again, or every address is held twice.
void COscRemote::SetManagers() {
    LoadIncomingPlaybackFader();
    LoadIncomingPlaybackButton();
    LoadIncomingBankFader();
    LoadIncomingBankButton();
    LoadIncomingSelection();
    LoadIncomingTempo();
    LoadIncomingMaster();
    LoadIncomingProgrammer();
    LoadIncomingCommandLine();
    LoadIncomingGroup();
    LoadIncomingFixture();
    LoadIncomingPalette();
    LoadOutgoingBankFader();
    LoadOutgoingBankButton();
    LoadOutgoingPlaybackFader();
    LoadOutgoingPlaybackButton();
    LoadOutgoingSelection();
    LoadOutgoingTempo();
    LoadOutgoingMaster();
    LoadOutgoingProgrammer();
    LoadOutgoingCommandLine();
    LoadOutgoingGroup();
    LoadOutgoingFixture();
    LoadOutgoingPalette();
}

// Destroys the lists from last to first. Since the lists go at once, this must not run while one
// of them is running its actions.
void COscRemote::ClearManagers() {
    while (!m_lists.empty()) {
        m_lists.pop_back();
    }
    m_sources = 0;
    // The entries are positions in m_lists; kept, they would make the next OnClock index lists
    // that are gone.
    m_awake.clear();
}

// A list whose pulse ended clocks every action once more (see
// CActionlist::OnClock), so it stays awake for the second unlit clock.
void COscRemote::OnClock(float delta) {
    constexpr unsigned c_quiet_clocks = 2;
    const CRunScope scope;
    // An event raised by a running action can call Wake during this walk. The room reserved in
    // NewList keeps the entries in place, and an entry added meanwhile gets its first clock on the
    // next call.
    for (SAwake& awake : m_awake) {
        CActionlist& list = *m_lists[awake.list];
        list.OnClock(delta);
        // A list lit on one clock and dark on the next two counts 0, 1, 2 and is then dropped.
        // Lighting up in between starts the count again.
        awake.quiet = list.GetActivity() ? 0 : awake.quiet + 1;
    }
    // Dropped only after the walk, so that no entry shifts while the loop still refers to it.
    std::erase_if(m_awake, [](const SAwake& awake) { return awake.quiet >= c_quiet_clocks; });
}

// Holds at most one entry per list, which is what lets the room reserved in NewList suffice. A
// list already awake only has its quiet count restarted.
void COscRemote::Wake(size_t list) {
    for (SAwake& awake : m_awake) {
        if (awake.list == list) {
            awake.quiet = 0;
            return;
        }
    }
    m_awake.push_back({list, 0});
}

// Runs an event through the lists of its source, in the order they were made. An asOsc event is
// offered to all twelve incoming lists, a dashboard event to the one outgoing list of its source.
void COscRemote::OnEvent(TActionSource source, CActionTrigger& trigger, const CArg& value) {
    // Most of the cost is saved here: without a list for the source there is no walk and no run
    // scope.
    if (!TakesEvents(source)) {
        return;
    }
    // By position: a list stays in place while its actions run.
    const CRunScope scope;
    for (size_t i = 0; i < m_lists.size(); ++i) {
        if (m_lists[i]->GetSource() == source) {
            m_lists[i]->OnEvent(trigger, value, 0);
            // Wakes the list whether or not one of its actions matched; one that stays dark falls
            // asleep again after two clocks.
            Wake(i);
        }
    }
}

bool COscRemote::TakesEvents(TActionSource source) const {
    // The shift binds tighter than the &, so this picks out the source's bit. The bound keeps the
    // shift defined.
    return source < 64 && (m_sources >> source & 1u) != 0;
}

// Appends an empty list and keeps the source bits and the wake entries' room in step with it; a
// list added to m_lists in another way would get no events if its source bit were not set.
CActionlist& COscRemote::NewList(TActionSource source, const std::string& label) {
    m_lists.push_back(std::make_unique<CActionlist>(nullptr, m_context, source));
    // Room for one entry per list, so that Wake never reallocates while OnClock holds a reference
    // to an entry.
    m_awake.reserve(m_lists.size());
    if (source < 64) {
        m_sources |= uint64_t{1} << source;
    }
    // Refers to the list itself, not to its place in the vector, so it stays valid when further
    // lists are added.
    CActionlist& list = *m_lists.back();
    list.SetLabel(label);
    return list;
}

// Fills one action from its row. The caller sets the trigger's type and edge once and lends it to
// row after row; only the address in its value changes here.
void COscRemote::AddIncoming(CAction* action, CActionTrigger& trigger, const SIncoming& row) {
    trigger.SetValue(CArg(row.address));
    action->SetTrigger(trigger, true);
    CActionTask* task = action->Add(row.type, 1, false);
    // Without a task the action keeps its trigger but does nothing.
    if (task == nullptr) {
        return;
    }
    // Rows without an identifier leave the task the one it was made with.
    if (row.identifier != c_none) {
        task->SetIdentifier(CArg(static_cast<unsigned>(row.identifier)));
    }
    task->SetFeature(row.feature);
    task->SetFunction(row.function);
    // Used by the programmer's page and wheel rows; 0 is a real parameter there, the first page or
    // wheel, hence the test against c_none.
    if (row.parameter != c_none) {
        task->SetParameter1(CArg(static_cast<unsigned>(row.parameter)));
    }
}

// Adds a single action that answers to one address with one Control task. Gives null when there is
// no list or the list adds no action; when only the task fails, the action is still returned, with
// its trigger and no task.
CAction* COscRemote::AddOscAction(CActionlist* list, const std::string& address, TActionTaskType type,
                                  TActionTaskFeature feature) {
    CAction* action = list != nullptr ? list->Add(tstUnknown, -1, true) : nullptr;
    if (action == nullptr) {
        return nullptr;
    }
    CActionTrigger trigger;
    trigger.SetType(attString);
    trigger.SetFlank(afChange);
    trigger.SetValue(CArg(address));
    action->SetTrigger(trigger, true);
    if (CActionTask* task = action->Add(type, 1, false)) {
        task->SetFeature(feature);
        task->SetFunction(atfuControl);
    }
    return action;
}

// Makes one asOsc list with an action per row, in the order of the rows. The trigger set up here
// is shared by them all.
void COscRemote::LoadIncoming(const std::string& label, const std::vector<SIncoming>& rows) {
    CActionlist& list = NewList(asOsc, label);
    CActionTrigger trigger;
    trigger.SetType(attString);
    trigger.SetFlank(afChange);
    // In one go: adding one by one would go over the list's labels each time.
    const std::vector<CAction*> actions = list.Append(static_cast<unsigned>(rows.size()), tstUnknown, true);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Pairs by position, so Append has to return as many actions as there are rows.
        AddIncoming(actions[i], trigger, rows[i]);
    }
}

namespace {

// For each strip, all its rows: the identifier is the strip.
std::vector<COscRemote::SIncoming> StripRows(TActionTaskType type, std::initializer_list<SNumbered> rows) {
    std::vector<COscRemote::SIncoming> made;
    // The bank's own constant sets the number of strips, so addresses and identifiers follow it
    // when it changes.
    for (unsigned n = 1; n <= CBasePlaybackBank::c_number_of_playbacks; ++n) {
        for (const SNumbered& row : rows) {
            made.push_back({Numbered(row.prefix, n), type, row.feature, atfuControl, n - 1, c_none});
        }
    }
    return made;
}

// For controls that exist once: the address is used as it stands, and neither an identifier nor a
// parameter is set on the task.
std::vector<COscRemote::SIncoming> FixedRows(TActionTaskType type, std::initializer_list<SFixed> rows) {
    std::vector<COscRemote::SIncoming> made;
    for (const SFixed& row : rows) {
        made.push_back({row.address, type, row.feature, atfuControl, c_none, c_none});
    }
    return made;
}

std::vector<COscRemote::SIncoming> GridRows(const char* prefix, TActionTaskType type) {
    std::vector<COscRemote::SIncoming> made;
    for (unsigned b = 1; b <= c_grid_buttons; ++b) {
        // Buttons 1 to 64 become identifiers 0 to 63, the blocks; buttons 65 to 72 become 64 to
        // 71, the page buttons.
        made.push_back({Numbered(prefix, b), type, atfeButtonPrimair, atfuControl, b - 1, c_none});
    }
    return made;
}

} // namespace

// Seven addresses per strip. The bank fader and selection lists carry the same label, "incoming",
// so a label alone does not tell these lists apart.
void COscRemote::LoadIncomingPlaybackFader() {
    LoadIncoming("incoming",
                 StripRows(attDashboardPlaybackFader, {
                                                          {"/playback-fader/button-primair", atfeButtonPrimair},
                                                          {"/playback-fader/button-secundair", atfeButtonSecundair},
                                                          {"/playback-fader/button-tertiair", atfeButtonTertiair},
                                                          {"/playback-fader/level-primair", atfeLevelPrimair},
                                                          {"/playback-fader/level-secundair", atfeLevelSecundair},
                                                          {"/playback-fader/level-tertiair", atfeLevelTertiair},
                                                          {"/playback-fader/level-quadruple", atfeLevelQuadruple},
                                                      }));
}

// These strips answer to two buttons and two levels; there is no address for the primary button or
// level.
void COscRemote::LoadIncomingPlaybackButton() {
    LoadIncoming("incoming playback button",
                 StripRows(attDashboardPlaybackButton, {
                                                           {"/playback-button/button-secundair", atfeButtonSecundair},
                                                           {"/playback-button/button-tertiair", atfeButtonTertiair},
                                                           {"/playback-button/level-secundair", atfeLevelSecundair},
                                                           {"/playback-button/level-tertiair", atfeLevelTertiair},
                                                       }));
}

// The bank buttons share the "/playback-fader/" prefix with the strips, but are a list of their
// own because their tasks have another type.
void COscRemote::LoadIncomingBankFader() {
    LoadIncoming("incoming", FixedRows(attDashboardBankFader, {
                                                                  {"/playback-fader/bank-down", atfePageDown},
                                                                  {"/playback-fader/bank-up", atfePageUp},
                                                              }));
}

void COscRemote::LoadIncomingBankButton() {
    LoadIncoming("incoming bank button",
                 FixedRows(attDashboardBankButton, {
                                                       {"/playback-button/bank-down", atfePageDown},
                                                       {"/playback-button/bank-up", atfePageUp},
                                                   }));
}

// Previous, next, all and none map to the first four button features in that order;
// LoadOutgoingSelection pairs the same addresses with the matching button events.
void COscRemote::LoadIncomingSelection() {
    LoadIncoming("incoming", FixedRows(attDashboardSelection, {
                                                                  {"/playback-fader/previous", atfeButtonPrimair},
                                                                  {"/playback-fader/next", atfeButtonSecundair},
                                                                  {"/playback-fader/all", atfeButtonTertiair},
                                                                  {"/playback-fader/none", atfeButtonQuadruple},
                                                              }));
}

// Unlike the outgoing tempo list, which also reports the break state and the BPM, this one takes
// just the two buttons.
void COscRemote::LoadIncomingTempo() {
    LoadIncoming("incoming tempo", FixedRows(attDashboardTempo, {
                                                                    {"/playback-fader/tap", atfeButtonPrimair},
                                                                    {"/playback-fader/break", atfeButtonSecundair},
                                                                }));
}

void COscRemote::LoadIncomingMaster() {
    LoadIncoming("incoming master", FixedRows(attDashboardMaster, {
                                                                      {"/dashboard/master/intensity", atfeLevelPrimair},
                                                                      {"/dashboard/master/blackout", atfeButtonPrimair},
                                                                  }));
}

void COscRemote::LoadIncomingProgrammer() {
    // Release and record each answer to two addresses, under "/playback-fader/" and
    // "/programmer/", so a layout can place them on either page.
    std::vector<SIncoming> rows = FixedRows(attDashboardProgrammer, {
                                                                        {"/playback-fader/release", atfeRelease},
                                                                        {"/playback-fader/record", atfeRecord},
                                                                        {"/programmer/release", atfeRelease},
                                                                        {"/programmer/record", atfeRecord},
                                                                        {"/programmer/highlight", atfeHighlight},
                                                                        {"/programmer/dump", atfeDump},
                                                                        {"/programmer/rename", atfeRename},
                                                                        {"/programmer/load", atfeLoad},
                                                                        {"/programmer/shift", atfeShift},
                                                                        {"/programmer/blind", atfeBlind},
                                                                        {"/programmer/knockout", atfeKnockout},
                                                                        {"/programmer/clear", atfeClear},
                                                                    });
    // Any message selects the row's page.
    for (unsigned p = 0; p < c_programmer_pages; ++p) {
        // The address is made from the page's name in lower case, so renaming a page in
        // ProgrammerPageToString also changes the address that selects it.
        const std::string name = CBaseDashboardProgrammer::ProgrammerPageToString(static_cast<TProgrammerPage>(p));
        // Uses Set with the page number as parameter, where the rows around it use Control.
        rows.push_back({"/programmer/" + Lower(name), attDashboardProgrammer, atfePage, atfuSet, c_none, p});
    }
    // The task adds the programmer's wheel offset to the parameter.
    for (unsigned w = 1; w <= CDashboardProgrammer::c_wheels; ++w) {
        // "/programmer/wheel1" carries parameter 0. The wheel goes in the parameter, not the
        // identifier, which stays as the task was made.
        rows.push_back(
            {Numbered("/programmer/wheel", w), attDashboardProgrammer, atfeWheel, atfuControl, c_none, w - 1});
    }
    // One list for buttons, pages and wheels, so they share a single activity state and wake
    // entry.
    LoadIncoming("incoming programmer", rows);
}

// Nineteen actions: ten digits, then nine named keys. They are added one at a time through
// AddOscAction instead of in one go.
void COscRemote::LoadIncomingCommandLine() {
    static constexpr SFixed c_keys[] = {
        {"/playback-button/back", atfeBack},     {"/playback-button/all", atfeAll},
        {"/playback-button/minus", atfeMinus},   {"/playback-button/plus", atfePlus},
        {"/playback-button/thru", atfeThru},     {"/playback-button/full", atfeFull},
        {"/playback-button/at", atfeAt},         {"/playback-button/enter", atfeEnter},
        {"/playback-button/period", atfePeriod},
    };
    CActionlist& list = NewList(asOsc, "incoming command line");
    // The address ends in the digit itself, from 0, unlike the numbered rows that start at 1:
    // "/playback-button/7" gives atfeKey0 + 7. The ten key features must therefore stay
    // consecutive.
    for (unsigned k = 0; k < c_digit_keys; ++k) {
        AddOscAction(&list, Numbered("/playback-button/", k), attDashboardCommand,
                     static_cast<TActionTaskFeature>(atfeKey0 + k));
    }
    for (const SFixed& key : c_keys) {
        AddOscAction(&list, key.address, attDashboardCommand, key.feature);
    }
}

// All 72 buttons use the primary button feature, and the identifier says which one was pressed.
// The fixture and palette grids differ only in prefix and task type.
void COscRemote::LoadIncomingGroup() {
    LoadIncoming("incoming groups", GridRows("/groups/button", attDashboardGroupGrid));
}

void COscRemote::LoadIncomingFixture() {
    LoadIncoming("incoming fixtures", GridRows("/fixtures/button", attDashboardFixtureGrid));
}

void COscRemote::LoadIncomingPalette() {
    LoadIncoming("incoming palettes", GridRows("/palettes/button", attDashboardPaletteGrid));
}

// The reverse of LoadIncoming: here the trigger describes a dashboard event and the address goes
// into the first parameter of an attOsc task. A row with several addresses gets a task for each,
// so one event sends several messages.
void COscRemote::LoadOutgoing(TActionSource source, const std::string& label, const std::vector<SOutgoing>& rows) {
    CActionlist& list = NewList(source, label);
    // Shared by the rows, with just the type and value changed per row.
    CActionTrigger trigger;
    trigger.SetFlank(afChange);
    const std::vector<CAction*> actions = list.Append(static_cast<unsigned>(rows.size()), tstUnknown, true);
    for (size_t i = 0; i < rows.size(); ++i) {
        const SOutgoing& row = rows[i];
        CAction* action = actions[i];
        trigger.SetType(row.type);
        // A row without an index leaves the value of the row before in the trigger. Rows with an
        // index therefore belong after those without, as in the programmer's list.
        if (row.index != c_none) {
            trigger.SetValue(CArg(static_cast<unsigned>(row.index)));
        }
        action->SetTrigger(trigger, true);
        // Position 1 puts every task after the second before the others: the
        // last two addresses go in the other way round, so that the action
        // holds them, and sends them, in the row's order.
        std::vector<std::string> order = row.addresses;
        // Addresses A, B, C are added as A, C, B: A gives [A], C at position 1 gives [A, C], and B
        // at position 1 gives [A, B, C]. Two addresses already come out in order.
        if (order.size() > 2) {
            std::reverse(order.begin() + 1, order.end());
        }
        for (const std::string& address : order) {
            // An address whose task cannot be made is left out; the others are still added.
            if (CActionTask* task = action->Add(attOsc, 1, false)) {
                task->SetFeature(row.feature);
                task->SetFunction(atfuControl);
                task->SetParameter1(CArg(address));
            }
        }
    }
}

namespace {

// An address row of an outgoing list: the event type, the address (the
// number follows when generated) and the feature.
struct SSent {
    TActionTriggerType type;
    const char* address;
    TActionTaskFeature feature;
};

// For events of controls that exist once: one address per row and no index, so the trigger is
// given no value of its own.
std::vector<COscRemote::SOutgoing> SentRows(std::initializer_list<SSent> rows) {
    std::vector<COscRemote::SOutgoing> made;
    for (const SSent& row : rows) {
        made.push_back({row.type, c_none, row.feature, {row.address}});
    }
    return made;
}

// For each index, all the rows: the event's value is the index, the address
// ends in its number, with `suffix` after it.
std::vector<COscRemote::SOutgoing> IndexedRows(unsigned count, std::initializer_list<SSent> rows,
                                               const char* suffix = "") {
    std::vector<COscRemote::SOutgoing> made;
    // With the suffix "_label", n = 1 gives value 0 and the address "/programmer/wheel1_label".
    // The event counts from 0, the address from 1, as in the incoming rows.
    for (unsigned n = 1; n <= count; ++n) {
        for (const SSent& row : rows) {
            made.push_back({row.type, n - 1, row.feature, {Numbered(row.address, n) + suffix}});
        }
    }
    return made;
}

// The down and up buttons go out as floats and the page as a string. The two bank lists differ
// only in the prefix.
std::vector<COscRemote::SOutgoing> BankRows(const std::string& prefix) {
    return {
        {attPageDown, c_none, atfeSendMessageFloat, {prefix + "bank-down"}},
        {attPageUp, c_none, atfeSendMessageFloat, {prefix + "bank-up"}},
        {attPage, c_none, atfeSendMessageString, {prefix + "bank"}},
    };
}

std::vector<COscRemote::SOutgoing> GridSentRows(const std::string& prefix) {
    // Named strings, because SSent holds bare pointers: both must live until IndexedRows has
    // copied the text into its rows.
    const std::string button = prefix + "button";
    const std::string label = prefix + "label";
    // Makes 144 rows, a button row and a label row for each of the 72 buttons, page buttons
    // included.
    return IndexedRows(c_grid_buttons, {{attButtonPrimair, button.c_str(), atfeSendMessageFloat},
                                        {attWheelLabel, label.c_str(), atfeSendMessageString}});
}

} // namespace

// Sends to the addresses that LoadIncomingBankFader listens to, and adds "/playback-fader/bank"
// for the page, which no incoming list takes.
void COscRemote::LoadOutgoingBankFader() {
    LoadOutgoing(asDashboardBankFader, "outgoing bank fader", BankRows("/playback-fader/"));
}

void COscRemote::LoadOutgoingBankButton() {
    LoadOutgoing(asDashboardBankButton, "outgoing bank button", BankRows("/playback-button/"));
}

void COscRemote::LoadOutgoingPlaybackFader() {
    // The quadruple button and the FX rate send nothing.
    LoadOutgoing(asDashboardPlaybackFader, "outgoing",
                 IndexedRows(CBasePlaybackBank::c_number_of_playbacks,
                             {{attButtonPrimair, "/playback-fader/button-primair", atfeSendMessageFloat},
                              {attButtonSecundair, "/playback-fader/button-secundair", atfeSendMessageFloat},
                              {attButtonTertiair, "/playback-fader/button-tertiair", atfeSendMessageFloat},
                              {attLevelPrimair, "/playback-fader/level-primair", atfeSendMessageFloat},
                              {attLevelSecundair, "/playback-fader/level-secundair", atfeSendMessageFloat},
                              {attLevelTertiair, "/playback-fader/level-tertiair", atfeSendMessageFloat}}));
}

// Uses the same four addresses per strip as the incoming list, so a control is reported under the
// address that operates it.
void COscRemote::LoadOutgoingPlaybackButton() {
    LoadOutgoing(asDashboardPlaybackButton, "outgoing playback button",
                 IndexedRows(CBasePlaybackBank::c_number_of_playbacks,
                             {{attButtonSecundair, "/playback-button/button-secundair", atfeSendMessageFloat},
                              {attButtonTertiair, "/playback-button/button-tertiair", atfeSendMessageFloat},
                              {attLevelSecundair, "/playback-button/level-secundair", atfeSendMessageFloat},
                              {attLevelTertiair, "/playback-button/level-tertiair", atfeSendMessageFloat}}));
}

void COscRemote::LoadOutgoingSelection() {
    LoadOutgoing(asDashboardSelection, "outgoing selection",
                 SentRows({{attButtonPrimair, "/playback-fader/previous", atfeSendMessageFloat},
                           {attButtonSecundair, "/playback-fader/next", atfeSendMessageFloat},
                           {attButtonTertiair, "/playback-fader/all", atfeSendMessageFloat},
                           {attButtonQuadruple, "/playback-fader/none", atfeSendMessageFloat}}));
}

// The break button and its state travel under separate addresses, "break" and "break-on". The BPM
// goes out as a string, the other three as floats.
void COscRemote::LoadOutgoingTempo() {
    LoadOutgoing(asDashboardTempo, "outgoing tempo",
                 SentRows({{attTap, "/playback-fader/tap", atfeSendMessageFloat},
                           {attBreak, "/playback-fader/break", atfeSendMessageFloat},
                           {attBreakOn, "/playback-fader/break-on", atfeSendMessageFloat},
                           {attBpm, "/playback-fader/bpm", atfeSendMessageString}}));
}

// The blackout goes out as a bool, where the buttons of the other lists go out as floats.
void COscRemote::LoadOutgoingMaster() {
    LoadOutgoing(asDashboardMaster, "outgoing master",
                 SentRows({{attLevelPrimair, "/dashboard/master/intensity", atfeSendMessageFloat},
                           {attButtonPrimair, "/dashboard/master/blackout", atfeSendMessageBool}}));
}

void COscRemote::LoadOutgoingProgrammer() {
    // Release and record, with their on states, are sent under three prefixes at once;
    // LoadOutgoing makes three tasks of such a row and keeps this order.
    const auto three = [](TActionTriggerType type, const std::string& name) {
        return SOutgoing{type,
                         c_none,
                         atfeSendMessageFloat,
                         {"/programmer/" + name, "/playback-button/" + name, "/playback-fader/" + name}};
    };
    std::vector<SOutgoing> rows = {
        three(attRelease, "release"),
        three(attReleaseOn, "release-on"),
        three(attRecord, "record"),
        three(attRecordOn, "record-on"),
    };
    // The page states, named after their event types.
    for (unsigned type = attBeamOn; type <= attFrameOn; ++type) {
        const auto page = static_cast<TActionTriggerType>(type);
        // The lower-case type name becomes the address, so a change in TypeToString changes what
        // is sent here.
        rows.push_back(
            {page, c_none, atfeSendMessageString, {"/programmer/" + Lower(CBaseActionTrigger::TypeToString(page))}});
    }
    for (const SOutgoing& row : SentRows({{attDump, "/programmer/dump", atfeSendMessageFloat},
                                          {attDumpOn, "/programmer/dump-on", atfeSendMessageFloat},
                                          {attBlind, "/programmer/blind", atfeSendMessageFloat},
                                          {attBlindOn, "/programmer/blind-on", atfeSendMessageFloat},
                                          {attHighlight, "/programmer/highlight", atfeSendMessageFloat},
                                          {attHighlightOn, "/programmer/highlight-on", atfeSendMessageFloat},
                                          {attLoad, "/programmer/load", atfeSendMessageFloat},
                                          {attLoadOn, "/programmer/load-on", atfeSendMessageFloat},
                                          {attRename, "/programmer/rename", atfeSendMessageFloat},
                                          {attRenameOn, "/programmer/rename-on", atfeSendMessageFloat},
                                          {attEdit, "/programmer/edit", atfeSendMessageFloat},
                                          {attEditOn, "/programmer/edit-on", atfeSendMessageFloat},
                                          {attShift, "/programmer/shift", atfeSendMessageFloat},
                                          {attShiftOn, "/programmer/shift-on", atfeSendMessageFloat},
                                          {attKnockout, "/programmer/knockout", atfeSendMessageFloat},
                                          {attKnockoutOn, "/programmer/knockout-on", atfeSendMessageFloat},
                                          {attClear, "/programmer/clear", atfeSendMessageFloat},
                                          {attClearOn, "/programmer/clear-on", atfeSendMessageFloat}})) {
        rows.push_back(row);
    }
    // A wheel's events carry its place among the wheels, not counted from
    // the wheel offset.
    const unsigned wheels = CDashboardProgrammer::c_wheels;
    // Grouped by kind, not by wheel: first all labels, then all active flags, then all values. The
    // value uses the plain "/programmer/wheel1" form, the address that also moves the wheel when
    // received.
    for (const auto& made :
         {IndexedRows(wheels, {{attWheelLabel, "/programmer/wheel", atfeSendMessageString}}, "_label"),
          IndexedRows(wheels, {{attWheelActive, "/programmer/wheel", atfeSendMessageFloat}}, "_active"),
          IndexedRows(wheels, {{attWheelValue, "/programmer/wheel", atfeSendMessageFloat}})}) {
        // Goes at the end: these are the rows with an index, and the rows before them set no value
        // on the shared trigger.
        rows.insert(rows.end(), made.begin(), made.end());
    }
    LoadOutgoing(asDashboardProgrammer, "outgoing programmer", rows);
}

// A single row: each change of the input is sent as text to one address, while the keys that edit
// it have their own incoming addresses.
void COscRemote::LoadOutgoingCommandLine() {
    LoadOutgoing(asDashboardCommandLine, "outgoing command line",
                 SentRows({{attCommandLine, "/playback-button/commandline", atfeSendMessageString}}));
}

// The grid lists listen to the group, fixture and palette sources; their button addresses match
// those of the incoming grids, and the label addresses are only sent.
void COscRemote::LoadOutgoingGroup() {
    LoadOutgoing(asDashboardGroup, "outgoing groups", GridSentRows("/groups/"));
}

void COscRemote::LoadOutgoingFixture() {
    LoadOutgoing(asDashboardFixture, "outgoing fixtures", GridSentRows("/fixtures/"));
}

void COscRemote::LoadOutgoingPalette() {
    LoadOutgoing(asDashboardPalette, "outgoing palettes", GridSentRows("/palettes/"));
}
