/*
 * Owns the DMX universes and passes clock steps, addressed items, channel writes and reference
 * changes down to them. A universe's number is its position in m_universes. Whether a sub-universe
 * is valid depends on the whole list, so UpdateValidSubnet runs over all universes after an
 * addition and again after a load. SetManagers belongs before Load and Add, because each universe
 * is constructed with the fixture and device managers held at that moment.
 */
#include "engine/network/UniverseManager.h"

#include "base/Connection.h"
#include "base/DmxAddress.h"
#include "engine/core/Engine.h"
#include "engine/network/Universe.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

CUniverseManager::CUniverseManager(CEngine* engine)
    : CEnginePart(engine, TCmdRecepient::UniverseManager), m_engine(engine) {}

CUniverseManager::~CUniverseManager() {
    DeleteAll();
}

void CUniverseManager::Receive(const CCmdItem& item) {
    // The sign is tested before the cast, which would turn a negative index into a huge one. Items
    // for other recipients are ignored.
    if (item.GetRecepient() == TCmdRecepient::Universe && item.GetIndex() >= 0) {
        if (CUniverse* universe = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            universe->Receive(item);
        }
    }
}

void CUniverseManager::SetManagers() {
    m_fixtures = m_engine != nullptr ? m_engine->GetFixtureManager() : nullptr;
    m_devices = m_engine != nullptr ? m_engine->GetCoreManager() : nullptr;
}

void CUniverseManager::OnClock(float delta) {
    for (CUniverse* universe : m_universes) {
        universe->OnClock(delta);
    }
}

void CUniverseManager::Load(TiXmlNode* section) {
    if (section == nullptr) {
        return;
    }
    // The old list goes only once a section is known to exist; a null section leaves everything as
    // it was.
    Clear();
    for (TiXmlNode* child = section->FirstChild(); child != nullptr; child = child->NextSibling()) {
        // The limit counts universes created, not children seen, so skipped nodes use up no place.
        if (m_universes.size() >= static_cast<size_t>(c_max_universes)) {
            break;
        }
        // Comments and text nodes are no elements, and the name is compared with regard to case.
        if (child->ToElement() == nullptr || std::strcmp(child->Value(), "universe") != 0) {
            continue;
        }
        if (CUniverse* universe = Add(true)) {
            universe->Load(child);
        }
    }
    if (m_universes.empty()) {
        for (int i = 0; i < c_default_universes; ++i) {
            Add(true);
        }
    }
    UpdateProxy(TCmdCommand::GetCount, CArg(GetCount()));
    // Comes after the universes have read their elements, so that flags raised while loading are
    // cleared as well.
    SetModified(false);
    // The labels and sub-universes read replace those the universes were
    // created with.
    UpdateValidSubnet();
}

void CUniverseManager::Save(TiXmlElement* section) {
    if (section == nullptr) {
        return;
    }
    for (const CUniverse* universe : m_universes) {
        auto* element = new TiXmlElement("universe");
        // LinkEndChild hands the element to the section, which deletes it with the document; it
        // must not be deleted here.
        section->LinkEndChild(element);
        universe->Save(element);
    }
    SetModified(false);
}

void CUniverseManager::Clear() {
    DeleteAll();
    UpdateProxy(TCmdCommand::GetCount, CArg(0u));
}

void CUniverseManager::DeleteAll() {
    // Each universe still names its index while it goes, so that its release
    // carries its number.
    // The Art-Net, sACN and CITP senders copy levels on their own threads;
    // before they run, deleting a universe must wait until no sender holds it.
    m_universes.ClearReverse();
}

bool CUniverseManager::GetModified() const {
    return m_modified ||
           std::any_of(m_universes.begin(), m_universes.end(), [](const CUniverse* u) { return u->GetModified(); });
}

void CUniverseManager::SetModified(bool modified) {
    m_modified = modified;
    // A true flag marks the list alone; the universes' own flags stay as they are.
    if (!modified) {
        for (CUniverse* universe : m_universes) {
            universe->SetModified(false);
        }
    }
}

void CUniverseManager::AddDefaults() {
    while (m_universes.size() < static_cast<size_t>(c_default_universes)) {
        // Each addition marks the list as modified, unlike the defaults that Load creates. A list
        // that already holds two or more universes is left alone.
        if (Add(false) == nullptr) {
            break;
        }
    }
}

int CUniverseManager::IndexOf(const CUniverse* universe) const {
    return m_universes.IndexOf(universe);
}

int CUniverseManager::IndexOf(const CConnection& /*connection*/) const {
    return -1;
}

CUniverse* CUniverseManager::Add(bool loading) {
    if (m_universes.size() >= static_cast<size_t>(c_max_universes)) {
        return nullptr;
    }
    CUniverse* universe = m_universes.Add(std::make_unique<CUniverse>(this, m_fixtures, m_devices));
    UpdateProxy(TCmdCommand::GetCount, CArg(GetCount()));
    // The newcomer may share its sub-universe with an older one, which then loses its validity
    // too, so all are judged again.
    UpdateValidSubnet();
    if (!loading) {
        m_modified = true;
    }
    return universe;
}

std::string CUniverseManager::GetDefaultLabel() const {
    char label[24];
    // With "universe01" and "Universe02" taken, the result is "universe03". If every name is
    // taken, the buffer still holds the last one tried and that is returned.
    for (int n = 1; n <= c_max_universes; ++n) {
        std::snprintf(label, sizeof label, "universe%02i", n);
        const bool taken = std::any_of(m_universes.begin(), m_universes.end(), [&label](const CUniverse* universe) {
            return strcasecmp(universe->GetLabel().c_str(), label) == 0;
        });
        if (!taken) {
            return label;
        }
    }
    return label;
}

void CUniverseManager::UpdateValidSubnet() {
    for (CUniverse* universe : m_universes) {
        // Universes are told apart by pointer, so none counts as sharing with itself.
        // Sub-universes 1, 1 and 2 give invalid, invalid and valid.
        const bool shared = std::any_of(m_universes.begin(), m_universes.end(), [universe](const CUniverse* other) {
            return other != universe && other->GetArtNetSubUni() == universe->GetArtNetSubUni();
        });
        universe->SetValidSubnet(!shared);
    }
}

void CUniverseManager::SetChannel(const CDmxAddress& address, unsigned short offset, unsigned char value) {
    if (CUniverse* universe = GetItem(address.universe)) {
        // Channel 0 and offsets past the end land outside 0..511 and are dropped.
        universe->SetChannel(static_cast<unsigned>(address.address) + offset - 1u, value);
    }
}

void CUniverseManager::RefreshOccupied(int u) {
    // Negative numbers other than -1 do nothing, as does a number past the list.
    if (u == -1) {
        for (CUniverse* universe : m_universes) {
            universe->RefreshOccupied();
        }
    } else if (u >= 0) {
        if (CUniverse* universe = GetItem(static_cast<unsigned>(u))) {
            universe->RefreshOccupied();
        }
    }
}

void CUniverseManager::RefreshReferences() {
    for (CUniverse* universe : m_universes) {
        universe->RefreshReference();
    }
}

void CUniverseManager::ReleaseReference(const CCore* device) {
    for (CUniverse* universe : m_universes) {
        // The device is only compared by address and not read through; several universes may refer
        // to the same one, so the loop goes on after a match.
        if (universe->GetCore() == device) {
            universe->ReleaseReference();
        }
    }
}
