#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// A scene of the snapshot command: a window at a chosen stage, rendered to an image.
namespace snapshot {

struct Scene {
    QString name;                    // file name without extension
    std::function<QImage()> render;
};

std::vector<Scene>& scenes();

// Scene files register their scenes with static objects of this type.
struct Register {
    Register(const QString& name, std::function<QImage()> render) { scenes().push_back({name, std::move(render)}); }
};

}  // namespace snapshot
