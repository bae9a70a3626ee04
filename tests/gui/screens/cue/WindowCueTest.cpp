// The cue window against the real cue manager, cuelists, cues, streams,
// changes, palettes and patched fixtures, with the engine drained by hand.

#include "gui/screens/ScreenTestSupport.h"

#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/CueTarget.h"
#include "engine/cue/Cuelist.h"
#include "gui/screens/common/DialogSelectAttribute.h"
#include "gui/screens/cue/AreaGridAttribute.h"
#include "gui/screens/cue/WindowCue.h"
#include "gui/screens/palette/DialogSelectPalette.h"
#include "gui/screens/programmer/DialogFx.h"
#include "gui/screens/programmer/DialogGobo.h"
#include "gui/screens/programmer/DialogProgrammerColour.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/dialogs/DialogCoordinate.h"
#include "gui/toolkit/dialogs/DialogFloat.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCueStream.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/personality/PrxPersonality.h"
#include "proxy/programmer/PrxPaletteManager.h"

#include <string>
#include <vector>

namespace window_cue_test {

class WindowCueTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        m_mover = AddMover(0, 100);
        m_list = Cuelist("Song", 3);
        m_list->AddTarget("Ghost", true);
        CCue* first = m_list->GetItemCue(0);
        Set(first, m_mover, atColourRgb, CArg(CColour16(static_cast<unsigned char>(255), 0, 0, 255)));
        Set(first, m_mover, atGobo1, CArg(std::string("STD_OPEN")));
        Set(first, m_mover, atPosition, CArg(CCoordinate(0.5f, -0.5f)));
        Reports();
        Mirror();
        m_window = Place(new CWindowCue(m_top.get(), m_root.get()), 0, 0, 1024, 768);
        m_window->SetVisible(false);
        m_window->SetVisible(true);
        Pump();
        Sent();
    }
    void Mirror() {
        m_root->GetFixtureManager()->Receive(KitReport(TCmdRecepient::FixtureManager, {}, ncAll));
        m_root->GetPaletteManager()->Receive(KitReport(TCmdRecepient::PaletteManager, {}, ncAll));
        m_root->GetCueManager()->Receive(KitReport(TCmdRecepient::CueManager, {}, ncAll));
        Settle();
        Refresh();
    }
    // The mirrors of the cuelist and its cues ask for everything: the test
    // changed the engine behind their back.
    void Resync() {
        Settle();
        if (CPrxCuelist* list = Shown(); list != nullptr) {
            const int index = list->GetIndex();
            list->Receive(KitReport(TCmdRecepient::CueList, {index}, ncAll));
            Settle();
            for (unsigned i = 0; i < list->GetCountCue(); ++i) {
                list->GetItemCue(i)->Receive(KitReport(TCmdRecepient::Cue, {index, static_cast<int>(i)}, ncAll));
            }
        }
        Pump(3);
        Sent();
    }
    CPrxCuelist* Shown() { return m_root->GetCueManager()->GetItem(m_list->GetLabel()); }
    CPrxCue* CueMirror(unsigned index) { return Shown()->GetItemCue(index); }
    void SelectCue(unsigned index) {
        m_root->GetSelectionCue()->Set(CueMirror(index));
        Pump(3);
        Sent();
    }
    CAreaGridAttribute* Grid() const { return m_window->GetGrid(); }
    void Rect(int left, int top, int width, int height) { Grid()->SetSelectionRect(RectOf(left, top, width, height)); }
    // The grid column of an attribute of the cuelist, 0 when it has none.
    unsigned ColumnOf(TAttribute attribute) {
        for (unsigned i = 0; i < Shown()->GetCountAttribute(); ++i) {
            if (Shown()->GetItemAttribute(i) == attribute) {
                return i + 1;
            }
        }
        return 0;
    }
    // The row of the target of that label.
    unsigned RowOf(const std::string& label) {
        for (unsigned i = 0; i < m_list->GetCountTarget(); ++i) {
            if (m_list->GetItemTarget(i)->GetLabel() == label) {
                return i;
            }
        }
        return 999;
    }
    struct SArgument {
        TAttribute attribute = atParked;
        CArg value;
        CPrxPersonality personality;
        int palette = -1;
    };
    SArgument Argument(unsigned column, unsigned row) const {
        SArgument out;
        bool selected = false;
        m_window->OnGetArgument(Grid(), column, row, out.attribute, out.value, selected, out.personality, out.palette);
        return out;
    }
    // The engine's value of the cue's change for the target row, NaN-free:
    // type Unknown when there is none.
    CArg EngineValue(unsigned cue, unsigned row, TAttribute attribute) const {
        const CCueChange* change = m_list->GetItemCue(cue)->GetItem(row)->GetItemAttribute(attribute);
        return change == nullptr ? CArg() : change->GetArgument();
    }
    void Click(CArea2* area) {
        Press(area);
        Release(area);
        Pump(3);
    }
    void Key(int key) {
        KeyDown(key);
        KeyUp(key);
        Pump(3);
    }

    CFixture* m_mover = nullptr;
    CCuelist* m_list = nullptr;
    CWindowCue* m_window = nullptr;
};

TEST_F(WindowCueTest, WithoutACueTheGridIsEmptyAndOnlyCloseWorks) {
    EXPECT_EQ(m_window->GetCue(), nullptr);
    EXPECT_EQ(Grid()->GetRows(), 0u);
    EXPECT_EQ(Grid()->GetColumns(), 1u);
    for (CAreaButtonSoft* button :
         {m_window->GetInsert(), m_window->GetDelete(), m_window->GetSetValue(), m_window->GetSetPalette()}) {
        EXPECT_FALSE(button->GetEnabled());
    }
    m_window->OnChange(m_window->GetNext());
    m_window->OnChange(m_window->GetPrevious());
    m_window->OnDblClick(Grid(), 1, 0);
    bool handled = false;
    m_window->OnUserEvent(CWindowCue::c_event_paste, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(m_window->GetPopup(), nullptr);
    EXPECT_TRUE(SentOf(TCmdCommand::Set).empty());
    Key(CWindowCue::c_key_escape);
    EXPECT_EQ(m_window->GetModalResult(), mrOk);
    EXPECT_EQ(SentOf(TCmdCommand::ccClose).size(), 1u);
}

TEST_F(WindowCueTest, GridShowsTheCuesTargetsAndAttributes) {
    SelectCue(0);
    ASSERT_EQ(m_window->GetCue(), CueMirror(0));
    EXPECT_EQ(Grid()->GetRows(), 3u);
    EXPECT_EQ(Grid()->GetColumns(), Shown()->GetCountAttribute() + 1);
    EXPECT_EQ(Grid()->GetCaption(0), "CUE 1");
    EXPECT_TRUE(m_window->GetInsert()->GetEnabled());
    EXPECT_TRUE(m_window->GetDelete()->GetEnabled());
    EXPECT_EQ(m_window->GetStreamList().GetCount(), 3u);
    EXPECT_GE(m_window->GetChangeList().GetCount(), 4u);

    // Labels: a fixture's label carries its class icon, an unknown one is red.
    std::string text;
    CColour8 colour;
    bool highlighted = false;
    std::vector<COrvelImage> icons;
    m_window->OnGetCell(Grid(), 0, RowOf("Ghost"), text, colour, highlighted, icons);
    EXPECT_EQ(text, "Ghost");
    EXPECT_EQ(colour, CColour8(255, 0, 0, 255));
    EXPECT_TRUE(icons.empty());
    text.clear();
    m_window->OnGetCell(Grid(), 0, RowOf(m_mover->GetLabel()), text, colour, highlighted, icons);
    EXPECT_EQ(text, m_mover->GetLabel());
    EXPECT_NE(colour, CColour8(255, 0, 0, 255));
    EXPECT_EQ(icons.size(), 1u);

    // Cells: the change's value and palette number, the row's personality.
    const SArgument position = Argument(ColumnOf(atPosition), RowOf(m_mover->GetLabel()));
    EXPECT_EQ(position.attribute, atPosition);
    EXPECT_EQ(position.value.GetType(), arCoordinate);
    EXPECT_EQ(position.palette, 0);
    EXPECT_NE(position.personality, CPrxPersonality());
    const SArgument none = Argument(ColumnOf(atPosition), RowOf("Ghost"));
    EXPECT_EQ(none.value.GetType(), arUnknown);
    EXPECT_EQ(none.palette, -1);
    EXPECT_EQ(Argument(0, 0).attribute, atParked);
    // Rows past the counts answer nothing.
    EXPECT_EQ(Argument(ColumnOf(atPosition), 50).value.GetType(), arUnknown);
    text.clear();
    m_window->OnGetCell(Grid(), 0, 50, text, colour, highlighted, icons);
    EXPECT_EQ(text, "");
    Repaint();
}

TEST_F(WindowCueTest, AttributeCountsLimitColumnsAndInsert) {
    CCue* cue = m_list->GetItemCue(1);
    const struct {
        unsigned attributes;
        unsigned columns;
        bool insert;
    } cases[] = {{40, 32, true}, {60, 32, false}};
    for (const auto& c : cases) {
        for (unsigned a = 0; a < c.attributes; ++a) {
            Set(cue, m_wash, static_cast<TAttribute>(a), CArg(0.5f));
        }
        Resync();
        SelectCue(1);
        Resync();
        EXPECT_EQ(Shown()->GetCountAttribute(), c.attributes);
        EXPECT_EQ(Grid()->GetColumns(), c.columns) << c.attributes;
        EXPECT_EQ(m_window->GetInsert()->GetEnabled(), c.insert) << c.attributes;
    }
}

TEST_F(WindowCueTest, EachValueTypeOpensItsEditor) {
    SelectCue(0);
    const unsigned mover = RowOf(m_mover->GetLabel());
    const unsigned wash = RowOf(m_wash->GetLabel());
    const unsigned ghost = RowOf("Ghost");
    const struct {
        TAttribute attribute;
        unsigned row;
        const char* editor;
    } cases[] = {
        {atGobo1, mover, "gobo"},    {atGobo1, ghost, "gobo"},       {atDimmer, wash, "float"},
        {atDimmer, mover, "float"},  {atColourRgb, mover, "colour"}, {atPosition, mover, "coordinate"},
        {atPosition, ghost, "none"}, {atDimmer, ghost, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(AttributeToString(c.attribute) + " row " + std::to_string(c.row));
        const unsigned column = ColumnOf(c.attribute);
        ASSERT_GT(column, 0u);
        Rect(static_cast<int>(column), static_cast<int>(c.row), 1, 1);
        m_window->OnDblClick(Grid(), column, c.row);
        const std::string opened = m_window->GetDialogGobo() != nullptr         ? "gobo"
                                   : m_window->GetDialogFloat() != nullptr      ? "float"
                                   : m_window->GetDialogColour() != nullptr     ? "colour"
                                   : m_window->GetDialogCoordinate() != nullptr ? "coordinate"
                                   : m_window->GetDialogFx() != nullptr         ? "fx"
                                                                                : "none";
        EXPECT_EQ(opened, c.editor);
        if (c.row == ghost && c.attribute == atGobo1) {
            EXPECT_EQ(m_window->GetDialogGobo()->Get(), "");
        }
        if (m_window->GetDialogFloat() != nullptr) {
            EXPECT_EQ(m_window->GetCurrentAttribute(), atDimmer);
            EXPECT_FLOAT_EQ(m_window->GetDialogFloat()->GetMin(), 0.0f);
            EXPECT_FLOAT_EQ(m_window->GetDialogFloat()->GetMax(), 1.0f);
            if (c.row == wash) {
                EXPECT_FLOAT_EQ(m_window->GetDialogFloat()->GetValue(), 0.1f);
            }
        }
        m_window->ClosePopup();
        Pump(2);
    }
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetArgument).empty());
    // The label column opens nothing.
    m_window->OnDblClick(Grid(), 0, mover);
    EXPECT_EQ(m_window->GetPopup(), nullptr);
}

// A picker closed with OK but untouched wrote its value, the top row's,
// into every selected row; now only a touched one writes.
TEST_F(WindowCueTest, PickersClosedUntouchedWriteNothing) {
    SelectCue(0);
    const auto writes = [this] {
        unsigned count = 0;
        for (const SScreenSent& item : Sent()) {
            count += item.command == static_cast<int>(TCmdCommand::ccSetArgument) ||
                             (item.recipient == 50 && item.command == 20)
                         ? 1
                         : 0;
        }
        return count;
    };
    for (const TAttribute attribute : {atGobo1, atColourRgb}) {
        SCOPED_TRACE(AttributeToString(attribute));
        const unsigned column = ColumnOf(attribute);
        ASSERT_GT(column, 0u);
        Rect(static_cast<int>(column), 0, 1, 3);
        m_window->OnDblClick(Grid(), column, RowOf(m_mover->GetLabel()));
        CArea2* picker = m_window->GetPopup();
        ASSERT_NE(picker, nullptr);
        Sent();
        m_window->OnClose(picker, mrOk);
        m_window->ClosePopup();
        Pump(2);
        EXPECT_EQ(writes(), 0u);
    }
    // Touched, it writes every row.
    Rect(static_cast<int>(ColumnOf(atColourRgb)), 0, 1, 3);
    m_window->OnDblClick(Grid(), ColumnOf(atColourRgb), RowOf(m_mover->GetLabel()));
    CDialogProgrammerColour* colour = m_window->GetDialogColour();
    ASSERT_NE(colour, nullptr);
    colour->GetFader(0)->SetLevel(0.5f);
    CDialogProgrammerColour::WrapperChange(colour, colour->GetFader(0));
    Sent();
    m_window->OnClose(colour, mrOk);
    m_window->ClosePopup();
    Pump(2);
    EXPECT_GT(writes(), 0u);
}

TEST_F(WindowCueTest, ABoolFlipsAtOnceInEverySelectedRow) {
    Set(m_list->GetItemCue(0), m_wash, atStandAlone, CArg(true));
    Reports();
    Resync();
    SelectCue(0);
    Resync();
    const unsigned column = ColumnOf(atStandAlone);
    ASSERT_GT(column, 0u);
    Rect(static_cast<int>(column), 0, 1, 3);
    m_window->OnDblClick(Grid(), column, 0);
    EXPECT_EQ(m_window->GetPopup(), nullptr);
    Pump(3);
    for (unsigned row = 0; row < 3; ++row) {
        const CArg value = EngineValue(0, row, atStandAlone);
        EXPECT_EQ(value.GetType(), arBool) << row;
        EXPECT_FALSE(static_cast<bool>(value)) << row;
    }
}

TEST_F(WindowCueTest, OkWritesEveryRowOfTheRectangleAndCancelNothing) {
    SelectCue(0);
    const unsigned column = ColumnOf(atDimmer);
    const unsigned wash = RowOf(m_wash->GetLabel());
    const unsigned mover = RowOf(m_mover->GetLabel());
    const unsigned ghost = RowOf("Ghost");
    ASSERT_EQ(wash, 0u);
    ASSERT_EQ(ghost, 1u);
    ASSERT_EQ(mover, 2u);
    Rect(static_cast<int>(column), 0, 1, 3);
    ASSERT_TRUE(m_window->GetSetValue()->GetEnabled());
    Click(m_window->GetSetValue());
    ASSERT_NE(m_window->GetDialogFloat(), nullptr);
    m_window->GetDialogFloat()->SetValue(0.75f);
    Click(m_window->GetDialogFloat()->GetCancelButton());
    EXPECT_EQ(m_window->GetDialogFloat(), nullptr);
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetArgument).empty());
    EXPECT_FLOAT_EQ(static_cast<float>(EngineValue(0, wash, atDimmer)), 0.1f);

    Click(m_window->GetSetValue());
    ASSERT_NE(m_window->GetDialogFloat(), nullptr);
    m_window->GetDialogFloat()->SetValue(0.75f);
    Press(m_window->GetDialogFloat()->GetOkButton());
    Release(m_window->GetDialogFloat()->GetOkButton());
    m_top->Timer(c_cycle);
    const std::vector<SScreenSent> sent = Sent();
    unsigned set = 0;
    unsigned created = 0;
    for (const SScreenSent& item : sent) {
        set += item.command == static_cast<int>(TCmdCommand::ccSetArgument) ? 1 : 0;
        created += item.recipient == 50 && item.command == 20 ? 1 : 0;
    }
    std::string texts;
    for (const SScreenSent& item : sent) {
        texts += item.Text() + "\n";
    }
    EXPECT_EQ(set, 1u) << texts;
    EXPECT_EQ(created, 2u) << texts;
    Pump(3);
    EXPECT_FLOAT_EQ(static_cast<float>(EngineValue(0, wash, atDimmer)), 0.75f);
    EXPECT_FLOAT_EQ(static_cast<float>(EngineValue(0, mover, atDimmer)), 0.75f);
    EXPECT_FLOAT_EQ(static_cast<float>(EngineValue(0, ghost, atDimmer)), 0.75f);

    // Two columns wide: neither Set Value nor Set Palette.
    Rect(static_cast<int>(column), 0, 2, 1);
    m_window->OnChange(Grid());
    EXPECT_FALSE(m_window->GetSetValue()->GetEnabled());
    EXPECT_FALSE(m_window->GetSetPalette()->GetEnabled());
    Rect(0, 0, 1, 1);
    m_window->OnChange(Grid());
    EXPECT_FALSE(m_window->GetSetValue()->GetEnabled());
}

TEST_F(WindowCueTest, SetPaletteNeedsAChangeAtTheTopAndWritesEveryRow) {
    ASSERT_GT(m_root->GetPaletteManager()->GetCount(), 2u);
    SelectCue(0);
    const unsigned column = ColumnOf(atDimmer);
    Rect(static_cast<int>(column), static_cast<int>(RowOf("Ghost")), 1, 1);
    m_window->SetPalette();
    EXPECT_EQ(m_window->GetDialogPalette(), nullptr);

    Rect(static_cast<int>(column), 0, 1, 2);
    Click(m_window->GetSetPalette());
    CDialogSelectPalette* dialog = m_window->GetDialogPalette();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Get(), nullptr);
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    dialog->Set(m_root->GetPaletteManager()->GetItem(2));
    ASSERT_TRUE(dialog->GetOkButton()->GetEnabled());
    Click(dialog->GetOkButton());
    Pump(3);
    EXPECT_EQ(m_window->GetDialogPalette(), nullptr);
    for (unsigned row : {0u, 1u}) {
        const CCueChange* change = m_list->GetItemCue(0)->GetItem(row)->GetItemAttribute(atDimmer);
        ASSERT_NE(change, nullptr) << row;
        EXPECT_EQ(change->GetPaletteIndex(), 2) << row;
    }
    Resync();
    EXPECT_EQ(Argument(column, 0).palette, 3);
    // The picker opens preset to the palette of the top change.
    Click(m_window->GetSetPalette());
    ASSERT_NE(m_window->GetDialogPalette(), nullptr);
    EXPECT_EQ(m_window->GetDialogPalette()->Get(), m_root->GetPaletteManager()->GetItem(2));
    m_window->ClosePopup();
}

TEST_F(WindowCueTest, CopyIsRowMajorAndPasteTouchesOnlyCellsWithAChange) {
    ASSERT_NE(g_clipboard, nullptr);
    SelectCue(0);
    const int dimmer = static_cast<int>(ColumnOf(atDimmer));
    ASSERT_EQ(dimmer, 1);
    // The label column and the dimmer over all three rows.
    Rect(0, 0, 2, 3);
    bool handled = false;
    m_window->OnUserEvent(CWindowCue::c_event_copy, handled);
    EXPECT_TRUE(handled);
    ASSERT_EQ(g_clipboard->GetCount(), 1u);
    EXPECT_EQ(g_clipboard->GetItem(0).GetType(), ctChange);
    EXPECT_EQ(g_clipboard->GetItem(0).GetChange().GetAttribute(), atDimmer);
    EXPECT_FLOAT_EQ(static_cast<float>(g_clipboard->GetItem(0).GetChange().GetArgument()), 0.1f);

    // Cut copies and removes nothing.
    handled = false;
    m_window->OnUserEvent(CWindowCue::c_event_cut, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(g_clipboard->GetCount(), 1u);
    Pump(3);
    EXPECT_FLOAT_EQ(static_cast<float>(EngineValue(0, 0, atDimmer)), 0.1f);

    // Into cue 2: the wash's dimmer takes it, the rows without one stay empty.
    CPrxClip text;
    text = std::string("stranger");
    g_clipboard->Add(text);
    SelectCue(2);
    Rect(dimmer, 0, 1, 3);
    handled = false;
    m_window->OnUserEvent(CWindowCue::c_event_paste, handled);
    EXPECT_TRUE(handled);
    Pump(3);
    EXPECT_FLOAT_EQ(static_cast<float>(EngineValue(2, 0, atDimmer)), 0.1f);
    EXPECT_EQ(EngineValue(2, 1, atDimmer).GetType(), arUnknown);
    EXPECT_EQ(EngineValue(2, 2, atDimmer).GetType(), arUnknown);

    // A palette change of another attribute lends its palette; an index
    // naming no palette is skipped.
    CPrxClipboard* clipboard = g_clipboard;
    const struct {
        int index;
        int expected;
    } cases[] = {{5000, -1}, {1, 1}};
    for (const auto& c : cases) {
        clipboard->Clear();
        CCueStream* stream = m_list->GetItemCue(1)->GetItem(1);
        CCueChange* source = stream->Contains(atZoom) ? stream->GetItemAttribute(atZoom) : stream->Add(atZoom, true);
        source->SetArgument(CArg(0.3f));
        source->SetPaletteIndex(c.index);
        Resync();
        SelectCue(1);
        Rect(static_cast<int>(ColumnOf(atZoom)), 1, 1, 1);
        handled = false;
        m_window->OnUserEvent(CWindowCue::c_event_copy, handled);
        ASSERT_EQ(clipboard->GetCount(), 1u);
        SelectCue(2);
        Rect(dimmer, 0, 1, 1);
        handled = false;
        m_window->OnUserEvent(CWindowCue::c_event_paste, handled);
        Pump(3);
        EXPECT_EQ(m_list->GetItemCue(2)->GetItem(0)->GetItemAttribute(atDimmer)->GetPaletteIndex(), c.expected)
            << c.index;
    }
}

TEST_F(WindowCueTest, StepButtonsWrapAndKeysPressThem) {
    SelectCue(0);
    Key(CWindowCue::c_key_left);
    EXPECT_EQ(m_window->GetCue(), CueMirror(2));
    Key(CWindowCue::c_key_right);
    EXPECT_EQ(m_window->GetCue(), CueMirror(0));
    Click(m_window->GetNext());
    EXPECT_EQ(m_window->GetCue(), CueMirror(1));
    EXPECT_EQ(Grid()->GetCaption(0), "CUE 2");

    // Insert offers every attribute, Delete the cue's own; OK sends them.
    Key(CWindowCue::c_key_insert);
    ASSERT_NE(m_window->GetDialogInsert(), nullptr);
    EXPECT_EQ(m_window->GetDialogInsert()->GetList().size(), 60u);
    m_window->GetDialogInsert()->OnClick(m_window->GetDialogInsert()->GetGrid(), 0, static_cast<unsigned>(atZoom));
    Click(m_window->GetDialogInsert()->GetOkButton());
    Pump(3);
    EXPECT_TRUE(m_list->GetItemCue(1)->GetItem(0)->Contains(atZoom));
    Resync();
    Key(CWindowCue::c_key_delete);
    ASSERT_NE(m_window->GetDialogDelete(), nullptr);
    EXPECT_EQ(m_window->GetDialogDelete()->GetList(), CueMirror(1)->GetListAttribute());
    m_window->ClosePopup();

    // One cue reselects itself.
    m_engine->GetCueManager()->Remove(m_list->GetItemCue(0)->GetCuelist());
    m_list = Cuelist("Single", 1);
    Reports();
    Mirror();
    SelectCue(0);
    Click(m_window->GetPrevious());
    EXPECT_EQ(m_window->GetCue(), CueMirror(0));
    Click(m_window->GetNext());
    EXPECT_EQ(m_window->GetCue(), CueMirror(0));
}

TEST_F(WindowCueTest, SelectionAndReleaseDecideTheCueShown) {
    SelectCue(1);
    // Emptied (code 3 only): the cue stays.
    m_root->GetSelectionCue()->Clear();
    Pump(3);
    EXPECT_EQ(m_window->GetCue(), CueMirror(1));
    SelectCue(2);
    EXPECT_EQ(m_window->GetCue(), CueMirror(2));

    // Hidden, the window keeps no cue and observes nothing.
    m_window->SetVisible(false);
    EXPECT_EQ(m_window->GetCue(), nullptr);
    EXPECT_EQ(m_window->GetStreamList().GetCount(), 0u);
    m_window->SetVisible(true);
    Pump(2);
    EXPECT_EQ(m_window->GetCue(), CueMirror(2));

    // The cue released while shown: no cue, nothing sent to it.
    Rect(1, 0, 1, 1);
    m_engine->GetCueManager()->Remove(m_list);
    m_list = nullptr;
    Settle();
    Pump(4);
    EXPECT_EQ(m_window->GetCue(), nullptr);
    EXPECT_EQ(Grid()->GetRows(), 0u);
    m_window->SetValue();
    m_window->SetPalette();
    bool handled = false;
    m_window->OnUserEvent(CWindowCue::c_event_copy, handled);
    EXPECT_EQ(m_window->GetPopup(), nullptr);
    Repaint();
}

} // namespace window_cue_test
