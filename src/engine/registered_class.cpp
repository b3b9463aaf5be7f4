/*
 * Registers script classes with the engine, along with their methods and signals, and supplies the
 * callbacks through which the engine creates, frees and runs their instances. The constructor of
 * `RegisteredClass` hands over the callbacks and a pointer to its own `ScriptClass`, which comes
 * back to them as `class_data`. Methods and signals are added after that, and the destructor
 * withdraws the class. Callbacks that can fail log the fault and return, because an exception
 * leaving a `noexcept` function would end the process.
 */
#include "engine/registered_class.h"

#include <vector>

namespace ithmoor::engine {
namespace {

constexpr std::uint32_t READY_SIGNATURE = 3218959716;
constexpr std::uint32_t PROCESS_SIGNATURE = 373806689;

void* create(void* class_data, bool notify) noexcept {
    const ScriptClass& script_class = *static_cast<const ScriptClass*>(class_data);
    try {
        require_main_thread();
        return create_object(script_class.make_part(), script_class.name, script_class.base_name, notify).handle();
    } catch (...) {
        log_caught_fault(script_class.name, "new");
        return nullptr;
    }
}

// Unlike `create`, this is given an engine object that already exists, so it only attaches a newly
// made part to it.
void* recreate(void* class_data, void* object) noexcept {
    const ScriptClass& script_class = *static_cast<const ScriptClass*>(class_data);
    try {
        require_main_thread();
        return Instance::attach(script_class.make_part(), script_class.name, Object(object));
    } catch (...) {
        log_caught_fault(script_class.name, "new");
        return nullptr;
    }
}

void free_instance(void* /*class_data*/, void* instance) noexcept { Instance::detach(instance); }

void ready(void* /*instance*/, abi::Arguments /*arguments*/, void* /*result*/) noexcept {}

void process(void* instance, abi::Arguments arguments, void* /*result*/) noexcept {
    if (!instance) return;
    // Read first: the instance may be gone by the time a fault is caught.
    const std::string_view class_name = static_cast<const Instance*>(instance)->class_name();
    try {
        // The gate comes before the hold and the argument, so a fault raised here leaves both
        // untouched.
        pass_call_gate();
        // The hold lasts for the whole call. Unwinding ends it before the handler below runs,
        // which is why the class name is read beforehand.
        const Instance::Hold hold(instance, Access::Exclusive);
        hold.as<Node>().process(Marshal<double>::borrow(arguments[0]));
    } catch (...) {
        log_caught_fault(class_name, "_process");
    }
}

// Name and signature must both match: `_process` with another hash gets null, just like an unknown
// name or a fault.
abi::VirtualEntry find_node_virtual(void* class_data, const void* name, std::uint32_t signature) noexcept {
    try {
        const std::string method = Marshal<StringName>::borrow(name).text();
        if (method == "_process" && signature == PROCESS_SIGNATURE) return process;
        if (method == "_ready" && signature == READY_SIGNATURE) return ready;
    } catch (...) {
        log_caught_fault(static_cast<const ScriptClass*>(class_data)->name, "find_virtual");
    }
    return nullptr;
}

/// The record points to `no_hint`, an empty text that the engine wants all the same.
abi::PropertyInfo property_of(const ScriptType& type, std::string_view name, const String& no_hint) {
    using Info = abi::PropertyInfo;
    // Nil serves for "any type", so it needs the extra usage flag to say so. A type that is not an
    // object has an empty class name.
    return {
        .type = type.type,
        .name = &constant_name(name),
        .class_name = &constant_name(type.class_name),
        .hint_text = &no_hint,
        .usage = type.type == Type::Nil ? Info::USAGE_DEFAULT | Info::USAGE_ANY_TYPE : Info::USAGE_DEFAULT,
    };
}

// The records point to `no_hint`, so the caller has to keep it alive for as long as it uses them.
// There must be a name for every type, since one index reads both.
std::vector<abi::PropertyInfo> properties_of(const ParameterList& parameters, const String& no_hint) {
    std::vector<abi::PropertyInfo> properties(parameters.types.size());
    for (std::size_t index = 0; index < properties.size(); ++index) {
        properties[index] = property_of(parameters.types[index], parameters.names[index], no_hint);
    }
    return properties;
}

// Access decides how a method is declared: without an instance it is static, with shared access it
// is const, and otherwise it is a plain method.
std::uint32_t flags_of(Access access) {
    using Info = abi::MethodInfo;
    if (access == Access::None) return Info::FLAG_NORMAL | Info::FLAG_STATIC;
    return access == Access::Shared ? Info::FLAG_NORMAL | Info::FLAG_CONST : Info::FLAG_NORMAL;
}

}  // namespace

RegisteredClass::RegisteredClass(void* library, const ScriptClass& script_class)
    : library_(library), class_(script_class), name_(script_class.name) {
    // `class_data` points to the member and not to the constructor's argument, so it stays valid
    // as long as this object does. Only node classes get `find_node_virtual`, because `process`
    // treats its instance as a `Node`.
    const abi::ClassInfo info{
        .is_exposed = true,
        .is_runtime = true,
        .create = create,
        .free = free_instance,
        .recreate = recreate,
        .find_virtual = class_.is_node ? find_node_virtual : nullptr,
        .class_data = &class_,
    };
    abi::api.classdb_register_extension_class5(library_, &name_, &constant_name(class_.base_name), &info);
}

// Members are destroyed after this body, so the name, the class data and the methods still exist
// while the engine lets go of the class.
RegisteredClass::~RegisteredClass() { abi::api.classdb_unregister_extension_class(library_, &name_); }

void RegisteredClass::add_method(const MethodDeclaration& declaration) {
    // The engine gets this element's address as `method_data`. A list keeps it in place as more
    // methods are added, where a growing vector would move it. The other locals here only serve
    // the registering call.
    Method& method = methods_.emplace_back(Method{class_.name, declaration.name, declaration.parameters.types});
    const StringName name(declaration.name);
    const String no_hint;
    // A method without a result still needs a record to point to, so it gets a Nil one, and
    // `has_result` tells the two cases apart.
    const abi::PropertyInfo result = property_of(declaration.result.value_or(ScriptType{}), "", no_hint);
    const std::vector<abi::PropertyInfo> arguments = properties_of(declaration.parameters, no_hint);
    // One zero for each argument: a method with two arguments passes two zeros.
    const std::vector<std::int32_t> no_metadata(arguments.size());
    const abi::MethodInfo info{
        .name = &name,
        .method_data = &method,
        .variant_entry = declaration.variant_entry,
        .typed_entry = declaration.typed_entry,
        .flags = flags_of(declaration.access),
        .has_result = declaration.result.has_value(),
        .result = &result,
        .argument_count = static_cast<std::uint32_t>(arguments.size()),
        .arguments = arguments.data(),
        .argument_metadata = no_metadata.data(),
    };
    abi::api.classdb_register_extension_class_method(library_, &name_, &info);
}

void RegisteredClass::add_signal(std::string_view name, const ParameterList& parameters) {
    const String no_hint;
    const std::vector<abi::PropertyInfo> arguments = properties_of(parameters, no_hint);
    abi::api.classdb_register_extension_class_signal(library_, &name_, &constant_name(name), arguments.data(),
                                                     std::ssize(arguments));
}

}  // namespace ithmoor::engine
