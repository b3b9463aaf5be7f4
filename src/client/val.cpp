#include "client/val.h"

namespace ithmoor::client {

Val::Val(Int number) : any_(number) {}
Val::Val(Float number) : any_(number) {}
Val::Val(Bool flag) : any_(flag) {}
Val::Val(Str text) : any_(std::move(text)) {}
Val::Val(const char* text) : any_(Str(text)) {}
Val::Val(Name name) : any_(name) {}
Val::Val(Color color) : any_(color) {}
Val::Val(Pos pos) : any_(pos) {}
Val::Val(List list) : any_(std::move(list)) {}
Val::Val(Map map) : any_(std::move(map)) {}

// Out of line, or every entry of every table would carry its own copy of them.
Val::Val(const Val& other) = default;
Val::Val(Val&& other) noexcept = default;
Val& Val::operator=(const Val& other) = default;
Val& Val::operator=(Val&& other) noexcept = default;
Val::~Val() = default;

}  // namespace ithmoor::client
