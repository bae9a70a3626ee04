/*
 * Owns the show's cuelists and three global ones for fog, strobe and blinder, and carries out the
 * commands addressed to them. Receive routes each item by its recipient: the manager's own go to
 * Process, the rest to the cuelist at the item's index. Listed cuelists live in m_cuelists;
 * DetachAll moves them to m_detached, from where DeleteDetached destroys them in slices. The
 * globals are kept apart: label searches see them, but saving, the modified flag and the removal
 * of listed cuelists pass them by. SetManagers must run before cuelists are made, since each is
 * handed the fixture manager known at that moment.
 */
#include "engine/cue/CueManager.h"

#include "base/TimeBudget.h"
#include "base/Tvar.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/Options.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueContext.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/CueTarget.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/GroupMember.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerPanel.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionFixture.h"

#include "engine/cue/SelectionCuelist.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_set>

// The context is kept by pointer and read later, for example by SetManagers and Add, so it must
// outlive the manager and may be filled after this constructor has run.
CCueManager::CCueManager(const SCueContext& context)
    : CEnginePart(context.root, TCmdRecepient::CueManager), m_context(&context) {}

// Detached cuelists go first, then the listed ones and last the globals. DeleteAll still sends
// reports from here, so whatever receives them must still be there.
CCueManager::~CCueManager() {
    m_detached.ClearReverse();
    Notify(ncRelease);
    Notify(ncClear);
    if (!m_cuelists.empty()) {
        DeleteAll();
    }
    m_global_fog.reset();
    m_global_strobe.reset();
    m_global_blinder.reset();
}

void CCueManager::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::CueManager:
        Process(item);
        return;
    case TCmdRecepient::CueList:
    case TCmdRecepient::Cue:
    case TCmdRecepient::CueTarget:
    case TCmdRecepient::CueStream:
    case TCmdRecepient::CueChange:
    case TCmdRecepient::CueAction:
    case TCmdRecepient::CueActionTask:
        // A negative index means no cuelist and must be stopped before the cast, which would turn
        // -1 into a huge unsigned number. Everything below a cuelist (cue, target, stream, change,
        // action) is reached through the cuelist, which gets the item unchanged.
        if (item.GetIndex() >= 0) {
            if (CCuelist* cuelist = GetItem(static_cast<unsigned>(item.GetIndex()))) {
                cuelist->Receive(item);
            }
        }
        return;
    case TCmdRecepient::CueListGlobal:
    case TCmdRecepient::CueGlobal:
    case TCmdRecepient::CueTargetGlobal:
    case TCmdRecepient::CueStreamGlobal:
    case TCmdRecepient::CueChangeGlobal:
        // For the global recipients the index is the type that GetItemGlobal takes, 0 to 2, not a
        // place in m_cuelists. Items for a global that has not been built are dropped.
        if (item.GetIndex() >= 0) {
            if (CCuelist* global = GetItemGlobal(static_cast<unsigned>(item.GetIndex()))) {
                global->Receive(item);
            }
        }
        return;
    default:
        return;
    }
}

void CCueManager::Process(const CCmdItem& item) {
    CCmdMacro replies;
    const CArg& argument = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::GetCount: {
        // The reply starts as a copy of the request, so it keeps the recipient and index that tell
        // the asker what it answers; only the arguments are replaced.
        CCmdItem reply = item;
        reply.ClearArguments();
        reply.SetArgument1(CArg(GetCount()));
        replies.Add(reply);
        break;
    }
    case TCmdCommand::Clear:
        Clear();
        break;
    case TCmdCommand::Add:
        Add(argument.GetString(), item.GetIndex(), false);
        break;
    case TCmdCommand::AddAndStore:
        AddAndStore(argument.GetString());
        break;
    case TCmdCommand::Remove:
        // An unsigned argument is a place in the list and a string is a label. Other argument
        // types remove nothing, and an unknown place or label ends as a position below 0 in
        // Remove.
        if (argument.GetType() == arUnsigned) {
            Remove(GetItem(argument.GetUnsigned()));
        } else if (argument.GetType() == arString) {
            Remove(argument.GetString());
        }
        break;
    case TCmdCommand::Move: {
        // Checked as a float: NaN and huge values must not reach the cast.
        const float steps = argument;
        // The bound of 512 matches the 511 steps that Move accepts, as the cast drops the
        // fraction: 511.5 becomes 511 and 2.9 becomes 2.
        if (item.GetIndex() >= 0 && std::isfinite(steps) && std::fabs(steps) < 512.0f) {
            Move(GetItem(static_cast<unsigned>(item.GetIndex())), static_cast<int>(steps));
        }
        break;
    }
    case TCmdCommand::ReleaseAll:
        ReleaseAll();
        break;
    case TCmdCommand::ccGenerate:
        // 0 generates a chase and 1 a test cuelist, both from the current fixture selection; other
        // numbers do nothing.
        if (argument.GetUnsigned() == 0) {
            GenerateChase();
        } else if (argument.GetUnsigned() == 1) {
            GenerateTest();
        }
        break;
    default:
        break;
    }
    if (replies.GetCount() > 0) {
        Send(replies);
    }
}

// Copies the pointers out of the context. They may be null, so the methods using them check first.
// Cuelists made earlier keep the fixture manager they were given, as this call does not hand them
// a new one.
void CCueManager::SetManagers() {
    m_fixtures = m_context->fixtures;
    m_groups = m_context->groups;
    m_selection_fixture = m_context->selection_fixture;
    m_selection_cuelist = m_context->selection_cuelist;
    m_palettes = m_context->palettes;
    m_programmer_panel = m_context->programmer_panel;
}

void CCueManager::ClearManagers() {
    m_fixtures = nullptr;
    m_groups = nullptr;
    m_selection_fixture = nullptr;
    m_selection_cuelist = nullptr;
    m_palettes = nullptr;
    m_programmer_panel = nullptr;
}

CCuelist* CCueManager::GetItem(unsigned index) const {
    return m_cuelists.GetItem(index);
}

// Case is ignored and the listed cuelists win over the globals. Because the globals are found too,
// Add treats their labels as taken. Remove by label leaves a global alone, since IndexOf looks
// only among the listed ones.
CCuelist* CCueManager::GetItem(const std::string& label) const {
    for (CCuelist* cuelist : m_cuelists) {
        if (tvar::EqualsIC(cuelist->GetLabel(), label)) {
            return cuelist;
        }
    }
    for (CCuelist* global : {m_global_fog.get(), m_global_strobe.get(), m_global_blinder.get()}) {
        if (global != nullptr && tvar::EqualsIC(global->GetLabel(), label)) {
            return global;
        }
    }
    return nullptr;
}

// These numbers are the index in items for the global recipients, and IndexOfGlobal counts through
// the same 0 to 2. A new global needs its place here, in that loop and in the label and group
// tables of RebuildGlobal.
CCuelist* CCueManager::GetItemGlobal(unsigned type) const {
    switch (type) {
    case 0:
        return m_global_fog.get();
    case 1:
        return m_global_strobe.get();
    case 2:
        return m_global_blinder.get();
    default:
        return nullptr;
    }
}

int CCueManager::IndexOf(const CCuelist* cuelist) const {
    return m_cuelists.IndexOf(cuelist);
}

int CCueManager::IndexOfGlobal(const CCuelist* cuelist) const {
    // Needed before the loop: a global that has not been built is null as well, so a null cuelist
    // would otherwise match it and be given its type.
    if (cuelist == nullptr) {
        return -1;
    }
    for (unsigned type = 0; type < 3; ++type) {
        if (GetItemGlobal(type) == cuelist) {
            return static_cast<int>(type);
        }
    }
    return -1;
}

std::string CCueManager::CreateUniqueLabel() const {
    return CreateUniqueLabel("CueList");
}

// Folded once, so that a long search over many cuelists stays cheap.
std::unordered_set<std::string> CCueManager::TakenLabels() const {
    // Labels are stored in upper case, so a lookup must fold its candidate the same way, as Add
    // does.
    std::unordered_set<std::string> taken;
    for (const CCuelist* cuelist : m_cuelists) {
        taken.insert(tvar::ToUpperAscii(cuelist->GetLabel()));
    }
    for (const CCuelist* global : {m_global_fog.get(), m_global_strobe.get(), m_global_blinder.get()}) {
        if (global != nullptr) {
            taken.insert(tvar::ToUpperAscii(global->GetLabel()));
        }
    }
    return taken;
}

// Built without a fixed buffer: a long base cut short would never become
// free and the search would not end. With k labels in use one of the numbers
// 1 to k + 1 is free, so only those are marked.
std::string CCueManager::CreateUniqueLabel(const std::string& base) const {
    // At least two digits: 7 gives "CueList07" and 12 gives "CueList12".
    const auto number = [&base](unsigned n) { return base + (n < 10 ? "0" : "") + std::to_string(n); };
    std::vector<const CCuelist*> all(m_cuelists.begin(), m_cuelists.end());
    for (const CCuelist* global : {m_global_fog.get(), m_global_strobe.get(), m_global_blinder.get()}) {
        if (global != nullptr) {
            all.push_back(global);
        }
    }
    // Indices 0 to k + 1, with 0 never marked. Each label marks at most one number, so k labels
    // cannot fill 1 to k + 1 and the search below stops inside the vector. With "CueList01" and
    // "CueList03" in use, k is 2, 1 and 3 are marked, and the result is "CueList02".
    std::vector<bool> used(all.size() + 2, false);
    for (const CCuelist* cuelist : all) {
        const std::string& label = cuelist->GetLabel();
        if (label.size() <= base.size() || label.size() > base.size() + 10 ||
            !tvar::EqualsIC(std::string_view(label).substr(0, base.size()), base)) {
            continue;
        }
        const std::string digits = label.substr(base.size());
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        const unsigned long n = std::stoul(digits);
        // The label is compared with the number written out again, so only the exact form counts:
        // "CueList1" reads as 1 but is not "CueList01", and leaves 1 free. Numbers above k + 1 are
        // skipped, as the search does not reach them.
        if (n > 0 && n < used.size() && tvar::EqualsIC(label, number(static_cast<unsigned>(n)))) {
            used[n] = true;
        }
    }
    unsigned n = 1;
    while (used[n]) {
        ++n;
    }
    return number(n);
}

// The show counts as modified when the manager's own flag or that of a listed cuelist is set.
// Clearing only m_modified is therefore not enough, which is why SetModified(false) goes through
// the cuelists too.
bool CCueManager::GetModified() const {
    if (m_modified) {
        return true;
    }
    return std::any_of(m_cuelists.begin(), m_cuelists.end(), [](const CCuelist* c) { return c->GetModified(); });
}

void CCueManager::SetModified(bool modified) {
    // Compared with the combined state, not with m_modified, so the report goes out only when the
    // visible state changes.
    if (modified == GetModified()) {
        return;
    }
    m_modified = modified;
    if (!modified) {
        for (CCuelist* cuelist : m_cuelists) {
            cuelist->SetModified(false);
        }
    }
    Notify(ncModified);
}

// Does nothing when the manager or a listed cuelist is already modified, so a run of edits sends
// one ncModified rather than one for each edit.
void CCueManager::MarkModified() {
    if (!GetModified()) {
        m_modified = true;
        Notify(ncModified);
    }
}

void CCueManager::Notify(unsigned code, int index) {
    CCmdItem item(TCmdRecepient::CueManager, TCmdCommand::Notify);
    item.SetIndex(index);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

CCuelist* CCueManager::Append(const std::string& label, bool quiet) {
    return Add(label, -1, quiet);
}

CCuelist* CCueManager::AddAndStore(const std::string& label) {
    // Not quiet, so the list report goes out before the first cue is added.
    CCuelist* cuelist = Append(label, false);
    cuelist->AddCue(cuelist->GetCountCue(), true, false);
    return cuelist;
}

void CCueManager::Remove(const CCuelist* cuelist) {
    const int position = IndexOf(cuelist);
    if (position < 0) {
        return;
    }
    // The list owns its cuelists, so the pointer passed in must not be used after this. The
    // position was taken beforehand because the report has to name the place the cuelist had.
    m_cuelists.RemoveAt(static_cast<size_t>(position));
    Notify(ncRemoved, position);
    MarkModified();
}

void CCueManager::Remove(const std::string& label) {
    Remove(GetItem(label));
}

// Moves by swapping neighbours, so the others keep their order, and stops at either end of the
// list. In a list of three, moving the cuelist at 1 by +3 swaps it to 2 and stops there; that
// still counts as moved. Already at the end, nothing moves and nothing is reported.
void CCueManager::Move(const CCuelist* cuelist, int steps) {
    if (cuelist == nullptr || steps == 0 || steps < -511 || steps > 511) {
        return;
    }
    bool moved = false;
    const int count = static_cast<int>(m_cuelists.size());
    for (int i = 0; i < std::abs(steps); ++i) {
        const int p = IndexOf(cuelist);
        if (p < 0) {
            return;
        }
        const int q = steps < 0 ? p - 1 : p + 1;
        if (q < 0 || q >= count) {
            break;
        }
        m_cuelists.Swap(static_cast<size_t>(p), static_cast<size_t>(q));
        moved = true;
    }
    if (!moved) {
        return;
    }
    MarkModified();
    Notify(ncList);
    if (m_selection_cuelist != nullptr) {
        m_selection_cuelist->UpdateProxy(TCmdCommand::GetCount, CArg(m_selection_cuelist->GetCount()));
    }
}

CCuelist* CCueManager::Add(const std::string& label, int position, bool quiet) {
    std::string chosen = label;
    if (chosen.empty()) {
        chosen = CreateUniqueLabel();
    } else if (GetItem(chosen) != nullptr) {
        const std::unordered_set<std::string> taken = TakenLabels();
        chosen = label + " - Copy";
        for (unsigned n = 2; taken.count(tvar::ToUpperAscii(chosen)) != 0; ++n) {
            chosen = label + " - Copy (" + std::to_string(n) + ")";
        }
    }
    auto made =
        std::make_unique<CCuelist>(m_context, this, m_fixtures, m_context->options, chosen, TCmdRecepient::CueList);
    CCuelist* cuelist = made.get();
    // Only a position from 1 up to the last place inserts. The -1 that Append passes, 0 and
    // anything past the end all put the cuelist at the end.
    if (position > 0 && static_cast<unsigned>(position) < m_cuelists.size()) {
        m_cuelists.Insert(static_cast<size_t>(position), std::move(made));
    } else {
        m_cuelists.Add(std::move(made));
    }
    // Quiet holds back the reports for callers that send one of their own later, as loading does
    // in EndLoad. The new cuelist becomes the selected one either way.
    if (!quiet) {
        Notify(ncList);
        MarkModified();
    }
    if (m_selection_cuelist != nullptr) {
        m_selection_cuelist->Set(cuelist);
    }
    return cuelist;
}

namespace {

// A cue at the front of the list whose streams all take the value.
CCue* AddTestCue(CCuelist* cuelist, TAttribute attribute, const CArg& value) {
    // Each cue goes to the front, so the finished list reads in the reverse of the order of the
    // calls: the cue added last comes first.
    CCue* cue = cuelist->AddCue(0, false, false);
    cue->SetCondition(ccFollow);
    for (unsigned i = 0; i < cue->GetCount(); ++i) {
        cue->GetItem(i)->Add(attribute, false)->SetArgument(value);
    }
    return cue;
}

} // namespace

void CCueManager::GenerateTest() {
    CCuelist* cuelist = Append(CreateUniqueLabel("Test"), false);
    if (m_selection_fixture == nullptr) {
        return;
    }
    // The first selected fixture decides which attributes are tested, while every selected fixture
    // becomes a target and takes the same values.
    const CFixture* first = m_selection_fixture->GetItemFixture(0);
    if (first == nullptr) {
        return;
    }
    const CPersonality personality = first->GetPersonality();
    // Targets are added before any cue, because AddTestCue writes values only into the streams a
    // cue has at that moment.
    for (unsigned i = 0; i < m_selection_fixture->GetCount(); ++i) {
        if (const CFixture* fixture = m_selection_fixture->GetItemFixture(i)) {
            cuelist->AddTarget(fixture, false);
        }
    }
    for (TAttribute attribute : {atDimmer, atIris, atFocus, atFrost, atZoom, atStrobeLinear}) {
        if (personality.GetItemWheelAttribute(attribute) != nullptr) {
            GenerateTestLevel(cuelist, attribute);
        }
    }
    if (const CPersWheel* wheel = personality.GetItemWheelAttribute(atColourRgb)) {
        // The two colour tests do not exclude each other: a wheel with both cyan and red ranges
        // gets both sets of cues.
        if (wheel->GetCountRange(rtCyan) != 0) {
            GenerateTestColourCmy(cuelist);
        }
        if (wheel->GetCountRange(rtRed) != 0 || wheel->GetCountRange(rtGreen) != 0 ||
            wheel->GetCountRange(rtBlue) != 0) {
            GenerateTestColourRgb(cuelist);
        }
    }
    for (TAttribute attribute : {atColour1, atColour2, atColour3, atGobo1, atGobo2, atGobo3, atPrism}) {
        if (CPersWheel* wheel = personality.GetItemWheelAttribute(attribute)) {
            GenerateTestColourFixed(cuelist, wheel);
        }
    }
}

void CCueManager::GenerateTestLevel(CCuelist* cuelist, TAttribute attribute) {
    if (cuelist == nullptr) {
        return;
    }
    // Ten passes give 20 cues. As each goes to the front, the list reads 0, 1, 0, 1 and so on from
    // the top; the extra cue for the dimmer makes 21 and puts full level first.
    for (unsigned pass = 0; pass < 10; ++pass) {
        AddTestCue(cuelist, attribute, CArg(1.0f));
        AddTestCue(cuelist, attribute, CArg(0.0f));
    }
    if (attribute == atDimmer) {
        AddTestCue(cuelist, attribute, CArg(1.0f));
    }
}

void CCueManager::GenerateTestColourCmy(CCuelist* cuelist) {
    if (cuelist == nullptr) {
        return;
    }
    const CColour8 colours[] = {{87, 253, 233, 255}, {255, 0, 115, 255}, {255, 255, 0, 255}, {255, 255, 255, 255}};
    for (unsigned pass = 0; pass < 10; ++pass) {
        for (const CColour8& colour : colours) {
            AddTestCue(cuelist, atColourCmy, CArg(colour));
        }
    }
}

void CCueManager::GenerateTestColourRgb(CCuelist* cuelist) {
    if (cuelist == nullptr) {
        return;
    }
    const CColour8 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (unsigned pass = 0; pass < 10; ++pass) {
        for (const CColour8& colour : colours) {
            AddTestCue(cuelist, atColourRgb, CArg(colour));
        }
    }
}

void CCueManager::GenerateTestColourFixed(CCuelist* cuelist, CPersWheel* wheel) {
    if (cuelist == nullptr || wheel == nullptr) {
        return;
    }
    // The attribute comes from the wheel's part, so one function serves the colour, gobo and prism
    // wheels. A wheel with 4 slots gives 5 x 4 + 1 = 21 cues, and the closing cue with slot 0 ends
    // up at the front.
    const TAttribute attribute = PartToAttribute(wheel->GetPart());
    for (unsigned pass = 0; pass < 5; ++pass) {
        for (unsigned slot = 0; slot < wheel->GetCountSlot(); ++slot) {
            AddTestCue(cuelist, attribute, CArg(slot))->SetDelay(CTime(1.0), true);
        }
    }
    // The suffix in 0u keeps the argument unsigned, the same type as the slot numbers above.
    AddTestCue(cuelist, attribute, CArg(0u))->SetDelay(CTime(1.0), true);
}

void CCueManager::GenerateChase() {
    CCuelist* cuelist = Append(CreateUniqueLabel("Chase"), false);
    cuelist->SetChase(true);
    cuelist->SetAttack(0.5f);
    if (m_selection_fixture != nullptr) {
        for (unsigned i = 0; i < m_selection_fixture->GetCount(); ++i) {
            if (const CFixtureSub* sub = m_selection_fixture->GetItemFixtureSub(i)) {
                cuelist->AddTarget(sub, false);
            }
        }
    }
    const COptions* options = m_context->options;
    if (options == nullptr) {
        return;
    }
    const TAttribute attribute = options->GetGeneratorAttribute();
    const CArg on = options->GetGeneratorArgument1();
    const CArg off = options->GetGeneratorArgument2();
    std::vector<COrvelContainer> steps;
    // Counts the cuelist's targets rather than the selection, as selected entries without a sub
    // were skipped above. The steps hold stream indices, so their range must match the streams of
    // the new cues.
    DetermineOrder(options->GetGeneratorOrder(), cuelist->GetCountTarget(), steps);
    for (const COrvelContainer& step : steps) {
        // Added at the end, unlike the test cues, so the chase runs in the order of the steps.
        // Every stream gets a value in every cue: a fixture outside the step is set to the off
        // value rather than left out.
        CCue* cue = cuelist->AddCue(cuelist->GetCountCue(), false, false);
        for (unsigned i = 0; i < cue->GetCount(); ++i) {
            cue->GetItem(i)->Add(attribute, false)->SetArgument(step.Contains(i) ? on : off);
        }
    }
}

// Fills `steps` with one set of target indices from 0 to n - 1 for each cue. With no targets or an
// unknown order it stays empty, and the chase gets no cues.
void CCueManager::DetermineOrder(TCueGeneratorOrder order, unsigned n, std::vector<COrvelContainer>& steps) {
    steps.clear();
    if (n == 0) {
        return;
    }
    auto single = [&steps](unsigned index) {
        COrvelContainer step;
        step.Add(index);
        steps.push_back(step);
    };
    auto pair = [&steps](unsigned a, unsigned b) {
        COrvelContainer step;
        step.Add(a);
        step.Add(b);
        steps.push_back(step);
    };
    switch (order) {
    case cgoForward:
        for (unsigned i = 0; i < n; ++i) {
            single(i);
        }
        break;
    case cgoReversed:
        // The test comes before the decrement, so the unsigned index runs from n - 1 down to 0 and
        // stops without wrapping.
        for (unsigned i = n; i-- > 0;) {
            single(i);
        }
        break;
    case cgoZigzag:
        for (unsigned i = 0; i < n; ++i) {
            single(i);
        }
        // The way back leaves out both ends, so that no target comes twice in a row when the chase
        // repeats: for n = 4 the steps are 0, 1, 2, 3, 2, 1.
        for (unsigned i = n - 1; n > 2 && i-- > 1;) {
            single(i);
        }
        break;
    case cgoSynchronous: {
        // Runs from the middle outwards in mirrored pairs. For n = 5 the steps are {2}, {1, 3},
        // {0, 4}; for n = 4 they are {2, 1}, {0, 3}. k is signed because it ends at -1, and starts
        // there for n = 1 and n = 2.
        int k = 0;
        if (n % 2 == 1) {
            const unsigned h = (n - 1) / 2;
            single(h);
            k = static_cast<int>(h) - 1;
        } else {
            const unsigned h = n / 2;
            pair(h, h - 1);
            k = static_cast<int>(h) - 2;
        }
        for (; k >= 0; --k) {
            pair(static_cast<unsigned>(k), n - 1 - static_cast<unsigned>(k));
        }
        break;
    }
    case cgoRandom: {
        std::vector<unsigned> pool(n);
        for (unsigned i = 0; i < n; ++i) {
            pool[i] = i;
        }
        // Drawing from a shrinking pool uses each target exactly once, so there are n steps, as in
        // the forward order.
        while (!pool.empty()) {
            const size_t at = static_cast<size_t>(std::rand()) % pool.size();
            single(pool[at]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        }
        break;
    }
    default:
        break;
    }
}

void CCueManager::RebuildGlobals() {}

bool CCueManager::RebuildGlobalFog() {
    return RebuildGlobal(glFog);
}

bool CCueManager::RebuildGlobalStrobe() {
    return RebuildGlobal(glStrobe);
}

bool CCueManager::RebuildGlobalBlinder() {
    return RebuildGlobal(glBlinder);
}

// Returns true only when the cuelist was newly made; false means either that there are no fixtures
// for it or that an existing one was refilled. The type indexes both tables, so the enum values
// must be 0, 1 and 2 in this order.
bool CCueManager::RebuildGlobal(TGlobal type) {
    static const char* const c_labels[] = {"__global_fog__", "__global_strobe__", "__global_blinder__"};
    static const char* const c_groups[] = {"fog", "strobe", "blinder"};
    std::unique_ptr<CCuelist>& global = type == glFog      ? m_global_fog
                                        : type == glStrobe ? m_global_strobe
                                                           : m_global_blinder;

    std::vector<const CFixtureSub*> subs;
    const CGroup* group = m_groups != nullptr ? m_groups->GetItem(c_groups[type]) : nullptr;
    // A group with the matching name replaces the search through the patch, even when it is empty,
    // and then the global is dropped. Without such a group, fog takes the fixtures that support
    // atFog and strobe those of the strobe class; the blinder has no such fallback.
    if (group != nullptr) {
        for (unsigned i = 0; i < group->GetCount(); ++i) {
            if (const CFixtureSub* sub = group->GetItem(i)->GetFixtureSub()) {
                subs.push_back(sub);
            }
        }
    } else if (type != glBlinder && m_fixtures != nullptr) {
        for (unsigned i = 0; i < m_fixtures->GetCount(); ++i) {
            const CFixture* fixture = m_fixtures->GetItem(i);
            if (fixture == nullptr) {
                continue;
            }
            const bool qualifies =
                type == glFog ? fixture->SupportsAttribute(atFog) : fixture->GetPersonality().GetClass() == fcStrobe;
            if (qualifies) {
                subs.push_back(fixture);
            }
        }
    }
    if (subs.empty()) {
        global.reset();
        return false;
    }
    bool created = false;
    // An existing global is refilled in place, so pointers to it stay valid across a rebuild. It
    // goes away only when no fixtures are left for it.
    if (global == nullptr) {
        global = std::make_unique<CCuelist>(m_context, this, m_fixtures, m_context->options, c_labels[type],
                                            TCmdRecepient::CueListGlobal);
        created = true;
    }
    global->ClearTargets();
    global->SetReleaseTime(CTime(type == glBlinder ? 0.1 : 0.0), true);
    for (const CFixtureSub* sub : subs) {
        global->AddTarget(sub, false);
    }
    // The old cues go and one new cue is made after the targets are in place, since the loop below
    // fills the streams this cue already has. The zero delay and fades let its values apply at
    // once.
    global->ClearCues();
    CCue* cue = global->AddCue(global->GetCountCue(), false, false);
    cue->SetDelay(CTime(), true);
    cue->SetFadeIn(CTime(), true);
    cue->SetFadeOut(CTime(), true);

    const CColour8 white(255, 255, 255, 255);
    for (unsigned i = 0; i < cue->GetCount(); ++i) {
        CCueStream* stream = cue->GetItem(i);
        auto set = [stream](TAttribute attribute, const CArg& value) {
            stream->Add(attribute, false)->SetArgument(value);
        };
        if (type == glFog) {
            set(atFog, CArg(1.0f));
            set(atDimmer, CArg(1.0f));
            continue;
        }
        set(atDimmer, CArg(1.0f));
        if (type == glStrobe) {
            set(atStrobeLinear, CArg(1.0f));
        } else {
            // Streams and targets share their index, so target i tells which fixture stream i
            // drives. A fixture without atColourRgb gets white on its three colour wheels instead.
            const CCueTarget* target = global->GetItemTarget(i);
            const CFixtureSub* sub = target != nullptr ? target->GetFixtureSub() : nullptr;
            if (sub != nullptr && sub->SupportsAttribute(atColourRgb)) {
                set(atColourRgb, CArg(white));
            } else {
                set(atColour1, CArg(white));
                set(atColour2, CArg(white));
                set(atColour3, CArg(white));
            }
        }
        set(atShutter, CArg(false));
        set(atGobo1, CArg(0u));
        set(atGobo2, CArg(0u));
        set(atGobo3, CArg(0u));
        set(atIris, CArg(0.0f));
    }
    Notify(ncGlobal);
    return created;
}

void CCueManager::Refresh(const CFixtureSub* sub) {
    for (CCuelist* cuelist : m_cuelists) {
        cuelist->Refresh(sub, false);
    }
}

// The globals are left out: RebuildGlobal gives their changes plain values, so they hold no
// reference to a palette.
void CCueManager::Release(const CPaletteChange* change) {
    if (change == nullptr) {
        return;
    }
    for (CCuelist* cuelist : m_cuelists) {
        cuelist->Release(change);
    }
}

void CCueManager::RefreshActionReferences() {
    for (CCuelist* cuelist : m_cuelists) {
        cuelist->RefreshActionReferences();
    }
}

void CCueManager::ReleaseAll() {
    for (CCuelist* cuelist : m_cuelists) {
        cuelist->ReleasePre();
    }
}

void CCueManager::Release(const CFixtureSub* sub) {
    // Scanning every target for each of thousands of subs would make a
    // clear of the patch quadratic.
    if (!m_subs_forgotten) {
        for (CCuelist* cuelist : m_cuelists) {
            cuelist->Release(sub);
        }
    }
    // The globals are told in any case, because ForgetSubsUntilClear lets go of the targets of the
    // listed cuelists only.
    for (CCuelist* global : {m_global_fog.get(), m_global_strobe.get(), m_global_blinder.get()}) {
        if (global != nullptr) {
            global->Release(sub);
        }
    }
}

void CCueManager::Release(const std::unordered_set<const CFixtureSub*>& subs) {
    if (!m_subs_forgotten) {
        for (CCuelist* cuelist : m_cuelists) {
            cuelist->Release(subs);
        }
    }
    for (CCuelist* global : {m_global_fog.get(), m_global_strobe.get(), m_global_blinder.get()}) {
        if (global != nullptr) {
            global->Release(subs);
        }
    }
}

void CCueManager::SetHasRunThisCycle(bool has_run) {
    for (CCuelist* global : {m_global_fog.get(), m_global_strobe.get(), m_global_blinder.get()}) {
        if (global != nullptr) {
            global->SetHasRunThisCycle(has_run);
        }
    }
    for (CCuelist* cuelist : m_cuelists) {
        cuelist->SetHasRunThisCycle(has_run);
    }
}

// Each child becomes one cuelist. Loading in pieces takes the same steps: LoadCuelist for each
// element, then EndLoad once.
void CCueManager::Load(TiXmlNode* section) {
    if (section == nullptr) {
        return;
    }
    bool any = false;
    for (TiXmlNode* child = section->FirstChild(); child != nullptr; child = child->NextSibling()) {
        LoadCuelist(child);
        any = true;
    }
    EndLoad(any);
}

void CCueManager::LoadCuelist(TiXmlNode* element) {
    // Made under a free label first and then filled by Load. Quiet, so that a large show does not
    // send a list report for each cuelist.
    Append(std::string(), true)->Load(element);
}

void CCueManager::EndLoad(bool any) {
    if (any) {
        Notify(ncList);
    }
    // Adding and loading may leave flags set, but a show just loaded has nothing to save.
    if (GetModified()) {
        SetModified(false);
    }
}

// Empties the list without destroying the cuelists, so that their deletion can be spread over
// several calls of DeleteDetached. Reports and removal from the system happen here, at once.
void CCueManager::DetachAll() {
    Notify(ncClear);
    if (!m_cuelists.empty()) {
        while (!m_cuelists.empty()) {
            // The cuelist's own removal report, at its place, as Clear sends it.
            CCuelist* last = m_cuelists.GetItem(m_cuelists.GetCount() - 1);
            // Sent while the cuelist is still in the list, as its place can no longer be found
            // once it is taken out. Working from the end leaves the places of the others
            // unchanged.
            last->Notify(ncRelease);
            for (unsigned i = 0; i < last->GetCountCue(); ++i) {
                m_context->root->RemoveFromSystem(last->GetItemCue(i));
            }
            m_context->root->RemoveFromSystem(last);
            m_detached.Add(m_cuelists.Take(m_cuelists.size() - 1));
        }
        Notify(ncList);
        MarkModified();
    }
    // The list is empty now, so no cuelist is left whose targets were forgotten, and Release must
    // reach the ones added next.
    m_subs_forgotten = false;
}

// Returns true once nothing is left, so the caller repeats it until then. The step tells RunWithin
// whether there is more to do; each step destroys one cuelist, so a large one can overrun the
// budget.
bool CCueManager::DeleteDetached(std::chrono::steady_clock::duration budget) {
    if (m_detached.empty()) {
        return true;
    }
    return !time_budget::RunWithin(budget, [this] {
        m_detached.RemoveAt(m_detached.size() - 1);
        return !m_detached.empty();
    });
}

// For a clear of the patch: all listed cuelists drop their targets in one pass, and Release then
// skips them for each sub. The flag holds until Clear or DetachAll. Targets added to a listed
// cuelist before that would not be told when their sub goes.
void CCueManager::ForgetSubsUntilClear() {
    for (CCuelist* cuelist : m_cuelists) {
        cuelist->ReleaseTargets();
    }
    m_subs_forgotten = true;
}

void CCueManager::Save(TiXmlElement* section) {
    if (section == nullptr) {
        return;
    }
    for (CCuelist* cuelist : m_cuelists) {
        auto* element = new TiXmlElement("cuelist");
        // LinkEndChild hands the element to the section, which deletes it; it must not be deleted
        // here.
        section->LinkEndChild(element);
        cuelist->Save(element);
    }
    // Saving in one go clears the modified state. Saving through SaveCuelistPart does not, so that
    // caller has to do it when finished.
    if (GetModified()) {
        SetModified(false);
    }
}

unsigned CCueManager::GetCuelistParts(unsigned index) const {
    const CCuelist* cuelist = GetItem(index);
    // Part 0 is the head and each cue is one more: 3 cues give 4 parts, and part 3 is the cue at
    // index 2. A missing cuelist counts as one part, for which SaveCuelistPart writes nothing.
    return cuelist != nullptr ? 1 + cuelist->GetCountCue() : 1;
}

void CCueManager::SaveCuelistPart(unsigned index, unsigned part, TiXmlElement* section) const {
    const CCuelist* cuelist = GetItem(index);
    if (section == nullptr || cuelist == nullptr) {
        return;
    }
    if (part == 0) {
        auto* element = new TiXmlElement("cuelist");
        section->LinkEndChild(element);
        cuelist->SaveHead(element);
        return;
    }
    // Cues go into the last cuelist element of the section, the one part 0 added. The parts of a
    // cuelist must therefore be saved in order and finished before the next one starts.
    TiXmlNode* element = section->LastChild("cuelist");
    cuelist->SaveCue(part - 1, element != nullptr ? element->ToElement() : nullptr);
}

// Destroys everything at once, including cuelists still waiting in m_detached. The globals stay.
void CCueManager::Clear() {
    m_detached.ClearReverse();
    Notify(ncClear);
    if (!m_cuelists.empty()) {
        DeleteAll();
    }
    m_subs_forgotten = false;
}

void CCueManager::DeleteAll() {
    m_cuelists.ClearReverse();
    Notify(ncList);
    MarkModified();
}

// The programmer's own streams take the values; its dashboard's modes decide
// whether a press on a playback loads, records or deletes.

void CCueManager::LoadCue(CProgrammer& programmer, const CCue* cue) {
    const CCuelist* cuelist = cue != nullptr ? cue->GetCuelist() : nullptr;
    if (cuelist == nullptr) {
        return;
    }
    for (unsigned i = 0; i < cue->GetCount(); ++i) {
        const CCueStream* source = cue->GetItem(i);
        const CCueTarget* target = cuelist->GetItemTarget(i);
        CFixtureSub* sub = target != nullptr ? target->GetFixtureSub() : nullptr;
        // A target whose fixture is not patched has nothing to hold values.
        if (source == nullptr || sub == nullptr) {
            continue;
        }
        CProgrammerStream* stream = programmer.GetOrAdd(sub);
        for (unsigned c = 0; c < source->GetCount(); ++c) {
            const CCueChange* change = source->GetItem(c);
            const int index = change->GetPaletteIndex();
            // -1 marks a change with a value of its own. Any other index refers to a palette, and
            // the programmer is given the palette's change rather than a copy of its value. If the
            // palette, its stream for this fixture or the attribute is not found, the change is
            // skipped.
            if (index == -1) {
                stream->AddOrOverwrite(change->GetAttribute(), change->GetArgument());
                continue;
            }
            const CPalette* palette =
                m_palettes != nullptr && index >= 0 ? m_palettes->GetItem(static_cast<unsigned>(index)) : nullptr;
            const CPaletteStream* from = palette != nullptr ? palette->GetBestItem(sub) : nullptr;
            const CPaletteChange* link = from != nullptr ? from->GetItemByAttribute(change->GetAttribute()) : nullptr;
            if (link != nullptr) {
                stream->Add(link);
            }
        }
    }
}

void CCueManager::LoadCue(CProgrammer& programmer, const CCuelist* cuelist, unsigned index) {
    if (cuelist != nullptr) {
        LoadCue(programmer, cuelist->GetItemCue(index));
    }
}

// True means the press was used up by the load mode. False means that the mode is off or the
// playback has no cuelist, and the mode then stays as it was.
bool CCueManager::LoadPlayback(CProgrammer& programmer, CPlayback* playback) {
    if (playback == nullptr || m_programmer_panel == nullptr || !m_programmer_panel->GetOn(dpbLoad)) {
        return false;
    }
    const CCuelist* cuelist = playback->GetCuelist();
    if (cuelist == nullptr) {
        return false;
    }
    const int current = cuelist->GetCueIndex();
    // Takes the current cue, or the last one when the index is outside the list: with 4 cues and
    // index -1, cue 3 is loaded. An empty cuelist loads nothing but still ends the mode.
    if (current >= 0 && static_cast<unsigned>(current) < cuelist->GetCountCue()) {
        LoadCue(programmer, cuelist, static_cast<unsigned>(current));
    } else if (cuelist->GetCountCue() > 0) {
        LoadCue(programmer, cuelist, cuelist->GetCountCue() - 1);
    }
    m_programmer_panel->Clear(dpbLoad);
    m_programmer_panel->Clear(dpbRecord);
    return true;
}

bool CCueManager::RecordPlayback(CProgrammer& programmer, CPlayback* playback) {
    if (playback == nullptr || m_programmer_panel == nullptr || !m_programmer_panel->GetOn(dpbRecord)) {
        return false;
    }
    if (programmer.Empty()) {
        playback->Refresh(false);
        playback->Update(false);
        return false;
    }
    // When no cuelist has the playback's label, a new one with a first cue is made and the
    // playback is given its label.
    if (GetItem(playback->GetLabel()) == nullptr) {
        const std::string label = CreateUniqueLabel();
        AddAndStore(label);
        playback->SetLabel(label, false);
        m_programmer_panel->Clear(dpbRecord);
        m_context->root->BeepSuccess();
    }
    playback->Refresh(false);
    playback->Update(false);
    return true;
}

// Each press takes away one cue from the end, and the cuelist goes with its last cue. With 2 cues,
// the first press leaves one; the second removes that cue and the cuelist and clears the playback.
// The mode ends after each press, so it has to be switched on again for the next.
bool CCueManager::DeletePlayback(CPlayback* playback) {
    if (playback == nullptr || m_programmer_panel == nullptr || !m_programmer_panel->GetOn(dpbKnockout)) {
        return false;
    }
    CCuelist* cuelist = GetItem(playback->GetLabel());
    if (cuelist != nullptr) {
        if (cuelist->GetCountCue() > 0) {
            cuelist->Remove(cuelist->GetItemCue(cuelist->GetCountCue() - 1));
        }
        // Checked after the removal, so a cuelist that had no cues to begin with is removed as
        // well. The pointer is invalid once Remove returns.
        if (cuelist->GetCountCue() == 0) {
            Remove(cuelist);
            playback->Clear();
        }
    } else {
        playback->SetLabel(std::string(), false);
    }
    m_programmer_panel->Clear(dpbKnockout);
    m_context->root->BeepNegative();
    return true;
}
