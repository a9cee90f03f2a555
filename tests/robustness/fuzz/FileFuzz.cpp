// The readers that need no screen.
#include <filesystem>
#include <fstream>
#include <map>

#include "Common/Settings/LocalizedTextFile.h"
#include "Common/Settings/SvClientUserData.h"
#include "Common/Util/ListConverters.h"
#include "Common/Util/StringFormat.h"
#include "Table/BattleActionTable.h"
#include "Table/BattleBonusEffectTable.h"
#include "Table/BattleFXTable.h"
#include "Table/BattleWallImageTable.h"
#include "Table/ChatChannelTable.h"
#include "Table/CommonTextTable.h"
#include "Table/HeroBeadTable.h"
#include "Table/HeroWikiTable.h"
#include "Table/PrologueTable.h"
#include "Table/SkillEffectTable.h"
#include "Table/SkillTextTable.h"
#include "Table/StatusEffectTypeTable.h"
#include "Table/Trigger/TriggerTableHolder.h"
#include "Table/UnitTable.h"
#include "Update/UrlFileInfo.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/ZipExtractor.h"
#include "robustness/fuzz/Fuzz.h"
#include "support/ResourceTest.h"
#include "support/Zip.h"

namespace {

namespace fs = std::filesystem;

using FileFuzz = support::ResourceTest;

// Adds the amount to each byte, wrapping round at 256, so the opposite amount gives the first text
// back: 250 shifted by 10 is 4, and 4 shifted by -10 is 250 again.
std::string Shifted(std::string_view bytes, int amount) {
  std::string shifted(bytes);
  for (char& byte : shifted) byte = static_cast<char>(byte + amount);
  return shifted;
}

template <class... Records>
void ReadRowAs(const TableRow& row) {
  (Records::FromRow(row), ...);
}

// The inputs are plain text, which is easier to mutate, and are scrambled on the way in.
TEST_F(FileFuzz, Table) {
  fuzz::Seeds seeds = fuzz::PackFiles({".csv"});
  // The pack's tables are stored scrambled. Adding the constant makes them readable, and
  // subtracting it in the target restores the form that Load takes.
  for (std::string& seed : seeds) seed = Shifted(seed, SvCSVFile::kScrambleConstant);

  fuzz::Run(seeds, [](std::string_view text) {
    SvCSVFile file;
    file.Load(Shifted(text, -SvCSVFile::kScrambleConstant));
    for (int row = 0; row < file.row_count(); ++row) {
      // A row is read as each type, whichever table it came from, so a reader also meets columns
      // laid out for another table.
      ReadRowAs<BattleActionInfo, BattleBonusEffectInfo, BattleFxInfo, BattleWallImageInfo,
                ChatChannelInfo, CommonTextInfo, HeroBeadInfo, HeroWikiInfo, PrologueInfo,
                SkillEffectInfo, SkillTextInfo, StatusEffectTypeInfo, UnitInfo, TalkInfo,
                TriggerActionInfo, TriggerConditionInfo, TriggerInfo, TriggerIntroWindowInfo,
                TriggerMissionIconInfo, TriggerWindowInfo>({file, row});
    }
  });
}

TEST_F(FileFuzz, Texts) {
  fuzz::Run(fuzz::PackFiles({".dst"}), [](std::string_view bytes) { ParseLocalizedTexts(bytes); });
}

TEST_F(FileFuzz, Settings) {
  const SvClientUserData used{.resource_version = 7,
                              .file_updated_list = "a.zip#$#b.zip#$#",
                              .chat_tail = "\"말\"\n",
                              .country_code = "KO"};
  fuzz::Run({EncodeClientUserData({}), EncodeClientUserData(used)}, [](std::string_view bytes) {
    const std::optional<DecodedClientUserData> read = DecodeClientUserData(bytes);
    if (!read) return;
    UpdatedFileDataConverter list;
    list.SetConvertData(read->data.file_updated_list);
    list.GetData();

    // Whatever was read survives the next save.
    const auto again = DecodeClientUserData(EncodeClientUserData(read->data));
    // The first read may be incomplete and still pass; the copy encoded from it must be complete
    // and hold equal data.
    EXPECT_TRUE(again && again->complete && again->data == read->data);
  });
}

// Asks a value for each type, whatever it holds, then does the same for its items, so the
// recursion goes as deep as the input nests.
void ReadEveryWay(const engine::PropertyList& value) {
  value.AsInt();
  value.AsFloat();
  value.AsBool();
  value.AsFloats();
  for (const engine::PropertyList& item : value.GetItems()) ReadEveryWay(item);
}

TEST_F(FileFuzz, PropertyList) {
  fuzz::Run(fuzz::PackFiles({".plist"}), [](std::string_view bytes) {
    if (const auto list = engine::PropertyList::Parse(bytes)) ReadEveryWay(*list);
  });
}

TEST_F(FileFuzz, Zip) {
  const std::string archive = Packaged("input.zip");
  fs::create_directories(Packaged());
  fuzz::Seeds seeds;
  for (const int method : {0, Z_DEFLATED}) {
    for (const char* name : {"a/b.png", "a\\.\\b/", "./.a/.b", "../b"}) {
      support::WriteZip(archive, {{"first", std::string(100, '1')}, {name, "2"}}, method);
      seeds.push_back(Read(archive));
    }
  }

  // Unpacked one folder down, so that a name that climbs out, or an absolute one, lands where it
  // is seen: everything but that folder must stay as it was.
  const fs::path everything = fs::path(Writable()).parent_path().parent_path();
  const fs::path inside = Writable("scratch/inside");
  // Maps each path to its size and time of writing. Folders get a fixed pair, so for them only
  // appearing or vanishing shows.
  const auto look = [&] {
    std::map<fs::path, std::pair<uintmax_t, fs::file_time_type>> files;
    for (auto entry = fs::recursive_directory_iterator(everything);
         entry != fs::recursive_directory_iterator(); ++entry) {
      // Both checks are needed: this one keeps the walk out of the folder, the next leaves out the
      // folder's own entry and the archive, which the target rewrites for each input.
      if (entry->path() == inside) entry.disable_recursion_pending();
      if (entry->path() == inside || entry->path() == archive) continue;
      // A folder's own time changes as the one inside is made again.
      files[entry->path()] = entry->is_regular_file()
                                 ? std::pair(entry->file_size(), entry->last_write_time())
                                 : std::pair(uintmax_t{0}, fs::file_time_type());
    }
    return files;
  };
  fs::create_directories(inside);
  // Taken once the folder exists, because making it also makes "scratch", which would otherwise
  // count as a change.
  const auto before = look();
  fuzz::Run(seeds, [&](std::string_view bytes) {
    // The stream is a temporary, so it is closed, and its bytes are written out, before the
    // extractor opens the archive.
    std::ofstream(archive) << bytes;
    // Refusing an archive is as good as unpacking it, so the result is ignored and the files
    // decide. An entry "../b" written just as named would become "scratch/b" and fail the
    // comparison.
    std::ignore = engine::ExtractZip(archive, inside);
    fs::remove_all(inside);
    fs::create_directory(inside);
    EXPECT_TRUE(look() == before);
  });
}

// The name that an archive is stored under comes from the end of its web address.
TEST_F(FileFuzz, ArchiveName) {
  const fs::path folder = fs::path(Writable()) / "downloads";
  const fuzz::Seeds seeds = {"https://cdn.example.com/res/a1.zip",
                             "http://h/a\\b.zip",
                             "http://h/..",
                             "http://h/data.cud",
                             "http://h/C:x.zip",
                             "http://h/secret.key",
                             "http://h/%2e%2e",
                             "plain.zip"};
  fuzz::Run(seeds, [&](std::string_view bytes) {
    const URL_FILE_INFO file = URL_FILE_INFO::At(std::string(bytes));
    if (!file.HasUsableName()) return;
    // Joining with an absolute name drops the folder, and normalizing resolves dots without
    // looking at the disk, so a name of ".." gives a parent other than "downloads".
    const fs::path stored = (folder / file.name).lexically_normal();
    EXPECT_EQ(stored.parent_path(), folder) << file.name;
    const std::vector<std::string_view> own_files = {
        profile_files::kClientData, profile_files::kClientDataLastGood, profile_files::kAccessKey,
        profile_files::kSecretKey, engine::StoredSettings::kFileName};
    EXPECT_THAT(own_files, testing::Not(testing::Contains(stored.filename().string())));
  });
}

TEST_F(FileFuzz, Format) {
  fuzz::Seeds seeds = {"%d %s %5.2f %lld %u %c %%", "%2$s %1$-08d", "%*d %.*s", "%n %p %a %#x %"};
  for (const std::string& file : fuzz::PackFiles({".dst"})) {
    for (const auto& [key, text] : ParseLocalizedTexts(file)) {
      if (text.find('%') != text.npos) seeds.push_back(text);
    }
  }
  // Inputs are numbered and picked by position, so sorting keeps them the same in each run,
  // whatever order the parsed texts come in.
  std::ranges::sort(seeds);

  fuzz::Run(seeds, [](std::string_view format) {
    // Four characters with no zero after them: code that took the view for a C string would read
    // past the block.
    const std::vector<char> unterminated(4, 'x');
    const std::string_view word(unterminated.data(), unterminated.size());
    // The first call starts with a number and the second with text, so a directive can meet an
    // argument of the wrong kind. The limit is for both together: five bytes of format may give up
    // to 2500, which leaves room for -1e300 with its 301 digits, and an empty format must give
    // nothing.
    const size_t length = StringFormat(format, INT32_MIN, word, 1.5, INT64_MIN, UINT32_MAX).size() +
                          StringFormat(format, word, "말", 0, -1e300).size();
    // No directive may blow the text up.
    EXPECT_LE(length, format.size() * 500);
  });
}

}  // namespace
