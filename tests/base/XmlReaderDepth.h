#pragma once

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

// How deep the XML reader itself nests what it kept of a text, walked
// without recursion: the measure the nesting scan must agree with.
inline unsigned ReaderDepth(const TiXmlDocument& document) {
    unsigned deepest = 0;
    std::vector<std::pair<const TiXmlNode*, unsigned>> open;
    for (const TiXmlNode* node = document.FirstChild(); node != nullptr; node = node->NextSibling()) {
        open.emplace_back(node, 1);
    }
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        if (node->ToElement() == nullptr) {
            continue;
        }
        deepest = std::max(deepest, depth);
        for (const TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
            open.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

// What the reader kept of a text, element texts left out: node kinds,
// element names and attributes, comments and declarations, in document order
// and with their depths, walked without recursion. Equal shapes mean that a
// caller reading elements and attributes finds the same. Nodes deeper than
// `deepest` are left out; with `texts` the element texts are shown too.
inline std::string ReaderShape(const TiXmlDocument& document, unsigned deepest = UINT_MAX, bool texts = false) {
    std::string shape;
    std::vector<std::pair<const TiXmlNode*, unsigned>> open;
    for (const TiXmlNode* node = document.LastChild(); node != nullptr; node = node->PreviousSibling()) {
        open.emplace_back(node, 1);
    }
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        if (depth > deepest) {
            continue;
        }
        shape += std::to_string(depth) + ":" + std::to_string(node->Type());
        if (const TiXmlElement* element = node->ToElement()) {
            shape += "<" + std::string(element->Value());
            for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
                shape += " " + std::string(a->Name()) + "=" + a->Value();
            }
        } else if (const TiXmlDeclaration* declaration = node->ToDeclaration()) {
            shape +=
                std::string(declaration->Version()) + "|" + declaration->Encoding() + "|" + declaration->Standalone();
        } else if (node->ToText() == nullptr || texts) {
            shape += node->Value();
        }
        shape += "\n";
        for (const TiXmlNode* child = node->LastChild(); child != nullptr; child = child->PreviousSibling()) {
            open.emplace_back(child, depth + 1);
        }
    }
    return shape;
}
