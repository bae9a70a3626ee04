#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/DmxAddress.h"
#include "base/LevelBlock.h"
#include "engine/universe/BaseUniverse.h"
#include "proxy/PrxMirrored.h"

class CCmdMacro;
class CPrxUniverseManager;

// The GUI-side mirror of one DMX universe: its label, device output, Art-Net
// and sACN settings and master switch, the level of every channel (for the
// output monitor, each change told with 1200 + channel) and how many patched
// fixtures use every channel (for the patch's legality check). The settings
// change only by the engine's replies; the setters send macros with undo.
// The engine reports a cycle's level changes of a universe as one level
// block; the mirror stores and tells every marked channel, as it does for a
// single level. Addressed as recipient 40 with its position in the manager
// mirror. GUI thread only.
class CPrxUniverse : public CSubject, public CBaseUniverse, public CPrxMirrored<CPrxUniverse> {
public:
    static constexpr unsigned c_channels = CLevelBlock::c_channels;

    // Sends nothing; without a manager nothing is ever sent.
    explicit CPrxUniverse(CPrxUniverseManager* manager = nullptr);
    // Tells the observers 6 (release).
    ~CPrxUniverse() override;
    CPrxUniverse(const CPrxUniverse&) = delete;
    CPrxUniverse& operator=(const CPrxUniverse&) = delete;

    // Receive (CPrxMirrored): the settings' rows of CBaseUniverse; change
    // reports (code 0 asks for every setting in one macro, a few codes for
    // one each, other codes are counted) and setting replies (stored and told
    // only when they differ).
    // TakeOwn: a change report with code 1200 carries levels itself; single
    // levels (134: always stored and told) and the occupancy (533, 512 bytes,
    // else ignored; told to nobody). Items of other kinds, blocks of the
    // wrong size, single levels that are no unsigned number and channels
    // above 511 are ignored.
    bool TakeOwn(const CCmdItem& item);

    // The position in the manager mirror; -1 without one.
    int GetIndex() const;
    // The level of channel 0..511; 0 beyond.
    unsigned char GetChannel(unsigned channel) const { return channel < c_channels ? m_levels[channel] : 0; }
    // Patched fixtures on channel 0..511, as the engine counts them; 0 beyond.
    unsigned char GetOccupied(unsigned channel) const { return channel < c_channels ? m_occupied[channel] : 0; }
    // Whether `count` channels from `address` (counted from 1) fit in the
    // universe without a channel that two fixtures use. Address 0 lies
    // before the first channel and is never legal; a count of 0 always is.
    bool IsAddressLegal(unsigned address, unsigned count) const;
    bool IsAddressLegal(const CDmxAddress& address, unsigned count) const {
        return IsAddressLegal(address.address, count);
    }

    // Each sends the set command with the new value and, as undo, with the
    // mirrored one; nothing when they are equal. The getters change only
    // when the engine's reply comes.
    void SetLabel(const std::string& label);
    void SetConnection(const CConnection& connection);
    void SetArtNetEnabled(bool enabled);
    // Address and port compare.
    void SetArtNetIp(const CIpAddress& address);
    // The byte (net << 4) | (universe & 0x0F): only the sub-net's low four
    // bits survive.
    void SetArtNetSubUni(unsigned net, unsigned universe);
    void SetsAcnEnabled(bool enabled);
    void SetsAcnUniverse(unsigned universe);
    void SetMaster(bool master);
    // Adds `delta` to the channel's level in the engine; no undo, nothing
    // for 0.
    void Increment(unsigned channel, float delta);

    // Appends the undo items that give a re-created universe this one's
    // settings: 16 label, 210 connection, 400 Art-Net destination, 402
    // sub-net and universe, 237 Art-Net switch, 503 sACN switch, 654 sACN
    // universe, 372 master; addressed to its own position or to `index`,
    // where a re-added universe will land.
    void AddUndos(CCmdMacro& macro) const;
    void AddUndos(CCmdMacro& macro, int index) const;

    // Local only: stores the level and tells 1200 + channel.
    void SetChannel(unsigned channel, unsigned char level);

    // To the manager mirror, which hands it to the root.
    void Send(const CCmdMacro& macro);

private:
    void TakeLevel(const CCmdItem& report);
    // An unsigned level only.
    void TakeSingleLevel(int channel, const CArg& level);
    void TakeBlock(const CArg& value);
    void TakeOccupancy(const CArg& value);
    void SendSet(TCmdCommand command, const CArg& value, const CArg& current);

    CPrxUniverseManager* m_manager;
    unsigned char m_levels[c_channels] = {};
    unsigned char m_occupied[c_channels] = {};
    // Reused for every block, so that unpacking allocates nothing.
    CLevelBlock m_block;
};
