/*
 * Reads the set of trigger tables that make up an episode and checks the references between them.
 * The constructor writes an episode without faults, and a test then overwrites single tables to
 * break or change it before reading. The holder keeps an episode once it is read, so files must be
 * written before the first ReadTables. The cross check collects its findings in a recorder, whose
 * whole report is compared as text.
 */
#include "Common/Settings/SvPathGetter.h"
#include "Table/TableErrRecoder.h"
#include "Table/Trigger/TriggerTableErrFinder.h"
#include "Table/Trigger/TriggerTableHolder.h"
#include "support/ResourceTest.h"

namespace {

class TriggerTablesTest : public support::ResourceTest {
 protected:
  // A sound episode called "ep", whose tables the tests overwrite.
  TriggerTablesTest() {
    Write(Packaged("art.png"));
    // A trigger's condition can be a row of the condition table or the tag of another trigger: t2
    // waits for tag1, which t1 carries.
    Rows("", "t1,start,,,talk,,,tag1,\nt2,tag1,,,,,,,\n");
    Rows("Condition", "start,CheckStartChapter,c1,\nscene,CheckScene,CITYINFO,\n");
    Rows("Action", "talk,Talk,l1,\nfocus,FocusUp,CITY_BTN,\nintro,StartIntro,i1,\n");
    Rows("Window", "c1,art.png,,Title,Short,Long,\n");
    Rows("IntroWindow", "i1,art.png,,,,\n");
    Rows("MissionIcon", "c1,art.png,,c1,\n");
    // The second line has an unknown side and a negative scale on purpose; they read as Left and
    // 1.
    Rows("Talk", "l1,Right,,art.png,0.5,Ann,,,l2,Hello,\nl2,typo,,,-2,,,,,Bye,\n");
  }

  // An empty name gives the episode's main table, ep_TriggerTable.csv.
  void Rows(const std::string& table, const std::string& rows) {
    WriteTable(Packaged("Table/Trigger/ep_Trigger" + table + "Table.csv"), "header,\n" + rows);
  }

  std::string CrossCheck() {
    TableErrRecoder recorder;
    // Switched on before the tables are read, so that complaints from the reading land in the same
    // report as those of the check.
    recorder.On();
    holder_.ReadTables("ep");
    TriggerTableErrFinder().Run("ep");
    return recorder.report();
  }

  SvPathGetter paths_;
  TriggerTableHolder holder_;
};

TEST_F(TriggerTablesTest, AnEpisodeIsReadOnce) {
  EXPECT_EQ(holder_.GetTriggerTable("ep"), nullptr);
  holder_.ReadTables("ep");
  // Written after the first read and therefore ignored: the two rows from the constructor remain.
  Rows("", "t3,,,,,,,,\n");
  holder_.ReadTables("ep");

  const TriggerTableBase& triggers = *holder_.GetTriggerTable("ep");
  ASSERT_EQ(triggers.size(), 2u);
  EXPECT_THAT(*triggers.GetTriggerInfo("t1"),
              testing::FieldsAre("t1", testing::ElementsAre("start", "", ""),
                                 testing::ElementsAre("talk", "", ""), "tag1"));
}

TEST_F(TriggerTablesTest, DialogueLinesGetDefaultsAndRepeatsAreDroppedQuietly) {
  TriggerTalkTable talks;
  talks.Read("ep");
  WriteTable(Packaged("more.csv"), "header,\nl1,,,,,,,,,Again,\nl3,,,,,,,,,New,\n");
  // Adds to the lines already read. The first l1 keeps its text, and l3 is new.
  talks.ReadByPath("more.csv");

  const auto summary = [&](const char* id) {
    const TalkInfo& line = *talks.GetTalkInfo(id);
    return std::tuple(line.side, line.scale, line.next_id, line.text);
  };
  EXPECT_EQ(summary("l1"), std::tuple(SvDirection::Right, 0.5f, "l2", "Hello"));
  EXPECT_EQ(summary("l2"), std::tuple(SvDirection::Left, 1.f, "", "Bye"));
  EXPECT_EQ(summary("l3"), std::tuple(SvDirection::Left, 1.f, "", "New"));
}

TEST_F(TriggerTablesTest, ASoundEpisodePassesTheCrossCheck) { EXPECT_EQ(CrossCheck(), ""); }

TEST_F(TriggerTablesTest, TheCrossCheckNamesEveryBrokenReference) {
  // CheckStart is neither a tag nor a condition, so this one cell gives two lines in the report.
  Rows("", "t1,CheckStart,,,gone,,,,\n");
  // Row b's unknown type yields no line, since its parameter is then not looked up.
  Rows("Condition", "a,CheckOBJ,NO_BTN,\nb,typo,anything,\n");
  // CITYINFO is accepted by CheckScene in the sound episode but not as the target of ChangeScene.
  // EndChapter needs c2 in both the icon and the window table, hence two lines.
  Rows("Action", "a,ChangeScene,CITYINFO,\nb,EndChapter,c2,\n");
  Rows("Talk", "l1,,,#THIS#,,,,,,,\n");
  EXPECT_EQ(
      CrossCheck(),
      R"(ep_TriggerTable.csv : [CANT_FIND_PARAM] ep_TriggerTable.csv 에서 CheckStart [TagId]를 찾을 수가 없습니다.
ep_TriggerTable.csv : [CANT_FIND_ID] ep_TriggerActionTable.csv 에서 gone [ActionID]를 찾을 수가 없습니다.
ep_TriggerTable.csv : [CANT_FIND_ID] ep_TriggerConditionTable.csv 에서 CheckStart [ConditionID]를 찾을 수가 없습니다.
ep_TriggerConditionTable.csv : [CANT_FIND_PARAM] NO_BTN [TriggerObjId]를 찾을 수가 없습니다..
ep_TriggerActionTable.csv : [CANT_FIND_PARAM] CITYINFO [SceneId] 를 찾을 수 없습니다.
ep_TriggerActionTable.csv : [CANT_FIND_ID] ep_TriggerMissionIconTable.csv 에서 c2 [TriggerIconId]를 찾을 수가 없습니다.
ep_TriggerActionTable.csv : [CANT_FIND_ID] ep_TriggerWindowTable.csv 에서 c2 [TriggerWindowId]를 찾을 수가 없습니다.
ep_TriggerTalkTable.csv : [CANT_FIND_PARAM] #THIS# [File] 을 찾을 수가 없습니다.
)");
}

}  // namespace
