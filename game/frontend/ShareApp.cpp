#include "game/frontend/ShareApp.h"

#include "engine/core/engine.h"
#include "game/shared/helpers.h"

void ShareApp::shareText() {
    game::clickSound(engine());
    // Intent.ACTION_SEND, sent as it is, without a chooser around it.
    engine().platform().share({.action = "android.intent.action.SEND", .type = "text/plain", .subject = subject, .text = body});
}

ENG_REGISTER(ShareApp) {
    t.field("subject", &ShareApp::subject);
    t.field("body", &ShareApp::body);
    t.handler("shareText", &ShareApp::shareText);
}
