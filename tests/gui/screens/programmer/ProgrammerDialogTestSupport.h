#pragma once

// Shared by the programmer dialogs' tests: the engine's options as written
// to options.xml, read back through the nesting check.

#include "gui/screens/ScreenTestSupport.h"

#include "app/App.h"
#include "base/XmlDepthScan.h"
#include "engine/common/Options.h"

#include <tinyxml.h>

#include <string>

class CProgrammerDialogTest : public CScreenTest {
protected:
    // The engine saves what changed; the text of that option in the file,
    // or "missing".
    std::string SavedOption(const std::string& element) {
        m_engine->GetOptions()->SaveIfModified();
        TiXmlDocument document;
        std::string reason;
        if (!CXmlDepthScan::LoadDocument(CApp::GetPathApplicationData() / "options.xml", document, reason)) {
            return "unreadable: " + reason;
        }
        const TiXmlElement* root = document.FirstChildElement("orvel");
        const TiXmlElement* options = root != nullptr ? root->FirstChildElement("options") : nullptr;
        const TiXmlElement* found = options != nullptr ? options->FirstChildElement(element.c_str()) : nullptr;
        return found != nullptr && found->GetText() != nullptr ? found->GetText() : "missing";
    }
};
