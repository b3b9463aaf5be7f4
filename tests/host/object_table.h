#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/class_info.h"
#include "host/scene.h"

// The objects that are alive. Neither an id nor the pointer that the library gets is ever used again, so any use of a
// freed object is caught.

namespace ithmoor::host {

/// Zero is no object.
using ObjectId = std::uint64_t;

struct EngineClass {
    std::string_view name;
    std::string_view parent;
    Level level;
};

/// Null for a class that the engine does not have, or does not have yet at its present level.
[[nodiscard]] const EngineClass* find_engine_class(std::string_view name);

struct ObjectState : std::enable_shared_from_this<ObjectState> {
    struct Connection {
        std::string signal;
        std::function<void(std::span<const Value>)> handler;
    };

    ObjectId id = 0;
    const EngineClass* engine_class = nullptr;
    bool is_counted = false;
    bool post_initialised = false;
    bool made_by_script = false;
    bool in_tree = false;

    /// The name outlasts a reload of the library; the other two are null while it is unloaded.
    std::string own_class_name;
    const ClassInfo* own_class = nullptr;
    void* instance = nullptr;

    /// Whether anybody has taken the reference that a new object starts with.
    bool claimed = false;
    std::int64_t library_references = 0;
    /// Shared by all values that hold the object, each of which counts as a reference.
    std::weak_ptr<void> holders;

    std::deque<Connection> connections;
    std::variant<std::monostate, Mesh, Skin, Skeleton> scene_data;

    [[nodiscard]] std::string_view class_name() const;
    [[nodiscard]] bool is_class(std::string_view name) const;
    [[nodiscard]] std::int64_t reference_count() const;

    /// Takes the library's part away from the object.
    void free_instance();
};

[[nodiscard]] ObjectState& construct_object(std::string_view engine_class_name);
void destroy_object(ObjectState& object);

/// Null once the object is freed.
[[nodiscard]] ObjectState* find_object(ObjectId id);

/// In the order of construction.
[[nodiscard]] std::vector<ObjectId> live_objects();

[[nodiscard]] void* pointer_to(ObjectId id);

/// The object behind a pointer that the library passes, which must be alive.
[[nodiscard]] ObjectState& object_at(const void* pointer);

/// A value that holds a live object or none.
[[nodiscard]] Value object_value(ObjectId id);

/// Zero for anything but an object; a freed object keeps its id.
[[nodiscard]] ObjectId object_id_of(const Value& value);

}  // namespace ithmoor::host
