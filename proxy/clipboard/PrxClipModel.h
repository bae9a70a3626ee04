#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"

#include <string>
#include <vector>

// A model on the clipboard, as plain values: its label and the items that
// rebuild its content, stored with the model's own levels below level 1.
class CPrxClipModel {
public:
    CPrxClipModel() = default;
    CPrxClipModel(std::string label, std::vector<CCmdItem> items)
        : m_label(std::move(label)), m_items(std::move(items)) {}

    const std::string& GetLabel() const { return m_label; }
    // The stored items, addressed to the model at `model` of the manufacturer
    // at `manufacturer`.
    void SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model) const;

private:
    std::string m_label;
    std::vector<CCmdItem> m_items;
};
