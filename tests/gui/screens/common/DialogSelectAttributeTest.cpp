// The attribute picker: its list, the choice by click and double click,
// and Return and Escape.

#include "gui/screens/ScreenTestSupport.h"

#include "gui/screens/common/DialogSelectAttribute.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"

#include <string>
#include <vector>

namespace dialog_select_attribute_test {

// Opens the picker as a popup and drives it by calling its handlers directly, OnClick, OnDblClick,
// OnGetCell and the key pair, so rows are given by index and the results don't depend on mouse
// positions or scrolling.
class DialogSelectAttributeTest : public CScreenTest {
protected:
    CDialogSelectAttribute* Open(const std::vector<TAttribute>& list) {
        auto* dialog = new CDialogSelectAttribute(m_top.get(), list);
        m_top->AddPopup(dialog, false);
        Pump();
        return dialog;
    }
    // Sends both halves of a key press and expects the picker to take each. The flag is reset in
    // between, since otherwise the release would pass on the value left by the press.
    static void Key(CDialogSelectAttribute* dialog, int key) {
        bool handled = false;
        dialog->OnKeyDown(key, handled);
        EXPECT_TRUE(handled) << key;
        handled = false;
        dialog->OnKeyUp(key, handled);
        EXPECT_TRUE(handled) << key;
    }
};

TEST_F(DialogSelectAttributeTest, OffersEveryAttributeWithItsGlyph) {
    auto* dialog = new CDialogSelectAttribute(m_top.get());
    m_top->AddPopup(dialog, false);
    Pump();
    EXPECT_EQ(dialog->GetWidth(), 500u);
    EXPECT_EQ(dialog->GetHeight(), 300u);
    ASSERT_EQ(dialog->GetList().size(), 60u);
    // With 60 entries ending in value 59, row and attribute value coincide, which is what lets the
    // cell query below use atDimmer as a row number. In a shorter list the row would have to be
    // looked up.
    EXPECT_EQ(dialog->GetList().back(), static_cast<TAttribute>(59));
    EXPECT_EQ(dialog->GetGrid()->GetRows(), 60u);
    EXPECT_EQ(dialog->GetGrid()->GetColumns(), 1u);
    EXPECT_EQ(dialog->GetGrid()->GetCaption(0), "ATTRIBUTES");
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), CApp::Translate("Select Attribute", true));
    std::string text;
    CColour8 colour;
    bool highlighted = false;
    std::vector<COrvelImage> icons;
    dialog->OnGetCell(dialog->GetGrid(), 0, static_cast<unsigned>(atDimmer), text, colour, highlighted, icons);
    EXPECT_EQ(text, AttributeToString(atDimmer));
    EXPECT_FALSE(highlighted);
    EXPECT_EQ(icons.size(), 1u);
    // The grid lies between the caption bar and the button column.
    EXPECT_LE(dialog->GetGrid()->GetRect().GetLeft() + static_cast<int>(dialog->GetGrid()->GetWidth()),
              dialog->GetOkButton()->GetLeft());
    EXPECT_GT(dialog->GetCancelButton()->GetTop(), dialog->GetOkButton()->GetTop());
    m_top->ClosePopup();
}

TEST_F(DialogSelectAttributeTest, ClicksChooseAndDoubleClicksClose) {
    const std::vector<TAttribute> list = {atDimmer, atZoom, atGobo1};
    // Rows 0 to 2 exist, so 5 lies past the end: a click there leaves atParked and Ok disabled,
    // and Return keeps the dialog open. A click on row 1 picks atZoom, and Return then gives mrOk.
    // A double click gives mrOk even on row 5, so that result alone doesn't prove that an
    // attribute was chosen.
    const struct {
        int clicked;          // -1: no click
        bool dbl;             // a double click after it
        TAttribute attribute; // chosen afterwards
        bool ok;              // Ok enabled
        TModalResult result;  // after Return (or the double click)
    } cases[] = {
        {-1, false, atParked, false, mrOpen}, {1, false, atZoom, true, mrOk},   {2, true, atGobo1, true, mrOk},
        {5, false, atParked, false, mrOpen},  {5, true, atParked, false, mrOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.clicked) + (c.dbl ? " double" : ""));
        CDialogSelectAttribute* dialog = Open(list);
        // The guard keeps -1 from the cast, which would turn it into a huge row number.
        if (c.clicked >= 0) {
            dialog->OnClick(dialog->GetGrid(), 0, static_cast<unsigned>(c.clicked));
        }
        // The double click follows a single click on the same row, as with a real mouse, and
        // replaces Return as the closing step.
        if (c.dbl) {
            dialog->OnDblClick(dialog->GetGrid(), 0, static_cast<unsigned>(c.clicked));
        } else {
            Key(dialog, CArea2::c_key_return);
        }
        EXPECT_EQ(dialog->GetAttribute(), c.attribute);
        EXPECT_EQ(dialog->GetOkButton()->GetEnabled(), c.ok);
        EXPECT_EQ(dialog->GetModalResult(), c.result);
        m_top->ClosePopup();
        Pump();
    }
}

TEST_F(DialogSelectAttributeTest, EmptyListAndSetListKeepTheChoice) {
    CDialogSelectAttribute* dialog = Open({});
    EXPECT_EQ(dialog->GetGrid()->GetRows(), 0u);
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    // Return is taken but changes nothing without a choice, so the same dialog can still be
    // cancelled by Escape.
    Key(dialog, CArea2::c_key_return);
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    Key(dialog, CArea2::c_key_escape);
    EXPECT_EQ(dialog->GetModalResult(), mrCancel);
    m_top->ClosePopup();

    dialog = Open({atDimmer, atZoom});
    dialog->OnClick(dialog->GetGrid(), 0, 1);
    // The chosen atZoom moves from row 1 to row 0. The choice must follow the attribute and not
    // the row, or it would become atIris.
    dialog->SetList({atZoom, atIris, atFocus});
    EXPECT_EQ(dialog->GetAttribute(), atZoom);
    EXPECT_EQ(dialog->GetGrid()->GetRows(), 3u);
    std::string text;
    CColour8 colour;
    bool highlighted = false;
    std::vector<COrvelImage> icons;
    dialog->OnGetCell(dialog->GetGrid(), 0, 0, text, colour, highlighted, icons);
    EXPECT_TRUE(highlighted);
    EXPECT_EQ(colour, dialog->GetColourBrush());
    // Other keys pass.
    bool handled = false;
    dialog->OnKeyDown('a', handled);
    EXPECT_FALSE(handled);
    m_top->ClosePopup();
}

} // namespace dialog_select_attribute_test
