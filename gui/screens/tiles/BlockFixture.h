#pragma once

#include "gui/screens/tiles/Block.h"

#include <vector>

class CBlockAttribute;
class CPrxFixture;
class CPrxFixtureManager;
class CPrxSelectionFixture;

// The tile of the fixture grid: the patched fixture at its absolute index
// with its class icon and label, and inside either one tile per part, one
// attribute tile per shown attribute of a fixture without parts, one
// picture of a large pixel panel, or the cells of a long bar in one area. Presses and releases are the fixture
// view's; the tile handles only the double click. A hidden tile holds no
// children and observes nothing. GUI thread only.
class CBlockFixture : public CBlock {
public:
    static constexpr unsigned c_max_dimmers_on_one_row = 12;
    // Panels with more parts show as one picture, bars with more as one
    // area of cells.
    static constexpr unsigned c_panel_picture_above = 15;

    CBlockFixture(CArea2* parent, CProxyLantara* proxy, unsigned int button);
    ~CBlockFixture() override;

    CPrxFixture* GetFixture() const { return m_fixture; }
    // The fixture at the tile's index, counting every fixture.
    void SetHandle() override;
    // The same binding for a given fixture; a hidden tile binds none.
    void SetFixture(CPrxFixture* fixture);
    const std::vector<CBlockAttribute*>& GetAttributeTiles() const { return m_attributes; }

    // The attributes that get a tile whatever their number.
    static bool FilterAttribute(TAttribute attribute);
    void UpdateAreas();
    // Each tells whether the children changed.
    bool UpdateAreasWithSubs();
    bool UpdateAreasWithoutSubs();
    bool UpdateAreasPanel();
    bool UpdateAreasBar();
    void OnResizeDimmer();
    void OnResizeGeneric();
    void OnResizePanel();
    void UpdateObserverFixture(unsigned code);
    // The class icon's place for a tile of that height.
    static CRect IconRect(unsigned height);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    void OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseClick(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnResize() override;
    void OnVisible() override;

private:
    TFixtureClass GetClass() const;
    // Many parts of one colour tile each (the parts of a Led fixture).
    bool IsBar() const;
    // Whether a part's tile or cell stands under the point of the tile.
    bool IsPartUnder(const CPoint& point);
    // Removes every child; true when there was one.
    bool RemoveChildren();

    CPrxFixtureManager* m_fixture_manager;
    CPrxFixture* m_fixture = nullptr;
    CPrxSelectionFixture* m_selection;
    std::vector<CBlockAttribute*> m_attributes;
};
