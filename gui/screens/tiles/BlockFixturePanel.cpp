/*
 * Keeps a small image in step with a fixture whose parts form a matrix and stretches it over the
 * area when painting. SetFixture switches the watched fixture and model, indexes the parts and
 * draws the whole picture; later notifications reach UpdateObserver, which sorts them by subject.
 * A listed part's colour code takes the short way through UpdatePart to one pixel, while fixture
 * and model changes redraw the whole picture. m_part_index has to match the watched parts, so it
 * is refilled and emptied together with m_parts.
 */
#include "gui/screens/tiles/BlockFixturePanel.h"

#include "base/Colour16.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/Texture.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/personality/PrxPersModel.h"

namespace {

constexpr unsigned c_panel_width = 27;
constexpr unsigned c_panel_height = 68;
const CColour8 c_panel_picture_start(0, 0, 0, 255);

} // namespace

CBlockFixturePanel::CBlockFixturePanel(CArea2* parent)
    : CArea2(parent, false, c_panel_width, c_panel_height), m_parts(std::make_unique<CSubjectList<CPrxFixtureSub>>()) {
    m_class_name = "CBlockFixturePanel";
}

CBlockFixturePanel::~CBlockFixturePanel() = default;

void CBlockFixturePanel::SetFixture(CPrxFixture* fixture) {
    if (fixture == m_fixture) {
        return;
    }
    // The members are switched first because RebuildParts and UpdateImage read m_fixture and
    // m_model, not the argument. A null fixture drops the model too.
    Rewatch(m_fixture, fixture);
    Rewatch(m_model, fixture != nullptr ? fixture->GetPersonality().GetModel() : nullptr);
    RebuildParts();
    UpdateImage();
}

void CBlockFixturePanel::RebuildParts() {
    CPrxFixture::SubjectListBuild(this, m_parts.get(), m_fixture);
    m_part_index.clear();
    for (unsigned i = 0; m_fixture != nullptr && i < m_fixture->GetCount(); ++i) {
        // A null entry is left out but still uses up its index, so with parts at 0 and 2 the
        // second one keeps pixel 2.
        if (CPrxFixtureSub* sub = m_fixture->GetItem(i)) {
            m_part_index.try_emplace(sub, sub, i);
        }
    }
}

CColour8 CBlockFixturePanel::ColourOf(const CPrxFixtureSub* sub) {
    return sub->GetAttribute(atColourRgb).GetColour(0).ToColour8();
}

void CBlockFixturePanel::UpdateImage() {
    if (m_fixture == nullptr || m_model == nullptr) {
        return;
    }
    const CPrxPersonality personality = m_fixture->GetPersonality();
    const unsigned width = personality.GetMatrixWidth();
    const unsigned height = personality.GetMatrixHeight();
    COrvelImage picture(width, height, c_panel_picture_start);
    // A 4 x 2 matrix gives 8 pixels: parts 0 to 7 are drawn, part 8 is skipped, and a pixel
    // without a part keeps the opaque black start colour.
    const unsigned pixels = width * height;
    for (unsigned i = 0; i < m_fixture->GetCount(); ++i) {
        const CPrxFixtureSub* sub = m_fixture->GetItem(i);
        // Parts beyond the matrix lie outside the picture.
        if (sub != nullptr && i < pixels) {
            picture.SetPixel(i, ColourOf(sub));
        }
    }
    SetBlockImage(picture);
}

void CBlockFixturePanel::UpdatePixel(unsigned int index, const CColour8& colour) {
    if (index >= static_cast<unsigned>(m_picture.GetWidth()) * m_picture.GetHeight()) {
        return;
    }
    if (m_picture.GetPixel(index) != colour) {
        m_picture.SetPixel(index, colour);
        Invalidate();
    }
}

void CBlockFixturePanel::SetBlockImage(const COrvelImage& image) {
    if (!(image == m_picture)) {
        m_picture = image;
        Invalidate();
    }
}

void CBlockFixturePanel::OnVisible() {
    if (m_visible) {
        // Hiding stops watching the fixture, so changes may have been missed; showing watches it
        // again, unless it is already a subject, and rebuilds from the current state.
        if (m_fixture != nullptr && !IsSubject(m_fixture)) {
            AddSubject(m_fixture);
        }
        RebuildParts();
        UpdateImage();
    } else if (m_fixture != nullptr) {
        RemoveSubject(m_fixture);
    }
}

void CBlockFixturePanel::UpdateObserverFixture(unsigned code) {
    if (code >= ncAttributeBase) {
        return;
    }
    if (code == ncRelease) {
        m_parts->Restart(this);
        m_part_index.clear();
        // RemoveSubject needs the pointer, so m_fixture is cleared after it.
        RemoveSubject(m_fixture);
        m_fixture = nullptr;
        return;
    }
    if (code == ncPersonality) {
        Rewatch(m_model, m_fixture->GetPersonality().GetModel());
        UpdateImage();
        return;
    }
    if (code != ncVirtualDimmer) {
        RebuildParts();
    }
    UpdateImage();
}

void CBlockFixturePanel::UpdateObserverPersonality(unsigned code) {
    if (code == ncRelease) {
        RemoveSubject(m_model);
        m_model = nullptr;
        return;
    }
    UpdateImage();
}

void CBlockFixturePanel::UpdateObserverFixtureSub(CPrxFixtureSub* sub, unsigned code) {
    if (code == ncRelease) {
        m_parts->Remove(this, sub);
        m_part_index.erase(sub);
        return;
    }
    const int index = sub->GetIndex();
    if (index >= 0) {
        UpdatePart(sub, static_cast<unsigned>(index), code);
    }
}

void CBlockFixturePanel::UpdatePart(CPrxFixtureSub* sub, unsigned index, unsigned code) {
    // The dimmer code is accepted too, but ColourOf reads the RGB value alone, so a pure dimmer
    // change finds the pixel equal and causes no repaint.
    if (code == NotifyAttribute(atDimmer) || code == NotifyAttribute(atColourRgb)) {
        UpdatePixel(index, ColourOf(sub));
    }
}

void CBlockFixturePanel::UpdateObserver(CSubject* subject, unsigned code) {
    // While no fixture is set, a null subject would equal m_fixture and be handled as a fixture
    // code, which can dereference the null pointer.
    if (subject == nullptr) {
        return;
    }
    if (subject == m_fixture) {
        UpdateObserverFixture(code);
    } else if (subject == m_model) {
        UpdateObserverPersonality(code);
    } else {
        // Looked up as a subject: only a listed part is taken as one.
        const auto found = m_part_index.find(subject);
        if (found == m_part_index.end()) {
            return;
        }
        if (code == ncRelease) {
            // The part pointer is passed by value, so the callee can erase this map entry and
            // still use it.
            UpdateObserverFixtureSub(found->second.first, code);
        } else {
            UpdatePart(found->second.first, found->second.second, code);
        }
    }
}

void CBlockFixturePanel::OnPaint(CTexture& target) {
    if (m_picture.GetWidth() > 0 && m_picture.GetHeight() > 0) {
        target.StretchDraw(m_picture, true);
    }
}
