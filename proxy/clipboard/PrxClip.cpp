/*
 * Turns a live mirror object, a ready snapshot or a bare value into the contents of one clipboard
 * item. Each overload, directly or through another one, writes its kind into m_type and its data
 * into the member the matching getter returns, so the two must always belong together. Some hand
 * the mirror to the snapshot type's own assignment, others build a snapshot first and assign it
 * whole. Every overload returns the item itself, so assignments can be chained.
 */
#include "proxy/clipboard/PrxClip.h"

#include "proxy/action/PrxAction.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueChange.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/network/PrxUniverse.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/programmer/PrxGroup.h"

CPrxClip& CPrxClip::operator=(const CPrxUniverse& universe) {
    m_type = ctUniverse;
    m_universe = CPrxClipUniverse(universe);
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxFixture& fixture) {
    m_type = ctFixture;
    m_fixture = fixture;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxGroup& group) {
    m_type = ctGroup;
    m_group = group;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxGroupMember& member) {
    m_type = ctGroupMember;
    m_group_member = member;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxPlayback& playback) {
    m_type = ctPlayback;
    m_playback = playback;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CIpAddress& address) {
    m_type = ctIpAddress;
    m_ip = address;
    return *this;
}

CPrxClip& CPrxClip::operator=(unsigned number) {
    m_type = ctUnsigned;
    m_unsigned = number;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CConnection& connection) {
    m_type = ctConnection;
    m_connection = connection;
    return *this;
}

CPrxClip& CPrxClip::operator=(float number) {
    m_type = ctFloat;
    m_float = number;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxPatternPage& page) {
    m_type = ctPatternPage;
    m_pattern_page = page;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxPattern& pattern) {
    m_type = ctPattern;
    m_pattern = pattern;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxPatternParameter& parameter) {
    m_type = ctPatternParameter;
    m_pattern_parameter = parameter;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxMatrixLayer& layer) {
    m_type = ctLayer;
    m_layer = layer;
    return *this;
}

CPrxClip& CPrxClip::operator=(const std::string& text) {
    m_type = ctString;
    m_string = text;
    return *this;
}

// Shares ctFixture and m_fixture with the overload for a fixture mirror, so a reader of the item
// cannot tell which of the two filled it.
CPrxClip& CPrxClip::operator=(const CPrxClipFixture& fixture) {
    m_type = ctFixture;
    m_fixture = fixture;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxClipCue& cue) {
    m_type = ctCue;
    m_cue = cue;
    return *this;
}

// Builds the snapshot and passes it to the CPrxClipCue overload, which sets ctCue and m_cue. The
// argument's exact type selects that overload, so the call does not come back here.
CPrxClip& CPrxClip::operator=(const CPrxCue& cue) {
    return *this = CPrxClipCue(cue);
}

// CPrxClipCueChange takes a cue change through an explicit constructor, so the snapshot is built
// by name. That brings the times and the palette along; its own assignment, made for programmer
// changes, takes attribute and value only.
CPrxClip& CPrxClip::operator=(const CPrxCueChange& change) {
    m_type = ctChange;
    m_change = CPrxClipCueChange(change);
    return *this;
}

// A whole new snapshot replaces m_cuelist, so targets and cues of a cuelist copied earlier do not
// mix with these.
CPrxClip& CPrxClip::operator=(const CPrxCuelist& cuelist) {
    m_type = ctCueList;
    m_cuelist = CPrxClipCueList(cuelist);
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxClipCueList& cuelist) {
    m_type = ctCueList;
    m_cuelist = cuelist;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxProgrammerStream& stream) {
    m_type = ctStream;
    m_stream = stream;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxPersManufacturer& manufacturer) {
    m_type = ctManufacturer;
    m_manufacturer = manufacturer;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxPersModel& model) {
    m_type = ctModel;
    m_model = model;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxPersMode& mode) {
    m_type = ctMode;
    m_mode = mode;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxPersSub& sub) {
    m_type = ctSub;
    m_sub = sub;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxPersWheel& wheel) {
    m_type = ctWheel;
    m_wheel = wheel;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxPersRange& range) {
    m_type = ctRange;
    m_range = range;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxPersSlot& slot) {
    m_type = ctSlot;
    m_slot = slot;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxClipAction& action) {
    m_type = ctAction;
    m_action = action;
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxClipActionTask& task) {
    m_type = ctActionTask;
    m_action_task = task;
    return *this;
}

// CPrxClipAction's assignment refills m_action in place: it clears the old tasks before it reads
// the mirror's.
CPrxClip& CPrxClip::operator=(const CPrxAction& action) {
    m_type = ctAction;
    m_action = action;
    return *this;
}

// Takes the task's settings only; its place in an action is not kept, since SetCommands is given
// the path when pasting.
CPrxClip& CPrxClip::operator=(const CPrxActionTask& task) {
    m_type = ctActionTask;
    m_action_task = task;
    return *this;
}
