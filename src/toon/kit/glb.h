#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/result.h"
#include "toon/kit/json.h"

namespace ithmoor::toon::kit {

/// A binary glTF file: a JSON document, and the bytes that its accessors describe. Borrows the file.
class Glb {
public:
    struct Values {
        std::vector<float> numbers;  ///< Element by element, component by component.
        std::size_t components = 0;  ///< Of each element.
    };

    [[nodiscard]] static Result<Glb> open(std::span<const std::uint8_t> file);

    [[nodiscard]] Json::View root() const { return document_.root(); }

    /// All the values of an accessor. Normalised bytes and shorts come as fractions of their maximum.
    [[nodiscard]] Result<Values> read(std::uint64_t accessor) const;

private:
    Json document_;
    std::span<const std::uint8_t> binary_;
};

}  // namespace ithmoor::toon::kit
