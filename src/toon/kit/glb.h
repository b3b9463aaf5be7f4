#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"

namespace ithmoor::toon::kit {

/// A place in a JSON document. Any path can be followed: what is missing reads as null, and so does all below it.
class JsonView {
public:
    explicit JsonView(const nlohmann::json* value = nullptr) : value_(value) {}

    [[nodiscard]] JsonView operator[](std::string_view key) const;
    [[nodiscard]] JsonView operator[](std::uint64_t index) const;

    // Each of these gives nothing for a value of another type.
    [[nodiscard]] std::optional<std::vector<JsonView>> elements() const;
    [[nodiscard]] std::optional<std::string_view> text() const;
    [[nodiscard]] std::optional<bool> boolean() const;
    [[nodiscard]] std::optional<double> number() const;
    /// Written without a fraction: 1.0 is none. One that is too large for the type wraps.
    [[nodiscard]] std::optional<std::int64_t> integer() const;
    /// An integer that is not negative.
    [[nodiscard]] std::optional<std::uint64_t> natural() const;

private:
    const nlohmann::json* value_;
};

/// A binary glTF file: a JSON document, and the bytes that its accessors describe. Borrows the file.
class Glb {
public:
    struct Values {
        std::vector<float> numbers;  ///< Element by element, component by component.
        std::size_t components = 0;  ///< Of each element.
    };

    [[nodiscard]] static Result<Glb> open(std::span<const std::uint8_t> file);

    [[nodiscard]] JsonView root() const { return JsonView(document_.get()); }

    /// All the values of an accessor. Normalised bytes and shorts come as fractions of their maximum.
    [[nodiscard]] Result<Values> read(std::uint64_t accessor) const;

private:
    std::shared_ptr<const nlohmann::json> document_;
    std::span<const std::uint8_t> binary_;
};

}  // namespace ithmoor::toon::kit
