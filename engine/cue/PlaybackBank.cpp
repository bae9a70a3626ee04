/*
 * Drives a fixed row of playbacks as one unit: a command, engine cycle or tempo event that reaches
 * the bank is passed on to the playbacks in slot order. The bank owns them for its whole life,
 * while the manager and the dashboard are borrowed and may be absent, so their uses are guarded by
 * a null check. Questions beyond one bank, such as bundles and solo, go up to the manager, which
 * has InBank variants here to ask each bank. The bank's position is looked up in the manager's
 * list on demand and decides whether the dashboard is showing it.
 */
#include "engine/cue/PlaybackBank.h"

#include "base/Tvar.h"
#include "engine/cue/BankPanel.h"
#include "engine/cue/CueContext.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"

#include <tinyxml.h>

// Without a context the bank still gets its full row of playbacks but no dashboard.
CPlaybackBank::CPlaybackBank(CPlaybackManager* manager, const SCueContext* context, TPlaybackType type)
    : CEnginePart(manager, type == ptFader ? TCmdRecepient::PlaybackBankFader : TCmdRecepient::PlaybackBankButton),
      CBasePlaybackBank(type), m_manager(manager) {
    if (context != nullptr) {
        m_dashboard = type == ptFader ? context->fader_bank : context->button_bank;
    }
    const TCmdRecepient recipient = type == ptFader ? TCmdRecepient::PlaybackFader : TCmdRecepient::PlaybackButton;
    m_playbacks.reserve(c_number_of_playbacks);
    for (uint32_t i = 0; i < c_number_of_playbacks; ++i) {
        m_playbacks.Add(std::make_unique<CPlayback>(this, context, type, recipient));
    }
}

CPlaybackBank::~CPlaybackBank() {
    // Cleared before the playbacks go, so calls they make back into the bank stop here: GetIndex
    // gives -1, which also keeps Update off the dashboard, and solo or bundle requests no longer
    // reach the manager.
    m_manager = nullptr;
    if (m_dashboard != nullptr) {
        m_dashboard->Remove(this);
    }
    // Each playback is still in its slot while it lets go of its cuelist.
    m_playbacks.ClearReverse();
}

// ---------------------------------------------------------------- lookups

CPlayback* CPlaybackBank::GetItem(unsigned index) const {
    return m_playbacks.GetItem(index);
}

CPlayback* CPlaybackBank::GetItem(const CCuelist* cuelist) const {
    // An unbound playback has a null cuelist, so without this test a null argument would find the
    // first unbound slot.
    if (cuelist == nullptr) {
        return nullptr;
    }
    for (CPlayback* playback : m_playbacks) {
        if (playback != nullptr && playback->GetCuelist() == cuelist) {
            return playback;
        }
    }
    return nullptr;
}

int CPlaybackBank::IndexOf(const CPlayback* playback) const {
    return m_playbacks.IndexOf(playback);
}

int CPlaybackBank::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(m_type, this) : -1;
}

// ---------------------------------------------------------------- settings

void CPlaybackBank::SetLabel(const std::string& label) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    m_modified = true;
    // May be -1 when there is no manager; the proxy update is still sent with that index.
    const int index = GetIndex();
    UpdateProxy(index, TCmdCommand::GetLabel, CArg(m_label));
    if (m_dashboard != nullptr && index >= 0 && m_dashboard->GetPage() == static_cast<unsigned>(index)) {
        m_dashboard->SetLabel(m_label);
    }
}

// True when the bank's own flag or that of a playback is set.
bool CPlaybackBank::GetModified() const {
    if (m_modified) {
        return true;
    }
    for (const CPlayback* playback : m_playbacks) {
        if (playback->GetModified()) {
            return true;
        }
    }
    return false;
}

// Clearing reaches down to the playbacks, but setting marks the bank alone; GetModified reports
// true either way.
void CPlaybackBank::SetModified(bool modified) {
    m_modified = modified;
    if (!modified) {
        for (CPlayback* playback : m_playbacks) {
            playback->SetModified(false);
        }
    }
}

// ---------------------------------------------------------------- tempo

void CPlaybackBank::SetBeatDuration(float step) {
    m_beat_duration = step;
    for (CPlayback* playback : m_playbacks) {
        playback->SetBeatDuration(step);
    }
}

void CPlaybackBank::SnapToStep(float step, unsigned stepNumber) {
    for (CPlayback* playback : m_playbacks) {
        playback->SnapToStep(step, stepNumber);
    }
}

void CPlaybackBank::TempoRestart() {
    for (CPlayback* playback : m_playbacks) {
        playback->TempoRestart();
    }
}

// ---------------------------------------------------------------- running

void CPlaybackBank::Run(double delta, bool tempoBreak) {
    for (CPlayback* playback : m_playbacks) {
        playback->Run(delta, tempoBreak);
    }
}

void CPlaybackBank::StopAll() {
    for (CPlayback* playback : m_playbacks) {
        if (!playback->GetBackground()) {
            playback->Release();
        }
    }
}

void CPlaybackBank::Release() {
    StopAll();
}

void CPlaybackBank::StartBackgrounds() {
    for (CPlayback* playback : m_playbacks) {
        if (playback->GetBackground()) {
            playback->Start();
        }
    }
}

// Without a manager nothing is released, not even in this bank.
void CPlaybackBank::ReleaseBundleSystemWide(unsigned bundle, const CPlayback* spare) {
    if (m_manager != nullptr) {
        m_manager->ReleaseBundle(bundle, spare);
    }
}

// Background playbacks are released too, unlike in StopAll. A null spare exempts none of them.
void CPlaybackBank::ReleaseBundleInBank(unsigned bundle, const CPlayback* spare) {
    for (CPlayback* playback : m_playbacks) {
        if (playback != spare && playback->GetBundle() == bundle) {
            playback->Release();
        }
    }
}

// Its own bank is asked first, which saves the manager's search when a solo is found here. Only
// the bundle is passed, so a soloed playback counts itself; the caller has to deal with its own
// solo before asking.
bool CPlaybackBank::MutedByOtherSolo(unsigned bundle) const {
    if (MutedByOtherSoloInBank(bundle)) {
        return true;
    }
    return m_manager != nullptr && m_manager->MutedByOtherSolo(bundle);
}

bool CPlaybackBank::MutedByOtherSoloInBank(unsigned bundle) const {
    for (const CPlayback* playback : m_playbacks) {
        if (playback->GetSolo() && playback->GetBundle() == bundle) {
            return true;
        }
    }
    return false;
}

void CPlaybackBank::OnSoloChanged(bool on) {
    if (m_manager != nullptr) {
        m_manager->OnSoloChanged(on);
    }
}

// Counted afresh from the playbacks, independent of what OnSoloChanged reported.
unsigned CPlaybackBank::GetCountSolo() const {
    unsigned count = 0;
    for (const CPlayback* playback : m_playbacks) {
        count += playback->GetSolo() ? 1u : 0u;
    }
    return count;
}

// ---------------------------------------------------------------- cuelists

void CPlaybackBank::Remove(const CCuelist* cuelist) {
    for (CPlayback* playback : m_playbacks) {
        playback->Remove(cuelist);
    }
}

void CPlaybackBank::Refresh() {
    for (CPlayback* playback : m_playbacks) {
        playback->Refresh(false);
    }
}

// Updates every playback bound to the cuelist, as several slots can hold the same one, where
// GetItem stops at the first.
void CPlaybackBank::OnChange(CCuelist* cuelist) {
    for (CPlayback* playback : m_playbacks) {
        if (playback->GetCuelist() == cuelist) {
            playback->Update(false);
        }
    }
}

void CPlaybackBank::DoNotify(CCuelist* cuelist, unsigned code) {
    for (CPlayback* playback : m_playbacks) {
        playback->DoNotify(cuelist, code);
    }
}

bool CPlaybackBank::ShownOnDashboard() const {
    if (m_dashboard == nullptr) {
        return false;
    }
    const int index = GetIndex();
    // The sign test must come before the cast: -1 would turn into the largest unsigned value and
    // be compared as a page number. With index 2 the bank is shown only while the dashboard is on
    // page 2.
    return index >= 0 && m_dashboard->GetPage() == static_cast<unsigned>(index);
}

void CPlaybackBank::Update(const CPlayback* playback) {
    if (ShownOnDashboard()) {
        m_dashboard->Update(playback);
    }
}

// Goes through the setters of each playback, so their own side effects apply. The bank's label
// stays.
void CPlaybackBank::Clear() {
    for (CPlayback* playback : m_playbacks) {
        playback->SetLabel(std::string(), false);
        playback->SetBundle(0);
        playback->SetFaderStart(false);
        playback->SetBackground(false);
    }
}

void CPlaybackBank::Swap(CPlayback* /*first*/, CPlayback* /*second*/) {}

void CPlaybackBank::Notify(unsigned code) {
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

// ---------------------------------------------------------------- commands

void CPlaybackBank::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::PlaybackFader:
    case TCmdRecepient::PlaybackButton:
    case TCmdRecepient::PlaybackGlobal:
        // The sub index picks the slot. A negative one is dropped before the cast, and one past
        // the end yields null and is ignored as well.
        if (item.GetIndexSub() >= 0) {
            if (CPlayback* playback = GetItem(static_cast<unsigned>(item.GetIndexSub()))) {
                playback->Receive(item);
            }
        }
        break;
    case TCmdRecepient::PlaybackBankFader:
    case TCmdRecepient::PlaybackBankButton:
        Process(item);
        break;
    default:
        break;
    }
}

void CPlaybackBank::Process(const CCmdItem& received) {
    CCmdItem reply;
    // The mirror table gets the first chance; only a command it does not answer is tried as a
    // label change.
    if (MirrorTable().Answer(*this, received, reply)) {
        SendItem(reply);
    } else if (received.GetCommand() == TCmdCommand::SetLabel) {
        SetLabel(received.GetArgument1().GetString());
    }
    // 344 and 345 name two playbacks of the bank and do nothing.
}

// ---------------------------------------------------------------- file

void CPlaybackBank::Save(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("label", m_label);
    for (CPlayback* playback : m_playbacks) {
        // Playbacks without content are left out, so an element's place in the file says nothing
        // about its slot; Load relies on the index attribute instead.
        if (playback->HasContent()) {
            TiXmlElement child("playback");
            playback->Save(&child);
            // TinyXML inserts a copy, so the local element may go out of scope.
            element->InsertEndChild(child);
        }
    }
}

void CPlaybackBank::Load(TiXmlNode* node) {
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    // A missing label attribute leaves the current label in place.
    if (const char* label = element->Attribute("label")) {
        SetLabel(label);
    }
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const char* text = child->Attribute("index");
        int index = -1;
        // Elements with a missing, unreadable or out-of-range index are skipped and the rest still
        // load. With eight playbacks, 7 is accepted and 8 is not. Slots the file does not name are
        // left untouched, and a repeated index loads the same slot again.
        if (text != nullptr && tvar::ParseIndex(text, index) && index >= 0 &&
            index < static_cast<int>(c_number_of_playbacks)) {
            m_playbacks[static_cast<size_t>(index)]->Load(child);
        }
    }
    // Has to follow the loading, since SetLabel above marks the bank modified. The notification
    // comes last, so receivers find the loaded state.
    SetModified(false);
    Notify(ncList);
}
