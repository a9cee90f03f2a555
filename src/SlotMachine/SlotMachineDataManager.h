// The state that the slot machine's chooser and its machine share, from launch to exit: the
// machines, their prizes and symbols, the machine in use, and the symbols its reels must show.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Util/Singleton.h"
#include "messages/Records.h"

class SlotMachineDataManager : public Sv::Singleton<SlotMachineDataManager> {
 public:
  static constexpr char kNormalMachine[] = "SLOT_BRONZE";
  static constexpr char kSpecialMachine[] = "SLOT_GOLD";

  void SetLists(std::vector<MsgRoulette> machines, std::vector<MsgRouletteReward> prizes,
                std::vector<std::string> icons);
  void SetMachines(std::vector<MsgRoulette> machines) { machines_ = std::move(machines); }
  const std::vector<MsgRoulette>& machines() const { return machines_; }
  const std::vector<MsgRouletteReward>& prizes() const { return prizes_; }
  std::vector<MsgRoulette>& machines() { return machines_; }

  void SetNowSlotNormalMachine() { kind_ = kNormalMachine; }
  void SeNowtSlotSpecialMachine() { kind_ = kSpecialMachine; }
  const std::string& kind() const { return kind_; }
  bool IsSpecial() const { return kind_ != kNormalMachine; }

  // Null when the last list had no such machine.
  MsgRoulette* GetNormalSlotMachine();
  MsgRoulette* GetSpecialSlotMachine();
  MsgRoulette* GetSlotNowMachineData();

  // The picture of a symbol drawn at random, or of one other than `name`; empty when there is
  // none to draw. When every symbol is `name`, the placeholder picture stands for another.
  std::string GetRandomIconFileName() const;
  std::string GetRandomIconFileName(std::string_view name) const;

  // The pictures of the three reels: `name` on `count` of them, in a random order.
  void SetChoicedIons(std::string_view name, int count);
  std::string GetChoicedIcon(int index) const;

  bool free_spin() const { return free_spin_; }
  void set_free_spin(bool free) { free_spin_ = free; }

 private:
  std::vector<MsgRoulette> machines_;
  std::vector<MsgRouletteReward> prizes_;
  std::vector<std::string> icons_;
  std::string kind_ = kNormalMachine;
  std::array<std::string, 3> chosen_;
  bool free_spin_ = false;
};

// The picture of a symbol.
std::string SymbolPicture(std::string_view name);
// Deals three candidates to three places in turn: the result holds the candidate of each place.
// `draw(n)` draws an index below n; a candidate already dealt is drawn again.
template <typename Draw>
std::array<int, 3> DealPlaces(Draw draw) {
  std::array<int, 3> places{-1, -1, -1};
  std::array<bool, 3> used{};
  for (int& place : places) {
    int index = draw(3);
    while (used[index]) index = draw(3);
    used[index] = true;
    place = index;
  }
  return places;
}
