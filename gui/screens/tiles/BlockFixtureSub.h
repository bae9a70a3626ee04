#pragma once

#include "gui/toolkit/Area2.h"

#include <vector>

class CBlockAttribute;
class CProxyLantara;
class CPrxFixtureSub;
class CPrxPersModel;
class CPrxSelectionFixture;

// The tile of one part of a fixture inside the fixture tile: a frame with
// the part's number and one attribute tile per shown attribute, blue while
// the part is selected. A part of a dimmer or pixel class is one attribute
// tile covering the whole tile. No grid button stands behind it. GUI thread
// only.
class CBlockFixtureSub : public CArea2 {
public:
    static const CColour8 c_selected;
    static const CColour8 c_brush_unselected;

    explicit CBlockFixtureSub(CArea2* parent, CProxyLantara* proxy);
    ~CBlockFixtureSub() override;

    // The rectangle cut into `count` equal bands, top to bottom for
    // orientation 0, else left to right; the spare pixels go to the last
    // bands. Below 2 bands the rectangle itself.
    static void SplitIso(TOrientation orientation, const CRect& rect, unsigned count, std::vector<CRect>& out);

    // Observes a different part and its model, rebuilds the attribute tiles
    // and, when shown, takes the selection state at once.
    void SetFixtureSub(CPrxFixtureSub* sub);
    CPrxFixtureSub* GetFixtureSub() const { return m_sub; }
    const std::vector<CBlockAttribute*>& GetAttributeTiles() const { return m_attributes; }
    // Read and written only by the fixture view's drag selection.
    bool GetPreviousSelection() const { return m_previous_selection; }
    void SetPreviousSelection(bool previous) { m_previous_selection = previous; }

    void UpdateColours();
    void UpdateColours(bool selected);
    void UpdateAreas();
    void OnResizeSingle();
    void OnResizeMulti();
    void UpdateObserverFixtureSub(unsigned code);
    void UpdateObserverPersonalityModel(unsigned code);
    void UpdateObserverSelectionFixture(unsigned code);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    // A different pen lays out again (the frame takes it); neither reaches
    // the children.
    void SetColourPen(const CColour8& colour) override;
    void SetColourFont(const CColour8& colour) override;
    void OnPaint(CTexture& target) override;
    void OnResize() override;
    void OnVisible() override;
    CRect GetClientRect() const override;

private:
    // Dimmer Channel and Pixel parts: one attribute tile covers the tile.
    bool IsSingle() const;
    void ApplySelection();

    COrvelImage m_frame;
    CProxyLantara* m_proxy;
    CPrxFixtureSub* m_sub = nullptr;
    CPrxPersModel* m_model = nullptr;
    CPrxSelectionFixture* m_selection;
    std::vector<CBlockAttribute*> m_attributes;
    bool m_previous_selection = false;
};
