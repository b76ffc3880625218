#pragma once
// Animation clips written in JSON: a scene's "clips" section and the manifests' "clips".

#include <memory>
#include <string>

#include "engine/anim/clip.h"
#include "engine/scenefile/json_reader.h"

namespace eng {

// Null when the clip has errors (all of them reported).
std::shared_ptr<const AnimationClip> readClip(std::string name, const Json& j, const Where& w,
                                              const FileProblems& problems);

}  // namespace eng
