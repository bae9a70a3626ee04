/*
 * Drives a pattern from commands, stored XML and the frame loop. Commands arrive through Receive,
 * which handles those for the pattern itself in Process and passes parameter commands to the
 * addressed child. Load and Save walk the same parameter list and both end with the modified flags
 * cleared. Render runs its steps in place on one buffer, keeping working pictures in the caller's
 * CPatternData, so the const pattern stays untouched.
 */
#include "engine/matrix/Pattern.h"

#include "base/OrvelImage.h"
#include "base/Tvar.h"
#include "engine/matrix/PatternCommands.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/PatternLists.h"
#include "engine/matrix/PatternPage.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>

CPattern::CPattern(CPatternPage* page, TPatternType type)
    : CEnginePart(page, TCmdRecepient::Pattern), CBasePattern(type), m_page(page) {}

CPattern::~CPattern() {
    Notify(ncRelease);
}

int CPattern::GetIndex() const {
    return m_page != nullptr ? m_page->IndexOf(this) : -1;
}

CPatternParameter* CPattern::GetItem(const std::string& label) const {
    return PatternListFind(m_parameters, label);
}

bool CPattern::GetModified() const {
    return m_modified || PatternListModified(m_parameters);
}

void CPattern::SetModified(bool modified) {
    m_modified = modified;
    // Only clearing reaches the parameters; setting needs no cascade, because GetModified already
    // combines the pattern's flag with theirs.
    if (!modified) {
        PatternListClearModified(m_parameters);
    }
}

void CPattern::SetLabel(const std::string& label) {
    // An unchanged label sends no update and leaves the modified flag as it was.
    if (label == m_label) {
        return;
    }
    m_label = label;
    UpdateProxy(m_page != nullptr ? m_page->GetIndex() : -1, GetIndex(), TCmdCommand::GetLabel, CArg(m_label));
    m_modified = true;
}

void CPattern::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::Pattern, TCmdCommand::Notify);
    item.SetIndex(m_page != nullptr ? m_page->GetIndex() : -1);
    item.SetIndexSub(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CPattern::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::Pattern) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::PatternParameter) {
        // An index of -1 or past the end yields null, and the command is dropped.
        if (CPatternParameter* parameter = PatternListAt(m_parameters, item.GetIndexSubSub())) {
            parameter->Receive(item);
        }
    }
}

void CPattern::Process(const CCmdItem& item) {
    CCmdItem reply;
    // The mirror table goes first, so the switch below sees only commands it did not answer.
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    CCmdMacro replies;
    switch (item.GetCommand()) {
    case TCmdCommand::GetCount:
        AddPatternReply(replies, item, CArg(GetCount()));
        break;
    case TCmdCommand::SetLabel:
        SetLabel(item.GetArgument1().GetString());
        break;
    default:
        break;
    }
    SendReplies(replies);
}

void CPattern::Save(TiXmlElement* page) {
    if (page == nullptr) {
        return;
    }
    auto* element = new TiXmlElement("pattern");
    element->SetAttribute("type", TypeToString(m_type));
    element->SetAttribute("label", m_label);
    for (CPatternParameter* parameter : m_parameters) {
        parameter->Save(element);
    }
    // LinkEndChild hands the element to the page's tree, which deletes it; it must not be freed
    // here.
    page->LinkEndChild(element);
    SetModified(false);
}

void CPattern::Load(TiXmlNode* node) {
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element != nullptr) {
        if (const char* label = element->Attribute("label")) {
            SetLabel(label);
        }
        for (TiXmlElement* child = node->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
            const char* label = child->Attribute("label");
            // Matching by label lets parameters be reordered: unknown labels are skipped, and a
            // parameter the node does not name keeps its value.
            CPatternParameter* parameter = label != nullptr ? GetItem(std::string(label)) : nullptr;
            if (parameter != nullptr) {
                parameter->Load(child);
            }
        }
    }
    // Must come last, since SetLabel above marks the pattern modified; a null or non-element node
    // also ends up here.
    SetModified(false);
}

CPoint CPattern::CalculateCenter(const COrvelImage& image, const CCoordinate& position) const {
    const int half_width = image.GetWidth() / 2;
    const int half_height = image.GetHeight() / 2;
    // Clamped, NaN to 0: the result is always a pixel of the image's frame.
    const float x = tvar::ClampSigned(position.GetX());
    const float y = tvar::ClampSigned(position.GetY());
    // Y is subtracted because rows count downward: in a 64 by 32 image, (0.5, 0.5) gives 32 + 16 =
    // 48 and 16 - 8 = 8.
    return CPoint(static_cast<int>(static_cast<float>(half_width) + x * static_cast<float>(half_width)),
                  static_cast<int>(static_cast<float>(half_height) - y * static_cast<float>(half_height)));
}

CPatternParameter* CPattern::AddParameter(const std::string& label, const CArg& value) {
    return m_parameters.Add(std::make_unique<CPatternParameter>(this, label, value));
}

void CPattern::Render(CPatternData& data, COrvelImage& buffer) const {
    // Each step works on the previous one's result, so the order shapes the picture: frost also
    // blurs what zoom and rotation produced.
    Draw(data, buffer);
    ApplyZoom(data, buffer);
    ApplyRotation(data, buffer);
    ApplyFrost(data, buffer);
}

void CPattern::Draw(CPatternData& data, COrvelImage& buffer) const {
    buffer.Fill(data.colour, false);
    buffer.Dim(data.intensity);
}

void CPattern::ApplyZoom(CPatternData& data, COrvelImage& buffer) const {
    // NaN is neutral too: no size may come from it.
    if (data.zoom == 0.5f || std::isnan(data.zoom)) {
        return;
    }
    // Distance from neutral, scaled to 0..1. Zoom 0.75 and 0.25 both give 0.5 and so f = 0.5: a
    // 100 by 60 buffer gets a 50 by 30 part, enlarged in the first case and used as the shrunken
    // picture in the second.
    const double distance = std::fabs(static_cast<double>(data.zoom) - 0.5) * 2.0;
    // Beyond 0..1 the factor would leave the buffer's size.
    const float f = static_cast<float>(distance >= 1.0 ? 0.0 : 1.0 - distance);
    const unsigned width = static_cast<unsigned>(static_cast<float>(buffer.GetWidth()) * f);
    const unsigned height = static_cast<unsigned>(static_cast<float>(buffer.GetHeight()) * f);
    COrvelImage& part = data.zoomScratch;
    const CColour8 black(0, 0, 0, 255);
    if (data.zoom > 0.5f) {
        // At zoom 1 the factor is 0, so the minimum of one pixel keeps a source to stretch.
        part.Resize(static_cast<unsigned short>(std::max(1u, width)), static_cast<unsigned short>(std::max(1u, height)),
                    true);
        part.Fill(black, false);
        part.DrawCentered(buffer);
        buffer.StretchDraw(part, false);
    } else {
        part.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(height), true);
        part.Fill(black, false);
        part.StretchDraw(buffer, false);
        // The part already holds the shrunken copy, so the buffer can be blackened; doing this
        // earlier would lose the picture.
        buffer.Fill(black, false);
        buffer.DrawCentered(part);
    }
}

void CPattern::ApplyRotation(CPatternData& data, COrvelImage& buffer) const {
    // Zero, negative and NaN turns all fail this test and leave the buffer's size alone.
    if (data.rotation > 0.0f) {
        buffer.RotateFluent(data.rotation, data.rotationScratch);
    }
}
