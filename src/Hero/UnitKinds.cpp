/*
 * Holds the fixed layout of the unit tree and answers questions about kinds and upgrade lines. A
 * place's index in the table is the position other code uses to refer to it, so reordering rows
 * changes which unit comes first.
 */
#include "Hero/UnitKinds.h"

#include <algorithm>
#include <vector>

#include "Common/Models/GameLookups.h"

namespace {

constexpr UnitTreePlace kTree[] = {
    {{"UNIT001", "UNIT009", "UNIT017"}, {60, 255}},
    {{"UNIT002", "UNIT010", "UNIT018"}, {195, 255}},
    {{"UNIT003", "UNIT011", "UNIT019"}, {325, 132}},
    {{"UNIT004", "UNIT012", "UNIT020"}, {325, 382}},
    {{"UNIT005", "UNIT013", "UNIT021"}, {465, 83}},
    {{"UNIT006", "UNIT014", "UNIT022"}, {465, 202}},
    {{"UNIT007", "UNIT015", "UNIT023"}, {465, 326}},
    {{"UNIT008", "UNIT016", "UNIT024"}, {465, 451}},
    {{"UNIT025", "UNIT029", "UNIT033"}, {585, 83}},
    {{"UNIT026", "UNIT030", "UNIT034"}, {585, 202}},
    {{"UNIT027", "UNIT031", "UNIT035"}, {585, 326}},
    {{"UNIT028", "UNIT032", "UNIT036"}, {585, 451}},
    {{"UNIT037", "UNIT041", "UNIT045"}, {715, 83}},
    {{"UNIT038", "UNIT042", "UNIT046"}, {715, 202}},
    {{"UNIT039", "UNIT043", "UNIT047"}, {715, 326}},
    {{"UNIT040", "UNIT044", "UNIT048"}, {715, 451}},
};

}  // namespace

int UnitKindIndex(std::string_view type_unit) {
  // The last kind is left out of the search, so a miss yields its index: "RANGE" gives 1, while
  // "MAGE" and an unknown name both give 2.
  return static_cast<int>(std::find(kUnitKinds.begin(), kUnitKinds.end() - 1, type_unit) -
                          kUnitKinds.begin());
}

std::span<const UnitTreePlace> UnitTree() { return kTree; }

bool CheckSameGradeLine(const MsgUnit* from, const MsgUnit* to) {
  if (!from || !to) return false;
  // Each unit is reached once, so that a loop in the server's data cannot trap the search.
  std::vector<const MsgUnit*> reached{from};
  // Goes by index because the vector grows inside the loop, which would invalidate iterators.
  // Units are visited nearest first, and ids without data are skipped.
  for (size_t i = 0; i < reached.size(); ++i) {
    const MsgUnit& unit = *reached[i];
    if (unit.unit_id == to->unit_id) return true;
    for (const std::string& id : unit.next_unit_ids) {
      const MsgUnit* next = GetUnitData(id);
      if (next && std::ranges::find(reached, next) == reached.end()) reached.push_back(next);
    }
  }
  return false;
}
