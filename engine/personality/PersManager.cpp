#include "engine/personality/PersManager.h"

#include "app/App.h"
#include "app/CmdItem.h"
#include "engine/core/Engine.h"
#include "engine/personality/PersManufacturer.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace {

bool SortLT(const CPersManufacturer* a, const CPersManufacturer* b) {
    return *a < *b;
}

} // namespace

CPersManager::CPersManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::PersManager), m_engine(engine) {
    // Without a data folder nothing may be written relative to wherever the
    // program was started.
    const std::filesystem::path common = CApp::GetPathCommonData();
    if (!common.empty()) {
        m_path = common / "Personalities";
    }
}

CPersManager::~CPersManager() {
    while (!m_manufacturers.empty()) {
        delete m_manufacturers.back();
        m_manufacturers.pop_back();
    }
}

void CPersManager::Receive(const CCmdItem& /*item*/) {}

void CPersManager::SetManagers() {
    if (m_engine != nullptr) {
        SetManagers(m_engine->GetColourManager(), m_engine->GetGoboManager());
    }
}

void CPersManager::SetManagers(CColourManager* colour_manager, CGoboManager* gobo_manager) {
    m_colour_manager = colour_manager;
    m_gobo_manager = gobo_manager;
}

void CPersManager::ClearManagers() {
    while (!m_manufacturers.empty()) {
        delete m_manufacturers.back();
        m_manufacturers.pop_back();
    }
    m_colour_manager = nullptr;
    m_gobo_manager = nullptr;
}

void CPersManager::Load() {}

void CPersManager::OnClock() {
    // A hand-over may notify; the list is walked on a copy.
    const std::vector<CPersManufacturer*> loading = m_loading;
    for (CPersManufacturer* manufacturer : loading) {
        if (!manufacturer->CheckLoader()) {
            ForgetLoader(manufacturer);
        }
    }
}

void CPersManager::WatchLoader(CPersManufacturer* manufacturer) {
    if (std::find(m_loading.begin(), m_loading.end(), manufacturer) == m_loading.end()) {
        m_loading.push_back(manufacturer);
    }
}

void CPersManager::ForgetLoader(const CPersManufacturer* manufacturer) {
    std::erase(m_loading, manufacturer);
}

CPersManufacturer* CPersManager::GetItem(unsigned index) const {
    return index < m_manufacturers.size() ? m_manufacturers[index] : nullptr;
}

int CPersManager::IndexOf(const CPersManufacturer* manufacturer) const {
    const auto it = std::find(m_manufacturers.begin(), m_manufacturers.end(), manufacturer);
    return it == m_manufacturers.end() ? -1 : static_cast<int>(it - m_manufacturers.begin());
}

std::string CPersManager::MakeLabel(const std::string& label, bool user, const CPersManufacturer* except,
                                    bool files) const {
    const std::string own = except != nullptr ? CPersManufacturer::SafeFileName(except->GetLabel()) : std::string();
    const auto free = [&](const std::string& candidate) {
        const std::string name = CPersManufacturer::SafeFileName(candidate);
        if (name.empty()) {
            return false;
        }
        for (const CPersManufacturer* other : m_manufacturers) {
            if (other != except && other->GetUser() == user &&
                (other->GetLabel() == candidate || CPersManufacturer::SafeFileName(other->GetLabel()) == name)) {
                return false;
            }
        }
        if (files && !m_path.empty() && name != own) {
            std::error_code error;
            if (std::filesystem::exists(m_path / (user ? "User" : "Factory") / (name + ".xml"), error)) {
                return false;
            }
        }
        return true;
    };
    if (label.empty()) {
        for (unsigned n = 1;; ++n) {
            char text[32];
            std::snprintf(text, sizeof text, "Manufacturer%02u", n);
            if (free(text)) {
                return text;
            }
        }
    }
    if (free(label)) {
        return label;
    }
    const std::string copy = label + " - Copy";
    if (free(copy)) {
        return copy;
    }
    for (unsigned n = 2;; ++n) {
        const std::string candidate = copy + " (" + std::to_string(n) + ")";
        if (free(candidate)) {
            return candidate;
        }
    }
}

CPersManufacturer* CPersManager::Add(const std::string& label, bool silent, bool user) {
    auto* manufacturer = new CPersManufacturer(this, m_colour_manager, m_gobo_manager, "xml");
    const std::string unique = MakeLabel(label, user, nullptr, false);
    manufacturer->SetLabel(unique, true);
    manufacturer->SetUser(user, true);
    m_manufacturers.push_back(manufacturer);
    std::stable_sort(m_manufacturers.begin(), m_manufacturers.end(), SortLT);
    if (!silent) {
        Notify(3, -1);
        if (!m_modified) {
            m_modified = true;
            Notify(4, -1);
        }
    }
    InvalidateDigest();
    return manufacturer;
}

bool CPersManager::GetModified() const {
    return m_modified || std::any_of(m_manufacturers.begin(), m_manufacturers.end(),
                                     [](const CPersManufacturer* m) { return m->GetModified(); });
}

void CPersManager::Notify(unsigned code, int value) {
    CCmdItem item(TCmdRecepient::PersManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    if (value != -1) {
        item.SetArgument2(CArg(static_cast<unsigned>(value)));
    }
    NotifyUpwards(item);
}
