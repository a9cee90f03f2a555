// Writes zip archives for tests,
// with whatever entry names a test asks for.
#pragma once

#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace support {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;  // Names and contents.

inline void WriteZip(const std::string& path, const ZipEntries& entries, int method = Z_DEFLATED) {
  const zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  for (const auto& [name, bytes] : entries) {
    zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method,
                        Z_DEFAULT_COMPRESSION);
    zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
    zipCloseFileInZip(zip);
  }
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// One entry of `unpacked` zero bytes that says it holds `declared`: two megabytes on disk for two
// gigabytes unpacked. A full flush after each mebibyte makes them all compress alike, so one is
// compressed and repeated.
inline void WriteZipBomb(const std::string& path, uint64_t unpacked, uint64_t declared) {
  const zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  zipOpenNewFileInZip2_64(zip, "zeros", nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                          Z_BEST_COMPRESSION, /*raw=*/1, /*zip64=*/1);
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  std::vector<Bytef> zeros(1 << 20);
  std::vector<Bytef> packed(1 << 16);
  const auto compress = [&](uInt count, int flush) {
    std::vector<Bytef> out;
    stream.next_in = zeros.data();
    stream.avail_in = count;
    do {
      stream.next_out = packed.data();
      stream.avail_out = static_cast<uInt>(packed.size());
      deflate(&stream, flush);
      out.insert(out.end(), packed.data(), stream.next_out);
    } while (stream.avail_out == 0);
    return out;
  };
  const uLong chunk_crc = crc32(crc32(0, nullptr, 0), zeros.data(), zeros.size());
  uLong crc = crc32(0, nullptr, 0);
  std::vector<Bytef> chunk;
  uint64_t left = unpacked;
  for (int number = 0; left >= zeros.size(); ++number, left -= zeros.size()) {
    // The first differs: it begins the stream.
    if (number < 2) chunk = compress(static_cast<uInt>(zeros.size()), Z_FULL_FLUSH);
    zipWriteInFileInZip(zip, chunk.data(), static_cast<unsigned>(chunk.size()));
    crc = crc32_combine64(crc, chunk_crc, static_cast<z_off64_t>(zeros.size()));
  }
  const std::vector<Bytef> tail = compress(static_cast<uInt>(left), Z_FINISH);
  zipWriteInFileInZip(zip, tail.data(), static_cast<unsigned>(tail.size()));
  crc = crc32(crc, zeros.data(), static_cast<uInt>(left));
  deflateEnd(&stream);
  zipCloseFileInZipRaw64(zip, declared, crc);
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

}  // namespace support
