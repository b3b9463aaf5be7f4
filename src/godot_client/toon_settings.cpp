/*
 * Keeps the process-wide settings in two atomics, so that any thread can read or change either;
 * both start from the defaults of `toon::Settings`.
 */
#include "godot_client/toon_settings.h"

#include <atomic>

namespace ithmoor::godot_client::toon_settings {
namespace {

constinit std::atomic<toon::Detail> DETAIL = toon::Settings{}.detail;
constinit std::atomic<bool> LIFE = toon::Settings{}.life;

}  // namespace

toon::Settings current() { return {.detail = DETAIL, .life = LIFE}; }

void set_detail(toon::Detail detail) { DETAIL = detail; }

void set_life(bool life) { LIFE = life; }

}  // namespace ithmoor::godot_client::toon_settings
