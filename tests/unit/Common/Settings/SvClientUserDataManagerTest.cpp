#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/SvLocalizationManager.h"
#include "support/ResourceTest.h"

namespace {

using testing::HasSubstr;

class ClientSettingsTest : public support::ResourceTest {
 protected:
  static std::string WithLength(const std::string& json, std::size_t length_size = 4) {
    std::string bytes(length_size, '\0');
    bytes[0] = static_cast<char>(json.size());
    bytes[1] = static_cast<char>(json.size() >> 8);
    return bytes + json;
  }

  const std::string file_ = Writable("data.cud");
  const std::string copy_ = Writable("data.last-good.cud");
};

TEST_F(ClientSettingsTest, AFreshInstallWritesEveryKeyInOrderAndIsReportedOnce) {
  SetDeviceLocale("fr_FR");
  std::vector<std::string> created;
  for (int launch = 0; launch < 2; ++launch) {
    const SvClientUserDataManager settings(
        [&](const std::string& code) { created.push_back(code); });
  }
  EXPECT_THAT(created, testing::ElementsAre("FR"));

  std::string json =
      R"({"Client_Info_Version":"1","Client_Resource_Version":"0","Client_Simple_Mode":"false",)"
      R"("Client_BgmOn":"true","Client_SeOn":"true","Client_FileUpdatedList":"",)"
      R"("Client_CBT":"false","Client_IntroMovie":"true","Client_ExperienceBattleSkip":"false",)"
      R"("Client_ExperienceLandSkip":"false","Clinet_ShowBattleMessage":"true",)"
      R"("Clinet_PersuadeAlarm":"true","Clinet_DevAlarm":"true","Client_ChatTail":"",)"
      R"("Client_ChatChannel":"","Client_CountryCode":"FR","Client_Use_User_Step":"true",)"
      R"("Client_User_Game_Step":"START","Client_User_Tutorial_Step":"",)"
      R"("Client_QMV_Provider":"false","Client_QMV_LoginType":"",)"
      R"("Client_UpdateFile_LightVersion":"true","Client_QmvIosLoginNormal":"false",)"
      R"("Client_ServerAddr":"","Client_MSpecialItem":"0","Client_DSpecialItem":"0")";
  for (int i = 0; i < 10; ++i) json += ",\"Client_AppleTreePos" + std::to_string(i) + "\":\"0\"";
  EXPECT_EQ(Read(file_), WithLength(json + "}"));
}

TEST_F(ClientSettingsTest, ChangesSurviveARestart) {
  SvClientUserData saved;
  {
    SvClientUserDataManager settings;
    EXPECT_TRUE(settings.Change([](SvClientUserData& data) {
      data.chat_tail = "a \"quoted\" \\ 글\n";
      data.bgm_on = false;
      data.apple_tree_pos[9] = -7;
    }));
    saved = settings.data();
  }
  EXPECT_EQ(SvClientUserDataManager().data(), saved);
}

TEST_F(ClientSettingsTest, AnOldFileIsReadRepairedAndRewritten) {
  SetDeviceLocale("ko");
  for (const std::size_t length_size : {4, 8}) {
    Write(file_, WithLength(R"({"Client_Info_Version":"-3","Client_Resource_Version":"12x",)"
                            R"("Client_CBT":"1","Client_Simple_Mode":"TRUE","Client_SeOn":"True",)"
                            R"("Client_BgmOn":false,"Client_CountryCode":"fr"})",
                            length_size) +
                     "beyond the length");
    const SvClientUserData expected{.info_version = 0,
                                    .resource_version = 12,
                                    .simple_mode = true,
                                    .se_on = false,
                                    .cbt = true,
                                    .country_code = "KR"};
    EXPECT_EQ(SvClientUserDataManager().data(), expected);
    EXPECT_EQ(Read(file_), EncodeClientUserData(expected));
  }
}

TEST_F(ClientSettingsTest, ADamagedFileWithoutAGoodCopyCountsAsAFreshInstall) {
  const std::string whole = EncodeClientUserData({.resource_version = 5});
  const SvClientUserData fresh{.country_code = "EN", .use_user_step = true};
  for (const std::string& bytes :
       {std::string(), whole.substr(0, 4), std::string("abcdef"), whole.substr(0, whole.size() - 1),
        WithLength("[1]", 8), "\xFF\xFF\xFF\xFF{\"a\":" + std::string(500000, '[')}) {
    Write(file_, bytes);
    Write(copy_, bytes.substr(0, 3));
    EXPECT_EQ(SvClientUserDataManager().data(), fresh);
    EXPECT_EQ(Read(file_), EncodeClientUserData(fresh));
  }
}

TEST_F(ClientSettingsTest, ADamagedFileGivesWhatTheLastSaveLeft) {
  const SvClientUserData saved{.resource_version = 7,
                               .file_updated_list = "7/p1.zip#$#",
                               .country_code = "EN",
                               .server_addr = "127.0.0.1:9000"};
  const std::string whole = EncodeClientUserData(saved);
  for (const std::string& damage :
       {std::string(), whole.substr(0, whole.size() / 2), std::string("\x89PNG\r\n\xff\0x")}) {
    Write(file_, "");
    std::filesystem::remove(copy_);
    {
      SvClientUserDataManager settings;
      ASSERT_TRUE(settings.Change([&](SvClientUserData& data) { data = saved; }));
    }
    Write(file_, damage);
    std::vector<std::string> created;
    EXPECT_EQ(
        SvClientUserDataManager([&](const std::string& code) { created.push_back(code); }).data(),
        saved);
    EXPECT_THAT(created, testing::IsEmpty());
  }
}

TEST_F(ClientSettingsTest, AChangeSavedInTheBackgroundIsThereAtOnceAndAfterARestart) {
  {
    SvClientUserDataManager settings;
    settings.ChangeInBackground([](SvClientUserData& data) { data.user_game_step = "LOGO"; });
    EXPECT_EQ(settings.data().user_game_step, "LOGO");
  }
  EXPECT_EQ(SvClientUserDataManager().data().user_game_step, "LOGO");
}

TEST_F(ClientSettingsTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
  SvClientUserDataManager settings;
  ASSERT_TRUE(settings.SaveClientData());  // A new install's defaults are otherwise saved apart.
  const std::string before = Read(file_);

  // As on a full disk: the write stops part of the way.
  rlimit usual{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
  const rlimit tight{.rlim_cur = 100, .rlim_max = usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> warnings;
  const engine::Log::Sink earlier =
      engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        earlier(level, line);
      });
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  const bool saved = settings.Change([](SvClientUserData& data) { data.cbt = true; });
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &usual), 0);
  engine::Log::SetSink(earlier);

  EXPECT_FALSE(saved);
  // A full disk is the world's doing, not an assertion of the program's.
  EXPECT_EQ(TakeErrors(), "");
  EXPECT_THAT(warnings, testing::ElementsAre("Cannot write " + file_ + ": File too large"));
  EXPECT_EQ(Read(file_), before);
  EXPECT_TRUE(settings.SaveClientData());
  EXPECT_THAT(Read(file_), HasSubstr(R"("Client_CBT":"true")"));
}

TEST_F(ClientSettingsTest, ChangesFromTwoThreadsAreAllKept) {
  SvClientUserDataManager settings;
  const auto append = [&] {
    for (int i = 0; i < 20; ++i) {
      settings.Change([](SvClientUserData& data) { data.file_updated_list += 'x'; });
    }
  };
  std::thread download(append);
  append();
  download.join();
  ASSERT_TRUE(settings.LoadClientData());
  EXPECT_EQ(settings.data().file_updated_list, std::string(40, 'x'));
}

TEST_F(ClientSettingsTest, TheDeviceLanguageChoosesTheCountry) {
  const std::pair<const char*, const char*> kCases[] = {{"ko", "KR"}, {"pt_BR", "PT"}, {"ar", "AE"},
                                                        {"de", "DE"}, {"it", "IT"},    {"ja", "EN"},
                                                        {"zh", "EN"}, {"nl", "EN"}};
  for (const auto& [locale, country] : kCases) {
    SetDeviceLocale(locale);
    EXPECT_STREQ(COUNTRY_CODE2String(SvLocalizationManager::GetDeviceCountryCode()), country);
  }
}

}  // namespace
