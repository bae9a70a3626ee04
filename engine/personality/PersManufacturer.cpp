#include "engine/personality/PersManufacturer.h"

#include "app/CmdItem.h"
#include "base/Tvar.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersModel.h"

#include <algorithm>
#include <cstdio>

CPersManufacturer::CPersManufacturer(CPersManager* manager, CColourManager* colour_manager, CGoboManager* gobo_manager,
                                     const std::string& extension)
    : CEnginePart(manager, TCmdRecepient::PersManufacturer), m_manager(manager), m_colour_manager(colour_manager),
      m_gobo_manager(gobo_manager), m_extension(extension) {}

CPersManufacturer::~CPersManufacturer() {
    while (!m_models.empty()) {
        delete m_models.back();
        m_models.pop_back();
    }
}

void CPersManufacturer::Receive(const CCmdItem& item) {
    const int kind = static_cast<int>(item.GetRecepient());
    const bool below = (kind >= static_cast<int>(TCmdRecepient::PersModel) &&
                        kind <= static_cast<int>(TCmdRecepient::PersModeSubSlot)) ||
                       (kind >= static_cast<int>(TCmdRecepient::PersModelRange) &&
                        kind <= static_cast<int>(TCmdRecepient::PersModeSubSlotColour));
    const int position = item.GetIndexSub();
    if (below && position >= 0) {
        if (CPersModel* model = GetItem(static_cast<unsigned>(position))) {
            model->Receive(item);
        }
    }
}

void CPersManufacturer::SetLabel(const std::string& label, bool silent) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    InvalidateDigest();
    if (!silent) {
        Notify(1100);
        SetModified(true);
    }
}

CPersModel* CPersManufacturer::GetItem(unsigned index) const {
    return index < m_models.size() ? m_models[index] : nullptr;
}

CPersModel* CPersManufacturer::GetItem(const std::string& label) const {
    const auto it = std::find_if(m_models.begin(), m_models.end(), [&label](const CPersModel* model) {
        return tvar::EqualsIC(model->GetLabel(), label);
    });
    return it == m_models.end() ? nullptr : *it;
}

int CPersManufacturer::IndexOf(const CPersModel* model) const {
    if (model == nullptr) {
        return -1;
    }
    const auto it = std::find(m_models.begin(), m_models.end(), model);
    return it == m_models.end() ? -1 : static_cast<int>(it - m_models.begin());
}

int CPersManufacturer::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

bool CPersManufacturer::SetIndex(CCmdItem& item) const {
    item.SetIndex(GetIndex());
    return true;
}

CPersModel* CPersManufacturer::Add(const std::string& label, int position, bool silent) {
    std::string unique = label;
    if (label.empty()) {
        for (unsigned n = 1;; ++n) {
            char text[24];
            std::snprintf(text, sizeof(text), "Model%02u", n);
            unique = text;
            if (GetItem(unique) == nullptr) {
                break;
            }
        }
    } else if (GetItem(label) != nullptr) {
        unique = label + " - Copy";
        for (unsigned n = 2; GetItem(unique) != nullptr; ++n) {
            unique = label + " - Copy (" + std::to_string(n) + ")";
        }
    }
    CPersModel* model = new CPersModel(m_colour_manager, m_gobo_manager, this);
    model->SetLabel(unique, true);
    if (position >= 0 && static_cast<size_t>(position) <= m_models.size()) {
        m_models.insert(m_models.begin() + position, model);
    } else {
        m_models.push_back(model);
    }
    InvalidateDigest();
    if (!silent) {
        SetModified(true);
        Notify(3);
    }
    return model;
}

bool CPersManufacturer::GetModified() const {
    return m_modified || std::any_of(m_models.begin(), m_models.end(), [](auto* m) { return m->GetModified(); });
}

void CPersManufacturer::SetModified(bool modified) {
    if (modified != m_modified) {
        m_modified = modified;
        Notify(4);
    }
    if (!modified) {
        for (CPersModel* model : m_models) {
            model->SetModified(false);
        }
    }
}

void CPersManufacturer::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::PersManufacturer, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}
