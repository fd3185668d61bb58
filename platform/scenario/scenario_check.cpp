// Matching a line against the forms of every command family. Argument shapes: 'w' a word, 's' any text
// (empty too), '@' an object as @Name or @Parent/Child, 'b' true|false, 'r' ready|unready, 'h'
// shown|hidden, 'k' a key name, 'g' a sound group; the numbers are in scenario_numbers.cpp.
#include "platform/scenario/scenario_check.h"

#include <algorithm>
#include <string_view>

#include "platform/input/key_names.h"
#include "platform/scenario/scenario_numbers.h"

namespace platform {
namespace {

std::span<const ScenarioForm> (*const kFamilies[])() = {RunnerForms,  InputForms, SightForms,
                                                        ServiceForms, SaveForms,  EngineForms};

// "@" then names split by single slashes, none of them empty.
bool IsObjectPath(std::string_view word) {
  if (word.size() < 2 || word.front() != '@') return false;
  const std::string_view path = word.substr(1);
  return path.front() != '/' && path.back() != '/' && path.find("//") == std::string_view::npos;
}

// Empty when `word` fits `shape`, else what the shape wants.
std::string Misfit(std::string_view word, char shape) {
  if (const NumberShape* number = NumberShapeOf(shape)) {
    double value = 0;
    if (ParseNumber(word, number->whole, value) && value >= number->min && value <= number->max) return {};
    return number->what;
  }
  switch (shape) {
    case '@':
      return IsObjectPath(word) ? "" : "an object as @Name or @Parent/Child";
    case 'b':
      return word == "true" || word == "false" ? "" : "true or false";
    case 'r':
      return word == "ready" || word == "unready" ? "" : "ready or unready";
    case 'h':
      return word == "shown" || word == "hidden" ? "" : "shown or hidden";
    case 'k':
      return IsKeyName(word) ? "" : "a key name such as escape, return, space, left, a or f1";
    case 'g':
      return word == "sfx" || word == "voice" || word == "music" ? "" : "sfx, voice or music";
    case 's':
      return {};  // any text, empty included
    default:
      return word.empty() ? "a word" : "";
  }
}

// How many words of `command` begin `words`, or 0 when it does not begin them.
std::size_t CommandLength(std::string_view command, std::span<const std::string> words) {
  std::size_t n = 0;
  while (!command.empty()) {
    const std::size_t space = command.find(' ');
    if (n >= words.size() || words[n] != command.substr(0, space)) return 0;
    ++n;
    command = space == std::string_view::npos ? std::string_view{} : command.substr(space + 1);
  }
  return n;
}

// What an unknown line's command is called: "expect", "ads" and "set" take their next word along.
std::string UnknownCommand(std::span<const std::string> words) {
  const bool twoWords = words.size() > 1 && (words[0] == "expect" || words[0] == "ads" || words[0] == "set");
  return twoWords ? words[0] + " " + words[1] : words[0];
}

}  // namespace

const ScenarioForm* MatchForm(std::span<const std::string> words, std::size_t& argStart,
                              std::string& problem) {
  std::size_t longest = 0;
  for (auto family : kFamilies) {
    for (const ScenarioForm& form : family()) longest = std::max(longest, CommandLength(form.command, words));
  }
  if (longest == 0) {
    problem = "unknown command '" + UnknownCommand(words) + "'";
    return nullptr;
  }
  // A command may have several forms ("tap X Y", "tap @Name"); the line must fit one of them. What is
  // reported is the first bad argument of a form with as many arguments as the line, else the first count.
  problem.clear();
  bool countFits = false;
  const std::span<const std::string> args = words.subspan(longest);
  for (auto family : kFamilies) {
    for (const ScenarioForm& form : family()) {
      if (CommandLength(form.command, words) != longest) continue;
      std::string mismatch;
      if (args.size() != form.args.size()) {
        mismatch =
            "'" + std::string(form.command) + "' takes " + std::to_string(form.args.size()) + " argument(s)";
      } else {
        for (std::size_t k = 0; k < args.size() && mismatch.empty(); ++k) {
          if (std::string wanted = Misfit(args[k], form.args[k]); !wanted.empty()) {
            mismatch =
                "bad argument '" + args[k] + "' for '" + std::string(form.command) + "' (" + wanted + ")";
          }
        }
      }
      if (mismatch.empty()) {
        argStart = longest;
        return &form;
      }
      const bool fits = args.size() == form.args.size();
      if (problem.empty() || (fits && !countFits)) problem = mismatch;
      countFits = countFits || fits;
    }
  }
  return nullptr;
}

}  // namespace platform
