/*
 * Turns a universe snapshot into eight commands on a macro, one per setting, as ordinary or undo
 * items.
 */
#include "proxy/clipboard/PrxClipUniverse.h"

#include "app/CmdMacro.h"

void CPrxClipUniverse::Append(CCmdMacro& macro, int index, bool as_undo) const {
    // Pairs each command with its value, so that both forms share one list and one order. No
    // setting is skipped for having its default value, so a default replaces whatever the universe
    // held.
    const struct {
        TCmdCommand set;
        CArg value;
    } settings[] = {
        {TCmdCommand::SetLabel, CArg(m_label)},
        {TCmdCommand::ccSetConnection, CArg(m_connection)},
        {TCmdCommand::ccSetIp, CArg(m_artnet_ip)},
        {TCmdCommand::ccSetSubnet, CArg(static_cast<unsigned>(m_artnet_sub_uni))},
        {TCmdCommand::ccSetEnableArtNet, CArg(m_artnet_enabled)},
        {TCmdCommand::ccSetEnabled, CArg(m_sacn_enabled)},
        {TCmdCommand::ccSetsAcnUniverse, CArg(static_cast<unsigned>(m_sacn_universe))},
        {TCmdCommand::ccSetMaster, CArg(m_master)},
    };
    CCmdItem item(TCmdRecepient::Universe, TCmdCommand::SetLabel);
    item.SetIndex(index);
    for (const auto& setting : settings) {
        item.SetCommand(setting.set);
        item.SetArgument1(setting.value);
        if (as_undo) {
            macro.AddUndo(item);
        } else {
            macro.Add(item);
        }
    }
}
