#include "engine/cue/Cuelist.h"

#include "app/App.h"
#include "base/Tvar.h"
#include "engine/core/Engine.h"
#include "engine/core/Options.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueTarget.h"
#include "engine/fixture/FixtureSub.h"

#include <algorithm>
#include <limits>

CCuelist::CCuelist(CEngine* engine, CCueManager* manager, CFixtureManager* fixtures, COptions* options,
                   const std::string& label, TCmdRecepient recipient)
    : CEnginePart(manager, recipient), CBaseCuelist(label), m_engine(engine), m_manager(manager), m_fixtures(fixtures),
      m_options(options) {
    if (m_options != nullptr) {
        m_release_time = m_options->GetRelease();
    }
}

CCuelist::~CCuelist() {
    m_active.clear();
    for (auto it = m_cues.rbegin(); it != m_cues.rend(); ++it) {
        delete *it;
    }
    m_cues.clear();
    for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it) {
        delete *it;
    }
    m_targets.clear();
}

void CCuelist::Receive(const CCmdItem& /*item*/) {}

int CCuelist::GetIndex() const {
    if (m_manager == nullptr) {
        return -1;
    }
    return GetRecipient() == TCmdRecepient::CueListGlobal ? m_manager->IndexOfGlobal(this) : m_manager->IndexOf(this);
}

CCue* CCuelist::GetItemCue(unsigned index) const {
    return index < m_cues.size() ? m_cues[index] : nullptr;
}

int CCuelist::IndexOf(const CCue* cue) const {
    const auto found = std::find(m_cues.begin(), m_cues.end(), cue);
    return found == m_cues.end() ? -1 : static_cast<int>(found - m_cues.begin());
}

CCueTarget* CCuelist::GetItemTarget(unsigned index) const {
    return index < m_targets.size() ? m_targets[index] : nullptr;
}

CCueTarget* CCuelist::GetItemTarget(const std::string& label) const {
    for (CCueTarget* target : m_targets) {
        if (tvar::EqualsIC(target->GetLabel(), label)) {
            return target;
        }
    }
    return nullptr;
}

CCueTarget* CCuelist::GetItemTarget(const CFixtureSub* sub) const {
    for (CCueTarget* target : m_targets) {
        if (target->GetFixtureSub() == sub) {
            return target;
        }
    }
    return nullptr;
}

int CCuelist::IndexOf(const CCueTarget* target) const {
    const auto found = std::find(m_targets.begin(), m_targets.end(), target);
    return found == m_targets.end() ? -1 : static_cast<int>(found - m_targets.begin());
}

bool CCuelist::Contains(TAttribute attribute) const {
    return std::find(m_attributes.begin(), m_attributes.end(), attribute) != m_attributes.end();
}

bool CCuelist::Contains(TAttribute attribute, unsigned target) const {
    for (const CCue* cue : m_cues) {
        if (cue->Contains(attribute, target)) {
            return true;
        }
    }
    return false;
}

void CCuelist::RefreshAttributes() {
    m_attributes.clear();
    for (const CCue* cue : m_cues) {
        for (unsigned i = 0; i < cue->GetCountAttribute(); ++i) {
            const TAttribute attribute = cue->GetItemAttribute(i);
            if (!Contains(attribute)) {
                m_attributes.push_back(attribute);
            }
        }
    }
    m_level_attribute_known = false;
}

TAttribute CCuelist::GetLevelAttribute() {
    if (m_level_attribute_known) {
        return m_level_attribute;
    }
    m_level_attribute_known = true;
    for (const TAttribute attribute : {atDimmer, atColourRgb, atColourCmy, atShape, atPosition, atIris}) {
        if (Contains(attribute)) {
            m_level_attribute = attribute;
            return m_level_attribute;
        }
    }
    m_level_attribute = m_attributes.empty() ? atParked : m_attributes.front();
    return m_level_attribute;
}

CCue* CCuelist::GetItemActive(unsigned index) const {
    return index < m_active.size() ? m_active[index] : nullptr;
}

void CCuelist::MarkModified() {
    if (!GetModified()) {
        m_modified = true;
        Notify(4);
    }
}

void CCuelist::SetChase(bool chase) {
    if (chase != m_chase) {
        m_chase = chase;
        Notify(109);
        MarkModified();
    }
}

void CCuelist::SetAttack(float attack) {
    if (attack != m_attack) {
        m_attack = attack;
        Notify(66);
        MarkModified();
    }
}

void CCuelist::SetPrecedence(TPrecedence precedence) {
    if (precedence != m_precedence) {
        m_precedence = precedence;
        Notify(83);
        MarkModified();
    }
}

void CCuelist::SetBeatDuration(float step) {
    m_chase_duration = static_cast<float>(GetTempoDividerValue(m_tempo_divider)) * step;
    RefreshCueTimings();
}

void CCuelist::SetState(TPlayState state) {
    if (state != m_state) {
        m_state = state;
        Notify(7);
    }
}

void CCuelist::SetCueIndex(int index) {
    if (index != m_cue_index) {
        m_cue_index = index;
        Notify(92);
    }
}

bool CCuelist::GetModified() const {
    if (m_modified) {
        return true;
    }
    for (const CCue* cue : m_cues) {
        if (cue->GetModified()) {
            return true;
        }
    }
    return false;
}

void CCuelist::SetModified(bool modified) {
    if (modified == GetModified()) {
        return;
    }
    m_modified = modified;
    if (!modified) {
        for (CCue* cue : m_cues) {
            cue->SetModified(false);
        }
    }
    Notify(4);
}

CCue* CCuelist::AddCue(unsigned position, bool merge, bool quiet) {
    const TCmdRecepient recipient =
        GetRecipient() == TCmdRecepient::CueList ? TCmdRecepient::Cue : TCmdRecepient::CueGlobal;
    CCue* cue = new CCue(this, GetCountTarget(), recipient, m_engine);
    if (position < m_cues.size()) {
        m_cues.insert(m_cues.begin() + position, cue);
        if (position > 0) {
            const CCueNumber previous = m_cues[position - 1]->GetNumber();
            CCueNumber last(previous.GetMajor(), static_cast<uint16_t>(previous.GetMinor() + 1));
            cue->SetNumber(last);
            for (size_t i = position + 1; i < m_cues.size(); ++i) {
                if (m_cues[i]->GetNumber() != last) {
                    continue;
                }
                last = CCueNumber(last.GetMajor(), static_cast<uint16_t>(m_cues[i]->GetNumber().GetMinor() + 1));
                m_cues[i]->SetNumber(last);
            }
        }
    } else {
        const CCueNumber number = m_cues.empty()
                                      ? CCueNumber(1, 0)
                                      : CCueNumber(static_cast<uint16_t>(m_cues.back()->GetNumber().GetMajor() + 1), 0);
        m_cues.push_back(cue);
        cue->SetNumber(number);
    }
    if (!quiet) {
        Notify(3);
        MarkModified();
    }
    if (merge) {
        cue->Merge();
    }
    return cue;
}

CCueTarget* CCuelist::AddTarget(const std::string& label, bool quiet) {
    const TCmdRecepient recipient =
        GetRecipient() == TCmdRecepient::CueList ? TCmdRecepient::CueTarget : TCmdRecepient::CueTargetGlobal;
    CCueTarget* target = new CCueTarget(this, label, recipient, m_fixtures);
    m_targets.push_back(target);
    target->Refresh(false);
    if (!quiet) {
        Notify(29);
        MarkModified();
    }
    for (CCue* cue : m_cues) {
        cue->Add(false);
    }
    return target;
}

CCueTarget* CCuelist::AddTarget(const CFixtureSub* sub, bool quiet) {
    return sub == nullptr ? nullptr : AddTarget(sub->GetLabel(), quiet);
}

void CCuelist::Release(const CFixtureSub* sub) {
    for (CCueTarget* target : m_targets) {
        if (target->GetFixtureSub() == sub) {
            target->Release();
        }
    }
}

void CCuelist::Jump(unsigned position, bool skipFade) {
    if (position >= m_cues.size()) {
        return;
    }
    CApp::Log("Cuelist", "Cuelist \"" + GetLabel() + "\" jumps to cue " + std::to_string(position + 1), 3);
    SetCueIndex(static_cast<int>(position));
    m_active.clear();
    unsigned index = position;
    for (size_t started = 0; started < m_cues.size(); ++started) {
        CCue* cue = m_cues[index];
        CTime start = cue->GetDelay();
        if (skipFade) {
            start += cue->GetFadeIn();
        }
        cue->SetPosition(start);
        m_active.push_back(cue);
        if (cue->GetCondition() != ccWait) {
            break;
        }
        index = (index + 1) % static_cast<unsigned>(m_cues.size());
    }
    m_cues[position]->AcquireStartValue();
    SetState(psPlaying);
    for (CCueTarget* target : m_targets) {
        target->PrioritizePipe();
    }
}

void CCuelist::KillActiveChange(const CCueTarget* target, TAttribute attribute, const CCue* cue) {
    if (m_active.size() < 2 || m_active.back() != cue) {
        return;
    }
    for (size_t i = 0; i + 1 < m_active.size(); ++i) {
        m_active[i]->KillChange(target, attribute);
    }
}

void CCuelist::RefreshOutput() {
    CCue* cue = m_cue_index >= 0 ? GetItemCue(static_cast<unsigned>(m_cue_index)) : nullptr;
    if (cue != nullptr) {
        cue->RefreshOutput();
    }
}

void CCuelist::DoOutputTargets(float level, float fxRate) {
    for (CCueTarget* target : m_targets) {
        target->RefreshOutput(atParked, level, fxRate);
    }
}

void CCuelist::RefreshCueTimings() {
    const CCue* current = m_cue_index >= 0 ? GetItemCue(static_cast<unsigned>(m_cue_index)) : nullptr;
    for (CCue* cue : m_cues) {
        if (cue == current) {
            cue->RefreshTimings();
        } else {
            cue->Reset();
        }
    }
}

void CCuelist::Notify(unsigned code) {
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}
