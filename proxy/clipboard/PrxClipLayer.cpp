/*
 * Holds a layer's geometry and label between copy and paste. SetCommands addresses its items to a
 * single layer index, so that layer must exist before the macro reaches them.
 */
#include "proxy/clipboard/PrxClipLayer.h"

#include "app/CmdMacro.h"
#include "proxy/matrix/PrxMatrixLayer.h"

CPrxClipLayer& CPrxClipLayer::operator=(const CPrxMatrixLayer& layer) {
    m_width = layer.GetWidth();
    m_height = layer.GetHeight();
    m_position = layer.GetPosition();
    m_label = layer.GetLabel();
    return *this;
}

void CPrxClipLayer::SetCommands(CCmdMacro& macro, unsigned index) const {
    CCmdItem item(TCmdRecepient::MatrixLayer);
    item.SetIndex(0, static_cast<int>(index));
    // Sets command and argument together, so no item goes out with the previous value; the index
    // set above stays.
    const auto add = [&](TCmdCommand command, const CArg& value) {
        item.SetCommand(command);
        item.SetArgument1(value);
        macro.Add(item);
    };
    add(TCmdCommand::ccSetWidth, CArg(m_width));
    add(TCmdCommand::ccSetHeight, CArg(m_height));
    add(TCmdCommand::ccSetPosition, CArg(m_position));
    add(TCmdCommand::SetLabel, CArg(m_label));
}
