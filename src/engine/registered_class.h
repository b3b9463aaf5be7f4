#pragma once

#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/script_call.h"

namespace ithmoor::engine {

class RegisteredClass;

/// What it takes to register a class; `script_classes` makes these.
struct ScriptClass {
    std::string_view name;
    std::string_view base_name;
    abi::Level level;
    bool is_node;
    std::unique_ptr<Instance> (*make_part)();
    void (*bind)(RegisteredClass&);
};

/// The parameters of a method or a signal, with one name for each type.
struct ParameterList {
    std::span<const ScriptType> types;
    std::span<const std::string_view> names;
};

struct MethodDeclaration {
    std::string_view name;
    Access access;
    ParameterList parameters;
    std::optional<ScriptType> result;
    abi::TypedEntry typed_entry;
    abi::VariantEntry variant_entry;
};

/// Keeps one class known to the engine for as long as it lives. The engine points into it, so it cannot move.
class RegisteredClass {
public:
    RegisteredClass(void* library, const ScriptClass& script_class);
    RegisteredClass(const RegisteredClass&) = delete;
    RegisteredClass& operator=(const RegisteredClass&) = delete;
    ~RegisteredClass();

    [[nodiscard]] abi::Level level() const { return class_.level; }

    void add_method(const MethodDeclaration& declaration);
    void add_signal(std::string_view name, const ParameterList& parameters);

private:
    void* library_;
    ScriptClass class_;
    StringName name_;
    std::list<Method> methods_;
};

}  // namespace ithmoor::engine
