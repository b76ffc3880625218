/*
 * Keeps two process-wide lists of checks, one for single scenes and one for the content as a
 * whole, and runs them on loaded scenes. Registration normally happens in static initialisers,
 * before either run function is called. A CheckReport turns what a check finds into entries of the
 * problem list, and an exception ends just the check that threw it.
 */
#include "engine/scenefile/checks.h"

#include <new>

#include <exception>
#include <utility>
#include <vector>

namespace eng {

namespace {
// A local static is built on first use, so a static initialiser in another source file can
// register a check whatever order the files are initialised in.
std::vector<std::pair<std::string, SceneCheck>>& checks() {
    static std::vector<std::pair<std::string, SceneCheck>> all;
    return all;
}

std::vector<ContentCheck>& contentChecks() {
    static std::vector<ContentCheck> all;
    return all;
}
}  // namespace

void CheckReport::problem(const GameObject& where, std::string message) {
    // An object without a recorded origin is still reported, with an empty location and its path
    // in the message.
    auto it = scene_.origins.find(&where);
    problems_.error(scene_.file, it == scene_.origins.end() ? std::string() : it->second,
                    where.path() + ": " + std::move(message));
}

void CheckReport::problem(std::string message) { problems_.error(scene_.file, {}, std::move(message)); }

bool registerSceneCheck(std::string scene, SceneCheck check) {
    checks().emplace_back(std::move(scene), std::move(check));
    return true;
}

void runSceneChecks(std::string_view scene, const LoadedScene& loaded, ProblemList& problems) {
    CheckReport report(loaded, problems);
    for (const auto& [name, check] : checks()) {
        if (name != scene) continue;
        try {
            check(*loaded.content, report);
        } catch (const std::bad_alloc&) {
            throw;  // no problem of the content
        } catch (const std::exception& e) {
            report.problem(std::string("a check stopped: ") + e.what());
        }
    }
}

bool registerContentCheck(ContentCheck check) {
    contentChecks().push_back(std::move(check));
    return true;
}

void runContentChecks(const std::filesystem::path& contentDir, const AssetLibrary* assets,
                      const std::vector<std::pair<std::string, const LoadedScene*>>& scenes, bool whole,
                      ProblemList& problems) {
    std::vector<CheckReport> reports;
    // The CheckedScene entries keep pointers into this vector, so it must not reallocate while it
    // is filled.
    reports.reserve(scenes.size());
    ContentUnderCheck content{contentDir, assets, {}, whole, &problems};
    for (const auto& [name, loaded] : scenes) {
        reports.emplace_back(*loaded, problems);
        content.scenes.push_back({name, loaded->content.get(), &reports.back(), loaded});
    }
    for (const auto& check : contentChecks()) {
        try {
            check(content);
        } catch (const std::exception& e) {
            problems.error({}, {}, std::string("a content check stopped: ") + e.what());
        }
    }
}

}  // namespace eng
