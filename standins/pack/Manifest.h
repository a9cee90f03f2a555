// Reads one manifest, a line at a time, into the pack's sources.
// A line that cannot be used throws; the caller knows the file and the line number.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Sources.h"

namespace pack {

class Manifest {
 public:
  enum class Pass { Lists, Entries };
  using Lists = std::map<std::string, Text>;

  Manifest(Pass pass, std::string art_folder, Lists& lists, Sources& sources)
      : pass_(pass), art_folder_(std::move(art_folder)), lists_(lists), sources_(sources) {}

  void Read(std::string_view line, const std::string& where);

 private:
  using Words = std::vector<std::string>;

  // One of the frames, pictures or sounds that a line stands for.
  struct Entry {
    std::string name;
    std::string token;  // What "{}" is replaced with.
    size_t index = 0;
    size_t count = 1;
    Drawing* drawing = nullptr;
    Row* row = nullptr;
  };

  void _ReadList(const Words& words, const std::string& where);
  void _ReadFrames(const Words& words, const std::string& where);
  void _ReadTintedCopy(const Words& words);
  void _ReadPictures(const Words& words, const std::string& where);
  void _ReadSounds(const Words& words, const std::string& where);
  void _AddPart(const Entry& entry, const Words& words) const;
  void _SetOption(const Entry& entry, Part& part, const std::string& word) const;

  std::vector<Entry> _ExpandName(const std::string& pattern) const;
  Words _Alternatives(const std::string& value) const;
  std::string _ValueFor(const Entry& entry, const std::string& value) const;

  Pass pass_;
  std::string art_folder_;
  Lists& lists_;
  Sources& sources_;
  std::string section_;
  std::vector<Entry> entries_;  // Those of the last line, for a "+" line to add to.
};

}  // namespace pack
