#include "client/val.h"

namespace ithmoor::client {

Val::Val(List list) : any_(std::move(list)) {}
Val::Val(Map map) : any_(std::move(map)) {}

// Out of line, or every entry of every table would carry its own copy of them.
Val::Val(const Val& other) = default;
Val::Val(Val&& other) noexcept = default;
Val& Val::operator=(const Val& other) = default;
Val& Val::operator=(Val&& other) noexcept = default;
Val::~Val() = default;

}  // namespace ithmoor::client
