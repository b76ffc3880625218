/*
 * Keeps a count of enabled Modal components in an engine service, so several can overlap and the
 * last decides.
 */
#include "engine/ui/modal.h"

#include "engine/core/engine.h"

namespace eng {

namespace {
struct ShownModals {
    int count = 0;
};
}  // namespace

bool Modal::shown(Engine& engine) { return engine.service<ShownModals>().count > 0; }

void Modal::onEnable() { ++engine().service<ShownModals>().count; }
void Modal::onDisable() { --engine().service<ShownModals>().count; }

ENG_REGISTER(Modal) {}

}  // namespace eng
