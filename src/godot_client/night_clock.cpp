/*
 * Hands the functions of `world::lighting` to scripts as they are, with no state or conversion of
 * its own.
 */
#include "godot_client/night_clock.h"

#include "world/lighting.h"

namespace ithmoor::godot_client {

namespace lighting = world::lighting;

// The names in braces follow the order of each function's parameters. `lamp_on_phase` takes a
// phase in place of the hour, so a script can call `lamp_phase` once and use the result for many
// lamps.
void NightClock::bind(engine::Binder<NightClock> clock) {
    clock.method<&lighting::hash01>("hash01", {"a", "b"});
    clock.method<&lighting::lamp_stagger>("lamp_stagger", {"x_cm", "z_cm"});
    clock.method<&lighting::lamp_phase>("lamp_phase", {"hour"});
    clock.method<&lighting::lamp_on>("lamp_on", {"hour", "stagger"});
    clock.method<&lighting::lamp_on_phase>("lamp_on_phase", {"phase", "stagger"});
    clock.method<&lighting::window_share>("window_share", {"hour"});
    clock.method<&lighting::shop_share>("shop_share", {"hour"});
    clock.method<&lighting::night_factor>("night_factor", {"hour"});
    clock.method<&lighting::window_threshold>("window_threshold", {"unit", "capacity"});
    clock.method<&lighting::window_lit>("window_lit", {"share", "threshold"});
}

}  // namespace ithmoor::godot_client
