// The server's side of keys and signatures. It shares no code with the client's on purpose,
// so that a mistake on either side shows as a refused call.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace standins {

// Unguessable upper-case hexadecimal digits.
std::string RandomText(size_t length);

// Whether `signature` is the Base64 SHA-1 of `text`, followed by a line feed.
bool IsSignatureOf(std::string_view signature, std::string_view text);

}  // namespace standins
