// A wall style made of the given layers, for tests that build walls of their own layouts.
#pragma once

#include "KalScene.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// One component of a layered style: its edge's offset from the baseline, its width and its priority.
struct KalStyleLayer {
    double edgeOffset;
    double width;
    int priority;
};

// A wall style added to the scene holding the layers in their order, and nothing else.
inline ZyDbObjectId addLayeredStyle(KalScene& scene, const std::vector<KalStyleLayer>& layers)
{
    return scene.addWith<KalDbWallStyle>([&](KalDbWallStyle& style) {
        while (style.numComponents() > 0) {
            ASSERT_EQ(style.removeComponentAt(0), Hosk::eOk);
        }
        for (const KalStyleLayer& layer : layers) {
            auto component = std::make_unique<KalWallStyleComp>();
            component->position()->setEdgeOffset(layer.edgeOffset);
            component->position()->setWidth(layer.width);
            ASSERT_EQ(component->setPriority(layer.priority), Hosk::eOk);
            ASSERT_EQ(style.addComponent(component), Hosk::eOk);
        }
    });
}
