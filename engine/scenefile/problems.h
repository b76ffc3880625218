#pragma once
// Problems found in content files, each as "FILE: /json/pointer: message". Loading collects all of
// them instead of stopping at the first, so a level designer sees every fault in one pass.

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/fault.h"

namespace eng {

struct Problem {
    std::string file;     // as shown to people: relative to the content folder's parent
    std::string pointer;  // JSON pointer into the file; empty for the file as a whole
    std::string message;
    std::string text() const;
};

// Errors stop a scene from being entered; warnings (a file that is not there yet) do not.
class ProblemList {
public:
    void error(std::string file, std::string pointer, std::string message);
    void warning(std::string file, std::string pointer, std::string message);
    void append(const ProblemList& other);
    const std::vector<Problem>& errors() const { return errors_; }
    const std::vector<Problem>& warnings() const { return warnings_; }
    bool ok() const { return errors_.empty(); }

private:
    void add(std::vector<Problem>& to, Problem p);
    std::vector<Problem> errors_, warnings_;
    std::unordered_set<std::string> seen_;  // a prefab used many times reports its faults once
};

// Thrown by a scene builder whose file has errors: every one of them, one per line.
class SceneFileError : public Fault {
public:
    explicit SceneFileError(std::vector<Problem> problems);
    const std::vector<Problem>& problems() const { return problems_; }

private:
    std::vector<Problem> problems_;
};

}  // namespace eng
