#pragma once

#include <string>

#include "host/object.h"
#include "net/scratch_folder.h"
#include "world/dice.h"

namespace ithmoor::soak {

/// Makes up what a careless or hostile script might pass. Only addresses and files are kept in bounds: they lead to
/// one server on loopback and into one folder, or nowhere.
class Arguments {
public:
    Arguments(world::Dice& dice, std::string server_address);

    /// Of the parameter's type, and often of the sort that its name asks for. For an object, see `Scripts`.
    [[nodiscard]] host::Value suited_to(const host::Parameter& parameter);

    /// Of a type that the parameter does not take.
    [[nodiscard]] host::Value unsuited_to(const host::Parameter& parameter);

private:
    host::Value of_type(host::Type type, int depth);
    host::Value anything(int depth);
    /// Mostly the value that a sound script would have put there.
    host::Value usually(host::Value sound);

    std::int64_t integer();
    double real();
    float coordinate();
    std::string text();
    std::string url();
    std::string session_file();
    host::Value ticket();
    host::Value look();
    host::Value worn_item();

    world::Dice& dice_;
    std::string server_address_;
    net::ScratchFolder folder_;
};

}  // namespace ithmoor::soak
