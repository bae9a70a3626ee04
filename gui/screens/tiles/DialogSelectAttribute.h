#pragma once

#include "base/Attribute.h"
#include "gui/screens/tiles/DialogSelectOne.h"

#include <vector>

// "Select Attribute": one attribute picked from a list, by default every
// attribute 0 to 59. GUI thread only.
class CDialogSelectAttribute : public CDialogSelectOne {
public:
    explicit CDialogSelectAttribute(CArea2* owner);
    ~CDialogSelectAttribute() override;

    // The attributes offered, in that order; the pick is dropped.
    void SetList(const std::vector<TAttribute>& attributes);
    const std::vector<TAttribute>& GetList() const { return m_list; }
    // The picked attribute, 60 (atParked) when none.
    TAttribute GetAttribute() const;

private:
    bool IsPicked() const override { return GetAttribute() != atParked; }
    bool GetRowText(unsigned row, std::string& text) const override;

    std::vector<TAttribute> m_list;
};
