#include "engine/matrix/Matrix.h"
#include "engine/core/Engine.h"

CMatrix::CMatrix(CEngine* engine) : CEnginePart(engine, TCmdRecepient::Matrix) {}

CMatrix::~CMatrix() = default;

void CMatrix::Receive(const CCmdItem& /*item*/) {}

void CMatrix::SetManagers() {}

void CMatrix::ClearManagers() {}

void CMatrix::OnClockBegin(float /*delta*/) {}

void CMatrix::OnClock(float /*delta*/) {}

void CMatrix::ReleaseFixture(const CFixtureSub* /*sub*/) {}

void CMatrix::Load(TiXmlNode* /*section*/) {}

void CMatrix::Save(TiXmlElement* /*section*/) {}

void CMatrix::Clear() {}

bool CMatrix::GetModified() const {
    return false;
}

CMatrixLayer* CMatrix::GetItemLayer(unsigned /*index*/) const {
    return nullptr;
}

CMatrixLayer* CMatrix::GetItemLayer(const std::string& /*label*/) const {
    return nullptr;
}

int CMatrix::IndexOf(const CMatrixLayer* /*layer*/) const {
    return -1;
}

void CMatrix::Refresh(const CFixtureSub* /*sub*/) {}
