/*
 * Holds the shared behaviour of a mode and of a model acting as its own mode: sub-fixtures, matrix
 * settings, commands, XML and the channel profile. An object without m_model is treated as the
 * model itself, which decides how labels, indexes and notifications work. Commands arrive in
 * Receive, which either processes them here or passes them to the wheel or sub they address;
 * replies gather in one macro that is sent at the end. Changes flow upwards: a setter drops the
 * digest, then notifies and marks the owning model modified unless it is silent. The profile is
 * built in two passes, ordinary ranges first and warm white and UV last.
 */
#include "engine/personality/PersMode.h"

#include "app/App.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Hash.h"
#include "engine/personality/PersArgument.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersPath.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/PersXml.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>

namespace {

// Steps and positions read from a command: the move itself refuses more than
// 511 steps.
constexpr int c_max_mode_argument = 1 << 20;

} // namespace

// The base gets a null owner because a mode is not part of another mode. A null model means that
// this object is itself the model, so no parent is linked here. The label is taken as it stands,
// without the uniqueness check that SetLabel makes.
CPersMode::CPersMode(CPersModel* model, CColourManager* colour_manager, CGoboManager* gobo_manager,
                     CPersManufacturer* manufacturer, const std::string& label, TCmdRecepient kind)
    : CPersSub(nullptr, colour_manager, gobo_manager, manufacturer, kind), m_model(model) {
    m_label = label;
    if (model != nullptr) {
        SetEnginePartParent(model);
    }
}

// Subs are built with a pointer to this mode, so they are deleted while its members still exist;
// destruction of the members begins only after this body.
CPersMode::~CPersMode() {
    DeleteSubs();
}

void CPersMode::DeleteSubs() {
    m_subs.ClearReverse();
}

// Copies content but not place: m_model stays, so the copy remains in its own model. The old subs
// are replaced by new ones of the same recipient kind, appended in the source's order.
CPersMode& CPersMode::operator=(const CPersMode& other) {
    // Without this check an assignment to itself would delete the subs before they could be
    // copied.
    if (this == &other) {
        return *this;
    }
    m_matrix_mapping = other.m_matrix_mapping;
    m_matrix_width = other.m_matrix_width;
    // The subs are announced while they still exist, so that no one is told about an object that
    // is already gone.
    for (const CPersSub* sub : m_subs) {
        WillDelete(sub);
    }
    DeleteSubs();
    for (const CPersSub* source : other.m_subs) {
        *AddSub(source->GetRecipient(), -1, true) = *source;
    }
    InvalidateCountChannel();
    CPersSub::operator=(other);
    return *this;
}

// ---------------------------------------------------------------- lists

int CPersMode::GetIndex() const {
    return m_model != nullptr ? m_model->IndexOf(this) : -1;
}

CPersSub* CPersMode::GetItemSub(unsigned index) const {
    return m_subs.GetItem(index);
}

int CPersMode::IndexOf(const CPersSub* sub) const {
    if (sub == nullptr) {
        return -1;
    }
    return m_subs.IndexOf(sub);
}

// A position from 0 to size - 1 inserts before that sub; -1 or anything from size upwards appends.
// The list owns the new sub, and the returned pointer is valid until the sub is removed.
CPersSub* CPersMode::AddSub(TCmdRecepient kind, int position, bool silent) {
    auto made = std::make_unique<CPersSub>(this, GetColourManager(), GetGoboManager(), GetManufacturer(), kind);
    // The raw pointer is taken first, since moving `made` into the list leaves it empty.
    CPersSub* sub = made.get();
    if (position >= 0 && static_cast<size_t>(position) < m_subs.size()) {
        m_subs.Insert(static_cast<size_t>(position), std::move(made));
    } else {
        m_subs.Add(std::move(made));
    }
    InvalidateCountChannel();
    InvalidateDigest();
    if (!silent) {
        Notify(ncListSub);
        SetModified(true);
    }
    return sub;
}

// A null pointer or a sub of another mode has index -1 and is ignored. After the call the caller's
// pointer is dangling.
void CPersMode::RemoveSub(const CPersSub* sub, bool silent) {
    const int position = IndexOf(sub);
    if (position < 0) {
        return;
    }
    // Must come before RemoveAt, which destroys the sub.
    WillDelete(sub);
    m_subs.RemoveAt(static_cast<size_t>(position));
    InvalidateCountChannel();
    InvalidateDigest();
    if (!silent) {
        Notify(ncListSub);
        SetModified(true);
    }
}

// Adds as many subs as the limit allows and logs the rest as refused. A count of 0 is taken as 1.
// With a limit of 10, 8 subs present and 5 wanted, room is 2, so 2 are added and 3 reported.
void CPersMode::AddSubs(unsigned count, int position, unsigned limit) {
    const unsigned wanted = std::max(count, 1u);
    // The comparison comes first because the unsigned subtraction would wrap to a huge number when
    // the list is already longer than the limit.
    const unsigned room = m_subs.size() < limit ? limit - static_cast<unsigned>(m_subs.size()) : 0;
    const unsigned added = std::min(wanted, room);
    for (unsigned i = 0; i < added; ++i) {
        AddSub(GetRecipient() == TCmdRecepient::PersModel ? TCmdRecepient::PersModelSub : TCmdRecepient::PersModeSub,
               position, false);
    }
    if (added < wanted) {
        const char* owner = GetRecipient() == TCmdRecepient::PersModel ? "Model \"" : "Mode \"";
        CApp::Log("Personality",
                  owner + m_label + "\": " + std::to_string(wanted - added) + " sub-fixtures refused, at most " +
                      std::to_string(limit) + " allowed",
                  1);
    }
}

// ---------------------------------------------------------------- setters

void CPersMode::SetLabel(const std::string& label, bool silent) {
    if (label == m_label) {
        return;
    }
    // The file keeps one mode per label, so a duplicate would be lost at the
    // next load; fixtures find models by label, so a renamed model's label
    // stays unique in its manufacturer.
    std::string unique = label;
    // Modes are made unique within their model. For a model the check runs only when it is not
    // silent, so a silent change takes the label as given.
    if (m_model != nullptr) {
        unique = m_model->MakeModeLabel(label, this);
    } else if (!silent && GetManufacturer() != nullptr) {
        if (const auto* model = dynamic_cast<const CPersModel*>(this)) {
            unique = GetManufacturer()->MakeModelLabel(label, model);
        }
    }
    // Making the label unique can lead back to the present one: a model "Spot - Copy" asked to
    // become "Spot" while another has that name gets "Spot - Copy" again. Nothing has changed
    // then, so nothing is reported.
    if (unique == m_label) {
        return;
    }
    m_label = unique;
    InvalidateDigest();
    if (!silent) {
        Notify(ncLabel);
        SetModified(true);
    }
}

void CPersMode::SetMatrixMappingMethod(TMatrixMapping mapping, bool silent) {
    if (mapping == m_matrix_mapping) {
        return;
    }
    m_matrix_mapping = mapping;
    InvalidateDigest();
    if (!silent) {
        Notify(ncMatrixMapping);
        SetModified(true);
    }
}

// A width above c_max_matrix_width is ignored and the old one stays; callers that want a fallback
// must choose it themselves, as LoadMatrix does.
void CPersMode::SetMatrixWidth(unsigned width, bool silent) {
    if (width == m_matrix_width || width > c_max_matrix_width) {
        return;
    }
    m_matrix_width = width;
    InvalidateDigest();
    if (!silent) {
        Notify(ncMatrixWidth);
        SetModified(true);
    }
}

// ---------------------------------------------------------------- state

bool CPersMode::GetModified() const {
    return CPersSub::GetModified() ||
           std::any_of(m_subs.begin(), m_subs.end(), [](auto* s) { return s->GetModified(); });
}

// Setting goes up to the model, clearing goes down to the subs. Clearing leaves the model's flag
// alone, since other modes may still be modified.
void CPersMode::SetModified(bool modified) {
    if (modified) {
        // Asks for the own flag only. GetModified also counts the subs, so a modified sub would
        // make this look done and the model would not be told.
        const bool was = GetModifiedOwn();
        CPersSub::SetModified(true);
        if (!was && m_model != nullptr) {
            m_model->SetModified(true);
        }
        return;
    }
    CPersSub::SetModified(false);
    for (CPersSub* sub : m_subs) {
        sub->SetModified(false);
    }
}

// The mark climbs to the model only when MarkCountChannelStale returns true, which spares repeated
// walks up the tree during a series of edits.
void CPersMode::InvalidateCountChannel() {
    if (MarkCountChannelStale() && m_model != nullptr) {
        m_model->InvalidateCountChannel();
    }
}

// Takes the largest count, not the sum, of the own wheels and the subs: 12 channels in the wheels
// with subs of 16 and 9 give 16. The model is invalidated when StoreCountChannel returns true,
// because its own count may rest on this one.
void CPersMode::CalculateCountChannel() {
    unsigned count = CountChannelWheels();
    for (CPersSub* sub : m_subs) {
        count = std::max(count, sub->GetCountChannel());
    }
    if (StoreCountChannel(count) && m_model != nullptr) {
        m_model->InvalidateCountChannel();
    }
}

const CPersSub* CPersMode::GetModelHandle() const {
    if (m_model != nullptr) {
        return m_model;
    }
    return this;
}

// ---------------------------------------------------------------- engine and mirror

unsigned CPersMode::SetIndex(CCmdItem& item) const {
    if (m_model == nullptr) {
        return 1;
    }
    m_model->SetIndex(item);
    item.SetIndexSubSub(GetIndex());
    return 3;
}

void CPersMode::Notify(unsigned code) {
    if (m_model != nullptr) {
        ReportOnPath(*this, TCmdCommand::Notify, CArg(code));
    }
}

// Covers the matrix settings, the label and the digests of subs and wheels, in list order. Any
// value added here needs an InvalidateDigest where it changes, as the setters and AddSub do, or a
// stale digest would be kept.
CDigest CPersMode::CalculateDigest() const {
    CHash hash;
    hash.Input(static_cast<int>(m_matrix_mapping));
    hash.Input(static_cast<unsigned>(m_matrix_width));
    hash.Input(m_label);
    for (CPersSub* sub : m_subs) {
        hash.Input(sub->GetDigest());
    }
    for (unsigned i = 0; i < GetCountWheel(); ++i) {
        hash.Input(GetItemWheel(i)->GetDigest());
    }
    return hash.Get();
}

void CPersMode::Receive(const CCmdItem& item) {
    // The fourth index names a wheel or a sub, depending on the recipient. It is signed, so a
    // negative one has to be stopped before the cast to unsigned; an item that finds no target is
    // dropped.
    const int position = item.GetIndexSubSubSub();
    switch (item.GetRecepient()) {
    case TCmdRecepient::PersMode:
        Process(item);
        break;
    case TCmdRecepient::PersModeWheel:
    case TCmdRecepient::PersModeSlot:
    case TCmdRecepient::PersModeRange:
    case TCmdRecepient::PersModeSlotRange:
    case TCmdRecepient::PersModeSlotColour:
        if (position >= 0) {
            if (CPersWheel* wheel = GetItemWheel(static_cast<unsigned>(position))) {
                wheel->Receive(item);
            }
        }
        break;
    case TCmdRecepient::PersModeSub:
    case TCmdRecepient::PersModeSubWheel:
    case TCmdRecepient::PersModeSubSlot:
    case TCmdRecepient::PersModeSubRange:
    case TCmdRecepient::PersModeSubSlotRange:
    case TCmdRecepient::PersModeSubSlotColour:
        if (position >= 0) {
            if (CPersSub* sub = GetItemSub(static_cast<unsigned>(position))) {
                sub->Receive(item);
            }
        }
        break;
    default:
        break;
    }
}

// Returns true when the command is known here, even if its argument was unusable and nothing was
// done; false lets the caller try its own commands. `level` tells which index of the item holds
// the position for a new wheel.
bool CPersMode::ProcessShared(const CCmdItem& item, unsigned level, CCmdMacro& replies) {
    const CArg arg1 = item.GetArgument1();
    const CArg arg2 = item.GetArgument2();
    CCmdItem reply = item;
    if (MirrorTable().Answer(*this, item, reply)) {
        replies.Add(reply);
        return true;
    }
    unsigned number = 0;
    if (item.GetCommand() == TCmdCommand::ccSetMatrixMapping) {
        // The bound keeps numbers beyond the enumeration out of the cast; mmUnknown itself is
        // accepted.
        if (ReadArgUnsigned(arg1, number) && number <= mmUnknown) {
            SetMatrixMappingMethod(static_cast<TMatrixMapping>(number), false);
        }
        return true;
    }
    if (item.GetCommand() == TCmdCommand::ccSetMatrixWidth) {
        if (ReadArgUnsigned(arg1, number)) {
            SetMatrixWidth(number, false);
        }
        return true;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::GetCountWheel:
        reply.SetArgument1(CArg(GetCountWheel()));
        replies.Add(reply);
        return true;
    case TCmdCommand::GetCountSub:
        reply.SetArgument1(CArg(GetCountSub()));
        replies.Add(reply);
        return true;
    case TCmdCommand::SetLabel: {
        std::string label;
        if (ReadArgString(arg1, label)) {
            SetLabel(label, false);
        }
        return true;
    }
    case TCmdCommand::ccRemoveSub:
        if (ReadArgUnsigned(arg1, number)) {
            if (CPersSub* sub = GetItemSub(number)) {
                RemoveSub(sub, false);
            }
        }
        return true;
    case TCmdCommand::ccAddWheel:
        // ptParked is the highest part accepted, so a larger number never reaches the cast to
        // TPart.
        if (ReadArgUnsigned(arg1, number) && number <= ptParked) {
            AddWheel(static_cast<TPart>(number), ReadIndex(item, level), false);
        }
        return true;
    case TCmdCommand::ccRemoveWheel:
        if (ReadArgUnsigned(arg1, number)) {
            if (CPersWheel* wheel = GetItemWheel(number)) {
                RemoveWheel(wheel, false);
            }
        }
        return true;
    case TCmdCommand::ccMoveWheel: {
        int steps = 0;
        int position = -1;
        // Argument 1 is the signed number of steps, argument 2 the wheel's present position. The
        // position defaults to -1 and must not be negative, as it is cast to unsigned for the
        // lookup.
        if (ReadArgInteger(arg1, c_max_mode_argument, steps) && ReadArgInteger(arg2, c_max_mode_argument, position) &&
            position >= 0) {
            if (CPersWheel* wheel = GetItemWheel(static_cast<unsigned>(position))) {
                MoveWheel(wheel, steps);
            }
        }
        return true;
    }
    case TCmdCommand::ccDigest:
        reply.SetArgument1(CArg(GetDigest()));
        replies.Add(reply);
        return true;
    case TCmdCommand::ccGetMatrix:
        reply.SetArgument1(CArg(static_cast<unsigned>(m_matrix_mapping)));
        reply.SetArgument2(CArg(static_cast<unsigned>(m_matrix_width)));
        replies.Add(reply);
        return true;
    default:
        return false;
    }
}

void CPersMode::Process(const CCmdItem& item) {
    CCmdMacro replies;
    if (!ProcessShared(item, 3, replies)) {
        CCmdItem reply = item;
        unsigned count = 0;
        switch (item.GetCommand()) {
        case TCmdCommand::AddSub:
            if (ReadArgUnsigned(item.GetArgument1(), count)) {
                AddSubs(count, item.GetIndexSubSubSub(), CBasePersonalityMode::c_max_subs);
            }
            break;
        // One question gets several replies: the label, the number of subs and then the wheels.
        // The count of subs is left out when there are none, so the receiver must take its absence
        // as zero.
        case TCmdCommand::ccGetInitialInfo:
            reply.SetCommand(TCmdCommand::GetLabel);
            reply.SetArgument1(CArg(m_label));
            replies.Add(reply);
            if (!m_subs.empty()) {
                reply.SetCommand(TCmdCommand::GetCountSub);
                reply.SetArgument1(CArg(GetCountSub()));
                replies.Add(reply);
            }
            AnswerInitialWheels(reply, replies);
            break;
        default:
            break;
        }
    }
    SendReplies(replies);
}

// ---------------------------------------------------------------- file

void CPersMode::LoadMatrix(TiXmlElement* element) {
    long long width = 0;
    if (ReadXmlInteger(element->Attribute("matrix_width"), width)) {
        // A number outside the range becomes 1, so -3 loads as 1. Passing it on unchanged would
        // keep the old width for large values, and a negative one would wrap in the cast.
        SetMatrixWidth(width < 0 || width > c_max_matrix_width ? 1u : static_cast<unsigned>(width), true);
    }
    if (const char* name = element->Attribute("matrix_mapping")) {
        const TMatrixMapping mapping = StringToMatrixMapping(name);
        if (mapping == mmUnknown) {
            CApp::Log("Model", std::string("ERROR: Invalide matrix mapping \"") + name + "\".", 1);
        } else {
            SetMatrixMappingMethod(mapping, true);
        }
    }
}

// Width 0 and an unknown mapping are not written; LoadMatrix leaves the members alone when the
// attributes are absent.
void CPersMode::SaveMatrix(TiXmlElement* element) const {
    if (m_matrix_width != 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(m_matrix_width));
        element->SetAttribute("matrix_width", text);
    }
    if (m_matrix_mapping != mmUnknown) {
        element->SetAttribute("matrix_mapping", MatrixMappingToString(m_matrix_mapping));
    }
}

// Adds to what the mode already holds, without clearing subs or wheels first. Null or a node that
// is not an element changes nothing, and children of other names are skipped. Finalize runs once,
// after all children are read.
void CPersMode::LoadXml(TiXmlNode* node) {
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    if (const char* label = element->Attribute("label")) {
        SetLabel(label, true);
    }
    LoadMatrix(element);
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const std::string name = child->Value();
        if (name == "sub") {
            AddSub(TCmdRecepient::PersModeSub, -1, true)->LoadXml(child);
        } else if (name == "part") {
            LoadPart(child);
        }
    }
    Finalize();
}

void CPersMode::Save(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("label", m_label);
    SaveMatrix(element);
    SaveUnits(element);
    for (CPersSub* sub : m_subs) {
        auto* child = new TiXmlElement("sub");
        // LinkEndChild hands the element to its parent, which deletes it later; it must not be
        // deleted here.
        element->LinkEndChild(child);
        sub->Save(child);
    }
}

// ---------------------------------------------------------------- channel profile

namespace {

// Marks a profile entry as still free. No code may come out as 128: with 32 added for fine and 64
// for downward ranges, a base code of 32, 64 or 96 could do so and the entry would look free.
constexpr unsigned char c_no_code = 128;

// A coarse code and its fine code, 32 above it.
bool Pair(TRangeType type, TRangeType coarse, unsigned char code, unsigned char& result) {
    // `result` is written only on a match, so calls can be chained with ||. The fine type must
    // directly follow its coarse type in TRangeType: rtRed with code 4 gives 4, the type after it
    // 36.
    if (type == coarse) {
        result = code;
        return true;
    }
    if (type == static_cast<TRangeType>(coarse + 1)) {
        result = static_cast<unsigned char>(code + 32);
        return true;
    }
    return false;
}

} // namespace

// False means that the range is left out of the profile. True with `code` untouched leaves the
// caller's preset value, so callers must set it to c_no_code before the call.
bool CPersMode::FetchProfile(TPart part, const CDmxRange& range, unsigned char& code, bool custom) const {
    const TRangeType type = range.GetType();
    switch (part) {
    case ptPosition:
        switch (type) {
        case rtPan:
            code = 2;
            return true;
        case rtPanLsb:
            code = 34;
            return true;
        case rtTilt:
            code = 3;
            return true;
        case rtTiltLsb:
            code = 35;
            return true;
        case rtSpeed:
            code = 20;
            return true;
        default:
            return false;
        }
    case ptDimmer:
    case ptFog:
        return Pair(type, rtControl, 1, code);
    case ptShutter:
        code = 12;
        return true;
    case ptIris:
        return Pair(type, rtControl, 13, code);
    case ptFocus:
        return Pair(type, rtControl, 15, code);
    case ptZoom:
        return Pair(type, rtControl, 17, code);
    case ptFrost:
        return Pair(type, rtControl, 14, code);
    case ptColourMix:
        return Pair(type, rtRed, 4, code) || Pair(type, rtGreen, 5, code) || Pair(type, rtBlue, 6, code) ||
               Pair(type, rtAmber, 7, code) || Pair(type, rtColdWhite, 8, code) || Pair(type, rtWarmWhite, 18, code) ||
               Pair(type, rtUv, 19, code) || Pair(type, rtCyan, 68, code) || Pair(type, rtMagenta, 69, code) ||
               Pair(type, rtYellow, 70, code);
    case ptColourFix:
        code = 9;
        return true;
    case ptGobo:
        // Indexing and rotation share code 11, with 43 as its fine form (11 + 32); every other
        // gobo range counts as selection and gets 10.
        switch (type) {
        case rtIndexMsb:
        case rtRotateCw:
        case rtRotateCcw:
        case rtRotation:
            code = 11;
            break;
        case rtIndexLsb:
            code = 43;
            break;
        default:
            code = 10;
            break;
        }
        return true;
    case ptPrism:
        code = 16;
        return true;
    case ptFan:
        return Pair(type, rtControl, 18, code);
    case ptBarrel:
        code = 19;
        return true;
    case ptCustom:
        // The first custom control takes 18 and later ones 19, with 50 and 51 for their fine
        // channels; AddProfile keeps `custom` to tell them apart.
        return Pair(type, rtControl, custom ? 19 : 18, code);
    case ptParked:
        // Chosen by the start of the range: 0 to 63 gives 20, 64 to 180 gives 21, anything higher
        // 22.
        code = range.GetMin() < 64 ? 20 : (range.GetMin() <= 180 ? 21 : 22);
        return true;
    default:
        // Counted, but the controller has no code for them.
        return true;
    }
}

// The first range with a code on a channel wins, since a later one finds the entry taken. Offsets
// beyond the channel count or the profile length are skipped.
void CPersMode::AddToProfile(unsigned char* profile, unsigned char code, const CDmxRange& range, unsigned limit) {
    const unsigned offset = range.GetOffset();
    if (offset >= limit || offset >= c_max_profile_length || profile[offset] != c_no_code) {
        return;
    }
    const TRangeType type = range.GetType();
    // A range whose start lies above its end runs backwards and gets 64 added: pan from 255 to 0
    // gives 66 instead of 2, its fine channel 98 instead of 34. For the on, off, rotation and
    // scroll types listed here the falling order does not change the code.
    const bool downwards = range.GetMin() > range.GetMax() && type != rtOn && type != rtOff && type != rtRotateCw &&
                           type != rtRotateCcw && type != rtScroll;
    profile[offset] = static_cast<unsigned char>(downwards ? code + 64 : code);
}

// Remembers the place of warm white and UV ranges as wheel and range index, for FinalizeSpecials
// to look up again. The wheels must therefore not change between the two.
void CPersMode::SetSpecial(const CDmxRange& range, unsigned wheel, unsigned position) {
    if (range.GetType() == rtWarmWhite || range.GetType() == rtUv) {
        m_specials.emplace_back(wheel, position);
        m_specials_pending = true;
    }
}

// Gives codes 18 and 19 to warm white and UV, overriding the first-come rule of AddToProfile. With
// a fan on channel 5 holding 18 and warm white on channel 9, entry 5 goes back to 128 and entry 9
// gets 18. Of several ranges of one kind the last one keeps the code.
void CPersMode::FinalizeSpecials(unsigned char* profile) {
    if (m_specials_pending) {
        for (const auto& [wheel_position, range_position] : m_specials) {
            const CPersWheel* wheel = GetItemWheel(wheel_position);
            if (wheel == nullptr || range_position >= wheel->GetCountRange()) {
                continue;
            }
            const CDmxRange range = wheel->GetItemDmxRange(range_position);
            unsigned char code = 0;
            if (range.GetType() == rtWarmWhite) {
                code = 18;
            } else if (range.GetType() == rtUv) {
                code = 19;
            } else {
                continue;
            }
            // An entry of 0 ends the profile, so the search stops there or at the maximum length.
            for (unsigned i = 0; i < c_max_profile_length && profile[i] != 0; ++i) {
                if (profile[i] == code) {
                    profile[i] = c_no_code;
                }
            }
            if (range.GetOffset() < c_max_profile_length) {
                profile[range.GetOffset()] = code;
            }
        }
    }
    // Emptied on each run, or the next profile would start with indexes from this one.
    m_specials.clear();
    m_specials_pending = false;
}

// The caller must have filled the entries to be used with 128, because AddToProfile writes only to
// those. Only this object's own wheels are visited, not its subs.
void CPersMode::AddProfile(unsigned char* profile) {
    const unsigned limit = GetCountChannel();
    bool custom = false;
    unsigned char last = c_no_code;
    for (unsigned w = 0; w < GetCountWheel(); ++w) {
        const CPersWheel* wheel = GetItemWheel(w);
        const TPart part = wheel->GetPart();
        for (unsigned r = 0; r < wheel->GetCountRange(); ++r) {
            const CDmxRange range = wheel->GetItemDmxRange(r);
            // Lets a fine range directly after code 18 belong to it. Custom ranges coarse, fine,
            // coarse, fine give 18, 50, 19, 51: the first fine one resets `custom` to false and
            // gets 50, which sets it again for the next pair. Two coarse ranges in a row give 18
            // and 19. `last` carries over from wheel to wheel, so a fan's 18 also moves a
            // following custom control to 19.
            if (last == 18) {
                custom = range.GetType() != rtControlLsb;
            }
            SetSpecial(range, w, r);
            unsigned char code = c_no_code;
            if (FetchProfile(part, range, code, custom)) {
                if (code == 18 || code == 50) {
                    custom = true;
                }
                AddToProfile(profile, code, range, limit);
            }
            last = code;
        }
        for (unsigned s = 0; s < wheel->GetCountSlot(); ++s) {
            const CPersSlot* slot = wheel->GetItemSlot(s);
            for (unsigned r = 0; r < slot->GetCountRange(); ++r) {
                const CDmxRange range = slot->GetItemRange(r);
                unsigned char code = c_no_code;
                if (FetchProfile(part, range, code, custom)) {
                    if (code == 18) {
                        custom = true;
                    }
                    AddToProfile(profile, code, range, limit);
                }
                last = code;
            }
        }
    }
    // Has to run after all wheels and slots, since it takes codes back from entries they have
    // filled.
    FinalizeSpecials(profile);
}
