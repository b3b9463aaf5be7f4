#pragma once

#include <string>

#include "toon/dress/figure.h"

namespace ithmoor::toon {

/// A look with the settings of the moment at which it was asked for. Whenever and wherever its figures are dressed,
/// they are the ones that its key stands for.
class Order {
public:
    Order(Look look, Settings settings);

    /// What its figures are cached under: the look's text and then the settings, as in `Look { ... }#d1l1`.
    [[nodiscard]] const std::string& key() const { return key_; }

    [[nodiscard]] Figure dress(Level level) const { return figure(look_, {level, settings_}); }

private:
    Look look_;
    Settings settings_;
    std::string key_;
};

}  // namespace ithmoor::toon
