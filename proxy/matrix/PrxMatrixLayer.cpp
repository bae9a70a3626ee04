/*
 * Mirrors one layer of the matrix and sends its edits through the matrix that holds it. Setters
 * compare with the mirrored value and send the new one along with the old one as undo; TakeOwn
 * handles label replies and size notices itself and leaves other items to the caller.
 */
#include "proxy/matrix/PrxMatrixLayer.h"

#include "app/CmdMacro.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxPatternTree.h"

using C = TCmdCommand;

// Starts with the matrix's present size, or 0 by 0 without a matrix, until the engine reports the
// layer's own.
CPrxMatrixLayer::CPrxMatrixLayer(CPrxMatrix* matrix, CProxyLantara* /*root*/)
    : CBaseMatrixLayer(matrix != nullptr ? matrix->GetWidth() : 0, matrix != nullptr ? matrix->GetHeight() : 0),
      m_matrix(matrix) {}

int CPrxMatrixLayer::GetIndex() const {
    return m_matrix != nullptr ? m_matrix->IndexOf(this) : -1;
}

void CPrxMatrixLayer::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    // The index is looked up at this moment, so an item kept across a list change could address
    // another layer.
    item.SetIndex(0, GetIndex());
}

void CPrxMatrixLayer::Send(const CCmdMacro& macro) const {
    if (m_matrix != nullptr) {
        m_matrix->Send(macro);
    }
}

void CPrxMatrixLayer::AddUndos(CCmdMacro& /*macro*/) const {}

bool CPrxMatrixLayer::TakeOwn(const CCmdItem& item) {
    const CArg& argument = item.GetArgument1();
    if (item.GetCommand() == C::GetLabel) {
        if (MirrorFitsRow(MirrorTable(), item, m_counters) && MirrorStoreChanged(m_label, argument.GetString())) {
            Notify(ncLabel);
        }
        return true;
    }
    // The kind is tested first, so GetUnsigned is not called on another kind. A reply whose value
    // happens to equal ncWidth also sets this flag, which is why the command is tested below.
    const bool resized =
        argument.GetType() == arUnsigned && (argument.GetUnsigned() == ncWidth || argument.GetUnsigned() == ncHeight);
    if (item.GetCommand() != C::Notify || !resized) {
        return false;
    }
    // A new size came with a new mask.
    CCmdMacro requests;
    MirrorTable().AddRequests(argument.GetUnsigned(), item, requests);
    MirrorTable().AddRequests(ncLayerMask, item, requests);
    Send(requests);
    return true;
}

void CPrxMatrixLayer::SetWidth(unsigned width) {
    if (width != GetWidth()) {
        PrxPatternSendSet(*this, C::ccSetWidth, CArg(width), CArg(GetWidth()));
    }
}

void CPrxMatrixLayer::SetHeight(unsigned height) {
    if (height != GetHeight()) {
        PrxPatternSendSet(*this, C::ccSetHeight, CArg(height), CArg(GetHeight()));
    }
}

void CPrxMatrixLayer::SetX(int x) {
    if (x != m_position.GetX()) {
        // The command carries the whole point, so the other coordinate is repeated from the
        // mirror: x 5 on a layer at (2, 7) sends (5, 7) with (2, 7) as undo.
        PrxPatternSendSet(*this, C::ccSetPosition, CArg(CPoint(x, m_position.GetY())), CArg(m_position));
    }
}

void CPrxMatrixLayer::SetY(int y) {
    if (y != m_position.GetY()) {
        PrxPatternSendSet(*this, C::ccSetPosition, CArg(CPoint(m_position.GetX(), y)), CArg(m_position));
    }
}

void CPrxMatrixLayer::SetLabel(const std::string& label) {
    if (label != m_label) {
        PrxPatternSendSet(*this, C::SetLabel, CArg(label), CArg(m_label));
    }
}

void CPrxMatrixLayer::SetMask(const COrvelImage& mask) {
    if (mask != m_mask) {
        PrxPatternSendSet(*this, C::ccSetMask, CArg(mask), CArg(m_mask));
    }
}

void CPrxMatrixLayer::Fullsize() {
    if (m_matrix == nullptr) {
        return;
    }
    const unsigned width = m_matrix->GetWidth();
    const unsigned height = m_matrix->GetHeight();
    // The mask is made at the matrix's size, not the layer's old one, and filled with opaque
    // white.
    COrvelImage mask(width, height, CColour8());
    mask.Fill(CColour8(255, 255, 255, 255), false);
    CCmdItem item(c_recipient);
    InitializeCommand(item);
    CCmdMacro macro;
    // Unlike the setters, this sends a value even if it equals the mirrored one. All four pairs
    // share one macro.
    const auto add = [&](TCmdCommand command, const CArg& value, const CArg& current) {
        item.SetCommand(command);
        item.SetArgument1(value);
        macro.Add(item);
        item.SetArgument1(current);
        macro.AddUndo(item);
    };
    add(C::ccSetPosition, CArg(CPoint(0, 0)), CArg(m_position));
    add(C::ccSetWidth, CArg(width), CArg(GetWidth()));
    add(C::ccSetHeight, CArg(height), CArg(GetHeight()));
    // Last in both directions, after the sizes: a new size brings a new mask, which would replace
    // one set earlier.
    add(C::ccSetMask, CArg(mask), CArg(m_mask));
    Send(macro);
}
