// The man page's fixed sections around the options that --help lists.
#include "app/man_page.h"

#include <fmt/format.h>

namespace app {
namespace {

// roff reads a leading dot or quote as a request and a backslash as an escape; a hyphen should stay one.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

}  // namespace

std::string ManPage(const CLI::App& cli) {
  std::string page = ".TH POMPOM 6 \"\" \"Pompom\" \"Games\"\n";
  page += ".SH NAME\npompom \\- a virtual pet in a house, with seven mini\\-games\n";
  page += ".SH SYNOPSIS\n.B pompom\n[\\fIOPTION\\fR]...\n";
  page += fmt::format(".SH DESCRIPTION\n{}\n", Roff(cli.get_description()));
  page += ".SH OPTIONS\n";
  for (const CLI::Option* option : cli.get_options()) {
    page += fmt::format(".TP\n.B {}", Roff(option->get_name()));
    if (!option->get_type_name().empty()) page += fmt::format(" \\fI{}\\fR", Roff(option->get_type_name()));
    page += fmt::format("\n{}\n", Roff(option->get_description()));
  }
  page +=
      ".SH FILES\n.TP\n.I $XDG_DATA_HOME/pompom/prefs.db\n"
      "The coins and settings (usually \\fI~/.local/share/pompom\\fR), unless \\fB\\-\\-data\\-dir\\fR "
      "names another folder.\n";
  page +=
      ".SH ENVIRONMENT\n.TP\n.B SDL_VIDEODRIVER=offscreen\nDraws the window off-screen (no display).\n"
      ".TP\n.B SDL_AUDIODRIVER=disk\nWrites the sound to \\fBSDL_DISKAUDIOFILE\\fR and reads the "
      "microphone from \\fBSDL_DISKAUDIOFILEIN\\fR.\n";
  return page;
}

}  // namespace app
