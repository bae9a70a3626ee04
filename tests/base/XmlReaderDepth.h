#pragma once

#include <tinyxml.h>

#include <algorithm>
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
