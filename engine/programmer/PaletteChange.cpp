/*
 * Holds one attribute with its value inside a palette stream and reports edits upwards as
 * notifications. A notification carries three positions, of the palette, the stream and the
 * change, looked up through the owners at that moment and not stored. The setters return early
 * when nothing differs, so an unchanged value neither notifies nor marks the change modified.
 * Loading writes the members directly and does neither; the stream announces the result once it
 * has read its whole element.
 */
#include "engine/programmer/PaletteChange.h"

#include "app/PartCommands.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerContext.h"

#include <tinyxml.h>

CPaletteChange::CPaletteChange(CPaletteStream* stream, const SProgrammerContext* context, TAttribute attribute)
    : CEnginePart(stream, TCmdRecepient::PaletteChange), CBasePaletteChange(attribute), m_stream(stream),
      m_context(context) {}

CPaletteChange::~CPaletteChange() {
    // Sent first, because the position in the item comes from the stream's list, which must still
    // hold this change.
    Notify(ncRelease);
    // Linked programmer values keep the last value as their own. Asked of the
    // context now: at shutdown the programmer may be gone already.
    if (CProgrammer* programmer = m_context != nullptr ? m_context->programmer : nullptr) {
        programmer->Release(this);
    }
}

int CPaletteChange::GetIndex() const {
    return m_stream != nullptr ? m_stream->IndexOf(this) : -1;
}

int CPaletteChange::GetPaletteIndex() const {
    return m_stream != nullptr ? m_stream->GetPaletteIndex() : -1;
}

// The value stays as it is. The stream's lookup by attribute takes the first match, so
// AddProgrammerStream looks for an existing change before it gives a new one its attribute.
void CPaletteChange::SetAttribute(TAttribute attribute) {
    if (attribute == m_attribute) {
        return;
    }
    m_attribute = attribute;
    Notify(ncAttributeBase);
    m_modified = true;
}

void CPaletteChange::SetArgument(const CArg& value) {
    CArg stored(value);
    // A gobo argument with the text "Stars" is stored as a string, while one with an empty text
    // keeps the type it came with.
    if ((m_attribute == atGobo1 || m_attribute == atGobo2 || m_attribute == atGobo3) && !stored.GetString().empty()) {
        stored.SetType(arString);
    }
    // Compared in the stored form, so that setting the same gobo again is no
    // change.
    if (stored == m_argument) {
        return;
    }
    m_argument = stored;
    Notify(ncArgument);
    m_modified = true;
}

void CPaletteChange::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::PaletteChange, TCmdCommand::Notify);
    item.SetIndex(GetPaletteIndex());
    item.SetIndexSub(m_stream != nullptr ? m_stream->GetIndex() : -1);
    item.SetIndexSubSub(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

// ---------------------------------------------------------------- commands

void CPaletteChange::Receive(const CCmdItem& item) {
    // Queries are tried first; an item answered here never reaches the command table.
    if (MirrorTable().AnswerWith(*this, item, [this, &item](const CArg& value) { SendAnswer(item, value); })) {
        return;
    }
    using P = CPaletteChange;
    using I = const CCmdItem&;
    static constexpr auto c_commands = PartCommands<P>({
        {TCmdCommand::ccSetArgument, [](P& p, I i) { p.SetArgument(i.GetArgument1()); }},
    });
    RunPartCommand<P>(c_commands, *this, item);
}

// ---------------------------------------------------------------- show file

void CPaletteChange::Save(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("attribute", AttributeToString(m_attribute));
    m_argument.Save(element);
    // The stream's GetModified asks this flag too, so it has to drop once the value is written.
    m_modified = false;
}

void CPaletteChange::Load(TiXmlNode* node) {
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    if (const char* name = element->Attribute("attribute")) {
        // The attribute is read before the argument, and ApplyArgumentMin runs again after each
        // argument because loading replaces the value it worked on here.
        m_attribute = StringToAttribute(name);
        ApplyArgumentMin();
    }
    for (TiXmlElement* child = element->FirstChildElement("argument"); child != nullptr;
         child = child->NextSiblingElement("argument")) {
        m_argument.Load(child);
        ApplyArgumentMin();
    }
}
