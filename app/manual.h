#pragma once
// The manual page, furrowline(6), in roff: written from the command line's own definition (every
// option and subcommand with the words --help gives it) and the default controls, so the page
// and --help never disagree. The build installs it from `furrowline --manual`.

#include <string>

namespace CLI {
class App;
}

namespace app {

std::string manualPage(const CLI::App& cli, const std::string& version);

}  // namespace app
