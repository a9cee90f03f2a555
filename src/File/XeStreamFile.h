// Streams for reading or writing a whole file in a few calls.
// Opening one first makes the directories of its path.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// Both modes read and write the same bytes on the platforms we run on.
enum class FILEDATATYPE { Binary = 0, Text = 1 };

class IReadFile {
 public:
  virtual ~IReadFile() = default;
  virtual bool IsReady() const = 0;
  virtual bool Open(const std::string& path, FILEDATATYPE type) = 0;
  // At the end of the file the rest of the buffer stays as it was.
  virtual bool Read(std::span<char> buffer) = 0;
};

class IWriteFile {
 public:
  virtual ~IWriteFile() = default;
  virtual bool IsReady() const = 0;
  virtual bool Open(const std::string& path, FILEDATATYPE type) = 0;
  virtual bool Write(std::string_view bytes) = 0;
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

class XeStreamReadFile : public IReadFile {
 public:
  bool IsReady() const override { return file_ != nullptr; }
  bool Open(const std::string& path, FILEDATATYPE type) override;
  bool Read(std::span<char> buffer) override;

 private:
  FileHandle file_;
};

class XeStreamWriteFile : public IWriteFile {
 public:
  bool IsReady() const override { return file_ != nullptr; }
  bool Open(const std::string& path, FILEDATATYPE type) override;
  bool Write(std::string_view bytes) override;

 private:
  FileHandle file_;
};

// Creates or truncates the file and writes the bytes.
bool WriteWholeFile(const std::string& path, std::string_view bytes, FILEDATATYPE type);
