// The state machines of the game's classes, read from their sources: the members that each class
// defines, its state enumerations, the states it enters as it sends and what its poll does in one.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game_sources {

struct Method {
  std::string name;
  std::string body;  // Between the braces that open and close it.
};

// Every member that the text defines, by its class: `void X::F() {...}` and those defined inline
// in a class `X`'s definition.
using Methods = std::map<std::string, std::vector<Method>>;
void ReadMethods(const std::string& source, Methods& methods);
// Those of every source of the game.
const Methods& ReadGameMethods();

struct StateEnum {
  std::string name;
  std::string start;  // The state that a member of the class starts in, or empty.
};
// The enumerations that a class's definition declares, with the state each starts in.
std::vector<StateEnum> StateEnums(const std::string& class_body);

// The states of `enumeration` that a member enters beside a request that it sends, and the one
// that the class starts in, if it sends as it is made or first set up and never enters it again.
std::set<std::string> StatesEnteredAsItSends(const std::string& owner,
                                             const std::vector<Method>& methods,
                                             const StateEnum& enumeration);

// Whether every case that names `state` in a switch of the class's poll (ProcLogic, gameLogic and
// the steps named _Poll… and Proc…) does nothing but end the case.
bool PollDoesNothingIn(const std::vector<Method>& methods, const std::string& enumeration,
                       const std::string& state);

}  // namespace game_sources
