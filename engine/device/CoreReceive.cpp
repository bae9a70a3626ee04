// The GUI's queries and orders to a device object.
#include "engine/device/Core.h"

#include "app/CmdItem.h"
#include "app/CmdMacro.h"

namespace {

const CVersion kCoreReceiveSlowDmxFirmware(1, 27, 0);
constexpr unsigned kCoreReceiveMacSize = 6;

// Types 4 and 5 know slow DMX only from firmware 1.27.
bool CoreReceiveHasSlowDmx(const CCore& core) {
    const TCoreType type = core.GetCoreType();
    return !((type == dtSkarn1 || type == dtSkarn2) && !(core.GetVersionFirmware() >= kCoreReceiveSlowDmxFirmware));
}

struct CCoreQueryRow {
    TCmdCommand command;
    CArg (*value)(const CCore& core, const CCmdItem& item);
};

// clang-format off
const CCoreQueryRow c_core_query_rows[] = {
    {TCmdCommand::GetLabel, [](const CCore& core, const CCmdItem&) { return CArg(core.GetLabel()); }},
    {TCmdCommand::GetState, [](const CCore& core, const CCmdItem&) { return CArg(static_cast<unsigned>(core.GetState())); }},
    {TCmdCommand::ccGetVersionPcb, [](const CCore& core, const CCmdItem&) { return CArg(core.GetVersionPcb()); }},
    // True from every device; a recording device's own table answers first,
    // with its input ports.
    {TCmdCommand::ccGetDmxInputPorts, [](const CCore&, const CCmdItem&) { return CArg(true); }},
    {TCmdCommand::ccGetVersion, [](const CCore& core, const CCmdItem&) { return CArg(core.GetVersionFirmware()); }},
    {TCmdCommand::ccGetMaster, [](const CCore& core, const CCmdItem&) { return CArg(core.GetMaster()); }},
    {TCmdCommand::ccGetProgress, [](const CCore& core, const CCmdItem&) { return CArg(core.GetProgress()); }},
    {TCmdCommand::ccGetIp, [](const CCore& core, const CCmdItem&) { return CArg(core.GetIp()); }},
    {TCmdCommand::ccGetSubnet, [](const CCore& core, const CCmdItem&) { return CArg(core.GetSubnet()); }},
    {TCmdCommand::ccGetMac, [](const CCore& core, const CCmdItem&) { return CArg(core.GetMac()); }},
    {TCmdCommand::ccGetPcbSerial, [](const CCore& core, const CCmdItem&) { return CArg(core.GetPcbSerial()); }},
    {TCmdCommand::ccGetOem, [](const CCore& core, const CCmdItem&) { return CArg(static_cast<unsigned>(core.GetOem())); }},
    {TCmdCommand::ccGetRouter, [](const CCore& core, const CCmdItem&) { return CArg(core.GetRouter()); }},
    {TCmdCommand::ccGetCoreType,
     [](const CCore& core, const CCmdItem&) { return CArg(static_cast<unsigned>(core.GetCoreType())); }},
    {TCmdCommand::ccGetShowControlCount, [](const CCore& core, const CCmdItem&) { return CArg(core.GetShowControlCount()); }},
    {TCmdCommand::ccGetGpiMode, [](const CCore& core, const CCmdItem&) { return CArg(core.GetGpiMode()); }},
    {TCmdCommand::ccGetGpi, [](const CCore& core, const CCmdItem& item) {
         const int gpi = item.GetIndexSub();
         return CArg(gpi >= 0 ? core.GetGpiValue(static_cast<unsigned>(gpi)) : 0u);
     }},
    {TCmdCommand::ccGetVersionProtocol, [](const CCore& core, const CCmdItem&) { return CArg(core.GetVersionProtocol()); }},
    {TCmdCommand::ccGetNrOfRecordings, [](const CCore& core, const CCmdItem&) { return CArg(core.GetNrOfRecordings()); }},
    {TCmdCommand::ccGetArtNetDestination,
     [](const CCore& core, const CCmdItem&) { return CArg(core.GetArtNetDestination()); }},
    {TCmdCommand::ccGetDhcp, [](const CCore& core, const CCmdItem&) { return CArg(core.GetDhcp()); }},
    {TCmdCommand::ccGetCommunicationSuccessful,
     [](const CCore& core, const CCmdItem&) { return CArg(core.IsCommunicationSuccessful()); }},
    {TCmdCommand::ccGetRtcRunning, [](const CCore& core, const CCmdItem&) { return CArg(core.IsRtcRunning()); }},
    {TCmdCommand::ccGetPasswordProtected,
     [](const CCore& core, const CCmdItem&) { return CArg(core.GetPasswordProtectedFlag()); }},
    {TCmdCommand::ccGetSlowDmx, [](const CCore& core, const CCmdItem&) { return CArg(core.GetSlowDmx()); }},
};
// clang-format on

CCoreCommand CoreReceiveCommand(TCoreCommand type) {
    CCoreCommand command;
    command.type = type;
    return command;
}

struct CCoreOrderRow {
    TCmdCommand command;
    void (*apply)(CCore& core, const CCmdItem& item);
};

// clang-format off
const CCoreOrderRow c_core_order_rows[] = {
    {TCmdCommand::SetLabel, [](CCore& core, const CCmdItem& item) {
         CCoreCommand command = CoreReceiveCommand(dcSetLabel);
         const std::string& text = item.GetArgument1().GetString();
         // The label and its NUL, cut to a plain payload.
         std::vector<unsigned char> bytes(text.begin(), text.end());
         bytes.push_back(0);
         command.SetData(bytes);
         core.AddToOutgoingData(command);
     }},
    {TCmdCommand::ccBlink, [](CCore& core, const CCmdItem&) { core.AddToOutgoingData(CoreReceiveCommand(dcBlink)); }},
    {TCmdCommand::ccReset, [](CCore& core, const CCmdItem&) { core.AddToOutgoingData(CoreReceiveCommand(dcResetUnit)); }},
    {TCmdCommand::ccSetIp, [](CCore& core, const CCmdItem& item) {
         CIpAddress address = item.GetArgument1().GetIp();
         core.AddSetIpCommand(address);
     }},
    {TCmdCommand::ccSetSubnet, [](CCore& core, const CCmdItem& item) {
         CIpAddress address = item.GetArgument1().GetIp();
         core.AddSetSubnetCommand(address);
     }},
    {TCmdCommand::ccSetMac, [](CCore& core, const CCmdItem&) {
         CCoreCommand command = CoreReceiveCommand(dcSetMac);
         unsigned char bytes[kCoreReceiveMacSize];
         for (unsigned i = 0; i < kCoreReceiveMacSize; ++i) {
             bytes[i] = core.GetMac().GetByte(i);
         }
         command.SetData(bytes, kCoreReceiveMacSize);
         core.AddToOutgoingData(command);
     }},
    {TCmdCommand::ccErase, [](CCore& core, const CCmdItem&) { core.StartErase(); }},
    {TCmdCommand::ccUpgrade,
     [](CCore& core, const CCmdItem& item) { core.Upgrade(item.GetArgument1().GetString()); }},
    {TCmdCommand::ccSetPcbSerial, [](CCore& core, const CCmdItem& item) {
         CCoreCommand command = CoreReceiveCommand(dcSetPcbSerial);
         command.SetUnsigned(item.GetArgument1().GetUnsigned());
         core.AddToOutgoingData(command);
     }},
    {TCmdCommand::ccSetRouter, [](CCore& core, const CCmdItem& item) {
         CCoreCommand command = CoreReceiveCommand(dcSetRouter);
         command.SetAddress(item.GetArgument1().GetIp());
         core.AddToOutgoingData(command);
     }},
    {TCmdCommand::ccShowControlClear,
     [](CCore& core, const CCmdItem&) { core.AddToOutgoingData(CoreReceiveCommand(dcShowControlClear)); }},
    {TCmdCommand::ccSetArtNetDestination, [](CCore& core, const CCmdItem& item) {
         CCoreCommand command = CoreReceiveCommand(dcSettingsSetArtnetDestination);
         command.SetAddress(item.GetArgument1().GetIp());
         core.AddToOutgoingData(command);
     }},
    {TCmdCommand::ccSetDhcp, [](CCore& core, const CCmdItem& item) {
         CCoreCommand command = CoreReceiveCommand(dcSetDhcp);
         command.SetUnsigned(static_cast<bool>(item.GetArgument1()) ? 1u : 0u);
         core.AddToOutgoingData(command);
     }},
    {TCmdCommand::ccSetSlowDmx, [](CCore& core, const CCmdItem& item) {
         if (!CoreReceiveHasSlowDmx(core)) {
             return;
         }
         CCoreCommand command = CoreReceiveCommand(dcSetDmxSlow);
         command.SetUnsigned(static_cast<bool>(item.GetArgument1()) ? 1u : 0u);
         core.AddToOutgoingData(command);
     }},
};
// clang-format on

} // namespace

void CCore::Receive(const CCmdItem& item) {
    if (!ReceiveQuery(item)) {
        ReceiveOrder(item);
    }
}

bool CCore::ReceiveQuery(const CCmdItem& item) {
    if (item.GetCommand() == TCmdCommand::ccGetSlowDmx && !CoreReceiveHasSlowDmx(*this)) {
        return true;
    }
    for (const CCoreQueryRow& row : c_core_query_rows) {
        if (row.command == item.GetCommand()) {
            Answer(item, row.value(*this, item));
            return true;
        }
    }
    return false;
}

bool CCore::ReceiveOrder(const CCmdItem& item) {
    for (const CCoreOrderRow& row : c_core_order_rows) {
        if (row.command == item.GetCommand()) {
            row.apply(*this, item);
            return true;
        }
    }
    return false;
}

void CCore::Answer(const CCmdItem& item, const CArg& value) {
    CCmdItem reply = item;
    reply.ClearArguments();
    reply.SetArgument1(value);
    CCmdMacro macro;
    macro.Add(reply);
    Send(macro);
}

void CCore::StartErase() {
    SetState(dsErase);
    AddToOutgoingData(GetEraseCommands());
    m_transfer_total = GetNumberOfOutgoingCommands();
}
