#include "engine/matrix/MatrixMember.h"

#include "app/App.h"
#include "base/Tvar.h"
#include "engine/matrix/Matrix.h"

#include <tinyxml.h>

CMatrixMember::CMatrixMember(CMatrix* matrix, CEngine* /*engine*/, const std::string& label)
    : CEnginePart(matrix, TCmdRecepient::MatrixMember), m_matrix(matrix), m_label(label) {}

void CMatrixMember::SetLabel(const std::string& label) {
    if (label != m_label) {
        m_label = label;
        m_modified = true;
    }
}

void CMatrixMember::SetX(int x) {
    if (x != m_x) {
        m_x = x;
        m_modified = true;
    }
}

void CMatrixMember::SetY(int y) {
    if (y != m_y) {
        m_y = y;
        m_modified = true;
    }
}

void CMatrixMember::SetRotation(unsigned degrees) {
    if (degrees != m_rotation) {
        m_rotation = degrees;
        m_modified = true;
    }
}

void CMatrixMember::Save(TiXmlElement* member) {
    if (member == nullptr) {
        return;
    }
    member->SetAttribute("x", m_x);
    member->SetAttribute("y", m_y);
    member->SetAttribute("rotation", static_cast<int>(m_rotation));
    member->LinkEndChild(new TiXmlText(GetLabel()));
    m_modified = false;
}

void CMatrixMember::Load(TiXmlNode* node) {
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    if (const char* text = element->GetText()) {
        SetLabel(text);
        RefreshFixture();
    }
    const auto read = [element](const char* name, int32_t& value) {
        const char* text = element->Attribute(name);
        if (text != nullptr && !tvar::ReadSignedChecked(text, value)) {
            CApp::Log("Matrix", std::string("Member attribute \"") + name + "\" is no number: " + text, 1);
            return false;
        }
        return text != nullptr;
    };
    int32_t value = 0;
    if (read("x", value)) {
        SetX(value);
    }
    if (read("y", value)) {
        SetY(value);
    }
    if (read("rotation", value)) {
        SetRotation(static_cast<unsigned>(value));
    }
    m_modified = false;
}
