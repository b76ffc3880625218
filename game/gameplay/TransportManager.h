#pragma once
// Counts the transport items of a level (its children) and notes when all are delivered.

#include <vector>

#include "engine/core/typeinfo.h"

class TransportManager : public eng::Behaviour {
    ENG_COMPONENT(TransportManager)
public:
    static eng::Ref<TransportManager> instance;  // set when created

    std::vector<eng::Ref<eng::GameObject>> arr;  // its own children
    int32_t totalBundles = 0;
    int32_t bundlesCollected = 0;
    bool flag = false;  // all delivered; never cleared

    void onCreate() override;
    void onUpdate() override;
};
