#include "engine/matrix/MatrixLayer.h"

#include "engine/core/Engine.h"
#include "engine/matrix/Matrix.h"

CMatrixLayer::CMatrixLayer(CMatrix* matrix, CEngine* engine)
    : CFixture(engine, engine != nullptr ? engine->GetGoboManager() : nullptr, CDmxAddress(), CPersonality(),
               engine != nullptr ? engine->GetFixtureManager() : nullptr, nullptr,
               engine != nullptr ? engine->GetOptions() : nullptr,
               engine != nullptr ? engine->GetGroupManager() : nullptr,
               engine != nullptr ? engine->GetDashboardMaster() : nullptr,
               engine != nullptr ? engine->GetCueManager() : nullptr, matrix),
      m_matrix(matrix), m_engine(engine) {
    SetEnginePartParent(matrix);
    SetEnginePartRecepient(TCmdRecepient::MatrixLayer);
}

CMatrixLayer::~CMatrixLayer() {
    if (m_engine != nullptr) {
        m_engine->RemoveFromSystem(this);
    }
}

int CMatrixLayer::GetIndex() const {
    return m_matrix != nullptr ? m_matrix->IndexOf(this) : -1;
}

void CMatrixLayer::SetLabel(const std::string& label, bool silent) {
    if (label == GetLabel()) {
        return;
    }
    CBaseFixture::SetLabel(label);
    if (!silent) {
        Notify(ncLabel);
        SetModified(true);
    }
}
