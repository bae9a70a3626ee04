#include "app/UpdateCheck.h"

#include "base/Tvar.h"

#include <curl/curl.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace {

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// libcurl's write function: appends the chunk to the reply, and refuses it
// (which ends the transfer) once the reply would grow past its limit.
size_t WriteMemoryCallback(char* data, size_t size, size_t count, void* buffer) {
    auto* reply = static_cast<std::string*>(buffer);
    if (size != 0 && count > SIZE_MAX / size) {
        return 0;
    }
    const size_t length = size * count;
    if (length > CUpdateCheck::c_max_reply - reply->size()) {
        return 0;
    }
    reply->append(data, length);
    return length;
}

// The number at the start of a field, as "%u" reads it; 0 without one.
unsigned ReadVersionField(const std::string& text, std::size_t position) {
    uint32_t value = 0;
    tvar::ReadUnsignedLimited(text.c_str() + position, UINT32_MAX, value);
    return value;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

} // namespace

const char* const CUpdateCheck::c_url_string = "https://updates.lantara.invalid/versions/versions.txt";
const char* const CUpdateCheck::c_url_variable = "LANTARA_UPDATE_URL";

CUpdateCheck::CUpdateCheck(const std::string& productKey) : m_product_key(productKey) {}

std::string CUpdateCheck::GetAddress() {
    const char* address = std::getenv(c_url_variable);
    return address != nullptr && *address != '\0' ? address : c_url_string;
}

bool CUpdateCheck::IsAcceptableUrl(const std::string& url) {
    if (!StartsWith(url, "https://") && !StartsWith(url, "http://")) {
        return false;
    }
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

int CUpdateCheck::CheckForNewVersion(const CVersion& running) {
    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle) {
        return 0;
    }
    const std::string address = GetAddress();
    std::string reply;
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteMemoryCallback);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "libcurl-agent/1.0");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 5L);
    // Only web addresses, never a redirect, and no signals on a threaded program.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Whatever arrived counts, whether the transfer ended well or not.
    curl_easy_perform(curl);
    handle.reset();
    return Parse(reply, running);
}

int CUpdateCheck::Parse(const std::string& text, const CVersion& running) {
    if (text.empty()) {
        return 0;
    }
    const std::size_t key = text.find(m_product_key);
    if (key == std::string::npos) {
        return 1;
    }
    // Each field begins behind the next "|"; without one, a field repeats the one before.
    std::size_t field[5] = {key, key, key, key, key};
    for (int i = 1; i <= 4; ++i) {
        const std::size_t bar = text.find('|', field[i - 1]);
        field[i] = bar == std::string::npos ? field[i - 1] : bar + 1;
    }
    const std::size_t end = text.find('|', field[4]);
    const std::string url = text.substr(field[4], end == std::string::npos ? std::string::npos : end - field[4]);

    m_version =
        CVersion(ReadVersionField(text, field[1]), ReadVersionField(text, field[2]), ReadVersionField(text, field[3]));
    // The address is opened as a browser link, so only a plain web address is kept.
    m_url = IsAcceptableUrl(url) ? url : std::string();
    return m_version > running ? 2 : 1;
}
