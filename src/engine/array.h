#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.h"

namespace ithmoor::engine {

namespace detail {

std::size_t size_of(Type type, const void* sequence);
void resize(Type type, void* sequence, std::size_t size);

}  // namespace detail

/// An untyped array. Copies share one array. An index out of range is a fault.
class Array : public Opaque<Type::Array> {
public:
    using Opaque::Opaque;
    Array() = default;

    [[nodiscard]] static Array of(std::initializer_list<Variant> elements);

    /// One element for each item of a container: `Array::from(layout.doors, door_dictionary)`.
    template <class Items, class Convert>
    [[nodiscard]] static Array from(const Items& items, Convert convert) {
        Array array;
        array.resize(std::size(items));
        std::size_t index = 0;
        for (const auto& item : items) array.set(index++, convert(item));
        return array;
    }

    [[nodiscard]] std::size_t size() const { return detail::size_of(TYPE, this); }

    /// New elements are nil.
    void resize(std::size_t size) { detail::resize(TYPE, this, size); }

    /// A copy of the element: reading an object's text form runs a script, which may change the array.
    [[nodiscard]] Variant operator[](std::size_t index) const;

    void set(std::size_t index, Variant value);
    void push_back(const Variant& value);
};

/// Contiguous elements of one type. Copies share them until one is written to.
template <Type ARRAY_TYPE, class Element>
class PackedArray : public Opaque<ARRAY_TYPE, 2> {
public:
    using Opaque<ARRAY_TYPE, 2>::Opaque;
    PackedArray() = default;

    explicit PackedArray(std::span<const Element> elements) {
        std::copy(elements.begin(), elements.end(), resize(elements.size()).begin());
    }

    /// One element for each item of a container, converted straight into the engine's memory.
    template <class Items, class Convert>
    [[nodiscard]] static PackedArray from(const Items& items, Convert convert) {
        PackedArray array;
        std::transform(std::begin(items), std::end(items), array.resize(std::size(items)).begin(), convert);
        return array;
    }

    [[nodiscard]] std::size_t size() const { return detail::size_of(ARRAY_TYPE, this); }

    /// Returns all elements, to be written before the array is copied or resized again. New numbers hold anything.
    std::span<Element> resize(std::size_t size) {
        detail::resize(ARRAY_TYPE, this, size);
        if (size == 0) return {};
        return {static_cast<Element*>(abi::api.of(ARRAY_TYPE).writable_element(this, 0)), size};
    }
};

using PackedInt32Array = PackedArray<Type::PackedInt32Array, std::int32_t>;
using PackedFloat32Array = PackedArray<Type::PackedFloat32Array, float>;
using PackedStringArray = PackedArray<Type::PackedStringArray, String>;
using PackedVector2Array = PackedArray<Type::PackedVector2Array, Vector2>;
using PackedVector3Array = PackedArray<Type::PackedVector3Array, Vector3>;
using PackedColorArray = PackedArray<Type::PackedColorArray, Color>;

[[nodiscard]] std::vector<std::string> texts_of(const PackedStringArray& strings);

}  // namespace ithmoor::engine
