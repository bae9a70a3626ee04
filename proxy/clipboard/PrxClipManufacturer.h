#pragma once

#include "proxy/clipboard/PrxClipModel.h"

#include <string>
#include <vector>

// A manufacturer on the clipboard, as plain values: its label and its models.
class CPrxClipManufacturer {
public:
    CPrxClipManufacturer() = default;
    CPrxClipManufacturer(std::string label, std::vector<CPrxClipModel> models)
        : m_label(std::move(label)), m_models(std::move(models)) {}

    const std::string& GetLabel() const { return m_label; }
    unsigned GetCount() const { return static_cast<unsigned>(m_models.size()); }
    // For each model in order: an Add with its label at the end of the
    // manufacturer at `index`, then the items that fill it.
    void SetCommands(CCmdMacro& macro, unsigned index) const;

private:
    std::string m_label;
    std::vector<CPrxClipModel> m_models;
};
