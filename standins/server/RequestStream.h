// One connection as the HTTP library reads and writes it, over plain TCP or TLS, within the bounds
// that keep a client from holding the server: the request must arrive whole before a deadline, and
// its headers and its body each within a size. Writing the reply has no deadline, only a limit on
// how long the client may leave a write waiting, so that a reply may trickle on purpose.
#pragma once

#include <httplib.h>
#include <openssl/ssl.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace standins {

struct RequestBounds {
  std::chrono::steady_clock::duration deadline;  // From the connection's start.
  size_t header_bytes;                           // The request line and the headers.
  size_t body_bytes;                             // What follows them, chunk lines included.
};

class RequestStream : public httplib::Stream {
 public:
  // Takes `ssl` (null over plain TCP), which is made for `socket`; the socket stays the caller's.
  // Ends everything that waits once `stopping` is set.
  RequestStream(int socket, SSL* ssl, const RequestBounds& bounds,
                const std::atomic<bool>& stopping);
  RequestStream(const RequestStream&) = delete;
  RequestStream& operator=(const RequestStream&) = delete;
  ~RequestStream() override;

  // The TLS handshake, within the deadline. True at once over plain TCP.
  bool Accept();
  // After the reply: says that nothing more comes, and reads for a moment what the client may still
  // be sending, so that closing does not reset the connection before the client has the reply.
  void Finish();

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* bytes, size_t size) override;
  ssize_t write(const char* bytes, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  int socket() const override { return socket_; }

 private:
  using Clock = std::chrono::steady_clock;

  // The poll events that came, or 0 when `until` passed first or the server stops.
  short _Await(short events, Clock::time_point until) const;
  // What to wait for before a call that moved no bytes is tried again: over plain TCP `plain`, when
  // the socket would have blocked. 0 when the call failed for good.
  short _Blocked(int result, short plain) const;
  // Bytes into the buffer: their count, 0 at the end, -1 on failure or at the deadline.
  ssize_t _Fill();
  // How many of the buffered bytes the next read may take, within the bounds.
  size_t _Allowed(size_t wanted);

  const int socket_;
  SSL* const ssl_;
  const RequestBounds bounds_;
  const Clock::time_point deadline_;
  const std::atomic<bool>& stopping_;

  std::array<char, 16 * 1024> buffer_{};
  size_t begin_ = 0;
  size_t end_ = 0;
  bool in_body_ = false;
  size_t header_bytes_ = 0;
  size_t body_bytes_ = 0;
  unsigned line_ends_ = 0;  // Of "\r\n\r\n", how much the headers read so far end with.
};

}  // namespace standins
