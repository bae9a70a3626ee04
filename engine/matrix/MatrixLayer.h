#pragma once

#include "engine/fixture/Fixture.h"

class CEngine;
class CMatrix;

// One layer of the pixel matrix: a virtual fixture that the GUI numbers in
// front of the patched fixtures. It is not patched: its label stays out of
// the patch's label maps.
class CMatrixLayer : public CFixture {
public:
    explicit CMatrixLayer(CMatrix* matrix, CEngine* engine = nullptr);
    ~CMatrixLayer() override;
    CMatrixLayer(const CMatrixLayer&) = delete;
    CMatrixLayer& operator=(const CMatrixLayer&) = delete;

    // The position in the matrix, -1 without one.
    int GetIndex() const override;
    CMatrix* GetMatrix() const { return m_matrix; }

    using CFixture::SetLabel;
    void SetLabel(const std::string& label, bool silent) override;

protected:
    // The matrix finds its layers by label itself.
    void OnLabelChange(const std::string& /*previous*/) override {}

private:
    CMatrix* m_matrix;
    CEngine* m_engine;
};
