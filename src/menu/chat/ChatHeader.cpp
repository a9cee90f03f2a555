/*
 * Builds the tab row and then the controls of the one tab it was made for, all under a single root
 * node. The channel tab draws on the channel table and the manager's current channel, the legion
 * tab on a user setting. Clicks are only reported, and the caller acts on them, for instance by
 * handing a new channel to _UpdateNationData.
 */
#include "menu/chat/ChatHeader.h"

#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Windows/ListWindow.h"
#include "Table/ChatChannelTable.h"
#include "animation/CommonAniFiles.h"
#include "menu/chat/SvChannelChatMessageManager.h"

namespace {

constexpr int kFirstChannel = 1;
constexpr int kHeaderZ = 2;
constexpr int kOverButtonsZ = 11;
constexpr float kSmall = 0.8f;

// In the order of ChatTab.
constexpr std::string_view kTabNames[] = {"CHANNEL", "LEGION"};
constexpr Color kOtherTabColor{102, 125, 142};
// The tabs' captions keep their 32 points: the line is a little taller than the tab, its letters
// are not.
constexpr TabStyle kTabs{.first = {120, 63},
                         .pitch = 160,
                         .text_size = 32,
                         .other_color = kOtherTabColor,
                         .caption_fit = {136, 44}};
constexpr ButtonFrames kChannelButton{22, 16, 17};
constexpr TextStyle kDescription{.size = 21, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kCheckBoxLabel{.size = 21,
                                   .color = palette::kBody,
                                   .align = Align::Center,
                                   .valign = VAlign::Center,
                                   .fit = {154, 40}};

const ChatChannelInfo* FindChannel(int channel) {
  return ChatChannelTable::Get()->GetChatChannelInfo(std::to_string(channel));
}

// With the middle of its left edge at an engine position.
engine::Sprite* AddPictureFrom(engine::Node& parent, std::string_view name, engine::Vec2 left) {
  engine::Sprite* picture = AddPicture(parent, name, left);
  picture->SetAnchor({0, 0.5f});
  return picture;
}

}  // namespace

// A failed lookup also changes the manager's channel, so that what is shown and what is current
// agree. With channels 1 to 5 in the table, asking for 9 sets 1 and returns that row.
const ChatChannelInfo* ResolveChatChannel(int channel) {
  if (const ChatChannelInfo* info = FindChannel(channel)) return info;
  SvChannelChatMessageManager::Get()->SetChannel(kFirstChannel);
  return FindChannel(kFirstChannel);
}

std::unique_ptr<ListWindow> CreateChatChannelList(int current_channel) {
  // Channel ids are taken to run from 1 up to the number of rows, so channel 3 belongs to list row
  // 2. An id that the table lacks is skipped, and the rows after it keep their places.
  const int count = static_cast<int>(ChatChannelTable::Get()->rows().size());
  auto list = std::make_unique<ListWindow>(count, XeLocalizedString("SEL_CHAT_CHANNEL"),
                                           current_channel - kFirstChannel);
  for (int row = 0; row < count; ++row) {
    const ChatChannelInfo* info = FindChannel(row + kFirstChannel);
    if (!info) continue;
    const auto icon = CreatePicture(info->first_image);
    AddPictureFrom(*icon, info->second_image, {100, 30});
    list->AddList("", row, icon);
  }
  return list;
}

ChatHeader::ChatHeader(engine::Node* parent, Point frame_corner, ChatTab tab)
    : root_(parent->AddChild(engine::MakeRef<engine::Node>(), kHeaderZ)),
      corner_(frame_corner),
      tab_(tab) {
  _CreateTabBtn();
  _CreateTabInner();
}

void ChatHeader::_CreateTabInner() {
  // Only one tab's controls are made, so either the channel button or the check box stays unset.
  switch (tab_) {
    case ChatTab::Channel: _CreateChannelButton(); break;
    case ChatTab::Legion: _CreateBattleMessageCheckBox(); break;
  }
}

void ChatHeader::_CreateTabBtn() {
  tabs_.Reset(root_.get(), corner_.y, static_cast<int>(tab_), kTabs);
  for (const std::string_view name : kTabNames) tabs_.Add(XeLocalizedString(name));
}

void ChatHeader::_CreateChannelButton() {
  channel_button_ = MakeButton(root_.get(), corner_ + Point(572, 124), "", kChannelButton);
  CreateLabelEx(root_.get(), XeLocalizedString("CHANNEL_DESC"), {kScreenCenterX, corner_.y + 110},
                kDescription);
  _UpdateNationData(SvChannelChatMessageManager::Get()->current_channel());
}

void ChatHeader::_UpdateNationData(int channel) {
  // The new node replaces the old one together with its pictures. This comes before the lookup, so
  // a channel without a row leaves no pictures of the last one behind.
  channel_pictures_ = root_->AddChild(engine::MakeRef<engine::Node>(), kOverButtonsZ);
  const ChatChannelInfo* info = ResolveChatChannel(channel);
  if (!info) return;
  for (const auto& [name, x] : {std::pair{info->first_image, 500}, {info->second_image, 540}}) {
    // Scaling works about the middle of the left edge, so the pictures start at 500 and 540 from
    // the corner however wide they are.
    AddPictureFrom(*channel_pictures_, name, ToEngine(corner_ + Point(x, 125)))->SetScale(kSmall);
  }
}

void ChatHeader::_CreateBattleMessageCheckBox() {
  const Point at = corner_ + Point(470, 124);
  check_box_ = MakeButton(root_.get(), at, "", window_frames::kCheckBox);
  check_box_->SetScale(kSmall);
  CreateSvLabelEx(root_.get(), XeLocalizedString("LEGION_SHOW_BATTLEMESSAGE"),
                  {corner_.x + 580, at.y}, kCheckBoxLabel);
  // The mark is a separate sprite over the box. The setting is read once, so a change shows when
  // the header is next built.
  if (SvClientUserDataManager::Get()->data().show_battle_message) {
    LayerAddSprite(root_.get(), GetAniFile(AniFile::WindowCommon), window_frames::kCheckMark, at,
                   {.z = kOverButtonsZ, .scale = kSmall});
  }
}

std::optional<ChatTab> ChatHeader::TabClicked() {
  const std::optional<int> index = tabs_.Poll();
  if (!index) return std::nullopt;
  return static_cast<ChatTab>(*index);
}
