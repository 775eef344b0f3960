#include "platform/runtime/http_client.h"

#include <curl/curl.h>

#include <memory>

namespace Platform {

namespace {

constexpr std::size_t LARGEST_BODY = 1 << 20;

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, std::string* body) {
    if (body->size() + count > LARGEST_BODY) return 0;
    body->append(bytes, count);
    return count;
}

int StopRequested(const std::stop_token* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return stop->stop_requested();
}

bool IsLoopback(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return false;
    }
    const std::string name = host;
    curl_free(host);
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

void Configure(CURL* curl, const HttpRequest& request) {
    const bool loopback = IsLoopback(request.address);
    const bool secret = !request.bearerToken.empty();
    curl_easy_setopt(curl, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, secret && !loopback ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopRequested);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &request.stop);
    if (loopback) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (secret) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        curl_easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, request.bearerToken.c_str());
    }
}

}  // namespace

RuntimeResponse HttpGet(const HttpRequest& request) {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(ready ? curl_easy_init() : nullptr,
                                                                   curl_easy_cleanup);
    if (!curl) return {};

    std::string body;
    Configure(curl.get(), request);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode result = curl_easy_perform(curl.get());
    if (result == CURLE_OPERATION_TIMEDOUT) return {RuntimeResponse::Outcome::TimedOut};
    if (result != CURLE_OK) return {RuntimeResponse::Outcome::NoConnection};

    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return {RuntimeResponse::Outcome::Answered, static_cast<int>(status), std::move(body)};
}

}  // namespace Platform
