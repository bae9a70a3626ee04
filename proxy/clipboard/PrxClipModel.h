#pragma once

#include "app/CmdMacro.h"
#include "base/Attribute.h"
#include "proxy/clipboard/PrxClipMode.h"
#include "proxy/clipboard/PrxClipPersChange.h"
#include "proxy/clipboard/PrxClipSub.h"
#include "proxy/clipboard/PrxClipWheel.h"

#include <string>
#include <vector>

class CPrxPersModel;

// A copied fixture type on the clipboard: its modes, own wheels, own
// sub-fixtures, change log, label and model-wide settings, as plain values.
class CPrxClipModel {
public:
    // The model-wide settings the paste closes with.
    struct SSettings {
        float pan = 0.0f;
        float tilt = 0.0f;
        // fcUnknown (18) when none is forced.
        TFixtureClass force = TFixtureClass(0);
        // 0 while the width follows the sub-fixture count.
        unsigned width = 0;
        TMatrixMapping mapping = TMatrixMapping(0);
        // Pasted only when not empty.
        std::string alias;
    };

    // Every list empty, no label, every setting 0.
    CPrxClipModel() = default;
    CPrxClipModel(std::string label, std::vector<CPrxClipMode> modes, std::vector<CPrxClipSub> subs,
                  std::vector<CPrxClipWheel> wheels, std::vector<CPrxClipPersChange> changes, const SSettings& settings)
        : m_modes(std::move(modes)), m_wheels(std::move(wheels)), m_subs(std::move(subs)),
          m_changes(std::move(changes)), m_label(std::move(label)), m_settings(settings) {}
    // Modes, own wheels, own sub-fixtures and change entries, each list
    // emptied and refilled in the mirror's order, then label, angles,
    // forced class, the stored matrix width (0 while automatic, not the
    // width the mirror shows), mapping and alias; nothing is sent.
    CPrxClipModel& operator=(const CPrxPersModel& model);

    const std::string& GetLabel() const { return m_label; }
    const SSettings& GetSettings() const { return m_settings; }
    unsigned GetCountMode() const { return static_cast<unsigned>(m_modes.size()); }
    unsigned GetCountWheel() const { return static_cast<unsigned>(m_wheels.size()); }
    unsigned GetCountSub() const { return static_cast<unsigned>(m_subs.size()); }
    unsigned GetCountChange() const { return static_cast<unsigned>(m_changes.size()); }
    // Copies; past the count the default snapshot.
    CPrxClipMode GetItemMode(unsigned index) const;
    CPrxClipWheel GetItemWheel(unsigned index) const;
    CPrxClipSub GetItemSub(unsigned index) const;
    CPrxClipPersChange GetItemChange(unsigned index) const;

    // The items that fill the new, empty model at that place (recipient
    // PersModel): each mode added with its label and filled, each common
    // sub-fixture, each own wheel with its part; then, with a change log,
    // the engine's "Initial version" entry removed and each copied entry
    // added with its user and notes and given its date and time; last the
    // angles, forced class, matrix width and mapping. The label travels with
    // the item that creates the model.
    void SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model) const;

private:
    void AppendChanges(CCmdItem& item, CCmdMacro& macro, unsigned manufacturer, unsigned model) const;

    std::vector<CPrxClipMode> m_modes;
    std::vector<CPrxClipWheel> m_wheels;
    std::vector<CPrxClipSub> m_subs;
    std::vector<CPrxClipPersChange> m_changes;
    std::string m_label;
    SSettings m_settings;
};
