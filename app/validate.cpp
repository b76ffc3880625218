/*
 * Turns the outcome of the content check into text, warnings first, then errors, then a summary
 * such as "1 scene, 2 problems", and into an exit code that a calling script can test.
 */
#include "app/validate.h"

#include "engine/scenefile/validation.h"

namespace app {

int runValidate(const std::vector<std::string>& scenes, const std::filesystem::path& contentDir, std::ostream& out) {
    const eng::ValidationResult result = eng::validateContent(contentDir, scenes);
    for (const auto& w : result.problems.warnings()) out << "warning: " << w.text() << '\n';
    for (const auto& p : result.problems.errors()) out << p.text() << '\n';
    const size_t n = result.problems.errors().size();
    out << result.scenes << (result.scenes == 1 ? " scene, " : " scenes, ");
    if (n == 0)
        out << "no problems\n";
    else
        out << n << (n == 1 ? " problem\n" : " problems\n");
    return n == 0 ? 0 : 1;
}

}  // namespace app
