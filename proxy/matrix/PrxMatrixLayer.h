#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OrvelImage.h"
#include "engine/matrix/BaseMatrixLayer.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CCmdMacro;
class CProxyLantara;
class CPrxMatrix;

// The GUI-side mirror of one matrix layer: label, position, size and mask.
// It changes only when the engine reports; an edit builds one undoable macro
// and sends it through the matrix mirror. GUI thread only.
class CPrxMatrixLayer : public CSubject, public CBaseMatrixLayer, public CPrxMirrored<CPrxMatrixLayer> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::MatrixLayer;

    // The matrix mirror's current size, empty label; the root is not kept.
    CPrxMatrixLayer(CPrxMatrix* matrix, CProxyLantara* root);
    CPrxMatrixLayer(const CPrxMatrixLayer&) = delete;
    CPrxMatrixLayer& operator=(const CPrxMatrixLayer&) = delete;

    CPrxMatrix* GetMatrix() const { return m_matrix; }
    // The position in the matrix mirror; -1 without one.
    int GetIndex() const;
    const std::string& GetLabel() const { return m_label; }

    // Recipient 136 and the layer's position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the matrix mirror; nothing without one.
    void Send(const CCmdMacro& macro) const;
    // A layer re-created by an undo needs nothing of its own: adds nothing.
    void AddUndos(CCmdMacro& macro) const;

    // Receive (CPrxMirrored): change notices ask for what their code
    // concerns; replies are stored and told only when they differ. Replies
    // of the wrong kind are counted and ignored.
    // The label, and a new size, which asks for the mask too.
    bool TakeOwn(const CCmdItem& item);

    // Each only when the value differs from the mirrored one; the undo item
    // carries the mirrored value.
    void SetWidth(unsigned width);
    void SetHeight(unsigned height);
    void SetX(int x);
    void SetY(int y);
    void SetLabel(const std::string& label);
    void SetMask(const COrvelImage& mask);
    // Position (0, 0), the matrix size and an opaque white mask of that
    // size, always all four, each undone to the mirrored value.
    void Fullsize();

private:
    CPrxMatrix* m_matrix;
    std::string m_label;
};
