/*
 * Turns text keys into cached engine keys and does each access through the engine's dictionary
 * functions.
 */
#include "engine/dictionary.h"

#include "engine/fault.h"

namespace ithmoor::engine {

void Dictionary::set(std::string_view key, Variant value) {
    // Indexing for writing makes a slot if the key is new, which is why reads go through
    // `dictionary_get` instead.
    void* const slot = abi::api.dictionary_operator_index(this, &constant_key(key));
    *static_cast<Variant*>(required(slot, "a dictionary slot")) = std::move(value);
}

std::optional<Variant> Dictionary::find(std::string_view key) const {
    const Variant& engine_key = constant_key(key);
    Variant value = value_or_nil(engine_key);
    // Nil may be a stored value or the default for a missing key, so only this case costs a second
    // engine call.
    if (value.type() == Type::Nil && !has(engine_key)) return std::nullopt;
    return value;
}

std::string Dictionary::text_of(std::string_view key) const {
    const std::optional<Variant> value = find(key);
    return value ? value->text() : std::string();
}

Variant Dictionary::value_or_nil(const Variant& key) const {
    const Variant nil;
    const std::array<const void*, 2> arguments{&key, &nil};
    Variant value;
    abi::api.dictionary_get(this, arguments.data(), &value, arguments.size());
    return value;
}

bool Dictionary::has(const Variant& key) const {
    const void* const argument = &key;
    bool found = false;
    abi::api.dictionary_has(this, &argument, &found, 1);
    return found;
}

}  // namespace ithmoor::engine
