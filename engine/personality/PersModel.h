#pragma once

#include "base/Attribute.h"
#include "engine/personality/BasePersModel.h"
#include "engine/personality/PersMode.h"

#include <string>
#include <vector>

class CPersChange;
class TiXmlElement;
class TiXmlNode;

// One fixture type of a manufacturer. Its own wheels and sub-fixtures are
// common to all its modes; without modes it is used by itself.
class CPersModel : public CPersMode, public CBasePersModel {
public:
    CPersModel(CColourManager* colour_manager, CGoboManager* gobo_manager, CPersManufacturer* manufacturer);
    ~CPersModel() override;
    CPersModel(const CPersModel&) = delete;
    // Takes everything but the label, which the caller gives the copy.
    CPersModel& operator=(const CPersModel& other);

    void Receive(const CCmdItem& item) override;
    void Notify(unsigned code) override;
    CDigest CalculateDigest() const override;
    bool GetModified() const override;
    void SetModified(bool modified) override;
    unsigned SetIndex(CCmdItem& item) const override;
    void InvalidateCountChannel() override;
    void Save(TiXmlElement* element) override;
    void LoadXml(TiXmlNode* node) override;
    // Appends a "changelogs" element with every entry.
    void SaveChangeLog(TiXmlElement* element) const;

    // Position in the manufacturer, -1 without one.
    int GetIndex() const;
    TFixtureClass GetForcedClass() const { return m_class_force; }
    // 10 past the end of the lens list.
    float GetItemLens(unsigned index) const;

    void SetAlias(const std::string& alias, bool silent);
    void SetForcedClass(TFixtureClass fixture_class);
    void SetAnglePan(float angle);
    void SetAngleTilt(float angle);
    void SetMatrixMapping(TMatrixMapping mapping, bool silent) { SetMatrixMappingMethod(mapping, silent); }

    // Modes.
    unsigned GetCount() const { return m_modes.GetCount(); }
    CPersMode* GetItem(unsigned index) const;
    // The first mode of that label in any letter case.
    CPersMode* GetItem(const std::string& label) const;
    using CPersMode::IndexOf;
    int IndexOf(const std::string& label) const;
    int IndexOf(const CPersMode* mode) const;
    // The label itself when no mode but `except` has it in any case, else the
    // first free " - Copy" form; an empty label gives "01", "02", ...
    std::string MakeModeLabel(const std::string& label, const CPersMode* except) const;
    // A negative or too large position appends.
    CPersMode* AddMode(const std::string& label, int position, bool silent);
    void RemoveMode(const CPersMode* mode, bool silent);
    // One place per step, stopping at the ends; steps beyond +-511 do nothing.
    void MoveMode(const CPersMode* mode, int steps);

    // Change log.
    unsigned GetCountChange() const { return m_changes.GetCount(); }
    CPersChange* GetItemChange(unsigned index) const;
    int IndexOf(const CPersChange* change) const;
    // Stamped with the application clock; a negative or too large position appends.
    CPersChange* AddChange(const std::string& user, const std::string& notes, int position, bool silent);
    void RemoveChange(const CPersChange* change, bool silent);

    // Sub-fixtures of a fixture patched in `mode`: the model's own, then the
    // mode's when it is one of this model's modes.
    using CPersMode::GetCountSub;
    using CPersMode::GetItemSub;
    unsigned GetCountSub(const CPersMode* mode) const;
    CPersSub* GetItemSub(const CPersMode* mode, unsigned index) const;
    using CPersMode::GetMatrixWidth;
    unsigned GetMatrixWidth(const CPersMode* mode) const;
    TMatrixMapping GetMatrixMapping(const CPersMode* mode) const;
    using CPersMode::GetCountChannel;
    unsigned GetCountChannel(CPersMode* mode);
    unsigned GetCountChannelsMin();
    unsigned GetCountChannelsMax();

    // The forced class, or the one the wheels suggest.
    TFixtureClass GetClass() const;
    TFixtureClass DetermineClass() const;
    // Base label of fixtures patched from the model.
    std::string GetLabelDefault() const;
    bool GetSupportsLenses() const;
    // Whether every fixture of the model has extra sub-fixtures.
    bool HasSubs() const;

    // The controller's form of the model: label, class and a channel profile
    // for the model or for each mode without sub-fixtures.
    void Export(TiXmlElement* element);
    // Every entry without a code, and the end mark after the last channel
    // of the model in `mode` when there are fewer than c_max_profile_length.
    void PrepareProfile(unsigned char* profile, CPersMode* mode);
    // Two upper-case hex digits per entry up to the end mark.
    static std::string ConvertProfile(const unsigned char* profile);

    // Labels compared upper-cased, bytes as signed characters; a prefix first.
    bool operator<(const CPersModel& other) const;

protected:
    void Process(const CCmdItem& item) override;

private:
    void DeleteModes();
    void DeleteChanges();

    COwningList<CPersMode, olgNamed> m_modes;
    COwningList<CPersChange, olgNamed> m_changes;
    std::vector<float> m_lenses;
};
