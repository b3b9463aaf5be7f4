/*
 * Keeps every live object in one table under an ever-growing id, and gives the library marked ids
 * in place of addresses. `construct_object` enters an object, `object_value` wraps its id in a
 * value, and `destroy_object` takes it out again, either when called directly or when the last
 * value holding a counted object goes. Later uses look the id up afresh, so a freed object is
 * found to be missing instead of being read.
 */
#include "host/object_table.h"

#include <array>
#include <map>

#include "host/engine_state.h"
#include "host/violation.h"

namespace ithmoor::host {
namespace {

constexpr std::array<EngineClass, 8> ENGINE_CLASSES{{
    {"Object", "", Level::Core},
    {"RefCounted", "Object", Level::Core},
    {"OS", "Object", Level::Scene},
    {"Node", "Object", Level::Scene},
    {"Node3D", "Node", Level::Scene},
    {"Skeleton3D", "Node3D", Level::Scene},
    {"ArrayMesh", "RefCounted", Level::Scene},
    {"Skin", "RefCounted", Level::Scene},
}};

/// No address has this bit, so the library crashes if it ever looks behind an object's pointer.
constexpr std::uintptr_t POINTER_MARK = std::uintptr_t{1} << 62;

struct Table {
    // Ordered by id, and ids only grow, so a walk over the map follows the order of construction.
    std::map<ObjectId, std::shared_ptr<ObjectState>> objects;
    ObjectId last_id = 0;
};

/// Never destroyed, so that tests may keep values in statics.
Table& table() {
    static Table& instance = *new Table;
    return instance;
}

const EngineClass* engine_class_named(std::string_view name) {
    for (const EngineClass& engine_class : ENGINE_CLASSES) {
        if (engine_class.name == name) return &engine_class;
    }
    return nullptr;
}

/// The content of a value that holds an object.
struct Holders {
    explicit Holders(ObjectId held) : id(held) {}

    // Runs when the last value sharing this content goes. The object may be destroyed by then,
    // hence the lookup. One that is not counted, or that the library still references, stays.
    ~Holders() {
        ObjectState* const object = find_object(id);
        if (object && object->is_counted && object->library_references == 0) destroy_object(*object);
    }

    ObjectId id;
};

}  // namespace

const EngineClass* find_engine_class(std::string_view name) {
    const EngineClass* const engine_class = engine_class_named(name);
    return engine_class && engine_class->level <= engine().level ? engine_class : nullptr;
}

std::string_view ObjectState::class_name() const {
    return own_class_name.empty() ? engine_class->name : own_class_name;
}

// Parents are looked up whatever the present level is. The library's own class name is compared
// last.
bool ObjectState::is_class(std::string_view name) const {
    for (const EngineClass* ancestor = engine_class; ancestor; ancestor = engine_class_named(ancestor->parent)) {
        if (ancestor->name == name) return true;
    }
    return name == class_name();
}

// The first value takes over the reference that a new object starts with: once claimed, no library
// references and one holder give 0 + 1 = 1, as before.
std::int64_t ObjectState::reference_count() const { return claimed ? library_references + holders.use_count() : 1; }

void ObjectState::free_instance() {
    // Both fields are cleared before the callback runs, so a second call does nothing, even one
    // from within the callback.
    if (const ClassInfo* const owner = std::exchange(own_class, nullptr)) {
        owner->callbacks.free(owner->data, std::exchange(instance, nullptr));
    }
}

ObjectState& construct_object(std::string_view engine_class_name) {
    const auto object = std::make_shared<ObjectState>();
    object->id = ++table().last_id;
    object->engine_class = find_engine_class(engine_class_name);
    require(object->engine_class, "there is no such class at this level", engine_class_name);
    object->is_counted = object->is_class("RefCounted");
    if (engine_class_name == "ArrayMesh") object->scene_data = Mesh{};
    if (engine_class_name == "Skin") object->scene_data = Skin{};
    if (engine_class_name == "Skeleton3D") object->scene_data = Skeleton{};
    table().objects.emplace(object->id, object);
    return *object;
}

void destroy_object(ObjectState& object) {
    // Taken out first, so that lookups during the free callback no longer find the object. The
    // extracted node keeps its memory until this function returns.
    const auto keep_until_done = table().objects.extract(object.id);
    object.free_instance();
}

ObjectState* find_object(ObjectId id) {
    const auto found = table().objects.find(id);
    return found == table().objects.end() ? nullptr : found->second.get();
}

std::vector<ObjectId> live_objects() {
    std::vector<ObjectId> ids;
    for (const auto& [id, object] : table().objects) ids.push_back(id);
    return ids;
}

// Id 5 becomes 0x4000000000000005, and the same exclusive or in `object_at` turns it back into 5.
void* pointer_to(ObjectId id) { return id == 0 ? nullptr : reinterpret_cast<void*>(id ^ POINTER_MARK); }

ObjectState& object_at(const void* pointer) {
    ObjectState* const object = find_object(reinterpret_cast<std::uintptr_t>(pointer) ^ POINTER_MARK);
    require(object, "an object was used that is not alive");
    return *object;
}

Value object_value(ObjectId id) {
    ObjectState* const object = find_object(id);
    std::shared_ptr<void> holders = object ? object->holders.lock() : nullptr;
    // Values made while others exist share their content, so that only the last one to go runs the
    // destructor.
    if (!holders) holders = std::make_shared<Holders>(id);
    if (object) {
        require(object->post_initialised, "an object was handed on before its post-initialisation");
        object->holders = holders;
        object->claimed = true;
    }
    return Value(Handle(Type::Object, std::move(holders)));
}

ObjectId object_id_of(const Value& value) {
    if (value.type() != Type::Object) return 0;
    return static_cast<const Holders*>(value.handle()->content(Type::Object).get())->id;
}

}  // namespace ithmoor::host
