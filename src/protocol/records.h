#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/character.h"
#include "protocol/enums.h"
#include "protocol/geometry.h"
#include "protocol/schema.h"

// What the world's messages carry. Lengths are centimetres and a lone `y` is a height; a heading has 65,536 steps to
// the turn; colours are 0xRRGGBB. An `id` names an entity or an item, a `character` a character of some account.

namespace ithmoor::protocol {

/// An entity as it comes into view.
struct EntitySnapshot {
    std::uint32_t id = 0;
    EntityKind kind{};
    std::optional<std::uint32_t> unused;
    std::string name;
    Pos pos;
    std::int32_t y = 0;
    std::uint16_t heading = 0;
    Appearance look;
    std::optional<std::string> role;  ///< For a creature, its type.
    std::optional<std::string> pose;  ///< "down" marks an entity that is down.
    std::uint8_t health = 0;
    Notoriety notoriety{};
    bool war = false;
    static auto fields(auto& self) {
        return std::tie(self.id, self.kind, self.unused, self.name, self.pos, self.y, self.heading, self.look,
                        self.role, self.pose, self.health, self.notoriety, self.war);
    }
};

/// How an entity in view has moved since its previous position.
struct EntityStep {
    std::uint32_t id = 0;
    std::int32_t dx = 0;
    std::int32_t dz = 0;
    std::uint8_t heading = 0;  ///< The high byte of a full heading.
    std::int32_t y = 0;        ///< Absolute, unlike dx and dz.
    static auto fields(auto& self) { return std::tie(self.id, self.dx, self.dz, self.heading, self.y); }
};

/// An item in the inventory, a container, a bag, storage or a trade.
struct ItemView {
    std::uint32_t id = 0;
    ItemKind kind{};
    std::uint32_t amount = 0;
    std::uint32_t color = 0;
    std::optional<EquipSlot> worn;
    bool newbie = false;
    static auto fields(auto& self) {
        return std::tie(self.id, self.kind, self.amount, self.color, self.worn, self.newbie);
    }
};

/// Marks a ground item as the bag of a defeated character.
struct BagMark {
    std::uint32_t owner_id = 0;
    std::string owner;
    static auto fields(auto& self) { return std::tie(self.owner_id, self.owner); }
};

struct GroundItem {
    std::uint32_t id = 0;
    ItemKind kind{};
    std::uint32_t amount = 0;
    std::uint32_t color = 0;
    Pos pos;
    std::uint32_t decays_in_s = 0;
    std::optional<BagMark> bag;
    static auto fields(auto& self) {
        return std::tie(self.id, self.kind, self.amount, self.color, self.pos, self.decays_in_s, self.bag);
    }
};

/// What a vendor sells.
struct VendorOffer {
    ItemKind kind{};
    std::uint32_t price = 0;
    std::uint32_t color = 0;
    static auto fields(auto& self) { return std::tie(self.kind, self.price, self.color); }
};

/// What a vendor buys.
struct VendorWant {
    ItemKind kind{};
    std::uint32_t price = 0;
    static auto fields(auto& self) { return std::tie(self.kind, self.price); }
};

struct TradeSide {
    std::vector<ItemView> items;
    std::uint32_t coins = 0;
    bool accepted = false;
    static auto fields(auto& self) { return std::tie(self.items, self.coins, self.accepted); }
};

/// A character whom a downed player may report.
struct Reportable {
    std::uint32_t character = 0;
    std::string name;
    bool reported = false;
    static auto fields(auto& self) { return std::tie(self.character, self.name, self.reported); }
};

struct PartyMember {
    std::uint32_t id = 0;
    std::uint32_t character = 0;
    std::string name;
    static auto fields(auto& self) { return std::tie(self.id, self.character, self.name); }
};

struct Friend {
    std::uint32_t character = 0;
    std::string name;
    bool online = false;
    bool mutual = false;
    std::string place;
    static auto fields(auto& self) { return std::tie(self.character, self.name, self.online, self.mutual, self.place); }
};

struct Ignored {
    std::uint32_t character = 0;
    std::string name;
    static auto fields(auto& self) { return std::tie(self.character, self.name); }
};

struct SkillView {
    SkillKind skill{};
    std::uint16_t tenths = 0;
    SkillLock lock{};
    static auto fields(auto& self) { return std::tie(self.skill, self.tenths, self.lock); }
};

struct CombatTargetCases {
    struct Entity {
        std::uint32_t id = 0;
        static auto fields(auto& self) { return std::tie(self.id); }
    };

    struct Ground {
        Pos pos;
        static auto fields(auto& self) { return std::tie(self.pos); }
    };

    using Any = OneOf<Entity, Ground>;
};

/// What a combat action is aimed at.
struct CombatTarget : CombatTargetCases, CombatTargetCases::Any {
    using Any::Any;
    static constexpr std::string_view TYPE_NAME = "CombatTarget";
};

struct CreatureActCases {
    /// The warning before an attack.
    struct Tell {
        std::uint32_t target = 0;
        Pos aim;
        std::uint32_t ms = 0;
        static auto fields(auto& self) { return std::tie(self.target, self.aim, self.ms); }
    };

    struct Lunge {
        Pos to;
        std::uint32_t ms = 0;
        static auto fields(auto& self) { return std::tie(self.to, self.ms); }
    };

    struct Stagger : NoFields {};

    struct Dissolve {
        Pos pos;
        bool defeated = false;
        static auto fields(auto& self) { return std::tie(self.pos, self.defeated); }
    };

    using Any = OneOf<Tell, Lunge, Stagger, Dissolve>;
};

/// What a creature does.
struct CreatureAct : CreatureActCases, CreatureActCases::Any {
    using Any::Any;
    static constexpr std::string_view TYPE_NAME = "CreatureAct";

    /// The name of the case, as scripts see it.
    [[nodiscard]] std::string_view name() const {
        constexpr std::array<std::string_view, std::variant_size_v<Variant>> NAMES{"Tell", "Lunge", "Stagger",
                                                                                   "Dissolve"};
        return NAMES[index()];
    }
};

}  // namespace ithmoor::protocol
