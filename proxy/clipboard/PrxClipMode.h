#pragma once

#include "app/CmdMacro.h"
#include "base/Attribute.h"
#include "proxy/clipboard/PrxClipSub.h"
#include "proxy/clipboard/PrxClipWheel.h"

#include <string>
#include <vector>

class CPrxPersMode;

// A copied mode on the clipboard: its label, matrix settings, sub-fixtures
// and own wheels, as plain values.
class CPrxClipMode {
public:
    CPrxClipMode() = default;
    CPrxClipMode(std::string label, TMatrixMapping mapping, unsigned width, std::vector<CPrxClipSub> subs,
                 std::vector<CPrxClipWheel> wheels)
        : m_label(std::move(label)), m_mapping(mapping), m_width(width), m_subs(std::move(subs)),
          m_wheels(std::move(wheels)) {}
    // Sub-fixtures and own wheels emptied and refilled in the mirror's
    // order, then label, matrix width and mapping; nothing is sent.
    CPrxClipMode& operator=(const CPrxPersMode& mode);

    const std::string& GetLabel() const { return m_label; }
    TMatrixMapping GetMatrixMapping() const { return m_mapping; }
    unsigned GetMatrixWidth() const { return m_width; }
    const std::vector<CPrxClipSub>& GetSubs() const { return m_subs; }
    const std::vector<CPrxClipWheel>& GetWheels() const { return m_wheels; }
    unsigned GetCountSub() const { return static_cast<unsigned>(m_subs.size()); }
    unsigned GetCountWheel() const { return static_cast<unsigned>(m_wheels.size()); }
    // Copies; past the count the default snapshot.
    CPrxClipSub GetItemSub(unsigned index) const;
    CPrxClipWheel GetItemWheel(unsigned index) const;

    // The items that give the new, empty mode at that place (recipient 7)
    // the copied matrix settings, sub-fixtures and wheels; the label comes
    // with the mode's own 38.
    void SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode) const;

private:
    std::string m_label;
    TMatrixMapping m_mapping = mmHlvt;
    unsigned m_width = 0;
    std::vector<CPrxClipSub> m_subs;
    std::vector<CPrxClipWheel> m_wheels;
};
