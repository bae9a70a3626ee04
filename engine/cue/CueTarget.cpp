/*
 * Keeps the values stored per attribute for one labelled fixture sub and turns them into entries
 * of that sub's pipes. Storing marks the target changed; a later output walks the values, sends,
 * dims or clears each one, then remembers the level and FX rate so that an identical cycle is
 * skipped. Nothing reaches a pipe until Refresh has resolved the label to a fixture sub, and a
 * target that loses its sub keeps its values for the next one. Commands can rename the target,
 * while a mirror follows the label of its original through notifications and digests.
 */
#include "engine/cue/CueTarget.h"

#include "base/Hash.h"
#include "engine/cue/Cuelist.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/FixtureSub.h"

#include <tinyxml.h>

#include <optional>

CCueTarget::CCueTarget(CCuelist* cuelist, const std::string& label, TCmdRecepient recipient,
                       const CFixtureManager* fixtures)
    : CEnginePart(cuelist, TCmdRecepient::CueTarget), CBaseCueTarget(label), m_cuelist(cuelist), m_fixtures(fixtures),
      m_report_recipient(recipient) {}

// The pipe entries name this target as their source, so they go before it does. Notify still asks
// the cuelist for indices, so a cuelist that is set must be alive here.
CCueTarget::~CCueTarget() {
    ClearValues();
    if (m_fixture_sub != nullptr) {
        m_fixture_sub->ClearPipe(this, atParked);
    }
    Notify(ncRelease);
}

int CCueTarget::GetIndex() const {
    return m_cuelist != nullptr ? m_cuelist->IndexOf(this) : -1;
}

void CCueTarget::SetModified(bool modified) {
    if (m_modified != modified) {
        m_modified = modified;
        Notify(ncModified);
    }
}

void CCueTarget::MarkModified() {
    if (!m_modified) {
        SetModified(true);
    }
    // The list writes its targets, and its flags are what the save asks:
    // told at every edit, as nothing clears this target's own flag.
    if (m_cuelist != nullptr) {
        m_cuelist->SetModified(true);
    }
}

// Leaves a resolved fixture sub in place, and the next Refresh then puts that sub's own label
// back. To move the target to another fixture, the sub has to be dropped first, as the SetLabel
// command in Receive does.
void CCueTarget::SetLabel(const std::string& label, bool silent) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    // A silent change neither notifies nor marks anything as modified, so the caller answers for
    // both.
    if (!silent) {
        Notify(ncLabel);
        MarkModified();
    }
}

// Which way the label flows depends on the sub: without one the label is the key of the lookup,
// with one the sub's label wins. A failed lookup leaves the pointer null, so a later call tries
// again.
void CCueTarget::Refresh(bool silent) {
    if (m_fixture_sub == nullptr) {
        if (m_fixtures != nullptr) {
            m_fixture_sub = m_fixtures->GetItemAll(m_label);
        }
        if (m_fixture_sub != nullptr) {
            // The stored values reach the new fixture at the next output.
            MarkChanged();
        }
        return;
    }
    const std::string current = m_fixture_sub->GetLabel();
    if (current != m_label) {
        m_label = current;
        if (!silent) {
            Notify(ncLabel);
            MarkModified();
        }
    }
}

// The pipes are not touched and the values stay stored; Refresh marks them for output when it
// finds a sub again.
void CCueTarget::Release() {
    m_fixture_sub = nullptr;
}

// The pointer holds only until values are added or removed: a second value moves the first into
// the spill, and the spill itself may move as it grows.
CCueValue* CCueTarget::FindValue(TAttribute attribute) {
    for (CCueValue& entry : Values()) {
        if (entry.attribute == attribute) {
            return &entry;
        }
    }
    return nullptr;
}

// Expects that the attribute has no value yet, which Store checks; a duplicate would be output
// twice. Example: the first value goes into m_first with m_count 1; a second one moves it to the
// spill, sets m_count to 0 and is appended, giving two entries in the order stored. The returned
// reference holds until the next add or removal.
CPipeValue& CCueTarget::AddValue(TAttribute attribute) {
    if (!m_spilled && m_count == 0) {
        m_first.attribute = attribute;
        m_first.value = CPipeValue();
        m_count = 1;
        return m_first.value;
    }
    if (!m_spilled) {
        if (m_spill == nullptr) {
            m_spill = std::make_unique<std::vector<CCueValue>>();
        }
        m_spill->clear();
        m_spill->push_back(std::move(m_first));
        m_first.value = CPipeValue();
        m_count = 0;
        m_spilled = true;
    }
    return m_spill->emplace_back(CCueValue{attribute, CPipeValue()}).value;
}

// m_spilled stays as it is and the vector keeps its capacity, so a target that has spilled once
// refills without allocating. The pipes are left alone; Stop clears those as well.
void CCueTarget::ClearValues() {
    // A generic value's CArg goes with its value.
    m_first.value = CPipeValue();
    m_count = 0;
    if (m_spill != nullptr) {
        m_spill->clear();
    }
}

// The new value is not compared with the old one: storing an equal value still causes another
// output.
void CCueTarget::SetValue(TAttribute attribute, const CArg& value) {
    Store(attribute).Set(value);
}

void CCueTarget::AcquireStartValue(TAttribute attribute, CArg& value) const {
    if (m_fixture_sub == nullptr) {
        return;
    }
    const TPrecedence precedence = m_cuelist != nullptr ? m_cuelist->GetPrecedence() : prLtp;
    // HTP asks for a value with this target as the source, LTP for the leading value whatever its
    // source.
    if (precedence == prHtp) {
        m_fixture_sub->GetOwnHtpValue(this, attribute, value);
    } else {
        m_fixture_sub->GetLeadingLtpValue(attribute, value);
    }
}

void CCueTarget::AcquireStartColour(TAttribute attribute, CColour16& colour) const {
    if (m_fixture_sub != nullptr) {
        m_fixture_sub->GetStartColour(this, attribute, m_cuelist != nullptr ? m_cuelist->GetPrecedence() : prLtp,
                                      colour);
    }
}

SCueOutput SCueOutput::Of(CCuelist* cuelist, float level, float fxRate) {
    SCueOutput output;
    // Without a cuelist level_attribute stays atParked, which CueTargetScaled matches with no
    // effect and no ordinary attribute.
    if (cuelist != nullptr) {
        output.precedence = cuelist->GetPrecedence();
        output.level_attribute = cuelist->GetLevelAttribute();
    }
    output.level = level;
    output.fx_rate = fxRate;
    return output;
}

void CCueTarget::RefreshOutput(TAttribute attribute, float level, float fxRate) {
    // Exact comparison is enough, as the last values are plain copies of what was passed in: 0.5
    // after 0.5 is skipped, 0.51 is sent.
    if (!m_dirty && level == m_last_level && fxRate == m_last_fx_rate) {
        return;
    }
    const SCueOutput output = SCueOutput::Of(m_cuelist, level, fxRate);
    // Output at a level of its own, or of one attribute: the cuelist's next
    // output cannot rely on this target's state and visits all of them.
    if (m_cuelist != nullptr) {
        m_cuelist->OutputAllTargets();
    }
    if (attribute == atParked) {
        OutputAll(output);
        return;
    }
    for (const CCueValue& entry : Values()) {
        if (entry.attribute == attribute) {
            DoOutput(entry.attribute, entry.value, output);
        }
    }
    m_dirty = false;
    m_last_level = level;
    m_last_fx_rate = fxRate;
}

void CCueTarget::OutputAll(const SCueOutput& output) {
    for (const CCueValue& entry : Values()) {
        DoOutput(entry.attribute, entry.value, output);
    }
    // Recorded even if there was no fixture sub and DoOutput sent nothing. That is why Refresh has
    // to mark the target changed when it finds one; otherwise a steady level would keep the values
    // from ever going out.
    m_dirty = false;
    m_last_level = output.level;
    m_last_fx_rate = output.fx_rate;
}

namespace {

// The attribute whose level scales an effect attribute, or 60.
TAttribute EffectBase(TAttribute attribute) {
    switch (attribute) {
    case atIntensityFx:
        return atDimmer;
    case atIrisFx:
        return atIris;
    case atColourMixFx:
        return atColourRgb;
    default:
        return atParked;
    }
}

// The level dims only the attribute the list dims by, or the effect of
// that attribute.
bool CueTargetScaled(TAttribute attribute, TAttribute levelAttribute) {
    // With atDimmer as the level attribute, atDimmer and atIntensityFx are scaled and atColourRgb
    // is not. The test against atParked matters: ordinary attributes have that base, so a list
    // that dims nothing would otherwise scale all of them.
    const TAttribute base = EffectBase(attribute);
    return attribute == levelAttribute || (base != atParked && base == levelAttribute);
}

// How a level dims a typed value, as CArg's `*=` does for its type.
CPipeValue CueTargetDimmed(const CPipeValue& value, float level) {
    switch (value.GetKind()) {
    case CPipeValue::pkColour: {
        CColour16 colour = value.GetColour();
        colour *= level;
        return CPipeValue(colour);
    }
    case CPipeValue::pkLevel:
        return CPipeValue(value.GetLevel() * level);
    case CPipeValue::pkPosition: {
        CCoordinate position = value.GetPosition();
        position *= level;
        return CPipeValue(position);
    }
    case CPipeValue::pkArg:
        // DoOutput hands this kind to DoOutputArg before it dims, so it does not arrive here; it
        // would come back undimmed.
        break;
    }
    return value;
}

} // namespace

// True means clear the entry. At level 0.4 a switched wheel is cleared if the list lacks atDimmer
// and sent if the list contains it; at 0.5 it is sent either way. Without a cuelist the level
// alone decides.
bool CCueTarget::Switches(TAttribute attribute, float level) const {
    if (!IsSwitchedWheel(attribute)) {
        return false;
    }
    // A wheel cannot dim: the level switches it unless the list dims
    // through the dimmer.
    return !((m_cuelist != nullptr && m_cuelist->Contains(atDimmer)) || level >= 0.5f);
}

void CCueTarget::DoOutput(TAttribute attribute, const CPipeValue& value, float level, float fxRate) {
    DoOutput(attribute, value, SCueOutput::Of(m_cuelist, level, fxRate));
}

void CCueTarget::DoOutput(TAttribute attribute, const CPipeValue& value, const SCueOutput& output) {
    // DoOutputArg uses the pointer without a check of its own and relies on this one.
    if (m_fixture_sub == nullptr) {
        return;
    }
    if (value.GetKind() == CPipeValue::pkArg) {
        DoOutputArg(attribute, value.GetArg(), output);
        return;
    }
    // A pixel show's values are colours, levels and positions: they go into
    // the pipes as they are stored, or dimmed on the stack.
    const float level = output.level;
    // Wheels take this branch even when they are the level attribute, so they are never
    // multiplied. Other attributes here are sent in full whatever the level, even at 0, since
    // Switches is false for them.
    if (IsSwitchedWheel(attribute) || !CueTargetScaled(attribute, output.level_attribute)) {
        if (Switches(attribute, level)) {
            m_fixture_sub->ClearPipe(this, attribute);
        } else {
            m_fixture_sub->SendPipe(this, attribute, value, value, output.precedence);
        }
        return;
    }
    // At zero the entry is removed rather than sent as a dark value. Written as a negation so that
    // a NaN level clears too.
    if (!(level > 0.0f)) {
        m_fixture_sub->ClearPipe(this, attribute);
        return;
    }
    // This colour dims towards white: level 0.25 asks for 0.75 of the way there. It has to come
    // before the general multiplication, which would shrink the components instead. The undimmed
    // value goes along as the second one.
    if (attribute == atColourCmy) {
        const CColour16 white(CColour8(255, 255, 255, 255));
        m_fixture_sub->SendPipe(this, attribute, CPipeValue(value.GetFirstColour().Interpolate(white, 1.0f - level)),
                                value, output.precedence);
        return;
    }
    // A full level leaves every typed value as it is.
    if (level == 1.0f) {
        m_fixture_sub->SendPipe(this, attribute, value, value, output.precedence);
        return;
    }
    m_fixture_sub->SendPipe(this, attribute, CueTargetDimmed(value, level), value, output.precedence);
}

// Follows the same order of cases as the typed path, for values held as a CArg.
void CCueTarget::DoOutputArg(TAttribute attribute, const CArg& value, const SCueOutput& output) {
    // Only a value that the FX rate or the level changes is copied; the
    // others go into the pipe as they are stored.
    std::optional<CArg> sped;
    if (value.GetType() == arShape) {
        CFx fx = value;
        // The rate is added, not multiplied: speed 1.5 with rate 0.5 runs at 2.0. It is applied to
        // a copy, so the next output starts from the stored 1.5 again and the rate does not pile
        // up.
        fx.SetSpeed(fx.GetSpeed() + output.fx_rate);
        sped.emplace(fx);
    }
    const CArg& v = sped ? *sped : value;
    const float level = output.level;
    const TPrecedence precedence = output.precedence;
    if (IsSwitchedWheel(attribute)) {
        if (Switches(attribute, level)) {
            m_fixture_sub->ClearPipe(this, attribute);
        } else {
            m_fixture_sub->SendPipe(this, attribute, v, v, precedence);
        }
        return;
    }
    if (!CueTargetScaled(attribute, output.level_attribute)) {
        m_fixture_sub->SendPipe(this, attribute, v, value, precedence);
        return;
    }
    if (!(level > 0.0f)) {
        m_fixture_sub->ClearPipe(this, attribute);
        return;
    }
    if (attribute == atColourCmy) {
        const CColour16 white(CColour8(255, 255, 255, 255));
        m_fixture_sub->SendPipe(this, attribute, CArg(v.GetColour(0).Interpolate(white, 1.0f - level)), value,
                                precedence);
        return;
    }
    // Dimmed on a copy, as v may refer to the stored value itself. Each output thus scales from
    // the original: 0.8 at level 0.5 gives 0.4 every time.
    CArg dimmed(v);
    dimmed *= level;
    m_fixture_sub->SendPipe(this, attribute, dimmed, value, precedence);
}

void CCueTarget::PrioritizePipe() {
    if (m_fixture_sub != nullptr) {
        m_fixture_sub->PrioritizePipe(this, atParked);
    }
}

void CCueTarget::Stop() {
    ClearValues();
    if (m_fixture_sub != nullptr) {
        m_fixture_sub->ClearPipe(this, atParked);
    }
}

// The pipe entry is cleared even when no value is stored for the attribute. The other values keep
// their order and their entries.
void CCueTarget::Stop(TAttribute attribute) {
    if (CCueValue* found = FindValue(attribute)) {
        if (m_spilled) {
            // While spilled, FindValue returns a pointer into the vector, so the difference from
            // its start is the position to erase. m_spilled stays set even if this empties the
            // vector.
            m_spill->erase(m_spill->begin() + (found - m_spill->data()));
        } else {
            m_first.value = CPipeValue();
            m_count = 0;
        }
    }
    if (m_fixture_sub != nullptr) {
        m_fixture_sub->ClearPipe(this, attribute);
    }
}

// A label attribute wins over the element's text; with neither, the label becomes empty. Nothing
// is notified, marked modified or resolved here, so a Refresh has to follow before the target can
// drive a fixture.
void CCueTarget::Load(TiXmlNode* node) {
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    std::string label;
    if (const char* attribute = element->Attribute("label")) {
        label = attribute;
    } else if (const char* text = element->GetText()) {
        label = text;
    }
    if (label != m_label) {
        m_label = label;
    }
}

void CCueTarget::Save(TiXmlElement* element) const {
    if (element != nullptr) {
        // The element takes ownership of the text node and deletes it. Load reads this form back
        // through GetText.
        element->LinkEndChild(new TiXmlText(m_label));
    }
}

// Addressed by the cuelist's index and the target's index within it; without a cuelist there is no
// address and nothing is sent.
void CCueTarget::Notify(unsigned code) {
    if (m_cuelist == nullptr) {
        return;
    }
    CCmdItem item(m_report_recipient, TCmdCommand::Notify);
    item.SetIndex(m_cuelist->GetIndex());
    item.SetIndexSub(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CCueTarget::Receive(const CCmdItem& item) {
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::ccDigest:
        SendReply(item, CArg(GetDigest()));
        break;
    case TCmdCommand::SetLabel: {
        // The old sub's entries must go while the pointer is still known. Dropping the pointer
        // then makes Refresh look up the new label; with the old sub in place it would restore the
        // old label. The lookup is repeated even if the label is the same.
        if (m_fixture_sub != nullptr) {
            m_fixture_sub->ClearPipe(this, atParked);
        }
        m_fixture_sub = nullptr;
        const std::string label = item.GetArgument1().GetString();
        if (label != m_label) {
            m_label = label;
            Notify(ncLabel);
            MarkModified();
        }
        Refresh(false);
        MarkChanged();
        break;
    }
    default:
        break;
    }
}

void CCueTarget::ReceiveAsSlave(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        const unsigned code = item.GetArgument1().GetUnsigned();
        // Neither code calls for a new label; any other one makes the mirror ask for it, and the
        // answer arrives in the GetLabel case below.
        if (code != ncModified && code != ncRelease) {
            CCmdItem request(item);
            request.SetCommand(TCmdCommand::GetLabel);
            request.ClearArguments();
            SendItem(request);
        }
        break;
    }
    case TCmdCommand::GetLabel: {
        const std::string label = item.GetArgument1().GetString();
        // The label is taken over and passed on, but the mirror is not marked modified, as this is
        // no edit of its own.
        if (label != m_label) {
            m_label = label;
            Notify(ncLabel);
        }
        break;
    }
    case TCmdCommand::ccDigest:
        // A differing digest is handled as a notification that everything changed, which leads to
        // a fresh GetLabel request.
        if (static_cast<CDigest>(item.GetArgument1()) != GetDigest()) {
            CCmdItem changed(item);
            changed.SetCommand(TCmdCommand::Notify);
            changed.SetArgument1(CArg(ncAll));
            ReceiveAsSlave(changed);
        }
        break;
    default:
        break;
    }
}

// Covers the label alone, so stored values, levels and the modified flag never make a mirror ask
// again.
CDigest CCueTarget::CalculateDigest() const {
    CHash hash;
    hash.Input(m_label);
    return hash.Get();
}

// Without a cuelist the name is empty and the index -1, as in "cuelist: target:-1 cue:x" for the
// text "x".
std::string CCueTarget::CreateDebugString(const std::string& text) const {
    const std::string cuelist = m_cuelist != nullptr ? m_cuelist->GetLabel() : std::string();
    return "cuelist:" + cuelist + " target:" + std::to_string(GetIndex()) + " cue:" + text;
}
