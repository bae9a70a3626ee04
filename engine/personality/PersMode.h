#pragma once

#include "base/OwningList.h"
#include "engine/personality/BasePersonalityMode.h"
#include "engine/personality/PersSub.h"

#include <string>
#include <utility>
#include <vector>

class CCmdMacro;
class CPersModel;

// One DMX mode of a model: the wheels of its main cell and its own extra
// sub-fixtures, which a fixture patched in the mode has after the model's.
class CPersMode : public CBasePersonalityMode, public CPersSub {
public:
    static constexpr unsigned c_max_matrix_width = 512;
    static constexpr unsigned c_max_profile_length = 32;

    CPersMode(CPersModel* model, CColourManager* colour_manager, CGoboManager* gobo_manager,
              CPersManufacturer* manufacturer, const std::string& label, TCmdRecepient kind);
    ~CPersMode() override;
    CPersMode(const CPersMode&) = delete;
    // Takes the matrix layout, the sub-fixtures and the wheels; the label stays.
    CPersMode& operator=(const CPersMode& other);

    void Receive(const CCmdItem& item) override;
    CDigest CalculateDigest() const override;
    bool GetModified() const override;
    void SetModified(bool modified) override;
    unsigned SetIndex(CCmdItem& item) const override;
    void InvalidateCountChannel() override;
    void Notify(unsigned code) override;
    const CPersSub* GetModelHandle() const override;
    void CalculateCountChannel() override;
    void Save(TiXmlElement* element) override;
    void LoadXml(TiXmlNode* node) override;

    CPersModel* GetModel() const { return m_model; }
    // Position in the model, -1 without one.
    int GetIndex() const;

    unsigned GetCountSub() const { return m_subs.GetCount(); }
    CPersSub* GetItemSub(unsigned index) const;
    using CPersSub::IndexOf;
    int IndexOf(const CPersSub* sub) const;

    // A negative or too large position appends.
    CPersSub* AddSub(TCmdRecepient kind, int position, bool silent);
    void RemoveSub(const CPersSub* sub, bool silent);

    // A mode of a model takes a label no other mode of it has, in any case.
    void SetLabel(const std::string& label, bool silent);
    void SetMatrixMappingMethod(TMatrixMapping mapping, bool silent);
    // Widths above c_max_matrix_width are refused.
    void SetMatrixWidth(unsigned width, bool silent);

    // Channel profile for the controller export: adds the codes of the own
    // wheels to a profile of c_max_profile_length entries prepared by the model.
    void AddProfile(unsigned char* profile);
    // The code of one range of a wheel of that part; false when the range
    // does not count.
    bool FetchProfile(TPart part, const CDmxRange& range, unsigned char& code, bool custom) const;
    // The first range to claim a channel within `limit` keeps it.
    void AddToProfile(unsigned char* profile, unsigned char code, const CDmxRange& range, unsigned limit);
    // Records a Warm White or UV range by its wheel and range positions.
    void SetSpecial(const CDmxRange& range, unsigned wheel, unsigned position);
    // Warm white and UV channels take their codes from whatever drew them.
    void FinalizeSpecials(unsigned char* profile);

protected:
    void Process(const CCmdItem& item) override;
    // The commands models and modes share; `level` is the index level of a
    // position in this object's lists. False for a command it does not know.
    bool ProcessShared(const CCmdItem& item, unsigned level, CCmdMacro& replies);
    // Adds `count` sub-fixtures (below 2: one) at `position`, at most up to
    // `limit` of them.
    void AddSubs(unsigned count, int position, unsigned limit);
    void DeleteSubs();
    // "matrix_width" and "matrix_mapping" of a model or mode element.
    void LoadMatrix(TiXmlElement* element);
    void SaveMatrix(TiXmlElement* element) const;

private:
    COwningList<CPersSub, olgNamed> m_subs;
    CPersModel* m_model;
    std::vector<std::pair<unsigned, unsigned>> m_specials;
    bool m_specials_pending = false;
};
