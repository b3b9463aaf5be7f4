/*
 * Describes what the library registered in a form that tests can compare, and finds its entries by
 * name. A signature is put together from a call form, which in turn asks for the declared type of
 * each parameter. Lookups of methods and signals share one search that throws on a miss, whereas
 * the lookup of a virtual goes to the library's own callback and may give null.
 */
#include "host/class_info.h"

#include <stdexcept>

#include <fmt/format.h>

#include "host/content.h"

namespace ithmoor::host {
namespace {

// The view can point into the parameter's class name, so the parameter must outlive it.
std::string_view declared_type(const Parameter& parameter) {
    if (parameter.type == Type::Nil) return "Variant";
    return parameter.type == Type::Object ? parameter.class_name : type_name(parameter.type);
}

std::string call_form(std::string_view name, const std::vector<Parameter>& parameters) {
    std::vector<std::string> declarations;
    for (const Parameter& parameter : parameters) {
        declarations.push_back(fmt::format("{}: {}", parameter.name, declared_type(parameter)));
    }
    return fmt::format("{}({})", name, fmt::join(declarations, ", "));
}

// The first match wins. The reference points into the vector, so registering a further member may
// invalidate it.
template <class Member>
const Member& find_member(const ClassInfo& owner, const std::vector<Member>& members, std::string_view name) {
    for (const Member& member : members) {
        if (member.name == name) return member;
    }
    throw std::logic_error(fmt::format("{} has no \"{}\"", owner.name, name));
}

template <class Member>
std::vector<std::string> signatures_of(const std::vector<Member>& members) {
    std::vector<std::string> signatures;
    for (const Member& member : members) signatures.push_back(member.signature());
    return signatures;
}

}  // namespace

// A result of type Nil is still a result and prints as "-> Variant"; only an absent one drops the
// arrow.
std::string MethodInfo::signature() const {
    return fmt::format("{}{}{}{}{}", is_static ? "static " : "", is_const ? "const " : "", call_form(name, parameters),
                       result ? " -> " : "", result ? declared_type(*result) : "");
}

std::string SignalInfo::signature() const { return call_form(name, parameters); }

const MethodInfo& ClassInfo::method(std::string_view method_name) const {
    return find_member(*this, methods, method_name);
}

const SignalInfo& ClassInfo::signal(std::string_view signal_name) const {
    return find_member(*this, signals, signal_name);
}

std::vector<std::string> ClassInfo::method_signatures() const { return signatures_of(methods); }

std::vector<std::string> ClassInfo::signal_signatures() const { return signatures_of(signals); }

ClassInfo::VirtualEntry ClassInfo::find_virtual(std::string_view virtual_name, std::uint32_t hash) const {
    if (!callbacks.find_virtual) return nullptr;
    // The library receives the address of a live StringName, as it would from the engine. The
    // handle is released on return, so the name is good only during the callback.
    const Handle engine_name = make_handle(StringName{std::string(virtual_name)});
    return callbacks.find_virtual(data, &engine_name, hash);
}

}  // namespace ithmoor::host
