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
