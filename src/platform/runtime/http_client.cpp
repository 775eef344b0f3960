/*
 * Sends blocking HTTP requests through libcurl, each with a handle of its own, and turns the
 * result into a RuntimeResponse. A POST body is compressed with gzip first; then GET and POST
 * share Send, which applies Configure, collects the answer up to a size limit and sorts failures
 * into timed out or no connection. The request, with its stop token, must stay alive until the
 * call returns.
 */
#include "platform/runtime/http_client.h"

#include <curl/curl.h>

#include <zlib.h>

#include <memory>

namespace Platform {

namespace {

struct Answer {
    std::string body;
    // Has to be set from the request; at 0 even the first byte is refused.
    std::size_t largest = 0;
};

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, Answer* answer) {
    // Returning less than was offered makes curl abort the transfer. With a limit of 100 and 90
    // bytes held, 20 more are refused and 10 are accepted. For a compressed answer that curl
    // unpacks, the unpacked bytes count.
    if (answer->body.size() + count > answer->largest) return 0;
    answer->body.append(bytes, count);
    return count;
}

/// gzip's own format, which a server reads by the "Content-Encoding" header.
std::optional<std::string> Compress(std::string_view text) {
    // 15 is zlib's largest window; adding 16 makes it write a gzip header and trailer instead of
    // its own.
    constexpr int GZIP_WINDOW = 15 + 16;
    constexpr int MEMORY_LEVEL = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can complete.
    // The string is cut to the bytes really written afterwards.
    std::string output(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? std::optional(std::move(output)) : std::nullopt;
}

// Curl calls this repeatedly during a transfer, and a nonzero answer aborts it. Send then reports
// NoConnection, as for other failures that are not timeouts.
int StopRequested(const std::stop_token* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return stop->stop_requested();
}

// Curl's own parser extracts the host, which must match in full, so a name that merely starts with
// "localhost" does not count. An address that cannot be parsed is treated as not loopback and gets
// the stricter protocol rule.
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
    const bool secret = request.IsSecret();
    curl_easy_setopt(curl, CURLOPT_URL, request.address.c_str());
    // A secret request may use plain http only to this same machine; elsewhere curl refuses any
    // address that is not https.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, secret && !loopback ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate names the host being contacted.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // The stop callback is called only while progress reporting is switched on, which this 0 does.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopRequested);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &request.stop);
    // An empty proxy also overrides one set in the environment, so local requests go straight to
    // this machine.
    if (loopback) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (!request.bearerToken.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        curl_easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, request.bearerToken.c_str());
    }
}

RuntimeResponse Send(const HttpRequest& request, const std::string* body) {
    // A static local is initialised once even when several threads arrive together. If that fails,
    // each later request gets the default response.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(ready ? curl_easy_init() : nullptr,
                                                                   curl_easy_cleanup);
    if (!curl) return {};

    Answer answer{.largest = request.largestAnswer};
    Configure(curl.get(), request);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
    const auto addHeader = [&headers](const std::string& line) {
        // The list is released before it is passed on, because appending usually returns the same
        // head; reset would otherwise free the list it is about to keep.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    };
    for (const std::string& line : request.headers) addHeader(line);
    if (body) {
        addHeader("Content-Type: application/json");
        addHeader("Content-Encoding: gzip");
        curl_easy_setopt(curl.get(), CURLOPT_POST, 1L);
        // Curl does not copy the body, so it must outlive the transfer; HttpPostJson holds it
        // until Send returns. The explicit size is needed because gzip data may contain zero
        // bytes.
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
        curl_easy_setopt(curl.get(), CURLOPT_ACCEPT_ENCODING, "gzip");
    }
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());

    const CURLcode result = curl_easy_perform(curl.get());
    if (result == CURLE_OPERATION_TIMEDOUT) return {RuntimeResponse::Outcome::TimedOut};
    // Covers a refused protocol, an answer over the limit and a requested stop too. An HTTP error
    // status is no failure to curl: a 404 ends up below as Answered with status 404.
    if (result != CURLE_OK) return {RuntimeResponse::Outcome::NoConnection};

    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return {RuntimeResponse::Outcome::Answered, static_cast<int>(status), std::move(answer.body)};
}

}  // namespace

RuntimeResponse HttpGet(const HttpRequest& request) {
    return Send(request, nullptr);
}

RuntimeResponse HttpPostJson(const HttpRequest& request, std::string_view body) {
    const std::optional<std::string> compressed = Compress(body);
    // When compression fails nothing is sent, and the caller gets the default response.
    if (!compressed) return {};
    return Send(request, &*compressed);
}

}  // namespace Platform
