#pragma once

#include "base/Version.h"

#include <string>

// Asks the update server's version list whether a newer version of one
// product exists. One object per check.
class CUpdateCheck {
public:
    // Placeholder of the deployment's update server; LANTARA_UPDATE_URL replaces it.
    static const char* const c_url_string;
    static const char* const c_url_variable;
    // A version list is a few lines; more than this is not read.
    static constexpr std::size_t c_max_reply = 1u << 20;

    explicit CUpdateCheck(const std::string& productKey);

    // 0 nothing received, 1 no record or not newer, 2 a newer version is announced.
    int CheckForNewVersion(const CVersion& running);
    // Reads the product's record from a version list; same results.
    int Parse(const std::string& text, const CVersion& running);

    CVersion GetVersion() const { return m_version; }
    std::string GetUrl() const { return m_url; }

    // The version list's address: the environment's override or the built-in one.
    static std::string GetAddress();
    // An announced address that may be handed to a browser.
    static bool IsAcceptableUrl(const std::string& url);

private:
    std::string m_url;
    std::string m_product_key;
    CVersion m_version;
};
