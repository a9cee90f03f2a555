// The legion view's form: a new legion's name, introduction, emblem and joining, for gold; or the
// own legion's introduction, emblem and joining, and its leader's way to rename it.

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "legion/EmblemEditView.h"
#include "legion/LegionNameWindow.h"
#include "legion/LegionView.h"
#include "legion/LegionViewLayout.h"
#include "messages/LegionMessages.h"

using namespace legion_view;

namespace {

constexpr int kNameLength = 12;
constexpr int kDescLength = 66;

// From the frame's top-left corner, but for the x of the buttons at the bottom, which is across
// the screen.
constexpr Point kPanel{24, 100};
// The fields are placed by their top-left corners; the emblem stands in its field's middle.
constexpr Point kNameField{174, 163};
constexpr Point kEditName{184, 166};
constexpr Point kNameText{184, 176};
constexpr int kRenameX = 560;
constexpr int kRenameY = 186;
constexpr Point kDescField{174, 243};
constexpr Point kDescText{184, 296};
constexpr Point kEmblemButton{174, 390};
constexpr Point kEmblem{234, 450};
constexpr Point kToggle{550, 536};  // By its top-left corner; its mark stands in its middle.
constexpr Point kToggleCheck{578, 564};

constexpr Point kNameCaption{44, 176};
constexpr Point kDescCaption{44, 256};
constexpr Point kEmblemCaption{44, 420};
constexpr Point kEmblemText{320, 400};
constexpr Point kJoinCaption{44, 550};
constexpr Point kJoinText{44, 600};

constexpr int kCenterX = 350;
constexpr int kEditLineY = 800;
constexpr int kEditButtonsY = 880;
constexpr int kOkX = 460;
constexpr int kCancelX = 260;
constexpr int kCostLineY = 700;
constexpr int kCostY = 760;  // The line's top.
constexpr int kGoldIconSize = 44;
constexpr int kIconGap = 8;
constexpr int kCreateLineY = 820;
constexpr int kCreateButtonY = 930;

// Left of the rename button, which is 180 wide.
constexpr TextStyle kEditNameStyle{.size = 31, .color = palette::kWhite, .fit = {270, 40}};
constexpr TextStyle kEntry{.size = 25, .color = palette::kBody, .fit = {420, 40}};
constexpr TextStyle kCaption{.size = 25, .color = palette::kOrange, .fit = {130, 36}};
constexpr TextStyle kExplain{.size = 21, .color = palette::kBody, .fit = {330, 110}};
constexpr TextStyle kJoinExplain{.size = 21, .color = palette::kBody, .fit = {480, 60}};
constexpr TextStyle kCentered{
    .size = 25, .color = palette::kOrange, .align = Align::Center, .fit = {600, 40}};
constexpr TextStyle kCost{.size = 25, .color = palette::kGreen};

}  // namespace

std::optional<std::string> CreateFormRefusal(const LegionEditApi& form) {
  if (form.name.empty() || !form.name_entered) return "LEGION_NO_TEXT";
  return EditFormRefusal(form);
}

std::optional<std::string> EditFormRefusal(const LegionEditApi& form) {
  if (form.desc.empty()) return "LEGION_INTRO_NO_TEXT";
  return std::nullopt;
}

// The edit form starts from the legion as it stands.
void LegionView::InitLegionData() {
  const MsgLegion& legion = legion_.legion;
  form_.Clear();
  form_.name = legion.name;
  form_.desc = legion.desc;
  form_.emblem_frame = legion.emblem1;
  form_.emblem_background = legion.emblem2;
  form_.emblem_mark = legion.emblem3;
  form_.auto_join = legion.auto_join;
}

// ---- The page ----

void LegionView::CreateFamilyTypeNew(bool edit) {
  sprites().AddSprite(content(), legion_file_.get(), edit ? kEditPanel : kCreatePanel,
                      InFrame(kPanel));
  _CreateText(XeLocalizedString("LEGION_NAME"), kNameCaption, kCaption);
  _CreateText(XeLocalizedString("INTRODUCE"), kDescCaption, kCaption);
  _CreateText(XeLocalizedString("EMBLEM"), kEmblemCaption, kCaption);
  _CreateText(XeLocalizedString("EMBLEM_TEXT"), kEmblemText, kExplain);
  _CreateText(XeLocalizedString("AUTO_JOIN_USE"), kJoinCaption, kCaption.Fitted({400, 36}));
  _CreateText(XeLocalizedString("AUTO_JOIN_USE_TEXT"), kJoinText, kJoinExplain);

  if (edit) {
    name_label_ = _CreateText(form_.name, kEditName, kEditNameStyle);
    if (Game().lord().is_leader) {
      rename_ =
          MakeButton(content(), BelowFrameTop({kRenameX, kRenameY}),
                     XeLocalizedString("NAME_CHANGE"), window_frames::kRowButton, {.size = 21});
    }
  } else {
    name_field_ = std::make_unique<CommonBtnText>(content(), legion_file_.get(), kNameFieldFrames,
                                                  InFrame(kNameField), kByCorner);
    name_label_ = _CreateText(form_.name, kNameText, kEntry);
  }
  desc_field_ = std::make_unique<CommonBtnText>(content(), legion_file_.get(), kDescFieldFrames,
                                                InFrame(kDescField), kByCorner);
  desc_label_ = _CreateText(form_.desc, kDescText, kEntry.Fitted({420, 100}));
  emblem_ = std::make_unique<CommonBtnText>(content(), legion_file_.get(), kEmblemFrames,
                                            InFrame(kEmblemButton), kByCorner);
  CreateEmblem(emblem_->GetSprite(),
               {.background = form_.emblem_frame,
                .pattern = form_.emblem_background,
                .symbol = form_.emblem_mark},
               kEmblem - kEmblemButton);
  auto_join_ = std::make_unique<CommonBtnText>(content(), legion_file_.get(), kToggleFrames,
                                               InFrame(kToggle), kByCorner);
  check_mark_ = &sprites().AddSprite(content(), GetAniFile(AniFile::CardCommon), kCheckMark,
                                     InFrame(kToggleCheck), {.z = 12});
  check_mark_->setVisible(form_.auto_join);

  if (edit) {
    _CreateText(XeLocalizedString("LEGION_EDIT"), {kCenterX, kEditLineY}, kCentered);
    ok_ = MakeButton(content(), BelowFrameTop({kOkX, kEditButtonsY}), XeLocalizedString("OK"),
                     window_frames::kMediumButton, kButtonCaption);
    cancel_ = MakeButton(content(), BelowFrameTop({kCancelX, kEditButtonsY}),
                         XeLocalizedString("CANCEL"), window_frames::kMediumButton, kButtonCaption);
    return;
  }
  const int cost = Game().setting().legion_create_cost;
  const bool affordable = Game().lord().gold >= cost;
  _CreateText(XeLocalizedString("LEGION_CREATE_GOLD", text_table::kLegion), {kCenterX, kCostLineY},
              kCentered);
  CreateCost(cost, affordable);
  _CreateText(XeLocalizedString("LEGION_CREATE"), {kCenterX, kCreateLineY}, kCentered);
  ok_ = MakeButton(content(), BelowFrameTop({kScreenCenterX, kCreateButtonY}),
                   XeLocalizedString("OK"), window_frames::kMediumButton, kButtonCaption);
  ok_->SetUnVisibleSprite(window_frames::kDisabledMediumButton,
                          {.size = kButtonCaption.size, .color = palette::kBlack});
  ok_->SetVisible(affordable);
}

// The icon and the price on one line, which begins a little left of the middle.
void LegionView::CreateCost(int cost, bool affordable) {
  const int left = kCenterX - kGoldIconSize - kIconGap;
  sprites().AddSprite(content(), menu_file(), menu_frames::kGoldIcon,
                      InFrame({left, kCostY + 12 - kGoldIconSize / 2}));
  _CreateText(SZ_NumberChangeCommain(cost), {left + kGoldIconSize + kIconGap, kCostY},
              kCost.Colored(affordable ? palette::kGreen : palette::kRed));
}

// ---- Input ----

void LegionView::_PollForm() {
  if (Clicked(name_field_)) return OpenEntry(Entry::Name);
  if (Clicked(desc_field_)) return OpenEntry(Entry::Desc);
  if (Clicked(emblem_)) {
    ClearScreen();
    // Under the tabs and the exit, which stay in use.
    emblem_view_ = std::make_unique<EmblemEditView>(content(), form_, frame().corner(), 1);
    state_ = State::PickingEmblem;
    return;
  }
  if (Clicked(auto_join_)) {
    form_.auto_join = !form_.auto_join;
    check_mark_->setVisible(form_.auto_join);
    return;
  }
  if (Clicked(ok_)) return _SubmitForm();
  if (Clicked(cancel_)) {
    editing_ = false;
    return InitView();
  }
  if (Clicked(rename_)) {
    name_window_ = std::make_unique<LegionNameWindow>(parent(), z_order() + 1);
    state_ = State::Renaming;
  }
}

// A cool-down of a move comes first: the move window may reset it, and then the form is
// submitted again, tests and all.
void LegionView::_SubmitForm() {
  const bool edit = CurrentPage() == Page::Edit;
  if (!edit && Game().lord().legion_move_cool > 0) {
    chosen_row_ = -1;
    return OpenMoveWindow(Pending::Create);
  }
  if (const auto refusal = edit ? EditFormRefusal(form_) : CreateFormRefusal(form_))
    return CreateWarning(*refusal);
  SendNetCreateFamily(edit);
}

void LegionView::OpenEntry(Entry entry) {
  entry_ = entry;
  input_ = std::make_unique<InputBoxWindow>(
      parent(), InputOptions{.max_length = entry == Entry::Name ? kNameLength : kDescLength,
                             .z = z_order() + 1});
  state_ = State::Typing;
}

void LegionView::_PollTyping() {
  SvLabelTTF* label = entry_ == Entry::Name ? name_label_ : desc_label_;
  if (label) label->SetText(input_->text());
  const auto done = PollDialog(input_);
  if (!done) return;
  if (entry_ == Entry::Name) {
    form_.SetName(done->text());
  } else {
    form_.SetDesc(done->text());
  }
  state_ = State::Idle;
}

// The new name is the legion's from now on, for its page and for the next edit.
void LegionView::_PollNameWindow() {
  const auto window = PollDialog(name_window_);
  if (!window) return;
  state_ = State::Idle;
  if (!window->name_changed()) return;
  legion_.legion.name = window->name();
  form_.name = window->name();
  if (name_label_) name_label_->SetText(form_.name);
}

// The tabs and the ways out stay open over the emblems; leaving drops the choice.
void LegionView::_PollEmblem() {
  if (TouchExit()) return;
  if (const auto tab = tabs_.Poll()) {
    // The form comes back under the tab's request, and stays should the request be refused.
    emblem_view_.reset();
    state_ = State::Idle;
    InitView();
    return SendNet(static_cast<Tab>(*tab));
  }
  const auto view = PollDialog(emblem_view_);
  if (!view) return;
  const EmblemChoice chosen = view->choice();
  form_.emblem_frame = chosen.background;
  form_.emblem_background = chosen.pattern;
  form_.emblem_mark = chosen.symbol;
  state_ = State::Idle;
  InitView();
}

// ---- Requests ----

// An edit keeps the legion's own name: a rename has its own window and its own price.
void LegionView::SendNetCreateFamily(bool edit) {
  if (edit) {
    SvNetAPI::Create().legion_edit({.name = legion_.legion.name,
                                    .desc = form_.desc,
                                    .emblem1 = form_.emblem_frame,
                                    .emblem2 = form_.emblem_background,
                                    .emblem3 = form_.emblem_mark,
                                    .auto_join = form_.auto_join},
                                   Await(&LegionView::OnSuccess_SendEdit));
    return;
  }
  SvNetAPI::Create().legion_create({.name = form_.name,
                                    .desc = form_.desc,
                                    .emblem1 = form_.emblem_frame,
                                    .emblem2 = form_.emblem_background,
                                    .emblem3 = form_.emblem_mark,
                                    .auto_join = form_.auto_join},
                                   Await(&LegionView::OnSuccess_SendCreate));
}

void LegionView::OnSuccess_SendCreate(const MsgLegionCreateResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  legion_.SetModel(reply.legion_single);
  InitLegionData();
  applicant_count_ = reply.legion_single.applicants_count;
  chosen_row_ = 0;
  tab_ = Tab::MyLegion;
  editing_ = false;
  InitView();
}

void LegionView::OnSuccess_SendEdit(const MsgLegionEditResponse& reply) {
  legion_.SetModel(reply.legion_single);
  InitLegionData();
  editing_ = false;
  applicant_count_ = reply.legion_single.applicants_count;
  InitView();
}
