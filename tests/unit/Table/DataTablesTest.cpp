/*
 * Covers how the game's data tables are read from scrambled CSV files, and whether the tables of
 * the placeholder pack agree with each other. The first tests write tiny tables into a temporary
 * packaged root and check what happens to repeated keys, missing or damaged files, short rows and
 * absent pictures. The later ones switch to the pack and go through the loader, which owns the
 * table singletons: they exist from its creation or CreateTables until it is destroyed. Errors
 * reach a test by two ways, the log that TakeErrors empties and a recorder that collects only once
 * it is on.
 */
#include "Common/Settings/SvPathGetter.h"
#include "Common/Sound/SoundNames.h"
#include "Table/BattleActionTable.h"
#include "Table/BattleBonusEffectTable.h"
#include "Table/BattleFXTable.h"
#include "Table/BattleWallImageTable.h"
#include "Table/ChatChannelTable.h"
#include "Table/CommonTextTable.h"
#include "Table/HeroBeadTable.h"
#include "Table/HeroWikiTable.h"
#include "Table/SkillEffectTable.h"
#include "Table/StatusEffectTypeTable.h"
#include "Table/SvTableLoader.h"
#include "Table/TableErrRecoder.h"
#include "Table/UnitTable.h"
#include "engine/platform/FileSystem.h"
#include "support/LogWatch.h"
#include "support/ResourceTest.h"

namespace {

using testing::HasSubstr;

class DataTablesTest : public support::ResourceTest {
 protected:
  // Puts the placeholder pack, whole, in place of the empty packaged root.
  void UseThePack() {
    const std::string pack = support::BuildDirectory() + "/pack/";
    // The writable root stays the test's own, so a test can lay a changed table over the pack
    // without touching the pack.
    engine::FileSystem::SetRoots(pack + "packaged", Writable());
    paths_.ResetPaths();
    paths_.AddResourcePath(pack + "download/");
  }

  SvPathGetter paths_;
};

TEST_F(DataTablesTest, TheFirstRowOfAKeyWinsAndTheRestAreReported) {
  const std::string file = Packaged("Table/UnitTable.csv");
  WriteTable(file, "Id,Icon,Skill,\nB,icon_Monk,S1,\nB,icon_Sniper,S2,\nA,icon_misspelt,-,\n");
  TableErrRecoder recorder;
  const UnitTable units;
  // The repeat is logged in any case, but the recorder has not been switched on yet and so its
  // report stays empty.
  EXPECT_THAT(TakeErrors(), HasSubstr("UnitTable Data Err"));
  EXPECT_EQ(recorder.report(), "");

  EXPECT_EQ(units.size(), 2u);
  EXPECT_THAT(*units.GetUnitInfo("B"), testing::FieldsAre("B", UnitIconKind::icon_Monk, "S1"));
  // An unknown icon name falls back to icon_Archer, and a dash in the skill column reads as empty.
  EXPECT_THAT(*units.GetUnitInfo("A"), testing::FieldsAre("A", UnitIconKind::icon_Archer, ""));
  EXPECT_EQ(units.GetUnitInfo("Id"), nullptr);
  // Keys are case-sensitive, so "a" is not found and the first row of the file stands in. That is
  // B, although A would come first by key.
  EXPECT_EQ(units.GetUnitInfoSafe("a"), units.GetUnitInfo("B"));

  recorder.On();
  const UnitTable again;
  TakeErrors();
  recorder.Print();
  EXPECT_EQ(Read(Writable("Table_Dev/Table_Err.report")), file + " : [REPEATITION_ID] B\n");
}

TEST_F(DataTablesTest, AMissingFileIsAnEmptyTable) {
  // With no rows there is no first row to stand in, so even the Safe lookup can return null and
  // callers must check it.
  EXPECT_EQ(UnitTable().GetUnitInfoSafe("A"), nullptr);
  const CommonTextTable texts;
  EXPECT_THAT(TakeErrors(), HasSubstr("openFile( ) : buffer Err."));
  EXPECT_EQ(texts.GetDesc("OK"), nullptr);
  // A text that is not found shows its own key, and the key is logged.
  EXPECT_EQ(CommonText("OK"), "OK");
  EXPECT_THAT(TakeErrors(), HasSubstr("OK"));
}

TEST_F(DataTablesTest, ADamagedFileIsLoggedAndKeepsItsWholeCells) {
  const support::LogWatch log;
  const std::string file = Packaged("Table/UnitTable.csv");
  // The file breaks off inside B's icon. A cell without a comma after it does not count, so B
  // keeps its key and gets the default icon, and the file is not called damaged.
  WriteTable(file, "Id,Icon,Skill,\r\nA,icon_Monk,S1,\r\nB,icon_Sni");
  EXPECT_EQ(UnitTable().rows().at(1).icon, UnitIconKind::icon_Archer);
  EXPECT_FALSE(log.Has("damaged"));

  // A file that cannot be unscrambled is refused whole, even though its text would parse.
  Write(file, "Id,Icon,Skill,\nA,icon_Monk,S1,\n");  // Not scrambled.
  EXPECT_EQ(UnitTable().size(), 0u);
  EXPECT_TRUE(log.Has("Table/UnitTable.csv is damaged"));
}

TEST_F(DataTablesTest, ShortAndOddRowsGetTheirColumnsDefaults) {
  // The misspelt step and the columns that the row does not have both end up as None, so only the
  // first step acts.
  WriteTable(Packaged("Table/BattleActionTable.csv"), "h,\nA,DEFAULT_ATTACK,typo,\n");
  const auto steps = BattleActionTable().rows().at(0).steps;
  EXPECT_EQ(steps[0], BattleActionType::DEFAULT_ATTACK);
  EXPECT_THAT(std::span(steps).subspan(1), testing::Each(BattleActionType::None));

  WriteTable(Packaged("Table/Wiki/HeroWikiTable.csv"), "h,\nA,HERO_WIKI_RARE,A,\n");
  // The sources' columns are missing from the whole file, and a missing flag here means true.
  EXPECT_THAT(HeroWikiTable().rows().at(0).sources, testing::Each(true));

  // One column holds either a number or the word for a passive skill: 7 gives number 7 and Active,
  // while Passive gives -1 and Passive.
  WriteTable(Packaged("Table/SkillEffectTable.csv"),
             "h,\nA,,,,,,,,hit,,,7,\nB,,,,,,,,,,,Passive,\n");
  const SkillEffectTable skills;
  const SkillEffectInfo& numbered = skills.rows().at(0);
  const SkillEffectInfo& passive = skills.rows().at(1);
  EXPECT_EQ(numbered.hit_fx, "hit");
  EXPECT_EQ(std::pair(numbered.number, numbered.kind), std::pair(7, SkillKind::Active));
  EXPECT_EQ(std::pair(passive.number, passive.kind), std::pair(-1, SkillKind::Passive));

  // Both ends of a range belong to it. 5 lies in both rows and goes to the one written first, z,
  // not to the first by key; 0 lies in neither and gets the default picture.
  WriteTable(Packaged("Table/Battle/BattleWallImageTable.csv"), "h,\nz,1,5,low,\na,5,9,high,\n");
  const BattleWallImageTable walls;
  EXPECT_EQ(walls.GetImageFor(5), "low");
  EXPECT_EQ(walls.GetImageFor(9), "high");
  EXPECT_EQ(walls.GetImageFor(0), "Battle/shild_00.png");
}

TEST_F(DataTablesTest, TheFileCheckListsTheFilesThatDoNotExist) {
  const std::string file = Packaged("Table/BattleFxTable.csv");
  Write(Packaged("here.png"));
  WriteTable(file, "h,\nA,PROJECTILE,here.png,\nB,PROJECTILE,,gone.png,\n");
  const BattleFXTable unchecked;
  EXPECT_EQ(Read(Writable("Table_Dev/BattleFxTable.Err")), "(no file)");
  const BattleFXTable checked(FileCheck::On);
  EXPECT_EQ(Read(Writable("Table_Dev/BattleFxTable.Err")),
            "\n\n<< FILE : " + file +
                "  >>\n"
                " [ Line : 2 ]  [ Param : Param2 ]  [ Cant not Find File : gone.png ] \n");
}

// Stands for a table that the loader does not know by itself; it is handed over through LifetimeOf
// and then made and destroyed with the others.
struct GuestTable : Sv::Singleton<GuestTable> {};

TEST_F(DataTablesTest, TheLoaderReadsATableAgainOnlyOnAReset) {
  UseThePack();
  {
    SvTableLoader loader(SvTableLoader::LifetimeOf<GuestTable>());
    // The common texts are there as soon as the loader is, while the unit table has to wait for
    // CreateTables.
    EXPECT_EQ(CommonText("CANCLE"), "Cancel");
    EXPECT_EQ(UnitTable::Get(), nullptr);

    WriteTable(Writable("Table/Text/CommonTextTable.csv"), "h,\nCANCLE,Annuler,\n");
    // Neither call picks up the new file: CreateTables leaves the texts already read alone, and
    // AutoReset does nothing without a request.
    loader.CreateTables();
    loader.AutoReset();
    EXPECT_NE(GuestTable::Get(), nullptr);
    EXPECT_EQ(CommonText("CANCLE"), "Cancel");

    loader.RequestReset();
    loader.AutoReset();
    EXPECT_EQ(CommonText("CANCLE"), "Annuler");

    WriteTable(Writable("Table/Text/CommonTextTable.csv"), "h,\n");
    // The earlier request was used up by one reset, so the emptied file is not read and the old
    // text stays.
    loader.AutoReset();
    EXPECT_EQ(CommonText("CANCLE"), "Annuler");
  }
  EXPECT_EQ(CommonTextTable::Get(), nullptr);
  EXPECT_EQ(GuestTable::Get(), nullptr);
}

// An empty key means that nothing is named and passes. The table's singleton must exist, so the
// loader has to have created the tables first.
template <typename Table>
void ExpectRows(std::initializer_list<std::string> keys) {
  for (const std::string& key : keys) {
    EXPECT_TRUE(key.empty() || Table::Get()->Find(key)) << key << " in " << Table::Get()->path();
  }
}

TEST_F(DataTablesTest, EverythingThatThePacksTablesNameExists) {
  UseThePack();
  SvTableLoader loader;
  loader.CreateTables();
  const auto expect_files = [&](std::initializer_list<std::string> names) {
    for (const std::string& name : names) EXPECT_TRUE(name.empty() || paths_.IsFile(name)) << name;
  };
  // Sounds are named without an extension, and either format will do.
  const auto expect_sound = [&](std::string_view name) {
    EXPECT_TRUE(name.empty() || !paths_.FindFile(name, {".ogg", ".wav"}).empty()) << name;
  };

  ExpectRows<SkillEffectTable>({std::string(SkillEffectTable::kDefaultSkill)});
  for (const auto& unit : UnitTable::Get()->rows())
    ExpectRows<SkillEffectTable>({unit.attack_skill});
  for (const auto& skill : SkillEffectTable::Get()->rows()) {
    ExpectRows<BattleActionTable>(
        {skill.cast_action, skill.skill_action, skill.run_action, skill.hit_action});
    ExpectRows<BattleFXTable>({skill.cast_fx, skill.skill_fx, skill.run_fx, skill.hit_fx});
  }
  for (const auto& bonus : BattleBonusEffectTable::Get()->rows())
    ExpectRows<BattleFXTable>({bonus.fx});
  for (const auto& status : StatusEffectTypeTable::Get()->rows()) {
    ExpectRows<BattleFXTable>({status.new_fx, status.remains_fx, status.run_fx, status.loop_fx});
    expect_files({status.icon_path});
  }
  for (const auto& fx : BattleFXTable::Get()->rows()) {
    EXPECT_NE(fx.type, BattleFxType::None) << fx.key;
    expect_files({fx.params[0], fx.params[1], fx.params[2], fx.params[3]});
    expect_sound(fx.sound);
  }
  for (const auto& wall : BattleWallImageTable::Get()->rows()) expect_files({wall.image});
  for (const auto& channel : ChatChannelTable::Get()->rows()) {
    expect_files({channel.first_image, channel.second_image});
  }
  for (const auto& bead : HeroBeadTable::Get()->rows()) {
    // A bead's parents are beads themselves, so they are looked up in the same table.
    ExpectRows<HeroBeadTable>({bead.parents[0], bead.parents[1], bead.parents[2]});
    // The master book's cards carry their grade in their ids, and have pictures of their own.
    EXPECT_NE(paths_.GetCardFileName_Thumb(bead.card_id, {}), kNotFoundImage) << bead.card_id;
    EXPECT_NE(paths_.GetCardFileName_Mid(bead.card_id, {}), kNotFoundImage) << bead.card_id;
  }
  for (const std::string_view name : MusicNames()) expect_sound(name);
  for (const std::string_view name : EffectNames()) expect_sound(name);
}

}  // namespace
