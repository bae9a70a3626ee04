#pragma once

#include "gui/toolkit/Area2.h"
#include "proxy/SubjectList.h"

#include <memory>
#include <unordered_map>

class CPrxFixture;
class CPrxFixtureSub;
class CPrxPersModel;

// The picture of a large pixel panel inside its fixture tile: one pixel per
// part in the colour of its Colour RGB value, the dimmer left out. A part's
// colour change rewrites its pixel; the area repaints only when the picture
// changed. GUI thread only.
class CBlockFixturePanel : public CArea2 {
public:
    explicit CBlockFixturePanel(CArea2* parent);
    ~CBlockFixturePanel() override;

    // Observes a different fixture and its model and rebuilds the picture.
    void SetFixture(CPrxFixture* fixture);
    CPrxFixture* GetFixture() const { return m_fixture; }
    const COrvelImage& GetPicture() const { return m_picture; }

    // Matrix width x height, part i at pixel i; parts outside are skipped.
    void UpdateImage();
    // Index outside the picture: nothing.
    void UpdatePixel(unsigned int index, const CColour8& colour);
    void SetBlockImage(const COrvelImage& image);
    void UpdateObserverFixture(unsigned code);
    void UpdateObserverPersonality(unsigned code);
    void UpdateObserverFixtureSub(CPrxFixtureSub* sub, unsigned code);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnPaint(CTexture& target) override;
    void OnVisible() override;

private:
    static CColour8 ColourOf(const CPrxFixtureSub* sub);
    void RebuildParts();
    // A part's colour code at its pixel; other codes do nothing.
    void UpdatePart(CPrxFixtureSub* sub, unsigned index, unsigned code);

    COrvelImage m_picture;
    CPrxFixture* m_fixture = nullptr;
    CPrxPersModel* m_model = nullptr;
    std::unique_ptr<CSubjectList<CPrxFixtureSub>> m_parts;
    // Each observed part's index, as of the last rebuild: a frame brings a
    // colour code from every part, which a search for it would make
    // quadratic in the parts.
    std::unordered_map<const CSubject*, std::pair<CPrxFixtureSub*, unsigned>> m_part_index;
};
