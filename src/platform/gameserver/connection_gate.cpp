#include "platform/gameserver/connection_gate.h"

#include "platform/gameserver/request_limits.h"

#include <fmt/format.h>
#include <pthread.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace Platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t CHUNK = 16 << 10;
/// A header longer than this is refused, as the HTTP layer would.
constexpr std::size_t LONGEST_HEADER = 16 << 10;
constexpr int WRITE_MILLISECONDS = 5000;
/// A connection refused before its body was read is read on and dropped for this long, so that its client, still
/// sending, gets the answer rather than a reset.
constexpr double LINGER_SECONDS = 1;
/// A body of at most this many bytes is held from anyone, as large as any that a route without a session takes; a
/// larger one only once its caller is known, within the limit's budget.
constexpr std::size_t GATED_BODY = GameRequests::LARGEST_SMALL_BODY;
/// The largest body held when no admission says otherwise.
constexpr std::size_t LARGEST_HELD_BODY = GameRequests::LARGEST_STORAGE_BODY;

Clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

bool WaitFor(int socket, short events, int milliseconds) {
    pollfd polled{.fd = socket, .events = events, .revents = 0};
    int result = 0;
    do {
        result = poll(&polled, 1, milliseconds);
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

std::string AddressOf(int socket, bool peer) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int found = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                           : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (found != 0) return "";
    char text[INET6_ADDRSTRLEN] = {};
    const void* bytes = address.ss_family == AF_INET6
                            ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(&address)->sin6_addr)
                            : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(&address)->sin_addr);
    return inet_ntop(address.ss_family, bytes, text, sizeof text) ? text : "";
}

int PortOf(int socket, bool peer) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int found = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                           : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (found != 0) return 0;
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                               : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

/// A request that the gate answers itself, since no worker could read its body as the gate does. A worker would wait
/// for such a body until its time is over, and a few of them, which need only the key that every copy of the game
/// holds, would hold every worker; and a body that the two read apart could carry another request in it.
struct GateRefusal {
    std::string_view status;
    std::string_view message;
};

bool IsBlank(char character) {
    return character == ' ' || character == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameLetters(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

/// What a request's header says of its body, read line by line.
struct Framing {
    std::optional<GateRefusal> refusal;
    bool chunked = false;
    /// The announced length; none for chunks or no body.
    std::optional<std::size_t> length;
    /// Whether the client waits with `Expect: 100-continue` before it sends the body.
    bool awaitsContinue = false;
    /// Where each `Expect` line starts and how long it is, with its line break.
    std::vector<std::pair<std::size_t, std::size_t>> expectations;
    /// Where the body starts.
    std::size_t bodyAt = 0;
};

/// The framing of a request whose header has arrived whole; none before. A header that could be read in two ways, as
/// one line in two or a length and chunks at once, is refused rather than guessed at.
std::optional<Framing> FramingOf(std::string_view bytes) {
    const std::size_t headerEnd = bytes.find("\r\n\r\n");
    if (headerEnd == std::string_view::npos) return std::nullopt;
    Framing framing{.bodyAt = headerEnd + 4};
    const auto refuse = [&](std::string_view message) {
        framing.refusal = GateRefusal{"400 Bad Request", message};
        return framing;
    };
    const std::string_view header = bytes.substr(0, headerEnd + 2);
    std::vector<std::string_view> lengths;
    std::vector<std::string_view> codings;
    std::string_view requestLine;
    for (std::size_t at = 0; at < header.size();) {
        const std::size_t end = header.find("\r\n", at);
        const std::string_view line = header.substr(at, end - at);
        const std::size_t start = at;
        at = end + 2;
        // A lone CR or LF ends a line for one reader and not for another.
        if (line.find_first_of("\r\n") != std::string_view::npos) return refuse("a header line must end in CR LF");
        if (start == 0) {
            requestLine = line;
            continue;
        }
        if (!line.empty() && IsBlank(line.front())) return refuse("a header line may not continue the one before it");
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon);
        if (name.empty() || IsBlank(name.back())) return refuse("a header member's name must end at its colon");
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (SameLetters(name, "content-length")) lengths.push_back(value);
        if (SameLetters(name, "transfer-encoding")) codings.push_back(value);
        if (SameLetters(name, "expect")) {
            framing.expectations.emplace_back(start, line.size() + 2);
            framing.awaitsContinue = framing.awaitsContinue || SameLetters(value, "100-continue");
        }
    }
    if (!codings.empty()) {
        if (codings.size() > 1 || !SameLetters(codings.front(), "chunked")) {
            return refuse("the body must come whole or in chunks");
        }
        if (!lengths.empty()) return refuse("the body must come by its length or in chunks, not both");
        framing.chunked = true;
        return framing;
    }
    for (const std::string_view length : lengths) {
        constexpr std::size_t LONGEST_LENGTH = 18;  // Digits that any 64-bit count holds.
        std::size_t announced = 0;
        const bool digits = !length.empty() && length.size() <= LONGEST_LENGTH &&
                            std::ranges::all_of(length, [](unsigned char c) { return std::isdigit(c); });
        if (!digits) return refuse("the body's length cannot be read");
        std::from_chars(length.data(), length.data() + length.size(), announced);
        if (framing.length && *framing.length != announced) return refuse("the body's length cannot be read");
        framing.length = announced;
    }
    if (!framing.length && !SameLetters(requestLine.substr(0, 4), "get ") &&
        !SameLetters(requestLine.substr(0, 5), "head ")) {
        framing.refusal = GateRefusal{"411 Length Required", "a body needs its length"};
    }
    return framing;
}

enum class Chunks { Coming, Arrived, Unreadable };

/// Reads a chunked body as its bytes come, each byte once, and strictly: a size that the HTTP layer would read
/// otherwise (a sign, a blank or `0x` before it, one past any count), or a line of sizes, of trailers or after a
/// chunk's data that does not end in CR LF, makes the body unreadable, since one reader would wait for a body that is
/// not coming or take what follows for another request.
class ChunkReader {
public:
    /// Reads the bytes that follow those read before; answers whether the body has arrived whole.
    Chunks Read(std::string_view bytes) {
        for (std::size_t at = 0; at < bytes.size() && _place != Place::Done && _place != Place::Unreadable; ++at) {
            const char character = bytes[at];
            switch (_place) {
                case Place::Size:
                    if (const int digit = HexDigit(character); digit >= 0) {
                        if (_size > std::numeric_limits<std::size_t>::max() >> 4) return Unreadable();
                        _size = _size << 4 | static_cast<std::size_t>(digit);
                        _digits = true;
                    } else if (!_digits) {
                        return Unreadable();
                    } else {
                        AfterSize(character);
                    }
                    break;
                case Place::SizeBlank: AfterSize(character); break;
                case Place::Extension:
                    if (character == '\r') _place = Place::SizeEnd;
                    if (character == '\n') return Unreadable();
                    break;
                case Place::SizeEnd:
                    if (character != '\n') return Unreadable();
                    _left = _size;
                    _place = _size == 0 ? Place::Trailer : Place::Data;
                    _size = 0;
                    _digits = false;
                    _emptyLine = true;
                    break;
                case Place::Data: {
                    const std::size_t taken = std::min(_left, bytes.size() - at);
                    _left -= taken;
                    at += taken - 1;
                    if (_left == 0) _place = Place::DataEnd;
                    break;
                }
                case Place::DataEnd:
                    if (character != '\r') return Unreadable();
                    _place = Place::DataLineEnd;
                    break;
                case Place::DataLineEnd:
                    if (character != '\n') return Unreadable();
                    _place = Place::Size;
                    break;
                case Place::Trailer:
                    if (character == '\r') _place = Place::TrailerEnd;
                    if (character == '\n') return Unreadable();
                    _emptyLine = _emptyLine && character == '\r';
                    break;
                case Place::TrailerEnd:
                    if (character != '\n') return Unreadable();
                    _place = _emptyLine ? Place::Done : Place::Trailer;
                    _emptyLine = true;
                    break;
                case Place::Done:
                case Place::Unreadable: break;
            }
        }
        return State();
    }

    Chunks State() const {
        if (_place == Place::Unreadable) return Chunks::Unreadable;
        return _place == Place::Done ? Chunks::Arrived : Chunks::Coming;
    }

private:
    enum class Place {
        Size,
        SizeBlank,
        Extension,
        SizeEnd,
        Data,
        DataEnd,
        DataLineEnd,
        Trailer,
        TrailerEnd,
        Done,
        Unreadable
    };

    static int HexDigit(char character) {
        if (character >= '0' && character <= '9') return character - '0';
        if (character >= 'a' && character <= 'f') return character - 'a' + 10;
        if (character >= 'A' && character <= 'F') return character - 'A' + 10;
        return -1;
    }

    /// What may follow a chunk's size: blanks, an extension after a semicolon, and the line's end.
    void AfterSize(char character) {
        if (IsBlank(character)) {
            _place = Place::SizeBlank;
        } else if (character == ';') {
            _place = Place::Extension;
        } else if (character == '\r') {
            _place = Place::SizeEnd;
        } else {
            _place = Place::Unreadable;
        }
    }

    Chunks Unreadable() {
        _place = Place::Unreadable;
        return Chunks::Unreadable;
    }

    Place _place = Place::Size;
    std::size_t _size = 0;
    bool _digits = false;
    std::size_t _left = 0;
    bool _emptyLine = true;
};

/// How far a held connection's request has been read, so that each byte that arrives is read once however slowly it
/// comes: the header is searched for its end only where it was not, read once it is whole, and a chunked body read on
/// from where it stood.
struct Arrival {
    /// Bytes of the request searched for the end of its header.
    std::size_t searched = 0;
    /// Once the header is whole (and the gate took its expectations).
    std::optional<Framing> framing;
    ChunkReader chunks;
    /// Bytes of a chunked body read.
    std::size_t chunksRead = 0;
};

/// Whether the header of a request has arrived whole, searching only what arrived since the last search.
bool HeaderArrived(std::string_view bytes, Arrival& arrival) {
    if (arrival.framing) return true;
    constexpr std::size_t END = 4;  // "\r\n\r\n", which may have begun before the last search ended.
    const std::size_t from = arrival.searched >= END - 1 ? arrival.searched - (END - 1) : 0;
    if (bytes.find("\r\n\r\n", from) != std::string_view::npos) return true;
    arrival.searched = bytes.size();
    return false;
}

/// Reads what arrived of a chunked body since the last reading.
Chunks ChunksOf(std::string_view bytes, Arrival& arrival) {
    const std::string_view body = bytes.substr(arrival.framing->bodyAt);
    const Chunks read = arrival.chunks.Read(body.substr(arrival.chunksRead));
    arrival.chunksRead = body.size();
    return read;
}

/// Whether a request has arrived whole, header and body, so that a client that sends its body slowly holds no
/// worker. After `ChunksOf` on what arrived.
bool RequestArrived(std::string_view bytes, const Arrival& arrival) {
    const Framing& framing = *arrival.framing;
    if (framing.chunked) return arrival.chunks.State() == Chunks::Arrived;
    return !framing.length || bytes.size() - framing.bodyAt >= *framing.length;
}

/// Whether a request's body is larger than the gate holds from anyone, so that its caller is checked first: by its
/// length, or by the chunks that arrived of it while more are coming.
bool PastGatedBody(std::string_view bytes, const Arrival& arrival) {
    const Framing& framing = *arrival.framing;
    if (framing.chunked) {
        return arrival.chunks.State() == Chunks::Coming && bytes.size() - framing.bodyAt > GATED_BODY;
    }
    return framing.length > GATED_BODY;
}

/// The expectations of a body are the gate's, since the gate holds every body whole: it takes every `Expect` line out
/// of the request, and a client that waits to be told to send is told by the gate, since a worker that told it would
/// wait for the body however slowly it came. Answers whether the client is to be told.
bool TakeExpectation(std::string& bytes, Framing& framing) {
    if (framing.expectations.empty()) return false;
    for (auto line = framing.expectations.rbegin(); line != framing.expectations.rend(); ++line) {
        bytes.erase(line->first, line->second);
        framing.bodyAt -= line->second;
    }
    framing.expectations.clear();
    // A request without a body has nothing to be told to send.
    return framing.awaitsContinue && (framing.chunked || framing.length > 0);
}

/// A connection's socket for one request, whose bytes the gate read whole: the HTTP layer reads those and no more,
/// so a worker never waits for a client to send.
class GateStream final : public httplib::Stream {
public:
    GateStream(int socket, std::string pending) : _socket(socket), _buffer(std::move(pending)) {}

    bool is_readable() const override { return _offset < _buffer.size(); }
    bool is_writable() const override { return WaitFor(_socket, POLLOUT, WRITE_MILLISECONDS); }

    ssize_t read(char* bytes, size_t size) override {
        const std::size_t taken = std::min(size, _buffer.size() - _offset);
        std::memcpy(bytes, _buffer.data() + _offset, taken);
        _offset += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        return send(_socket, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = AddressOf(_socket, true);
        port = PortOf(_socket, true);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = AddressOf(_socket, false);
        port = PortOf(_socket, false);
    }
    socket_t socket() const override { return _socket; }

    /// What arrived after the request: the start of the next one on the connection.
    std::string Leftover() const { return _buffer.substr(_offset); }

private:
    int _socket;
    std::string _buffer;
    std::size_t _offset = 0;
};

thread_local bool closesAfterAnswer = false;

struct Connection {
    int socket = -1;
    std::string address;
    std::string pending;
    Clock::time_point deadline;
    int served = 0;
    /// Answered and closed for writing: what still arrives is dropped.
    bool lingering = false;
    /// The header has arrived and the body is awaited, until the deadline that the body has.
    bool awaitingBody = false;
    /// How far the request in `pending` has been read.
    Arrival arrival;
    /// Back from a worker with the start of its next request, which the gate has not read yet.
    bool unread = false;
    /// The client waits to be told to send its body, and is told once the gate reads it.
    bool tellsContinue = false;
    /// A body past `GATED_BODY` goes to a worker first, which checks its caller from the header.
    bool admitting = false;
    /// The largest body that the caller may send, once checked.
    std::optional<std::size_t> largest;
    /// Bytes of the budget that the body holds; a checked body waits unread in its socket until it has them.
    std::size_t reserved = 0;
};

/// The reason that an answer's status line gives, for the answers of a body's admission.
std::string_view Reason(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 413: return "Payload Too Large";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Refused";
    }
}

/// The request that a whole header makes, as far as a body's admission reads it: method, path, query and members.
httplib::Request RequestOf(std::string_view header) {
    httplib::Request request;
    std::size_t at = header.find("\r\n");
    const std::string_view line = header.substr(0, at);
    const std::size_t methodEnd = line.find(' ');
    request.method = std::string(line.substr(0, methodEnd));
    const std::string_view rest = methodEnd == std::string_view::npos ? "" : line.substr(methodEnd + 1);
    const std::string_view target = rest.substr(0, rest.find(' '));
    const std::size_t query = target.find('?');
    request.path = httplib::detail::decode_url(std::string(target.substr(0, query)), false);
    if (query != std::string_view::npos) {
        httplib::detail::parse_query_text(std::string(target.substr(query + 1)), request.params);
    }
    while (at != std::string_view::npos && at + 2 < header.size()) {
        const std::size_t end = header.find("\r\n", at + 2);
        const std::string_view member = header.substr(at + 2, end - at - 2);
        at = end;
        const std::size_t colon = member.find(':');
        if (member.empty() || colon == std::string_view::npos) continue;
        request.headers.emplace(std::string(member.substr(0, colon)), std::string(Trimmed(member.substr(colon + 1))));
    }
    return request;
}

}  // namespace

struct GatedHttpServer::Gate {
    Gate(GatedHttpServer& owner, ConnectionLimits chosen) : server(owner), limits(chosen) {
        if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("the game server has no pipe");
        gate = std::thread([this] {
            // Named, so that an operator can tell its share of the processor from the workers'.
            pthread_setname_np(pthread_self(), "server-gate");
            HoldUntilArrived();
        });
        for (int i = 0; i < limits.workers; ++i) workers.emplace_back([this] { Work(); });
    }

    ~Gate() {
        Close();
        ::close(wake[0]);
        ::close(wake[1]);
    }

    void Close() {
        {
            const std::lock_guard lock(mutex);
            if (closing) return;
            closing = true;
            // A worker that waits for a slow body stops at once.
            for (const int socket : serving) shutdown(socket, SHUT_RDWR);
        }
        Wake();
        ready.notify_all();
        if (gate.joinable()) gate.join();
        for (std::thread& worker : workers) worker.join();
        for (Connection& connection : queued) Drop(connection);
        queued.clear();
    }

    void Wake() {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(wake[1], &byte, 1);
    }

    /// Takes a connection that was accepted; false when its address holds too many.
    bool Admit(int socket) {
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        Connection connection{.socket = socket,
                              .address = AddressOf(socket, true),
                              .deadline = Clock::now() + Seconds(limits.headerSeconds)};
        {
            const std::lock_guard lock(mutex);
            int& held = perAddress[connection.address];
            if (closing || held >= limits.connectionsPerAddress) return false;
            ++held;
            arriving.push_back(std::move(connection));
        }
        Wake();
        return true;
    }

    void Drop(Connection& connection) {
        shutdown(connection.socket, SHUT_RDWR);
        ::close(connection.socket);
        Release(connection);
        const std::lock_guard lock(mutex);
        if (--perAddress[connection.address] <= 0) perAddress.erase(connection.address);
    }

    /// The budget bytes that a body needs: its length, or for chunks the largest body that its caller may send, their
    /// sizes and line breaks included.
    static std::size_t Needed(const Connection& connection) {
        const Framing& framing = *connection.arrival.framing;
        return framing.chunked ? *connection.largest : framing.length.value_or(0);
    }

    /// Whether a checked body may be held now: it takes its bytes of the budget when they are free, or when nothing
    /// else holds any (so that a budget smaller than one body still takes it).
    bool MakeRoom(Connection& connection) {
        const std::size_t needed = std::max<std::size_t>(Needed(connection), 1);
        {
            const std::lock_guard lock(mutex);
            if (heldBytes > 0 && heldBytes + needed > limits.heldBodyBytes) return false;
            heldBytes += needed;
        }
        connection.reserved = needed;
        // A body by length grows its buffer once.
        if (!connection.arrival.framing->chunked)
            connection.pending.reserve(connection.arrival.framing->bodyAt + needed);
        return true;
    }

    /// Gives a body's bytes back to the budget; the gate reads on in the bodies that wait for them.
    void Release(Connection& connection) {
        if (connection.reserved == 0) return;
        {
            const std::lock_guard lock(mutex);
            heldBytes -= connection.reserved;
        }
        connection.reserved = 0;
        Wake();
    }

    void Dispatch(Connection connection) {
        {
            const std::lock_guard lock(mutex);
            queued.push_back(std::move(connection));
        }
        ready.notify_one();
    }

    /// The gate's thread: reads what each held connection sends until its header is whole, and closes one that is too
    /// slow, too long or gone.
    void HoldUntilArrived() {
        std::vector<Connection> held;
        std::vector<pollfd> polled;
        for (;;) {
            {
                const std::lock_guard lock(mutex);
                if (closing) break;
                for (Connection& connection : arriving) held.push_back(std::move(connection));
                arriving.clear();
            }
            polled.assign(1, pollfd{.fd = wake[0], .events = POLLIN, .revents = 0});
            Clock::time_point soonest = Clock::now() + std::chrono::seconds(1);
            // A checked body that has no room yet is left in its socket, first come first held: once one waits, those
            // checked after it wait too, so that smaller ones never keep a large one out.
            bool roomFor = true;
            for (Connection& connection : held) {
                bool waits = false;
                if (connection.largest && connection.reserved == 0 && !connection.lingering) {
                    if (roomFor && MakeRoom(connection)) {
                        // Told to send once there is room, and what arrived of it already is read.
                        if (std::exchange(connection.tellsContinue, false)) TellContinue(connection);
                        connection.unread = true;
                    } else {
                        waits = true;
                        roomFor = false;
                    }
                }
                polled.push_back({.fd = waits ? -1 : connection.socket, .events = POLLIN, .revents = 0});
                soonest = std::min(soonest, connection.deadline);
            }
            // One that came back from a worker may hold its next request whole already.
            const bool unread = std::ranges::any_of(
                held, [](const Connection& connection) { return connection.unread && !connection.pending.empty(); });
            poll(polled.data(), polled.size(), unread ? 0 : MillisecondsUntil(soonest));
            char drained[64];
            while (::read(wake[0], drained, sizeof drained) > 0) {
            }
            const Clock::time_point now = Clock::now();
            std::vector<Connection> still;
            for (std::size_t i = 0; i < held.size(); ++i) {
                Connection& connection = held[i];
                bool gone = false;
                bool arrived = std::exchange(connection.unread, false);
                if (polled[i + 1].revents != 0) {
                    char chunk[CHUNK];
                    const ssize_t received = recv(connection.socket, chunk, sizeof chunk, MSG_DONTWAIT);
                    if (received > 0 && connection.lingering) {
                        connection.pending.clear();
                    } else if (received > 0) {
                        connection.pending.append(chunk, static_cast<std::size_t>(received));
                        arrived = true;
                    } else if (received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                        gone = true;
                    }
                }
                if (!gone && !connection.lingering && arrived) {
                    switch (Read(connection, now)) {
                        case Reading::Refused: still.push_back(std::move(connection)); continue;
                        case Reading::Admit:
                            connection.admitting = true;
                            Dispatch(std::move(connection));
                            continue;
                        case Reading::Arrived:
                            connection.awaitingBody = false;
                            Dispatch(std::move(connection));
                            continue;
                        case Reading::Coming: break;
                    }
                }
                if (gone || connection.deadline <= now ||
                    (!connection.awaitingBody && connection.pending.size() > LONGEST_HEADER)) {
                    Drop(connection);
                } else {
                    still.push_back(std::move(connection));
                }
            }
            held = std::move(still);
        }
        for (Connection& connection : held) Drop(connection);
        const std::lock_guard lock(mutex);
        for (Connection& connection : arriving) {
            ::close(connection.socket);
        }
        arriving.clear();
        perAddress.clear();
    }

    enum class Reading { Coming, Admit, Arrived, Refused };

    /// Reads on in what arrived of a connection's request: answers whether a worker may take it, whether its caller is
    /// to be checked first, or the gate refused it. The header is read once it is whole, when the gate tells a client
    /// that waits to send its body (one past `GATED_BODY` once its caller is known and the budget has room for it);
    /// the body has its own time from then.
    Reading Read(Connection& connection, Clock::time_point now) {
        Arrival& arrival = connection.arrival;
        if (!arrival.framing) {
            if (!HeaderArrived(connection.pending, arrival)) return Reading::Coming;
            arrival.framing = FramingOf(connection.pending);
            if (arrival.framing->refusal) {
                Refuse(connection, *arrival.framing->refusal);
                return Reading::Refused;
            }
        }
        if (arrival.framing->chunked && ChunksOf(connection.pending, arrival) == Chunks::Unreadable) {
            Refuse(connection, {"400 Bad Request", "the body's chunks cannot be read"});
            return Reading::Refused;
        }
        if (!connection.awaitingBody) {
            connection.awaitingBody = true;
            connection.deadline = now + Seconds(limits.bodySeconds);
            connection.tellsContinue = TakeExpectation(connection.pending, *arrival.framing);
            // A chunked body is told at once, as it was when its size was not known yet.
            if (connection.tellsContinue && (arrival.framing->chunked || !PastGatedBody(connection.pending, arrival))) {
                connection.tellsContinue = false;
                TellContinue(connection);
            }
        }
        if (!connection.largest && PastGatedBody(connection.pending, arrival)) return Reading::Admit;
        // Chunks past what the caller may send, their sizes and line breaks included, are refused as they pass it, as
        // a length is from the header.
        if (arrival.framing->chunked && connection.largest && arrival.chunks.State() == Chunks::Coming &&
            connection.pending.size() - arrival.framing->bodyAt > *connection.largest) {
            Refuse(connection,
                   {"413 Payload Too Large", fmt::format("the body is larger than {} bytes", *connection.largest)});
            return Reading::Refused;
        }
        if (RequestArrived(connection.pending, arrival)) return Reading::Arrived;
        return Reading::Coming;
    }

    static void TellContinue(const Connection& connection) {
        constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
        [[maybe_unused]] const ssize_t sent =
            send(connection.socket, CONTINUE.data(), CONTINUE.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }

    /// Answers a request at the gate, and reads on and drops what the client still sends for a while.
    void Refuse(Connection& connection, const GateRefusal& refusal) {
        Answer(connection, refusal.status, fmt::format(R"({{"message":"{}"}})", refusal.message));
    }

    void Answer(Connection& connection, std::string_view status, std::string_view body) {
        const std::string answer = fmt::format(
            "HTTP/1.1 {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
            status, body.size(), body);
        // A few hundred bytes on a connection that has sent nothing back yet: the socket's buffer takes them whole.
        [[maybe_unused]] const ssize_t sent =
            send(connection.socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        shutdown(connection.socket, SHUT_WR);
        connection.lingering = true;
        connection.pending.clear();
        connection.pending.shrink_to_fit();
        connection.deadline = Clock::now() + Seconds(LINGER_SECONDS);
        Release(connection);
    }

    /// A worker's check of a body's caller from its header: the gate then holds the body, or the worker's refusal is
    /// the answer and the body is never read.
    void AdmitBody(Connection& connection) {
        httplib::Request request =
            RequestOf(std::string_view(connection.pending).substr(0, connection.arrival.framing->bodyAt));
        httplib::Response response;
        std::size_t largest = LARGEST_HELD_BODY;
        const int status = admission ? admission(request, response, largest) : 100;
        connection.admitting = false;
        const std::optional<std::size_t> length = connection.arrival.framing->length;
        if (status == 100 && length > largest) {
            Answer(connection, "413 Payload Too Large",
                   fmt::format(R"({{"message":"the body is larger than {} bytes"}})", largest));
        } else if (status == 100) {
            connection.largest = largest;
        } else {
            Answer(connection, fmt::format("{} {}", status, Reason(status)), response.body);
        }
        Return(connection);
    }

    void Work() {
        for (;;) {
            Connection connection;
            {
                std::unique_lock lock(mutex);
                ready.wait(lock, [&] { return closing || !queued.empty(); });
                if (closing) return;
                connection = std::move(queued.front());
                queued.pop_front();
                serving.insert(connection.socket);
            }
            if (connection.admitting) {
                AdmitBody(connection);
            } else {
                Serve(connection);
            }
        }
    }

    /// Gives a connection back to the gate from a worker, or closes it when the server stops.
    void Return(Connection& connection) {
        bool stopping = false;
        {
            const std::lock_guard lock(mutex);
            serving.erase(connection.socket);
            stopping = closing;
            if (!stopping) arriving.push_back(std::move(connection));
        }
        if (stopping) {
            Drop(connection);
            return;
        }
        Wake();
    }

    /// Answers one request of a connection, then gives the connection back to the gate or closes it.
    void Serve(Connection& connection) {
        GateStream stream(connection.socket, std::move(connection.pending));
        const bool last = connection.served + 1 >= limits.keepAliveRequests;
        bool closed = false;
        closesAfterAnswer = false;
        const bool answered = server.process_request(stream, last, closed, nullptr);
        bool keep = answered && !closed && !last && !closesAfterAnswer;
        bool stopping = false;
        {
            const std::lock_guard lock(mutex);
            serving.erase(connection.socket);
            stopping = closing;
        }
        if (stopping || (!keep && !closesAfterAnswer)) {
            Drop(connection);
            return;
        }
        Release(connection);
        connection.arrival = {};
        connection.largest.reset();
        connection.tellsContinue = false;
        if (keep) {
            connection.pending = stream.Leftover();
            connection.unread = true;
            connection.deadline = Clock::now() + Seconds(limits.headerSeconds);
            ++connection.served;
        } else {
            shutdown(connection.socket, SHUT_WR);
            connection.lingering = true;
            connection.pending.clear();
            connection.deadline = Clock::now() + Seconds(LINGER_SECONDS);
        }
        {
            const std::lock_guard lock(mutex);
            arriving.push_back(std::move(connection));
        }
        Wake();
    }

    GatedHttpServer& server;
    const ConnectionLimits limits;
    std::mutex mutex;
    std::condition_variable ready;
    bool closing = false;
    std::vector<Connection> arriving;
    std::deque<Connection> queued;
    std::set<int> serving;
    std::map<std::string, int> perAddress;
    /// Bytes of the budget that checked bodies hold.
    std::size_t heldBytes = 0;
    GatedHttpServer::BodyAdmission admission;
    int wake[2] = {-1, -1};
    std::thread gate;
    std::vector<std::thread> workers;
};

GatedHttpServer::GatedHttpServer(ConnectionLimits limits) : _gate(std::make_unique<Gate>(*this, limits)) {
    set_tcp_nodelay(true);
    // The port is this server's alone: another process that binds it is refused, where a shared port (the library's
    // default) would hand it part of this server's connections. Connections of an earlier server that still wait out
    // their close do not hold the port.
    set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

GatedHttpServer::~GatedHttpServer() {
    Close();
}

void GatedHttpServer::WidenBacklog() {
    ::listen(svr_sock_, _gate->limits.backlog);
}

void GatedHttpServer::SetBodyAdmission(BodyAdmission admission) {
    _gate->admission = std::move(admission);
}

void GatedHttpServer::CloseAfterAnswer() {
    closesAfterAnswer = true;
}

void GatedHttpServer::Close() {
    if (_gate) _gate->Close();
}

bool GatedHttpServer::process_and_close_socket(socket_t sock) {
    if (_gate->Admit(sock)) return true;
    shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return false;
}

}  // namespace Platform
