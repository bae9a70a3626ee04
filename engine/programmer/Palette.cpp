/*
 * Holds a palette's streams, one per recorded fixture sub, and moves content between them, the
 * programmer and the show file. m_subs runs parallel to m_streams: entry i is the fixture sub
 * bound to stream i, which lets a fixture be found without visiting the streams. Each insertion or
 * removal must therefore change both lists at the same position, and a stream that binds anew
 * needs UpdateBinding. Commands enter through Receive, which handles those for the palette in
 * Process and passes the others to a stream. Reports leave through Notify, which also redraws the
 * palette's grid block.
 */
#include "engine/programmer/Palette.h"

#include "base/Tvar.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/programmer/GridPanel.h"
#include "engine/programmer/ListCommands.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerContext.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionPalette.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>

CPalette::CPalette(CPaletteManager* manager, const SProgrammerContext* context, const std::string& label)
    : CEnginePart(manager, TCmdRecepient::Palette), CBasePalette(label), m_manager(manager), m_context(context) {}

CPalette::~CPalette() {
    // Asked of the context now: at shutdown the selection may be gone already.
    if (CSelectionPalette* selection = m_context != nullptr ? m_context->selection_palette : nullptr) {
        // Done first, while the palette still has its streams and its place, so that the selection
        // keeps no pointer to it.
        selection->Remove(this);
    }
    Notify(ncRelease);
    // Taken from the back, so that dropping the last entry of m_subs matches the stream just
    // removed.
    while (!m_streams.empty()) {
        m_streams.RemoveAt(m_streams.size() - 1);
        m_subs.pop_back();
    }
}

int CPalette::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

void CPalette::SetLabel(const std::string& label) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    m_modified = true;
    Notify(ncLabel);
}

CPaletteStream* CPalette::GetItem(unsigned index) const {
    return m_streams.GetItem(index);
}

CPaletteStream* CPalette::GetItem(const std::string& label) const {
    for (CPaletteStream* stream : m_streams) {
        if (tvar::EqualsIC(stream->GetLabel(), label)) {
            return stream;
        }
    }
    return nullptr;
}

CPaletteStream* CPalette::GetItem(const CFixtureSub* sub) const {
    // A null sub would match the first unbound stream, which is why Add() and Knockout() rule null
    // out before asking.
    const auto found = std::find(m_subs.begin(), m_subs.end(), sub);
    return found == m_subs.end() ? nullptr : m_streams.GetItem(static_cast<unsigned>(found - m_subs.begin()));
}

void CPalette::UpdateBinding(const CPaletteStream* stream) {
    const int index = IndexOf(stream);
    // A stream that is not in the list yet is ignored; the labelled Add records its fixture sub on
    // insertion.
    if (index >= 0) {
        m_subs[static_cast<size_t>(index)] = stream->GetFixtureSub();
    }
}

CPaletteStream* CPalette::GetBestItem(const CFixtureSub* sub) const {
    CPaletteStream* stream = GetItem(sub);
    // Falls back to the first stream, so the result is null only for a palette without streams.
    if (stream == nullptr && !m_streams.empty()) {
        stream = m_streams.front();
    }
    return stream;
}

CPaletteStream* CPalette::GetBestItem(unsigned index) const {
    if (CPaletteStream* stream = GetItem(index)) {
        return stream;
    }
    return m_streams.empty() ? nullptr : m_streams.front();
}

int CPalette::IndexOf(const CPaletteStream* stream) const {
    return m_streams.IndexOf(stream);
}

std::vector<CFixtureSub*> CPalette::GetListFixtures() const {
    std::vector<CFixtureSub*> subs;
    subs.reserve(m_streams.size());
    for (const CPaletteStream* stream : m_streams) {
        // Unbound streams give null entries, which keeps positions equal to stream indices.
        subs.push_back(stream->GetFixtureSub());
    }
    return subs;
}

bool CPalette::Empty() const {
    // A palette with a label of its own counts as used even without streams.
    return m_streams.empty() && (m_label.empty() || m_label == c_default_label);
}

// ---------------------------------------------------------------- editing

void CPalette::New() {
    if (m_label != c_default_label) {
        m_label = c_default_label;
        m_modified = true;
        Notify(ncLabel);
    }
    Clear();
}

void CPalette::Clear() {
    // Clearing an empty palette neither reports nor marks a change, so New on an untouched palette
    // stays silent.
    if (m_streams.empty()) {
        return;
    }
    while (!m_streams.empty()) {
        m_streams.RemoveAt(m_streams.size() - 1);
        m_subs.pop_back();
    }
    Notify(ncList);
    // Else a cleared palette would not be saved and come back after a restart.
    m_modified = true;
}

CPaletteStream* CPalette::Add(const std::string& label, int position, bool quiet) {
    // A full palette gives null, which callers have to expect. Equal labels are not checked for
    // here; Add() avoids a second stream for a fixture by searching first.
    if (m_streams.size() >= static_cast<size_t>(c_max_stream)) {
        return nullptr;
    }
    auto made = std::make_unique<CPaletteStream>(this, m_context, label);
    // Taken before the move, which leaves `made` empty.
    CPaletteStream* stream = made.get();
    // 0 is the front: the undo of a removal puts a first stream back first.
    // Files and the plain add give -1, which appends.
    if (position >= 0 && static_cast<size_t>(position) < m_streams.size()) {
        // With 3 streams, position 0 inserts at the front and 2 before the last, while 3 or -1
        // goes to the branch below and appends.
        m_streams.Insert(static_cast<size_t>(position), std::move(made));
        m_subs.insert(m_subs.begin() + position, stream->GetFixtureSub());
    } else {
        m_streams.Add(std::move(made));
        m_subs.push_back(stream->GetFixtureSub());
    }
    m_modified = true;
    // Quiet holds back only this report; the palette is marked as changed either way.
    if (!quiet) {
        Notify(ncList);
    }
    return stream;
}

void CPalette::Remove(const CPaletteStream* stream) {
    const int index = m_streams.IndexOf(stream);
    // Null is accepted because Process passes on the result of a lookup that may have found
    // nothing.
    if (stream == nullptr || index < 0) {
        return;
    }
    // Still names its own index while it goes.
    m_streams.RemoveAt(static_cast<size_t>(index));
    // The position was found beforehand, since `stream` points to a destroyed object by now.
    // Without this erase the later entries would name the fixture of their neighbour.
    m_subs.erase(m_subs.begin() + index);
    Notify(ncList);
    m_modified = true;
}

// ---------------------------------------------------------------- recording

void CPalette::Add() {
    const CProgrammer* programmer = m_context != nullptr ? m_context->programmer : nullptr;
    if (programmer == nullptr || programmer->GetCount() == 0) {
        return;
    }
    bool changed = false;
    for (unsigned i = 0; i < programmer->GetCount(); ++i) {
        const CProgrammerStream* source = programmer->GetItem(i);
        const CFixtureSub* sub = source != nullptr ? source->GetFixtureSub() : nullptr;
        if (sub == nullptr) {
            continue;
        }
        // Searched by fixture sub, so recording again goes into the stream already there, and
        // streams of fixtures absent from the programmer stay as they are.
        CPaletteStream* stream = GetItem(sub);
        if (stream == nullptr) {
            changed = true;
            stream = Add(sub->GetLabel(), -1, true);
            if (stream == nullptr) {
                // The palette is full, but the loop goes on: later fixtures that already have a
                // stream can still be recorded.
                continue;
            }
            Notify(ncList);
        }
        stream->AddProgrammerStream(source);
    }
    if (changed) {
        Notify(ncList);
    }
}

void CPalette::Set() {
    // Runs even when the programmer is empty; Add() then returns at once and the palette ends up
    // without streams.
    Clear();
    Add();
}

void CPalette::Knockout() {
    const CProgrammer* programmer = m_context != nullptr ? m_context->programmer : nullptr;
    if (programmer == nullptr || programmer->GetCount() == 0) {
        return;
    }
    bool removed = false;
    // The loop counts the programmer's streams, not the palette's, so removing a palette stream
    // inside it skips nothing.
    for (unsigned i = 0; i < programmer->GetCount(); ++i) {
        const CProgrammerStream* source = programmer->GetItem(i);
        const CFixtureSub* sub = source != nullptr ? source->GetFixtureSub() : nullptr;
        CPaletteStream* stream = sub != nullptr ? GetItem(sub) : nullptr;
        if (stream == nullptr) {
            continue;
        }
        stream->Knockout(source);
        // A stream left without content is dropped entirely, so that its fixture no longer belongs
        // to the palette.
        if (stream->GetCount() == 0) {
            SetLabel(c_default_label);
            Remove(stream);
            removed = true;
        }
    }
    if (removed) {
        Notify(ncList);
    }
}

void CPalette::Load() {
    if (CProgrammer* programmer = m_context != nullptr ? m_context->programmer : nullptr) {
        // The programmer does the work and reads from this palette; the palette itself is not
        // changed here.
        programmer->Load(this);
    }
}

void CPalette::SetParameter(TAttribute attribute, const CArg& value) {
    for (CPaletteStream* stream : m_streams) {
        stream->SetParameter(attribute, value);
    }
}

void CPalette::ReleaseFixture(const CFixtureSub* sub) {
    for (CPaletteStream* stream : m_streams) {
        if (stream->GetFixtureSub() == sub) {
            stream->ReleaseFixture();
        }
    }
}

void CPalette::ReleaseFixture(const std::unordered_set<const CFixtureSub*>& subs) {
    // The flat list of bound subs spares a visit to every stream.
    for (size_t i = 0; i < m_subs.size() && i < m_streams.size(); ++i) {
        // Unbound entries are passed over before the set is searched.
        if (m_subs[i] != nullptr && subs.count(m_subs[i]) != 0) {
            // The entry in m_subs is cleared right here by its position, which spares a search for
            // the stream.
            m_streams[i]->ReleaseFixtureListed();
            m_subs[i] = nullptr;
        }
    }
}

void CPalette::Refresh(const CFixtureSub* /*sub*/) {
    // The given sub plays no part: every stream refreshes, whichever fixture changed.
    for (CPaletteStream* stream : m_streams) {
        stream->RefreshFixture();
    }
}

// ---------------------------------------------------------------- flags

bool CPalette::GetModified() const {
    // A change inside a stream counts as one of the palette, so streams need not set the palette's
    // flag.
    return m_modified || std::any_of(m_streams.begin(), m_streams.end(),
                                     [](const CPaletteStream* stream) { return stream->GetModified(); });
}

void CPalette::SetModified(bool modified) {
    m_modified = modified;
    // Clearing must reach the streams too, or GetModified would still answer true. Setting the
    // flag leaves them alone.
    if (!modified) {
        for (CPaletteStream* stream : m_streams) {
            stream->SetModified(false);
        }
    }
}

void CPalette::Notify(unsigned code) {
    // Read once, so that the report and the grid name the same slot; -1 without a manager.
    const int index = GetIndex();
    CCmdItem item(TCmdRecepient::Palette, TCmdCommand::Notify);
    item.SetIndex(index);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
    if (CGridPanel* grid = m_context != nullptr ? m_context->palette_grid : nullptr) {
        grid->UpdateBlockWithAbsoluteIndex(index);
    }
}

// ---------------------------------------------------------------- commands

void CPalette::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::Palette:
        Process(item);
        break;
    case TCmdRecepient::PaletteStream:
    case TCmdRecepient::PaletteChange:
        // The sub index names the stream. A negative one is dropped before the cast to unsigned,
        // and one past the end finds no stream.
        if (item.GetIndexSub() >= 0) {
            if (CPaletteStream* stream = GetItem(static_cast<unsigned>(item.GetIndexSub()))) {
                stream->Receive(item);
            }
        }
        break;
    default:
        break;
    }
}

void CPalette::Process(const CCmdItem& item) {
    CCmdItem reply;
    // Three stages in turn: the mirror table, the commands shared with groups, then those below.
    // The first stage that takes the item ends the call.
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    if (programmer::ReceiveLabelledList(*this, item, [&](const CArg& answer) { SendReply(item, answer); })) {
        return;
    }
    const CArg& argument = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Remove:
        // The argument's type picks the lookup: a number is a stream position, a string a label
        // compared without letter case. Other types remove nothing.
        if (argument.GetType() == arUnsigned) {
            Remove(GetItem(argument.GetUnsigned()));
        } else if (argument.GetType() == arString) {
            Remove(GetItem(argument.GetString()));
        }
        return;
    case TCmdCommand::AddAttribute:
    case TCmdCommand::RemoveAttribute: {
        // Checked before the cast, so that no number above atParked becomes an attribute; atParked
        // itself passes.
        if (argument.GetUnsigned() > static_cast<unsigned>(atParked)) {
            return;
        }
        const TAttribute attribute = static_cast<TAttribute>(argument.GetUnsigned());
        for (CPaletteStream* stream : m_streams) {
            if (item.GetCommand() == TCmdCommand::AddAttribute) {
                stream->Add(attribute, false);
            } else {
                stream->Remove(attribute);
            }
        }
        return;
    }
    default:
        return;
    }
}

// ---------------------------------------------------------------- show file

void CPalette::Save(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("label", m_label);
    element->SetAttribute("index", GetIndex());
    for (CPaletteStream* stream : m_streams) {
        // LinkEndChild takes ownership of the element, so it is not deleted here and can be filled
        // after linking. Streams are written in list order, which Load keeps by appending.
        TiXmlElement* child = new TiXmlElement("stream");
        element->LinkEndChild(child);
        stream->Save(child);
    }
}

void CPalette::Load(TiXmlNode* node) {
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    if (const char* label = element->Attribute("label")) {
        // Set directly instead of through SetLabel, so no separate label report goes out; the one
        // at the end covers label and streams together.
        if (m_label != label) {
            m_label = m_manager != nullptr ? m_manager->MakeUniqueLabel(label) : std::string(label);
        }
    }
    // Streams already present stay, and those of the file follow them in file order.
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        CPaletteStream* stream = Add(std::string(), -1, true);
        if (stream == nullptr) {
            // The palette is full, so the remaining elements are left unread; the final report is
            // still sent.
            break;
        }
        stream->Load(child);
    }
    Notify(ncAll);
}
