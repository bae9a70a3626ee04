/*
 * Keeps the values that one palette holds for one fixture sub, and the tie to that sub. The tie
 * rests on the label: a bound stream shows the sub's label, and on release that label is copied
 * into m_label so that RefreshFixture can find the sub again. Binding goes through Bind, which
 * tells the palette to update its side list; ReleaseFixtureListed alone goes around it. Changes
 * are looked up by attribute, both when a programmer stream is recorded into this one and when it
 * is knocked out.
 */
#include "engine/programmer/PaletteStream.h"

#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/ProgrammerChange.h"
#include "engine/programmer/ProgrammerContext.h"
#include "engine/programmer/ProgrammerStream.h"

#include <tinyxml.h>

#include <algorithm>

CPaletteStream::CPaletteStream(CPalette* palette, const SProgrammerContext* context, const std::string& label)
    : CEnginePart(palette, TCmdRecepient::PaletteStream), m_context(context), m_palette(palette) {
    // Set before the label, because SetLabel looks up the fixture sub through it.
    if (m_context != nullptr) {
        m_fixtures = m_context->fixtures;
    }
    if (!label.empty()) {
        // This may already bind a sub, so the palette's UpdateBinding can be called with a stream
        // that is still being built.
        SetLabel(label, true);
    }
}

CPaletteStream::~CPaletteStream() {
    Notify(ncRelease);
    if (!m_changes.empty()) {
        // Each change reports its own index while it goes.
        m_changes.ClearReverse();
        Notify(ncList);
    }
    // Goes through Bind, so the palette still hears from a stream that is going and must keep the
    // stream's entry until then.
    ReleaseFixture();
}

int CPaletteStream::GetIndex() const {
    return m_palette != nullptr ? m_palette->IndexOf(this) : -1;
}

int CPaletteStream::GetPaletteIndex() const {
    return m_palette != nullptr ? m_palette->GetIndex() : -1;
}

CPaletteChange* CPaletteStream::GetItem(unsigned index) const {
    return m_changes.GetItem(index);
}

int CPaletteStream::IndexOf(const CPaletteChange* change) const {
    return m_changes.IndexOf(change);
}

CPaletteChange* CPaletteStream::GetItemByAttribute(TAttribute attribute) const {
    for (CPaletteChange* change : m_changes) {
        if (change->GetAttribute() == attribute) {
            return change;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- binding

std::string CPaletteStream::GetLabel() const {
    // The sub's own label wins, so a renamed sub shows here at once, while m_label may be out of
    // date until the release.
    return m_fixture_sub != nullptr ? m_fixture_sub->GetLabel() : m_label;
}

void CPaletteStream::SetLabel(const std::string& label, bool quiet) {
    if (label == m_label) {
        return;
    }
    // Must come before the new label is stored, since it writes the old sub's label into m_label.
    // Going from "Spot 1" to "Spot 2", m_label is first "Spot 1", then "Spot 2", and the lookup
    // uses the latter.
    ReleaseFixture();
    m_label = label;
    if (m_fixtures != nullptr && m_fixture_sub == nullptr) {
        // If no sub bears the label, the stream stays unbound and keeps the label for a later
        // RefreshFixture.
        Bind(m_fixtures->GetItemAll(m_label));
    }
    if (!quiet) {
        Notify(ncLabel);
        m_modified = true;
    }
}

void CPaletteStream::SetFixtureSub(CFixtureSub* sub) {
    if (sub == m_fixture_sub) {
        return;
    }
    // With a null sub the stream falls back on this label, much as in ReleaseFixture, but here the
    // step is an edit: it notifies and marks the stream modified.
    if (m_fixture_sub != nullptr) {
        m_label = m_fixture_sub->GetLabel();
    }
    Bind(sub);
    Notify(ncLabel);
    m_modified = true;
}

// Leaves a bound stream alone. It neither notifies nor marks the stream modified, as only the tie
// to the sub is restored.
void CPaletteStream::RefreshFixture() {
    if (m_fixture_sub == nullptr && m_fixtures != nullptr) {
        Bind(m_fixtures->GetItemAll(m_label));
    }
}

void CPaletteStream::ReleaseFixture() {
    if (m_fixture_sub != nullptr) {
        // Copied while the sub can still be reached; without it the stream would return to an
        // older label.
        m_label = m_fixture_sub->GetLabel();
        Bind(nullptr);
    }
}

// Does not tell the palette, so the caller has to bring the palette's side list up to date itself.
// Otherwise a search there could still lead from the sub to this stream.
void CPaletteStream::ReleaseFixtureListed() {
    if (m_fixture_sub != nullptr) {
        m_label = m_fixture_sub->GetLabel();
        m_fixture_sub = nullptr;
    }
}

void CPaletteStream::Bind(CFixtureSub* sub) {
    if (sub == m_fixture_sub) {
        return;
    }
    // UpdateBinding is handed only the stream, so the new sub has to be in place before the call.
    m_fixture_sub = sub;
    if (m_palette != nullptr) {
        m_palette->UpdateBinding(this);
    }
}

// ---------------------------------------------------------------- editing

CPaletteChange* CPaletteStream::Add(bool quiet) {
    if (m_changes.size() >= static_cast<size_t>(c_max_item)) {
        return nullptr;
    }
    // atParked only fills the place until the caller sets the real attribute, through SetAttribute
    // or by loading the change.
    CPaletteChange* change = m_changes.Add(std::make_unique<CPaletteChange>(this, m_context, atParked));
    m_modified = true;
    if (!quiet) {
        Notify(ncList);
    }
    return change;
}

CPaletteChange* CPaletteStream::Add(TAttribute attribute, bool quiet) {
    // Keeps the stream to one change per attribute; the existing one comes back with its value
    // untouched. The Add command relies on always getting a change, as it calls SetArgument on the
    // result at once.
    if (CPaletteChange* change = GetItemByAttribute(attribute)) {
        return change;
    }
    CPaletteChange* change = m_changes.Add(std::make_unique<CPaletteChange>(this, m_context, attribute));
    if (!quiet) {
        Notify(ncList);
        m_modified = true;
    }
    return change;
}

// A change that is not in this stream's list is left alone. A removed one is destroyed, so the
// caller's pointer must not be used afterwards.
void CPaletteStream::Remove(const CPaletteChange* change) {
    // Still names its own index while it goes.
    if (change == nullptr || !m_changes.Remove(change)) {
        return;
    }
    Notify(ncList);
    m_modified = true;
}

void CPaletteStream::Remove(TAttribute attribute) {
    Remove(GetItemByAttribute(attribute));
}

void CPaletteStream::Clear() {
    if (m_changes.empty()) {
        return;
    }
    m_changes.ClearReverse();
    Notify(ncList);
    // Else a cleared stream would not be saved and come back after a restart.
    m_modified = true;
}

// Never adds a change: an attribute that the stream does not hold is ignored.
void CPaletteStream::SetParameter(TAttribute attribute, const CArg& value) {
    if (CPaletteChange* change = GetItemByAttribute(attribute)) {
        change->SetArgument(value);
    }
}

// Merges. If this stream holds A at 10 and B at 20 and the source holds B at 50 and C at 5, the
// result is A at 10, B at 50 and C at 5.
void CPaletteStream::AddProgrammerStream(const CProgrammerStream* stream) {
    if (stream == nullptr) {
        return;
    }
    SetLabel(stream->GetLabel(), false);
    bool added = false;
    for (unsigned i = 0; i < stream->GetCount(); ++i) {
        const CProgrammerChange* source = stream->GetItem(i);
        if (source == nullptr) {
            continue;
        }
        const TAttribute attribute = source->GetAttribute();
        CPaletteChange* change = GetItemByAttribute(attribute);
        if (change == nullptr) {
            // Added quietly, so that a single list notification after the loop covers all new
            // changes.
            change = Add(true);
            if (change == nullptr) {
                // At the limit the loop goes on, because later attributes may already have a
                // change here that can still take its value.
                continue;
            }
            added = true;
        }
        // Replaces the atParked of a new change; for one found by its attribute this does nothing.
        change->SetAttribute(attribute);
        change->SetArgument(source->GetArgument());
    }
    if (added) {
        Notify(ncList);
    }
}

// Only the attributes are compared; the values play no part. The loop counts over the programmer's
// stream, so removing changes here does not shift its index.
void CPaletteStream::Knockout(const CProgrammerStream* stream) {
    if (stream == nullptr) {
        return;
    }
    bool removed = false;
    for (unsigned i = 0; i < stream->GetCount(); ++i) {
        const CProgrammerChange* source = stream->GetItem(i);
        if (source == nullptr) {
            continue;
        }
        if (CPaletteChange* change = GetItemByAttribute(source->GetAttribute())) {
            Remove(change);
            removed = true;
        }
    }
    if (removed) {
        Notify(ncList);
    }
}

// ---------------------------------------------------------------- flags

bool CPaletteStream::GetModified() const {
    return m_modified || std::any_of(m_changes.begin(), m_changes.end(),
                                     [](const CPaletteChange* change) { return change->GetModified(); });
}

// True marks the stream alone, while false must also clear the changes, whose flags GetModified
// reads.
void CPaletteStream::SetModified(bool modified) {
    m_modified = modified;
    if (!modified) {
        for (CPaletteChange* change : m_changes) {
            change->SetModified(false);
        }
    }
}

void CPaletteStream::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::PaletteStream, TCmdCommand::Notify);
    item.SetIndex(GetPaletteIndex());
    item.SetIndexSub(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

// ---------------------------------------------------------------- commands

void CPaletteStream::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::PaletteStream) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::PaletteChange && item.GetIndexSubSub() >= 0) {
        if (CPaletteChange* change = GetItem(static_cast<unsigned>(item.GetIndexSubSub()))) {
            change->Receive(item);
        }
    }
}

void CPaletteStream::Process(const CCmdItem& item) {
    CCmdItem reply(item);
    reply.ClearArguments();
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    const CArg& argument = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::GetCount:
        reply.SetArgument1(CArg(GetCount()));
        break;
    case TCmdCommand::Clear:
        Clear();
        return;
    case TCmdCommand::SetLabel:
        SetLabel(argument.GetString(), false);
        return;
    case TCmdCommand::Add: {
        // Checked before the cast, so that a number beyond the last accepted attribute never
        // becomes an enum value. atParked itself passes.
        if (argument.GetUnsigned() > static_cast<unsigned>(atParked)) {
            return;
        }
        // Also overwrites the value when the attribute is already there, since Add then returns
        // the existing change.
        Add(static_cast<TAttribute>(argument.GetUnsigned()), false)->SetArgument(item.GetArgument2());
        return;
    }
    case TCmdCommand::Remove:
        // An argument of another type is ignored rather than read as an index, which could remove
        // the wrong change.
        if (argument.GetType() == arUnsigned) {
            Remove(GetItem(argument.GetUnsigned()));
        }
        return;
    default:
        return;
    }
    SendItem(reply);
}

// ---------------------------------------------------------------- show file

void CPaletteStream::Save(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    // Taken from GetLabel and not m_label, so a bound stream is saved under the current name of
    // its sub.
    element->SetAttribute("fixture", GetLabel());
    for (CPaletteChange* change : m_changes) {
        TiXmlElement* child = new TiXmlElement("change");
        element->LinkEndChild(child);
        change->Save(child);
    }
}

void CPaletteStream::Load(TiXmlNode* node) {
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    if (const char* label = element->Attribute("fixture")) {
        // Binds the stream to the sub of that label, quietly, as the notification at the end
        // covers it.
        SetLabel(label, true);
    }
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        // Marks the stream modified even when quiet; the manager clears the flags after the whole
        // section is loaded. Existing changes are kept, and the loaded ones are appended to them.
        CPaletteChange* change = Add(true);
        if (change == nullptr) {
            break;
        }
        change->Load(child);
    }
    // Stands for the label and all changes together, which were loaded without notifications of
    // their own.
    Notify(ncAll);
}
