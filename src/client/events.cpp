/*
 * Turns the server's messages into named events with dictionaries that scripts can read. `event`
 * visits the message, its type picks an `of`, and that gives either a name with data or none where
 * scripts are told nothing. The small helpers build the nested dictionaries, so inventories,
 * containers, bags, storage and trades describe an item alike. No state is kept: a row depends on
 * its message alone, except for a pong, which also needs a measured time.
 */
#include "client/events.h"

#include <functional>
#include <utility>
#include <variant>

#include "world/items.h"

namespace ithmoor::client::bridge {
namespace {

using namespace protocol;
using Map = Val::Map;
namespace items = world::items;

// A key added here appears in every list of carried or stored items at once. `weight_g` is worked
// out from the kind and the whole amount, so scripts must not multiply it by `amount` again.
Map item(const ItemView& view) {
    return {{"id", view.id},
            {"kind", view.kind},
            {"amount", view.amount},
            {"color", Val::Color{view.color}},
            {"worn", view.worn},
            {"newbie", view.newbie},
            {"weight_g", items::stack_weight_g(view.kind, view.amount)},
            {"stack_limit", items::stack_limit(view.kind)}};
}

// Lying items have keys of their own, a place and the seconds until they decay, and neither `worn`
// nor `newbie`. The two owner keys are in the dictionary for plain items too, so `is_bag` is what
// scripts must test, not whether a key is there.
Map ground_item(const GroundItem& lying) {
    return {{"id", lying.id},
            {"kind", lying.kind},
            {"amount", lying.amount},
            {"color", Val::Color{lying.color}},
            {"pos", lying.pos},
            {"decays_in_s", lying.decays_in_s},
            {"is_bag", lying.bag.has_value()},
            {"bag_owner", lying.bag ? lying.bag->owner : ""},
            {"bag_owner_id", lying.bag ? std::optional(lying.bag->owner_id) : std::nullopt},
            {"weight_g", items::stack_weight_g(lying.kind, lying.amount)},
            {"stack_limit", items::stack_limit(lying.kind)}};
}

// Both sides of a trade pass through here, which gives `mine` and `theirs` the same keys.
Map trade_side(const TradeSide& side) {
    return {{"items", list_of(side.items, item)}, {"coins", side.coins}, {"accepted", side.accepted}};
}

// The key that is there tells the kind of target: `pos` for a place on the ground, `id` for an
// entity. `std::get` throws on anything else, so a further kind of target would need its own
// branch above it.
Map combat_target(const CombatTarget& target) {
    if (const auto* ground = target.as<CombatTarget::Ground>()) return {{"pos", ground->pos}};
    return {{"id", std::get<CombatTarget::Entity>(target).id}};
}

// clang-format off
Map offer(const VendorOffer& r)     { return {{"kind", r.kind}, {"price", r.price}, {"color", Val::Color{r.color}}}; }
Map want(const VendorWant& r)       { return {{"kind", r.kind}, {"price", r.price}}; }
Map reportable(const Reportable& r) { return {{"character", r.character}, {"name", r.name}, {"reported", r.reported}}; }
Map skill(const SkillView& r)       { return {{"skill", r.skill}, {"tenths", r.tenths}, {"lock", r.lock}}; }
Map member(const PartyMember& r)    { return {{"id", r.id}, {"character", r.character}, {"name", r.name}}; }
Map ignored(const Ignored& r)       { return {{"character", r.character}, {"name", r.name}}; }
// A friend is added by name but removed by number: `friend_add` takes a `name` and `friend_remove`
// a `character`, and this row holds both.
Map friend_entry(const Friend& r)   { return {{"character", r.character}, {"name", r.name}, {"online", r.online},
                                              {"mutual", r.mutual}, {"place", r.place}}; }
// clang-format on

Map joined(Map first, const Map& second) {
    // Entries are appended as they are and keys are not compared, so the two maps must not share
    // one. `first` is the function's own copy, so a caller's map is not changed.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Gives a map of one entry or of none, so that joining it leaves the key out altogether when there
// is no position.
Map if_present(std::string_view key, std::optional<Pos> pos) { return pos ? Map{{key, *pos}} : Map{}; }

using Msg = ServerMsg;
using Row = std::optional<ServerEvent>;

// Wraps the event in the optional that `of` returns, so that the rows below need only a name and
// their data.
Row row(std::string_view kind, Map data) { return ServerEvent{kind, std::move(data)}; }

// One row for each message, in wire order: a new message does not compile until it has one.
// clang-format off
Row of(const Msg::Welcome& m)         { return row("character", {{"id", m.you}, {"character_id", m.character.id},
                                            {"name", m.character.name}, {"coins", m.character.coins}}); }
// Gives no event, so a caller that has to act on a tick must read the message itself.
Row of(const Msg::Tick&)              { return std::nullopt; }
Row of(const Msg::Correction&)        { return std::nullopt; }
// None here: the row comes from `pong_event`, whose caller supplies the round-trip time.
Row of(const Msg::Pong&)              { return std::nullopt; }
Row of(const Msg::Chat& m)            { return row("chat", {{"channel", m.channel}, {"from", m.from}, {"name", m.name},
                                            {"text", m.text}}); }
Row of(const Msg::ChatRejected& m)    { return row("chat_rejected", {{"code", m.code}}); }
Row of(const Msg::Look&)              { return std::nullopt; }
Row of(const Msg::Inventory& m)       { return row("inventory", {{"items", list_of(m.items, item)}}); }
Row of(const Msg::Container& m)       { return row("container", {{"prop", m.prop},
                                            {"items", list_of(m.items, item)}}); }
// `added` holds full rows, while the entries of `gone` are passed through unchanged by
// `std::identity`.
Row of(const Msg::Ground& m)          { return row("ground", {{"all", m.all}, {"added", list_of(m.added, ground_item)},
                                            {"gone", list_of(m.gone, std::identity())}}); }
Row of(const Msg::Refused& m)         { return row("refused", {{"code", m.code}}); }
Row of(const Msg::Speech& m)          { return row("speech", {{"from", m.from}, {"name", m.name}, {"line", m.line},
                                            {"to", m.to}}); }
Row of(const Msg::Pose& m)            { return row("pose", {{"id", m.id}, {"pose", m.pose}}); }
Row of(const Msg::Placement&)         { return std::nullopt; }
Row of(const Msg::Vitals& m)          { return row("vitals", {{"stamina", m.stamina}, {"focus", m.focus}}); }
Row of(const Msg::AbilityWindup& m)   { return row("ability_windup", {{"id", m.id}, {"target", m.target},
                                            {"ability", m.ability}, {"ms", m.ms}}); }
// `pushed` is there either way, and `pos` is added only when it is true: the row has five keys
// after a push and four without one.
Row of(const Msg::AbilityImpact& m)   { return row("ability_impact", joined({{"ability", m.ability}, {"from", m.from},
                                            {"to", m.to}, {"pushed", m.pushed.has_value()}},
                                            if_present("pos", m.pushed))); }
Row of(const Msg::AbilityCooldown& m) { return row("ability_cooldown", {{"ability", m.ability}, {"ms", m.ms}}); }
Row of(const Msg::Slowed& m)          { return row("slowed", {{"ms", m.ms}}); }
// The two lists have different rows: an entry of `sells` has a `color`, one of `buys` has only its
// kind and price.
Row of(const Msg::Vendor& m)          { return row("vendor", {{"npc", m.npc}, {"sells", list_of(m.sells, offer)},
                                            {"buys", list_of(m.buys, want)}}); }
Row of(const Msg::Coins& m)           { return row("coins", {{"coins", m.coins}}); }
Row of(const Msg::Restarting& m)      { return row("restarting", {{"in_s", m.in_s}}); }
Row of(const Msg::Error& m)           { return row("error", {{"code", m.code}}); }
Row of(const Msg::Condition& m)       { return row("condition", {{"id", m.id}, {"health", m.health},
                                            {"notoriety", m.notoriety}, {"war", m.war}}); }
Row of(const Msg::Attack& m)          { return row("attack", {{"id", m.id}, {"target", m.target},
                                            {"ranged", m.ranged}}); }
Row of(const Msg::Hit& m)             { return row("hit", {{"from", m.from}, {"to", m.to}, {"damage", m.damage},
                                            {"ranged", m.ranged}, {"weapon", m.weapon}, {"blocked", m.blocked}}); }
Row of(const Msg::Channel& m)         { return row("channel", {{"kind", m.kind}, {"ms", m.ms}}); }
Row of(const Msg::Downed& m)          { return row("downed", {{"by", m.by}, {"ends_in_s", m.ends_in_s},
                                            {"reports", list_of(m.reports, reportable)}}); }
// `bag` is present even without a bag and then holds a default position, which looks like any
// other place. Scripts must look at `has_bag` first. `ability_impact` does it the other way and
// leaves its position out.
Row of(const Msg::Woke& m)            { return row("woke", {{"by", m.by}, {"has_bag", m.bag.has_value()},
                                            {"bag", m.bag.value_or(Pos{})},
                                            {"bag_expires_in_s", m.bag_expires_in_s}}); }
Row of(const Msg::Arrested& m)        { return row("arrested", {{"fine", m.fine}, {"returned", m.returned},
                                            {"lost_items", m.lost_items}, {"lost_coins", m.lost_coins},
                                            {"red", m.red}}); }
Row of(const Msg::Standing& m)        { return row("standing", {{"gray_in_s", m.gray_in_s},
                                            {"recovery_in_s", m.recovery_in_s}, {"counts", m.counts}}); }
Row of(const Msg::Bag& m)             { return row("bag", {{"bag", m.bag}, {"owner", m.owner},
                                            {"items", list_of(m.items, item)}, {"coins", m.coins},
                                            {"expires_in_s", m.expires_in_s}}); }
Row of(const Msg::Storage& m)         { return row("storage", {{"items", list_of(m.items, item)}, {"coins", m.coins},
                                            {"slots", m.slots}}); }
Row of(const Msg::Notice& m)          { return row("notice", {{"code", m.code}, {"who", m.who}, {"n", m.n}}); }
Row of(const Msg::Trade& m)           { return row("trade", {{"with", m.with}, {"with_id", m.with_id},
                                            {"mine", trade_side(m.mine)}, {"theirs", trade_side(m.theirs)}}); }
Row of(const Msg::TradeEnded& m)      { return row("trade_ended", {{"end", m.end}, {"with", m.with}}); }
// The details of the act are laid flat beside `id` and `act`, so a tell reads as id, act, target,
// aim and ms. No detail may therefore be called `id` or `act`.
Row of(const Msg::Creature& m)        { return row("creature", joined({{"id", m.id}, {"act", Val::Name{m.act.name()}}},
                                            act_details(m.act))); }
Row of(const Msg::Skills& m)          { return row("skills", {{"skills", list_of(m.skills, skill)}}); }
Row of(const Msg::SkillNote& m)       { return row("skill_note", {{"skill", m.skill}, {"note", m.note},
                                            {"tenths", m.tenths}, {"now", m.now}}); }
Row of(const Msg::ActionUpdate& m)    { return row("action_update", {{"request", m.request}, {"ability", m.ability},
                                            {"target", combat_target(m.target)}, {"phase", m.phase}, {"ms", m.ms},
                                            {"gcd_ms", m.gcd_ms}, {"cooldown_ms", m.cooldown_ms},
                                            {"error", m.error}}); }
// The row's own `id` and that of an entity target would clash if laid flat, so the target keeps a
// dictionary of its own, as in `action_update`.
Row of(const Msg::CombatCast& m)      { return row("combat_cast", {{"id", m.id}, {"ability", m.ability},
                                            {"target", combat_target(m.target)}, {"ms", m.ms}}); }
Row of(const Msg::CombatEnd& m)       { return row("combat_end", {{"id", m.id}, {"ability", m.ability},
                                            {"phase", m.phase}}); }
Row of(const Msg::Guarded& m)         { return row("guarded", {{"id", m.id}, {"ms", m.ms}}); }
Row of(const Msg::PartyInvite& m)     { return row("party_invite", {{"from", m.from}, {"name", m.name}}); }
Row of(const Msg::Party& m)           { return row("party", {{"members", list_of(m.members, member)}}); }
// Friends and ignored characters need separate helpers: only friends come with `online`, `mutual`
// and `place`.
Row of(const Msg::Social& m)          { return row("social", {{"friends", list_of(m.friends, friend_entry)},
                                            {"ignored", list_of(m.ignored, ignored)}}); }
Row of(const Msg::SocialNotice& m)    { return row("social_notice", {{"note", m.note}, {"character", m.character},
                                            {"name", m.name}}); }
Row of(const Msg::Young& m)           { return row("young", {{"id", m.id}, {"young", m.young},
                                            {"played_min", m.played_min}}); }
Row of(const Msg::Door& m)            { return row("door", {{"door", m.door}, {"open", m.open}}); }

// `act_details` picks one of these overloads by the type of the act, so a new act does not compile
// until it has one.
Map details(const CreatureAct::Tell& a)     { return {{"target", a.target}, {"aim", a.aim}, {"ms", a.ms}}; }
Map details(const CreatureAct::Lunge& a)    { return {{"to", a.to}, {"ms", a.ms}}; }
// An act without details still needs its overload; scripts then get `id` and `act` alone.
Map details(const CreatureAct::Stagger&)    { return {}; }
Map details(const CreatureAct::Dissolve& a) { return {{"pos", a.pos}, {"defeated", a.defeated}}; }
// clang-format on

}  // namespace

// The lambda finds only the overloads declared above it, because `of` lives in this namespace and
// the messages in another. A new `of` belongs before this function.
std::optional<ServerEvent> event(const ServerMsg& message) {
    return std::visit([](const auto& one) { return of(one); }, message);
}

// The caller measures `rtt_ms`; the tick and the server's time are passed on from the message as
// they came.
ServerEvent pong_event(const ServerMsg::Pong& pong, double rtt_ms) {
    return {"pong", {{"rtt_ms", rtt_ms}, {"tick", pong.tick}, {"server_time_ms", pong.server_time_ms}}};
}

// The `creature` row above calls this before it is defined, so it has to stay declared ahead of
// the rows.
Val::Map act_details(const CreatureAct& act) {
    return std::visit([](const auto& one) { return details(one); }, act);
}

}  // namespace ithmoor::client::bridge
