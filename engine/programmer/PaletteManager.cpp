/*
 * Owns a fixed bank of 256 palettes that are addressed by position. SetManagers fills the bank
 * once; after that New and Load work on the palettes in place, so a palette keeps its address and
 * index until ClearManagers. Commands for a palette, a stream or a change all come down through
 * the palette at the item's index, and notifications go the other way, up to the engine root.
 * Saving writes the used slots only, and loading finds the slot of an element by its index
 * attribute.
 */
#include "engine/programmer/PaletteManager.h"

#include "app/App.h"
#include "base/Tvar.h"
#include "engine/common/EngineRoot.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/ProgrammerContext.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

// Only the address of the context is kept, so the context has to outlive the manager.
CPaletteManager::CPaletteManager(const SProgrammerContext& context)
    : CEnginePart(context.root, TCmdRecepient::PaletteManager), m_context(&context) {}

CPaletteManager::~CPaletteManager() {
    // Done in the body, while this object is still whole, since palettes look up their index here
    // as they go.
    ClearManagers();
}

void CPaletteManager::SetManagers() {
    // A second call leaves a filled bank alone, so pointers to its palettes stay good.
    if (!m_palettes.empty()) {
        return;
    }
    m_palettes.reserve(c_max_items);
    for (int i = 0; i < c_max_items; ++i) {
        m_palettes.Add(std::make_unique<CPalette>(this, m_context, CPalette::c_default_label));
    }
    // One notification stands for the whole bank, after the last slot is in place.
    Notify(ncList);
}

void CPaletteManager::ClearManagers() {
    // Each palette reports its own index while it goes.
    m_palettes.ClearReverse();
}

void CPaletteManager::Refresh(const CFixtureSub* sub) {
    for (CPalette* palette : m_palettes) {
        palette->Refresh(sub);
    }
}

void CPaletteManager::ReleaseFixture(const CFixtureSub* sub) {
    for (CPalette* palette : m_palettes) {
        palette->ReleaseFixture(sub);
    }
}

void CPaletteManager::ReleaseFixture(const std::unordered_set<const CFixtureSub*>& subs) {
    for (CPalette* palette : m_palettes) {
        palette->ReleaseFixture(subs);
    }
}

void CPaletteManager::New() {
    for (CPalette* palette : m_palettes) {
        palette->New();
    }
}

bool CPaletteManager::GetModified() const {
    return m_modified || std::any_of(m_palettes.begin(), m_palettes.end(),
                                     [](const CPalette* palette) { return palette->GetModified(); });
}

// True marks the manager alone. False has to reach the palettes as well, or GetModified would
// still find one of their flags set.
void CPaletteManager::SetModified(bool modified) {
    m_modified = modified;
    if (!modified) {
        for (CPalette* palette : m_palettes) {
            palette->SetModified(false);
        }
    }
}

CPalette* CPaletteManager::GetItem(unsigned index) const {
    return m_palettes.GetItem(index);
}

CPalette* CPaletteManager::GetItem(const std::string& label) const {
    // Unused slots take part in the search: right after the bank is filled all labels are
    // "Palette", so asking for "palette" gives slot 0.
    for (CPalette* palette : m_palettes) {
        if (tvar::EqualsIC(palette->GetLabel(), label)) {
            return palette;
        }
    }
    return nullptr;
}

int CPaletteManager::IndexOf(const CPalette* palette) const {
    return m_palettes.IndexOf(palette);
}

void CPaletteManager::Swap(unsigned index1, unsigned index2) {
    Swap(GetItem(index1), GetItem(index2));
}

void CPaletteManager::Swap(CPalette* palette1, CPalette* palette2) {
    if (palette1 == nullptr || palette2 == nullptr || palette1 == palette2) {
        return;
    }
    // Has to be a copy. GetLabel returns a reference, which would show the new text after the
    // first SetLabel, and both palettes would end up with the second one's label.
    const std::string label1 = palette1->GetLabel();
    palette1->SetLabel(palette2->GetLabel());
    palette2->SetLabel(label1);
}

// Unused slots count as taken too: while one bears the default label, "Palette" becomes "Palette -
// Copy".
std::string CPaletteManager::MakeUniqueLabel(const std::string& text) const {
    // Labels are never cut: a long one only grows by its suffix.
    return tvar::MakeFreeLabel(text, "",
                               [this](const std::string& candidate) { return GetItem(candidate) == nullptr; });
}

void CPaletteManager::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::PaletteManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

// ---------------------------------------------------------------- commands

void CPaletteManager::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::PaletteManager:
        Process(item);
        break;
    case TCmdRecepient::Palette:
    case TCmdRecepient::PaletteStream:
    case TCmdRecepient::PaletteChange:
        // Tested before the cast, which would turn -1 into a huge unsigned index.
        if (item.GetIndex() >= 0) {
            if (CPalette* palette = GetItem(static_cast<unsigned>(item.GetIndex()))) {
                palette->Receive(item);
            }
        }
        break;
    default:
        break;
    }
}

void CPaletteManager::Process(const CCmdItem& item) {
    // The reply starts as a copy of the request and so keeps its addressing; only the arguments
    // are emptied for the answer. New sends no reply.
    CCmdItem reply(item);
    reply.ClearArguments();
    switch (item.GetCommand()) {
    case TCmdCommand::GetCount:
        reply.SetArgument1(CArg(GetCount()));
        break;
    case TCmdCommand::New:
        New();
        return;
    default:
        return;
    }
    SendItem(reply);
}

// ---------------------------------------------------------------- show file

void CPaletteManager::Save(TiXmlElement* section) {
    if (section == nullptr) {
        return;
    }
    for (CPalette* palette : m_palettes) {
        // Skipping slots means that the order of the elements no longer tells the slot, which is
        // why Load reads an index from each.
        if (!palette->Empty()) {
            TiXmlElement* element = new TiXmlElement("palette");
            // The section owns the element from here on and deletes it.
            section->LinkEndChild(element);
            palette->Save(element);
        }
    }
    SetModified(false);
}

void CPaletteManager::Load(TiXmlNode* section) {
    if (section == nullptr) {
        return;
    }
    // The section names only the used slots, so the others must be emptied first or they would
    // keep the palettes of the previous show.
    New();
    for (TiXmlElement* element = section->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
        const char* text = element->Attribute("index");
        if (text == nullptr) {
            continue;
        }
        int index = -1;
        // An unreadable index costs only its own element; the loop goes on with the next. A
        // readable "12" loads into the slot at index 12, the thirteenth.
        if (!tvar::ParseIndex(text, index)) {
            CApp::Log("PaletteManager", std::string("Skipped a palette with the index \"") + text + "\"", 1);
            continue;
        }
        if (CPalette* palette = index >= 0 ? GetItem(static_cast<unsigned>(index)) : nullptr) {
            palette->Load(element);
        }
    }
    // What was just loaded matches the show file, so any flag raised on the way is dropped.
    SetModified(false);
}
