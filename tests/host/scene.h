#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/value.h"

// What meshes, skins and skeletons have been given, kept for tests and pictures to read.

namespace ithmoor::host {

/// A surface of triangles. An array that was not given is empty.
struct Surface {
    PackedVector3Array positions;
    PackedVector3Array normals;
    PackedColorArray colors;
    PackedInt32Array bones;
    PackedFloat32Array weights;
    PackedInt32Array indices;
};

struct Mesh {
    std::vector<Surface> surfaces;
    std::optional<Aabb> custom_aabb;
};

struct Skin {
    struct Bind {
        std::int64_t bone = -1;
        Transform3D pose;
    };

    std::vector<Bind> binds;
};

struct Skeleton {
    struct Bone {
        std::string name;
        std::int64_t parent = -1;
        Transform3D rest;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
    };

    /// How often a bone's pose has been set, over all bones.
    struct Writes {
        int positions = 0, rotations = 0, scales = 0;
    };

    std::vector<Bone> bones;
    Vector3 node_scale{1, 1, 1};
    Writes writes;
};

}  // namespace ithmoor::host
