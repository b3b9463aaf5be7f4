/*
 * Lets the library make, find, equip and destroy engine objects. A new object starts as a bare
 * engine object, and set_instance then ties it to a registered class and the library's instance.
 * Pointers handed out are made from ids, and object_at leads from them back to the state.
 */
#include "host/engine_state.h"
#include "host/interface.h"
#include "host/raw_value.h"
#include "host/script_call.h"

namespace ithmoor::host {
namespace {

void* construct(const void* class_name) {
    return pointer_to(construct_object(content_at<StringName>(class_name).text).id);
}

// The registered base must be exactly the engine class from which the object was constructed. The
// name is stored beside the pointer because recreate_instance uses it to find the class after a
// reload.
void set_instance(void* pointer, const void* class_name, void* instance) {
    ObjectState& object = object_at(pointer);
    const std::string& name = content_at<StringName>(class_name).text;
    const ClassInfo* const own_class = engine().find_class(name);
    require(own_class && own_class->base == object.engine_class->name, "this object cannot be of the class", name);
    require(instance && !object.instance, "an object takes exactly one instance", name);
    object.own_class_name = name;
    object.own_class = own_class;
    object.instance = instance;
}

// A counted object that nobody has claimed may go, as may an uncounted one. Once claimed, a
// counted object must have no references left.
void destroy(void* pointer) {
    ObjectState& object = object_at(pointer);
    const bool has_owners = object.is_counted && object.claimed && object.reference_count() > 0;
    require(!has_owners, "an object was destroyed under its owners", object.class_name());
    destroy_object(object);
}

ObjectId get_instance_id(const void* pointer) { return object_at(pointer).id; }
// An id whose object is gone gives null and no violation, so the library can ask whether an object
// still exists.
void* get_instance_from_id(ObjectId id) { return find_object(id) ? pointer_to(id) : nullptr; }
ObjectId get_variant_instance_id(const void* variant) { return object_id_of(variant_at(variant)); }

void* get_singleton(const void* singleton_name) {
    const std::string& name = content_at<StringName>(singleton_name).text;
    require(name == "OS", "there is no such singleton", name);
    // Made at the first request, and again if the earlier one has been destroyed. Counting it as
    // made by a script keeps require_nothing_held from reporting it as a leak.
    if (!find_object(engine().os_singleton)) {
        ObjectState& os = construct_object(name);
        os.post_initialised = os.made_by_script = true;
        engine().os_singleton = os.id;
    }
    return pointer_to(engine().os_singleton);
}

void ref_set_object(void* slot, void* pointer) {
    require(object_at(pointer).is_counted, "only a counted object can be stored as a reference");
    ObjectResult& result = ObjectResult::at(slot);
    result.pointer = pointer;
    // The raw form of an object is a place that holds its pointer, hence the address of `pointer`.
    // The resulting value is kept beside the pointer as the slot's own reference.
    result.reference = read_raw(Type::Object, &pointer);
}

}  // namespace

std::vector<NamedFunction> object_functions() {
    return {
        {"classdb_construct_object2", construct},
        {"object_set_instance", set_instance},
        {"object_destroy", destroy},
        {"object_get_instance_id", get_instance_id},
        {"object_get_instance_from_id", get_instance_from_id},
        {"variant_get_object_instance_id", get_variant_instance_id},
        {"global_get_singleton", get_singleton},
        {"ref_set_object", ref_set_object},
    };
}

}  // namespace ithmoor::host
