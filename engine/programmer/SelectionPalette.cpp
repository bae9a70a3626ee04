#include "engine/programmer/SelectionPalette.h"
#include "engine/core/Engine.h"
#include "engine/programmer/BaseSelection.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteManager.h"

#include <algorithm>

CSelectionPalette::CSelectionPalette(CEngine* engine)
    : CEnginePart(engine, TCmdRecepient::SelectionPalette), m_engine(engine),
      m_maximum(static_cast<uint32_t>(CPaletteManager::c_max_items)) {}

CSelectionPalette::~CSelectionPalette() = default;

void CSelectionPalette::SetManagers() {
    m_manager = m_engine != nullptr ? m_engine->GetPaletteManager() : nullptr;
}

void CSelectionPalette::ClearManagers() {
    m_manager = nullptr;
}

CPalette* CSelectionPalette::GetItem(unsigned index) const {
    return index < m_items.size() ? m_items[index] : nullptr;
}

int CSelectionPalette::IndexOf(const CPalette* palette) const {
    const auto found = std::find(m_items.begin(), m_items.end(), palette);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void CSelectionPalette::Add(CPalette* palette, bool quiet) {
    if (palette == nullptr || IsSelected(palette)) {
        return;
    }
    m_items.push_back(palette);
    if (!quiet) {
        Notify(3);
    }
}

void CSelectionPalette::Remove(const CPalette* palette) {
    const auto found = std::find(m_items.begin(), m_items.end(), palette);
    if (found == m_items.end()) {
        return;
    }
    m_items.erase(found);
    Notify(3);
}

void CSelectionPalette::Clear() {
    if (m_items.empty()) {
        return;
    }
    m_items.clear();
    Notify(3);
}

void CSelectionPalette::Set(CPalette* palette) {
    if (palette == nullptr) {
        return;
    }
    Clear();
    Add(palette, false);
}

void CSelectionPalette::Toggle(CPalette* palette) {
    if (palette == nullptr) {
        return;
    }
    const auto found = std::find(m_items.begin(), m_items.end(), palette);
    if (found != m_items.end()) {
        m_items.erase(found);
    } else {
        m_items.push_back(palette);
    }
    Notify(3);
}

void CSelectionPalette::All() {
    if (m_manager == nullptr) {
        return;
    }
    m_items.clear();
    for (unsigned i = 0; i < m_manager->GetCount(); ++i) {
        CPalette* palette = m_manager->GetItem(i);
        if (palette != nullptr && !IsSelected(palette)) {
            m_items.push_back(palette);
        }
    }
    Notify(3);
}

void CSelectionPalette::Step(bool forward) {
    if (m_manager == nullptr) {
        return;
    }
    CPalette* candidate = selection::StepCandidate(
        m_items, forward, m_manager->GetCount(), [this](unsigned i) { return m_manager->GetItem(i); },
        [this](const CPalette* palette) { return m_manager->IndexOf(palette); });
    if (candidate != nullptr) {
        Set(candidate);
    }
}

void CSelectionPalette::Next() {
    Step(true);
}

void CSelectionPalette::Previous() {
    Step(false);
}

void CSelectionPalette::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::SelectionPalette, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CSelectionPalette::Receive(const CCmdItem& item) {
    const auto named = [&]() -> CPalette* {
        return m_manager != nullptr
                   ? selection::AtLevel(item.GetIndex(), [this](unsigned i) { return m_manager->GetItem(i); })
                   : nullptr;
    };
    CCmdItem reply(item);
    reply.ClearArguments();
    switch (item.GetCommand()) {
    case TCmdCommand::GetCount:
        reply.SetArgument1(CArg(GetCount()));
        break;
    case TCmdCommand::ccGetIndex: {
        const int position = item.GetIndex();
        if (position < 0 || static_cast<unsigned>(position) >= GetCount()) {
            return;
        }
        reply.SetIndexSub(m_items[static_cast<unsigned>(position)]->GetIndex());
        break;
    }
    case TCmdCommand::Clear:
        Clear();
        return;
    case TCmdCommand::Add:
        Add(named(), false);
        return;
    case TCmdCommand::Remove:
        Remove(named());
        return;
    case TCmdCommand::All:
        All();
        return;
    case TCmdCommand::Previous:
        Previous();
        return;
    case TCmdCommand::Next:
        Next();
        return;
    case TCmdCommand::Set:
        Set(named());
        return;
    case TCmdCommand::Toggle:
        Toggle(named());
        return;
    default:
        return;
    }
    CCmdMacro macro;
    macro.Add(reply);
    Send(macro);
}
