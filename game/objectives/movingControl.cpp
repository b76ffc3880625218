/*
 * Three handlers, registered by name, look up the Animator on their own object at every call, so
 * no reference is kept between calls. The start delay is only stored and registered here.
 */
#include "game/objectives/movingControl.h"

#include "engine/anim/animator.h"

void movingControl::run() { gameObject().requireComponent<eng::Animator>().setBool("run", true); }
void movingControl::idle() { gameObject().requireComponent<eng::Animator>().setBool("idle", true); }
void movingControl::walk() { gameObject().requireComponent<eng::Animator>().setBool("walk", true); }

ENG_REGISTER(movingControl) {
    t.field("wait_time", &movingControl::wait_time);
    t.handler("run", &movingControl::run);
    t.handler("idle", &movingControl::idle);
    t.handler("walk", &movingControl::walk);
}
