/*
 * Holds one copied thing at a time for pasting, as a tag plus a separate member for each sort of
 * content. Data enters through the assignment operators, which take mirror objects, ready
 * snapshots or bare values, and leaves through getters that hand the member back as it is. Code
 * that pastes reads the tag first, then the getter that belongs to it. The cue, cuelist and action
 * snapshots can then write themselves into a macro as commands.
 */
#pragma once

#include "proxy/clipboard/PrxClipAction.h"
#include "proxy/clipboard/PrxClipActionTask.h"
#include "proxy/clipboard/PrxClipCue.h"
#include "proxy/clipboard/PrxClipCueChange.h"
#include "proxy/clipboard/PrxClipCueList.h"
#include "proxy/clipboard/PrxClipCueStream.h"
#include "proxy/clipboard/PrxClipFixture.h"
#include "proxy/clipboard/PrxClipGroup.h"
#include "proxy/clipboard/PrxClipGroupMember.h"
#include "proxy/clipboard/PrxClipLayer.h"
#include "proxy/clipboard/PrxClipManufacturer.h"
#include "proxy/clipboard/PrxClipMode.h"
#include "proxy/clipboard/PrxClipModel.h"
#include "proxy/clipboard/PrxClipPattern.h"
#include "proxy/clipboard/PrxClipPatternPage.h"
#include "proxy/clipboard/PrxClipPatternParameter.h"
#include "proxy/clipboard/PrxClipPlayback.h"
#include "proxy/clipboard/PrxClipRange.h"
#include "proxy/clipboard/PrxClipSlot.h"
#include "proxy/clipboard/PrxClipSub.h"
#include "proxy/clipboard/PrxClipUniverse.h"
#include "proxy/clipboard/PrxClipWheel.h"

#include "base/Connection.h"
#include "base/IpAddress.h"

#include <cstdint>
#include <string>

// The mirror classes appear here only as reference parameters, so declarations suffice; the
// operators' definitions need the full headers.
class CPrxAction;
class CPrxActionTask;
class CPrxCue;
class CPrxCueChange;
class CPrxCuelist;
class CPrxFixture;
class CPrxGroup;
class CPrxGroupMember;
class CPrxMatrixLayer;
class CPrxPattern;
class CPrxPatternPage;
class CPrxPatternParameter;
class CPrxPersManufacturer;
class CPrxPersMode;
class CPrxPersModel;
class CPrxPersRange;
class CPrxPersSlot;
class CPrxPersSub;
class CPrxPersWheel;
class CPrxPlayback;
class CPrxProgrammerStream;
class CPrxUniverse;

// What a clipboard item stands for.
enum TClipboardType : uint32_t {
    ctUniverse = 0,
    ctFixture = 1,
    ctGroup = 2,
    ctGroupMember = 3,
    ctCueList = 4,
    ctCue = 5,
    ctStream = 6,
    ctChange = 7,
    ctPlayback = 8,
    ctManufacturer = 9,
    ctModel = 10,
    ctMode = 11,
    ctSub = 12,
    ctWheel = 13,
    ctRange = 14,
    ctSlot = 15,
    ctAction = 16,
    ctActionTask = 17,
    ctIpAddress = 18,
    ctUnsigned = 19,
    ctPatternPage = 20,
    ctPattern = 21,
    ctPatternParameter = 22,
    ctConnection = 23,
    ctString = 24,
    ctLayer = 25,
    ctFloat = 26,
    // The empty kind is 27 and not 0: a zero-initialised TClipboardType reads as ctUniverse, so an
    // empty item has to be set to ctNone by name.
    ctNone = 27,
};

// One clipboard item: a kind and one snapshot member per kind. Assigning an
// object sets the kind and replaces that member only; the getters never
// look at the kind, so callers test GetType first. A plain value.
class CPrxClip {
public:
    // Kind 27, every member empty: address 0.0.0.0 port 0, no connection,
    // 0, 0.0 and no text.
    CPrxClip() = default;

    CPrxClip& operator=(const CPrxUniverse& universe);
    CPrxClip& operator=(const CPrxFixture& fixture);
    CPrxClip& operator=(const CPrxGroup& group);
    CPrxClip& operator=(const CPrxGroupMember& member);
    CPrxClip& operator=(const CPrxPlayback& playback);
    CPrxClip& operator=(const CIpAddress& address);
    // A plain int converts equally well to unsigned and to float, so `clip = 5` is ambiguous and
    // does not compile. Write 5u for kind 19 or 5.0f for kind 26.
    CPrxClip& operator=(unsigned number);
    CPrxClip& operator=(const CConnection& connection);
    CPrxClip& operator=(float number);

    CPrxClip& operator=(const CPrxPatternPage& page);
    CPrxClip& operator=(const CPrxPattern& pattern);
    CPrxClip& operator=(const CPrxPatternParameter& parameter);
    CPrxClip& operator=(const CPrxMatrixLayer& layer);
    // A text (kind 24), for the label fields' cut, copy and paste.
    CPrxClip& operator=(const std::string& text);
    CPrxClip& operator=(const CPrxClipFixture& fixture);
    // A cue snapshot (kind 5).
    CPrxClip& operator=(const CPrxClipCue& cue);
    CPrxClip& operator=(const CPrxCue& cue);
    // A cue change (type 7): attribute, value and palette as they stand.
    CPrxClip& operator=(const CPrxCueChange& change);
    // A cuelist (type 4) with its cues, streams, changes and targets.
    CPrxClip& operator=(const CPrxCuelist& cuelist);
    CPrxClip& operator=(const CPrxClipCueList& cuelist);
    // A programmer stream (kind 6).
    CPrxClip& operator=(const CPrxProgrammerStream& stream);
    // The personality library's objects (kinds 9 to 15), copied whole.
    CPrxClip& operator=(const CPrxPersManufacturer& manufacturer);
    CPrxClip& operator=(const CPrxPersModel& model);
    CPrxClip& operator=(const CPrxPersMode& mode);
    CPrxClip& operator=(const CPrxPersSub& sub);
    CPrxClip& operator=(const CPrxPersWheel& wheel);
    CPrxClip& operator=(const CPrxPersRange& range);
    CPrxClip& operator=(const CPrxPersSlot& slot);
    // An action snapshot (kind 16) and a task snapshot (kind 17).
    CPrxClip& operator=(const CPrxClipAction& action);
    CPrxClip& operator=(const CPrxClipActionTask& task);
    // A show or cue action with its tasks (kind 16), a task (kind 17).
    CPrxClip& operator=(const CPrxAction& action);
    CPrxClip& operator=(const CPrxActionTask& task);

    // Tells which getter is current. After `clip = 5u` and then `clip = 0.5f` the type is 26 and
    // GetFloat gives 0.5, while GetUnsigned still gives 5, left over from before.
    TClipboardType GetType() const { return m_type; }
    CPrxClipUniverse GetUniverse() const { return m_universe; }
    CPrxClipGroup GetGroup() const { return m_group; }
    CPrxClipGroupMember GetGroupMember() const { return m_group_member; }
    CPrxClipPlayback GetPlayback() const { return m_playback; }
    CIpAddress GetIpAddress() const { return m_ip; }
    unsigned GetUnsigned() const { return m_unsigned; }
    CConnection GetConnection() const { return m_connection; }
    float GetFloat() const { return m_float; }
    CPrxClipPatternPage GetPatternPage() const { return m_pattern_page; }
    CPrxClipPattern GetPattern() const { return m_pattern; }
    CPrxClipPatternParameter GetPatternParameter() const { return m_pattern_parameter; }
    CPrxClipLayer GetLayer() const { return m_layer; }
    // A reference into this item: it shows the next text assigned here and ends with the item, so
    // copy the string to keep it.
    const std::string& GetString() const { return m_string; }
    CPrxClipFixture GetFixture() const { return m_fixture; }
    // From here to GetStream the snapshots come back as references, which saves copying nested
    // streams and changes. They hold only as long as the item lives and show whatever is assigned
    // to the same member later.
    const CPrxClipCue& GetCue() const { return m_cue; }
    const CPrxClipCueChange& GetChange() const { return m_change; }
    const CPrxClipCueList& GetCueList() const { return m_cuelist; }
    const CPrxClipCueStream& GetStream() const { return m_stream; }
    CPrxClipManufacturer GetManufacturer() const { return m_manufacturer; }
    CPrxClipModel GetModel() const { return m_model; }
    CPrxClipMode GetMode() const { return m_mode; }
    CPrxClipSub GetSub() const { return m_sub; }
    CPrxClipWheel GetWheel() const { return m_wheel; }
    CPrxClipRange GetRange() const { return m_range; }
    CPrxClipSlot GetSlot() const { return m_slot; }
    // Returns by value, so each call copies the action with its whole task list; hold the result
    // when reading several tasks.
    CPrxClipAction GetAction() const { return m_action; }
    CPrxClipActionTask GetActionTask() const { return m_action_task; }

private:
    // No assignment from an object puts this back to ctNone; assigning a fresh CPrxClip empties
    // the item, members included.
    TClipboardType m_type = ctNone;
    // The members stand side by side rather than in a union, so copying an item also copies what
    // other kinds left behind.
    CIpAddress m_ip;
    CConnection m_connection;
    unsigned m_unsigned = 0;
    float m_float = 0.0f;
    CPrxClipUniverse m_universe;
    CPrxClipGroup m_group;
    CPrxClipGroupMember m_group_member;
    CPrxClipPlayback m_playback;
    CPrxClipPatternPage m_pattern_page;
    CPrxClipPattern m_pattern;
    CPrxClipPatternParameter m_pattern_parameter;
    CPrxClipLayer m_layer;
    std::string m_string;
    CPrxClipFixture m_fixture;
    CPrxClipCue m_cue;
    CPrxClipCueChange m_change;
    // Nests cues, streams, changes and actions, and stays in memory after another kind is
    // assigned, until a new cuelist or a whole item replaces it.
    CPrxClipCueList m_cuelist;
    CPrxClipCueStream m_stream;
    CPrxClipManufacturer m_manufacturer;
    CPrxClipModel m_model;
    CPrxClipMode m_mode;
    CPrxClipSub m_sub;
    CPrxClipWheel m_wheel;
    CPrxClipRange m_range;
    CPrxClipSlot m_slot;
    CPrxClipAction m_action;
    CPrxClipActionTask m_action_task;
};
