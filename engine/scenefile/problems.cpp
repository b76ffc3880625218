/*
 * Formats content problems as single lines of text and gathers them into lists without repeats.
 * Errors, warnings and appended lists all pass through add(), which uses the finished text as its
 * key.
 */
#include "engine/scenefile/problems.h"

namespace eng {

namespace {
std::string joined(const std::vector<Problem>& problems) {
    std::string s;
    for (const auto& p : problems) s += (s.empty() ? "" : "\n") + p.text();
    return s;
}
}  // namespace

std::string Problem::text() const {
    std::string s = file;
    if (!pointer.empty()) s += (s.empty() ? "" : ": ") + pointer;
    return s + (s.empty() ? "" : ": ") + message;
}

void ProblemList::add(std::vector<Problem>& to, Problem p) {
    // One seen_ set serves both lists, so a text already added as an error is not added again as a
    // warning.
    if (seen_.insert(p.text()).second) to.push_back(std::move(p));
}

void ProblemList::error(std::string file, std::string pointer, std::string message) {
    add(errors_, {std::move(file), std::move(pointer), std::move(message)});
}

void ProblemList::warning(std::string file, std::string pointer, std::string message) {
    add(warnings_, {std::move(file), std::move(pointer), std::move(message)});
}

void ProblemList::append(const ProblemList& other) {
    for (const auto& p : other.errors_) add(errors_, p);
    for (const auto& p : other.warnings_) add(warnings_, p);
}

// The base is initialised first, so joined() reads the vector before it is moved from.
SceneFileError::SceneFileError(std::vector<Problem> problems)
    : Fault(joined(problems)), problems_(std::move(problems)) {}

}  // namespace eng
