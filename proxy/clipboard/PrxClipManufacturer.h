#pragma once

#include "proxy/clipboard/PrxClipModel.h"

#include <string>
#include <vector>

class CPrxPersManufacturer;

// A manufacturer on the clipboard, as plain values: its label and its models.
class CPrxClipManufacturer {
public:
    CPrxClipManufacturer() = default;
    CPrxClipManufacturer(std::string label, std::vector<CPrxClipModel> models)
        : m_models(std::move(models)), m_label(std::move(label)) {}
    // The models the mirror holds at this moment (none while it is not
    // loaded), then its label; nothing is sent.
    CPrxClipManufacturer& operator=(const CPrxPersManufacturer& manufacturer);

    const std::string& GetLabel() const { return m_label; }
    unsigned GetCount() const { return static_cast<unsigned>(m_models.size()); }
    // A copy; past the count the default model.
    CPrxClipModel GetItem(unsigned index) const;
    // For each model in order: an Add with its label at the end of the
    // manufacturer at `index`, then the items that fill it.
    void SetCommands(CCmdMacro& macro, unsigned index) const;

private:
    std::vector<CPrxClipModel> m_models;
    std::string m_label;
};
