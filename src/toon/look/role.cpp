/*
 * Finds a role in free text by looking for keywords anywhere in its lowercased form, row by row,
 * and returns None if nothing matches. Because parts of words count, the order of the rows
 * matters: "soldier" contains "old", yet the guard's row comes before the elder's.
 */
#include "toon/look/role.h"

#include <array>
#include <string>

#include "base/text.h"

namespace ithmoor::toon {
namespace {

struct RoleKeywords {
    Role role;
    std::array<std::string_view, 7> keywords;
};

/// The first row with a match decides.
constexpr RoleKeywords ROLES[] = {
    {Role::Guard, {"officer", "guard", "watch", "police", "soldier", "knight"}},
    {Role::Worker, {"mechanic", "smith", "factory", "scrap", "forge", "miner"}},
    {Role::Clerk, {"bank", "clerk", "treasur"}},
    {Role::Trader, {"grocer", "vendor", "merchant", "dealer", "baker", "shop", "market"}},
    {Role::Crier, {"crier", "driver", "herald"}},
    {Role::Healer, {"nurse", "healer", "doctor", "cleric", "priest"}},
    {Role::Mage, {"mage", "wizard", "witch", "alchem"}},
    {Role::Courier, {"courier", "student", "messenger"}},
    {Role::Elder, {"retiree", "elder", "old"}},
};

}  // namespace

Role parse_role(std::string_view text) {
    const std::string lowered = ascii_lower(text);
    for (const auto& [role, keywords] : ROLES) {
        for (const std::string_view keyword : keywords) {
            // Rows with fewer than seven keywords are padded with empty ones. An empty string is
            // found in every text, so without this test the first row would always win.
            if (!keyword.empty() && lowered.find(keyword) != std::string::npos) return role;
        }
    }
    return Role::None;
}

}  // namespace ithmoor::toon
