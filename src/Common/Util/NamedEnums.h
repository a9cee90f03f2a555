// The enumerations that files spell by name, each with its converters. For BattleFxType they are
// String2BattleFxTypeSafe, BattleFxType2String, BattleFxType2StringSafe and so on.
#pragma once

#include <string_view>

#include "Common/Util/StringIdTable.h"

// The type is `Name::Enum` and a value is `Name::Value`. `None` has no name: it is what a table
// cell reads as when it holds none of the others.
#define SV_NAMED_ENUM(Name, ...)                                              \
  struct Name {                                                               \
    enum class Enum { __VA_ARGS__ };                                          \
    using enum Enum;                                                          \
  };                                                                          \
  const StringIdTable& Get##Name##StringIdConv();                             \
  Name::Enum String2##Name##Safe(std::string_view name, Name::Enum fallback); \
  const char* Name##2String(Name::Enum value);                                \
  const char* Name##2StringSafe(Name::Enum value, const char* fallback)

// The lord levels that advertising attribution knows by name.
SV_NAMED_ENUM(ADX_LEVEL_NAME, Level2, Level8, Level21);

// One step of a battle action.
SV_NAMED_ENUM(BattleActionType, ACTION_TEST1, DEFAULT_ATTACK, None);

// How a battle effect is played.
SV_NAMED_ENUM(BattleFxType, PROJECTILE, SHAKE_COMBACK, ONLY_EFFECT, OTHER_TEAM_EFFECT,
              MY_TEAM_EFFECT, CENTER_EFFECT, WORLDBOSS, None);

// The side on which a speaker stands.
SV_NAMED_ENUM(SvDirection, Left, Right, Top, Bottom, Center);

// The kinds of line in the table error report.
SV_NAMED_ENUM(ERR_TYPE, REPEATITION_ID, CANT_FIND_ID, CANT_FIND_PARAM);

// The language of texts and resources.
SV_NAMED_ENUM(COUNTRY_CODE, KR, EN, FR, DE, IT, PT, ES, AE, RU, TH, ID);

// The sign-in providers.
SV_NAMED_ENUM(QMV_LOGIN_TYPE, GUEST, GOOGLE, FACEBOOK, GAMECENTER);

// Whether a skill is cast or always at work.
SV_NAMED_ENUM(SkillKind, Passive, Active);

// What a trigger condition tests.
SV_NAMED_ENUM(TriggerConditionFunction, CheckStart, CheckStartChapter, CheckReadyChapter,
              CheckEndChapter, CheckActionTag, CheckLordLvAbove, CheckScene, CheckOBJ, CheckHire,
              CheckEndQuest, CheckCoastFieldBoss, CheckBattleWallEffect, CheckBattleTurn,
              IsNotSaveTag, ForceFalse, IsNotSaveTag_IsAcivateChapter, None);

// What a trigger action does.
SV_NAMED_ENUM(TriggerActionFunction, Talk, ChangeScene, StartChapter, EndChapter, StartIntro,
              FocusUp, FocusDown, FocusDownCircle, FocusCircle, EndFocus, EndFocus_Unselect, Unlock,
              UnselectAll, OpenWebview, Save, AddQuest, PlayBGM, PlayEffectSound,
              ReserveTag_LordName, StopBattle, ResumeBattle, PlayBattle, None);

// The icon of an army unit; the name is part of its pictures' file names.
SV_NAMED_ENUM(UnitIconKind, icon_Archer, icon_Armored_Soldier, icon_Ballista, icon_Battle_Chariot,
              icon_Beast_Tamer, icon_Black_Shaman, icon_Boss_MAGE, icon_Boss_MELEE, icon_Boss_RANGE,
              icon_Catapult, icon_Crusader, icon_Dark_Knight, icon_Devan_Elite_Archer,
              icon_Devan_Elite_Light_Infanty, icon_Devan_Elite_Long_Bow_Man,
              icon_Devan_Elite_Soldier, icon_Devan_Elite_Wizard, icon_Dragon_Knight, icon_Dragoon,
              icon_Elemental_Mage, icon_Elephant_Soldier, icon_Elite_Mage, icon_Fire_Mage,
              icon_Flame_Mage, icon_Fort_Crossbowman, icon_Ghost_Shaman, icon_Gladiator,
              icon_Holy_Knight, icon_Murk_Knight, icon_Horse_Archer, icon_Hydra_Soldier,
              icon_Ice_Mage, icon_Longbowman, icon_Monk, icon_Necromancer, icon_Peltast,
              icon_Pikeman, icon_Pilum_Militia, icon_Shadow_Archer, icon_Shaman, icon_Sharp_Shooter,
              icon_Sniper, icon_Spirit_Shaman, icon_Summoner, icon_Templar, icon_Water_Mage,
              icon_Wyvern_Rider, icon_High_Holy_Knight, icon_High_Murk_Knight,
              icon_High_Hydra_Soldier, icon_High_Armored_Soldier, icon_High_Sniper,
              icon_High_Catapult, icon_High_Wyvern_Rider, icon_High_Shadow_Archer,
              icon_High_Flame_Mage, icon_High_Ice_Mage, icon_High_Spirit_Shaman,
              icon_High_Necromancer);

// The milestones of a first start, in order.
SV_NAMED_ENUM(PROGRESS_STEP, START, LOGO, QMV_LOGIN_START, QMV_LOGIN_END, GAMESERVER_LOGIN_START,
              GAMESERVER_LOGIN_END, FILE_UPDATE_START, FILE_UPDATE_END, INTROMOVIE, GAME_LOADING,
              MAX_COUNT);

// The keys of the settings file, in file order. Stored files rely on the misspelt ones.
SV_NAMED_ENUM(CLIENT_USER_DATA, Client_Info_Version, Client_Resource_Version, Client_Simple_Mode,
              Client_BgmOn, Client_SeOn, Client_FileUpdatedList, Client_CBT, Client_IntroMovie,
              Client_ExperienceBattleSkip, Client_ExperienceLandSkip, Clinet_ShowBattleMessage,
              Clinet_PersuadeAlarm, Clinet_DevAlarm, Client_ChatTail, Client_ChatChannel,
              Client_CountryCode, Client_Use_User_Step, Client_User_Game_Step,
              Client_User_Tutorial_Step, Client_QMV_Provider, Client_QMV_LoginType,
              Client_UpdateFile_LightVersion, Client_QmvIosLoginNormal, Client_ServerAddr,
              Client_MSpecialItem, Client_DSpecialItem, Client_AppleTreePos0, Client_AppleTreePos1,
              Client_AppleTreePos2, Client_AppleTreePos3, Client_AppleTreePos4,
              Client_AppleTreePos5, Client_AppleTreePos6, Client_AppleTreePos7,
              Client_AppleTreePos8, Client_AppleTreePos9, Client_ChampsHeroes, MAX_COUNT);

#undef SV_NAMED_ENUM
