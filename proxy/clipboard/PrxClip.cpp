#include "proxy/clipboard/PrxClip.h"

#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueChange.h"
#include "proxy/cue/PrxCuelist.h"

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

CPrxClip& CPrxClip::operator=(const CPrxCue& cue) {
    return *this = CPrxClipCue(cue);
}

CPrxClip& CPrxClip::operator=(const CPrxCueChange& change) {
    m_type = ctChange;
    m_change = CPrxClipCueChange(change);
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxCuelist& cuelist) {
    m_type = ctCueList;
    m_cuelist = CPrxClipCueList(cuelist);
    return *this;
}

CPrxClip& CPrxClip::operator=(const CPrxProgrammerStream& stream) {
    m_type = ctStream;
    m_stream = stream;
    return *this;
}
