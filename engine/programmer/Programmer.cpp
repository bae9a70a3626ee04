/*
 * Holds the programmer's values as a list of streams, one per fixture sub in normal use, beside a
 * map from sub to stream for quick lookup. Commands enter through Receive and Process and end in
 * AddValue, SetAttribute, Remove or Clear, while wheel moves run through ForSelectedChanges, with
 * Turn and Push working out each new value. List and map must change together, so streams are
 * added through Add and leave through DestroyAt. DestroyAt reports nothing, and its callers send
 * the new count once the list is settled, except during teardown. The dashboard and cue helpers
 * arrive with SetManagers; until then wheel turns and pushes change no existing value, and cue and
 * playback calls do nothing.
 */
#include "engine/programmer/Programmer.h"

#include "app/PartCommands.h"
#include "base/AttributeDefault.h"
#include "engine/common/EngineRoot.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersWheel.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/programmer/ProgrammerChange.h"
#include "engine/programmer/ProgrammerContext.h"
#include "engine/programmer/ProgrammerCues.h"
#include "engine/programmer/ProgrammerPanel.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionFixture.h"

#include <algorithm>
#include <optional>

namespace {

// Range check to run before a command's number is cast to TAttribute. Both ends count: 0 and
// atParked pass, -1 does not.
bool IsAttribute(int number) {
    return number >= 0 && number <= atParked;
}

// Unsigned arguments only: a value of another type is no number here.
bool ReadUnsignedArg(const CArg& argument, unsigned& out) {
    // The type is tested before the read, and out stays untouched on failure, so callers must look
    // at the result first.
    if (argument.GetType() != arUnsigned) {
        return false;
    }
    out = argument.GetUnsigned();
    return true;
}

// The attributes that carry an FX value: their wheels move the FX size and
// keep the shape.
bool IsFx(TAttribute attribute) {
    return attribute == atShape || attribute == atIntensityFx || attribute == atIrisFx || attribute == atColourMixFx;
}

// The test is written as a negated "greater than" so that NaN, which fails every comparison, also
// ends at low instead of passing through.
float Limit(float value, float low, float high) {
    if (!(value > low)) {
        return low;
    }
    return value > high ? high : value;
}

CArg Float(const CArg& value, float step, float low) {
    return CArg(Limit(static_cast<float>(value) + step, low, 1.0f));
}

// Works on a copy of the FX and replaces just its size, so whatever else the FX holds goes back
// unchanged. The size is not limited here.
CArg FxSize(const CArg& value, float size) {
    CFx fx = value;
    fx.SetSize(size);
    return CArg(fx);
}

// Blades 0 to 7 have their own accessor, and any other number reads the rotation. Callers let
// through wheels up to 8, which makes wheel 8 the rotation wheel.
float GetBlade(const CFrame& frame, unsigned blade) {
    switch (blade) {
    case 0:
        return frame.Get0();
    case 1:
        return frame.Get1();
    case 2:
        return frame.Get2();
    case 3:
        return frame.Get3();
    case 4:
        return frame.Get4();
    case 5:
        return frame.Get5();
    case 6:
        return frame.Get6();
    case 7:
        return frame.Get7();
    default:
        return frame.GetRota();
    }
}

// Must use the same numbering as GetBlade, because Turn reads a blade, adds the step and writes it
// back under the same number.
void SetBlade(CFrame& frame, unsigned blade, float value) {
    switch (blade) {
    case 0:
        frame.Set0(value);
        break;
    case 1:
        frame.Set1(value);
        break;
    case 2:
        frame.Set2(value);
        break;
    case 3:
        frame.Set3(value);
        break;
    case 4:
        frame.Set4(value);
        break;
    case 5:
        frame.Set5(value);
        break;
    case 6:
        frame.Set6(value);
        break;
    case 7:
        frame.Set7(value);
        break;
    default:
        frame.SetRota(value);
        break;
    }
}

// Colourmix wheels 0 to 6 are the red, green, blue, cold white, warm white,
// amber and UV channels; 7 to 9 cyan, magenta and yellow.
float GetMixWheelLevel(const CColour16& colour, unsigned wheel) {
    switch (wheel) {
    case 0:
        return colour.GetFloatRed();
    case 1:
        return colour.GetFloatGreen();
    case 2:
        return colour.GetFloatBlue();
    case 3:
        return colour.GetFloatCold();
    case 4:
        return colour.GetFloatWarm();
    case 5:
        return colour.GetFloatAmber();
    case 6:
        return colour.GetFloatUv();
    case 7:
        return colour.GetFloatCyan();
    case 8:
        return colour.GetFloatMagenta();
    default:
        return colour.GetFloatYellow();
    }
}

// Mirror of GetMixWheelLevel: Turn reads and writes one wheel through the pair, so a channel that
// moves in one switch has to move in the other.
void SetMixWheelLevel(CColour16& colour, unsigned wheel, float value) {
    switch (wheel) {
    case 0:
        colour.SetRed(value);
        break;
    case 1:
        colour.SetGreen(value);
        break;
    case 2:
        colour.SetBlue(value);
        break;
    case 3:
        colour.SetCold(value);
        break;
    case 4:
        colour.SetWarm(value);
        break;
    case 5:
        colour.SetAmber(value);
        break;
    case 6:
        colour.SetUv(value);
        break;
    case 7:
        colour.SetCyan(value);
        break;
    case 8:
        colour.SetMagenta(value);
        break;
    default:
        colour.SetYellow(value);
        break;
    }
}

// Null when the fixture's personality has no wheel for the attribute; the callers below test for
// it.
CPersWheel* WheelOf(const CFixtureSub& sub, TAttribute attribute) {
    return sub.GetPersonality().GetItemWheelAttribute(attribute);
}

// One slot on from the slot whose value is the current one; no wrap.
std::optional<CArg> StepSlotByValue(const CFixtureSub& sub, TAttribute attribute, const CArg& value, int direction,
                                    bool one_when_unmatched) {
    const CPersWheel* wheel = WheelOf(sub, attribute);
    if (wheel == nullptr) {
        return std::nullopt;
    }
    const CPersSlot* slot = wheel->GetItemSlotArgument(value);
    if (slot == nullptr) {
        // A value that matches no slot gives the caller either a starting point of 1 or nothing at
        // all. Without a wheel the answer is nothing in both cases.
        if (one_when_unmatched) {
            return CArg(1u);
        }
        return std::nullopt;
    }
    const CPersSlot* next = wheel->GetItemSlot(static_cast<unsigned>(slot->GetIndex() + direction));
    if (next == nullptr) {
        return std::nullopt;
    }
    return next->GetArgument();
}

// Here the value is itself the slot number, where StepSlotByValue has to search for the slot that
// carries the value. From 3 with direction 1 the result is 4, provided the wheel has a slot 4;
// otherwise the value stays.
std::optional<CArg> StepSlotByIndex(const CFixtureSub& sub, TAttribute attribute, const CArg& value, int direction) {
    const CPersWheel* wheel = WheelOf(sub, attribute);
    const unsigned next = value.GetUnsigned() + static_cast<unsigned>(direction);
    if (wheel == nullptr || wheel->GetItemSlot(next) == nullptr) {
        return std::nullopt;
    }
    return CArg(next);
}

// Attributes whose value is a slot number. Turn steps them by whole slots and Push sends them to
// an unsigned 0.
bool IsGobo(TAttribute attribute) {
    return attribute == atGobo1 || attribute == atGobo2 || attribute == atGobo3;
}

// Attributes that run from -1 to 1, so Turn gives them the lower limit -1 instead of 0.
bool IsGoboRotation(TAttribute attribute) {
    return attribute == atGobo1Rotation || attribute == atGobo2Rotation || attribute == atGobo3Rotation;
}

// Attributes whose value is compared with the arguments of the wheel's slots, so both Turn and
// Push need the personality to find a new one.
bool IsColourFix(TAttribute attribute) {
    return attribute == atColour1 || attribute == atColour2 || attribute == atColour3;
}

// The turned value, or nothing when the value stays as it is.
std::optional<CArg> Turn(TProgrammerPage page, unsigned wheel, TAttribute attribute, const CFixtureSub& sub,
                         const CArg& value, float step, int direction) {
    // Without a dashboard the page is ppNone, which ends here. ForSelectedChanges may by then have
    // added the change with its default value, and that one stays.
    if (page < ppBeam || page >= ppNone) {
        return std::nullopt;
    }
    // Has to come before the page switch: an FX attribute can share a page with positions or
    // colours, as atShape does with atPosition, and would otherwise be converted to a coordinate
    // or colour.
    if (IsFx(attribute)) {
        return FxSize(value, static_cast<CFx>(value).GetSize() + step);
    }
    switch (page) {
    case ppPosition:
        // The wheel number picks the axis, X for 0 and Y for 1. The sum is not limited here.
        if (wheel == 0 || wheel == 1) {
            CCoordinate c = value;
            if (wheel == 0) {
                c.SetX(c.GetX() + step);
            } else {
                c.SetY(c.GetY() + step);
            }
            return CArg(c);
        }
        // A position on another wheel has no float to move.
        if (attribute == atPosition) {
            return std::nullopt;
        }
        return Float(value, step, 0.0f);
    case ppColourmix:
        // Adds the step to the one channel the wheel stands for and writes it back into a copy of
        // colour 0. At a red level of 0.50, one coarse step on wheel 0 asks for 0.51.
        if (wheel <= 9) {
            CColour16 colour = value.GetColour(0);
            SetMixWheelLevel(colour, wheel, GetMixWheelLevel(colour, wheel) + step);
            return CArg(colour);
        }
        // Other wheels still return a value, so the change is written again with colour 0 of its
        // argument.
        return CArg(value.GetColour(0));
    case ppColourfix:
        if (IsColourFix(attribute)) {
            return StepSlotByValue(sub, attribute, value, direction, false);
        }
        return Float(value, step, 0.0f);
    case ppGobo:
        if (IsGobo(attribute)) {
            return StepSlotByIndex(sub, attribute, value, direction);
        }
        if (IsGoboRotation(attribute)) {
            return Float(value, step, -1.0f);
        }
        return Float(value, step, 0.0f);
    case ppMisc:
        // A prism or macro value that matches no slot jumps to 1, whichever way the wheel turns.
        if (attribute == atPrism || attribute == atMacro) {
            return StepSlotByValue(sub, attribute, value, direction, true);
        }
        if (attribute == atPrismRotation || attribute == atBarrel) {
            return Float(value, step, -1.0f);
        }
        return Float(value, step, 0.0f);
    case ppFrame: {
        CFrame frame = value;
        // Wheels above 8 leave the frame as it is, but the value is still returned and set again.
        if (wheel <= 8) {
            SetBlade(frame, wheel, GetBlade(frame, wheel) + step);
        }
        return CArg(frame);
    }
    default:
        return Float(value, step, 0.0f);
    }
}

// The pushed value, or nothing when the value stays as it is.
std::optional<CArg> Push(TProgrammerPage page, unsigned wheel, TAttribute attribute, const CFixtureSub& sub,
                         const CArg& value) {
    // Same page limits as Turn, so a wheel that does nothing when turned does nothing when pushed.
    if (page < ppBeam || page >= ppNone) {
        return std::nullopt;
    }
    // A push sets the size to 0 and keeps the shape, so a later turn brings the same FX back from
    // nothing.
    if (IsFx(attribute)) {
        return FxSize(value, 0.0f);
    }
    switch (page) {
    case ppPosition: {
        // Speed is a plain float, so it is answered before the value is read as a coordinate,
        // whichever wheel was pushed.
        if (attribute == atSpeed) {
            return CArg(0.0f);
        }
        CCoordinate c = value;
        if (wheel == 0) {
            c.SetX(0.0f);
        } else if (wheel == 1) {
            c.SetY(0.0f);
        }
        return CArg(c);
    }
    case ppColourmix: {
        // The reduction to 8-bit red, green, blue and alpha drops the white,
        // amber and UV channels.
        CColour8 colour(value.GetColour(0));
        // Wheels 3 to 6 have no branch, since the 8-bit colour has no channel for them; pushing
        // one still returns the reduced colour.
        if (wheel == 0) {
            colour.SetRed(0u);
        } else if (wheel == 1) {
            colour.SetGreen(0u);
        } else if (wheel == 2) {
            colour.SetBlue(0u);
        } else if (wheel == 7) {
            colour.SetCyan(0u);
        } else if (wheel == 8) {
            colour.SetMagenta(0u);
        } else if (wheel == 9) {
            colour.SetYellow(0u);
        }
        return CArg(colour);
    }
    case ppColourfix:
        if (IsColourFix(attribute)) {
            // The rest position of a colour wheel is whatever its first slot carries, not a fixed
            // number. Without a wheel or a first slot the value stays as it is.
            const CPersWheel* persWheel = WheelOf(sub, attribute);
            const CPersSlot* first = persWheel != nullptr ? persWheel->GetItemSlot(0u) : nullptr;
            if (first == nullptr) {
                return std::nullopt;
            }
            return first->GetArgument();
        }
        return CArg(0.0f);
    case ppGobo:
        // Gobos take an unsigned 0 because StepSlotByIndex reads the value back as an unsigned
        // slot number. Rotations take 0.0, the middle of their range from -1 to 1.
        return IsGobo(attribute) ? CArg(0u) : CArg(0.0f);
    case ppMisc:
        // The || binds tighter than the ?:, so both prism and macro get the unsigned 0 and the
        // rest of the page the float.
        return attribute == atPrism || attribute == atMacro ? CArg(0u) : CArg(0.0f);
    case ppFrame: {
        CFrame frame = value;
        if (wheel <= 8) {
            SetBlade(frame, wheel, 0.0f);
        }
        return CArg(frame);
    }
    default:
        return CArg(0.0f);
    }
}

} // namespace

// Keeps the address of the context, which must therefore outlive the programmer. The page sets
// order themselves by attribute value, so the order in the lists below carries no meaning. ppNone
// gets no attributes, and GetPageAttributes uses it as the empty answer.
CProgrammer::CProgrammer(const SProgrammerContext& context, CFixtureManager* fixtures, CSelectionFixture* selection)
    : CEnginePart(context.root, TCmdRecepient::Programmer), m_context(&context), m_fixtures(fixtures),
      m_selection(selection) {
    m_pages[ppBeam] = {atDimmer, atIntensityFx, atShutter,      atIris,        atFocus,
                       atZoom,   atFrost,       atStrobeLinear, atStrobePulse, atStrobeRandom};
    m_pages[ppPosition] = {atPosition, atShape, atSpeed};
    m_pages[ppColourmix] = {atColourRgb, atColourMixFx, atColourCmy};
    m_pages[ppColourfix] = {atColour1,       atColour2,       atColour3,       atColour1Scroll,
                            atColour2Scroll, atColour3Scroll, atColour1Random, atColour2Random};
    m_pages[ppGobo] = {atGobo1,         atGobo1Rotation, atGobo2,     atGobo2Rotation, atGobo3,
                       atGobo3Rotation, atGoboScroll,    atGoboIndex, atGoboShake};
    // Counts through the enum, so atCustom1 to atCustom8 must stay consecutive.
    for (int a = atCustom1; a <= atCustom8; ++a) {
        m_pages[ppCustom].insert(static_cast<TAttribute>(a));
    }
    m_pages[ppMisc] = {atPrism, atPrismScroll, atPrismRotation, atPrismIndex, atLampOn, atLampOff, atReset,
                       atFog,   atLad,         atStandAlone,    atDisplay,    atBarrel, atMacro};
    m_pages[ppFrame] = {atFrame};
}

// The release notice goes out first, while the streams still exist. They are then taken from the
// back, which shifts no other stream, and without a count report for each.
CProgrammer::~CProgrammer() {
    Notify(ncRelease);
    while (!m_streams.empty()) {
        DestroyAt(m_streams.size() - 1);
    }
}

// Reads the helpers from the context, so the context must hold them by the time this is called.
// Before that, both pointers fail the null tests in the methods that use them.
void CProgrammer::SetManagers() {
    m_dashboard = m_context->programmer_panel;
    m_cues = m_context->cues;
}

// The streams go first because they were created with m_fixtures and should end while it is still
// set. Afterwards the null tests in the other methods turn selection, cue and lookup calls into
// no-ops.
void CProgrammer::ClearManagers() {
    while (!m_streams.empty()) {
        DestroyAt(m_streams.size() - 1);
    }
    m_fixtures = nullptr;
    m_cues = nullptr;
    m_selection = nullptr;
    m_dashboard = nullptr;
}

// Walks backwards so that removing stream i moves only streams already visited. A stream marked
// for deletion is removed instead of getting its clock, so its last tick is not run.
void CProgrammer::OnClock(float delta) {
    for (size_t i = m_streams.size(); i-- > 0;) {
        CProgrammerStream* stream = m_streams[i];
        if (stream->GetDeleteMe()) {
            Remove(stream);
        } else {
            stream->OnClock(delta);
        }
    }
}

// ---------------------------------------------------------------- streams

CProgrammerStream* CProgrammer::GetItem(unsigned index) const {
    return m_streams.GetItem(index);
}

// Answers from the map, without a search. If a sub has several streams, this is the one that comes
// first in the list.
CProgrammerStream* CProgrammer::GetItem(const CFixtureSub* sub) const {
    const auto found = m_by_sub.find(sub);
    return found != m_by_sub.end() ? found->second : nullptr;
}

int CProgrammer::IndexOf(const CProgrammerStream* stream) const {
    // A stream being destroyed has m_held cleared by DestroyAt and gets -1 here, without a search
    // of the list.
    if (stream == nullptr || !stream->m_held || m_streams.empty()) {
        return -1;
    }
    // Every report of a stream asks for its position: the hint makes that
    // constant while the list does not change, and removals only move
    // streams towards the front.
    size_t i = std::min(stream->m_index_hint, m_streams.size() - 1);
    // Searches from the hint towards the front. If the hint is 5 and two streams before it have
    // gone, the stream is found at 3 after three looks, and 3 becomes the new hint.
    for (;; --i) {
        if (m_streams[i] == stream) {
            stream->m_index_hint = i;
            return static_cast<int>(i);
        }
        if (i == 0) {
            break;
        }
    }
    // Second pass for a stream that lies behind its hint. Together the two loops visit each
    // position once, so -1 means that the stream is not in the list.
    for (i = std::min(stream->m_index_hint, m_streams.size() - 1) + 1; i < m_streams.size(); ++i) {
        if (m_streams[i] == stream) {
            stream->m_index_hint = i;
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CProgrammer::IndexOf(const CFixtureSub* sub) const {
    const CProgrammerStream* stream = GetItem(sub);
    return stream != nullptr ? IndexOf(stream) : -1;
}

// Does not look for an existing stream of the sub; GetOrAdd is the call that avoids a second one.
// The count is reported last, when both list and map know the stream.
CProgrammerStream* CProgrammer::Add(CFixtureSub* sub) {
    CProgrammerStream* stream = m_streams.Add(std::make_unique<CProgrammerStream>(this, m_fixtures, sub, m_blind));
    // Set before Map, which may ask IndexOf for the position; the new stream is then found at the
    // first look.
    stream->m_index_hint = m_streams.size() - 1;
    Map(stream);
    UpdateProxy(TCmdCommand::GetCount, CArg(GetCount()));
    return stream;
}

CProgrammerStream* CProgrammer::GetOrAdd(CFixtureSub* sub) {
    CProgrammerStream* stream = GetItem(sub);
    return stream != nullptr ? stream : Add(sub);
}

// Takes a whole set of subs in one pass and reports the count once at the end, however many
// streams went. Nothing is reported if none matched.
void CProgrammer::Release(const std::unordered_set<const CFixtureSub*>& subs) {
    bool released = false;
    for (size_t i = m_streams.size(); i-- > 0;) {
        if (subs.count(m_streams[i]->GetFixtureSub()) != 0) {
            DestroyAt(i);
            released = true;
        }
    }
    if (released) {
        UpdateProxy(TCmdCommand::GetCount, CArg(GetCount()));
    }
}

void CProgrammer::DestroyAt(size_t index) {
    // Out of the list and the map before it goes, so that it reports no index.
    std::unique_ptr<CProgrammerStream> stream = m_streams.Take(index);
    // From here on IndexOf answers -1 for the stream, also during its destructor. The stream
    // itself is freed when this method returns, after Unmap has used it.
    stream->m_held = false;
    Unmap(stream.get(), stream->GetFixtureSub());
}

// The map keeps the first stream of each sub in list order; further streams
// of a sub, which only a direct Add makes, are counted as shadowed.
void CProgrammer::Map(CProgrammerStream* stream) {
    // emplace leaves an existing entry alone, so added tells whether this is the sub's first
    // stream.
    const auto [at, added] = m_by_sub.emplace(stream->GetFixtureSub(), stream);
    if (added) {
        return;
    }
    ++m_shadowed;
    // A stream from Add is last in the list and stays shadowed, but one that moved to this sub may
    // stand earlier. If the map holds the stream at 4 and the one at 2 arrives, the entry changes
    // to 2 and the one at 4 becomes the shadowed one. The count is right either way.
    if (IndexOf(at->second) > IndexOf(stream)) {
        at->second = stream;
    }
}

// The sub is passed separately because a moved stream already answers with its new sub, while the
// entry to drop is under the old one.
void CProgrammer::Unmap(const CProgrammerStream* stream, const CFixtureSub* sub) {
    const auto found = m_by_sub.find(sub);
    // The map names another stream or none, so this one was shadowed: only the count drops and the
    // entry stays.
    if (found == m_by_sub.end() || found->second != stream) {
        if (m_shadowed > 0) {
            --m_shadowed;
        }
        return;
    }
    m_by_sub.erase(found);
    // With no shadowed streams nobody can take over the entry, which spares the usual removal a
    // walk through the list.
    if (m_shadowed == 0) {
        return;
    }
    // The first remaining stream of the sub in list order takes the entry and stops being
    // shadowed. The stream itself is skipped because on a move it is still in the list.
    for (CProgrammerStream* other : m_streams) {
        if (other != stream && other->GetFixtureSub() == sub) {
            m_by_sub.emplace(sub, other);
            --m_shadowed;
            return;
        }
    }
}

// Called with the sub the stream had before. A stream outside the list is ignored: during Add it
// is mapped later, and during DestroyAt it is unmapped there. Unmap must come before Map, so that
// the old entry is settled before the new one is made.
void CProgrammer::OnStreamMoved(CProgrammerStream* stream, const CFixtureSub* old) {
    if (IndexOf(stream) < 0) {
        return;
    }
    Unmap(stream, old);
    Map(stream);
}

// Null and streams not in the list give -1 and are ignored, so callers can pass the result of
// GetItem without testing it. The pointer is dead after the call.
void CProgrammer::Remove(CProgrammerStream* stream) {
    const int index = IndexOf(stream);
    if (index < 0) {
        return;
    }
    DestroyAt(static_cast<size_t>(index));
    UpdateProxy(TCmdCommand::GetCount, CArg(GetCount()));
}

// ---------------------------------------------------------------- queries

bool CProgrammer::Contains(const CFixtureSub* sub, TAttribute attribute) const {
    const CProgrammerStream* stream = GetItem(sub);
    return stream != nullptr && stream->Contains(attribute);
}

bool CProgrammer::Contains(const std::vector<CFixtureSub*>& subs) const {
    for (const CFixtureSub* sub : subs) {
        if (GetItem(sub) != nullptr) {
            return true;
        }
    }
    return false;
}

// The selection is read in place: the dashboard asks once per page on every
// refresh, and a copy of a large selection each time was nearly all that
// the page buttons cost.
template <class TTest> bool CProgrammer::AnySelected(TTest&& test) const {
    if (m_selection == nullptr) {
        return false;
    }
    const unsigned count = m_selection->GetCount();
    for (unsigned i = 0; i < count; ++i) {
        if (test(m_selection->GetItemFixtureSub(i))) {
            return true;
        }
    }
    return false;
}

bool CProgrammer::ContainsSelection() const {
    return AnySelected([this](const CFixtureSub* sub) { return GetItem(sub) != nullptr; });
}

bool CProgrammer::ContainsSelection(TAttribute attribute) const {
    return AnySelected([this, attribute](const CFixtureSub* sub) { return Contains(sub, attribute); });
}

bool CProgrammer::ContainsSelection(TProgrammerPage page) const {
    // Fetched once, outside the test that runs for each selected sub. An unknown page gives the
    // empty set, and the answer is then false.
    const std::set<TAttribute>& attributes = GetPageAttributes(page);
    return AnySelected([this, &attributes](const CFixtureSub* sub) {
        const CProgrammerStream* stream = GetItem(sub);
        if (stream == nullptr) {
            return false;
        }
        for (unsigned c = 0; c < stream->GetCount(); ++c) {
            if (attributes.count(stream->GetItem(c)->GetAttribute()) != 0) {
                return true;
            }
        }
        return false;
    });
}

// Looks through all streams, selected or not, and takes the value of the first in list order that
// holds the attribute. An empty argument means that none does.
CArg CProgrammer::GetValue(TAttribute attribute) const {
    for (const CProgrammerStream* stream : m_streams) {
        if (const CProgrammerChange* change = stream->GetItem(attribute)) {
            return change->GetArgument();
        }
    }
    return CArg();
}

// Returns a reference in every case: an out-of-range page gets the set of ppNone, which is empty,
// so clearing such a page does nothing.
const std::set<TAttribute>& CProgrammer::GetPageAttributes(TProgrammerPage page) const {
    if (page < ppBeam || page > ppNone) {
        return m_pages[ppNone];
    }
    return m_pages[page];
}

// ---------------------------------------------------------------- setting

void CProgrammer::SetAttribute(const CFixtureSub* sub, TAttribute attribute, const CArg& value) {
    // Tested here as well as in AddValue, because an existing stream gets the value directly
    // below.
    if (sub == nullptr || !sub->SupportsAttribute(attribute)) {
        return;
    }
    if (CProgrammerStream* stream = GetItem(sub)) {
        stream->SetAttribute(attribute, value);
        return;
    }
    // A new stream takes the road of the GUI's commands.
    CCmdItem item(TCmdRecepient::Programmer);
    item.SetIndex(attribute);
    item.SetArgument1(value);
    // A sub with a parent is a cell and needs two numbers. Cell 2 of fixture 5 becomes AddSub with
    // 5 and 2, which FindSub resolves to the same cell; a sub without a parent is the fixture
    // itself and uses Add with its own index.
    if (const CFixture* parent = sub->GetParent()) {
        item.SetCommand(TCmdCommand::AddSub);
        item.SetIndexSub(parent->GetIndex());
        item.SetIndexSubSub(sub->GetIndex());
    } else {
        item.SetCommand(TCmdCommand::Add);
        item.SetIndexSub(sub->GetIndex());
    }
    Process(item);
}

// Goes over the selection by position; subs that lack the attribute are skipped in SetAttribute.
void CProgrammer::SetValue(TAttribute attribute, const CArg& value) {
    if (m_selection == nullptr) {
        return;
    }
    const unsigned count = m_selection->GetCount();
    for (unsigned i = 0; i < count; ++i) {
        SetAttribute(m_selection->GetItemFixtureSub(i), attribute, value);
    }
}

// Shared walk of the wheel calls, which must have checked m_selection for null. newValue gets the
// sub and its current change, and returns the new value or nothing to leave it.
template <class TNewValue> void CProgrammer::ForSelectedChanges(TAttribute attribute, TNewValue&& newValue) {
    const unsigned count = m_selection->GetCount();
    for (unsigned i = 0; i < count; ++i) {
        CFixtureSub* sub = m_selection->GetItemFixtureSub(i);
        if (sub == nullptr || !sub->SupportsAttribute(attribute)) {
            continue;
        }
        CProgrammerStream* stream = GetOrAdd(sub);
        CProgrammerChange* change = stream->GetItem(attribute);
        // A wheel needs a value to start from, so a missing change is added with the default for
        // the fixture's personality class. It stays in the programmer even if newValue then
        // returns nothing.
        if (change == nullptr) {
            CArg initial;
            GetDefault(sub->GetPersonality().GetClass(), attribute, initial);
            change = stream->Add(attribute, initial);
        }
        if (const std::optional<CArg> value = newValue(*sub, *change)) {
            change->SetArgument(*value);
        }
    }
}

void CProgrammer::IncrementWheel(unsigned wheel, TAttribute attribute, int steps, bool fine) {
    if (m_selection == nullptr) {
        return;
    }
    // One step is 0.01, or 0.001 when fine: 5 coarse steps add 0.05.
    float step = static_cast<float>(steps) * 0.01f;
    if (fine) {
        step /= 10.0f;
    }
    // Slot attributes use the sign alone, so 5 steps at once move one slot, and fine makes no
    // difference to them.
    const int direction = step > 0.0f ? 1 : -1;
    // The page decides how Turn reads the value, so the same wheel number means another channel or
    // axis on another page.
    const TProgrammerPage page = m_dashboard != nullptr ? m_dashboard->GetPage() : ppNone;
    ForSelectedChanges(attribute, [&](const CFixtureSub& sub, CProgrammerChange& change) {
        return Turn(page, wheel, attribute, sub, change.GetArgument(), step, direction);
    });
}

// Same walk as IncrementWheel, so a push also adds a missing change before Push decides on the
// value.
void CProgrammer::PushWheel(unsigned wheel, TAttribute attribute) {
    if (m_selection == nullptr) {
        return;
    }
    const TProgrammerPage page = m_dashboard != nullptr ? m_dashboard->GetPage() : ppNone;
    ForSelectedChanges(attribute, [&](const CFixtureSub& sub, CProgrammerChange& change) {
        return Push(page, wheel, attribute, sub, change.GetArgument());
    });
}

void CProgrammer::FlipPosition() {
    if (m_selection == nullptr) {
        return;
    }
    const unsigned count = m_selection->GetCount();
    for (unsigned i = 0; i < count; ++i) {
        const CFixtureSub* sub = m_selection->GetItemFixtureSub(i);
        // Looks up without adding: a sub with no position in the programmer is left alone. The sub
        // does the flip itself, from the current position.
        const CProgrammerStream* stream = sub != nullptr ? GetItem(sub) : nullptr;
        CProgrammerChange* change = stream != nullptr ? stream->GetItem(atPosition) : nullptr;
        if (change != nullptr) {
            change->SetArgument(CArg(sub->GetFlipPosition(change->GetArgument())));
        }
    }
}

// The flag is stored as well as handed out, because Add passes it to streams made later.
void CProgrammer::SetBlind(bool blind) {
    m_blind = blind;
    for (CProgrammerStream* stream : m_streams) {
        stream->SetBlind(blind);
    }
}

// ---------------------------------------------------------------- loading

void CProgrammer::Load(const CPalette* palette) {
    if (palette == nullptr || m_selection == nullptr) {
        return;
    }
    const unsigned count = m_selection->GetCount();
    for (unsigned i = 0; i < count; ++i) {
        CFixtureSub* sub = m_selection->GetItemFixtureSub(i);
        const CPaletteStream* source = sub != nullptr ? palette->GetBestItem(sub) : nullptr;
        // Tested before GetOrAdd, so that a sub the palette has nothing for does not get an empty
        // stream.
        if (source == nullptr) {
            continue;
        }
        CProgrammerStream* stream = GetOrAdd(sub);
        for (unsigned c = 0; c < source->GetCount(); ++c) {
            // Hands over the palette's change itself, not just its value. Release with a
            // CPaletteChange is the matching call to the streams about such a change.
            stream->Add(source->GetItem(c));
        }
    }
}

void CProgrammer::Load(const CCue* cue) {
    // The cue helper does the work and gets this programmer to fill. Without it the call does
    // nothing; the playback calls below return false.
    if (m_cues != nullptr) {
        m_cues->LoadCue(*this, cue);
    }
}

void CProgrammer::Load(const CCuelist* cuelist, unsigned index) {
    if (m_cues != nullptr) {
        m_cues->LoadCue(*this, cuelist, index);
    }
}

bool CProgrammer::Load(CPlayback* playback) {
    return m_cues != nullptr && m_cues->LoadPlayback(*this, playback);
}

// ---------------------------------------------------------------- recording

bool CProgrammer::Record(CPlayback* playback) {
    return m_cues != nullptr && m_cues->RecordPlayback(*this, playback);
}

bool CProgrammer::Delete(CPlayback* playback) {
    return m_cues != nullptr && m_cues->DeletePlayback(playback);
}

// ---------------------------------------------------------------- clearing

void CProgrammer::Clear() {
    // Works in two stages: while a selected sub has a stream, only the selection is cleared, and
    // the next call clears the rest.
    if (ContainsSelection()) {
        ClearSelection();
        return;
    }
    if (m_streams.empty()) {
        return;
    }
    // DestroyAt instead of Remove, so that a single count of 0 is reported instead of one report
    // per stream.
    while (!m_streams.empty()) {
        DestroyAt(m_streams.size() - 1);
    }
    UpdateProxy(TCmdCommand::GetCount, CArg(0u));
}

// Two calls cover both stages. With 5 streams of which 2 are selected, the first removes the 2 and
// the second the other 3; with nothing selected, the first empties the list and the second returns
// early.
void CProgrammer::Reset() {
    Clear();
    Clear();
}

// Both walk the list from the end, so that removals leave the positions of
// the streams still to visit as they are.
void CProgrammer::ClearSelection() {
    if (m_selection == nullptr) {
        return;
    }
    for (size_t i = m_streams.size(); i-- > 0;) {
        // Remove sends a report on each pass, so the position is compared with the current size
        // before it is used again.
        if (i < m_streams.size() && m_selection->IsSelected(m_streams[i]->GetFixtureSub())) {
            Remove(m_streams[i]);
        }
    }
}

void CProgrammer::Clear(TAttribute attribute) {
    if (m_selection == nullptr) {
        return;
    }
    // No change holds the parked attribute: the GUI sends it to mean all of them.
    if (attribute == atParked) {
        ClearSelection();
        return;
    }
    for (size_t i = m_streams.size(); i-- > 0;) {
        if (i >= m_streams.size()) {
            continue;
        }
        CProgrammerStream* stream = m_streams[i];
        if (!m_selection->IsSelected(stream->GetFixtureSub())) {
            continue;
        }
        stream->Remove(attribute);
        // A stream without changes has no purpose left, and keeping it would make
        // ContainsSelection true for a sub that holds no values.
        if (stream->GetCount() == 0) {
            Remove(stream);
        }
    }
}

void CProgrammer::Clear(TProgrammerPage page) {
    ClearAttribute(GetPageAttributes(page));
}

// Makes one pass over the streams for each attribute. A stream goes in the pass that takes its
// last change.
void CProgrammer::ClearAttribute(const std::set<TAttribute>& attributes) {
    for (TAttribute attribute : attributes) {
        Clear(attribute);
    }
}

// Null means every stream. Unlike the clear methods this does not look at the selection.
void CProgrammer::Release(const CFixtureSub* sub) {
    const unsigned before = GetCount();
    for (size_t i = m_streams.size(); i-- > 0;) {
        if (sub == nullptr || m_streams[i]->GetFixtureSub() == sub) {
            DestroyAt(i);
        }
    }
    // The mirror would keep a stream without a cell until the next report.
    if (GetCount() != before) {
        UpdateProxy(TCmdCommand::GetCount, CArg(GetCount()));
    }
}

void CProgrammer::Release(const CPaletteChange* change) {
    for (CProgrammerStream* stream : m_streams) {
        stream->Release(change);
    }
}

// ---------------------------------------------------------------- messages

void CProgrammer::UpdateProxy(TCmdCommand command, const CArg& argument) {
    // The dashboard is marked after the report, so every count change sent from this class also
    // refreshes the page display.
    CEnginePart::UpdateProxy(command, argument);
    UpdateProgrammerInformation();
}

void CProgrammer::UpdateProgrammerInformation() {
    if (m_dashboard != nullptr) {
        m_dashboard->InvalidateProgrammer();
    }
}

// Sends the code upwards as an unsigned argument, then marks the dashboard.
void CProgrammer::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::Programmer, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
    UpdateProgrammerInformation();
}

void CProgrammer::StartNewSelection() {
    if (m_selection != nullptr) {
        m_selection->StartNew();
    }
}

// Resolves the numbers of a command to a sub. Cell -1 with fall_back gives the fixture itself; a
// cell number the fixture lacks gives the fixture with fall_back and null without it. Negative or
// unknown fixture numbers give null.
CFixtureSub* CProgrammer::FindSub(int fixture, int cell, bool fall_back) const {
    if (m_fixtures == nullptr || fixture < 0) {
        return nullptr;
    }
    CFixture* main = m_fixtures->GetItem(static_cast<unsigned>(fixture));
    if (main == nullptr) {
        return nullptr;
    }
    CFixtureSub* found = cell >= 0 ? main->GetItem(static_cast<unsigned>(cell)) : nullptr;
    if (found == nullptr && fall_back) {
        return main;
    }
    return found;
}

// Stores the values of the fixture's cells so that Refresh can give them back to new cells. The
// fixture's own stream is left out, and a new call drops whatever an earlier one kept.
void CProgrammer::KeepCells(const CFixtureSub* fixture) {
    m_kept.clear();
    for (const CProgrammerStream* stream : m_streams) {
        const CFixtureSub* sub = stream->GetFixtureSub();
        if (sub == nullptr || sub == fixture || sub->GetParent() != fixture) {
            continue;
        }
        std::vector<std::pair<TAttribute, CArg>> values;
        for (unsigned i = 0; i < stream->GetCount(); ++i) {
            const CProgrammerChange* change = stream->GetItem(i);
            values.emplace_back(change->GetAttribute(), change->GetArgument());
        }
        // Kept under the label and not the pointer, because the label is what Refresh can match on
        // a different sub object.
        m_kept.emplace_back(sub->GetLabel(), std::move(values));
    }
}

void CProgrammer::Refresh(const CFixtureSub* sub) {
    if (m_kept.empty() || sub == nullptr || m_fixtures == nullptr) {
        return;
    }
    for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept) {
        // The label has to match and the fixture manager must also resolve it to this very sub.
        // With two subs of the same label, only the one the manager finds receives the values.
        CFixtureSub* cell = kept->first == sub->GetLabel() ? m_fixtures->GetItemAll(kept->first) : nullptr;
        if (cell == sub) {
            for (const auto& [attribute, value] : kept->second) {
                // AddValue checks each attribute, so values the new cell does not support are
                // dropped.
                AddValue(cell, attribute, value);
            }
            // The entry is used once. Erasing invalidates the iterator, so the method has to
            // return here and not continue the loop.
            m_kept.erase(kept);
            return;
        }
    }
}

// Drops the entries no sub has claimed; Refresh does nothing until the next KeepCells.
void CProgrammer::EndKeep() {
    m_kept.clear();
}

void CProgrammer::AddValue(CFixtureSub* sub, TAttribute attribute, const CArg& value) {
    // Support is tested before GetOrAdd, so a refused value does not leave an empty stream behind.
    if (sub != nullptr && sub->SupportsAttribute(attribute)) {
        GetOrAdd(sub)->Add(attribute, value);
    }
}

void CProgrammer::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::Programmer:
        Process(item);
        break;
    case TCmdRecepient::ProgrammerStream:
    case TCmdRecepient::ProgrammerChange:
        // For streams and their changes the index is the stream's position in the list. The whole
        // message goes to that stream, also when it is meant for one of its changes; a negative or
        // unknown position is dropped.
        if (item.GetIndex() >= 0) {
            if (CProgrammerStream* stream = GetItem(static_cast<unsigned>(item.GetIndex()))) {
                stream->Receive(item);
            }
        }
        break;
    default:
        break;
    }
}

void CProgrammer::Process(const CCmdItem& item) {
    using P = CProgrammer;
    using I = const CCmdItem&;
    // The handlers capture nothing and get the programmer as p, so one static table serves every
    // instance.
    static constexpr auto c_commands = PartCommands<P>({
        {TCmdCommand::GetCount, [](P& p, I i) { p.SendAnswer(i, CArg(p.GetCount())); }},
        {TCmdCommand::Clear,
         [](P& p, I i) {
             unsigned number = 0;
             // No argument means the two-stage Clear. An unsigned number clears that attribute in
             // the selection, with atParked standing for all; any other argument is ignored.
             if (i.GetArgument1().GetType() == arUnknown) {
                 p.Clear();
             } else if (ReadUnsignedArg(i.GetArgument1(), number) && number <= atParked) {
                 p.Clear(static_cast<TAttribute>(number));
             }
         }},
        {TCmdCommand::Add,
         [](P& p, I i) {
             if (IsAttribute(i.GetIndex())) {
                 // Cell -1 with fall-back always addresses the fixture itself.
                 p.AddValue(p.FindSub(i.GetIndexSub(), -1, true), static_cast<TAttribute>(i.GetIndex()),
                            i.GetArgument1());
             }
         }},
        {TCmdCommand::AddSub,
         [](P& p, I i) {
             // No fall-back here: a value for a cell that does not exist is dropped and does not
             // land on the whole fixture.
             if (IsAttribute(i.GetIndex()) && i.GetIndexSubSub() >= 0) {
                 p.AddValue(p.FindSub(i.GetIndexSub(), i.GetIndexSubSub(), false),
                            static_cast<TAttribute>(i.GetIndex()), i.GetArgument1());
             }
         }},
        {TCmdCommand::Remove,
         [](P& p, I i) {
             unsigned number = 0;
             if (ReadUnsignedArg(i.GetArgument1(), number)) {
                 p.Remove(p.GetItem(number));
             }
         }},
        {TCmdCommand::ccFlip, [](P& p, I) { p.FlipPosition(); }},
        {TCmdCommand::RemoveAttribute,
         [](P& p, I i) {
             if (!IsAttribute(i.GetIndex())) {
                 return;
             }
             // Falls back to the fixture, so one command serves both: without a valid cell number
             // the fixture's own stream loses the attribute.
             const CFixtureSub* sub = p.FindSub(i.GetIndexSub(), i.GetIndexSubSub(), true);
             CProgrammerStream* stream = sub != nullptr ? p.GetItem(sub) : nullptr;
             if (stream != nullptr) {
                 stream->Remove(static_cast<TAttribute>(i.GetIndex()));
                 if (stream->GetCount() == 0) {
                     p.Remove(stream);
                 }
             }
         }},
        {TCmdCommand::SetValue,
         [](P& p, I i) {
             unsigned number = 0;
             // The attribute number travels in argument 1 and the value in argument 2, because the
             // index is taken by the place in the selection. Index -1 addresses the whole
             // selection, and lower numbers do nothing.
             if (!ReadUnsignedArg(i.GetArgument1(), number) || number > atParked) {
                 return;
             }
             if (i.GetIndex() == -1) {
                 p.SetValue(static_cast<TAttribute>(number), i.GetArgument2());
             } else if (i.GetIndex() >= 0 && p.m_selection != nullptr) {
                 p.SetAttribute(p.m_selection->GetItemFixtureSub(static_cast<unsigned>(i.GetIndex())),
                                static_cast<TAttribute>(number), i.GetArgument2());
             }
         }},
        {TCmdCommand::ccRemoveFixture,
         [](P& p, I i) {
             // The numbers sit one level higher than in the attribute commands: the fixture in the
             // index and the cell in the sub index, as no attribute is sent.
             const CFixtureSub* sub = p.FindSub(i.GetIndex(), i.GetIndexSub(), true);
             if (sub != nullptr) {
                 p.Remove(p.GetItem(sub));
             }
         }},
    });
    RunPartCommand<P>(c_commands, *this, item);
}
