#pragma once
// On the level-failed panel: the failure bookkeeping (UIScript.Dia_Failed) runs when the panel is
// shown, whatever showed it, and only once per load of the level. List it after the panel's audio
// source, which Dia_Failed plays and which must already be running.
//
// Beside that, the panel says why the level was lost: whatever fails a level tells the panel its
// reason first, and the first reason told in a load of the level is the one shown.

#include <string>
#include <vector>

#include "engine/core/typeinfo.h"
#include "engine/ui/range.h"
#include "engine/ui/text.h"

class LevelFailedPanel : public eng::Behaviour {
    ENG_COMPONENT(LevelFailedPanel)
public:
    enum class Reason : int32_t { None, OutOfHearts, Crash, DroppedCargo };

    eng::Ref<eng::Text> reasonText;    // the panel's line that says why
    std::vector<std::string> reasons;  // that line for each reason, None first
    Reason reason = Reason::None;      // the reason told first in this load

    // Tells the panel on `panel` why the level is being lost, before it is shown; a later reason
    // changes nothing. A panel without this component is told nothing.
    static void tell(eng::GameObject& panel, Reason why);

    void onEnable() override;

private:
    void showReason();
    bool reported_ = false;
};

template <>
struct eng::FieldTraits<LevelFailedPanel::Reason>
    : eng::EnumFieldTraits<LevelFailedPanel::Reason, LevelFailedPanel::Reason::DroppedCargo> {};
