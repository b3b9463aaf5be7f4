/*
 * Implements the array operations by calling through `abi::api`, with arguments passed as an array
 * of pointers and results written into live locals. Failures that the engine reports as a null
 * element or an error number become exceptions here.
 */
#include "engine/array.h"

#include <functional>
#include <new>

#include "engine/fault.h"

namespace ithmoor::engine {
namespace {

template <class Element>
Element& element_at(abi::ElementAt find, const void* sequence, std::size_t index) {
    // The engine signals a bad index by returning null, which must be caught before the
    // dereference.
    void* const element = find(sequence, static_cast<std::int64_t>(index));
    if (!element) throw_fault("an array index is out of range");
    return *static_cast<Element*>(element);
}

}  // namespace

std::size_t detail::size_of(Type type, const void* sequence) {
    // The engine writes a 64-bit integer, so the result can't go straight into a `std::size_t`.
    std::int64_t size = 0;
    abi::api.of(type).size(sequence, nullptr, &size, 0);
    return static_cast<std::size_t>(size);
}

void detail::resize(Type type, void* sequence, std::size_t size) {
    const auto engine_size = static_cast<std::int64_t>(size);
    const void* const argument = &engine_size;
    std::int64_t error = 0;
    abi::api.of(type).resize(sequence, &argument, &error, 1);
    if (error != 0) throw std::bad_alloc();
}

Array Array::of(std::initializer_list<Variant> elements) { return from(elements, std::identity{}); }

// The returned Variant is copied from the element before any other code can change the array.
Variant Array::operator[](std::size_t index) const {
    return element_at<const Variant>(abi::api.array_operator_index_const, this, index);
}

void Array::set(std::size_t index, Variant value) {
    element_at<Variant>(abi::api.of(TYPE).writable_element, this, index) = std::move(value);
}

void Array::push_back(const Variant& value) {
    const void* const argument = &value;
    abi::api.array_push_back(this, &argument, nullptr, 1);
}

// Converts every element up front, so the result no longer depends on engine memory.
std::vector<std::string> texts_of(const PackedStringArray& strings) {
    std::vector<std::string> texts(strings.size());
    for (std::size_t index = 0; index < texts.size(); ++index) {
        texts[index] =
            element_at<const String>(abi::api.packed_string_array_operator_index_const, &strings, index).text();
    }
    return texts;
}

}  // namespace ithmoor::engine
