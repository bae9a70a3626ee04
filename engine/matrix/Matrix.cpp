#include "engine/matrix/Matrix.h"
#include "engine/core/Engine.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/matrix/MatrixLayer.h"

#include <algorithm>
#include <strings.h>

CMatrix::CMatrix(CEngine* engine) : CEnginePart(engine, TCmdRecepient::Matrix), m_engine(engine) {}

CMatrix::~CMatrix() {
    m_layers.ClearReverse();
}

void CMatrix::Receive(const CCmdItem& /*item*/) {}

void CMatrix::SetManagers() {}

void CMatrix::ClearManagers() {}

void CMatrix::OnClockBegin(float /*delta*/) {}

void CMatrix::OnClock(float /*delta*/) {}

void CMatrix::ReleaseFixture(const CFixtureSub* /*sub*/) {}

void CMatrix::Load(TiXmlNode* /*section*/) {}

void CMatrix::Save(TiXmlElement* /*section*/) {}

void CMatrix::Clear() {
    if (m_layers.empty()) {
        return;
    }
    m_layers.ClearReverse();
    if (CFixtureManager* fixtures = m_engine != nullptr ? m_engine->GetFixtureManager() : nullptr) {
        fixtures->RefreshMatrixLayer();
    }
}

bool CMatrix::GetModified() const {
    return false;
}

CMatrixLayer* CMatrix::GetItemLayer(unsigned index) const {
    return m_layers.GetItem(index);
}

CMatrixLayer* CMatrix::GetItemLayer(const std::string& label) const {
    const auto at = std::find_if(m_layers.begin(), m_layers.end(), [&label](const CMatrixLayer* layer) {
        return strcasecmp(layer->GetLabel().c_str(), label.c_str()) == 0;
    });
    return at != m_layers.end() ? *at : nullptr;
}

int CMatrix::IndexOf(const CMatrixLayer* layer) const {
    return m_layers.IndexOf(layer);
}

void CMatrix::Refresh(const CFixtureSub* /*sub*/) {}

CMatrixLayer* CMatrix::AddLayer() {
    CMatrixLayer* layer = m_layers.Add(std::make_unique<CMatrixLayer>(this, m_engine));
    if (CFixtureManager* fixtures = m_engine != nullptr ? m_engine->GetFixtureManager() : nullptr) {
        fixtures->RefreshMatrixLayer();
    }
    return layer;
}
