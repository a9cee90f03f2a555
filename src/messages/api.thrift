// The game server's interface: constants, shared records, and each service with its messages.
// tools/generate_messages.py turns it into C++ at build time.
//
// Requests travel by field id and replies by field name, so both are binding, misspellings too.
// Units follow from the name: *_in counts seconds from now and *_ago seconds before now, *_pct is
// per cent, *_permil per mille, and created_at a Unix time. Where a *_64 twin exists, read it.
//
// A function "service_method" is the call "service.method". Its annotations:
//   unused   the client never makes this call, so it gets no sender
//   secure   the call goes over TLS

// -------------------------------------------------------------------------------------------------
// Constants
// -------------------------------------------------------------------------------------------------

const string PROTOCOL_VERSION = "2014-06-17"

const i32 STATUS_SUCCESS = 200
const i32 STATUS_ERROR = 240
const i32 STATUS_FORBIDDEN = 243
const i32 STATUS_NOTFOUND = 244
const i32 STATUS_245 = 245
const i32 STATUS_SERVERERROR = 250
const i32 STATUS_DATABASE = 253
const i32 STATUS_MAINTENANCE = 254

const string ACCOUNT_QMV = "qmv"
const string ACCOUNT_FZ = "fz"

const string REVISION_DATE = "2016-10-27"

const string PARAM_PROTOCOL_VER = "protocol_ver"
const string PARAM_OPROTO = "oproto"

const string OPROTO_JSON = "json"
const string OPROTO_TJSON = "tjson"
const string OPROTO_TCOMPACT = "tcompact"

const string PARAM_LANG = "lang"
const string PARAM_OS = "os"
const string PARAM_CLIENT_VER = "client_ver"
const string PARAM_STORE = "store"

const string LANG_KR = "kr"
const string LANG_EN = "en"
const string LANG_FR = "fr"
const string LANG_DE = "de"
const string LANG_IT = "it"
const string LANG_PT = "pt"
const string LANG_ES = "es"
const string LANG_AE = "ae"
const string LANG_RU = "ru"
const string LANG_TH = "th"
const string LANG_ID = "id"
const string LANG_JP = "jp"

const i32 SEQ_A_0 = 0
const i32 SEQ_A_1 = 1
const i32 SEQ_A_2 = 2
const i32 SEQ_A_3 = 3
const i32 SEQ_A_4 = 4
const i32 SEQ_A_5 = 5
const i32 SEQ_A_6 = 6

const i32 SECONDS_PER_DAY = 86400

const i32 CODE_1001 = 1001
const i32 CODE_1201 = 1201
const i32 CODE_1203 = 1203
const i32 CODE_1303 = 1303
const i32 CODE_1304 = 1304

const i32 LIMIT_5 = 5
const i32 LIMIT_60 = 60
const i32 LIMIT_2 = 2
const i32 LIMIT_256 = 256
const i32 LIMIT_60_B = 60
const i32 LIMIT_120 = 120
const i32 LIMIT_8 = 8
const i32 LIMIT_5_B = 5

const i32 SEQ_B_1 = 1
const i32 SEQ_B_2 = 2
const i32 SEQ_B_3 = 3
const i32 SEQ_B_4 = 4
const i32 SEQ_B_5 = 5
const i32 SEQ_B_6 = 6
const i32 SEQ_B_7 = 7
const i32 SEQ_B_8 = 8
const i32 SEQ_B_9 = 9
const i32 SEQ_B_10 = 10
const i32 SEQ_B_11 = 11
const i32 SEQ_B_12 = 12
const i32 SEQ_B_13 = 13
const i32 SEQ_B_14 = 14
const i32 SEQ_B_15 = 15

const string KEY_LTAGS = "ltags"
const string KEY_TX = "tx"
const string KEY_TX_2 = "tx"
const string KEY_DTX = "dtx"
const string KEY_LIGHT = "light"
const string KEY_DEFAULT = "default"
const string KEY_LKVPS = "lkvps"

const string DT_RUNE = "dt_rune"
const string DT_GOLD = "dt_gold"
const string DT_FOOD = "dt_food"
const string DT_MORALE = "dt_morale"
const string DT_QP = "dt_qp"
const string DT_ITEM = "dt_item"
const string DT_FAME = "dt_fame"
const string DT_EQUIP = "dt_equip"
const string DT_HERO = "dt_hero"
const string DT_BATTLE = "dt_battle"

const string KEY_AD = "ad"
const string KEY_INFO = "info"
const string KEY_RUNEGIFT = "runegift."

const string BAN_ABAN = "ABAN"
const string BAN_CBAN = "CBAN"
const string BAN_AUNBAN = "AUNBAN"
const string BAN_CUNBAN = "CUNBAN"

const string KEY_TUTORIAL = "tutorial"
const string KEY_NONE_FOR_TEST = "__NONE_FOR_TEST__"

const string STAT_INT = "INT"
const string STAT_POW = "POW"
const string STAT_LDS = "LDS"

const string AREA_COAST = "COAST"
const string AREA_PLAIN = "PLAIN"
const string AREA_FOREST = "FOREST"
const string AREA_DESERT = "DESERT"
const string AREA_MOUNTAIN = "MOUNTAIN"

const string DUNGEON_CAVE = "CAVE"
const string DUNGEON_TOWER = "TOWER"
const string DUNGEON_HEART = "HEART"
const string DUNGEON_ABYSS = "ABYSS"
const string DUNGEON_DEN = "DEN"
const string DUNGEON_DRAGON = "DRAGON"

const string DUNGEON_TYPE_NORMAL = "NORMAL"
const string DUNGEON_TYPE_SPECIAL = "SPECIAL"

const string BUILDING_PALACE = "PALACE"
const string BUILDING_WAREHOUSE = "WAREHOUSE"
const string BUILDING_TAVERN = "TAVERN"
const string BUILDING_KNIGHT_HALL = "KNIGHT_HALL"
const string BUILDING_PRISON = "PRISON"
const string BUILDING_ASSEMBLY = "ASSEMBLY"
const string BUILDING_BARRACKS = "BARRACKS"
const string BUILDING_LAB = "LAB"
const string BUILDING_FARM = "FARM"
const string BUILDING_FISHING = "FISHING"
const string BUILDING_RANCH = "RANCH"
const string BUILDING_MARKET = "MARKET"
const string BUILDING_GOLDMINE = "GOLDMINE"
const string BUILDING_WALL = "WALL"
const string BUILDING_TRAP = "TRAP"
const string BUILDING_HOSPITAL = "HOSPITAL"

const string ACTION_BATTLE = "BATTLE"
const string ACTION_HOME = "HOME"
const string ACTION_TAKE_GOLD = "TAKE_GOLD"
const string ACTION_TAKE_FOOD = "TAKE_FOOD"
const string ACTION_CHECK_RES = "CHECK_RES"
const string ACTION_WONDER_ATK = "WONDER_ATK"
const string ACTION_WONDER_DEVAN = "WONDER_DEVAN"
const string ACTION_CHECK_PHASE = "CHECK_PHASE"
const string ACTION_CHECK_DEVAN = "CHECK_DEVAN"

const string MAP_OBJECT_STONE = "STONE"
const string MAP_OBJECT_LORD = "LORD"
const string MAP_OBJECT_INVADER = "INVADER"
const string MAP_OBJECT_RES_GOLD = "RES_GOLD"
const string MAP_OBJECT_RES_FOOD = "RES_FOOD"
const string MAP_OBJECT_STATUE = "STATUE"
const string MAP_OBJECT_CASTLE = "CASTLE"
const string MAP_OBJECT_WONDER_01 = "WONDER_01"
const string MAP_OBJECT_WONDER_02 = "WONDER_02"
const string MAP_OBJECT_WONDER_03 = "WONDER_03"
const string MAP_OBJECT_WONDER_04 = "WONDER_04"
const string MAP_OBJECT_WONDER_05 = "WONDER_05"
const string MAP_OBJECT_WONDER_06 = "WONDER_06"

const string TARGET_USER = "USER"
const string TARGET_INVADER = "INVADER"
const string TARGET_BOSS = "BOSS"
const string TARGET_RAID = "RAID"
const string TARGET_WORLD_BOSS = "WORLD_BOSS"

const string LEGION_USER = "LEGION_USER"
const string LEGION_TRAIN = "LEGION_TRAIN"
const string LEGION_REGULAR = "LEGION_REGULAR"
const string LEGION_REST = "LEGION_REST"
const string LEGION_TEMPORARY = "LEGION_TEMPORARY"

const string RAID_RANK_FINDER_DEFEAT = "FINDER_DEFEAT"
const string RAID_RANK_FINDER_WIN = "FINDER_WIN"
const string RAID_RANK_KILLER_DEFEAT = "KILLER_DEFEAT"
const string RAID_RANK_KILLER_WIN = "KILLER_WIN"
const string RAID_RANK_HITTER_DEFEAT = "HITTER_DEFEAT"
const string RAID_RANK_HITTER_WIN = "HITTER_WIN"
const string RAID_RANK_MVP_DEFEAT = "MVP_DEFEAT"
const string RAID_RANK_MVP_WIN = "MVP_WIN"

const string RAID_RESULT_WIN = "WIN"
const string RAID_RESULT_LOSE = "LOSE"
const string RAID_RESULT_NONE = "NONE"

const string REWARD_NONE = "NONE"
const string REWARD_GOLD = "GOLD"
const string REWARD_FOOD = "FOOD"
const string REWARD_RUNE = "RUNE"
const string REWARD_ITEM = "ITEM"
const string REWARD_CARD = "CARD"
const string REWARD_FAME = "FAME"
const string REWARD_ACTION_POINT = "ACTION_POINT"
const string REWARD_QP = "QP"
const string REWARD_MORALE = "MORALE"
const string REWARD_RECOVERY = "RECOVERY"
const string REWARD_UNIT = "UNIT"
const string REWARD_EQUIP = "EQUIP"
const string REWARD_EQUIP_BOX = "EQUIP_BOX"
const string REWARD_HERO_BOX = "HERO_BOX"
const string REWARD_SEASON_FRAME = "SEASON_FRAME"
const string REWARD_MEDAL_RAID = "MEDAL_RAID"
const string REWARD_CUSTOM_MAIL = "CUSTOM_MAIL"
const string REWARD_PRISONER = "PRISONER"
const string REWARD_PRISONER_BOX = "PRISONER_BOX"
const string REWARD_SEAL = "SEAL"
const string REWARD_RUNE_PRESENT = "RUNE_PRESENT"
const string REWARD_EXPAND_HERO = "EXPAND_HERO"
const string REWARD_EXPAND_BAG = "EXPAND_BAG"
const string REWARD_CARD_SELECT = "CARD_SELECT"
const string REWARD_MAP_FRAME = "MAP_FRAME"
const string REWARD_BUGLE_CALL = "BUGLE_CALL"

const string SPAWN_GAIN_NONE = "NONE"
const string SPAWN_GAIN_GOLD = "GOLD"
const string SPAWN_GAIN_FOOD = "FOOD"
const string SPAWN_GAIN_RUNE = "RUNE"
const string SPAWN_GAIN_CITYGUARDS = "CITYGUARDS"
const string SPAWN_GAIN_TOLMERO = "TOLMERO"
const string SPAWN_GAIN_THIEFGUILD = "THIEFGUILD"
const string SPAWN_GAIN_ACTION_POINT = "ACTION_POINT"
const string SPAWN_GAIN_HERO = "HERO"
const string SPAWN_GAIN_UNIT = "UNIT"
const string SPAWN_GAIN_MORALE = "MORALE"
const string SPAWN_GAIN_STAT_POW = "STAT_POW"
const string SPAWN_GAIN_STAT_INT = "STAT_INT"
const string SPAWN_GAIN_STAT_LDS = "STAT_LDS"
const string SPAWN_GAIN_HERO_EXP = "HERO_EXP"
const string SPAWN_GAIN_DEVAN_INVADER = "DEVAN_INVADER"
const string SPAWN_GAIN_DEVAN_ELITE_MEDAL = "DEVAN_ELITE_MEDAL"
const string SPAWN_GAIN_TRADER = "TRADER"
const string SPAWN_GAIN_ENVOY = "ENVOY"
const string SPAWN_GAIN_GOLD_BONUS = "GOLD_BONUS"
const string SPAWN_GAIN_SILVER_BONUS = "SILVER_BONUS"
const string SPAWN_GAIN_RECOVERY = "RECOVERY"
const string SPAWN_GAIN_UNIT_ALL = "UNIT_ALL"
const string SPAWN_GAIN_FAME = "FAME"
const string SPAWN_GAIN_VISITOR_TOLMERO = "VISITOR_TOLMERO"
const string SPAWN_GAIN_VISITOR_THIEFGUILD = "VISITOR_THIEFGUILD"
const string SPAWN_GAIN_EQUIP = "EQUIP"
const string SPAWN_GAIN_EQUIP_BOX = "EQUIP_BOX"
const string SPAWN_GAIN_ITEM = "ITEM"
const string SPAWN_GAIN_UNIT_TRANSFER = "UNIT_TRANSFER"
const string SPAWN_GAIN_MARKET_GOBLIN = "MARKET_GOBLIN"
const string SPAWN_GAIN_TRADE_GOBLIN = "TRADE_GOBLIN"
const string SPAWN_GAIN_DISMANTLE_GOBLIN = "DISMANTLE_GOBLIN"
const string SPAWN_GAIN_SUPPLY_GOBLIN = "SUPPLY_GOBLIN"

const string USE_GAIN_STAT_POW = "STAT_POW"
const string USE_GAIN_STAT_INT = "STAT_INT"
const string USE_GAIN_STAT_LDS = "STAT_LDS"
const string USE_GAIN_HERO_EXP = "HERO_EXP"
const string USE_GAIN_HERO_POTEN = "HERO_POTEN"
const string USE_GAIN_CHAOS_CRYSTAL = "CHAOS_CRYSTAL"
const string USE_GAIN_ITEM037 = "ITEM037"

const string BATTLE_END_DISCONNECT = "DISCONNECT"
const string BATTLE_END_NORMAL = "NORMAL"
const string BATTLE_END_SUDDEN = "SUDDEN"

const string ATTACK_SIEGE = "SIEGE"
const string ATTACK_ASSULT = "ASSULT"
const string ATTACK_PLUNDER = "PLUNDER"

const string TACTIC_NORMAL = "NORMAL"
const string TACTIC_ALL_OUT = "ALL_OUT"
const string TACTIC_CARTE_BLANCHE = "CARTE_BLANCHE"
const string TACTIC_CARTE_DEFEND = "CARTE_DEFEND"
const string TACTIC_CAPTIVE = "CAPTIVE"
const string TACTIC_SUPPORT = "SUPPORT"
const string TACTIC_CAMOUFLAGE = "CAMOUFLAGE"
const string TACTIC_BYPASS = "BYPASS"

const string SIDE_ATTACK = "ATTACK"
const string SIDE_DEFENSE = "DEFENSE"

const string TURN_END_NORMAL = "NORMAL"
const string TURN_END_TURN_OVER = "TURN_OVER"
const string TURN_END_RETREAT0 = "RETREAT0"
const string TURN_END_RETREAT1 = "RETREAT1"
const string TURN_END_RETREAT2 = "RETREAT2"
const string TURN_END_RETREAT3 = "RETREAT3"

const string BATTLE_PVP = "PVP"
const string BATTLE_DEFEND = "DEFEND"
const string BATTLE_PVE = "PVE"
const string BATTLE_RAID = "RAID"
const string BATTLE_CONQUEST = "CONQUEST"
const string BATTLE_WORLD_BOSS = "WORLD_BOSS"
const string BATTLE_LEGION_FORTRESS = "LEGION_FORTRESS"
const string BATTLE_ARENA = "ARENA"

const i32 LIMIT_5_C = 5

const string SKILL_KIND_ACTIVE = "active"
const string SKILL_KIND_PASSIVE = "passive"
const string SKILL_KIND_PERMANENT = "permanent"

const string SKILL_TYPE_NORMAL_ATTACK = "NORMAL_ATTACK"
const string SKILL_TYPE_NORMAL = "NORMAL"
const string SKILL_TYPE_SKILL = "SKILL"

const string EFFECT_NORMAL_ATK_UP = "NORMAL_ATK_UP"
const string EFFECT_NORMAL_ATK_DOWN = "NORMAL_ATK_DOWN"
const string EFFECT_NORMAL_DEF_UP = "NORMAL_DEF_UP"
const string EFFECT_NORMAL_DEF_DOWN = "NORMAL_DEF_DOWN"
const string EFFECT_SKILL_ATK_UP = "SKILL_ATK_UP"
const string EFFECT_SKILL_ATK_DOWN = "SKILL_ATK_DOWN"
const string EFFECT_SKILL_DEF_UP = "SKILL_DEF_UP"
const string EFFECT_SKILL_DEF_DOWN = "SKILL_DEF_DOWN"
const string EFFECT_DODGE = "DODGE"
const string EFFECT_MISS = "MISS"
const string EFFECT_IMMUNE = "IMMUNE"
const string EFFECT_DAMAGE = "DAMAGE"
const string EFFECT_DAMAGE_ATTR_UP = "DAMAGE_ATTR_UP"
const string EFFECT_HEAL = "HEAL"
const string EFFECT_TURN = "TURN"
const string EFFECT_STATUS = "STATUS"
const string EFFECT_INJURY = "INJURY"
const string EFFECT_POW_UP = "POW_UP"
const string EFFECT_POW_DOWN = "POW_DOWN"
const string EFFECT_INT_UP = "INT_UP"
const string EFFECT_INT_DOWN = "INT_DOWN"

const string STATUS_STATE_NEW = "NEW"
const string STATUS_STATE_REMAINS = "REMAINS"
const string STATUS_STATE_DELETED = "DELETED"

const string BOSS_NORMAL = "NORMAL"
const string BOSS_WORLD_BOSS = "WORLD_BOSS"

const string BONUS_GOLD = "GOLD"
const string BONUS_FOOD = "FOOD"
const string BONUS_RUNE = "RUNE"
const string BONUS_ITEM = "ITEM"
const string BONUS_CARD = "CARD"
const string BONUS_TICKET = "TICKET"

const string BOSS_HISTORY_DISCOVER = "DISCOVER"
const string BOSS_HISTORY_DAMAGE = "DAMAGE"
const string BOSS_HISTORY_FINISH = "FINISH"

const string SEAL_HISTORY_DONATE_SEAL = "DONATE_SEAL"

const string BOOST_HISTORY_START = "START"
const string BOOST_HISTORY_EXTEND = "EXTEND"
const string BOOST_HISTORY_EXPIRE = "EXPIRE"

const string RESEARCH_BATTLE = "BATTLE"
const string RESEARCH_PRODUCTION = "PRODUCTION"

const string HSCENE_CHECK_HERO = "HSCENE_CHECK_HERO"
const string HSCENE_HERO_LV = "HSCENE_HERO_LV"
const string HSCENE_JOIN_BATTLE = "HSCENE_JOIN_BATTLE"
const string HSCENE_GET_CAPTIVE = "HSCENE_GET_CAPTIVE"
const string HSCENE_PILLAGE_GOLD = "HSCENE_PILLAGE_GOLD"
const string HSCENE_PILLAGE_FOOD = "HSCENE_PILLAGE_FOOD"
const string HSCENE_DEV_HERO = "HSCENE_DEV_HERO"
const string HSCENE_VISIT_SPAWN = "HSCENE_VISIT_SPAWN"
const string HSCENE_FIELD_CLEAR = "HSCENE_FIELD_CLEAR"
const string HSCENE_AP_FULL = "HSCENE_AP_FULL"
const string HSCENE_MORALE_FULL = "HSCENE_MORALE_FULL"
const string HSCENE_GOLD_FULL = "HSCENE_GOLD_FULL"
const string HSCENE_FOOD_FULL = "HSCENE_FOOD_FULL"
const string HSCENE_ARMY_EMPTY = "HSCENE_ARMY_EMPTY"
const string HSCENE_LORD_RETURN = "HSCENE_LORD_RETURN"
const string HSCENE_SEARCH = "HSCENE_SEARCH"
const string HSCENE_DUNGEON_CLEAR = "HSCENE_DUNGEON_CLEAR"
const string HSCENE_CONQUEST = "HSCENE_CONQUEST"
const string HSCENE_PROMOTE_HERO = "HSCENE_PROMOTE_HERO"
const string HSCENE_PERSUADE = "HSCENE_PERSUADE"

const string TRIGGER_OBJECT_CARD = "CARD"
const string TRIGGER_OBJECT_FIELD = "FIELD"
const string TRIGGER_OBJECT_DUNGEON = "DUNGEON"
const string TRIGGER_OBJECT_SPAWN = "SPAWN"
const string TRIGGER_OBJECT_BUILDING = "BUILDING"

const string GIFT_OBJECT_NONE = "NONE"
const string GIFT_OBJECT_HERO = "HERO"
const string GIFT_OBJECT_EQUIP = "EQUIP"
const string GIFT_OBJECT_ITEM = "ITEM"

const string HERO_STAT_POW = "POW"
const string HERO_STAT_INT = "INT"
const string HERO_STAT_LEAD = "LEAD"

const string LEGION_SKILL_COST_GOLD = "GOLD"
const string LEGION_SKILL_COST_FOOD = "FOOD"
const string LEGION_SKILL_COST_RUNE = "RUNE"
const string LEGION_SKILL_COST_SKILL_POINT = "SKILL_POINT"
const string LEGION_SKILL_COST_LIMIT_LV = "LIMIT_LV"

const string MEMBER_LEADER = "LEADER"
const string MEMBER_VICE_LEADER = "VICE_LEADER"
const string MEMBER_REGULAR_MEMBER = "REGULAR_MEMBER"
const string MEMBER_NEWBIE_MEMBER = "NEWBIE_MEMBER"

const string APPLY_ADD = "ADD"
const string APPLY_SET = "SET"

const string GIFT_NORMAL = "NORMAL"
const string GIFT_EVENT = "EVENT"
const string GIFT_DAILY_FIXED = "DAILY_FIXED"
const string GIFT_SERVICE = "SERVICE"
const string GIFT_PAID = "PAID"

const string EXPAND_HERO_EXPAND = "HERO_EXPAND"
const string EXPAND_BAG_EXPAND = "BAG_EXPAND"
const string EXPAND_PRISON_EXPAND = "PRISON_EXPAND"
const string EXPAND_BAG_PALACE = "BAG_PALACE"
const string EXPAND_ELIXIR_EXPAND = "ELIXIR_EXPAND"

const string LETTER_P = "P"
const string LETTER_A = "A"

const string PERMISSION_LEADER = "LEADER"
const string PERMISSION_ALL = "ALL"

const string DIGIT_0 = "0"
const string DIGIT_1 = "1"
const string DIGIT_2 = "2"
const string DIGIT_3 = "3"

const i32 LIMIT_6 = 6

const string LOCATION_SILVER = "SILVER"
const string LOCATION_GOLD = "GOLD"
const string LOCATION_FLAG101 = "FLAG101"
const string LOCATION_FLAG201 = "FLAG201"
const string LOCATION_1101 = "1101"
const string LOCATION_1102 = "1102"
const string LOCATION_1103 = "1103"
const string LOCATION_1104 = "1104"
const string LOCATION_1105 = "1105"
const string LOCATION_1201 = "1201"
const string LOCATION_1202 = "1202"
const string LOCATION_1203 = "1203"
const string LOCATION_1204 = "1204"
const string LOCATION_1205 = "1205"
const string LOCATION_1301 = "1301"
const string LOCATION_1401 = "1401"
const string LOCATION_1501 = "1501"
const string LOCATION_1601 = "1601"
const string LOCATION_1701 = "1701"
const string LOCATION_1702 = "1702"
const string LOCATION_1703 = "1703"
const string LOCATION_1704 = "1704"
const string LOCATION_1705 = "1705"
const string LOCATION_1801 = "1801"
const string LOCATION_1802 = "1802"
const string LOCATION_1803 = "1803"
const string LOCATION_1804 = "1804"
const string LOCATION_1805 = "1805"
const string LOCATION_1901 = "1901"
const string LOCATION_1902 = "1902"
const string LOCATION_1903 = "1903"
const string LOCATION_1904 = "1904"
const string LOCATION_1905 = "1905"
const string LOCATION_2001 = "2001"
const string LOCATION_2002 = "2002"
const string LOCATION_2003 = "2003"
const string LOCATION_2004 = "2004"
const string LOCATION_2005 = "2005"
const string LOCATION_2101 = "2101"
const string LOCATION_2102 = "2102"
const string LOCATION_2103 = "2103"
const string LOCATION_2104 = "2104"
const string LOCATION_2105 = "2105"
const string LOCATION_2201 = "2201"
const string LOCATION_2301 = "2301"
const string LOCATION_2302 = "2302"
const string LOCATION_2303 = "2303"
const string LOCATION_2304 = "2304"
const string LOCATION_2305 = "2305"
const string LOCATION_2401 = "2401"
const string LOCATION_2402 = "2402"
const string LOCATION_2403 = "2403"
const string LOCATION_2404 = "2404"
const string LOCATION_2405 = "2405"
const string LOCATION_2501 = "2501"
const string LOCATION_2601 = "2601"
const string LOCATION_2701 = "2701"
const string LOCATION_2801 = "2801"
const string LOCATION_2901 = "2901"
const string LOCATION_3001 = "3001"
const string LOCATION_3002 = "3002"
const string LOCATION_3003 = "3003"

const string PERSUADE_SUCCESS = "SUCCESS"
const string PERSUADE_FAIL = "FAIL"
const string PERSUADE_FAIL_N_JAILBREAK = "FAIL_N_JAILBREAK"
const string PERSUADE_JAILBREAK = "JAILBREAK"
const string PERSUADE_RELEASE = "RELEASE"

const string PIONEER_NORMAL = "NORMAL"
const string PIONEER_HERO = "HERO"
const string PIONEER_POW = "POW"
const string PIONEER_INT = "INT"
const string PIONEER_LDS = "LDS"
const string PIONEER_GOLD = "GOLD"
const string PIONEER_FOOD = "FOOD"
const string PIONEER_HERO_EXP = "HERO_EXP"
const string PIONEER_TICKET = "TICKET"
const string PIONEER_UNIT = "UNIT"
const string PIONEER_DEVAN = "DEVAN"
const string PIONEER_DEVAN_ELITE = "DEVAN_ELITE"

const string TASK_DEVELOP = "DEVELOP"
const string TASK_SEARCH = "SEARCH"
const string TASK_PERSUADE = "PERSUADE"
const string TASK_RECRUIT = "RECRUIT"
const string TASK_TRAIN = "TRAIN"
const string TASK_PIONEER = "PIONEER"
const string TASK_MISSION = "MISSION"
const string TASK_RESEARCH_BATTLE = "RESEARCH_BATTLE"
const string TASK_RESEARCH_PRODUCTION = "RESEARCH_PRODUCTION"
const string TASK_INVADER = "INVADER"
const string TASK_ELIXIR = "ELIXIR"
const string TASK_EXPCARD = "EXPCARD"

const string TICKET_SEARCH = "SEARCH"
const string TICKET_PREMIUM = "PREMIUM"
const string TICKET_CITYGUARDS = "CITYGUARDS"
const string TICKET_TOLMERO = "TOLMERO"
const string TICKET_THIEFGUILD = "THIEFGUILD"
const string TICKET_INVADER = "INVADER"
const string TICKET_DUNGEON = "DUNGEON"
const string TICKET_ELITE = "ELITE"

const string PICK_PREMIUM = "PREMIUM"
const string PICK_PREMIUM_CITYGUARDS2 = "PREMIUM_CITYGUARDS2"
const string PICK_PREMIUM_TOLMERO2 = "PREMIUM_TOLMERO2"
const string PICK_PREMIUM_THIEFGUILD2 = "PREMIUM_THIEFGUILD2"
const string PICK_PREMIUM_DEVAN = "PREMIUM_DEVAN"
const string PICK_EQUIP = "EQUIP"
const string PICK_EQUIP_GOLD = "EQUIP_GOLD"
const string PICK_VELMOR_SUMMER = "VELMOR_SUMMER"
const string PICK_VACANCE_PACK = "VACANCE_PACK"
const string PICK_PREMIUM_PLATINUM = "PREMIUM_PLATINUM"

const string COST_NONE = "NONE"
const string COST_RUNE = "RUNE"
const string COST_CASH = "CASH"
const string COST_GOLD = "GOLD"
const string COST_FOOD = "FOOD"
const string COST_ITEM = "ITEM"
const string COST_CITYGUARDS = "CITYGUARDS"
const string COST_TOLMERO = "TOLMERO"
const string COST_THEIFGUILD = "THEIFGUILD"
const string COST_LEGION_SEAL = "LEGION_SEAL"

const string VAULT_LOG_GIVE = "GIVE"
const string VAULT_LOG_TAKE = "TAKE"

const string GRADE_NORMAL = "NORMAL"
const string GRADE_RARE = "RARE"
const string GRADE_SPECIAL = "SPECIAL"
const string GRADE_EPIC = "EPIC"
const string GRADE_LEGEND = "LEGEND"

const string DEVAN_INVADER = "INVADER"
const string DEVAN_ELITE = "ELITE"

const string CHAT_ALL = "ALL"
const string CHAT_LEGION = "LEGION"
const string CHAT_USER = "USER"
const string CHAT_BATTLE_REPORT = "BATTLE_REPORT"
const string CHAT_LEGION_BATTLE = "LEGION_BATTLE"
const string CHAT_COLOR = "COLOR"

const string REPORT_BATTLE = "BATTLE"
const string REPORT_CHAMPS = "CHAMPS"
const string REPORT_WORLDMAP = "WORLDMAP"
const string REPORT_RESOURCE = "RESOURCE"
const string REPORT_RAID = "RAID"
const string REPORT_LEGION = "LEGION"
const string REPORT_CTF = "CTF"
const string REPORT_DECLARE_WAR = "DECLARE_WAR"
const string REPORT_WONDER_ATTACK = "WONDER_ATTACK"

const string SENTIMENT_GOOD = "GOOD"
const string SENTIMENT_BAD = "BAD"
const string SENTIMENT_SOSO = "SOSO"

const string UNIT_MELEE = "MELEE"
const string UNIT_RANGE = "RANGE"
const string UNIT_MAGE = "MAGE"

const string PRISON_ACTION_CAPTURE = "CAPTURE"
const string PRISON_ACTION_ESCAPE = "ESCAPE"
const string PRISON_ACTION_SURRENDER = "SURRENDER"
const string PRISON_ACTION_SETFREE = "SETFREE"

const string RAID_HISTORY_NORMAL = "NORMAL"
const string RAID_HISTORY_DISCOVER = "DISCOVER"
const string RAID_HISTORY_KILL = "KILL"

const string ALERT_NEW = "NEW"
const string ALERT_LEVEL_UP = "LEVEL_UP"
const string ALERT_FULL = "FULL"
const string ALERT_UNLOCK = "UNLOCK"

const string LOSER_DEFENED = "DEFENED"
const string LOSER_RETREATED = "RETREATED"
const string LOSER_DEFEATED = "DEFEATED"

const string SENDER_ITEM = "ITEM"
const string SENDER_GAME_MASTER = "GAME_MASTER"

const string EQUIP_WEAPON = "WEAPON"
const string EQUIP_ARMOR = "ARMOR"

const string EQUIP_GRADE_NORMAL = "NORMAL"
const string EQUIP_GRADE_RARE = "RARE"
const string EQUIP_GRADE_SPECIAL = "SPECIAL"
const string EQUIP_GRADE_EPIC = "EPIC"
const string EQUIP_GRADE_LEGEND = "LEGEND"

const string BOOSTER_AP_BOOST = "AP_BOOST"
const string BOOSTER_PRODUCT_BOOST = "PRODUCT_BOOST"
const string BOOSTER_MORALE_BOOST = "MORALE_BOOST"
const string BOOSTER_GOLD_BOOST = "GOLD_BOOST"
const string BOOSTER_FOOD_BOOST = "FOOD_BOOST"
const string BOOSTER_HERO_PDF = "HERO_PDF"
const string BOOSTER_PROMOTE_RATE = "PROMOTE_RATE"

const string SETTING_PUSH_RAID = "SETTING_PUSH_RAID"
const string SETTING_PUSH_AP = "SETTING_PUSH_AP"
const string SETTING_PUSH_PVP = "SETTING_PUSH_PVP"
const string SETTING_PUSH_EVENT = "SETTING_PUSH_EVENT"
const string SETTING_PUSH_CTF = "SETTING_PUSH_CTF"
const string SETTING_PUSH_WORLD_BOSS = "SETTING_PUSH_WORLD_BOSS"
const string SETTING_PUSH_LEGION_BEEP = "SETTING_PUSH_LEGION_BEEP"

const string ITEM_EFFECT_EFFECT001 = "EFFECT001"
const string ITEM_EFFECT_EFFECT002 = "EFFECT002"
const string ITEM_EFFECT_EFFECT003 = "EFFECT003"
const string ITEM_EFFECT_EFFECT004 = "EFFECT004"
const string ITEM_EFFECT_EFFECT005 = "EFFECT005"
const string ITEM_EFFECT_EFFECT006 = "EFFECT006"
const string ITEM_EFFECT_EVOLUTE = "EVOLUTE_"
const string ITEM_EFFECT_SOUL_POCKET = "SOUL_POCKET"
const string ITEM_EFFECT_REWARD_POCKET = "REWARD_POCKET"
const string ITEM_EFFECT_REWARD_BOX = "REWARD_BOX"
const string ITEM_EFFECT_STAT_POW = "STAT_POW"
const string ITEM_EFFECT_STAT_INT = "STAT_INT"
const string ITEM_EFFECT_STAT_LDS = "STAT_LDS"
const string ITEM_EFFECT_HERO_EXP = "HERO_EXP"
const string ITEM_EFFECT_HERO_STAT_INIT = "HERO_STAT_INIT"
const string ITEM_EFFECT_GRADE_STAT_INIT = "GRADE_STAT_INIT"
const string ITEM_EFFECT_HERO_POTEN = "HERO_POTEN"
const string ITEM_EFFECT_CHAOS_ENCHANT = "CHAOS_ENCHANT"

const string ENCHANT_SUCCESS = "SUCCESS"
const string ENCHANT_DOWN = "DOWN"
const string ENCHANT_DESTROY = "DESTROY"

const string FORT_UNIT_MAGE = "MAGE"
const string FORT_UNIT_MELEE = "MELEE"
const string FORT_UNIT_RANGE = "RANGE"

const string CTF_REWARD_REWARD = "REWARD"
const string CTF_REWARD_SIEGEWEAPON = "SIEGEWEAPON"
const string CTF_REWARD_FORT = "FORT"

const string CTF_MEDAL_MVP_1 = "MVP_1"
const string CTF_MEDAL_MVP_2 = "MVP_2"
const string CTF_MEDAL_MVP_SIEGE = "MVP_SIEGE"
const string CTF_MEDAL_JOIN = "JOIN"
const string CTF_MEDAL_WIN = "WIN"
const string CTF_MEDAL_DEFEAT = "DEFEAT"
const string CTF_MEDAL_KILLING = "KILLING"

const string CTF_RANK_1 = "1"
const string CTF_RANK_2 = "2"
const string CTF_RANK_3 = "3"
const string CTF_RANK_4 = "4"
const string CTF_RANK_5 = "5"

const string RESULT_WIN = "WIN"
const string RESULT_LOSE = "LOSE"

const string SIZE_SMALL = "SMALL"
const string SIZE_LARGE = "LARGE"

const string RESULT2_WIN = "WIN"
const string RESULT2_LOSE = "LOSE"

const string GROWTH_POW = "POW"
const string GROWTH_INT = "INT"
const string GROWTH_LEAD = "LEAD"
const string GROWTH_BALANCE = "BALANCE"

const string GAIN_CONSUMED = "CONSUMED"
const string GAIN_DAILY_REWARD = "DAILY_REWARD"
const string GAIN_PACKAGE = "PACKAGE"

const string COUPON_SUCCESS = "SUCCESS"
const string COUPON_INVALID = "INVALID"
const string COUPON_USED = "USED"
const string COUPON_MULTIPLE_USE = "MULTIPLE_USE"
const string COUPON_EXPIRED = "EXPIRED"

const string CUBE_NORMAL = "NORMAL"
const string CUBE_ULTIMATE = "ULTIMATE"

const string CUBE_RESULT_NOT_DISCOUNT = "NOT_DISCOUNT"
const string CUBE_RESULT_TIMEOUT = "TIMEOUT"

const string RANKING_DAMAGE = "RANKING_DAMAGE"
const string RANKING_COUNT = "RANKING_COUNT"

const string SLOT_GOLD = "SLOT_GOLD"
const string SLOT_BRONZE = "SLOT_BRONZE"

const string SLOT_RESULT_NORMAL = "NORMAL"
const string SLOT_RESULT_JACKPOT = "JACKPOT"

const string GOBLIN_TRADE = "TRADE"
const string GOBLIN_DISMANTLE = "DISMANTLE"
const string GOBLIN_SUPPLY = "SUPPLY"

const string KEY_REGISTERED_AT = "REGISTERED_AT"

const string PRODUCT_KEY_PRODUCT_ID_APPLE_KR = "product_id_apple_kr"
const string PRODUCT_KEY_PRODUCT_ID_GOOGLE_KR = "product_id_google_kr"
const string PRODUCT_KEY_PRODUCT_ID_NAVER_KR = "product_id_naver_kr"
const string PRODUCT_KEY_PRODUCT_ID_TSTORE_KR = "product_id_tstore_kr"

const string SIDE2_ATTACK = "ATTACK"
const string SIDE2_DEFEND = "DEFEND"

const string CHAMPS_PHASE_READY = "READY"
const string CHAMPS_PHASE_BAN = "BAN"
const string CHAMPS_PHASE_PICK = "PICK"
const string CHAMPS_PHASE_BATTLE = "BATTLE"
const string CHAMPS_PHASE_DONE = "DONE"

const string KEY_QX_LV10 = "QX_lv10"

const i32 SECONDS_3600 = 3600
const i32 SECONDS_60 = 60

const string BATTLE_STATUS_STATUS_STUN = "STATUS_STUN"
const string BATTLE_STATUS_STATUS_SILENCE = "STATUS_SILENCE"
const string BATTLE_STATUS_STATUS_PROVOKE = "STATUS_PROVOKE"
const string BATTLE_STATUS_STATUS_REST = "STATUS_REST"

const string TASK_STATUS_NORMAL = "NORMAL"
const string TASK_STATUS_INPROGRESS = "INPROGRESS"
const string TASK_STATUS_CANCOMPLETE = "CANCOMPLETE"
const string TASK_STATUS_UNAVAILABLE = "UNAVAILABLE"

const string HERO_STATUS_USUAL = "USUAL"
const string HERO_STATUS_INJURY = "INJURY"
const string HERO_STATUS_AGONY = "AGONY"

const string RAID_STATUS_NONE = "NONE"
const string RAID_STATUS_BATTLE = "BATTLE"
const string RAID_STATUS_REWARD = "REWARD"
const string RAID_STATUS_FLEE = "FLEE"

const string WONDER_STATUS_BATTLE = "BATTLE"
const string WONDER_STATUS_WIN = "WIN"
const string WONDER_STATUS_LOSE = "LOSE"

const string WONDER_PHASE_NONE = "NONE"
const string WONDER_PHASE_PHASE1 = "PHASE1"
const string WONDER_PHASE_PHASE2 = "PHASE2"

const string DUNGEON_UNIT_NORMAL = "NORMAL"
const string DUNGEON_UNIT_INVADER = "INVADER"
const string DUNGEON_UNIT_ELITE = "ELITE"

const string MISSION_STATUS_READY = "READY"
const string MISSION_STATUS_STARTED = "STARTED"
const string MISSION_STATUS_FINISHED = "FINISHED"
const string MISSION_STATUS_INVALID = "INVALID"

const string DUNGEON_STATUS_NORMAL = "NORMAL"
const string DUNGEON_STATUS_REWARD = "REWARD"
const string DUNGEON_STATUS_RECEIVE = "RECEIVE"

const string CTF_PHASE_WAITING = "WAITING"
const string CTF_PHASE_SETUP = "SETUP"
const string CTF_PHASE_STANDBY = "STANDBY"
const string CTF_PHASE_BATTLE = "BATTLE"
const string CTF_PHASE_RESULT = "RESULT"
const string CTF_PHASE_NOT_AVAILABLE = "NOT_AVAILABLE"

const string PICK_STATUS_NORMAL = "NORMAL"
const string PICK_STATUS_REWARD = "REWARD"

const string FIELD_REWARD_NORMAL = "NORMAL"
const string FIELD_REWARD_REWARD = "REWARD"
const string FIELD_REWARD_RECEIVE = "RECEIVE"

const string ACCOUNT_MOVE_NONE = "NONE"
const string ACCOUNT_MOVE_START = "START"
const string ACCOUNT_MOVE_FINISH = "FINISH"

const string CHAMPS_STATUS_NONE = "NONE"
const string CHAMPS_STATUS_READY = "READY"
const string CHAMPS_STATUS_BAN = "BAN"
const string CHAMPS_STATUS_PICK = "PICK"
const string CHAMPS_STATUS_WAIT = "WAIT"
const string CHAMPS_STATUS_DONE = "DONE"

// -------------------------------------------------------------------------------------------------
// Records: general
// -------------------------------------------------------------------------------------------------

/** A game server to sign in to; address_str is "host:port:secure port". */
struct MsgAddressInfo {
  1: string name
  2: string address_str
}

/** The game servers on offer. Comes from the account platform, not in a reply. */
struct MsgAddressInfos {
  1: list<MsgAddressInfo> address_infos
}

/** A named text, such as the colour of a chat line. */
struct MsgPair {
  1: string key
  2: string value
}

// -------------------------------------------------------------------------------------------------
// Records: the lord
// -------------------------------------------------------------------------------------------------

/** A timed event that raises some rate while it runs. */
struct MsgFever {
  1: string name
  2: string desc
  3: string type_fever
  4: i32 fever_rate
  5: i32 started_ago
  6: i32 expires_in
  7: string banner_img
}

/** What is new or waiting for the player; drives the menu bar's badges. */
struct MsgAlert {
  1: bool has_completed_quest
  2: bool has_new_report
  3: bool has_new_deposit
  4: bool has_raid
  5: bool has_raid_reward
  6: bool has_new_prisoner
  7: bool has_event_quest
  8: bool has_new_attack
  9: bool has_completed_event_quest
  10: bool has_new_exchange
  11: list<MsgFever> fevers
  12: bool is_ctf_setup_phase
  13: bool has_world_boss
  14: bool has_world_boss_reward
  15: bool has_new_notice
  16: bool has_completed_daily_fixed_quest
  17: bool has_legion_fortress
  18: bool has_new_hero_master_wiki
  19: bool has_completed_master_wiki
  20: bool has_recommended_reward
  21: bool has_vip_reward
  22: bool has_map_event
}

/** A boost that is running for the lord. */
struct MsgBooster {
  1: string type_booster
  2: string name
  3: string desc
  4: i32 started_ago
  5: i32 expires_in
  6: i32 boost_rate
  7: string item_id
}

/** Whether a menu bar button has been unlocked. */
struct MsgButton {
  1: bool is_locked
}

/** How many uses of one tactic the lord has in stock. */
struct MsgTacticBooster {
  1: string type_tactic
  2: i32 amount
}

/** Just the gold and the food. */
struct MsgResource {
  1: i32 gold
  2: i32 food
}

/** A player's account state. The player's own is replaced whole by any reply that has one. */
struct MsgLord {
  1: string id
  2: string name
  3: string legion_id
  4: string family_name
  5: bool is_leader
  6: string head_hero_id
  7: string card_id
  8: i32 might
  9: i32 fame
  10: i32 fame_max
  11: i32 rank
  12: i32 rank_delta
  13: i32 level
  14: i32 rune
  15: i32 gold
  16: i32 gold_max
  17: i32 food
  18: i32 food_max
  19: i32 heroes_count_max
  20: i32 ticket_cityguards
  21: i32 ticket_tolmero
  22: i32 ticket_thiefguild
  23: i32 morale
  24: i32 morale_cool
  25: i32 morale_max
  26: i32 action_point
  27: i32 action_point_max
  28: i32 action_point_recovers_in
  29: i32 last_login_ago
  30: i32 medal_raid
  31: i32 medal_pvp
  32: i32 medal_remains
  33: i32 next_turn_in
  34: bool is_peace_mode
  35: i32 peace_expires_in
  36: MsgAlert alert
  37: list<MsgButton> buttons
  38: i32 next_legion_matching_starts_in
  39: i32 next_ranking_starts_in
  40: i32 supply_remains
  41: i32 supply_max
  42: i32 equip_count
  43: i32 equip_count_max
  44: list<MsgTacticBooster> tactics
  45: i32 legion_move_cool
  46: i32 prison_cell_base_count
  47: string vip_id
  48: i32 vip_point
  49: i32 free_land_refresh_count
  50: list<MsgBooster> boosters
  51: bool has_recommender
  52: i32 recommend_get_count
  53: i32 sarvoth_point
  54: string season_frame
  55: i32 pvp_win_count
  56: i32 pvp_lose_count
  57: bool can_disarm_with_qp
  58: i32 magic_stone
  59: i32 magic_stone_max
}

/** Enough of a hero to draw a small card. */
struct MsgHeadHero {
  1: string id
  2: string nick
  3: string name
  4: string card_id
  5: string grade
  6: i32 level
  7: bool has_P
  8: bool has_I
  9: bool has_L
}

/** Where the city's income comes from. */
struct MsgCity {
  1: i32 base_farm
  2: i32 base_ranch
  3: i32 base_fishing
  4: i32 base_market
  5: i32 base_goldmine
  6: i32 hero_gold
  7: i32 hero_food
  8: i32 total_gold
  9: i32 total_food
  10: i32 gold_level_bonus
  11: i32 food_level_bonus
  12: i32 legion_skill_gold
  13: i32 legion_skill_food
}

/** A VIP grade and what it grants. */
struct MsgVip {
  1: string id
  2: string name
  3: i32 need_point
  4: bool can_land_skip
  5: bool can_battle_skip
  6: bool can_arena_reset_fight_cool
  7: bool can_arena_refresh
  8: i32 arena_fight_chance_max
}

// -------------------------------------------------------------------------------------------------
// Records: buildings and their work
// -------------------------------------------------------------------------------------------------

/** A city building. There is one of each kind. */
struct MsgBuilding {
  1: string type_building
  2: string name
  3: string desc_present
  4: string desc_next
  5: string desc_develop
  6: i32 level
  7: i32 dp_pct
  8: i32 dp
  9: i32 dp_for_next
  10: i32 need_level
  11: i32 need_gold
  12: i32 need_food
  13: i32 need_time
  14: string status_task
  15: i32 time
  16: string hero_id
  17: bool is_locked
  18: bool is_max
}

/** A hero's timed job. */
struct MsgTask {
  1: string id
  2: string target_id
  3: string hero_id
  4: i32 due_to
  5: i32 time_total
  6: i64 timer
  7: string type_task
}

/** A line of research in the laboratory. */
struct MsgResearch {
  1: string _id
  2: string hero_id
  3: string type_research
  4: string name
  5: i32 effect
  6: i32 level
  7: i32 need_gold
  8: i32 need_food
  9: i32 need_time
  10: i32 need_level
  11: bool is_max
  12: bool can_research
  13: string status_task
  14: i32 time
  15: string desc
}

/** One purchasable step of extra capacity. */
struct MsgExpand {
  1: string name
  2: string desc
  3: i32 expand_amount
  4: i32 price
  5: bool is_max
  6: string type_cost
  7: i32 need_palace_lv
  8: string id
}

/** The current and the next step of one kind of capacity. */
struct MsgExpandPair {
  1: string type_expand
  2: MsgExpand current_expand
  3: MsgExpand next_expand
}

/** A tax rate that the trading shop offers. */
struct MsgTaxRate {
  1: string id
  2: i32 production_bonus
  3: i32 develop_bonus
  4: string desc
  5: string title
}

// -------------------------------------------------------------------------------------------------
// Records: goods and prices
// -------------------------------------------------------------------------------------------------

/** A weapon or a piece of armour, owned or on offer. */
struct MsgEquip {
  1: string equip_id
  2: string name
  3: string prefix
  4: string type_equip_slot
  5: string type_equip
  6: string grade
  7: i32 enchant_level
  8: string hero_id
  9: i32 pow_bonus
  10: i32 int_bonus
  11: i32 lds_bonus
  12: list<string> option_desces
  13: i32 sell_price
  14: string hero_slot_id
  15: i32 created_ago
  16: i32 evolution_gold
  17: string evolution_dest
  18: i32 enchant_chance_per_ingre
  19: i32 enchant_gold
  20: i32 level_limit
  21: i32 disarm_need_rune
  22: i32 evolution_stone_gold
  23: i32 refine_need_stone
  24: i32 refine_need_gold
  25: bool has_refine_result
  26: bool is_unique
  27: i32 disarm_need_qp
  28: bool is_protected
  29: bool is_vault_ok
  30: bool is_chaos
  31: i32 enchant_chaos_crystal
}

/** A slot for a bag, which makes room for more equipment. */
struct MsgEquipBag {
  1: string item_type
  2: string name
  3: string desc
  4: i32 space_count
  5: bool is_open
  6: string slot_id
}

/** What it takes to open a locked bag slot. */
struct MsgBagUnlock {
  1: string desc
  2: i32 current_count
  3: i32 dest_count
}

/** Something to be won; type_reward is a REWARD_* constant. */
struct MsgReward {
  1: string id
  2: string type_reward
  3: string name
  4: string title
  5: string grade
  6: i32 value
  7: i32 level
  8: i32 value_bonus
  9: bool is_unique
  10: i32 reward_pct
  11: string desc
  12: bool is_chaos
}

/** A price, beside how much of that currency the lord holds. */
struct MsgCost {
  1: string type_cost
  2: string cost_id
  3: i32 need_count
  4: i32 have_count
  5: string cost_name
}

/** What a range of ranks wins. */
struct MsgRewardPlan {
  1: i32 rank_min
  2: i32 rank_max
  3: list<MsgReward> rewards
  4: i32 rank_top
}

/** A gift or letter waiting in the deposit box. */
struct MsgDeposit {
  1: string depo_id
  2: string sender_name
  3: string title
  4: string desc
  5: i32 content_count
  6: i32 expires_in
  7: MsgReward reward
}

/** The lasting effect of a used item. */
struct MsgEffect {
  1: i32 type
  2: i32 value
  3: i32 expires_in
  4: string desc
}

/** A stack of one kind of consumable. */
struct MsgItem {
  1: string type
  2: string name
  3: string desc
  4: i32 count
  5: i32 price
  6: bool on_sale
  7: bool is_useable
  8: string type_effect
  9: bool can_sell
  10: i32 sell_price
  11: string sell_price_type
  12: i32 amount_max
  13: i32 use_lv_min
  14: i32 use_lv_max
  15: list<string> effect_param
  16: bool is_vault_ok
  17: i32 effect_value
}

// -------------------------------------------------------------------------------------------------
// Records: heroes
// -------------------------------------------------------------------------------------------------

/** A hero's skill, learnt or on offer. */
struct MsgTrait {
  1: string id
  2: i32 level
  3: string desc_simple
  4: string desc
  5: i32 turn
  6: string name
  7: i32 unlock_level
  8: string slot_id
  9: bool is_unlocked
  10: bool is_active
  11: bool is_max_level
}

/** The traits on offer for one of a hero's slots. */
struct MsgTraitOption {
  1: list<MsgTrait> traits
  2: string slot_id
}

/** Power, intelligence and leadership together. */
struct MsgStat {
  1: i32 power
  2: i32 intel
  3: i32 lead
}

/** What all equipment of one kind has in common. */
struct MsgEquipData {
  1: string name
  2: string prefix
  3: string type_equip_slot
  4: string type_equip
  5: string grade
  6: bool is_unique
  7: MsgStat min_stat
  8: MsgStat max_stat
  9: list<string> option_desces
}

/** Extra stats that a hero enjoys during an event. */
struct MsgTimeBonus {
  1: string event_name
  2: MsgStat stat_bonus
  3: bool status_resist
}

/** Everything about one owned hero. Fields named original_* leave out boosts. */
struct MsgHero {
  1: string id
  2: string nick
  3: string name
  4: string card_id
  5: string grade
  6: i32 level
  7: i32 level_max
  8: i32 exp
  9: i32 exp_max
  10: i32 pow
  11: i32 lds
  12: i32 intel
  13: i32 original_pow
  14: i32 original_lds
  15: i32 original_intel
  16: string type_growth_policy
  17: list<MsgTrait> traits
  18: string unit_id
  19: i32 unit_count
  20: i32 unit_max
  21: i32 original_unit_max
  22: string status_hero
  23: bool is_locked
  24: i32 recovery_at
  25: i32 recovery_remain_time
  26: i32 atk
  27: i32 hp
  28: i32 original_atk
  29: i32 original_hp
  30: bool has_P
  31: bool has_I
  32: bool has_L
  33: i32 levelup_event_count
  34: list<MsgTraitOption> option_traits
  35: i32 created_at
  36: i32 atk_max
  37: i32 hp_max
  38: i32 pow_bonus
  39: i32 lds_bonus
  40: i32 intel_bonus
  41: i32 level_max_bonus
  42: list<MsgEquip> weapon_equips
  43: list<MsgEquip> armor_equips
  44: i32 slot_count_weapon
  45: i32 slot_count_armor
  46: string lord_name
  47: i32 task_bonus_permil
  48: bool is_protected
  49: bool is_pioneering
  50: bool is_ctf_party
  51: MsgTimeBonus time_bonus
  52: i64 hp_64
  53: i64 hp_max_64
  54: i64 original_hp_64
  55: bool nick_changed
  56: string type_growing
  57: i32 pow_stat_bonus
  58: i32 intel_stat_bonus
  59: i32 lds_stat_bonus
  60: bool is_map_party
}

/** A subset of MsgHero. No message carries it. */
struct MsgHeroSimple {
  1: string id
  2: string nick
  3: string name
  4: string card_id
  5: string grade
  6: i32 level
  7: i32 level_max
  8: i32 pow
  9: i32 lds
  10: i32 intel
  11: i32 pow_bonus
  12: i32 lds_bonus
  13: i32 intel_bonus
  14: bool has_P
  15: bool has_I
  16: bool has_L
  17: i32 atk
  18: i32 atk_max
  19: i64 hp_64
  20: i64 hp_max_64
  21: string unit_id
  22: i32 unit_count
  23: i32 unit_max
  24: bool is_pioneering
  25: bool is_ctf_party
  26: bool is_protected
  27: string lord_name
  28: bool is_locked
  29: string status_hero
  30: i32 recovery_remain_time
  31: i32 task_bonus_permil
  32: bool nick_changed
}

/** What all heroes of one card have in common. */
struct MsgHeroData {
  1: string nick
  2: string name
  3: string card_id
  4: list<MsgTrait> traits
  5: string grade
  6: string unit_id
  7: string type_pack
  8: string type_growth_policy
  9: MsgStat init_stat
  10: i32 level_max
}

/** How far the stats can grow for one kind of growth. */
struct MsgGrowthPolicy {
  1: string type_growing
  2: MsgStat max_bonus_stat
}

// -------------------------------------------------------------------------------------------------
// Records: battles
// -------------------------------------------------------------------------------------------------

/** A modifier, dodge or miss that came into a blow. */
struct MsgBattleBonusInfo {
  1: string type
  2: i32 value
}

/** The kind and size of a blow's result. */
struct MsgBattleEffectTypeInfo {
  1: string type
  2: i32 value
}

/** A lasting condition on a combatant. */
struct MsgBattleStatusInfo {
  1: string status_type
  2: i32 turn
  3: string condition
}

/** A trait as the replay shows it. */
struct MsgBattleTraitInfo {
  1: string id
  2: i32 turn
}

/** Who was struck, and how they stand afterwards. */
struct MsgBattleTargetInfo {
  1: string hero_id
  2: MsgBattleEffectTypeInfo type_info
  3: MsgBattleBonusInfo bonus_info
  4: i32 hp_remains
  5: i32 shield_remains
  6: list<MsgBattleStatusInfo> status_infos
  7: i64 hp_remains_64
}

/** Who uses a skill. */
struct MsgBattleSkillActorInfo {
  1: string hero_id
  2: string skill_id
  3: string skill_name
  4: MsgBattleBonusInfo bonus_info
  5: list<MsgBattleStatusInfo> status_infos
}

/** Whose turn it is, and how they stand when it ends. */
struct MsgBattleTurnActorInfo {
  1: string hero_id
  2: list<MsgBattleStatusInfo> status_infos
  3: MsgBattleTraitInfo trait_info
}

/** A condition taking effect within a turn. */
struct MsgBattleEffectInfo {
  1: string actor_id
  2: string status_type
  3: list<MsgBattleTargetInfo> target_infos
}

/** One use of a skill, with its targets. */
struct MsgBattleSkillInfo {
  1: MsgBattleSkillActorInfo actor_info
  2: list<MsgBattleTargetInfo> target_infos
}

/** Everything that happens in one hero's turn. */
struct MsgBattleTurnInfo {
  1: list<MsgBattleEffectInfo> effect_infos
  2: list<MsgBattleSkillInfo> skill_infos
  3: MsgBattleTurnActorInfo actor_info
}

/** The loot that a hero carried off. */
struct MsgBattlePillageInfo {
  1: string hero_id
  2: i32 gold
  3: i32 food
}

/** The commanders' duel that precedes a battle. */
struct MsgBattleDualInfo {
  1: string hero_id_provoker
  2: string hero_id_provokee
  3: string hero_id_winner
  4: string status_hero_loser
  5: i32 pow_provoker
  6: i32 pow_provokee
  7: i32 pow_bonus_provoker
  8: i32 pow_bonus_provokee
  9: i32 atk_bonus_winner_party
  10: i32 hp_max_loser
  11: i32 hp_remains_loser
  12: i64 hp_max_loser_64
  13: i64 hp_remains_loser_64
}

/** A hero taken captive. */
struct MsgBattlePrisonerInfo {
  1: string hero_id_capturer
  2: string hero_id_prisoner
}

/** A hero as a member of a battle party. */
struct MsgBattleHeroInfo {
  1: MsgHero hero_before
  2: MsgHero hero_after
  3: i32 slot_id
  4: i32 total_damage
  5: MsgBattleTraitInfo trait_info
  6: string type_hero
}

/** The trap that the defender had set. */
struct MsgBattleTrapInfo {
  1: i32 level
  2: list<MsgBattleTargetInfo> target_infos
}

/** The siege engines of one side. */
struct MsgBattleSiegeInfo {
  1: i32 level
  2: list<MsgBattleTargetInfo> target_infos
}

/** The wall that the defender stands behind. */
struct MsgBattleWallInfo {
  1: string id
  2: i32 level
  3: i32 hp_max
}

/** The attackers or the defenders. */
struct MsgBattlePartyInfo {
  1: string lord_id
  2: string lord_name
  3: string legion_name
  4: i32 lord_level
  5: i32 unit_count_before
  6: i32 unit_count_after
  7: i32 unit_count_max
  8: i32 hp_before
  9: i32 hp_after
  10: i32 hp_max
  11: i32 medal_acquired
  12: i32 fame_acquired
  13: list<MsgBattleHeroInfo> hero_infos
  14: i64 hp_before_64
  15: i64 hp_after_64
  16: i64 hp_max_64
}

/** A battle as the server decided it, turn by turn, for the client to replay. */
struct MsgBattleReport {
  1: string type_party_winner
  2: string type_battle
  3: string type_battle_result
  4: list<string> type_tactics
  5: MsgBattlePartyInfo battle_party_attack
  6: MsgBattlePartyInfo battle_party_defense
  7: MsgBattleDualInfo battle_dual_info
  8: MsgBattleTrapInfo battle_trap_info
  9: MsgBattleWallInfo battle_wall_info
  10: list<MsgBattleTurnInfo> battle_turn_infos
  11: list<MsgBattlePillageInfo> battle_pillage_infos
  12: list<MsgBattlePrisonerInfo> battle_prisoner_infos
  13: i32 attacker_total_damage
  14: i32 defender_total_damage
  15: string type_area
  16: i32 turn_max
  17: i32 created_at
  18: string version_battle_report
  19: MsgBattleSiegeInfo attacker_siege_info
  20: MsgBattleSiegeInfo defender_siege_info
  21: list<MsgBattleTurnInfo> battle_initial_infos
}

// -------------------------------------------------------------------------------------------------
// Records: what heroes do in the city
// -------------------------------------------------------------------------------------------------

/** A hero's training in the knight hall. */
struct MsgTrain {
  1: string hero_id
  2: i32 time
  3: i32 need_time
  4: string status_task
}

/** A place in the barracks where troops are drafted. */
struct MsgRecruitSlot {
  1: string slot_id
  2: i32 add_supply
  3: i32 need_time
  4: i32 need_food
}

/** A draft that has just begun. */
struct MsgRecruit {
  1: string slot_id
  2: string hero_id
  3: i32 time
  4: i32 add_supply
  5: string status_task
}

/** An enemy hero in the player's prison. */
struct MsgPrisoner {
  1: MsgHero hero
  2: string status_task
  3: i32 escapes_in
  4: i32 need_time
  5: i32 need_gold
  6: i32 royal
  7: string persuading_hero_id
  8: i32 need_rune
  9: i32 extension_need_artifact
  10: string extension_type_cost
  11: i32 extension_need_cost
  12: i32 need_time_auto
  13: i32 need_gold_auto
  14: bool is_auto_persuade
}

/** An entry of the prison's log. */
struct MsgPrisonHistory {
  1: string hero_name
  2: i32 hero_lv
  3: string type_prison_action
  4: i32 registered_ago
}

/** The prison's occupancy. */
struct MsgPrisonInfo {
  1: i32 prisoner_count
  2: i32 prisoner_max
}

/** The experience that one hero level takes. */
struct MsgExpTable {
  1: i32 level
  2: i32 need_exp
}

/** A hero who could be spent on another's training, and the gain. */
struct MsgVictim {
  1: string id
  2: i32 add_exp
  3: i32 need_food
  4: i32 advance_permil
}

/** A hero with a task bonus. No message carries it. */
struct MsgWorker {
  1: MsgHero hero
  2: i32 task_bonus
}

/** A hero on loan from another lord. */
struct MsgSupporter {
  1: string lord_id
  2: MsgHero hero
  3: i32 available_in
  4: i32 lord_level
}

/** A timed errand on which a hero earns gold, food and perhaps more. */
struct MsgMission {
  1: string id
  2: string title
  3: i32 need_level
  4: string type_stat
  5: i32 need_stat_val
  6: i32 need_time
  7: i32 reward_gold
  8: i32 reward_food
  9: string equip_grade
  10: string type_equip
  11: i32 equip_pct
  12: string equip_desc
  13: i32 reward_pct
  14: MsgReward reward
}

// -------------------------------------------------------------------------------------------------
// Records: legions
// -------------------------------------------------------------------------------------------------

/** Which member grades may take from the vault at one permission level. */
struct MsgVaultPermission {
  1: string id
  2: string name
  3: bool leader
  4: bool vice_leader
  5: bool member
  6: bool newbie
}

/** A stack in the legion's vault. */
struct MsgVaultItem {
  1: MsgReward item
  2: bool is_mine
  3: string permission_id
  4: string id
}

/** A deposit to the vault or a withdrawal from it. */
struct MsgVaultLog {
  1: string type_log
  2: i32 created_at
  3: string lord_name
  4: MsgReward item
}

/** The number of designs for each of an emblem's three layers. */
struct MsgEmblem {
  1: i32 emblem1_max
  2: i32 emblem2_max
  3: i32 emblem3_max
}

/** A member's standing among the donors of seals. */
struct MsgSealDonater {
  1: string lord_name
  2: i32 count
  3: i32 rank
}

/** A computer-run enemy army: a boss or an invader. */
struct MsgDevan {
  1: string field_id
  2: string type_devan
  3: string legion_id
  4: string name
  5: i32 level
  6: i32 hp
  7: i32 hp_max
  8: i32 food
  9: i32 gold
  10: list<MsgHero> heroes
  11: i32 expires_in
  12: MsgReward kill_reward
}

/** An attack made during a raid. */
struct MsgRaidHistory {
  1: i32 level
  2: string card_id
  3: string name
  4: string legion_id
  5: string family_name
  6: string type_raid_history
  7: i32 damage
  8: i32 morale
  9: i32 created_ago
  10: string link_id
}

/** The raid boss, which two matched legions both attack. */
struct MsgDevanElite {
  1: string elite_id
  2: string name
  3: i32 level
  4: i32 hp
  5: i32 hp_max
  6: list<MsgHero> heroes
  7: i32 expires_in
  8: list<MsgRaidHistory> histories
  9: i32 life_time
  10: i32 mylegion_damage_pct
}

/** What a passive legion skill requires first. */
struct MsgLegionSkillPrecede {
  1: string need_id
  2: i32 need_lv
}

/** A legion skill that a member triggers. */
struct MsgLegionActiveSkill {
  1: string _id
  2: string name
  3: string desc
  4: bool is_usable
  5: i32 cool_time
  6: i32 daily_remains
  7: i32 daily_max
  8: i32 need_boss_point
  9: string type_permission
  10: list<MsgCost> costs
}

/** A legion skill that is always on and can be levelled. */
struct MsgLegionSkill {
  1: string _id
  2: string name
  3: string desc
  4: string desc_next
  5: i32 level
  6: i32 level_max
  7: list<MsgCost> next_costs
  8: list<MsgLegionSkillPrecede> preceding_skills
}

/** A logged donation of seals. No message carries it. */
struct MsgLegionSealHistory {
  1: string type_history
  2: string lord_name
  3: i32 donate_count
  4: i32 seal_count
  5: string seal_id
  6: i32 logged_ago
}

/** A guild of players. */
struct MsgLegion {
  1: string id
  2: string name
  3: string desc
  4: string image
  5: string leader_id
  6: string leader_name
  7: i32 member_count
  8: i32 member_count_max
  9: i32 might
  10: i32 battle_pow
  11: i32 rank
  12: i32 rank_delta
  13: i32 emblem1
  14: i32 emblem2
  15: i32 emblem3
  16: string type_legion
  17: i32 created_at
  18: i32 medal_count
  19: bool auto_join
  20: i32 boss_point
  21: i32 boss_point_max
  22: list<string> vice_leader_ids
  23: list<string> regular_member_ids
}

/** Another player, wherever one is listed: member, applicant, ranker or friend. */
struct MsgLegionMember {
  1: string id
  2: string name
  3: string legion_id
  4: string family_name
  5: bool is_leader
  6: i32 rank
  7: i32 rank_delta
  8: i32 might
  9: i32 level
  10: bool is_peace_mode
  11: i32 peace_expires_in
  12: i32 medal_raid
  13: i32 medal_pvp
  14: i32 medal_remains
  15: i32 last_login_ago
  16: MsgHeadHero head_hero
  17: string season_frame
  18: i32 medal_champs
}

/** An enemy legion's member, seen as a target. */
struct MsgOppLegionMember {
  1: MsgLegionMember legion_member
  2: i32 recon_cost
  3: i32 need_morale
}

/** Two legions matched against each other, the player's being one. */
struct MsgLegionPair {
  1: i32 remain_time
  2: MsgLegion legion
  3: MsgLegion opp_legion
  4: list<MsgLegionMember> members
  5: list<MsgOppLegionMember> opp_members
}

/** The player's own legion and its roster. */
struct MsgLegionSingle {
  1: i32 remain_time
  2: MsgLegion legion
  3: list<MsgLegionMember> members
  4: i32 applicants_count
}

/** The text on a legion's message board. */
struct MsgLegionMessage {
  1: string legion_id
  2: string name
  3: string lord_id
  4: string card_id
  5: string message
  6: i32 created_at
}

/** A title and bonus earned by rank among the donors of seals. */
struct MsgPeerage {
  1: string name
  2: i32 rank_min
  3: i32 rank_max
  4: i32 rune_present_bonus
}

/** The enemy legion's stronghold on the battlefield. */
struct MsgLegionFortress {
  1: i32 expires_in
  2: i32 life_time
  3: i32 hp
  4: i32 hp_max
  5: i32 need_morale
  6: i32 recover_pct
}

// -------------------------------------------------------------------------------------------------
// Records: configuration and story progress
// -------------------------------------------------------------------------------------------------

/** A point on the curve that prices skipping a wait, in runes. */
struct MsgTimeRuneTable {
  1: i32 time
  2: i32 need_rune
}

/** The bonus to stats for heroes of one grade. */
struct MsgPilBonusTable {
  1: string grade
  2: i32 bonus
}

/** Whether one kind of push notification is wanted. */
struct MsgPushSetting {
  1: string type_setting
  2: bool value
}

/** The numbers that govern friends and friend points. */
struct MsgFriendSetting {
  1: i32 sarvoth_point_pick
  2: i32 sarvoth_point_give
  3: i32 sarvoth_point_take
  4: list<string> sarvoth_point_rewards
  5: i32 sarvoth_point_max
  6: i32 friend_max
  7: i32 friend_request_max
  8: i32 friend_exchange_max
  9: i32 sarvoth_point_take_fb
  10: i32 sarvoth_point_take_fb_comeback
  11: i32 fb_comeback_time
}

/** A picture that links to a web page. */
struct MsgNoticeBanner {
  1: string banner_id
  2: string banner_img
  3: string banner_link
  4: bool is_banner_on
}

/** The addresses of the web pages that the game opens. */
struct MsgUrlSetting {
  1: string cafe_url
  2: string help_url
  3: string vip_url
  4: string friend_url
  5: string event_url
  6: list<MsgNoticeBanner> notice_banners
  7: string forum_url
  8: string kwxr_url
  9: string fb_url
}

/** Which features the server has switched on. */
struct MsgEventSwitch {
  1: bool enable_coupon_page_ios
  2: bool enable_dungeon_content
  3: bool enable_ctf_content
  4: bool enable_menu_cafe
  5: bool enable_menu_help
  6: bool enable_shop_rune
  7: bool enable_world_boss
  8: bool enable_halloween
  9: bool enable_collect_wiki
  10: bool enable_master_wiki
  11: bool enable_menu_forum
  12: bool enable_arena
  13: bool enable_facebook
  14: bool enable_account_move
  15: bool enable_apple_tree
  16: bool enable_champs
  17: bool enable_worldmap
}

/** The game's configuration, sent at login. */
struct MsgSetting {
  1: list<MsgRewardPlan> reward_plans
  2: list<MsgRewardPlan> raid_reward_plans
  3: list<MsgTactic> pvp_tactics
  4: list<MsgTactic> raid_tactics
  5: list<MsgTactic> pve_tactics
  6: i32 morale_refresh
  7: i32 new_trait_option_rune
  8: i32 ap_refresh_time
  9: i32 ap_refresh_amount
  10: i32 turn_time
  11: list<MsgUnit> world_units
  12: MsgEmblem legion_emblem
  13: list<MsgTimeRuneTable> time_rune_table
  14: MsgFriendSetting friend_setting
  15: MsgUrlSetting url_setting
  16: i32 lord_hero_bonus_permil
  17: i32 lord_production_bonus_permil
  18: i32 legion_create_cost
  19: i32 recommend_need_lv
  20: i32 vip_tour_lv_min
  21: i32 vip_tour_lv_max
  22: i32 defend_lord_need_lv
  23: i32 defend_hero_need_lv
  24: list<MsgTactic> defend_tactics
  25: i32 channel_max
  26: list<MsgPilBonusTable> pil_bonus
  27: i32 party_max_land
  28: i32 party_max_dungeon
  29: i32 novice_lord_lv
  30: list<MsgTactic> ctf_tactics
  31: i32 ctf_army_set_time
  32: i32 ctf_party_limit
  33: i32 ctf_battle_wait_time
  34: i32 ctf_battle_progress_time
  35: i32 ctf_need_ranking
  36: MsgEventSwitch event_switch
  37: string token_vender_desc
  38: list<MsgRewardPlan> world_boss_dmg_reward_plans
  39: list<MsgRewardPlan> world_boss_cnt_reward_plans
  40: i32 need_hero_comment_level
  41: i32 arena_level_limit
  42: i32 arena_max_refresh_rune
  43: list<MsgTactic> arena_tactics
  44: i32 auto_persuade_max_count
  45: string account_link_status
  46: list<MsgGrowthPolicy> growth_policies
  47: list<MsgVaultPermission> vault_permissions
  48: list<MsgRewardPlan> champs_reward_plans
  49: i32 chaos_enchant_down_level
  50: i32 chaos_enchant_destroy_level
  51: i32 champs_level_limit
  52: i32 trade_shop_need_assembly_lv
  53: i32 elixir_lab_level_limit
  54: i32 worldmap_level_limit
  55: list<MsgRewardPlan> worldmap_lord_reward_plans
  56: list<MsgRewardPlan> worldmap_legion_reward_plans
}

/** What the loading screens show. */
struct MsgLoading {
  1: list<MsgHeroData> hero_datas
}

/** The player's progress in a chapter of an episode. */
struct MsgChapter {
  1: string id
  2: bool is_opened
  3: bool is_completed
  4: bool is_closed
}

/** A run of tutorial or story chapters, with the player's saved place in it. */
struct MsgEpisode {
  1: string id
  2: list<MsgChapter> chapters
  3: string save_data
}

// -------------------------------------------------------------------------------------------------
// Records: shops
// -------------------------------------------------------------------------------------------------

/** A gift card. No message carries it. */
struct MsgGiftbox {
  1: string id
  2: string lord_id
  3: string lord_name
  4: string card_id
  5: string title
  6: string contents
  7: string type_gift
  8: i32 value
  9: i32 expires_at
  10: i32 created_at
  11: bool is_received
}

/** An article in the chaos shop. */
struct MsgShopItem {
  1: MsgCost cost
  2: MsgReward reward
  3: string id
  4: i32 buy_limit
}

/** An article in the legion's seal shop. */
struct MsgSoulshopItem {
  1: string id
  2: list<MsgCost> costs
  3: MsgReward item
  4: i32 have_count
}

/** A rune pack's product in one app store. */
struct MsgMarketInfo {
  1: string market_id
  2: string product_id
}

/** An advertisement in the rune shop. */
struct MsgRuneshopbanner {
  1: string banner_img
  2: string banner_url
}

/** A pack of runes sold for real money. */
struct MsgCashItem {
  1: string type
  2: i32 rune_count
  3: string price_krw
  4: string price_usd
  5: i32 bonus_pct
  6: list<MsgMarketInfo> market_infos
  7: i32 limit_count
  8: i32 buy_count
  9: i32 price_krw_value
  10: i32 price_usd_value
  11: string desc
  12: i32 event_expires_in
  13: i32 vip_point
  14: i32 price_usc_value
  15: i32 daily_expires_left
  16: i32 daily_period
}

/** A bundle of rewards for sale. */
struct MsgPackItem {
  1: string type
  2: string name
  3: string desc
  4: string desc_schedule
  5: list<MsgReward> items
  6: i32 price
  7: i32 sale_expires_in
  8: i32 buy_count
  9: i32 buy_limit
  10: string icon_id
  11: string price_type
  12: i32 lv_min
  13: i32 lv_max
  14: MsgCashItem cash_item
}

/** What breaking up a piece of equipment would yield. */
struct MsgDismantle {
  1: MsgEquip need_item
  2: MsgReward reward_item
  3: i32 reward_min
  4: i32 reward_max
}

/** A reward that the player has just received. */
struct MsgRewardGain {
  1: string type_reward
  2: i32 amount
  3: i32 before_gain
  4: i32 after_gain
  5: string reward_id
  6: MsgPickResult pick_result
  7: MsgEquip equip
  8: string reward_name
}

/** The player's own calendar of login rewards. */
struct MsgPersonalAttend {
  1: list<MsgReward> rewards
  2: i32 attended_count
  3: MsgReward gained_reward
  4: i32 attend_resets_in
}

// -------------------------------------------------------------------------------------------------
// Records: city services
// -------------------------------------------------------------------------------------------------

/** The knight hall's token trader and its offers. */
struct MsgTokenVender {
  1: string vender_id
  2: i32 expires_in
  3: i32 started_ago
  4: list<MsgCost> costs
  5: list<MsgReward> rewards
  6: list<MsgPromoteHero> heroes
  7: string desc
  8: string schedule_desc
  9: string reward_desc
  10: list<MsgCost> dump_costs
  11: list<MsgReward> dump_rewards
}

/** A way to look for heroes at the tavern, with its price and duration. */
struct MsgSearchOption {
  1: string option_id
  2: string name
  3: i32 tavern_lv
  4: i32 need_time
  5: i32 need_gold
  6: string grade_min_regular
  7: string grade_max_regular
  8: string grade_min_advanced
  9: string grade_max_advanced
}

/** Where the tavern's search for heroes stands. */
struct MsgSearch {
  1: string hero_id
  2: string desc
  3: i32 time
  4: i32 need_time
  5: string status_task
  6: i32 need_gold
  7: string grade_min_regular
  8: string grade_max_regular
  9: string grade_min_advanced
  10: string grade_max_advanced
  11: list<MsgSearchOption> search_options
  12: string task_option_id
  13: i32 multiple_tavern_lv
}

/** Something that the elixir extractor can make. */
struct MsgElixirOption {
  1: string option_id
  2: string name
  3: i32 need_time
  4: i32 need_gold
  5: i32 need_food
  6: i32 need_magic_stone
}

/** An amount of gold that can be invested in a visitor. */
struct MsgInvestOption {
  1: string option_id
  2: string name
  3: i32 gold_cost
  4: i32 dev_point
}

/** A player's standing among a visitor's investors. */
struct MsgInvestor {
  1: i32 rank
  2: string name
  3: i32 dev
  4: i32 grade_bonus
  5: string legion_name
}

/** A guest of the city who trades hero cards for tickets. */
struct MsgVisitor {
  1: string visitor_id
  2: i32 personal_card_grade_bonus
  3: string type_card_grade_max
  4: list<MsgInvestOption> inv_options
  5: string dev_rank
  6: i32 need_dev
  7: i32 now_dev
  8: i32 my_dev
  9: i32 leaves_in
  10: list<MsgInvestor> investors
}

/** An offer of one item for another. */
struct MsgTrade {
  1: MsgCost need_item
  2: MsgReward reward_item
  3: string trade_title
  4: string trade_id
}

// -------------------------------------------------------------------------------------------------
// Records: lands, dungeons and the season map
// -------------------------------------------------------------------------------------------------

/** A spot to explore on a field or dungeon floor. */
struct MsgSpawn {
  1: i32 position
  2: string type_location
  3: string name
  4: string desc
  5: i32 need_action_point
  6: string type_spawn_gain
}

/** What exploring a spawn turned up. */
struct MsgPioneerGain {
  1: string type_spawn_gain
  2: i32 gain_amount
  3: i32 before_gain
  4: i32 after_gain
  5: string ticket_type
  6: i32 added_pioneer_point
  7: i32 pioneer_point_percent
  8: string message
  9: i32 added_fame
  10: MsgVisitor visitor
  11: list<MsgEquip> equips
  12: list<MsgHero> party_heroes
  13: bool goblin_huge_success
}

/** A stage within an area. */
struct MsgField {
  1: string field_id
  2: string name
  3: i32 pioneer_point
  4: i32 pioneer_point_max
  5: bool is_locked
  6: MsgDevan field_boss
  7: MsgDevan devan_invader
  8: i32 round
  9: string type_clear_reward
  10: i32 clear_reward_amount
  11: i32 spawn_count
  12: i32 refresh_cost
  13: i32 original_spawn_count
}

/** An area as the land map lists it. */
struct MsgAreaSimple {
  1: string area_id
  2: string name
  3: bool is_locked
}

/** An area and all its fields. No message carries it. */
struct MsgArea {
  1: MsgAreaSimple area_simple
  2: list<MsgField> fields
}

/** A dungeon and the player's current floor in it. */
struct MsgDungeon {
  1: string dungeon_id
  2: string name
  3: i32 need_ap
  4: string type_unit
  5: i32 floor
  6: MsgDevan boss
  7: i32 boss_position
  8: MsgDevan devan_invader
  9: i32 original_spawn_count
  10: list<MsgReward> resource_rewards
  11: string status_dungeon
  12: list<MsgReward> boss_rewards
  13: i32 reward_index
  14: i32 reward_refresh_rune
  15: string need_grade
  16: bool is_final_floor
  17: i32 unit_bonus_factor
  18: i32 skip_dest_floor
  19: i32 skip_unit_factor
  20: i32 skip_food_amount
  21: i32 play_limit
  22: i32 play_count
  23: i32 play_rune_amount
  24: i32 base_play_limit
  25: bool is_boss_floor
  26: string type_dungeon
}

/** The heroes camped on a field or in a dungeon. */
struct MsgParty {
  1: string area_name
  2: string field_id
  3: list<string> hero_ids
  4: i32 recover_ap_cost
}

/** A national policy on the season map. */
struct MsgWorldMapSkill {
  1: string id
  2: string name
  3: string desc
  4: string desc_next
  5: i32 next_need_level
  6: i32 level
  7: i32 level_max
}

/** Something that can be done to an object on the season map. */
struct MsgWorldMapAction {
  1: string name
  2: i32 available_in
  3: i32 need_time
  4: MsgCost need_cost
  5: string id
}

/** Anything that stands on the season map's tiles. */
struct MsgWorldMapObject {
  1: i32 x
  2: i32 y
  3: string type_object
  4: string name
  5: bool is_ally
  6: i32 building_level
  7: string place_id
}

/** How many tiles one kind of object covers. */
struct MsgWorldMapOption {
  1: i32 width
  2: i32 height
  3: string type
}

/** An army on the march. */
struct MsgWorldMapActor {
  1: MsgWorldMapObject home
  2: MsgWorldMapObject dest
  3: i32 due_to
  4: i32 time_total
  5: string action_id
  6: string task_id
}

/** What the season map reveals of another lord. */
struct MsgWorldMapLordInfo {
  1: MsgLord target_lord
  2: MsgCost recon_cost
}

/** A source of gold or food on the season map. */
struct MsgWorldMapResourcePotInfo {
  1: MsgLord taker
  2: list<MsgHero> heroes
  3: list<string> hero_ids
  4: list<i32> slot_ids
  5: i32 mine_speed
  6: i32 mined_amount
  7: i32 total_amount
  8: i32 max_carry_amount
}

// -------------------------------------------------------------------------------------------------
// Records: bosses, wonders and rankings
// -------------------------------------------------------------------------------------------------

/** Where the contest for the wonders stands. */
struct MsgWonderEvent {
  1: string event_id
  2: string type_phase
  3: i32 expires_in
  4: i32 progress_permil
}

/** A wonder on the season map. */
struct MsgWonder {
  1: string event_id
  2: string wonder_id
  3: string type_status
  4: i64 hp_max
  5: i64 hp
  6: i32 x
  7: i32 y
}

/** An attack made on a wonder. */
struct MsgWonderHistory {
  1: string name
  2: i32 damage_dealt
}

/** A tier of the wonder event's prizes. */
struct MsgWonderReward {
  1: list<MsgReward> rewards
  2: i64 need_point
}

/** A row of a dungeon's ranking. */
struct MsgDungeonRanker {
  1: MsgLegionMember legion_member
  2: i32 last_floor
  3: i32 cleared_ago
  4: bool is_winner
}

/** A row of a world boss ranking. */
struct MsgWorldBossRanker {
  1: MsgLegionMember legion_member
  2: i64 value
}

/** A row of the ranking of those who hunt invaders. */
struct MsgInvaderRanker {
  1: MsgLegionMember legion_member
  2: i32 value
}

/** A row of a season ranking: a lord or a legion. */
struct MsgWorldMapRanker {
  1: string legion_name
  2: string lord_name
  3: i32 rank
  4: i32 value
  5: string ranker_id
}

/** A part of the world boss that can be attacked. */
struct MsgWorldBossPart {
  1: string part_id
  2: string name
  3: list<MsgHero> heroes
  4: list<MsgReward> attack_rewards
  5: list<MsgReward> clear_rewards
  6: i32 all_out_factor
}

/** The world boss as it stands now. */
struct MsgWorldBoss {
  1: string boss_id
  2: string type_boss
  3: string name
  4: i32 level
  5: i32 expires_in
  6: i32 life_time
  7: list<MsgWorldBossPart> parts
  8: i32 headcount
  9: i32 all_out_count
  10: i32 all_out_max
  11: string nick
  12: i32 all_out_recover
}

// -------------------------------------------------------------------------------------------------
// Records: conquest
// -------------------------------------------------------------------------------------------------

/** A lord who mans a slot of a fort. "Ctf" is the conquest event throughout. */
struct MsgCtfFortMember {
  1: MsgLegionMember member
  2: string slot_id
}

/** The heroes stationed in a fort's slot. */
struct MsgCtfParty {
  1: string legion_id
  2: MsgLegionMember lord
  3: i32 dev_siege_count
  4: string fort_slot_id
  5: list<MsgHero> heroes
  6: list<i32> party_slot_ids
  7: list<string> tactic_ids
  8: string fort_id
}

/** A benefit of holding a fort. */
struct MsgFortEffect {
  1: string effect_id
  2: string desc
  3: string name
}

/** A fight between two lords over a fort. */
struct MsgCtfBattle {
  1: MsgLord win_lord
  2: MsgLord lose_lord
  3: i32 winner_unit_max
  4: i32 winner_unit_count
  5: string link_id
  6: MsgHeadHero win_head_hero
  7: MsgHeadHero lose_head_hero
  8: i32 killing_spree
}

/** The fights that decided a fort. */
struct MsgFortBattle {
  1: list<MsgLegion> legions
  2: list<MsgCtfBattle> battles
  3: string winner_legion_id
}

/** A fort in detail. */
struct MsgFort {
  1: string id
  2: string name
  3: string desc
  4: list<MsgCtfFortMember> ally_members
  5: list<MsgCtfFortMember> enemy_members
  6: i32 siege_level
  7: i32 siege_dp
  8: i32 dp_pct
  9: i32 need_siege_dp
  10: list<MsgFortEffect> effects
  11: i32 enemy_siege_level
  12: bool is_open
  13: bool is_siege_max_lv
  14: MsgFortBattle fort_battle
  15: i32 siege_value_min
  16: i32 siege_value_max
  17: i32 next_siege_value_min
  18: i32 next_siege_value_max
}

/** A fort as a marker on the conquest map. */
struct MsgFortSimple {
  1: string id
  2: string name
  3: string desc
  4: i32 ally_party_count
  5: i32 enemy_party_count
  6: i32 siege_level
  7: list<MsgFortEffect> effects
  8: i32 enemy_siege_level
  9: bool has_my_party
  10: string winner_legion_id
  11: bool is_open
}

/** A lord decorated at the end of a conquest. */
struct MsgCtfMedaler {
  1: MsgLegionMember lord
  2: list<string> titles
  3: i32 damage_given
  4: i32 siege_dev_count
}

/** Where the conquest event stands. */
struct MsgCtf {
  1: string id
  2: string battle_phase
  3: i32 phase_ends_in
  4: string desc
  5: i32 enemy_unit_count
  6: i32 my_party_count
  7: i32 my_party_count_max
  8: list<MsgFortSimple> fort_simples
  9: i32 morale_cost
  10: i32 ap_cost_for_siege
  11: list<MsgReward> rewards
  12: string winner_legion_id
  13: list<MsgLegion> legions
  14: list<MsgCtfMedaler> winner_medalers
  15: list<MsgCtfMedaler> loser_medalers
  16: i32 ally_unit_count
  17: list<MsgCtfParty> my_parties
  18: string field_type
}

// -------------------------------------------------------------------------------------------------
// Records: player against player
// -------------------------------------------------------------------------------------------------

/** The arena's current opponent and the player's remaining chances. */
struct MsgArena {
  1: MsgLegionMember opp_lord
  2: list<MsgHero> heroes
  3: i32 fight_count_max
  4: i32 fight_count
  5: i32 refresh_rune
  6: i32 fight_need_food
  7: i32 fight_available_in
  8: i32 capture_bonus_pct
  9: MsgPrisonInfo prison_info
  10: i32 free_refresh_count
  11: bool can_reset_fight_cool
  12: i32 reset_fight_cool_rune
  13: MsgLegion opp_legion
  14: bool can_designate
  15: i32 reset_fight_cool_vip
  16: i32 designate_vip
  17: bool can_fight
  18: string fight_count_text
}

/** A ban-and-pick match in progress, from the player's side. */
struct MsgChamps {
  1: string status
  2: list<MsgHero> heroes
  3: list<string> hero_ids
  4: list<i32> slot_ids
  5: list<string> banned_hero_ids
  6: list<MsgHero> opp_heroes
  7: list<string> opp_hero_ids
  8: list<i32> opp_slot_ids
  9: list<string> opp_banned_hero_ids
  10: list<i32> picking_slots
  11: i32 ban_slot_count
  12: i32 turn_ends_in
  13: string side
  14: MsgBattleReport report
  15: string link_id
  16: string pick_phase
  17: i32 opp_remain_countdown
  18: MsgLegionMember opp_lord
  19: string battle_result
  20: string winner_id
  21: i32 medal_acquire
  22: i32 win_count
  23: i32 lose_count
  24: i32 medal_count
  25: i32 rank_current
  26: i32 rank_preview
  27: i32 chaos_crystal_amount
  28: i32 chaos_crystal_acquire
}

/** A row of the list of past ban-and-pick matches. */
struct MsgChampsReplayInfo {
  1: string replay_id
  2: MsgLegionMember attack_lord
  3: MsgLegionMember defend_lord
  4: string type_party_winner
  5: bool is_watched
  6: i32 created_at
  7: i32 view_count
  8: i32 attacker_rank
  9: i32 defender_rank
}

/** The bans and picks of a past match. */
struct MsgChampsReplay {
  1: MsgBattleReport report
  2: list<string> attack_hero_ids
  3: list<i32> attack_slot_ids
  4: list<string> defend_hero_ids
  5: list<i32> defend_slot_ids
  6: list<string> attack_banned_card_ids
  7: list<string> defend_banned_card_ids
}

// -------------------------------------------------------------------------------------------------
// Records: mail, chat and friends
// -------------------------------------------------------------------------------------------------

/** An announcement by the operators. */
struct MsgNotice {
  1: string title
  2: string body
  3: string sender_name
  4: i32 posted_ago
  5: string link_url
  6: string link_desc
}

/** A private letter from one lord to another. */
struct MsgMessage {
  1: string id
  2: string lord_id
  3: string lord_name
  4: string card_id
  5: string title
  6: string contents
  7: i32 remain_time
  8: i32 created_at
  9: bool is_read
}

/** A goal with a reward: quest, achievement or event. */
struct MsgQuest {
  1: string quest_id
  2: string title
  3: i32 level
  4: string desc
  5: i32 acquired_val
  6: string dest_val_str
  7: bool is_completed
  8: string quest_detail
  9: MsgReward reward
  10: i32 expires_in
  11: i32 created_ago
  12: string icon_id
}

/** A row of the mailbox's reports. */
struct MsgReport {
  1: string id
  2: string link_id
  3: string title
  4: string desc
  5: string type_report
  6: string type_sentiment
  7: i32 pillage_gold
  8: i32 pillage_food
  9: i32 pillage_medal
  10: i32 created_at
  11: bool is_read
  12: bool is_revengable
  13: string type_party
}

/** A lord on the player's friend list. */
struct MsgFriend {
  1: MsgLegionMember member
  2: i32 exchange_expires_in
}

/** Which lord a social network account belongs to. */
struct MsgFacebook {
  1: string facebook_id
  2: string lord_id
}

/** Friend points sent by a friend and not yet collected. */
struct MsgExchange {
  1: string id
  2: i32 qp_amount
  3: string title
  4: string body
  5: i32 expires_in
  6: bool can_send
}

/** A line of the plain chat. */
struct MsgChatXXX {
  1: string sender
  2: string message
  3: i32 created_at
}

/** A line of a chat channel or of the legion's timeline. */
struct MsgChat {
  1: string from_user_id
  2: string type_chat
  3: bool is_leader
  4: string card_id
  5: string message
  6: list<MsgPair> pairs
  7: i32 created_at
}

// -------------------------------------------------------------------------------------------------
// Records: games of chance
// -------------------------------------------------------------------------------------------------

/** A lottery box for sale. */
struct MsgChaosCube {
  1: string id
  2: list<MsgReward> ultimate_rewards
  3: i32 expires_in
  4: i32 cube_remains
  5: bool is_discount
  6: i32 usual_cost
  7: i32 discount_order
  8: i32 discount_cost
  9: MsgItem ticket
  10: i32 vip_count
  11: i32 transfer_max
  12: list<string> ultimate_reward_names
  13: list<string> normal_reward_names
  14: i32 cube_max
}

/** Who lately won what from a cube. */
struct MsgChaosCubeWinner {
  1: MsgLegionMember member
  2: list<MsgReward> rewards
  3: i32 rewarded_ago
}

/** A prize hanging on the apple tree. */
struct MsgApple {
  1: string id
  2: bool is_gold
  3: MsgReward reward
  4: bool is_received
}

/** The tree that the player shakes for prizes. */
struct MsgAppleTree {
  1: string name
  2: i32 level
  3: list<MsgApple> apples
  4: MsgCost shake_cost
  5: MsgCost change_cost
  6: i32 remain_time
  7: i32 remain_free_change_count
  8: string tree_type
  9: i32 max_free_change_count
  10: i32 free_change_turntime
  11: i32 remain_fever_free_change_count
}

/** A slot machine. */
struct MsgRoulette {
  1: string id
  2: MsgCost cost
  3: bool can_use
  4: bool can_free_use
  5: i32 cool_time
  6: i32 pick_remains
  7: i32 cool_time_max
  8: i32 pick_max
  9: string name
}

/** A slot machine's prize, listed or won. */
struct MsgRouletteReward {
  1: MsgReward reward
  2: string icon
  3: i32 icon_count
  4: string type_result
}

// -------------------------------------------------------------------------------------------------
// Records: collections and hero scenes
// -------------------------------------------------------------------------------------------------

/** A set of hero cards to collect in the picture book. */
struct MsgHeroWiki {
  1: string wiki_id
  2: string title
  3: string desc
  4: i32 progress_pct
  5: list<string> card_ids
  6: bool is_rewarded
  7: list<string> reward_desces
}

/** What a player wrote about a hero card. */
struct MsgHeroComment {
  1: string comment_id
  2: string lord_name
  3: i32 lord_lv
  4: string comment
  5: i32 like_count
  6: bool is_best
}

/** How far a goal of the master book has come. */
struct MsgProceedingHeroMaster {
  1: string master_id
  2: i32 dest_level
  3: i32 curr_level
  4: bool is_new
}

/** A hero's story scene that is due to play. */
struct MsgScene {
  1: string scene_id
  2: string type_reward
  3: string reward_id
  4: i32 reward_value
  5: string reward_name
  6: string reward_desc1
  7: string reward_desc2
  8: string reward_desc3
  9: string main_hero_id
  10: string scene_name
}

/** A story scene as a hero's page lists it. */
struct MsgSceneData {
  1: string scene_id
  2: string type_reward
  3: string reward_id
  4: i32 reward_value
  5: string reward_name
  6: string reward_desc1
  7: string reward_desc2
  8: string reward_desc3
  9: string main_hero_id
  10: string scene_name
  11: bool is_hidden
  12: bool is_cleared
}

// -------------------------------------------------------------------------------------------------
// Records: armies and summons
// -------------------------------------------------------------------------------------------------

/** A tactic that can be chosen for a battle. */
struct MsgTactic {
  1: string name
  2: string type_tactic
  3: string desc
  4: string effect
  5: i32 need_morale
  6: i32 need_gold
  7: i32 need_rune
}

/** A tactic for raids. No message carries it. */
struct MsgRaidTactic {
  1: string name
  2: string type_tactic
  3: string desc
  4: i32 morale
}

/** A kind of troops that a hero can lead. */
struct MsgUnit {
  1: i32 atk
  2: i32 atk_bonus
  3: i32 hp
  4: i32 hp_bonus
  5: string type_unit
  6: string advantage_desc
  7: list<string> next_unit_ids
  8: i32 need_barrack_lv
  9: i32 need_food
  10: i32 success_pct
  11: i32 supply_cost
  12: string name
  13: bool is_exclusive
  14: string icon_id
  15: string unit_id
  16: string need_item
  17: i32 need_item_count
  18: i32 tier
  19: string option_desc
  20: string resist_desc
  21: i32 need_book_count
  22: i32 atk_random_max
  23: i32 hp_random_max
  24: i32 need_gold
}

/** The token trader's offer to promote a hero. */
struct MsgPromoteHero {
  1: MsgHeadHero hero
  2: list<MsgHeadHero> next_heroes_normal
  3: list<MsgHeadHero> next_heroes_premium
  4: i32 premium_pct
  5: i32 tier
  6: i32 need_food
}

/** A draw of heroes or equipment that the shop sells. */
struct MsgPick {
  1: string type_pick
  2: string type_cost
  3: i32 need_cost
  4: string type_grade_min
  5: string type_grade_max
  6: i32 need_palace_lv
  7: i32 pick_mileage
  8: i32 need_mileage
  9: string help_url
  10: string ticket_id
  11: i32 ticket_count
  12: i32 expires_in
  13: string status
  14: i32 remain_event_count
  15: string desc_title
  16: string desc_body
  17: string desc_hero
}

/** What a hero would sell for. */
struct MsgPrice {
  1: string hero_id
  2: i32 price
}

/** A hero's troops and what they can become. */
struct MsgHeroUnit {
  1: MsgUnit unit
  2: list<MsgUnit> next_units
}

/** The hero or equipment that a draw or a reward produced. */
struct MsgPickResult {
  1: MsgHero picked_hero
  2: MsgHero merged_hero
  3: i32 add_exp
  4: bool is_advanced
  5: i32 add_pow
  6: i32 add_int
  7: i32 add_lds
}

// -------------------------------------------------------------------------------------------------
// Service: auth
// -------------------------------------------------------------------------------------------------

struct MsgAuthSignupRequest {
  1: string user_id
  2: i32 planet_id
}

struct MsgAuthSignupResponse {
  1: string access_key
  2: string secret_key
  3: bool is_new
}

struct MsgAuthLoginResponse {
  1: MsgLord lord
  2: list<MsgHero> heroes
  3: list<MsgBuilding> buildings
  4: list<MsgTask> tasks
  5: list<MsgParty> parties
  6: list<MsgEpisode> episodes
  7: MsgCity city
  8: MsgSetting setting
  9: MsgAlert alert
  10: list<MsgHero> supporter_heroes
  11: list<MsgExpandPair> expand_pairs
  12: MsgLoading loading
  13: list<MsgPushSetting> push_settings
  14: list<MsgVip> vips
  15: list<i32> paid_rune_amounts
  16: i32 channel_id
  17: bool chaos_cube_on_sale
  18: i32 rune_event_expires_in
  19: bool has_attend_reward
  20: bool has_attend_event
}

struct MsgAuthLogin2Response {
  1: MsgLord lord
  2: list<MsgHero> heroes
  3: list<MsgBuilding> buildings
  4: list<MsgTask> tasks
  5: list<MsgParty> parties
  6: list<MsgEpisode> episodes
  7: MsgCity city
  8: MsgSetting setting
  9: MsgAlert alert
  10: list<MsgHero> supporter_heroes
  11: list<MsgExpandPair> expand_pairs
  12: MsgLoading loading
  13: list<MsgPushSetting> push_settings
  14: list<MsgVip> vips
  15: list<i32> paid_rune_amounts
  16: i32 channel_id
  17: bool chaos_cube_on_sale
  18: i32 rune_event_expires_in
  19: bool has_attend_reward
  20: bool has_attend_event
  21: list<MsgPackItem> package_banners
  22: MsgPersonalAttend personal_attend
  23: list<MsgPackItem> cash_banners
  24: bool is_vault_available
  25: MsgChamps champs
}

struct MsgAuthSignupqmvRequest {
  1: string member_no
  2: string auth_ticket
}

struct MsgAuthSignupqmvResponse {
  1: string access_key
  2: string secret_key
  3: bool is_new
}

struct MsgAuthAccountinfoqmvRequest {
  1: string member_no
}

struct MsgAuthAccountinfoqmvResponse {
  1: string user_id
  2: i32 level
}

struct MsgAuthSignupfzRequest {
  1: string access_token
  2: i32 planet_id
}

struct MsgAuthSignupfzResponse {
  1: string access_key
  2: string secret_key
  3: bool is_new
}

struct MsgAuthAccountinfofzRequest {
  1: string fz_user_id
}

struct MsgAuthAccountinfofzResponse {
  1: string user_id
  2: i32 level
}

struct MsgAuthSetuseridRequest {
  1: string user_id
}

struct MsgAuthPingResponse {
  1: MsgLord lord_simple
}

struct MsgAuthChangenameRequest {
  1: string new_name
  2: list<string> episode_ids
  3: list<string> save_datas
}

struct MsgAuthChangenameResponse {
  1: MsgLord lord
}

struct MsgAuthExpandRequest {
  1: string type_expand
}

struct MsgAuthExpandResponse {
  1: MsgLord lord
  2: MsgExpandPair expand_pair
}

struct MsgAuthPushsettingRequest {
  1: string type_setting
  2: bool value
}

struct MsgAuthRecommenderRequest {
  1: string lord_name
}

struct MsgAuthRecommenderResponse {
  1: MsgLord lord
}

struct MsgAuthRecommendrewardreceiveRequest {
  1: i32 reward_index
}

struct MsgAuthRecommendrewardreceiveResponse {
  1: MsgAlert alert
  2: i32 last_reward
}

struct MsgAuthRecommendrewardinfoResponse {
  1: list<MsgReward> rewards
  2: i32 last_reward
  3: i32 recommendee_count
}

struct MsgAuthAlertResponse {
  1: MsgAlert alert
  2: MsgScene scene
  3: MsgLord lord
  4: bool chaos_cube_on_sale
  5: i32 rune_event_expires_in
}

struct MsgAuthCityResponse {
  1: MsgLord lord
  2: MsgCity city
}

struct MsgAuthCouponRequest {
  1: string coupon_number
}

struct MsgAuthCouponResponse {
  1: string type_coupon_result
  2: MsgAlert alert
}

struct MsgAuthCouponwebRequest {
  1: string user_id
  2: string coupon_number
  3: string recaptcha_response
}

struct MsgAuthCouponwebResponse {
  1: string type_result
}

struct MsgAuthNoticeResponse {
  1: list<MsgNotice> notices
}

struct MsgAuthAttendinfoResponse {
  1: list<MsgReward> rewards
  2: i32 attended_count
  3: bool can_get_reward
  4: string event_title
  5: i32 attend_resets_in
}

struct MsgAuthAttendrewardResponse {
  1: list<MsgReward> rewards
  2: i32 attended_count
  3: MsgReward gained_reward
  4: bool is_finished
  5: i32 attend_resets_in
}

struct MsgAuthKrpRequest {
  1: list<string> mission_params
}

struct MsgAuthKrpResponse {
  1: list<MsgReward> rewards
  2: string desc
  3: MsgAlert alert
}

struct MsgAuthAccountmoveinvokeResponse {
  1: string code
  2: i32 remain_time
}

struct MsgAuthAccountmovereceiveRequest {
  1: string code
}

struct MsgAuthViprewardinfoResponse {
  1: list<MsgReward> rewards
  2: i32 expires_in
}

struct MsgAuthViprewardclaimResponse {
  1: list<MsgReward> rewards
  2: MsgAlert alert
}

struct MsgAuthAccountpokeRequest {
  1: string name
  2: string code
}

struct MsgAuthAccountpokeResponse {
  1: string user_id
  2: i32 level
}

struct MsgAuthAccountlinkRequest {
  1: string name
  2: string code
}

struct MsgAuthBannerpreventRequest {
  1: list<string> banner_ids
  2: list<i32> prevent_days
}

service AuthService {
  MsgAuthSignupResponse auth_signup(1: MsgAuthSignupRequest request) (unused)
  MsgAuthLoginResponse auth_login() (unused)
  MsgAuthLogin2Response auth_login2()
  MsgAuthSignupqmvResponse auth_signupqmv(1: MsgAuthSignupqmvRequest request) (unused)
  MsgAuthAccountinfoqmvResponse auth_accountinfoqmv(
      1: MsgAuthAccountinfoqmvRequest request) (unused)
  MsgAuthSignupfzResponse auth_signupfz(1: MsgAuthSignupfzRequest request) (secure)
  MsgAuthAccountinfofzResponse auth_accountinfofz(1: MsgAuthAccountinfofzRequest request) (unused)
  void auth_setuserid(1: MsgAuthSetuseridRequest request) (unused)
  MsgAuthPingResponse auth_ping() (unused)
  MsgAuthChangenameResponse auth_changename(1: MsgAuthChangenameRequest request)
  MsgAuthExpandResponse auth_expand(1: MsgAuthExpandRequest request)
  void auth_pushsetting(1: MsgAuthPushsettingRequest request)
  MsgAuthRecommenderResponse auth_recommender(1: MsgAuthRecommenderRequest request)
  MsgAuthRecommendrewardreceiveResponse auth_recommendrewardreceive(
      1: MsgAuthRecommendrewardreceiveRequest request)
  MsgAuthRecommendrewardinfoResponse auth_recommendrewardinfo()
  MsgAuthAlertResponse auth_alert()
  MsgAuthCityResponse auth_city()
  MsgAuthCouponResponse auth_coupon(1: MsgAuthCouponRequest request)
  MsgAuthCouponwebResponse auth_couponweb(1: MsgAuthCouponwebRequest request) (unused)
  MsgAuthNoticeResponse auth_notice()
  MsgAuthAttendinfoResponse auth_attendinfo()
  MsgAuthAttendrewardResponse auth_attendreward()
  MsgAuthKrpResponse auth_krp(1: MsgAuthKrpRequest request)
  MsgAuthAccountmoveinvokeResponse auth_accountmoveinvoke()
  void auth_accountmovereceive(1: MsgAuthAccountmovereceiveRequest request) (unused)
  MsgAuthViprewardinfoResponse auth_viprewardinfo() (unused)
  MsgAuthViprewardclaimResponse auth_viprewardclaim()
  MsgAuthAccountpokeResponse auth_accountpoke(1: MsgAuthAccountpokeRequest request)
  void auth_accountlink(1: MsgAuthAccountlinkRequest request)
  void auth_bannerprevent(1: MsgAuthBannerpreventRequest request)
  void auth_delete()
}

// -------------------------------------------------------------------------------------------------
// Service: building
// -------------------------------------------------------------------------------------------------

struct MsgBuildingInfoRequest {
  1: list<string> type_buildings
}

struct MsgBuildingInfoResponse {
  1: list<MsgBuilding> buildings
  2: MsgResource resource
}

struct MsgBuildingDevelopRequest {
  1: string hero_id
  2: string type
}

struct MsgBuildingDevelopResponse {
  1: MsgHero hero
  2: MsgBuilding building
  3: MsgTask task
  4: MsgLord lord_simple
}

struct MsgBuildingTavernResponse {
  1: MsgSearch search
}

struct MsgBuildingKnighthallResponse {
  1: MsgTrain train
  2: i32 add_exp
  3: MsgTokenVender token_vender
}

struct MsgBuildingLordinfoResponse {
  1: MsgLord lord
  2: MsgLegion legion
}

struct MsgBuildingTokenexchangeRequest {
  1: string vender_id
}

struct MsgBuildingTokenexchangeResponse {
  1: MsgLord lord
  2: MsgRewardGain reward
  3: MsgTokenVender token_vender
}

struct MsgBuildingPromoteheroRequest {
  1: string vender_id
  2: string hero_id
}

struct MsgBuildingPromoteheroResponse {
  1: MsgLord lord
  2: MsgPickResult pick_result
  3: bool is_premium
  4: string deleted_hero_id
  5: MsgScene scene
}

struct MsgBuildingTokendumpRequest {
  1: string vender_id
}

struct MsgBuildingTokendumpResponse {
  1: MsgLord lord
  2: MsgReward reward
  3: MsgTokenVender token_vender
}

struct MsgBuildingRoulettelistResponse {
  1: list<MsgRoulette> roulettes
  2: list<MsgRouletteReward> rewards
  3: list<string> icons
}

struct MsgBuildingRouletteRequest {
  1: string roulette_id
  2: bool is_free_use
}

struct MsgBuildingRouletteResponse {
  1: list<MsgRoulette> roulettes
  2: MsgRouletteReward reward
  3: MsgLord lord
}

struct MsgBuildingTradeshopResponse {
  1: list<MsgTrade> trade_list
  2: i32 trade_remain_time
  3: list<MsgDismantle> dismantle_list
  4: string current_tax_rate
  5: i32 tax_change_available_in
  6: list<MsgTaxRate> tax_rates
}

struct MsgBuildingTradeRequest {
  1: string trade_id
}

struct MsgBuildingTradeResponse {
  1: MsgRewardGain reward_gain
  2: list<MsgTrade> trade_list
  3: i32 trade_remain_time
}

struct MsgBuildingDismantleRequest {
  1: string equip_id
}

struct MsgBuildingDismantleResponse {
  1: MsgRewardGain reward_gain
  2: list<MsgDismantle> dismantle_list
}

struct MsgBuildingTaxchangeRequest {
  1: string tax_rate_id
}

struct MsgBuildingTaxchangeResponse {
  1: string current_tax_rate
  2: i32 tax_change_available_in
  3: list<MsgTaxRate> tax_rates
}

struct MsgBuildingElixirResponse {
  1: list<MsgElixirOption> elixir_options
  2: string status_task
  3: string elixir_option_id
  4: i32 remain_time
}

struct MsgBuildingElixirmakeRequest {
  1: string option_id
  2: i32 amount
}

struct MsgBuildingElixirmakeResponse {
  1: MsgLord lord
  2: MsgTask task
}

service BuildingService {
  MsgBuildingInfoResponse building_info(1: MsgBuildingInfoRequest request)
  MsgBuildingDevelopResponse building_develop(1: MsgBuildingDevelopRequest request)
  MsgBuildingTavernResponse building_tavern()
  MsgBuildingKnighthallResponse building_knighthall()
  MsgBuildingLordinfoResponse building_lordinfo()
  MsgBuildingTokenexchangeResponse building_tokenexchange(
      1: MsgBuildingTokenexchangeRequest request)
  MsgBuildingPromoteheroResponse building_promotehero(1: MsgBuildingPromoteheroRequest request)
  MsgBuildingTokendumpResponse building_tokendump(1: MsgBuildingTokendumpRequest request)
  MsgBuildingRoulettelistResponse building_roulettelist()
  MsgBuildingRouletteResponse building_roulette(1: MsgBuildingRouletteRequest request)
  MsgBuildingTradeshopResponse building_tradeshop()
  MsgBuildingTradeResponse building_trade(1: MsgBuildingTradeRequest request)
  MsgBuildingDismantleResponse building_dismantle(1: MsgBuildingDismantleRequest request)
  MsgBuildingTaxchangeResponse building_taxchange(1: MsgBuildingTaxchangeRequest request)
  MsgBuildingElixirResponse building_elixir()
  MsgBuildingElixirmakeResponse building_elixirmake(1: MsgBuildingElixirmakeRequest request)
}

// -------------------------------------------------------------------------------------------------
// Service: depobox
// -------------------------------------------------------------------------------------------------

struct MsgDepoboxListResponse {
  1: list<MsgDeposit> depos
  2: bool has_new
  3: MsgLord lord
}

struct MsgDepoboxReceiveRequest {
  1: string depo_id
}

struct MsgDepoboxReceiveResponse {
  1: list<MsgDeposit> depos
  2: MsgLord lord
  3: list<MsgPickResult> pick_results
  4: MsgEquip equip
  5: MsgScene scene
}

struct MsgDepoboxReceiveallResponse {
  1: list<MsgDeposit> depos
  2: MsgLord lord
  3: list<MsgPickResult> pick_results
  4: list<MsgEquip> equips
  5: MsgScene scene
}

struct MsgDepoboxDeleteRequest {
  1: string depo_id
}

struct MsgDepoboxDeleteResponse {
  1: list<MsgDeposit> depos
  2: MsgLord lord
}

service DepoboxService {
  MsgDepoboxListResponse depobox_list()
  MsgDepoboxReceiveResponse depobox_receive(1: MsgDepoboxReceiveRequest request)
  MsgDepoboxReceiveallResponse depobox_receiveall()
  MsgDepoboxDeleteResponse depobox_delete(1: MsgDepoboxDeleteRequest request) (unused)
}

// -------------------------------------------------------------------------------------------------
// Service: hero
// -------------------------------------------------------------------------------------------------

struct MsgHeroIndexRequest {
  1: string type_task
}

struct MsgHeroIndexResponse {
  1: list<MsgHero> heroes
  2: list<MsgHero> supporter_heroes
}

struct MsgHeroPickRequest {
  1: string type_pick
}

struct MsgHeroPickResponse {
  1: MsgLord lord_simple
  2: list<MsgPickResult> pick_results
  3: list<MsgEquip> equips
  4: i32 mileage
  5: MsgScene scene
  6: MsgPick pick
  7: list<MsgPick> picks
  8: list<MsgPick> event_picks
}

struct MsgHeroSelectRequest {
  1: string type_pick
  2: string hero_id
}

struct MsgHeroSelectResponse {
  1: MsgLord lord_simple
  2: list<MsgPickResult> pick_results
  3: MsgScene scene
  4: list<MsgPick> picks
  5: list<MsgPick> event_picks
}

struct MsgHeroPickpackResponse {
  1: list<MsgPickResult> pick_results
  2: MsgLord lord_simple
}

struct MsgHeroSearchRequest {
  1: string hero_id
  2: string option_id
  3: i32 pick_count
}

struct MsgHeroSearchResponse {
  1: MsgSearch search
  2: MsgHero hero
  3: MsgTask task
  4: MsgLord lord_simple
}

struct MsgHeroTraininfoRequest {
  1: string hero_id
}

struct MsgHeroTraininfoResponse {
  1: list<MsgExpTable> exp_table
  2: list<MsgVictim> victims
  3: i32 need_time
}

struct MsgHeroTrainRequest {
  1: string hero_id
  2: list<string> ingredients
}

struct MsgHeroTrainResponse {
  1: MsgHero hero
  2: MsgTask task
  3: MsgLord lord_simple
  4: MsgTrain train
}

struct MsgHeroRecruitinfoResponse {
  1: i32 supply_remains
  2: list<MsgRecruitSlot> slots
}

struct MsgHeroRecruitRequest {
  1: string hero_id
  2: string slot_id
}

struct MsgHeroRecruitResponse {
  1: MsgHero hero
  2: MsgTask task
  3: MsgRecruit recruit
  4: MsgLord lord_simple
}

struct MsgHeroSellinfoResponse {
  1: list<MsgPrice> prices
}

struct MsgHeroSellRequest {
  1: list<string> ingredients
}

struct MsgHeroSellResponse {
  1: list<MsgPrice> prices
  2: i32 add_rune
  3: MsgLord lord_simple
}

struct MsgHeroSell2Request {
  1: list<string> ingredients
}

struct MsgHeroSell2Response {
  1: list<MsgPrice> prices
  2: i32 add_qp
  3: MsgLord lord_simple
}

struct MsgHeroProtectRequest {
  1: string hero_id
  2: bool is_protected
}

struct MsgHeroProtectResponse {
  1: MsgHero hero
}

struct MsgHeroRecoverinfoRequest {
  1: string hero_id
}

struct MsgHeroRecoverinfoResponse {
  1: i32 need_rune
  2: i32 item_count
}

struct MsgHeroRecoverRequest {
  1: string hero_id
  2: bool use_rune
}

struct MsgHeroRecoverResponse {
  1: MsgHero hero
  2: MsgLord lord_simple
}

struct MsgHeroRenameRequest {
  1: string hero_id
  2: string new_nick
}

struct MsgHeroRenameResponse {
  1: MsgHero hero
}

struct MsgHeroSetheadheroRequest {
  1: string hero_id
}

struct MsgHeroOpentraitRequest {
  1: string hero_id
  2: string slot_id
}

struct MsgHeroOpentraitResponse {
  1: MsgHero hero
  2: list<MsgItem> items
  3: MsgTraitOption trait_option
}

struct MsgHeroTraitRequest {
  1: string hero_id
  2: string trait_id
  3: string slot_id
}

struct MsgHeroTraitResponse {
  1: MsgLord lord
  2: MsgHero hero
}

struct MsgHeroTraitpointRequest {
  1: string hero_id
  2: string slot_id
}

struct MsgHeroTraitpointResponse {
  1: MsgHero hero
  2: MsgTrait level_up_trait
}

struct MsgHeroResettraitinfoRequest {
  1: string hero_id
}

struct MsgHeroResettraitinfoResponse {
  1: i32 need_rune
}

struct MsgHeroResettraitpointRequest {
  1: string hero_id
}

struct MsgHeroResettraitpointResponse {
  1: MsgLord lord
  2: MsgHero hero
}

struct MsgHeroResetoptionRequest {
  1: string hero_id
  2: string slot_id
}

struct MsgHeroResetoptionResponse {
  1: MsgLord lord
  2: MsgHero hero
}

struct MsgHeroNewoptionRequest {
  1: string hero_id
}

struct MsgHeroNewoptionResponse {
  1: MsgHero hero
  2: MsgLord lord
}

struct MsgHeroDefendinfoResponse {
  1: MsgLord lord
  2: list<MsgHero> heroes
  3: list<string> hero_ids
  4: list<i32> slot_ids
  5: i32 hero_max
  6: i32 defend_bonus
}

struct MsgHeroDefendRequest {
  1: list<string> hero_ids
  2: list<i32> slot_ids
}

struct MsgHeroUnitupgradeinfoRequest {
  1: string hero_id
}

struct MsgHeroUnitupgradeinfoResponse {
  1: MsgHeroUnit hero_unit
  2: i32 have_item_count
  3: i32 have_book_count
}

struct MsgHeroUnitupgradeRequest {
  1: string hero_id
  2: string unit_id
  3: bool use_book
}

struct MsgHeroUnitupgradeResponse {
  1: bool is_success
  2: MsgUnit unit
  3: MsgHero hero
  4: MsgLord lord
  5: bool is_atk_max
  6: bool is_hp_max
  7: bool is_trait_max
}

struct MsgHeroUnitreset2Request {
  1: string hero_id
  2: bool is_first
}

struct MsgHeroUnitreset2Response {
  1: MsgUnit unit
  2: MsgHero hero
  3: MsgLord lord
}

struct MsgHeroUnitresetRequest {
  1: string hero_id
}

struct MsgHeroUnitresetResponse {
  1: MsgUnit unit
  2: MsgHero hero
  3: MsgLord lord
}

struct MsgHeroEquiplistResponse {
  1: list<MsgEquip> equips
  2: list<MsgEquipBag> equip_bags
  3: list<MsgBagUnlock> unlock_conditions
}

struct MsgHeroEquipdataRequest {
  1: string type_equip
}

struct MsgHeroEquipdataResponse {
  1: MsgEquipData equip_data
}

struct MsgHeroAssignequipRequest {
  1: string hero_id
  2: string equip_id
  3: string type_equip_slot
  4: string slot_id
}

struct MsgHeroAssignequipResponse {
  1: MsgHero hero
  2: list<MsgEquip> equips
  3: MsgLord lord
}

struct MsgHeroDisarmequip2Request {
  1: string equip_id
  2: bool use_rune
}

struct MsgHeroDisarmequip2Response {
  1: MsgHero hero
  2: list<MsgEquip> equips
  3: MsgLord lord
}

struct MsgHeroDisarmequipRequest {
  1: string equip_id
}

struct MsgHeroDisarmequipResponse {
  1: MsgHero hero
  2: list<MsgEquip> equips
  3: MsgLord lord
}

struct MsgHeroEnchantequipRequest {
  1: string equip_id
  2: list<string> ingredient_equip_ids
}

struct MsgHeroEnchantequipResponse {
  1: bool is_succeed
  2: MsgEquip target_equip
  3: MsgHero hero
  4: list<MsgEquip> equips
  5: MsgLord lord_simple
}

struct MsgHeroEnchantchaosequipRequest {
  1: string equip_id
  2: list<string> ingredient_item_ids
}

struct MsgHeroEnchantchaosequipResponse {
  1: bool is_succeed
  2: MsgEquip target_equip
  3: MsgHero hero
  4: list<MsgItem> used_items
}

struct MsgHeroEvoluteequipRequest {
  1: string equip_id
  2: list<string> ingredient_equip_ids
  3: list<string> ingredient_item_ids
}

struct MsgHeroEvoluteequipResponse {
  1: bool is_unique
  2: MsgEquip target_equip
  3: MsgHero hero
  4: list<MsgEquip> equips
  5: MsgLord lord_simple
}

struct MsgHeroRefineequipinfoResponse {
  1: MsgItem refine_stone
}

struct MsgHeroRefineequipRequest {
  1: string equip_id
}

struct MsgHeroRefineequipResponse {
  1: MsgLord lord
  2: list<MsgEquip> refine_results
}

struct MsgHeroRefineequipacceptRequest {
  1: string equip_id
  2: i32 result_idx
}

struct MsgHeroRefineequipacceptResponse {
  1: MsgEquip target_equip
  2: MsgHero hero
}

struct MsgHeroRefineequipcancelRequest {
  1: string equip_id
}

struct MsgHeroRefineequipcancelResponse {
  1: MsgEquip target_equip
}

struct MsgHeroProtectequipRequest {
  1: string equip_id
  2: bool is_protected
}

struct MsgHeroProtectequipResponse {
  1: MsgEquip equip
}

struct MsgHeroSellequipRequest {
  1: list<string> equip_ids
}

struct MsgHeroSellequipResponse {
  1: MsgLord lord_simple
  2: list<MsgEquip> equips
  3: list<MsgHero> heroes
}

struct MsgHeroDataRequest {
  1: string card_id
}

struct MsgHeroDataResponse {
  1: MsgHeroData hero_data
}

struct MsgHeroWikilistResponse {
  1: list<MsgHeroWiki> collect_wikies
  2: list<MsgHeroWiki> achieve_wikies
}

struct MsgHeroWikirewardRequest {
  1: string wiki_id
}

struct MsgHeroWikirewardResponse {
  1: list<MsgReward> rewards
  2: MsgLord lord
  3: list<MsgHeroWiki> collect_wikies
}

struct MsgHeroWikisingleRequest {
  1: string card_id
}

struct MsgHeroWikisingleResponse {
  1: MsgHero hero
  2: MsgHeroData hero_data
  3: list<MsgHeroComment> comments
  4: list<MsgSceneData> scene_datas
}

struct MsgHeroCommentRequest {
  1: string card_id
  2: string comment
}

struct MsgHeroCommentResponse {
  1: list<MsgHeroComment> comments
}

struct MsgHeroLikecommentRequest {
  1: string card_id
  2: string comment_id
}

struct MsgHeroLikecommentResponse {
  1: MsgHeroComment comment
}

struct MsgHeroCommentpageRequest {
  1: string card_id
  2: i32 page_idx
}

struct MsgHeroCommentpageResponse {
  1: string card_id
  2: i32 page_idx
  3: list<MsgHeroComment> comments
}

struct MsgHeroMasterlistResponse {
  1: list<string> rewarded_master_ids
  2: list<MsgProceedingHeroMaster> proceeds
}

struct MsgHeroMastersingleRequest {
  1: string master_id
}

struct MsgHeroMastersingleResponse {
  1: string master_id
  2: string card_id
  3: i32 dest_level
  4: i32 current_level
  5: bool is_open
  6: bool is_rewarded
  7: list<MsgReward> rewards
  8: i32 lord_level_limit
  9: string title
  10: string desc
  11: string hero_name
  12: string hero_nick
}

struct MsgHeroMasterrewardRequest {
  1: string master_id
}

struct MsgHeroMasterrewardResponse {
  1: list<string> rewarded_master_ids
  2: list<MsgProceedingHeroMaster> proceeds
  3: list<MsgReward> rewards
  4: MsgAlert alert
}

struct MsgHeroScenelistResponse {
  1: list<MsgSceneData> scenes
}

service HeroService {
  MsgHeroIndexResponse hero_index(1: MsgHeroIndexRequest request)
  MsgHeroPickResponse hero_pick(1: MsgHeroPickRequest request)
  MsgHeroSelectResponse hero_select(1: MsgHeroSelectRequest request)
  MsgHeroPickpackResponse hero_pickpack() (unused)
  MsgHeroSearchResponse hero_search(1: MsgHeroSearchRequest request)
  MsgHeroTraininfoResponse hero_traininfo(1: MsgHeroTraininfoRequest request)
  MsgHeroTrainResponse hero_train(1: MsgHeroTrainRequest request)
  MsgHeroRecruitinfoResponse hero_recruitinfo()
  MsgHeroRecruitResponse hero_recruit(1: MsgHeroRecruitRequest request)
  MsgHeroSellinfoResponse hero_sellinfo()
  MsgHeroSellResponse hero_sell(1: MsgHeroSellRequest request) (unused)
  MsgHeroSell2Response hero_sell2(1: MsgHeroSell2Request request)
  MsgHeroProtectResponse hero_protect(1: MsgHeroProtectRequest request)
  MsgHeroRecoverinfoResponse hero_recoverinfo(1: MsgHeroRecoverinfoRequest request)
  MsgHeroRecoverResponse hero_recover(1: MsgHeroRecoverRequest request)
  MsgHeroRenameResponse hero_rename(1: MsgHeroRenameRequest request)
  void hero_setheadhero(1: MsgHeroSetheadheroRequest request)
  MsgHeroOpentraitResponse hero_opentrait(1: MsgHeroOpentraitRequest request)
  MsgHeroTraitResponse hero_trait(1: MsgHeroTraitRequest request)
  MsgHeroTraitpointResponse hero_traitpoint(1: MsgHeroTraitpointRequest request)
  MsgHeroResettraitinfoResponse hero_resettraitinfo(1: MsgHeroResettraitinfoRequest request)
  MsgHeroResettraitpointResponse hero_resettraitpoint(1: MsgHeroResettraitpointRequest request)
  MsgHeroResetoptionResponse hero_resetoption(1: MsgHeroResetoptionRequest request) (unused)
  MsgHeroNewoptionResponse hero_newoption(1: MsgHeroNewoptionRequest request) (unused)
  MsgHeroDefendinfoResponse hero_defendinfo()
  void hero_defend(1: MsgHeroDefendRequest request)
  MsgHeroUnitupgradeinfoResponse hero_unitupgradeinfo(1: MsgHeroUnitupgradeinfoRequest request)
  MsgHeroUnitupgradeResponse hero_unitupgrade(1: MsgHeroUnitupgradeRequest request)
  MsgHeroUnitreset2Response hero_unitreset2(1: MsgHeroUnitreset2Request request)
  MsgHeroUnitresetResponse hero_unitreset(1: MsgHeroUnitresetRequest request) (unused)
  MsgHeroEquiplistResponse hero_equiplist()
  MsgHeroEquipdataResponse hero_equipdata(1: MsgHeroEquipdataRequest request)
  MsgHeroAssignequipResponse hero_assignequip(1: MsgHeroAssignequipRequest request)
  MsgHeroDisarmequip2Response hero_disarmequip2(1: MsgHeroDisarmequip2Request request)
  MsgHeroDisarmequipResponse hero_disarmequip(1: MsgHeroDisarmequipRequest request) (unused)
  MsgHeroEnchantequipResponse hero_enchantequip(1: MsgHeroEnchantequipRequest request)
  MsgHeroEnchantchaosequipResponse hero_enchantchaosequip(
      1: MsgHeroEnchantchaosequipRequest request)
  MsgHeroEvoluteequipResponse hero_evoluteequip(1: MsgHeroEvoluteequipRequest request)
  MsgHeroRefineequipinfoResponse hero_refineequipinfo()
  MsgHeroRefineequipResponse hero_refineequip(1: MsgHeroRefineequipRequest request)
  MsgHeroRefineequipacceptResponse hero_refineequipaccept(
      1: MsgHeroRefineequipacceptRequest request)
  MsgHeroRefineequipcancelResponse hero_refineequipcancel(
      1: MsgHeroRefineequipcancelRequest request)
  MsgHeroProtectequipResponse hero_protectequip(1: MsgHeroProtectequipRequest request)
  MsgHeroSellequipResponse hero_sellequip(1: MsgHeroSellequipRequest request)
  MsgHeroDataResponse hero_data(1: MsgHeroDataRequest request)
  MsgHeroWikilistResponse hero_wikilist()
  MsgHeroWikirewardResponse hero_wikireward(1: MsgHeroWikirewardRequest request)
  MsgHeroWikisingleResponse hero_wikisingle(1: MsgHeroWikisingleRequest request)
  MsgHeroCommentResponse hero_comment(1: MsgHeroCommentRequest request)
  MsgHeroLikecommentResponse hero_likecomment(1: MsgHeroLikecommentRequest request)
  MsgHeroCommentpageResponse hero_commentpage(1: MsgHeroCommentpageRequest request)
  MsgHeroMasterlistResponse hero_masterlist()
  MsgHeroMastersingleResponse hero_mastersingle(1: MsgHeroMastersingleRequest request)
  MsgHeroMasterrewardResponse hero_masterreward(1: MsgHeroMasterrewardRequest request)
  MsgHeroScenelistResponse hero_scenelist() (unused)
}

// -------------------------------------------------------------------------------------------------
// Service: item
// -------------------------------------------------------------------------------------------------

struct MsgItemShopResponse {
  1: list<MsgPick> picks
  2: list<MsgItem> items
  3: list<MsgCashItem> cash_items
  4: list<MsgCashItem> event_cash_items
  5: i32 cash_event_expires_in
  6: list<MsgRuneshopbanner> banners
  7: list<MsgPackItem> package_items
  8: list<MsgPackItem> event_package_items
  9: list<MsgCashItem> daily_cash_items
  10: list<MsgPick> event_picks
  11: list<MsgPackItem> cash_package_items
  12: list<MsgShopItem> chaos_shop_items
  13: list<MsgShopItem> chaos_shop_global_items
  14: i32 chaos_shop_expires_in
  15: i32 chaos_crystal_amount
}

struct MsgItemBuyRequest {
  1: string type
  2: i32 amount
}

struct MsgItemBuyResponse {
  1: MsgLord lord_simple
  2: MsgItem item
}

struct MsgItemBuypackRequest {
  1: string type
}

struct MsgItemBuypackResponse {
  1: MsgLord lord_simple
  2: list<MsgItem> items
  3: list<MsgPackItem> event_package_items
}

struct MsgItemBuychaosRequest {
  1: string item_id
}

struct MsgItemBuychaosResponse {
  1: MsgLord lord
  2: MsgRewardGain reward_gain
  3: list<MsgShopItem> chaos_shop_items
  4: list<MsgShopItem> chaos_shop_global_items
  5: i32 chaos_shop_expires_in
  6: i32 chaos_crystal_amount
}

struct MsgItemBuytacticRequest {
  1: string type_tactic
  2: i32 amount
}

struct MsgItemBuytacticResponse {
  1: MsgLord lord_simple
}

struct MsgItemBuyruneRequest {
  1: string type_item
}

struct MsgItemBuyruneResponse {
  1: MsgLord lord_simple
}

struct MsgItemCheckbuyRequest {
  1: string cash_item_id
}

struct MsgItemDeliveryResponse {
  1: MsgLord lord_simple
  2: list<i32> rune_amounts
  3: list<MsgCashItem> cash_items
  4: list<MsgCashItem> event_cash_items
  5: i32 cash_event_expires_in
  6: list<MsgRuneshopbanner> banners
  7: list<MsgCashItem> daily_cash_items
  8: list<MsgPackItem> cash_package_items
}

struct MsgItemInventoryResponse {
  1: list<MsgItem> items
  2: list<MsgEquipBag> bags
  3: list<MsgBagUnlock> unlock_conditions
}

struct MsgItemRecoverlistResponse {
  1: list<MsgItem> items_ap
  2: list<MsgItem> items_morale
}

struct MsgItemUseRequest {
  1: string type
  2: i32 amount
}

struct MsgItemUseResponse {
  1: MsgEffect effect
  2: MsgItem item
  3: MsgLord lord
  4: list<MsgReward> reward
}

struct MsgItemUseheroRequest {
  1: string type
  2: i32 amount
  3: string hero_id
}

struct MsgItemUseheroResponse {
  1: string type_gain
  2: i32 gain_value
  3: MsgItem item
  4: MsgLord lord
  5: MsgHero hero
  6: MsgScene scene
}

struct MsgItemSellRequest {
  1: string item_id
  2: i32 count
}

struct MsgItemSellResponse {
  1: MsgLord lord
  2: MsgItem item
  3: MsgRewardGain gain
}

struct MsgItemBagRequest {
  1: string item_id
  2: string bag_slot
}

struct MsgItemBagResponse {
  1: list<MsgEquipBag> bags
  2: i32 old_max_equip
  3: i32 new_max_equip
}

struct MsgItemBagstatusResponse {
  1: list<MsgEquipBag> bags
  2: list<MsgBagUnlock> unlock_conditions
}

struct MsgItemChaoscubeinfoResponse {
  1: list<MsgChaosCube> chaos_cubes
}

struct MsgItemChaoscubeRequest {
  1: string cube_id
  2: bool is_discount
}

struct MsgItemChaoscubeResponse {
  1: string type_result
  2: MsgLord lord
  3: list<MsgReward> rewards
  4: list<MsgChaosCube> chaos_cubes
}

struct MsgItemChaoscubehistoryRequest {
  1: string cube_id
}

struct MsgItemChaoscubehistoryResponse {
  1: list<MsgChaosCubeWinner> winners
}

struct MsgItemAppletreeinfoResponse {
  1: MsgAppleTree tree
}

struct MsgItemAppletreechangeRequest {
  1: bool is_free_change
}

struct MsgItemAppletreechangeResponse {
  1: MsgAppleTree tree
  2: MsgLord lord
  3: bool is_expired
  4: bool is_fail_free_change
}

struct MsgItemAppletreeshakeResponse {
  1: MsgAppleTree tree
  2: MsgLord lord
  3: MsgApple received_apple
  4: bool is_expired
}

service ItemService {
  MsgItemShopResponse item_shop()
  MsgItemBuyResponse item_buy(1: MsgItemBuyRequest request)
  MsgItemBuypackResponse item_buypack(1: MsgItemBuypackRequest request)
  MsgItemBuychaosResponse item_buychaos(1: MsgItemBuychaosRequest request)
  MsgItemBuytacticResponse item_buytactic(1: MsgItemBuytacticRequest request)
  MsgItemBuyruneResponse item_buyrune(1: MsgItemBuyruneRequest request) (unused)
  void item_checkbuy(1: MsgItemCheckbuyRequest request)
  MsgItemDeliveryResponse item_delivery()
  MsgItemInventoryResponse item_inventory()
  MsgItemRecoverlistResponse item_recoverlist()
  MsgItemUseResponse item_use(1: MsgItemUseRequest request)
  MsgItemUseheroResponse item_usehero(1: MsgItemUseheroRequest request)
  MsgItemSellResponse item_sell(1: MsgItemSellRequest request)
  MsgItemBagResponse item_bag(1: MsgItemBagRequest request)
  MsgItemBagstatusResponse item_bagstatus() (unused)
  MsgItemChaoscubeinfoResponse item_chaoscubeinfo()
  MsgItemChaoscubeResponse item_chaoscube(1: MsgItemChaoscubeRequest request)
  MsgItemChaoscubehistoryResponse item_chaoscubehistory(1: MsgItemChaoscubehistoryRequest request)
  MsgItemAppletreeinfoResponse item_appletreeinfo()
  MsgItemAppletreechangeResponse item_appletreechange(1: MsgItemAppletreechangeRequest request)
  MsgItemAppletreeshakeResponse item_appletreeshake()
}

// -------------------------------------------------------------------------------------------------
// Service: worldmap
// -------------------------------------------------------------------------------------------------

struct MsgWorldmapIndexResponse {
  1: list<MsgWorldMapObject> objects
  2: list<MsgWorldMapOption> options
  3: MsgWorldMapObject home
  4: list<MsgWorldMapActor> actors
  5: i32 max_action_count
  6: i32 move_need_rune
  7: list<string> taked_place_ids
  8: list<MsgTimeRuneTable> map_time_rune_table
  9: MsgWonderEvent wonder_event
  10: list<MsgWonderReward> wonder_attack_rewards
  11: list<MsgRewardPlan> invader_reward_plans
  12: list<MsgReward> wonder_rewards
  13: i32 map_event_devan_count
}

struct MsgWorldmapRecentRequest {
  1: i32 x
  2: i32 y
}

struct MsgWorldmapRecentResponse {
  1: list<MsgWorldMapObject> objects
  2: list<MsgWorldMapActor> actors
  3: list<string> taked_place_ids
  4: MsgLord lord
  5: i32 map_event_devan_count
}

struct MsgWorldmapScanRequest {
  1: i32 x
  2: i32 y
}

struct MsgWorldmapScanResponse {
  1: list<MsgWorldMapObject> objects
}

struct MsgWorldmapMinimapResponse {
  1: list<MsgWorldMapObject> allys
  2: list<MsgWorldMapObject> special_buildings
}

struct MsgWorldmapDetailRequest {
  1: i32 x
  2: i32 y
}

struct MsgWorldmapDetailResponse {
  1: MsgWorldMapObject object
  2: list<MsgWorldMapAction> actions
  3: MsgWorldMapResourcePotInfo pot_info
  4: MsgWorldMapLordInfo lord_info
}

struct MsgWorldmapFindRequest {
  1: string target_lord_id
}

struct MsgWorldmapFindResponse {
  1: i32 x
  2: i32 y
}

struct MsgWorldmapScoutRequest {
  1: i32 x
  2: i32 y
}

struct MsgWorldmapScoutResponse {
  1: string name
  2: i32 level
  3: string family_name
  4: i32 wall_level
  5: i32 trap_level
  6: i32 total_might
  7: list<MsgHero> heroes
  8: list<i32> slot_ids
  9: i32 scout_skill_factor
  10: i32 capture_penalty_pct
  11: bool pillage_penalty
  12: i32 pillage_penalty_expires_in
}

struct MsgWorldmapActionRequest {
  1: i32 x
  2: i32 y
  3: string action_id
  4: list<string> hero_ids
  5: list<i32> slot_ids
}

struct MsgWorldmapActionResponse {
  1: MsgWorldMapObject object
  2: list<MsgWorldMapActor> actors
  3: MsgLord lord
  4: list<string> taked_place_ids
}

struct MsgWorldmapQuickenRequest {
  1: string task_id
}

struct MsgWorldmapQuickenResponse {
  1: MsgWorldMapObject object
  2: list<MsgWorldMapActor> actors
  3: MsgLord lord
  4: list<string> taked_place_ids
}

struct MsgWorldmapRecallRequest {
  1: string task_id
}

struct MsgWorldmapRecallResponse {
  1: list<MsgWorldMapActor> actors
}

struct MsgWorldmapRetreatRequest {
  1: i32 x
  2: i32 y
}

struct MsgWorldmapRetreatResponse {
  1: MsgWorldMapObject object
  2: list<MsgWorldMapActor> actors
  3: MsgLord lord
  4: list<string> taked_place_ids
}

struct MsgWorldmapMoveRequest {
  1: i32 x
  2: i32 y
}

struct MsgWorldmapMoveResponse {
  1: list<MsgWorldMapObject> objects
  2: MsgWorldMapObject home
  3: MsgLord lord
}

struct MsgWorldmapReconRequest {
  1: string target_lord_id
}

struct MsgWorldmapReconResponse {
  1: MsgWorldMapLordInfo lord_info
  2: MsgLord lord
}

struct MsgWorldmapWonderindexResponse {
  1: list<MsgWonder> wonders
}

struct MsgWorldmapWonderdetailRequest {
  1: string event_id
  2: string wonder_id
}

struct MsgWorldmapWonderdetailResponse {
  1: MsgWonder wonder
  2: list<MsgWonderHistory> histories
  3: i32 need_morale
  4: i32 devan_attacks_in
  5: MsgHero wonder_boss
}

struct MsgWorldmapWonderattackRequest {
  1: string event_id
  2: string wonder_id
  3: list<string> hero_ids
  4: list<i32> slot_ids
}

struct MsgWorldmapWonderattackResponse {
  1: MsgLord lord
  2: MsgWonder wonder
  3: list<MsgWonderHistory> histories
  4: list<MsgWorldMapActor> actors
}

struct MsgWorldmapInvaderdetailRequest {
  1: string event_id
  2: string invader_id
}

struct MsgWorldmapInvaderdetailResponse {
  1: string name
  2: i32 level
  3: list<MsgHero> heroes
  4: list<i32> slot_ids
  5: i32 need_morale
}

struct MsgWorldmapInvaderattackRequest {
  1: string event_id
  2: string invader_id
  3: list<string> hero_ids
  4: list<i32> slot_ids
}

struct MsgWorldmapInvaderattackResponse {
  1: MsgLord lord
  2: MsgBattleReport report
  3: i32 season_point_gain
  4: list<MsgHero> heroes
}

struct MsgWorldmapWonderscoreRequest {
  1: string event_id
}

struct MsgWorldmapWonderscoreResponse {
  1: i64 wonder_damage
  2: i32 remain_invader
  3: i32 invader_slain
  4: list<MsgInvaderRanker> invader_ranker
}

struct MsgWorldmapScoreResponse {
  1: list<MsgLegion> rankers
  2: string season_started_at
  3: i32 season_point
  4: i32 legion_season_point
  5: i32 my_season_point
  6: list<MsgWorldMapSkill> worldmap_skills
  7: i32 currnet_gold
  8: i32 current_food
  9: i32 next_need_gold
  10: i32 next_need_food
  11: i32 benefit_level
  12: string season_name
}

struct MsgWorldmapStatueinfoRequest {
  1: i32 x
  2: i32 y
}

struct MsgWorldmapStatueinfoResponse {
  1: MsgLegion legion
  2: i32 season_point
  3: string memo
}

struct MsgWorldmapStatuewriteRequest {
  1: i32 x
  2: i32 y
  3: string memo
}

struct MsgWorldmapStatuewriteResponse {
  1: MsgLegion legion
  2: i32 season_point
  3: string memo
}

service WorldmapService {
  MsgWorldmapIndexResponse worldmap_index()
  MsgWorldmapRecentResponse worldmap_recent(1: MsgWorldmapRecentRequest request)
  MsgWorldmapScanResponse worldmap_scan(1: MsgWorldmapScanRequest request)
  MsgWorldmapMinimapResponse worldmap_minimap()
  MsgWorldmapDetailResponse worldmap_detail(1: MsgWorldmapDetailRequest request)
  MsgWorldmapFindResponse worldmap_find(1: MsgWorldmapFindRequest request)
  MsgWorldmapScoutResponse worldmap_scout(1: MsgWorldmapScoutRequest request)
  MsgWorldmapActionResponse worldmap_action(1: MsgWorldmapActionRequest request)
  MsgWorldmapQuickenResponse worldmap_quicken(1: MsgWorldmapQuickenRequest request)
  MsgWorldmapRecallResponse worldmap_recall(1: MsgWorldmapRecallRequest request)
  MsgWorldmapRetreatResponse worldmap_retreat(1: MsgWorldmapRetreatRequest request)
  MsgWorldmapMoveResponse worldmap_move(1: MsgWorldmapMoveRequest request)
  MsgWorldmapReconResponse worldmap_recon(1: MsgWorldmapReconRequest request)
  MsgWorldmapWonderindexResponse worldmap_wonderindex()
  MsgWorldmapWonderdetailResponse worldmap_wonderdetail(1: MsgWorldmapWonderdetailRequest request)
  MsgWorldmapWonderattackResponse worldmap_wonderattack(1: MsgWorldmapWonderattackRequest request)
  MsgWorldmapInvaderdetailResponse worldmap_invaderdetail(
      1: MsgWorldmapInvaderdetailRequest request)
  MsgWorldmapInvaderattackResponse worldmap_invaderattack(
      1: MsgWorldmapInvaderattackRequest request)
  MsgWorldmapWonderscoreResponse worldmap_wonderscore(1: MsgWorldmapWonderscoreRequest request)
  MsgWorldmapScoreResponse worldmap_score()
  MsgWorldmapStatueinfoResponse worldmap_statueinfo(1: MsgWorldmapStatueinfoRequest request)
  MsgWorldmapStatuewriteResponse worldmap_statuewrite(1: MsgWorldmapStatuewriteRequest request)
}

// -------------------------------------------------------------------------------------------------
// Service: land
// -------------------------------------------------------------------------------------------------

struct MsgLandIndexResponse {
  1: list<MsgAreaSimple> area_simples
  2: MsgLord lord
  3: bool is_dungeon_locked
}

struct MsgLandAreaRequest {
  1: string area_id
}

struct MsgLandAreaResponse {
  1: list<MsgField> fields
  2: MsgLord lord
}

struct MsgLandSetpartyRequest {
  1: string field_id
  2: list<string> hero_ids
  3: string support_lord_id
}

struct MsgLandSetpartyResponse {
  1: list<MsgParty> parties
  2: list<MsgHero> previous_heroes
  3: list<MsgHero> new_heroes
  4: MsgLord lord
}

struct MsgLandSpawnsRequest {
  1: string field_id
}

struct MsgLandSpawnsResponse {
  1: MsgField field
  2: list<MsgSpawn> spawns
  3: MsgPrisonInfo prison_info
}

struct MsgLandFieldproceedRequest {
  1: string field_id
}

struct MsgLandFieldproceedResponse {
  1: MsgField field
  2: list<MsgSpawn> spawns
}

struct MsgLandRefreshRequest {
  1: string field_id
}

struct MsgLandRefreshResponse {
  1: MsgField field
  2: list<MsgSpawn> spawns
  3: MsgLord lord_simple
}

struct MsgLandPioneerRequest {
  1: string hero_id
  2: string field_id
  3: i32 position
  4: list<string> param_ids
}

struct MsgLandPioneerResponse {
  1: MsgHero hero
  2: MsgLord lord
  3: MsgPickResult pick_result
  4: MsgPioneerGain gain
  5: MsgDevan devan_invader
  6: MsgTask invader_task
  7: MsgScene scene
}

struct MsgLandRecoverRequest {
  1: string field_id
}

struct MsgLandRecoverResponse {
  1: MsgLord lord
  2: list<MsgHero> party_heroes
}

struct MsgLandRecallRequest {
  1: string field_id
}

struct MsgLandRecallResponse {
  1: MsgLord lord
  2: list<MsgHero> recalled_heroes
  3: list<MsgParty> parties
}

struct MsgLandSupporterlistResponse {
  1: list<MsgSupporter> supporters
}

struct MsgLandBossRequest {
  1: string field_id
  2: list<string> hero_ids
  3: list<i32> slot_ids
}

struct MsgLandBossResponse {
  1: MsgLord lord_simple
  2: string report_id
  3: MsgBattleReport report
  4: MsgReward round_clear_reward
  5: list<MsgHero> party_heroes
  6: MsgPickResult pick_result
  7: MsgReward boss_kill_reward
  8: list<MsgParty> parties
  9: MsgEquip reward_equip
  10: MsgScene scene
  11: MsgPrisonInfo prison_info
}

struct MsgLandInvaderRequest {
  1: string field_id
  2: list<string> hero_ids
  3: list<i32> slot_ids
}

struct MsgLandInvaderResponse {
  1: MsgLord lord_simple
  2: string report_id
  3: MsgBattleReport report
  4: list<MsgHero> party_heroes
  5: list<MsgParty> parties
  6: MsgScene scene
  7: i32 boss_point_gain
  8: MsgPrisonInfo prison_info
}

struct MsgLandDungeonbossRequest {
  1: string dungeon_id
  2: list<string> hero_ids
  3: list<i32> slot_ids
}

struct MsgLandDungeonbossResponse {
  1: MsgLord lord
  2: MsgDungeon dungeon
  3: string report_id
  4: MsgBattleReport report
  5: list<MsgHero> party_heroes
  6: list<MsgParty> parties
  7: MsgPickResult pick_result
  8: MsgEquip reward_equip
  9: MsgScene scene
  10: i32 boss_point_gain
  11: MsgPrisonInfo prison_info
}

struct MsgLandDungeoninvaderRequest {
  1: string dungeon_id
  2: list<string> hero_ids
  3: list<i32> slot_ids
}

struct MsgLandDungeoninvaderResponse {
  1: MsgLord lord
  2: string report_id
  3: MsgBattleReport report
  4: list<MsgHero> party_heroes
  5: list<MsgParty> parties
  6: i32 boss_point_gain
  7: MsgPrisonInfo prison_info
}

struct MsgLandDungeonResponse {
  1: list<MsgDungeon> dungeons
  2: i32 special_play_remain
  3: i32 special_play_max
  4: i32 special_play_updates_in
  5: i32 special_play_turntime
  6: i32 special_play_add_need_rune
}

struct MsgLandDungeonplayaddRequest {
  1: string dungeon_id
}

struct MsgLandDungeonplayaddResponse {
  1: MsgLord lord
  2: MsgDungeon dungeon
}

struct MsgLandDungeonpartyRequest {
  1: string dungeon_id
  2: list<string> hero_ids
}

struct MsgLandDungeonpartyResponse {
  1: MsgLord lord
  2: list<MsgHero> party_heroes
  3: list<MsgParty> parties
  4: MsgDungeon dungeon
}

struct MsgLandDungeonspawnsRequest {
  1: string dungeon_id
}

struct MsgLandDungeonspawnsResponse {
  1: MsgDungeon dungeon
  2: list<MsgSpawn> spawns
  3: MsgPrisonInfo prison_info
}

struct MsgLandDungeonproceedRequest {
  1: string dungeon_id
}

struct MsgLandDungeonproceedResponse {
  1: MsgDungeon dungeon
  2: list<MsgSpawn> spawns
}

struct MsgLandDungeonskipRequest {
  1: string dungeon_id
}

struct MsgLandDungeonskipResponse {
  1: MsgLord lord
  2: MsgDungeon dungeon
  3: list<MsgHero> party_heroes
  4: list<MsgSpawn> spawns
}

struct MsgLandDungeonpioneerRequest {
  1: string dungeon_id
  2: string hero_id
  3: i32 position
  4: list<string> param_ids
}

struct MsgLandDungeonpioneerResponse {
  1: MsgHero hero
  2: MsgLord lord
  3: MsgPickResult pick_result
  4: MsgPioneerGain gain
  5: MsgDevan devan_invader
  6: MsgScene scene
}

struct MsgLandDungeonrecallRequest {
  1: string dungeon_id
}

struct MsgLandDungeonrecallResponse {
  1: MsgLord lord
  2: list<MsgHero> recalled_heroes
  3: list<MsgParty> parties
  4: list<MsgReward> resource_rewards
}

struct MsgLandDungeonchoiceRequest {
  1: string dungeon_id
  2: i32 reward_index
}

struct MsgLandDungeonchoiceResponse {
  1: MsgDungeon dungeon
}

struct MsgLandDungeonreceiveRequest {
  1: string dungeon_id
}

struct MsgLandDungeonreceiveResponse {
  1: MsgLord lord
  2: MsgDungeon dungeon
  3: list<MsgHero> party_heroes
  4: list<MsgParty> parties
  5: list<MsgSpawn> spawns
  6: MsgPrisonInfo prison_info
}

struct MsgLandDungeonretryRequest {
  1: string dungeon_id
}

struct MsgLandDungeonretryResponse {
  1: MsgLord lord
  2: MsgDungeon dungeon
}

struct MsgLandDungeontradelistRequest {
  1: string dungeon_id
  2: i32 position
}

struct MsgLandDungeontradelistResponse {
  1: list<MsgTrade> trade_list
  2: i32 supply_cost
  3: i32 supply_pct
}

struct MsgLandDungeondismantlelistResponse {
  1: list<MsgDismantle> dismantle_list
}

struct MsgLandBattleRequest {
  1: string hero_id
  2: string type_tactic
  3: string target_id
}

struct MsgLandBattleResponse {
  1: string type_tactic
  2: i32 before
  3: i32 after
  4: string message
}

struct MsgLandBonusRequest {
  1: string spawn_id
}

struct MsgLandBonusResponse {
  1: i32 type_reward
  2: i32 type_pack
  3: i32 before
  4: i32 after
  5: string message
}

struct MsgLandDevanRequest {
  1: string id
}

struct MsgLandDevanResponse {
  1: string name
  2: string family_name
  3: i32 level
  4: i32 wall_level
  5: i32 trap_level
  6: i32 total_might
  7: i32 hp
  8: i32 hp_max
  9: list<MsgTactic> tactics
  10: list<MsgHero> heroes
}

service LandService {
  MsgLandIndexResponse land_index()
  MsgLandAreaResponse land_area(1: MsgLandAreaRequest request)
  MsgLandSetpartyResponse land_setparty(1: MsgLandSetpartyRequest request)
  MsgLandSpawnsResponse land_spawns(1: MsgLandSpawnsRequest request)
  MsgLandFieldproceedResponse land_fieldproceed(1: MsgLandFieldproceedRequest request)
  MsgLandRefreshResponse land_refresh(1: MsgLandRefreshRequest request)
  MsgLandPioneerResponse land_pioneer(1: MsgLandPioneerRequest request)
  MsgLandRecoverResponse land_recover(1: MsgLandRecoverRequest request)
  MsgLandRecallResponse land_recall(1: MsgLandRecallRequest request)
  MsgLandSupporterlistResponse land_supporterlist()
  MsgLandBossResponse land_boss(1: MsgLandBossRequest request)
  MsgLandInvaderResponse land_invader(1: MsgLandInvaderRequest request)
  MsgLandDungeonbossResponse land_dungeonboss(1: MsgLandDungeonbossRequest request)
  MsgLandDungeoninvaderResponse land_dungeoninvader(1: MsgLandDungeoninvaderRequest request)
  MsgLandDungeonResponse land_dungeon()
  MsgLandDungeonplayaddResponse land_dungeonplayadd(1: MsgLandDungeonplayaddRequest request)
  MsgLandDungeonpartyResponse land_dungeonparty(1: MsgLandDungeonpartyRequest request)
  MsgLandDungeonspawnsResponse land_dungeonspawns(1: MsgLandDungeonspawnsRequest request)
  MsgLandDungeonproceedResponse land_dungeonproceed(1: MsgLandDungeonproceedRequest request)
  MsgLandDungeonskipResponse land_dungeonskip(1: MsgLandDungeonskipRequest request)
  MsgLandDungeonpioneerResponse land_dungeonpioneer(1: MsgLandDungeonpioneerRequest request)
  MsgLandDungeonrecallResponse land_dungeonrecall(1: MsgLandDungeonrecallRequest request)
  MsgLandDungeonchoiceResponse land_dungeonchoice(1: MsgLandDungeonchoiceRequest request)
  MsgLandDungeonreceiveResponse land_dungeonreceive(1: MsgLandDungeonreceiveRequest request)
  MsgLandDungeonretryResponse land_dungeonretry(1: MsgLandDungeonretryRequest request)
  MsgLandDungeontradelistResponse land_dungeontradelist(1: MsgLandDungeontradelistRequest request)
  MsgLandDungeondismantlelistResponse land_dungeondismantlelist()
  MsgLandBattleResponse land_battle(1: MsgLandBattleRequest request) (unused)
  MsgLandBonusResponse land_bonus(1: MsgLandBonusRequest request) (unused)
  MsgLandDevanResponse land_devan(1: MsgLandDevanRequest request) (unused)
}

// -------------------------------------------------------------------------------------------------
// Service: legion
// -------------------------------------------------------------------------------------------------

struct MsgLegionMylegionResponse {
  1: MsgLegionSingle legion_single
  2: bool has_allience_meeting
  3: i32 allience_meeting_expires_in
  4: bool is_vault_available
}

struct MsgLegionRecommendResponse {
  1: string applied_legion_id
  2: list<MsgLegion> legions
}

struct MsgLegionSearchRequest {
  1: string keyword
}

struct MsgLegionSearchResponse {
  1: list<MsgLegion> legions
}

struct MsgLegionCreateRequest {
  1: string name
  2: string desc
  3: i32 emblem1
  4: i32 emblem2
  5: i32 emblem3
  6: bool auto_join
}

struct MsgLegionCreateResponse {
  1: MsgLegionSingle legion_single
  2: MsgLord lord
}

struct MsgLegionEditRequest {
  1: string name
  2: string desc
  3: i32 emblem1
  4: i32 emblem2
  5: i32 emblem3
  6: bool auto_join
}

struct MsgLegionEditResponse {
  1: MsgLegionSingle legion_single
}

struct MsgLegionRenameRequest {
  1: string name
}

struct MsgLegionRenameResponse {
  1: MsgLegionSingle legion_single
}

struct MsgLegionApplyRequest {
  1: string legion_id
}

struct MsgLegionApplyResponse {
  1: bool auto_joined
  2: MsgLord lord
}

struct MsgLegionApplylistResponse {
  1: list<MsgLegionMember> members
}

struct MsgLegionAcceptRequest {
  1: string apply_lord_id
}

struct MsgLegionAcceptResponse {
  1: list<MsgLegionMember> members
}

struct MsgLegionRejectRequest {
  1: string apply_lord_id
}

struct MsgLegionRejectResponse {
  1: list<MsgLegionMember> members
}

struct MsgLegionLeaveRequest {
  1: bool to_auto_join
}

struct MsgLegionLeaveResponse {
  1: MsgLord lord
  2: MsgLegionSingle legion_single
}

struct MsgLegionKickRequest {
  1: string kick_lord_id
}

struct MsgLegionKickResponse {
  1: MsgLegionSingle legion_single
}

struct MsgLegionAppointleaderRequest {
  1: string appoint_lord_id
}

struct MsgLegionAppointleaderResponse {
  1: MsgLegionSingle legion_single
}

struct MsgLegionViceleaderRequest {
  1: string appoint_lord_id
  2: bool is_vice_leader
}

struct MsgLegionViceleaderResponse {
  1: MsgLegionSingle legion_single
}

struct MsgLegionPromotememberRequest {
  1: string appoint_lord_id
  2: bool is_promote
}

struct MsgLegionPromotememberResponse {
  1: MsgLegionSingle legion_single
}

struct MsgLegionResetmovecoolResponse {
  1: MsgLord lord
}

struct MsgLegionAlliencemeetingResponse {
  1: list<MsgReward> rewards
  2: string result_desc
  3: MsgLord lord
}

struct MsgLegionMessageResponse {
  1: MsgLegionMessage legion_message
}

struct MsgLegionMessagewriteRequest {
  1: string message
}

struct MsgLegionMessagewriteResponse {
  1: MsgLegionMessage legion_message
}

struct MsgLegionSkillResponse {
  1: list<MsgLegionActiveSkill> active_skills
  2: list<MsgLegionSkill> passive_skills
  3: list<MsgItem> seal_items
  4: MsgWorldBoss boss
  5: i32 can_summon_boss_in
  6: i32 own_boss_point
  7: i32 own_boss_point_max
}

struct MsgLegionSkillupRequest {
  1: string skill_id
}

struct MsgLegionSkillupResponse {
  1: list<MsgLegionActiveSkill> active_skills
  2: list<MsgLegionSkill> passive_skills
}

struct MsgLegionActiveskillRequest {
  1: string skill_id
}

struct MsgLegionActiveskillResponse {
  1: string report_id
  2: MsgBattleReport battle_report
  3: MsgLegionActiveSkill active_skill
  4: MsgLegion legion
}

struct MsgLegionSoulshopResponse {
  1: list<MsgSoulshopItem> seal_items
  2: list<MsgSoulshopItem> items
}

struct MsgLegionBuysealRequest {
  1: string item_id
  2: i32 item_count
}

struct MsgLegionBuysealResponse {
  1: MsgLord lord
  2: list<MsgSoulshopItem> seal_items
}

struct MsgLegionSealdonaterankingResponse {
  1: list<MsgSealDonater> donaters
  2: list<MsgPeerage> peerages
}

struct MsgLegionVaultindexResponse {
  1: list<MsgVaultItem> items
  2: i32 slot_count
  3: i32 take_available_in
  4: string member_grade
}

struct MsgLegionVaultlogResponse {
  1: list<MsgVaultLog> logs
}

struct MsgLegionVaultgiveRequest {
  1: string item_type
  2: string item_id
  3: i32 item_count
}

struct MsgLegionVaultgiveResponse {
  1: list<MsgVaultItem> items
}

struct MsgLegionVaulttakeRequest {
  1: string vault_id
  2: i32 count
}

struct MsgLegionVaulttakeResponse {
  1: MsgRewardGain reward_gain
  2: list<MsgVaultItem> items
  3: i32 take_available_in
}

struct MsgLegionVaultsetpermissionRequest {
  1: string vault_id
  2: string permission_id
}

struct MsgLegionVaultsetpermissionResponse {
  1: list<MsgVaultItem> items
}

struct MsgLegionVisitorResponse {
  1: list<MsgVisitor> visitors
  2: MsgLord lord_simple
}

struct MsgLegionInvestRequest {
  1: string visitor_id
  2: string option_id
}

struct MsgLegionInvestResponse {
  1: MsgLord lord
  2: MsgVisitor visitor
}

struct MsgLegionUseticketRequest {
  1: string type_pack
  2: i32 use_count
}

struct MsgLegionUseticketResponse {
  1: MsgLord lord
  2: list<MsgPickResult> pick_results
  3: list<MsgItem> items
  4: MsgVisitor visitor
}

struct MsgLegionIndexResponse {
  1: MsgLegionPair legion_pair
  2: string ctf_phase
  3: i32 ctf_win_count
  4: i32 ctf_lose_count
  5: i32 ctf_starts_in
  6: bool has_ctf_reward
  7: i32 world_boss_expires_in
  8: i32 world_boss_life_time
  9: i64 world_boss_hp
  10: i64 world_boss_hp_max
  11: i32 can_world_boss_summon_at
  12: i32 world_boss_cool_time
  13: i32 arena_fight_available_in
  14: i32 arena_resets_in
  15: i32 arena_fight_count_left
  16: i32 champs_win_count
  17: i32 champs_lose_count
}

struct MsgLegionRaidinfoResponse {
  1: MsgDevanElite active_elite
  2: string status_raid
  3: list<MsgReward> rewards
  4: MsgDevanElite reward_elite
  5: MsgLord lord_simple
  6: MsgLegion legion
  7: MsgLegion opp_legion
  8: i32 hit_count
  9: list<MsgReward> basic_rewards
  10: i32 all_out_factor
  11: string type_raid_result
}

struct MsgLegionRaidrewardResponse {
  1: MsgDevanElite active_elite
  2: string status_raid
  3: MsgLord lord
}

struct MsgLegionRaidRequest {
  1: string type_tactic
  2: list<string> hero_ids
  3: list<i32> slot_ids
}

struct MsgLegionRaidResponse {
  1: MsgLord lord_simple
  2: string report_id
  3: MsgBattleReport report
  4: i32 gained_medal
  5: list<MsgHero> heroes
  6: MsgScene scene
}

struct MsgLegionOpplegionmemberResponse {
  1: list<MsgOppLegionMember> members
  2: MsgLegionFortress fortress
}

struct MsgLegionMylegionmemberResponse {
  1: list<MsgLegionMember> members
}

struct MsgLegionReconRequest {
  1: string target_id
}

struct MsgLegionReconResponse {
  1: MsgLord lord_simple
  2: i32 gold
  3: i32 food
}

struct MsgLegionScoutRequest {
  1: string target_id
}

struct MsgLegionScoutResponse {
  1: string name
  2: i32 level
  3: string family_name
  4: i32 wall_level
  5: i32 trap_level
  6: i32 total_might
  7: list<MsgHero> heroes
  8: list<i32> slot_ids
  9: i32 scout_skill_factor
  10: i32 capture_penalty_pct
}

struct MsgLegionCheckRequest {
  1: string target_id
}

struct MsgLegionCheckResponse {
  1: MsgLord lord_simple
  2: list<MsgHero> heroes
}

struct MsgLegionBattleRequest {
  1: string target_lord_id
  2: list<string> hero_ids
  3: list<i32> slot_ids
}

struct MsgLegionBattleResponse {
  1: MsgLord lord_simple
  2: string report_id
  3: MsgBattleReport report
  4: list<MsgHero> heroes
  5: MsgScene scene
}

struct MsgLegionRevengeRequest {
  1: string report_id
  2: list<string> hero_ids
  3: list<i32> slot_ids
  4: string support_lord_id
  5: i32 support_slot_id
}

struct MsgLegionRevengeResponse {
  1: MsgLord lord_simple
  2: string report_id
  3: MsgBattleReport report
  4: list<MsgHero> heroes
  5: MsgScene scene
}

struct MsgLegionFortressResponse {
  1: MsgLord lord
  2: list<MsgHero> heroes
}

struct MsgLegionFortressbattleRequest {
  1: list<string> hero_ids
  2: list<i32> slot_ids
}

struct MsgLegionFortressbattleResponse {
  1: MsgLord lord
  2: string report_id
  3: MsgBattleReport report
  4: list<MsgHero> heroes
}

struct MsgLegionCtfinfoResponse {
  1: MsgCtf ctf
}

struct MsgLegionCtffortRequest {
  1: string fort_id
}

struct MsgLegionCtffortResponse {
  1: MsgFort fort
  2: list<MsgFortSimple> fort_simple
}

struct MsgLegionSetctfpartyRequest {
  1: string fort_id
  2: i32 slot_id
  3: list<string> hero_ids
  4: list<i32> party_slot_ids
}

struct MsgLegionSetctfpartyResponse {
  1: MsgCtf ctf
  2: list<MsgHero> party_heroes
  3: MsgLord lord
  4: MsgFort fort
}

struct MsgLegionRetreatctfpartyRequest {
  1: string fort_id
  2: i32 slot_id
}

struct MsgLegionRetreatctfpartyResponse {
  1: MsgCtf ctf
  2: list<MsgHero> party_heroes
  3: MsgFort fort
  4: MsgLord lord
}

struct MsgLegionDevsiegeRequest {
  1: string fort_id
}

struct MsgLegionDevsiegeResponse {
  1: MsgCtf ctf
  2: MsgLord lord
  3: MsgFort fort
  4: i32 dp_added
}

struct MsgLegionCtfrewardResponse {
  1: MsgLord lord
  2: list<MsgHero> ctf_heroes
  3: list<MsgReward> rewards
}

struct MsgLegionCtffortpartyRequest {
  1: string fort_id
  2: string legion_id
  3: string slot_id
}

struct MsgLegionCtffortpartyResponse {
  1: MsgCtfParty target_party
  2: list<MsgCtfFortMember> ally_members
  3: list<MsgCtfFortMember> enemy_members
  4: list<MsgFortSimple> fort_simples
}

struct MsgLegionCtfmypartyResponse {
  1: list<MsgCtfParty> my_parties
}

service LegionService {
  MsgLegionMylegionResponse legion_mylegion()
  MsgLegionRecommendResponse legion_recommend()
  MsgLegionSearchResponse legion_search(1: MsgLegionSearchRequest request)
  MsgLegionCreateResponse legion_create(1: MsgLegionCreateRequest request)
  MsgLegionEditResponse legion_edit(1: MsgLegionEditRequest request)
  MsgLegionRenameResponse legion_rename(1: MsgLegionRenameRequest request)
  MsgLegionApplyResponse legion_apply(1: MsgLegionApplyRequest request)
  MsgLegionApplylistResponse legion_applylist()
  MsgLegionAcceptResponse legion_accept(1: MsgLegionAcceptRequest request)
  MsgLegionRejectResponse legion_reject(1: MsgLegionRejectRequest request)
  MsgLegionLeaveResponse legion_leave(1: MsgLegionLeaveRequest request)
  MsgLegionKickResponse legion_kick(1: MsgLegionKickRequest request)
  MsgLegionAppointleaderResponse legion_appointleader(1: MsgLegionAppointleaderRequest request)
  MsgLegionViceleaderResponse legion_viceleader(1: MsgLegionViceleaderRequest request)
  MsgLegionPromotememberResponse legion_promotemember(1: MsgLegionPromotememberRequest request)
  MsgLegionResetmovecoolResponse legion_resetmovecool()
  MsgLegionAlliencemeetingResponse legion_alliencemeeting()
  MsgLegionMessageResponse legion_message() (unused)
  MsgLegionMessagewriteResponse legion_messagewrite(
      1: MsgLegionMessagewriteRequest request) (unused)
  MsgLegionSkillResponse legion_skill()
  MsgLegionSkillupResponse legion_skillup(1: MsgLegionSkillupRequest request)
  MsgLegionActiveskillResponse legion_activeskill(1: MsgLegionActiveskillRequest request)
  MsgLegionSoulshopResponse legion_soulshop()
  MsgLegionBuysealResponse legion_buyseal(1: MsgLegionBuysealRequest request)
  MsgLegionSealdonaterankingResponse legion_sealdonateranking()
  MsgLegionVaultindexResponse legion_vaultindex()
  MsgLegionVaultlogResponse legion_vaultlog()
  MsgLegionVaultgiveResponse legion_vaultgive(1: MsgLegionVaultgiveRequest request)
  MsgLegionVaulttakeResponse legion_vaulttake(1: MsgLegionVaulttakeRequest request)
  MsgLegionVaultsetpermissionResponse legion_vaultsetpermission(
      1: MsgLegionVaultsetpermissionRequest request)
  MsgLegionVisitorResponse legion_visitor()
  MsgLegionInvestResponse legion_invest(1: MsgLegionInvestRequest request)
  MsgLegionUseticketResponse legion_useticket(1: MsgLegionUseticketRequest request)
  MsgLegionIndexResponse legion_index()
  MsgLegionRaidinfoResponse legion_raidinfo()
  MsgLegionRaidrewardResponse legion_raidreward()
  MsgLegionRaidResponse legion_raid(1: MsgLegionRaidRequest request)
  MsgLegionOpplegionmemberResponse legion_opplegionmember()
  MsgLegionMylegionmemberResponse legion_mylegionmember()
  MsgLegionReconResponse legion_recon(1: MsgLegionReconRequest request)
  MsgLegionScoutResponse legion_scout(1: MsgLegionScoutRequest request)
  MsgLegionCheckResponse legion_check(1: MsgLegionCheckRequest request)
  MsgLegionBattleResponse legion_battle(1: MsgLegionBattleRequest request)
  MsgLegionRevengeResponse legion_revenge(1: MsgLegionRevengeRequest request)
  MsgLegionFortressResponse legion_fortress()
  MsgLegionFortressbattleResponse legion_fortressbattle(1: MsgLegionFortressbattleRequest request)
  MsgLegionCtfinfoResponse legion_ctfinfo()
  MsgLegionCtffortResponse legion_ctffort(1: MsgLegionCtffortRequest request)
  MsgLegionSetctfpartyResponse legion_setctfparty(1: MsgLegionSetctfpartyRequest request)
  MsgLegionRetreatctfpartyResponse legion_retreatctfparty(
      1: MsgLegionRetreatctfpartyRequest request)
  MsgLegionDevsiegeResponse legion_devsiege(1: MsgLegionDevsiegeRequest request)
  MsgLegionCtfrewardResponse legion_ctfreward()
  MsgLegionCtffortpartyResponse legion_ctffortparty(1: MsgLegionCtffortpartyRequest request)
  MsgLegionCtfmypartyResponse legion_ctfmyparty()
}

// -------------------------------------------------------------------------------------------------
// Service: lord
// -------------------------------------------------------------------------------------------------

struct MsgLordIndexResponse {
  1: MsgLord lord
}

struct MsgLordCityResponse {
  1: MsgCity city
}

service LordService {
  MsgLordIndexResponse lord_index()
  MsgLordCityResponse lord_city() (unused)
}

// -------------------------------------------------------------------------------------------------
// Service: message
// -------------------------------------------------------------------------------------------------

struct MsgMessageIndexRequest {
  1: i32 start_index
  2: i32 page_size
}

struct MsgMessageIndexResponse {
  1: i32 total_count
  2: list<MsgMessage> messages
}

struct MsgMessageReadRequest {
  1: string message_id
}

struct MsgMessageDeleteRequest {
  1: string message_id
}

struct MsgMessageSendRequest {
  1: string target_lord_id
  2: string title
  3: string contents
}

service MessageService {
  MsgMessageIndexResponse message_index(1: MsgMessageIndexRequest request) (unused)
  void message_read(1: MsgMessageReadRequest request) (unused)
  void message_delete(1: MsgMessageDeleteRequest request) (unused)
  void message_send(1: MsgMessageSendRequest request) (unused)
}

// -------------------------------------------------------------------------------------------------
// Service: quest
// -------------------------------------------------------------------------------------------------

struct MsgQuestListResponse {
  1: list<MsgQuest> quests
  2: list<MsgQuest> events
  3: MsgLord lord
  4: list<MsgQuest> daily_fixed_quests
  5: i32 daily_fixed_started_ago
  6: i32 daily_fixed_expires_in
}

struct MsgQuestEventResponse {
  1: list<MsgQuest> events
  2: MsgLord lord
}

struct MsgQuestCompleteRequest {
  1: string quest_id
}

struct MsgQuestCompleteResponse {
  1: list<MsgQuest> quests
  2: MsgLord lord
  3: list<MsgPickResult> pick_results
  4: list<MsgEquip> equips
}

struct MsgQuestTriggerRequest {
  1: string quest_id
}

struct MsgQuestTriggerResponse {
  1: list<MsgQuest> quests
}

service QuestService {
  MsgQuestListResponse quest_list()
  MsgQuestEventResponse quest_event() (unused)
  MsgQuestCompleteResponse quest_complete(1: MsgQuestCompleteRequest request)
  MsgQuestTriggerResponse quest_trigger(1: MsgQuestTriggerRequest request)
}

// -------------------------------------------------------------------------------------------------
// Service: prison
// -------------------------------------------------------------------------------------------------

struct MsgPrisonListResponse {
  1: list<MsgPrisoner> prisoners
  2: list<MsgPrisonHistory> histories
  3: i32 prisoner_max
  4: MsgLord lord_simple
  5: MsgItem artifact
}

struct MsgPrisonPersuadeRequest {
  1: string hero_id
  2: string prisoner_id
}

struct MsgPrisonPersuadeResponse {
  1: MsgHero hero
  2: MsgTask task
  3: list<MsgPrisoner> prisoners
  4: list<MsgPrisonHistory> histories
  5: MsgLord lord_simple
}

struct MsgPrisonPersuade2Request {
  1: string hero_id
  2: string prisoner_id
  3: i32 count
}

struct MsgPrisonPersuade2Response {
  1: MsgHero hero
  2: MsgTask task
  3: list<MsgPrisoner> prisoners
  4: list<MsgPrisonHistory> histories
  5: MsgLord lord_simple
}

struct MsgPrisonRunepersuadeRequest {
  1: string prisoner_id
}

struct MsgPrisonRunepersuadeResponse {
  1: MsgPickResult pick_result
  2: list<MsgPrisoner> prisoners
  3: MsgLord lord
  4: MsgScene scene
}

struct MsgPrisonDismissRequest {
  1: string prisoner_id
}

struct MsgPrisonDismissResponse {
  1: list<MsgPrisoner> prisoners
  2: list<MsgPrisonHistory> histories
  3: MsgRewardGain reward_gain
  4: MsgLord lord
}

struct MsgPrisonExtensionRequest {
  1: string prisoner_id
}

struct MsgPrisonExtensionResponse {
  1: MsgLord lord
  2: string message
}

service PrisonService {
  MsgPrisonListResponse prison_list()
  MsgPrisonPersuadeResponse prison_persuade(1: MsgPrisonPersuadeRequest request)
  MsgPrisonPersuade2Response prison_persuade2(1: MsgPrisonPersuade2Request request)
  MsgPrisonRunepersuadeResponse prison_runepersuade(1: MsgPrisonRunepersuadeRequest request)
  MsgPrisonDismissResponse prison_dismiss(1: MsgPrisonDismissRequest request)
  MsgPrisonExtensionResponse prison_extension(1: MsgPrisonExtensionRequest request)
}

// -------------------------------------------------------------------------------------------------
// Service: report
// -------------------------------------------------------------------------------------------------

struct MsgReportIndexResponse {
  1: list<MsgReport> reports
}

struct MsgReportReadRequest {
  1: string report_id
}

struct MsgReportDeleteRequest {
  1: string report_id
}

struct MsgReportBattleRequest {
  1: string report_id
  2: string link_id
}

struct MsgReportBattleResponse {
  1: MsgBattleReport battle_report
  2: i32 need_morale
  3: i32 revenge_factor
}

struct MsgReportReplaybattleRequest {
  1: string link_id
}

struct MsgReportReplaybattleResponse {
  1: MsgBattleReport battle_report
}

struct MsgReportRaidhistoryRequest {
  1: string report_id
}

struct MsgReportRaidhistoryResponse {
  1: list<MsgRaidHistory> histories
  2: string my_legion_id
}

struct MsgReportLastdefenseResponse {
  1: string type_party_winner
  2: MsgLegionMember attacker
  3: i32 attacked_ago
}

struct MsgReportCtfRequest {
  1: string ctf_id
}

struct MsgReportCtfResponse {
  1: MsgCtf ctf
  2: bool is_valid
}

struct MsgReportCtffortRequest {
  1: string ctf_id
  2: string fort_id
}

struct MsgReportCtffortResponse {
  1: MsgFort fort
  2: bool is_valid
}

service ReportService {
  MsgReportIndexResponse report_index()
  void report_read(1: MsgReportReadRequest request) (unused)
  void report_delete(1: MsgReportDeleteRequest request) (unused)
  MsgReportBattleResponse report_battle(1: MsgReportBattleRequest request)
  MsgReportReplaybattleResponse report_replaybattle(1: MsgReportReplaybattleRequest request)
  MsgReportRaidhistoryResponse report_raidhistory(1: MsgReportRaidhistoryRequest request)
  MsgReportLastdefenseResponse report_lastdefense()
  MsgReportCtfResponse report_ctf(1: MsgReportCtfRequest request)
  MsgReportCtffortResponse report_ctffort(1: MsgReportCtffortRequest request)
}

// -------------------------------------------------------------------------------------------------
// Service: research
// -------------------------------------------------------------------------------------------------

struct MsgResearchIndexRequest {
  1: string type_research
}

struct MsgResearchIndexResponse {
  1: list<MsgResearch> researches
}

struct MsgResearchExecRequest {
  1: string research_id
  2: string hero_id
}

struct MsgResearchExecResponse {
  1: MsgResearch research
  2: MsgHero hero
  3: MsgTask task
  4: MsgLord lord_simple
}

service ResearchService {
  MsgResearchIndexResponse research_index(1: MsgResearchIndexRequest request)
  MsgResearchExecResponse research_exec(1: MsgResearchExecRequest request)
}

// -------------------------------------------------------------------------------------------------
// Service: task
// -------------------------------------------------------------------------------------------------

struct MsgTaskIndexResponse {
  1: list<MsgTask> tasks
}

struct MsgTaskSearchRequest {
  1: string task_id
  2: bool is_quick
}

struct MsgTaskSearchResponse {
  1: MsgPickResult pick_result
  2: MsgHero task_hero
  3: MsgLord lord_simple
  4: MsgScene scene
  5: MsgSearch tavern_info
  6: list<MsgPickResult> pick_results
}

struct MsgTaskPersuadeRequest {
  1: string task_id
  2: bool is_quick
}

struct MsgTaskPersuadeResponse {
  1: MsgHero try_hero
  2: MsgPickResult pick_result
  3: string type_persuade_result
  4: list<MsgPrisoner> prisoners
  5: MsgLord lord
  6: string fail_result_text
  7: MsgScene scene
}

struct MsgTaskTrainRequest {
  1: string task_id
  2: bool is_quick
}

struct MsgTaskTrainResponse {
  1: MsgHero hero
  2: i32 add_exp
  3: MsgLord lord_simple
  4: bool is_advanced
  5: i32 exp_up
  6: i32 level_max_up
  7: MsgScene scene
}

struct MsgTaskDevelopRequest {
  1: string task_id
  2: bool is_quick
}

struct MsgTaskDevelopResponse {
  1: MsgBuilding building
  2: MsgHero hero
  3: i32 added_dp
  4: MsgLord lord
  5: MsgCity city
  6: MsgScene scene
  7: MsgSearch tavern
}

struct MsgTaskPioneerRequest {
  1: string task_id
  2: bool is_quick
}

struct MsgTaskPioneerResponse {
  1: MsgPickResult pick_result
  2: string type_pioneer_result
  3: i32 before
  4: i32 after
  5: i32 fame
  6: i32 add_dp
  7: i32 dp
  8: string message
  9: MsgHero hero
  10: list<string> skill_ids
  11: list<MsgDevan> discoveries
}

struct MsgTaskMissionRequest {
  1: string task_id
  2: bool is_quick
}

struct MsgTaskMissionResponse {
  1: MsgLord lord_simple
  2: MsgHero hero
  3: i32 reward_gold
  4: i32 reward_food
  5: MsgEquip reward_equip
  6: list<MsgMission> missions
  7: list<MsgRewardGain> reward_gains
}

struct MsgTaskRecruitRequest {
  1: string task_id
  2: bool is_quick
}

struct MsgTaskRecruitResponse {
  1: MsgHero task_hero
  2: i32 add_supply
  3: MsgLord lord_simple
  4: list<MsgHero> heroes
}

struct MsgTaskResearchRequest {
  1: string task_id
  2: bool is_quick
}

struct MsgTaskResearchResponse {
  1: MsgResearch research
  2: MsgHero hero
  3: MsgLord lord_simple
}

struct MsgTaskElixirRequest {
  1: string task_id
}

struct MsgTaskElixirResponse {
  1: MsgLord lord
  2: list<MsgRewardGain> reward_gains
}

service TaskService {
  MsgTaskIndexResponse task_index() (unused)
  MsgTaskSearchResponse task_search(1: MsgTaskSearchRequest request)
  MsgTaskPersuadeResponse task_persuade(1: MsgTaskPersuadeRequest request)
  MsgTaskTrainResponse task_train(1: MsgTaskTrainRequest request)
  MsgTaskDevelopResponse task_develop(1: MsgTaskDevelopRequest request)
  MsgTaskPioneerResponse task_pioneer(1: MsgTaskPioneerRequest request) (unused)
  MsgTaskMissionResponse task_mission(1: MsgTaskMissionRequest request)
  MsgTaskRecruitResponse task_recruit(1: MsgTaskRecruitRequest request)
  MsgTaskResearchResponse task_research(1: MsgTaskResearchRequest request)
  MsgTaskElixirResponse task_elixir(1: MsgTaskElixirRequest request)
}

// -------------------------------------------------------------------------------------------------
// Service: mission
// -------------------------------------------------------------------------------------------------

struct MsgMissionIndexResponse {
  1: string status_mission
  2: string hero_id
  3: i32 remain_time
  4: list<MsgMission> missions
}

struct MsgMissionStartRequest {
  1: string mission_id
  2: string hero_id
}

struct MsgMissionStartResponse {
  1: MsgTask task
  2: MsgHero hero
}

service MissionService {
  MsgMissionIndexResponse mission_index()
  MsgMissionStartResponse mission_start(1: MsgMissionStartRequest request)
}

// -------------------------------------------------------------------------------------------------
// Service: ticket
// -------------------------------------------------------------------------------------------------

struct MsgTicketCityguardsResponse {
  1: list<MsgPrice> prices
  2: MsgPickResult pick_result
}

struct MsgTicketTolmeroResponse {
  1: list<MsgPrice> prices
  2: MsgPickResult pick_result
}

struct MsgTicketThiefguildResponse {
  1: list<MsgPrice> prices
  2: MsgPickResult pick_result
}

service TicketService {
  MsgTicketCityguardsResponse ticket_cityguards() (unused)
  MsgTicketTolmeroResponse ticket_tolmero() (unused)
  MsgTicketThiefguildResponse ticket_thiefguild() (unused)
}

// -------------------------------------------------------------------------------------------------
// Service: package
// -------------------------------------------------------------------------------------------------

struct MsgPackageIndexRequest {
  1: i32 client_version
  2: i32 resource_version
}

struct MsgPackageIndexResponse {
  1: i32 client_version
  2: i32 resource_version
  3: string status_resource
  4: list<string> resource_urls
}

struct MsgPackageIndex2Request {
  1: i32 client_version
  2: i32 resource_version
  3: string type_resource
}

struct MsgPackageIndex2Response {
  1: i32 client_version
  2: i32 resource_version
  3: string status_resource
  4: list<string> resource_urls
}

service PackageService {
  MsgPackageIndexResponse package_index(1: MsgPackageIndexRequest request) (unused)
  MsgPackageIndex2Response package_index2(1: MsgPackageIndex2Request request)
}

// -------------------------------------------------------------------------------------------------
// Service: trigger
// -------------------------------------------------------------------------------------------------

struct MsgTriggerIndexResponse {
  1: list<MsgEpisode> episodes
}

struct MsgTriggerOpenchapterRequest {
  1: string episode_id
  2: string chapter_id
}

struct MsgTriggerOpenchapterResponse {
  1: list<MsgReward> rewards
}

struct MsgTriggerIndexchapterRequest {
  1: string episode_id
  2: string chapter_id
}

struct MsgTriggerIndexchapterResponse {
  1: list<MsgReward> rewards
}

struct MsgTriggerClosechapterRequest {
  1: string episode_id
  2: string chapter_id
  3: bool is_completed
}

struct MsgTriggerClosechapterResponse {
  1: MsgLord lord_simple
}

struct MsgTriggerUnlockbuildingRequest {
  1: list<string> type_buildings
}

struct MsgTriggerUnlockbuttonRequest {
  1: i32 button_idx
}

struct MsgTriggerSetsaveRequest {
  1: string episode_id
  2: string save_data
}

struct MsgTriggerGetsaveRequest {
  1: string episode_id
}

struct MsgTriggerGetsaveResponse {
  1: string episode_id
  2: string save_data
}

service TriggerService {
  MsgTriggerIndexResponse trigger_index() (unused)
  MsgTriggerOpenchapterResponse trigger_openchapter(1: MsgTriggerOpenchapterRequest request)
  MsgTriggerIndexchapterResponse trigger_indexchapter(1: MsgTriggerIndexchapterRequest request)
  MsgTriggerClosechapterResponse trigger_closechapter(1: MsgTriggerClosechapterRequest request)
  void trigger_unlockbuilding(1: MsgTriggerUnlockbuildingRequest request)
  void trigger_unlockbutton(1: MsgTriggerUnlockbuttonRequest request)
  void trigger_setsave(1: MsgTriggerSetsaveRequest request)
  MsgTriggerGetsaveResponse trigger_getsave(1: MsgTriggerGetsaveRequest request) (unused)
}

// -------------------------------------------------------------------------------------------------
// Service: ranking
// -------------------------------------------------------------------------------------------------

struct MsgRankingLordRequest {
  1: i32 rank
  2: i32 page_size
}

struct MsgRankingLordResponse {
  1: list<MsgLegionMember> members
}

struct MsgRankingDungeonRequest {
  1: i32 rank
  2: i32 page_size
  3: string dungeon_id
}

struct MsgRankingDungeonResponse {
  1: list<MsgDungeonRanker> rankers
}

struct MsgRankingWorldbossRequest {
  1: i32 rank
  2: i32 page_size
  3: string type_ranking
}

struct MsgRankingWorldbossResponse {
  1: list<MsgWorldBossRanker> rankers
}

struct MsgRankingWorldbosslegionRequest {
  1: string type_ranking
}

struct MsgRankingWorldbosslegionResponse {
  1: list<MsgWorldBossRanker> rankers
}

struct MsgRankingWorldmaplordRequest {
  1: i32 rank
  2: i32 page_size
}

struct MsgRankingWorldmaplordResponse {
  1: list<MsgWorldMapRanker> rankers
}

struct MsgRankingLegionRequest {
  1: i32 rank
  2: i32 page_size
}

struct MsgRankingLegionResponse {
  1: list<MsgLegion> legions
}

struct MsgRankingChampsRequest {
  1: i32 rank
  2: i32 page_size
}

struct MsgRankingChampsResponse {
  1: list<MsgLegionMember> members
}

struct MsgRankingWorldmaplegionRequest {
  1: i32 rank
  2: i32 page_size
}

struct MsgRankingWorldmaplegionResponse {
  1: list<MsgWorldMapRanker> rankers
}

service RankingService {
  MsgRankingLordResponse ranking_lord(1: MsgRankingLordRequest request)
  MsgRankingDungeonResponse ranking_dungeon(1: MsgRankingDungeonRequest request)
  MsgRankingWorldbossResponse ranking_worldboss(1: MsgRankingWorldbossRequest request)
  MsgRankingWorldbosslegionResponse ranking_worldbosslegion(
      1: MsgRankingWorldbosslegionRequest request)
  MsgRankingWorldmaplordResponse ranking_worldmaplord(1: MsgRankingWorldmaplordRequest request)
  MsgRankingLegionResponse ranking_legion(1: MsgRankingLegionRequest request)
  MsgRankingChampsResponse ranking_champs(1: MsgRankingChampsRequest request)
  MsgRankingWorldmaplegionResponse ranking_worldmaplegion(
      1: MsgRankingWorldmaplegionRequest request)
}

// -------------------------------------------------------------------------------------------------
// Service: friend
// -------------------------------------------------------------------------------------------------

struct MsgFriendListResponse {
  1: i32 exchange_count
  2: i32 delete_count
  3: list<MsgFriend> friends
  4: list<MsgLegionMember> applicants
}

struct MsgFriendList2Request {
  1: list<string> facebook_friends
}

struct MsgFriendList2Response {
  1: i32 exchange_count
  2: i32 delete_count
  3: list<MsgFriend> friends
  4: list<MsgLegionMember> applicants
  5: list<MsgFacebook> facebook_friends
}

struct MsgFriendRecommendResponse {
  1: list<MsgLegionMember> members
}

struct MsgFriendSearchRequest {
  1: string user_id
}

struct MsgFriendSearchResponse {
  1: list<MsgLegionMember> members
}

struct MsgFriendApplyRequest {
  1: string target_lord_id
}

struct MsgFriendAcceptRequest {
  1: string applicant_id
}

struct MsgFriendAcceptResponse {
  1: bool is_success
  2: MsgFriend added_friend
}

struct MsgFriendRejectRequest {
  1: string applicant_id
}

struct MsgFriendBreakRequest {
  1: string friend_id
}

struct MsgFriendBreakResponse {
  1: i32 delete_count
}

struct MsgFriendExchangeRequest {
  1: string friend_id
}

struct MsgFriendExchangeResponse {
  1: MsgLord lord
  2: i32 exchange_count
  3: MsgFriend exchanged_friend
  4: i32 qp_gain
}

struct MsgFriendExchangeallResponse {
  1: MsgLord lord
  2: i32 exchange_count
  3: list<MsgFriend> friends
  4: i32 qp_gain
}

struct MsgFriendExchangelistResponse {
  1: list<MsgExchange> exchanges
  2: i32 exchange_count
}

struct MsgFriendExchangelist2Request {
  1: list<string> facebook_friends
}

struct MsgFriendExchangelist2Response {
  1: list<MsgExchange> exchanges
  2: i32 exchange_count
  3: list<MsgFacebook> facebook_friends
}

struct MsgFriendReceiveRequest {
  1: string exchange_id
}

struct MsgFriendReceiveResponse {
  1: MsgLord lord
  2: list<MsgExchange> exchanges
  3: i32 exchange_count
  4: i32 qp_gain
}

struct MsgFriendReceiveallResponse {
  1: MsgLord lord
  2: list<MsgExchange> exchanges
  3: i32 exchange_count
  4: i32 qp_gain
}

struct MsgFriendQppickRequest {
  1: i32 pick_count
}

struct MsgFriendQppickResponse {
  1: MsgLord lord
  2: list<MsgReward> rewards
}

service FriendService {
  MsgFriendListResponse friend_list()
  MsgFriendList2Response friend_list2(1: MsgFriendList2Request request)
  MsgFriendRecommendResponse friend_recommend()
  MsgFriendSearchResponse friend_search(1: MsgFriendSearchRequest request)
  void friend_apply(1: MsgFriendApplyRequest request)
  MsgFriendAcceptResponse friend_accept(1: MsgFriendAcceptRequest request)
  void friend_reject(1: MsgFriendRejectRequest request)
  MsgFriendBreakResponse friend_break(1: MsgFriendBreakRequest request)
  MsgFriendExchangeResponse friend_exchange(1: MsgFriendExchangeRequest request)
  MsgFriendExchangeallResponse friend_exchangeall() (unused)
  MsgFriendExchangelistResponse friend_exchangelist()
  MsgFriendExchangelist2Response friend_exchangelist2(
      1: MsgFriendExchangelist2Request request) (unused)
  MsgFriendReceiveResponse friend_receive(1: MsgFriendReceiveRequest request)
  MsgFriendReceiveallResponse friend_receiveall()
  MsgFriendQppickResponse friend_qppick(1: MsgFriendQppickRequest request)
}

// -------------------------------------------------------------------------------------------------
// Service: worldboss
// -------------------------------------------------------------------------------------------------

struct MsgWorldbossInfoResponse {
  1: MsgWorldBoss world_boss
  2: bool has_reward
  3: MsgLord lord
  4: list<MsgReward> rewards
  5: list<MsgReward> damage_rewards
  6: list<MsgReward> count_rewards
  7: i32 damage_rank
  8: i32 count_rank
  9: i32 prev_boss_summon_ago
  10: i32 prev_boss_headcount
  11: i32 cool_time
  12: i32 cool_time_max
  13: i32 attack_rewind_need_rune
  14: i32 attack_rewind_count
}

struct MsgWorldbossBattleRequest {
  1: string boss_id
  2: string part_id
  3: string type_tactic
  4: list<string> hero_ids
  5: list<i32> slot_ids
}

struct MsgWorldbossBattleResponse {
  1: MsgWorldBoss world_boss
  2: string report_id
  3: MsgBattleReport battle_report
  4: MsgLord lord
  5: list<MsgHero> heroes
  6: list<MsgReward> rewards
}

struct MsgWorldbossAttackrewindResponse {
  1: MsgLord lord
  2: MsgWorldBoss world_boss
}

service WorldbossService {
  MsgWorldbossInfoResponse worldboss_info()
  MsgWorldbossBattleResponse worldboss_battle(1: MsgWorldbossBattleRequest request)
  MsgWorldbossAttackrewindResponse worldboss_attackrewind()
}

// -------------------------------------------------------------------------------------------------
// Service: arena
// -------------------------------------------------------------------------------------------------

struct MsgArenaIndexResponse {
  1: MsgArena arena
  2: MsgLord lord
}

struct MsgArenaRefreshResponse {
  1: MsgArena arena
  2: MsgLord lord
}

struct MsgArenaResetcoolResponse {
  1: MsgArena arena
  2: MsgLord lord
}

struct MsgArenaBattleRequest {
  1: list<string> hero_ids
  2: list<i32> slot_ids
}

struct MsgArenaBattleResponse {
  1: MsgBattleReport report
  2: i32 designate_rune
  3: MsgLord lord
  4: string link_id
  5: list<MsgHero> heroes
}

struct MsgArenaDesignateResponse {
  1: MsgArena arena
  2: MsgLord lord
}

service ArenaService {
  MsgArenaIndexResponse arena_index()
  MsgArenaRefreshResponse arena_refresh()
  MsgArenaResetcoolResponse arena_resetcool()
  MsgArenaBattleResponse arena_battle(1: MsgArenaBattleRequest request)
  MsgArenaDesignateResponse arena_designate()
}

// -------------------------------------------------------------------------------------------------
// Service: champs
// -------------------------------------------------------------------------------------------------

struct MsgChampsIndexResponse {
  1: MsgChamps champs
  2: list<string> last_hero_ids
  3: i32 roster_count_min
  4: i32 roster_count_max
  5: i32 daily_join_chance
  6: i32 remain_join_chance
  7: i32 additional_join_need_rune
  8: list<MsgHero> heroes
  9: i32 additional_join_chance
}

struct MsgChampsJoinchanceaddResponse {
  1: MsgLord lord
  2: i32 daily_join_chance
  3: i32 remain_join_chance
  4: i32 additional_join_need_rune
  5: i32 additional_join_chance
}

struct MsgChampsJoinRequest {
  1: list<string> hero_ids
}

struct MsgChampsJoinResponse {
  1: MsgChamps champs
}

struct MsgChampsCancelResponse {
  1: MsgChamps champs
  2: list<string> last_hero_ids
  3: i32 roster_count_min
  4: i32 roster_count_max
  5: i32 daily_join_chance
  6: i32 remain_join_chance
  7: i32 additional_join_need_rune
  8: list<MsgHero> heroes
  9: i32 additional_join_chance
}

struct MsgChampsWaitResponse {
  1: MsgChamps champs
}

struct MsgChampsPingRequest {
  1: bool need_hero
}

struct MsgChampsPingResponse {
  1: MsgChamps champs
}

struct MsgChampsBanRequest {
  1: list<string> hero_ids
}

struct MsgChampsBanResponse {
  1: MsgChamps champs
}

struct MsgChampsPickRequest {
  1: list<string> hero_ids
  2: list<i32> slot_ids
}

struct MsgChampsPickResponse {
  1: MsgChamps champs
}

struct MsgChampsReplaylistResponse {
  1: list<MsgChampsReplayInfo> replay_infos
}

struct MsgChampsReplayRequest {
  1: string replay_id
}

struct MsgChampsReplayResponse {
  1: MsgChampsReplay replay
}

service ChampsService {
  MsgChampsIndexResponse champs_index()
  MsgChampsJoinchanceaddResponse champs_joinchanceadd()
  MsgChampsJoinResponse champs_join(1: MsgChampsJoinRequest request)
  MsgChampsCancelResponse champs_cancel()
  MsgChampsWaitResponse champs_wait()
  MsgChampsPingResponse champs_ping(1: MsgChampsPingRequest request)
  MsgChampsBanResponse champs_ban(1: MsgChampsBanRequest request)
  MsgChampsPickResponse champs_pick(1: MsgChampsPickRequest request)
  MsgChampsReplaylistResponse champs_replaylist()
  MsgChampsReplayResponse champs_replay(1: MsgChampsReplayRequest request)
}

// -------------------------------------------------------------------------------------------------
// Service: chat
// -------------------------------------------------------------------------------------------------

struct MsgChatChrecentRequest {
  1: i32 channel_id
}

struct MsgChatChrecentResponse {
  1: list<MsgChat> payloads
}

struct MsgChatChpostRequest {
  1: i32 channel_id
  2: string message
}

struct MsgChatChpostResponse {
  1: list<MsgChat> payloads
}

struct MsgChatTlrecentRequest {
  1: string legion_id
  2: string tail
  3: i32 size
}

struct MsgChatTlrecentResponse {
  1: string legion_id
  2: string head
  3: string tail
  4: list<MsgChat> payloads
}

struct MsgChatTlhistoryRequest {
  1: string legion_id
  2: string head
  3: i32 size
}

struct MsgChatTlhistoryResponse {
  1: string legion_id
  2: string head
  3: string tail
  4: list<MsgChat> payloads
}

struct MsgChatTlpostRequest {
  1: string legion_id
  2: string tail
  3: i32 size
  4: string message
}

struct MsgChatTlpostResponse {
  1: string legion_id
  2: string head
  3: string tail
  4: list<MsgChat> payloads
}

struct MsgChatTlshareRequest {
  1: string message
  2: string battle_report_id
}

struct MsgChatJoinRequest {
  1: i32 channel_id
}

struct MsgChatLeaveRequest {
  1: i32 channel_id
}

struct MsgChatPushRequest {
  1: i32 channel_id
  2: string message
}

struct MsgChatPushResponse {
  1: list<MsgChatXXX> payloads
}

struct MsgChatPullRequest {
  1: i32 channel_id
}

struct MsgChatPullResponse {
  1: list<MsgChatXXX> payloads
}

struct MsgChatPushlegionRequest {
  1: string message
  2: string type_chat
}

struct MsgChatPushlegionResponse {
  1: string legion_id
  2: list<MsgChat> payloads
}

struct MsgChatPulllegionResponse {
  1: string legion_id
  2: list<MsgChat> payloads
}

struct MsgChatPushbattlereportRequest {
  1: string message
  2: string battle_report_id
}

struct MsgChatRecentRequest {
  1: string legion_id
  2: i32 channel_id
  3: string timeline_tail
  4: i32 timeline_size
}

struct MsgChatRecentResponse {
  1: string legion_id
  2: list<MsgChat> channel_payloads
  3: string timeline_head
  4: string timeline_tail
  5: list<MsgChat> timeline_payloads
}

service ChatService {
  MsgChatChrecentResponse chat_chrecent(1: MsgChatChrecentRequest request)
  MsgChatChpostResponse chat_chpost(1: MsgChatChpostRequest request)
  MsgChatTlrecentResponse chat_tlrecent(1: MsgChatTlrecentRequest request)
  MsgChatTlhistoryResponse chat_tlhistory(1: MsgChatTlhistoryRequest request)
  MsgChatTlpostResponse chat_tlpost(1: MsgChatTlpostRequest request)
  void chat_tlshare(1: MsgChatTlshareRequest request)
  void chat_join(1: MsgChatJoinRequest request) (unused)
  void chat_leave(1: MsgChatLeaveRequest request) (unused)
  MsgChatPushResponse chat_push(1: MsgChatPushRequest request) (unused)
  MsgChatPullResponse chat_pull(1: MsgChatPullRequest request) (unused)
  MsgChatPushlegionResponse chat_pushlegion(1: MsgChatPushlegionRequest request) (unused)
  MsgChatPulllegionResponse chat_pulllegion() (unused)
  void chat_pushbattlereport(1: MsgChatPushbattlereportRequest request) (unused)
  MsgChatRecentResponse chat_recent(1: MsgChatRecentRequest request) (unused)
}

// -------------------------------------------------------------------------------------------------
// Service: question
// -------------------------------------------------------------------------------------------------

struct MsgQuestionCbtRequest {
  1: string type_sex
  2: string type_age
}

service QuestionService {
  void question_cbt(1: MsgQuestionCbtRequest request)
}
