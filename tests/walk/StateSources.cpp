#include "walk/StateSources.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <string_view>

#include "walk/GameSources.h"

namespace game_sources {

namespace {

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether `word` stands whole at `at`.
bool WordAt(const std::string& text, size_t at, std::string_view word) {
  return text.compare(at, word.size(), word) == 0 && (at == 0 || !IsWordCharacter(text[at - 1])) &&
         (at + word.size() >= text.size() || !IsWordCharacter(text[at + word.size()]));
}

size_t SkipSpace(const std::string& text, size_t at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// From the closing parenthesis of a member's parameters: the brace that opens its body, past its
// qualifiers and a constructor's initialisers, or npos where this is no definition.
size_t BodyOpening(const std::string& text, size_t at) {
  static const std::regex qualifier(R"(^\s*(const|override|final|noexcept)\b)");
  std::smatch found;
  while (std::regex_search(text.cbegin() + static_cast<std::ptrdiff_t>(at), text.cend(), found,
                           qualifier, std::regex_constants::match_continuous)) {
    at += found.length();
  }
  at = SkipSpace(text, at);
  if (at >= text.size()) return std::string::npos;
  if (text[at] == '{') return at;
  if (text[at] != ':' || text.compare(at, 2, "::") == 0) return std::string::npos;
  // Initialisers: `name(...)` or `name{...}`, between commas.
  for (at = SkipSpace(text, at + 1); at < text.size(); at = SkipSpace(text, at)) {
    while (at < text.size() &&
           (IsWordCharacter(text[at]) || text[at] == ':' || text[at] == '<' || text[at] == '>')) {
      ++at;
    }
    at = SkipSpace(text, at);
    if (at >= text.size() || (text[at] != '(' && text[at] != '{')) return std::string::npos;
    at = SkipSpace(text, AfterClosing(text, at));
    if (at >= text.size()) return std::string::npos;
    if (text[at] == '{') return at;
    if (text[at] != ',') return std::string::npos;
    ++at;
  }
  return std::string::npos;
}

// The member whose parameters open at `open`, if a body follows them.
bool AddDefinition(const std::string& text, size_t open, const std::string& owner,
                   const std::string& name, Methods& methods) {
  const size_t after = AfterClosing(text, open);
  if (after == std::string::npos) return false;
  const size_t body = BodyOpening(text, after);
  if (body == std::string::npos) return false;
  const size_t end = AfterClosing(text, body);
  if (end == std::string::npos) return false;
  methods[owner].push_back({name, text.substr(body + 1, end - body - 2)});
  return true;
}

void ReadInlineMethods(const std::string& source, Methods& methods) {
  static const std::regex head(R"(\b(class|struct)\s+(\w+)\s*(final\s*)?(:\s*[^{;]*)?\{)");
  static const std::regex member(R"((~?\b\w+)\s*\()");
  static const std::set<std::string> kStatements = {
      "if",     "for",      "while",         "switch",  "catch",   "return",
      "sizeof", "decltype", "static_assert", "alignof", "noexcept"};
  for (auto match = std::sregex_iterator(source.begin(), source.end(), head);
       match != std::sregex_iterator(); ++match) {
    const auto open = static_cast<size_t>(match->position() + match->length() - 1);
    const size_t end = AfterClosing(source, open);
    if (end == std::string::npos) continue;
    const std::string body = source.substr(open, end - open);
    int depth = 0;
    size_t counted = 0;
    for (auto each = std::sregex_iterator(body.begin(), body.end(), member);
         each != std::sregex_iterator(); ++each) {
      const auto at = static_cast<size_t>(each->position());
      for (; counted < at; ++counted) {
        if (body[counted] == '{') ++depth;
        if (body[counted] == '}') --depth;
      }
      if (depth != 1 || kStatements.contains((*each)[1])) continue;
      AddDefinition(body, at + each->length() - 1, (*match)[2], (*each)[1], methods);
    }
  }
}

// Where `body` calls `name`: the positions of `name(` as a whole word.
std::vector<size_t> Calls(const std::string& body, const std::string& name) {
  std::vector<size_t> found;
  for (size_t at = body.find(name); at != std::string::npos; at = body.find(name, at + 1)) {
    if (at > 0 && IsWordCharacter(body[at - 1])) continue;
    const size_t after = SkipSpace(body, at + name.size());
    if (after < body.size() && body[after] == '(') found.push_back(at);
  }
  return found;
}

// Whether the two lie in one run of statements: no block opens or closes between them, outside
// the arguments of a call, where a brace is an initialiser's, and no case ends or begins.
bool InOneRun(const std::string& body, size_t from, size_t to) {
  int parentheses = 0;
  for (size_t at = from; at < to; ++at) {
    if (body[at] == '(') ++parentheses;
    if (body[at] == ')') --parentheses;
    if (parentheses > 0) continue;
    if (body[at] == '{' || body[at] == '}') return false;
    for (const std::string_view word : {"case", "default", "break", "return"}) {
      if (WordAt(body, at, word)) return false;
    }
  }
  return true;
}

}  // namespace

void ReadMethods(const std::string& source, Methods& methods) {
  static const std::regex qualified(R"(\b(\w+)::(~?\w+)\s*\()");
  for (auto match = std::sregex_iterator(source.begin(), source.end(), qualified);
       match != std::sregex_iterator(); ++match) {
    AddDefinition(source, static_cast<size_t>(match->position() + match->length() - 1), (*match)[1],
                  (*match)[2], methods);
  }
  ReadInlineMethods(source, methods);
}

const Methods& ReadGameMethods() {
  static const Methods methods = [] {
    Methods read;
    for (const SourceFile& source : ReadGameSources()) ReadMethods(source.text, read);
    return read;
  }();
  return methods;
}

std::vector<StateEnum> StateEnums(const std::string& class_body) {
  static const std::regex enumeration(R"(\benum\s+class\s+(\w+)[^{;]*\{[^}]*\})");
  std::vector<StateEnum> found;
  for (auto match = std::sregex_iterator(class_body.begin(), class_body.end(), enumeration);
       match != std::sregex_iterator(); ++match) {
    const std::string name = (*match)[1];
    const std::regex start(R"(\b)" + name + R"(\s+\w+\s*(=\s*|\{\s*))" + name + R"(::(\w+))");
    std::smatch first;
    found.push_back({name, std::regex_search(class_body, first, start) ? first[2].str() : ""});
  }
  return found;
}

std::set<std::string> StatesEnteredAsItSends(const std::string& owner,
                                             const std::vector<Method>& methods,
                                             const StateEnum& enumeration) {
  // The members that send, and those that call one of them, to the end.
  std::set<std::string> sending;
  for (const Method& method : methods) {
    if (method.body.find("Await(") != std::string::npos) sending.insert(method.name);
  }
  for (size_t before = 0; before != sending.size();) {
    before = sending.size();
    for (const Method& method : methods) {
      if (sending.contains(method.name)) continue;
      if (std::ranges::any_of(sending, [&](const std::string& sender) {
            return !Calls(method.body, sender).empty();
          })) {
        sending.insert(method.name);
      }
    }
  }
  const std::regex entered(R"([^=!<>]=\s*)" + enumeration.name + R"(::(\w+))");
  std::set<std::string> states;
  bool starts_sending = false;
  for (const Method& method : methods) {
    if (!sending.contains(method.name)) continue;
    const std::vector<size_t> awaits = Calls(method.body, "Await");
    for (auto match = std::sregex_iterator(method.body.begin(), method.body.end(), entered);
         match != std::sregex_iterator(); ++match) {
      const auto at = static_cast<size_t>(match->position());
      // Entered in the same run of statements as an Await of its own, before it or after it.
      const bool beside_await = std::ranges::any_of(awaits, [&](size_t send) {
        return InOneRun(method.body, std::min(at, send), std::max(at, send));
      });
      // Or just before a call of a member that sends: `state_ = State::X; SendNet_Y();`.
      const size_t end = method.body.find(';', at);
      const size_t next = end == std::string::npos ? end : SkipSpace(method.body, end + 1);
      const bool before_sending = std::ranges::any_of(sending, [&](const std::string& sender) {
        return next != std::string::npos && WordAt(method.body, next, sender);
      });
      if (beside_await || before_sending) states.insert((*match)[1]);
    }
    // A constructor or a set-up that sends leaves the class where it starts, and a state that
    // nothing enters again is for that wait alone.
    const bool making = method.name == owner || method.name == "Init" || method.name == "_Init";
    if (making && std::ranges::any_of(methods, [&](const Method& callee) {
          return callee.body.find("Await(") != std::string::npos &&
                 (&callee == &method || !Calls(method.body, callee.name).empty());
        })) {
      starts_sending = true;
    }
  }
  // Only of a state machine, which enters its states; and a later sending, from an action that
  // the set-up runs, leaves it wherever that action has taken it.
  const std::regex any_entered(R"([^=!<>]=\s*)" + enumeration.name + R"(::\w+)");
  const bool entered_at_all = std::ranges::any_of(
      methods, [&](const Method& method) { return std::regex_search(method.body, any_entered); });
  if (!starts_sending || enumeration.start.empty() || !entered_at_all) return states;
  const std::regex start_entered(R"([^=!<>]=\s*)" + enumeration.name + "::" + enumeration.start +
                                 R"(\b)");
  if (std::ranges::none_of(methods, [&](const Method& method) {
        return std::regex_search(method.body, start_entered);
      })) {
    states.insert(enumeration.start);
  }
  return states;
}

bool PollDoesNothingIn(const std::vector<Method>& methods, const std::string& enumeration,
                       const std::string& state) {
  const std::regex label(R"(\bcase\s+)" + enumeration + "::" + state + R"(\s*:)");
  static const std::regex more_labels(R"((\s*(case\s+[\w:]+|default)\s*:)*)");
  static const std::set<std::string> kNothing = {"", "break;", "return;", "return0;",
                                                 "returnfalse;"};
  int cases = 0;
  for (const Method& method : methods) {
    // What it does in a state is what its poll does there, not what it shows or reckons.
    const std::string_view name = method.name;
    const bool poll = name == "ProcLogic" || name == "gameLogic" || name.starts_with("_Poll") ||
                      name.starts_with("_Proc") || name.starts_with("Proc");
    if (!poll) continue;
    const std::string& body = method.body;
    for (auto match = std::sregex_iterator(body.begin(), body.end(), label);
         match != std::sregex_iterator(); ++match) {
      ++cases;
      auto at = static_cast<size_t>(match->position() + match->length());
      std::smatch labels;
      std::regex_search(body.cbegin() + static_cast<std::ptrdiff_t>(at), body.cend(), labels,
                        more_labels, std::regex_constants::match_continuous);
      at += labels.length();
      // The case's statements: to the next label or the end of the switch.
      size_t end = at;
      for (int depth = 0; end < body.size(); ++end) {
        if (body[end] == '{') ++depth;
        if (body[end] == '}' && --depth < 0) break;
        if (depth == 0 && (WordAt(body, end, "case") || WordAt(body, end, "default"))) break;
      }
      std::string work = body.substr(at, end - at);
      std::erase_if(work, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
      if (!kNothing.contains(work)) return false;
    }
  }
  return cases > 0;
}

}  // namespace game_sources
