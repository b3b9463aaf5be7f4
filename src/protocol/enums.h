/*
 * Fixes the closed vocabularies that the protocol's messages and records share, and derives one of
 * them from another. Each list goes through the same macro, so a field such as `ItemView::kind`
 * holds a typed value while texts such as those in login.cpp get its spelling through `name_of`.
 * `group` is the only logic: it sorts a skill into its group purely by where the skill stands in
 * its list, so that list's order carries meaning twice.
 */
#pragma once

#include "base/named_enum.h"

// A value's position is its number on the wire and its spelling is the text that scripts see: neither may change.

namespace ithmoor::protocol {

// Counted from zero, an insertion anywhere but at the end shifts every later code. A name belongs
// to its own list only: `Interrupted` is 46 here, 7 in `NoticeCode` and 4 in `TradeEnd`, so
// numbers must not be carried from one enum to another.
ITHMOOR_NAMED_ENUM(ErrorCode, ProtocolMismatch, BadMessage, HelloExpected, ServerFull, RateLimited, Unauthorized,
                   SessionReplaced, NotAllowed, Busy, NotFound, NameTaken, InvalidName, InvalidAppearance,
                   InviteRequired, InviteInvalid, TooLong, Empty, TooFar, NoFunds, Internal, NoSight, Protected,
                   Cooldown, Resident, Downed, Recovering, NoBandage, NoRoom, Wanted, Hurt, NotNeeded, Criminal,
                   Channeling, Trading, AtWar, Arrested, TooHeavy, StorageFull, WithdrawOnly, NeedsWar, NoTarget,
                   NoStamina, NoFocus, CharacterLimit, InvalidTarget, Moving, Interrupted, StaleRequest,
                   CharacterOnline, CharacterBusy, WrongName, InvalidSkills, ListFull, AlreadyListed, YoungTarget,
                   YoungSelf, YoungBag, Locked, InCombat, DoorBlocked);

ITHMOOR_NAMED_ENUM(NoticeCode, YardWarning, NowCriminal, NowMurderer, NoLongerMurderer, HelpedUp, YouHelpedUp, Treated,
                   Interrupted, RecoveryEnded, ReportsSent, AtHospital, StolenBack, StolenStored, YoungEndedPlayed,
                   YoungEndedSkill, YoungEndedRenounced);

ITHMOOR_NAMED_ENUM(EntityKind, Player, Npc, Creature);
ITHMOOR_NAMED_ENUM(Notoriety, Innocent, Criminal, Murderer);
ITHMOOR_NAMED_ENUM(Stance, Stand, Sit, Crouch);
ITHMOOR_NAMED_ENUM(ChatChannel, Say, Global);
ITHMOOR_NAMED_ENUM(SocialNote, FriendOnline, FriendOffline, AddedYou);

ITHMOOR_NAMED_ENUM(ItemKind, Cap, Beanie, WorkJacket, Hoodie, TShirt, Coat, WorkGloves, CargoPants, Jeans, Shorts,
                   WorkBoots, Sneakers, Backpack, Satchel, Bandage, DefeatBag);
// No entry stands for "not worn", since zero already means `Head`. `ItemView::worn` is an empty
// optional in that case.
ITHMOOR_NAMED_ENUM(EquipSlot, Head, Torso, Hands, Legs, Feet, Back, Held);
ITHMOOR_NAMED_ENUM(TradeEnd, Completed, CancelledByYou, CancelledByThem, Away, Interrupted, Left);

ITHMOOR_NAMED_ENUM(CombatKind, Shove, StormLash, EmberBolt, Mend, Guard, Disrupt, FlameCircle);
ITHMOOR_NAMED_ENUM(AbilityKind, MakeSpace, StaticPulse);
ITHMOOR_NAMED_ENUM(ActionPhase, Queued, Started, Resolved, Cancelled, Refused);
ITHMOOR_NAMED_ENUM(ChannelKind, HelpUp, Treat);
ITHMOOR_NAMED_ENUM(Weapon, Fist, Blade, Ranged, Beast, Spell);

/// North is toward smaller y, East toward larger x.
ITHMOOR_NAMED_ENUM(Side, North, East, South, West);
ITHMOOR_NAMED_ENUM(ObstacleKind, Wall, Water, Prop);
ITHMOOR_NAMED_ENUM(AreaKind, Protected, Patrolled, Contested);
ITHMOOR_NAMED_ENUM(SurfaceKind, Road, Sidewalk, Plaza, Lawn, Yard, Cobble, Flagstone, DirtRoad, ForestFloor, Rock,
                   Shore, Dock, Field);
ITHMOOR_NAMED_ENUM(PropKind, Tree, Bench, Crate, Barrel, Shelf, Counter, Table, Bed, Forge, Anvil, Loom, SawBench,
                   Stall, Well, MarketCross, CriersStone, NoticeBoard, StandingStone, BoundaryStone, OreVein, HerbPatch,
                   Lantern, Torch, Hearth, Chest, Trough, LogPile, Post, StableStall, FireRing, Fountain, Brazier,
                   Gravestone, Tomb, Pillar, Throne, Vat, TrainingDummy, ArcheryButt, MillWheel, Ship, NetRack,
                   DockCrane, HayBale, Hedge);

/// Declared group by group.
ITHMOOR_NAMED_ENUM(SkillKind, Mining, Lumberjacking, Fishing, Blacksmithy, Tailoring, Carpentry, BowcraftFletching,
                   Tinkering, Alchemy, Inscription, Cooking, Cartography, ArmsLore, ItemIdentification,
                   TasteIdentification, Camping, Wayfaring, Wrestling, Swordsmanship, MaceFighting, Fencing, Archery,
                   Tactics, Parrying, Anatomy, Healing, Magery, Meditation, EvaluatingIntelligence, ResistingSpells,
                   Hiding, Stealth, Snooping, Stealing, AnimalTaming, AnimalLore, Veterinary, Musicianship, Provocation,
                   Peacemaking, Discordance);
// In the order in which the groups' skills follow one another in `SkillKind`. `Stealth` is also
// the name of a single skill there, which is a different type and number.
ITHMOOR_NAMED_ENUM(SkillGroup, Gathering, Crafting, Supporting, Combat, Magic, Stealth, Animals, Bards);
ITHMOOR_NAMED_ENUM(SkillLock, Raise, Hold, Lower);
ITHMOOR_NAMED_ENUM(SkillNote, Gained, Lost, PausedAtCap, PausedCeiling);

// Each group is one unbroken run of `SkillKind`, so testing the last skill of each run in
// ascending order is enough. `Anatomy`, at 24, is past `Fishing` (2), `Cartography` (11) and
// `Wayfaring` (16) but not past `Healing` (25), which makes it `Combat`. Reordering the tests
// would let a later bound swallow earlier groups.
[[nodiscard]] constexpr SkillGroup group(SkillKind skill) {
    if (skill <= SkillKind::Fishing) return SkillGroup::Gathering;
    if (skill <= SkillKind::Cartography) return SkillGroup::Crafting;
    if (skill <= SkillKind::Wayfaring) return SkillGroup::Supporting;
    if (skill <= SkillKind::Healing) return SkillGroup::Combat;
    if (skill <= SkillKind::ResistingSpells) return SkillGroup::Magic;
    if (skill <= SkillKind::Stealing) return SkillGroup::Stealth;
    if (skill <= SkillKind::Veterinary) return SkillGroup::Animals;
    // Whatever lies beyond `Veterinary` (36) lands here, including a skill added at the end of the
    // list, whatever its nature. A new skill of another group therefore needs its own test above.
    return SkillGroup::Bards;
}

}  // namespace ithmoor::protocol
