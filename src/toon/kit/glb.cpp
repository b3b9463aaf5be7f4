/*
 * Opens a binary glTF file and turns its accessors into floats. Opening splits the file into a
 * JSON document and a binary chunk; reading follows an accessor through its buffer view to a
 * layout, which is checked against the chunk before a value is loaded. The binary part is a span
 * into the caller's bytes, so these must outlive the object. Failures come back as results with a
 * message.
 */
#include "toon/kit/glb.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "base/numeric.h"

namespace ithmoor::toon::kit {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::string_view MAGIC = "glTF";
// Magic, version and total length, of four bytes each.
constexpr std::size_t FILE_HEADER_SIZE = 12;
// Length and type, of four bytes each. The length counts the content alone, without this header.
constexpr std::size_t CHUNK_HEADER_SIZE = 8;

enum class ComponentType : std::uint64_t { Byte = 5121, Short = 5123, Int = 5125, Float = 5126 };

/// Where an accessor's values lie in the binary chunk. The numbers are the file's own, and may be huge.
struct Layout {
    // Wide enough for the sum of two 64-bit offsets, which could wrap round in 64 bits.
    Int128 start = 0;
    std::optional<std::uint64_t> stride;  ///< None if the elements follow each other directly.
    std::uint64_t count = 0;
    std::size_t components = 0;
};

template <class T>
T load(const std::uint8_t* bytes) {
    // glTF stores its numbers in little-endian order, so the bytes can be copied as they are. The
    // copy also copes with values that are not aligned in memory.
    static_assert(std::endian::native == std::endian::little);
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// Takes one chunk off the front of `rest`, and gives its content.
Result<Bytes> take_chunk(Bytes& rest) {
    // The size test comes first, or the subtraction could wrap below zero. With 20 bytes left, a
    // content of up to 12 is accepted.
    if (rest.size() < CHUNK_HEADER_SIZE || load<std::uint32_t>(rest.data()) > rest.size() - CHUNK_HEADER_SIZE) {
        return fail("a chunk runs past the end of the file");
    }
    const Bytes content = rest.subspan(CHUNK_HEADER_SIZE, load<std::uint32_t>(rest.data()));
    rest = rest.subspan(CHUNK_HEADER_SIZE + content.size());
    return content;
}

std::optional<std::size_t> components_of(std::string_view type) {
    constexpr std::array<std::string_view, 4> TYPES{"SCALAR", "VEC2", "VEC3", "VEC4"};
    const auto found = std::find(TYPES.begin(), TYPES.end(), type);
    if (found == TYPES.end()) return std::nullopt;
    // The place in the list gives the number of components: VEC3 is at 2, hence 3. Matrix types
    // are not listed and give nothing.
    return found - TYPES.begin() + 1;
}

template <class Component>
Result<Glb::Values> gather(Bytes binary, const Layout& layout, bool normalised) {
    Glb::Values values{.components = layout.components};
    // Has to come before the bounds check, where a count of 0 less 1 would wrap round.
    if (layout.count == 0) return values;

    const std::size_t element_size = layout.components * sizeof(Component);
    // The last element needs its own size and not a whole stride: three VEC3 of floats at stride
    // 16 take 2 * 16 + 12 = 44 bytes.
    const std::uint64_t stride = layout.stride.value_or(element_size);
    // The count is bounded by itself too, or a stride of 0 could ask for any amount of memory.
    if (layout.count > binary.size() ||
        layout.start + Int128{stride} * (layout.count - 1) + element_size > binary.size()) {
        return fail("an accessor runs past the end of the binary chunk");
    }

    // A normalised byte of 255 becomes 1, and one of 51 becomes 0.2.
    const float divisor = normalised ? static_cast<float>(std::numeric_limits<Component>::max()) : 1;
    const std::uint8_t* first = binary.data() + static_cast<std::size_t>(layout.start);
    values.numbers.reserve(layout.count * layout.components);
    for (std::size_t element = 0; element < layout.count; ++element) {
        for (std::size_t offset = 0; offset < element_size; offset += sizeof(Component)) {
            values.numbers.push_back(static_cast<float>(load<Component>(first + element * stride + offset)) / divisor);
        }
    }
    return values;
}

}  // namespace

Result<Glb> Glb::open(Bytes file) {
    if (file.size() < FILE_HEADER_SIZE + CHUNK_HEADER_SIZE || !std::equal(MAGIC.begin(), MAGIC.end(), file.begin())) {
        return fail("not a GLB");
    }
    Bytes rest = file.subspan(FILE_HEADER_SIZE);
    // The format puts the JSON chunk first and the binary one second. Each call moves `rest` on,
    // so the order of the two calls matters.
    const Result<Bytes> text = take_chunk(rest);
    if (!text) return error_of(text);
    Result<Json> document = Json::parse(*text);
    if (!document) return error_of(document);
    const Result<Bytes> binary = take_chunk(rest);
    if (!binary) return error_of(binary);

    Glb glb;
    glb.document_ = *std::move(document);
    glb.binary_ = *binary;
    return glb;
}

Result<Glb::Values> Glb::read(std::uint64_t accessor) const {
    const Json::View fields = root()["accessors"][accessor];
    const auto view_index = fields["bufferView"].natural();
    if (!view_index) return fail("view");
    const std::string_view type = fields["type"].text().value_or("");
    const auto components = components_of(type);
    if (!components) return fail("accessor type {}", type);
    const auto count = fields["count"].natural();
    if (!count) return fail("count");
    const auto component_type = fields["componentType"].natural();
    if (!component_type) return fail("ctype");

    const Json::View view = root()["bufferViews"][*view_index];
    // Absent offsets count as 0. An absent stride stays empty, and `gather` then takes the
    // elements as tightly packed.
    const Layout layout{
        .start = Int128{view["byteOffset"].natural().value_or(0)} + fields["byteOffset"].natural().value_or(0),
        .stride = view["byteStride"].natural(),
        .count = *count,
        .components = *components,
    };
    const bool normalised = fields["normalized"].boolean().value_or(false);
    // The enum's underlying type holds any number the file may give; one without a case leaves the
    // switch and fails below.
    switch (ComponentType{*component_type}) {
        case ComponentType::Byte: return gather<std::uint8_t>(binary_, layout, normalised);
        case ComponentType::Short: return gather<std::uint16_t>(binary_, layout, normalised);
        case ComponentType::Int: return gather<std::uint32_t>(binary_, layout, false);
        case ComponentType::Float: return gather<float>(binary_, layout, false);
    }
    return fail("component type {}", *component_type);
}

}  // namespace ithmoor::toon::kit
