#pragma once

#include "gui/toolkit/Area2.h"

class CProxyLantara;
class CPrxFixture;
class CPrxFixtureManager;
class CPrxFixtureSub;
class CPrxGroupMember;

// One member inside a group tile: the class icon of the fixture or part the
// member names by label. A member naming a part its fixture does not report
// yet waits on that fixture and shows nothing until the part is there; a
// label that names nothing keeps what the tile showed. GUI thread only.
class CBlockMember : public CArea2 {
public:
    static constexpr unsigned c_size = 50;

    CBlockMember(CArea2* parent, CProxyLantara* proxy);
    ~CBlockMember() override;

    void SetMember(CPrxGroupMember* member);
    CPrxGroupMember* GetMember() const { return m_member; }
    // The fixture of a named part not known yet; observed while set.
    void SetFixture(CPrxFixture* fixture);
    CPrxFixture* GetFixture() const { return m_fixture; }
    // The fixture or part shown.
    void SetFixtureSub(CPrxFixtureSub* sub);
    CPrxFixtureSub* GetFixtureSub() const { return m_sub; }
    const COrvelImage& GetPicture() const { return m_picture; }

    void UpdateObserverMember(unsigned code);
    void UpdateObserverFixture(unsigned code);
    void UpdateObserverFixtureSub(unsigned code);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnPaint(CTexture& target) override;
    void OnMouseMove(const CPoint& point) override;
    void OnResize() override;

private:
    // Looks the member's label up; true when it named a fixture or part.
    bool Resolve();
    // The picture square in the tile, the icon drawn into it.
    void ResizePicture();
    // The part's class icon into the picture, unless it shows it already.
    void DrawPicture();

    static constexpr int c_member_nothing_drawn = -1;

    COrvelImage m_picture;
    CPrxGroupMember* m_member = nullptr;
    // Not owned; the root proxy outlives the console.
    CPrxFixtureManager* m_fixture_manager;
    CPrxFixture* m_fixture = nullptr;
    CPrxFixtureSub* m_sub = nullptr;
    // The class whose icon the picture holds.
    int m_drawn = c_member_nothing_drawn;
};
