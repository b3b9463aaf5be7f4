// Lets tests hand the dictionary writers any record, as an array of its bytes on the wire.

#include "client/floor_frames.h"
#include "engine/array.h"
#include "engine/library.h"
#include "godot_client/appearance.h"
#include "godot_client/ithmoor_terrain.h"
#include "godot_client/map_dictionary.h"
#include "protocol/codec.h"

namespace ithmoor::godot_client {
namespace {

// The record type and the writer are template arguments, so each pairing becomes a plain static
// function of its own, which the binder can register under a separate script name.
template <class Record, auto FUNCTION>
auto with_decoded(const engine::Array& numbers) {
    protocol::Bytes bytes(numbers.size());
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        bytes[index] = wrap<std::uint8_t>(numbers[index].converted<std::int64_t>());
    }
    Record record;
    // The fault is thrown before FUNCTION runs, so a writer does not see a record that was only
    // partly filled.
    if (!protocol::wire::Reader{bytes}.read(record)) engine::throw_fault("the bytes are no record");
    return FUNCTION(record);
}

class Writers : public engine::RefCounted {
public:
    static constexpr std::string_view NAME = "Writers";

    static void bind(engine::Binder<Writers> writers) {
        writers.method<&with_decoded<protocol::MapLayout, map::to_godot>>("map", {"bytes"});
        // Unlike its two neighbours, this one leaves state behind in the library: a later "map"
        // call places its spawn by the frames given here.
        writers.method<&with_decoded<protocol::MapLayout, client::map::set_frames>>("set_frames", {"bytes"});
        writers.method<&with_decoded<protocol::Appearance, appearance::to_dict>>("look", {"bytes"});
    }
};

}  // namespace

ITHMOOR_EXPORT bool ithmoor_library_init(engine::abi::GetFunction get_function, void* library,
                                         engine::abi::Initialisation* record) {
    return engine::start_library(get_function, library, record, engine::script_classes<IthmoorTerrain, Writers>);
}

}  // namespace ithmoor::godot_client
