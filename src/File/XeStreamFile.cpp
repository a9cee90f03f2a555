/*
 * Wraps C stdio files in handles that close themselves when a stream is destroyed, and reports
 * success or failure as a bool.
 */
#include "File/XeStreamFile.h"

#include "Common/Util/StringUtil.h"
#include "engine/platform/Log.h"

namespace {

FileHandle OpenFile(const std::string& path, const char* mode) {
  SARVOTH::StringUtil::SvCreateDirectory(path);
  return FileHandle(std::fopen(path.c_str(), mode));
}

}  // namespace

bool XeStreamReadFile::Open(const std::string& path, FILEDATATYPE type) {
  file_ = OpenFile(path, type == FILEDATATYPE::Text ? "r" : "rb");
  // A directory opens like a file; only reading tells them apart.
  if (file_) std::ungetc(std::fgetc(file_.get()), file_.get());
  // For a directory the probing read sets the error flag. An empty file only reaches its end, and
  // pushing EOF back does nothing, so it stays open.
  if (file_ && std::ferror(file_.get())) file_.reset();
  return IsReady();
}

bool XeStreamReadFile::Read(std::span<char> buffer) {
  ENGINE_ASSERT(IsReady(), "not Ready");
  if (!IsReady()) return false;
  // A short read still succeeds at the end of the file: 10 bytes left for a buffer of 16 give
  // true, and the caller is not told the count.
  return std::fread(buffer.data(), 1, buffer.size(), file_.get()) == buffer.size() ||
         std::feof(file_.get());
}

bool XeStreamWriteFile::Open(const std::string& path, FILEDATATYPE type) {
  file_ = OpenFile(path, type == FILEDATATYPE::Text ? "w" : "wb");
  return IsReady();
}

bool XeStreamWriteFile::Write(std::string_view bytes) {
  ENGINE_ASSERT(IsReady(), "not Ready");
  if (!IsReady()) return false;
  // Flushed here, where a full disk can still be reported.
  return bytes.empty() ||
         (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size() &&
          std::fflush(file_.get()) == 0);
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, FILEDATATYPE type) {
  XeStreamWriteFile file;
  return file.Open(path, type) && file.Write(bytes);
}
