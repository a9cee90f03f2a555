/*
 * Builds the pack's folder, making again just what has changed. Each file is first planned as a
 * path, a hash of what it depends on and a function that makes its bytes; the archives are then
 * planned from the download files' hashes. Paths and hashes form stamps, which are compared with
 * those that the last finished run left in the folder. What is stale is made by a few threads,
 * files before archives, and the new stamps are written last.
 */
#include "Builder.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <minizip/zip.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <list>
#include <set>
#include <thread>

#include "AnimationFile.h"
#include "Roles.h"
#include "Sounds.h"
#include "Util.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr char kScramble = 0x5B;
constexpr size_t kArchiveCount = 5;
constexpr std::string_view kPackaged = "packaged/";
constexpr std::string_view kDownload = "download/";

// The recipe is compared without running `make`, so an unchanged file costs no painting. `make`
// runs later, on a worker thread: whatever it refers to must live until then and must not change
// meanwhile.
struct Output {
  uint64_t recipe;  // A hash of all that its bytes depend on.
  std::function<std::string()> make;
};
// By path below the pack's folder.
using Outputs = std::map<std::string, Output>;

// For bytes that are cheap to have while planning: they are their own recipe, and the function
// keeps a copy.
Output Ready(std::string bytes) {
  return {Hash(bytes), [bytes] { return bytes; }};
}

std::string EncodeTable(const Table& table) {
  std::string bytes = table.header + ",\n";
  for (const std::string& row : table.rows) bytes += row + ",\n";
  // The sum wraps within a byte, so subtracting the same constant restores it: 0x41 becomes 0x9C.
  for (char& byte : bytes) byte = static_cast<char>(byte + kScramble);
  return bytes;
}

std::string EncodeTexts(const std::map<std::string, Text>& texts) {
  std::string bytes;
  for (const auto& [key, text] : texts) bytes += fmt::format("\"{}\" = \"{}\";\n", key, text.value);
  return bytes;
}

// The members are stored, not deflated: nearly all of their bytes are compressed already.
std::string Zip(const fs::path& root, const std::vector<std::string>& members,
                const std::string& scratch) {
  zipFile zip = zipOpen(scratch.c_str(), APPEND_STATUS_CREATE);
  bool ok = zip != nullptr;
  for (const std::string& member : members) {
    const std::string bytes = ReadFile(root / member);
    // A fixed date, 1 January 2020, so that the same members give the same archive whenever it is
    // built.
    const zip_fileinfo info{.tmz_date = {.tm_mday = 1, .tm_year = 2020}};
    // Once a step fails, `ok` stays false and the remaining zip calls are skipped.
    ok = ok &&
         zipOpenNewFileInZip(zip, member.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0) ==
             ZIP_OK &&
         zipWriteInFileInZip(zip, bytes.data(), bytes.size()) == ZIP_OK &&
         zipCloseFileInZip(zip) == ZIP_OK;
  }
  // The close comes first in the condition, so it runs even after a failed member. On an archive
  // that could not be opened it reports an error itself.
  if (zipClose(zip, nullptr) != ZIP_OK || !ok) throw std::runtime_error("cannot write " + scratch);
  std::string bytes = ReadFile(scratch);
  fs::remove(scratch);
  return bytes;
}

std::set<std::string> LanguagesOf(const Animation& animation) {
  std::set<std::string> languages;
  for (const auto& [number, row] : animation) {
    for (const auto& [frame, drawing] : row.frames) {
      for (const Part& part : drawing.parts) {
        for (const auto& [language, text] : part.texts) languages.insert(language);
      }
    }
  }
  return languages;
}

// The file with its captions in `language`, where it has them.
Animation Translated(Animation animation, const std::string& language) {
  for (auto& [number, row] : animation) {
    for (auto& [frame, drawing] : row.frames) {
      for (Part& part : drawing.parts) {
        if (const auto text = part.texts.find(language); text != part.texts.end()) {
          part.look.text = text->second;
        }
      }
    }
  }
  return animation;
}

// One object serves one Build: plans, captions and new stamps start empty and only grow. The plans
// refer to `sources`, which must outlive them.
class Builder {
 public:
  Builder(const Sources& sources, fs::path folder)
      : sources_(sources), folder_(std::move(folder)), stamps_path_(folder_ / "stamps") {}

  int Build() {
    _PlanAnimations();
    _PlanPictures();
    _PlanOtherFiles();
    _PlanMaps();
    // Complete only now that the animations and pictures have added their lines. It lies outside
    // both halves, so it goes into no archive.
    files_["captions.tsv"] = Ready(captions_);
    // Last of the plans, since it looks through all the files planned for the download.
    _PlanArchives();

    for (const auto half : {kPackaged, kDownload}) fs::create_directories(folder_ / half);
    if (fs::exists(stamps_path_)) {
      for (std::string& line : Split(ReadFile(stamps_path_), '\n')) old_stamps_.insert(line);
    }
    _RemoveStrays();
    const int written = _Make(files_);
    // The archives read their members from the disk, so all files have to be written by now.
    const int zipped = _Make(archives_);
    // Reached only when everything was made. After a failure there are no stamps, and the next run
    // makes all of it again.
    if (written + zipped > 0) WriteFile(stamps_path_, new_stamps_);
    return written + zipped;
  }

 private:
  std::string_view _HalfOf(const std::string& resource) const {
    bool packaged = false;
    for (const std::string& pattern : sources_.packaged_patterns) {
      const bool exception = pattern.starts_with('!');
      // Adding the flag to the pointer steps over the leading '!'.
      if (fnmatch(pattern.c_str() + exception, resource.c_str(), 0) != 0) continue;
      if (exception) return kDownload;
      packaged = true;
    }
    return packaged ? kPackaged : kDownload;
  }

  // Without a half, the patterns choose it. One resource may be added to both halves, as the paths
  // then differ; the same path twice is an error.
  void _Add(const std::string& resource, Output output, std::string_view half = {}) {
    const std::string path = std::string(half.empty() ? _HalfOf(resource) : half) + resource;
    if (files_.try_emplace(path, std::move(output)).second) return;
    throw std::runtime_error(resource + ": error: it is both generated and given as a file");
  }

  // A file whose captions say something in another language has a copy in that language's
  // folder, in the app and in the download, as a translated table does.
  void _PlanAnimations() {
    for (const auto& [resource, animation] : sources_.animations) {
      _PlanAnimation(resource, animation, _HalfOf(resource), true);
      for (const std::string& language : LanguagesOf(animation)) {
        // The layout keeps a reference to its animation, so the copies live in a list, whose
        // entries do not move as more are added.
        const Animation& translated = translated_.emplace_back(Translated(animation, language));
        const std::string path = "Localization/" + language + "/" + resource;
        _PlanAnimation(path, translated, kPackaged, true);
        // The captions were taken with the packaged copy; taking them again would list the same
        // parts twice.
        _PlanAnimation(path, translated, kDownload, false);
      }
    }
  }

  void _PlanAnimation(const std::string& resource, const Animation& animation,
                      std::string_view half, bool with_captions) {
    // Shared by the functions of all its sheets, which run after this method has returned. The
    // last of them to go frees the layout.
    const auto file = std::make_shared<AnimationFile>(resource, animation);
    _Add(resource, Ready(file->Encode()), half);
    if (with_captions) captions_ += file->Captions();
    for (size_t i = 0; i < file->SheetCount(); ++i) {
      // Painting waits until the sheet proves stale; its recipe alone is worked out now.
      const auto make = [file, i] { return file->PaintSheet(i).Encode(file->SheetResource(i)); };
      _Add(file->SheetResource(i), {Hash(file->SheetRecipe(i)), make}, half);
    }
  }

  void _PlanPictures() {
    for (const auto& [resource, picture] : sources_.pictures) {
      // The first part sets the size of the picture, so a picture needs at least one part. The
      // captions of further parts get this same box.
      const Box box{0, 0, 1.0 * picture.parts[0].look.width, 1.0 * picture.parts[0].look.height};
      std::string recipe;
      for (const Part& part : picture.parts) {
        recipe += fmt::format("{},{},{}\n", part.x, part.y, part.look.Key());
        std::vector<Box> marks = PaintedEmoji(part.look);
        for (Box& mark : marks) {
          // From the part's own pixels to the picture's, as the box begins at the picture's
          // corner.
          mark.x += part.x;
          mark.y += part.y;
        }
        captions_ += CaptionLine(resource, box, resource, part.Caption(), part.look.role, marks);
      }
      // The captured names refer to entries of sources_ and not to locals of the loop, so they
      // still hold when the function runs.
      _Add(resource, {Hash(recipe), [&] { return PaintPicture(picture).Encode(resource); }});
    }
  }

  void _PlanOtherFiles() {
    for (const auto& [resource, sound] : sources_.sounds) {
      // Anything else about a sound that comes to affect its bytes must be added here, or a change
      // to it would leave the old file in place.
      const std::string recipe = fmt::format("{} {} {}", sound.voice, sound.notes, sound.step);
      _Add(resource, {Hash(recipe), [&] { return Synthesise(sound); }});
    }
    for (const auto& [resource, path] : sources_.copies) _Add(resource, Ready(ReadFile(path)));
    for (const auto& [resource, table] : sources_.tables) _Add(resource, Ready(EncodeTable(table)));
    for (const auto& [resource, texts] : sources_.texts) _Add(resource, Ready(EncodeTexts(texts)));
    for (const auto& [language, tables] : sources_.translations)
      _PlanTranslations(language, tables);
  }

  void _PlanMaps() {
    for (const auto& [resource, recipe] : sources_.maps) {
      // The loop refers to a member of the returned plan, which keeps the plan alive to the end of
      // the loop, so its functions can be moved out.
      for (auto& [path, file] : PlanMap(resource, recipe).files) {
        _Add(path, {Hash(path + " " + file.recipe), std::move(file.make)});
      }
    }
  }

  // A language's table is the whole table, with the keys it translates in that language. It lies
  // in the language's folder both in the app and in the download, so that it comes first on the
  // search paths before the first download and after it.
  void _PlanTranslations(const std::string& language,
                         const std::map<std::string, std::map<std::string, Text>>& tables) {
    for (const auto& [resource, translated] : tables) {
      const auto base = sources_.texts.find(resource);
      if (base == sources_.texts.end()) {
        throw std::runtime_error(resource + ": error: a translation of a table that has no texts");
      }
      std::map<std::string, Text> texts = base->second;
      for (const auto& [key, text] : translated) {
        // Tested before the assignment, which would otherwise add the unknown key without a word.
        if (!texts.contains(key)) {
          throw std::runtime_error(text.where + ": error: " + key + " is no key of the table");
        }
        texts[key] = text;
      }
      const std::string path = "Localization/" + language + "/" + resource;
      for (const auto half : {kPackaged, kDownload}) _Add(path, Ready(EncodeTexts(texts)), half);
    }
  }

  void _PlanArchives() {
    std::vector<std::string> members[kArchiveCount];
    std::string recipes[kArchiveCount];
    for (const auto& [path, output] : files_) {
      if (!path.starts_with(kDownload)) continue;
      // The path alone picks the archive, so a new or changed file touches one archive and leaves
      // the other four as they are. A hash of 17 gives index 2, which is pack3.zip.
      const size_t archive = Hash(path) % kArchiveCount;
      members[archive].push_back(path.substr(kDownload.size()));
      recipes[archive] += fmt::format("{} {}\n", path, output.recipe);
    }
    for (size_t i = 0; i < kArchiveCount; ++i) {
      // The workers may zip several archives at once, so each has a scratch file of its own.
      const std::string scratch = folder_ / fmt::format("scratch{}.zip", i);
      archives_[fmt::format("archives/pack{}.zip", i + 1)] = {
          Hash(recipes[i]), std::bind_front(Zip, folder_ / kDownload, members[i], scratch)};
    }
  }

  // Only what an earlier run wrote is ever removed.
  void _RemoveStrays() const {
    for (const std::string& stamp : old_stamps_) {
      // The path is all that follows the first space, so it may contain spaces itself. An empty
      // line gives an empty path, which would name the pack's folder and is skipped.
      const std::string path = stamp.substr(stamp.find(' ') + 1);
      if (!path.empty() && !files_.contains(path) && !archives_.contains(path)) {
        fs::remove(folder_ / path);
      }
    }
  }

  int _Make(const Outputs& outputs) {
    std::vector<const Outputs::value_type*> stale;
    for (const auto& entry : outputs) {
      // The hash of the running program is mixed in, so a rebuilt builder makes every file anew.
      const std::string stamp = fmt::format("{:x} {}", entry.second.recipe ^ version_, entry.first);
      // Files that are up to date are noted too, since the stamps are replaced as a whole.
      new_stamps_ += stamp + '\n';
      // A file that has been deleted is made again although its stamp matches. One that was edited
      // by hand is not noticed, as its contents are not read.
      if (!old_stamps_.contains(stamp) || !fs::exists(folder_ / entry.first))
        stale.push_back(&entry);
    }
    // A run that is interrupted must not leave stamps that vouch for files it has replaced.
    if (!stale.empty()) fs::remove(stamps_path_);

    std::atomic<size_t> next = 0;
    const auto work = [&] {
      // Taking an index and moving on is one atomic step, so no entry is made twice; a worker
      // stops when its index passes the end.
      for (size_t i; (i = next++) < stale.size();) _MakeOne(stale[i]->first, stale[i]->second);
    };
    // From one to four threads; the machine may report 0 when it cannot tell.
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // All workers finish before the first error is rethrown below. One that fails stops, while the
    // others work through the rest of the list.
    for (auto& worker : workers) worker.wait();
    for (auto& worker : workers) worker.get();
    return static_cast<int>(stale.size());
  }

  // The try covers the whole body, so that a runtime error from making or writing names the file
  // it concerns. Other kinds of exception pass unchanged.
  void _MakeOne(const std::string& path, const Output& output) const try {
    WriteFile(folder_ / path, output.make());
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: error: {}", path, error.what()));
  }

  const Sources& sources_;
  const fs::path folder_, stamps_path_;
  // A changed builder may paint anything differently.
  const uint64_t version_ = Hash(ReadFile("/proc/self/exe"));
  Outputs files_, archives_;
  std::list<Animation> translated_;  // Which the plans of their files refer to.
  std::string captions_, new_stamps_;
  std::set<std::string> old_stamps_;
};

}  // namespace

// Returns how many files and archives were made, 0 when all was up to date. `sources` is needed
// only during the call.
int BuildPack(const Sources& sources, const std::string& folder) {
  return Builder(sources, folder).Build();
}

}  // namespace pack
