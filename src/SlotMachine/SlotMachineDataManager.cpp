/*
 * Keeps the last lists it was given, looks up records and symbols in them, and fixes the three
 * pictures of a spin in advance. SetChoicedIons picks and shuffles those pictures, and
 * GetChoicedIcon then hands them out reel by reel. The machine in use is kept as an id and not as
 * a pointer, so it outlasts a change of lists.
 */
#include "SlotMachine/SlotMachineDataManager.h"

#include <algorithm>

#include "Common/Models/FindBy.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Util/DrawIndex.h"

std::string SymbolPicture(std::string_view name) {
  const auto* paths = SvPathGetter::Get();
  return paths ? paths->GetCrytexIconName(name) : "CrytexIcon/" + std::string(name) + ".png";
}

void SlotMachineDataManager::SetLists(std::vector<MsgRoulette> machines,
                                      std::vector<MsgRouletteReward> prizes,
                                      std::vector<std::string> icons) {
  machines_ = std::move(machines);
  prizes_ = std::move(prizes);
  icons_ = std::move(icons);
}

// The pointer leads into machines_, so it is no longer valid after the next SetLists or
// SetMachines; look the record up again then.
MsgRoulette* SlotMachineDataManager::GetNormalSlotMachine() {
  return FindBy(machines_, &MsgRoulette::id, std::string_view(kNormalMachine));
}

MsgRoulette* SlotMachineDataManager::GetSpecialSlotMachine() {
  return FindBy(machines_, &MsgRoulette::id, std::string_view(kSpecialMachine));
}

MsgRoulette* SlotMachineDataManager::GetSlotNowMachineData() {
  return kind_ == kSpecialMachine ? GetSpecialSlotMachine() : GetNormalSlotMachine();
}

std::string SlotMachineDataManager::GetRandomIconFileName() const {
  if (icons_.empty()) return {};
  return SymbolPicture(icons_[DrawIndex(std::ssize(icons_))]);
}

std::string SlotMachineDataManager::GetRandomIconFileName(std::string_view name) const {
  if (icons_.empty()) return {};
  // A list of nothing but that symbol would be drawn from for ever.
  if (std::ranges::all_of(icons_, [&](const std::string& icon) { return icon == name; })) {
    return kNotFoundImage;
  }
  for (;;) {
    const std::string& icon = icons_[DrawIndex(std::ssize(icons_))];
    if (icon != name) return SymbolPicture(icon);
  }
}

void SlotMachineDataManager::SetChoicedIons(std::string_view name, int count) {
  std::array<std::string, 3> candidates;
  for (int i = 0; i < 3; ++i) {
    // With a count of 2, candidates 0 and 1 show `name` and candidate 2 another symbol; a deal of
    // {2, 0, 1} then puts the odd one on the first reel. A count of zero shows `name` nowhere, and
    // 3 or more shows it on every reel.
    candidates[i] = i < count ? SymbolPicture(name) : GetRandomIconFileName(name);
  }
  const std::array<int, 3> dealt = DealPlaces(DrawIndex);
  for (int place = 0; place < 3; ++place) chosen_[place] = candidates[dealt[place]];
}

std::string SlotMachineDataManager::GetChoicedIcon(int index) const {
  return 0 <= index && index < 3 ? chosen_[index] : std::string();
}
