/*
 * Reads a request and writes its reply over a non-blocking socket, where each call that would
 * block is followed by a poll and tried again. Accept comes first, then the reads and writes, then
 * Finish. _Fill loads the buffer, _Allowed decides how much of it read may hand on, _Blocked says
 * what a stalled call needs and _Await waits for it. The handshake and the reads share one
 * deadline, while each write gets a time limit of its own.
 */
#include "standins/server/RequestStream.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/err.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace standins {
namespace {

using namespace std::chrono_literals;

// How often a wait looks whether the server stops.
constexpr auto kSlice = 50ms;
// A client that takes no bytes of the reply for this long has gone.
constexpr auto kWriteTimeout = 5s;
// How long, and for how many bytes, the end of a connection waits for a client that still sends.
constexpr auto kLinger = 1s;
constexpr size_t kLingerBytes = size_t{1} << 20;
constexpr char kEndOfHeaders[] = "\r\n\r\n";

// Leaves `ip` and `port` as they were when the socket has no such address to give.
void AddressOf(int socket, bool remote, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  auto* any = reinterpret_cast<sockaddr*>(&address);
  if ((remote ? ::getpeername(socket, any, &size) : ::getsockname(socket, any, &size)) != 0) return;
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (address.ss_family == AF_INET) {
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
    ::inet_ntop(AF_INET, &ipv4.sin_addr, text.data(), text.size());
    port = ntohs(ipv4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
    ::inet_ntop(AF_INET6, &ipv6.sin6_addr, text.data(), text.size());
    port = ntohs(ipv6.sin6_port);
  }
  ip = text.data();
}

}  // namespace

RequestStream::RequestStream(int socket, SSL* ssl, const RequestBounds& bounds,
                             const std::atomic<bool>& stopping)
    : socket_(socket),
      ssl_(ssl),
      bounds_(bounds),
      deadline_(Clock::now() + bounds.deadline),
      stopping_(stopping) {
  // Every wait is a poll with its own time limit.
  ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) | O_NONBLOCK);
  // SSL_set_fd does not hand over the socket, so the SSL_free in the destructor leaves it open for
  // the caller to close.
  if (ssl_) SSL_set_fd(ssl_, socket_);
}

RequestStream::~RequestStream() {
  if (ssl_) SSL_free(ssl_);
}

bool RequestStream::Accept() {
  if (!ssl_) return true;
  while (true) {
    // SSL_get_error also looks at the thread's error queue, so an old error left there could make
    // a call that only has to wait look failed.
    ERR_clear_error();
    const int result = SSL_accept(ssl_);
    if (result == 1) return true;
    const short wanted = _Blocked(result, 0);
    if (wanted == 0 || _Await(wanted, deadline_) == 0) return false;
  }
}

void RequestStream::Finish() {
  if (ssl_) {
    ERR_clear_error();
    SSL_shutdown(ssl_);  // Sends the close notice, and waits for none in return.
  }
  ::shutdown(socket_, SHUT_WR);
  const Clock::time_point until = Clock::now() + kLinger;
  size_t drained = 0;
  // Reads the raw socket even under TLS, since the bytes are thrown away. Ends at the client's
  // close, an error, the time or byte limit, or the server's stop.
  while (drained < kLingerBytes && _Await(POLLIN, until) != 0) {
    const ssize_t got = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
    if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) return;
    if (got > 0) drained += static_cast<size_t>(got);
  }
}

bool RequestStream::is_readable() const {
  // Bytes that TLS has already decrypted are no longer in the socket, so poll alone would miss
  // them and wait for nothing.
  return begin_ < end_ || (ssl_ && SSL_pending(ssl_) > 0) || _Await(POLLIN, deadline_) != 0;
}

bool RequestStream::is_writable() const {
  const short events = _Await(POLLOUT, Clock::now() + kWriteTimeout);
  return (events & POLLOUT) != 0 && (events & (POLLERR | POLLHUP)) == 0;
}

ssize_t RequestStream::read(char* bytes, size_t size) {
  if (begin_ == end_) {
    const ssize_t filled = _Fill();
    // Hands on 0 for the end of the stream and -1 for a failure, so the library can tell them
    // apart.
    if (filled <= 0) return filled;
  }
  const size_t count = _Allowed(size);
  if (count == 0) return -1;  // Over a bound: the library answers that the request is bad.
  std::memcpy(bytes, buffer_.data() + begin_, count);
  begin_ += count;
  return static_cast<ssize_t>(count);
}

size_t RequestStream::_Allowed(size_t wanted) {
  const size_t buffered = std::min(wanted, end_ - begin_);
  if (in_body_) {
    // With a bound of 10 and 8 bytes already handed on, a read of 5 gets 2. The next one gets 0,
    // which read turns into -1.
    const size_t count = std::min(buffered, bounds_.body_bytes - body_bytes_);
    body_bytes_ += count;
    return count;
  }
  // The headers are read a byte at a time, so the count stops where they end.
  size_t count = 0;
  while (count < buffered && !in_body_ && header_bytes_ < bounds_.header_bytes) {
    const char byte = buffer_[begin_ + count++];
    ++header_bytes_;
    // A mismatch on '\r' starts again at 1, not 0, because that byte may itself begin the ending:
    // after "\r\n\r", another '\r' counts as the first of four.
    line_ends_ = byte == kEndOfHeaders[line_ends_] ? line_ends_ + 1 : (byte == '\r' ? 1 : 0);
    in_body_ = line_ends_ == std::size(kEndOfHeaders) - 1;
  }
  return count;
}

ssize_t RequestStream::write(const char* bytes, size_t size) {
  // Set anew for each call, so a long reply may take any time in all as long as each write gets
  // through.
  const Clock::time_point until = Clock::now() + kWriteTimeout;
  const int count = static_cast<int>(std::min<size_t>(size, INT_MAX));
  while (true) {
    if (ssl_) ERR_clear_error();
    // After a blocked SSL_write, OpenSSL expects the same bytes and length again, which is why
    // neither changes within the loop.
    const ssize_t sent = ssl_ ? SSL_write(ssl_, bytes, count)
                              : ::send(socket_, bytes, static_cast<size_t>(count), MSG_NOSIGNAL);
    if (sent > 0) return sent;
    const short wanted = _Blocked(static_cast<int>(sent), POLLOUT);
    if (wanted == 0 || _Await(wanted, until) == 0) return -1;
  }
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  AddressOf(socket_, true, ip, port);
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
  AddressOf(socket_, false, ip, port);
}

short RequestStream::_Await(short events, Clock::time_point until) const {
  while (!stopping_) {
    // Rounded up, so that a last 0.3 ms still waits as 1 ms; rounded down it would be 0 and end
    // the wait early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (left <= 0ms) return 0;
    pollfd poller{.fd = socket_, .events = events, .revents = 0};
    const auto slice = std::min<std::chrono::milliseconds>(left, kSlice);
    const int ready = ::poll(&poller, 1, static_cast<int>(slice.count()));
    // May hold POLLERR or POLLHUP, which poll reports unasked. Callers that try their call again
    // learn of the failure from it.
    if (ready > 0) return poller.revents;
    if (ready < 0 && errno != EINTR) return 0;
  }
  return 0;
}

short RequestStream::_Blocked(int result, short plain) const {
  if (ssl_) {
    // TLS may have to read before it can write, or the reverse, so the direction comes from the
    // library and `plain` is not used.
    switch (SSL_get_error(ssl_, result)) {
      case SSL_ERROR_WANT_READ: return POLLIN;
      case SSL_ERROR_WANT_WRITE: return POLLOUT;
      default: return 0;
    }
  }
  const bool again = result < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK);
  return again ? plain : 0;
}

// Overwrites the buffer from its start, so it may be called only once everything in it has been
// handed on.
ssize_t RequestStream::_Fill() {
  while (true) {
    if (ssl_) ERR_clear_error();
    const ssize_t got = ssl_ ? SSL_read(ssl_, buffer_.data(), static_cast<int>(buffer_.size()))
                             : ::recv(socket_, buffer_.data(), buffer_.size(), 0);
    if (got > 0) {
      begin_ = 0;
      end_ = static_cast<size_t>(got);
      return got;
    }
    // Over TLS only the client's close notice counts as the end; a connection that just breaks off
    // gives -1.
    if (ssl_ ? SSL_get_error(ssl_, static_cast<int>(got)) == SSL_ERROR_ZERO_RETURN : got == 0) {
      return 0;
    }
    const short wanted = _Blocked(static_cast<int>(got), POLLIN);
    // The deadline runs from the constructor, so a client that sends byte by byte gains no time.
    if (wanted == 0 || _Await(wanted, deadline_) == 0) return -1;
  }
}

}  // namespace standins
