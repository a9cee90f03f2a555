/*
 * Defines, for each enumeration of the header, a list of names and the functions that convert
 * between name and value. The macro builds one table per list, in which a name's position has to
 * equal its enumerator's number. Both directions go through that table and hand it the caller's
 * fallback; the plain 2String form hands it null. The compiler compares only the number of names,
 * not their order or spelling, so a new value needs its name at the same position here as in the
 * header.
 */
#include "Common/Util/NamedEnums.h"

#include <iterator>

// `last` is the last value that has a name; it keeps each list in step with its enumeration.
#define SV_NAME_TABLE(Name, names, last)                                                           \
  static_assert(std::size(names) == static_cast<int>(Name::last) + 1);                             \
  static StringIdTable g_##Name##Table(names, #Name);                                              \
  const StringIdTable& Get##Name##StringIdConv() { return g_##Name##Table; }                       \
  Name::Enum String2##Name##Safe(std::string_view name, Name::Enum fallback) {                     \
    return Name::Enum{Get##Name##StringIdConv().String2IntSafe(name, static_cast<int>(fallback))}; \
  }                                                                                                \
  const char* Name##2String(Name::Enum value) { return Name##2StringSafe(value, nullptr); }        \
  const char* Name##2StringSafe(Name::Enum value, const char* fallback) {                          \
    return Get##Name##StringIdConv().Int2StringSafe(static_cast<int>(value), fallback);            \
  }

// Numbers follow position, not the digits in the names: Level2 is 0, Level8 is 1 and Level21 is 2.
// A lord level must not be cast straight to this type.
constexpr const char* szADX_LEVEL_NAME[] = {"Level2", "Level8", "Level21"};
// Produces String2ADX_LEVEL_NAMESafe, ADX_LEVEL_NAME2String and their companions, which a text
// search will not find written out. No semicolon follows, as the expansion ends with a function
// body.
SV_NAME_TABLE(ADX_LEVEL_NAME, szADX_LEVEL_NAME, Level21)

constexpr const char* szBattleActionType[] = {"ACTION_TEST1", "DEFAULT_ATTACK"};
// The last argument is DEFAULT_ATTACK, not None, because None has no string. Its number, 2, equals
// the size of the list and so lies just past the last name.
SV_NAME_TABLE(BattleActionType, szBattleActionType, DEFAULT_ATTACK)

constexpr const char* szBattleFxType[] = {"PROJECTILE",        "SHAKE_COMBACK",  "ONLY_EFFECT",
                                          "OTHER_TEAM_EFFECT", "MY_TEAM_EFFECT", "CENTER_EFFECT",
                                          "WORLDBOSS"};
// WORLDBOSS is 6, so seven names are expected. None is 7; passed as the fallback, it keeps an
// unmatched cell distinct from PROJECTILE, which is 0.
SV_NAME_TABLE(BattleFxType, szBattleFxType, WORLDBOSS)

constexpr const char* szDirection[] = {"Left", "Right", "Top", "Bottom", "Center"};
// Center is both the last name and the last enumerator. Without a None, a caller of
// String2SvDirectionSafe has to pick one of the five directions as its fallback.
SV_NAME_TABLE(SvDirection, szDirection, Center)

constexpr const char* szERR_TYPE[] = {"REPEATITION_ID", "CANT_FIND_ID", "CANT_FIND_PARAM"};
// The strings are not generated from the enumerators, so respelling REPEATITION_ID on one side
// alone would still compile and leave the two different.
SV_NAME_TABLE(ERR_TYPE, szERR_TYPE, CANT_FIND_PARAM)

constexpr const char* szCONTURY_CODE[] = {"KR", "EN", "FR", "DE", "IT", "PT",
                                          "ES", "AE", "RU", "TH", "ID"};
// ID is 10, for eleven codes. A twelfth appended to both lists stops the build, as 12 is not 10 +
// 1, until the last argument names the new value. One inserted in the middle would renumber the
// codes after it.
SV_NAME_TABLE(COUNTRY_CODE, szCONTURY_CODE, ID)

constexpr const char* szQMV_LOGIN_TYPE[] = {"GUEST", "GOOGLE", "FACEBOOK", "GAMECENTER"};
// GUEST is 0, so a zero-initialised value reads as a guest. No value stands for an unknown
// provider, so a fallback looks the same as a provider that was really named.
SV_NAME_TABLE(QMV_LOGIN_TYPE, szQMV_LOGIN_TYPE, GAMECENTER)

constexpr const char* szSkillKind[] = {"Passive", "Active"};
// Swapping these two strings would still pass the size check while exchanging the two kinds, so
// their order has to be compared with the header by eye.
SV_NAME_TABLE(SkillKind, szSkillKind, Active)

constexpr const char* szTriggerConditionFunction[] = {
    "CheckStart",      "CheckStartChapter", "CheckReadyChapter",   "CheckEndChapter",
    "CheckActionTag",  "CheckLordLvAbove",  "CheckScene",          "CheckOBJ",
    "CheckHire",       "CheckEndQuest",     "CheckCoastFieldBoss", "CheckBattleWallEffect",
    "CheckBattleTurn", "IsNotSaveTag",      "ForceFalse",          "IsNotSaveTag_IsAcivateChapter"};
// Sixteen names, 0 to 15, with None as 16. Some names begin with another whole name, as
// CheckStartChapter does with CheckStart, so a match on the beginning alone would not tell them
// apart.
SV_NAME_TABLE(TriggerConditionFunction, szTriggerConditionFunction, IsNotSaveTag_IsAcivateChapter)

constexpr const char* szTriggerActionFunction[] = {"Talk",
                                                   "ChangeScene",
                                                   "StartChapter",
                                                   "EndChapter",
                                                   "StartIntro",
                                                   "FocusUp",
                                                   "FocusDown",
                                                   "FocusDownCircle",
                                                   "FocusCircle",
                                                   "EndFocus",
                                                   "EndFocus_Unselect",
                                                   "Unlock",
                                                   "UnselectAll",
                                                   "OpenWebview",
                                                   "Save",
                                                   "AddQuest",
                                                   "PlayBGM",
                                                   "PlayEffectSound",
                                                   "ReserveTag_LordName",
                                                   "StopBattle",
                                                   "ResumeBattle",
                                                   "PlayBattle"};
// PlayBattle is 21, which calls for 22 names. Files spell these strings, so a changed string here
// also needs a change in the files that use it.
SV_NAME_TABLE(TriggerActionFunction, szTriggerActionFunction, PlayBattle)

constexpr const char* szUintKind[] = {"icon_Archer",
                                      "icon_Armored_Soldier",
                                      "icon_Ballista",
                                      "icon_Battle_Chariot",
                                      "icon_Beast_Tamer",
                                      "icon_Black_Shaman",
                                      "icon_Boss_MAGE",
                                      "icon_Boss_MELEE",
                                      "icon_Boss_RANGE",
                                      "icon_Catapult",
                                      "icon_Crusader",
                                      "icon_Dark_Knight",
                                      "icon_Devan_Elite_Archer",
                                      "icon_Devan_Elite_Light_Infanty",
                                      "icon_Devan_Elite_Long_Bow_Man",
                                      "icon_Devan_Elite_Soldier",
                                      "icon_Devan_Elite_Wizard",
                                      "icon_Dragon_Knight",
                                      "icon_Dragoon",
                                      "icon_Elemental_Mage",
                                      "icon_Elephant_Soldier",
                                      "icon_Elite_Mage",
                                      "icon_Fire_Mage",
                                      "icon_Flame_Mage",
                                      "icon_Fort_Crossbowman",
                                      "icon_Ghost_Shaman",
                                      "icon_Gladiator",
                                      "icon_Holy_Knight",
                                      "icon_Murk_Knight",
                                      "icon_Horse_Archer",
                                      "icon_Hydra_Soldier",
                                      "icon_Ice_Mage",
                                      "icon_Longbowman",
                                      "icon_Monk",
                                      "icon_Necromancer",
                                      "icon_Peltast",
                                      "icon_Pikeman",
                                      "icon_Pilum_Militia",
                                      "icon_Shadow_Archer",
                                      "icon_Shaman",
                                      "icon_Sharp_Shooter",
                                      "icon_Sniper",
                                      "icon_Spirit_Shaman",
                                      "icon_Summoner",
                                      "icon_Templar",
                                      "icon_Water_Mage",
                                      "icon_Wyvern_Rider",
                                      "icon_High_Holy_Knight",
                                      "icon_High_Murk_Knight",
                                      "icon_High_Hydra_Soldier",
                                      "icon_High_Armored_Soldier",
                                      "icon_High_Sniper",
                                      "icon_High_Catapult",
                                      "icon_High_Wyvern_Rider",
                                      "icon_High_Shadow_Archer",
                                      "icon_High_Flame_Mage",
                                      "icon_High_Ice_Mage",
                                      "icon_High_Spirit_Shaman",
                                      "icon_High_Necromancer"};
// Fifty-nine names, numbered 0 to 58. The list is not alphabetical: icon_Murk_Knight stands before
// icon_Horse_Archer, and the icon_High_ group closes it. Sorting it here alone would keep the
// count right but pair numbers with other icons. Picture file names contain these strings, so
// their spelling has to match the files.
SV_NAME_TABLE(UnitIconKind, szUintKind, icon_High_Necromancer)

constexpr const char* szPROGRESS_STEP[] = {"START",
                                           "LOGO",
                                           "QMV_LOGIN_START",
                                           "QMV_LOGIN_END",
                                           "GAMESERVER_LOGIN_START",
                                           "GAMESERVER_LOGIN_END",
                                           "FILE_UPDATE_START",
                                           "FILE_UPDATE_END",
                                           "INTROMOVIE",
                                           "GAME_LOADING",
                                           "MAX_COUNT"};
// MAX_COUNT has a string of its own, which makes eleven strings for ten steps. Its number, 10, is
// the count of steps only while it stays last, so a new step goes before it and the last argument
// stays as it is.
SV_NAME_TABLE(PROGRESS_STEP, szPROGRESS_STEP, MAX_COUNT)

constexpr const char* szCLIENT_USER_DATA[] = {"Client_Info_Version",
                                              "Client_Resource_Version",
                                              "Client_Simple_Mode",
                                              "Client_BgmOn",
                                              "Client_SeOn",
                                              "Client_FileUpdatedList",
                                              "Client_CBT",
                                              "Client_IntroMovie",
                                              "Client_ExperienceBattleSkip",
                                              "Client_ExperienceLandSkip",
                                              "Clinet_ShowBattleMessage",
                                              "Clinet_PersuadeAlarm",
                                              "Clinet_DevAlarm",
                                              "Client_ChatTail",
                                              "Client_ChatChannel",
                                              "Client_CountryCode",
                                              "Client_Use_User_Step",
                                              "Client_User_Game_Step",
                                              "Client_User_Tutorial_Step",
                                              "Client_QMV_Provider",
                                              "Client_QMV_LoginType",
                                              "Client_UpdateFile_LightVersion",
                                              "Client_QmvIosLoginNormal",
                                              "Client_ServerAddr",
                                              "Client_MSpecialItem",
                                              "Client_DSpecialItem",
                                              "Client_AppleTreePos0",
                                              "Client_AppleTreePos1",
                                              "Client_AppleTreePos2",
                                              "Client_AppleTreePos3",
                                              "Client_AppleTreePos4",
                                              "Client_AppleTreePos5",
                                              "Client_AppleTreePos6",
                                              "Client_AppleTreePos7",
                                              "Client_AppleTreePos8",
                                              "Client_AppleTreePos9",
                                              "Client_ChampsHeroes",
                                              "MAX_COUNT"};
// MAX_COUNT is 37, the number of keys before it. The ten Client_AppleTreePos keys are consecutive,
// 26 to 35, so the key of position 3 is 26 + 3 = 29; a key inserted among them would break that
// sum.
SV_NAME_TABLE(CLIENT_USER_DATA, szCLIENT_USER_DATA, MAX_COUNT)
