// A small extension that uses all of the engine layer, for its tests and benchmarks.

#include <stdexcept>

#include <unistd.h>

#include "base/thread.h"
#include "engine/dictionary.h"
#include "engine/library.h"
#include "engine/scene.h"

namespace ithmoor::engine {
namespace {

// The enumerators reach scripts by name: Mood::Cross arrives in a dictionary as the StringName
// "Cross", not as a number.
ITHMOOR_NAMED_ENUM(Mood, Calm, Cross);

// Parameter and result have the same type, so a call converts a value once on the way in and once
// on the way out. For std::string_view the result still points into the argument's text, which
// must therefore outlive the conversion of the result.
template <class Value>
Value echo(const Value& value) {
    return value;
}

/// A static method for each type, which gives its argument back.
class Echo : public RefCounted {
public:
    static constexpr std::string_view NAME = "Echo";

    // The tests find a method by the type name of the value that they pass, so each name must be
    // spelt as the host spells the type. "text" takes a string too, but as a UTF-8 view instead of
    // a String.
    static void bind(Binder<Echo> mirror) {
        mirror.method<&echo<bool>>("bool", {"value"});
        mirror.method<&echo<std::int64_t>>("int", {"value"});
        mirror.method<&echo<double>>("float", {"value"});
        mirror.method<&echo<String>>("String", {"value"});
        mirror.method<&echo<Vector2>>("Vector2", {"value"});
        mirror.method<&echo<Rect2>>("Rect2", {"value"});
        mirror.method<&echo<Vector3>>("Vector3", {"value"});
        mirror.method<&echo<Quaternion>>("Quaternion", {"value"});
        mirror.method<&echo<Aabb>>("AABB", {"value"});
        mirror.method<&echo<Transform3D>>("Transform3D", {"value"});
        mirror.method<&echo<Color>>("Color", {"value"});
        mirror.method<&echo<StringName>>("StringName", {"value"});
        mirror.method<&echo<Dictionary>>("Dictionary", {"value"});
        mirror.method<&echo<Array>>("Array", {"value"});
        mirror.method<&echo<PackedInt32Array>>("PackedInt32Array", {"value"});
        mirror.method<&echo<PackedFloat32Array>>("PackedFloat32Array", {"value"});
        mirror.method<&echo<PackedStringArray>>("PackedStringArray", {"value"});
        mirror.method<&echo<PackedVector2Array>>("PackedVector2Array", {"value"});
        mirror.method<&echo<PackedVector3Array>>("PackedVector3Array", {"value"});
        mirror.method<&echo<PackedColorArray>>("PackedColorArray", {"value"});
        mirror.method<&echo<Variant>>("Variant", {"value"});
        mirror.method<&echo<std::string_view>>("text", {"value"});
    }
};

class Tally : public RefCounted {
public:
    static constexpr std::string_view NAME = "Tally";
    // One flag for all Tallies in the loaded library. Nothing here clears it, so after
    // fail_construction no further Tally can be made.
    static inline bool construction_fails = false;

    static void bind(Binder<Tally> tally) {
        tally.method<&Tally::add>("add", {"amount"});
        tally.method<&Tally::total>("total");
        tally.method<&Tally::starting_at>("starting_at", {"total"});
        tally.method<&Tally::fail_construction>("fail_construction");
    }

    // The default lets a Tally be made without arguments, while instantiate can pass a starting
    // total. A throw here means that the object never came to life, so its destructor does not
    // run.
    explicit Tally(std::int64_t total = 0) : total_(total) {
        if (construction_fails) throw std::runtime_error("out of beads");
    }

private:
    // Gives back the new total: adding 5 to a Tally that started at 7 returns 12.
    std::int64_t add(std::int64_t amount) { return total_ += amount; }
    std::int64_t total() const { return total_; }
    static RefTo<Tally> starting_at(std::int64_t total) { return instantiate<Tally>(total); }
    static void fail_construction() { construction_fails = true; }

    std::int64_t total_;
};

Dictionary write_dictionary() {
    Array shared;
    Dictionary dictionary;
    dictionary.set("byte", std::uint8_t{255});
    // Must arrive as 4294967295, not -1: a script integer is signed but has 64 bits, so the value
    // fits.
    dictionary.set("unsigned", 0xFFFFFFFFU);
    // Widening keeps the float's rounding, so the script sees 0.10000000149011612 and not 0.1.
    dictionary.set("single", 0.1F);
    dictionary.set("flag", true);
    dictionary.set("text", "replaced");
    dictionary.set("name", Mood::Cross);
    dictionary.set("shared", shared);
    dictionary.set("row", Array::of({"stall", 2, 0.5}));
    dictionary.set("tally", instantiate<Tally>(7));
    // The second set under "text" replaces the value but leaves the key where it was first
    // inserted, between "flag" and "name".
    dictionary.set("text", std::string("São João"));
    // Pushed after the array was stored: both handles refer to one array, so the dictionary's
    // "shared" must show the vector as well.
    shared.push_back(Vector2{1, 2});
    return dictionary;
}

// Reads one key in three ways. The first element tells a missing key from one that holds null, the
// second is -1 unless the value is an integer, and the third is its text. With 2.0 under "value"
// the answer is [true, -1, "2.0"], and with no such key [false, -1, ""].
Array read_dictionary(const Dictionary& dictionary) {
    return Array::of({dictionary.find("value").has_value(), dictionary.get<std::int64_t>("value").value_or(-1),
                      dictionary.text_of("value")});
}

// There is no range check here: an index past the end is left to Array, and must reach the caller
// as a failed call.
Variant element(const Array& array, std::int64_t index) { return array[index]; }

PackedStringArray shout(const PackedStringArray& words) {
    return PackedStringArray::from(texts_of(words), [](const std::string& word) { return String(word + "!"); });
}

// An int does not derive from std::exception, so only a catch-all handler stops the second kind.
void throw_fault_of_kind(bool standard) {
    if (standard) throw std::runtime_error("the bell cracked");
    throw 42;
}

/// The thread waits for a byte on one pipe and answers on another.
void start_relay(std::int64_t from, std::int64_t to) {
    // The descriptors are captured by value because the thread goes on after start_relay has
    // returned.
    const auto relay = [from = static_cast<int>(from), to = static_cast<int>(to)] {
        char byte = 0;
        // The read blocks until a byte comes. If the writing end is closed first, read returns 0,
        // nothing is written and the exception leaves the thread's function.
        if (read(from, &byte, 1) != 1 || write(to, &byte, 1) != 1) throw std::runtime_error("the pipe broke");
    };
    // Only a failure to start is reported to the caller; what goes wrong later happens on the
    // other thread.
    if (const Result<> started = start_thread("relay", relay); !started) throw_fault(started.error());
}

class Workshop : public RefCounted {
public:
    static constexpr std::string_view NAME = "Workshop";

    static void bind(Binder<Workshop> workshop) {
        workshop.method<&write_dictionary>("write_dictionary");
        workshop.method<&read_dictionary>("read_dictionary", {"dictionary"});
        workshop.method<&element>("element", {"array", "index"});
        workshop.method<&shout>("shout", {"words"});
        // The script name is a C++ keyword, so the function behind it has to be called something
        // else.
        workshop.method<&throw_fault_of_kind>("throw", {"standard"});
        workshop.method<&log_warning>("warn", {"text"});
        workshop.method<&start_relay>("start_relay", {"from", "to"});
        workshop.method<&Workshop::build_mesh>("build_mesh");
        workshop.method<&Workshop::mesh>("mesh");
        workshop.method<&Workshop::mesh_references>("mesh_references");
        workshop.method<&Workshop::skin>("skin");
        workshop.method<&Workshop::rig>("rig", {"name", "skeleton"});
        workshop.method<&Workshop::pose>("pose");
    }

private:
    void build_mesh() {
        mesh_ = ArrayMesh::create();
        // One triangle with four bones and four weights for each vertex, hence 12 of each for
        // three vertices; the weights of a vertex add up to 4 * 0.25 = 1. The indices run 0, 2, 1
        // because Godot takes clockwise triangles as facing the viewer, and the normals point
        // along +z.
        mesh_.add_triangles({
            .positions = PackedVector3Array(std::array<Vector3, 3>{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}),
            .normals = PackedVector3Array(std::vector(3, Vector3{0, 0, 1})),
            .colors = PackedColorArray(std::vector(3, Color{1, 0.5F, 0, 1})),
            .bones = PackedInt32Array(std::vector(12, 1)),
            .weights = PackedFloat32Array(std::vector(12, 0.25F)),
            .indices = PackedInt32Array(std::array{0, 2, 1}),
        });
        // A box unlike the triangle's own bounds, so that it cannot be mistaken for a computed
        // one.
        mesh_.set_custom_aabb({{-1, -2, -3}, {4, 5, 6}});
    }

    const ArrayMesh& mesh() const { return mesh_; }
    // Counts the member's own reference too: 1 after build_mesh, and 2 while a caller also holds
    // the mesh.
    std::int64_t mesh_references() const { return mesh_.reference_count(); }

    static Skin skin() {
        Skin skin = Skin::create();
        // The count comes first, since bind 1 must exist before its bone and pose can be set. Bind
        // 0 keeps its defaults.
        skin.set_bind_count(2);
        skin.set_bind_bone(1, 5);
        skin.set_bind_pose(1, {.origin = {0, -1.5F, 0}});
        return skin;
    }

    void rig(std::string_view name, Skeleton3D skeleton) {
        // Starting from no bones makes "root" bone 0 and the named one bone 1, which the indices
        // below rely on, even when a skeleton is rigged again.
        skeleton.clear_bones();
        skeleton.add_bone("root");
        skeleton.add_bone(name);
        skeleton.set_bone_parent(1, 0);
        skeleton.set_bone_rest(1, {.origin = {0, 2, 0}});
        // Has to follow set_bone_rest: it copies each rest into the pose, which puts bone 1 at (0,
        // 2, 0).
        skeleton.reset_bone_poses();
        skeleton.set_scale({3, 3, 3});
        // A node is not reference counted, so the Workshop keeps only a weak handle and pose must
        // ask whether the skeleton still exists.
        skeleton_ = Weak(skeleton);
    }

    // False before any rig and again once the skeleton has been freed. Only bone 0 is moved, so
    // bone 1 still shows its rest pose.
    bool pose() const {
        const std::optional<Skeleton3D> skeleton = skeleton_.get();
        if (!skeleton) return false;
        skeleton->set_bone_pose_position(0, {1, 2, 3});
        skeleton->set_bone_pose_rotation(0, {0, 1, 0, 0});
        skeleton->set_bone_pose_scale(0, {4, 5, 6});
        return true;
    }

    ArrayMesh mesh_;
    Weak<Skeleton3D> skeleton_;
};

class Bell : public Node {
public:
    static constexpr std::string_view NAME = "Bell";
    // The template arguments fix the types that emit accepts, and the names must match them in
    // number and order.
    static constexpr Signal<std::int64_t, Vector3, double, bool> RANG{"rang", {"stroke", "at", "pitch", "last"}};
    static constexpr Signal<StringName, std::string_view> TICKED{"ticked", {"mood", "text"}};

    static void bind(Binder<Bell> bell) {
        bell.method<&Bell::toll>("toll", {"strokes"});
        bell.method<&Bell::ring>("ring", {"strokes"});
        bell.method<&Bell::inscribe>("inscribe", {"text"});
        // elapsed is a static function whose first parameter is the Bell itself, so no argument is
        // named for it.
        bell.method<&elapsed>("elapsed");
        bell.method<&Bell::drop>("drop");
        bell.method<&Bell::hold_shared>("hold_shared", {"callback", "context"});
        bell.method<&Bell::hold_exclusively>("hold_exclusively", {"callback", "context"});
        bell.signals(RANG, TICKED);
    }

    void process(double delta_seconds) override {
        // Thrown before anything changes: no signal goes out and the elapsed time stays as it was.
        if (delta_seconds < 0) throw std::runtime_error("time ran backwards");
        emit(TICKED, Mood::Calm, inscription_);
        // Added after the signal, so during "ticked" the sum does not yet include the current
        // frame.
        elapsed_seconds_ += delta_seconds;
    }

private:
    void toll(std::int64_t strokes) {
        for (std::int64_t stroke = 1; stroke <= strokes; ++stroke) {
            // Only the final stroke carries true: toll(3) emits strokes 1, 2 and 3, with "last"
            // set on 3. Zero or fewer strokes emit nothing.
            emit(RANG, stroke, {1, 2, 3}, 0.5, stroke == strokes);
        }
    }

    // The inscription is read after the tolling, so the text returned is the one in place when the
    // last handler is done. It is a reference into the Bell and has to be converted while the Bell
    // lives.
    const std::string& ring(std::int64_t strokes) {
        toll(strokes);
        return inscription_;
    }

    void inscribe(std::string text) { inscription_ = std::move(text); }
    static double elapsed(const Bell& bell) { return bell.elapsed_seconds_; }
    void drop() { throw std::runtime_error("the rope snapped"); }

    /// These two run foreign code without letting go, as the engine does for a script's `_to_string`.
    void hold_shared(std::int64_t callback, std::int64_t context) const {
        // The integer must be the address of a function that takes one std::int64_t and returns
        // nothing; the context is passed through untouched.
        reinterpret_cast<void (*)(std::int64_t)>(callback)(context);
    }
    // The same call from a method that is not const, which is the difference in signature between
    // the two.
    void hold_exclusively(std::int64_t callback, std::int64_t context) { hold_shared(callback, context); }

    std::string inscription_;
    double elapsed_seconds_ = 0;
};

/// Breaks the engine's rules, to show that the host notices.
class Vandal : public RefCounted {
public:
    static constexpr std::string_view NAME = "Vandal";

    static void bind(Binder<Vandal> vandal) {
        vandal.method<&leak_value>("leak_value");
        vandal.method<&leak_reference>("leak_reference");
        vandal.method<&destroy_twice>("destroy_twice");
        vandal.method<&use_freed_object>("use_freed_object");
        vandal.method<&ask_for_wrong_hash>("ask_for_wrong_hash");
    }

private:
    static void leak_value() {
        String text;
        // text is already constructed, so this makes a second String in the same storage, and the
        // end of the scope destroys just one.
        abi::api.of(Type::String).construct(&text, nullptr);
    }

    static void leak_reference() {
        Skin skin = Skin::create();
        // Puts an empty handle over the one that owns the skin without running its destructor, so
        // that reference is never given back.
        std::construct_at(&skin);
    }

    static void destroy_twice() {
        Dictionary dictionary;
        // The destructor of dictionary then destroys the same storage a second time.
        abi::api.of(Type::Dictionary).destroy(&dictionary);
    }

    static std::int64_t use_freed_object() {
        // The temporary Skin holds the sole reference and dies at the end of this line, so the
        // handle in freed outlasts its object and id() asks about something that is gone.
        const Object freed(Skin::create().handle());
        return static_cast<std::int64_t>(freed.id());
    }

    static void ask_for_wrong_hash() {
        // The final 1 stands where Godot expects the hash of the method's signature.
        abi::api.classdb_get_method_bind(&constant_name("Skin"), &constant_name("set_bind_count"), 1);
    }
};

}  // namespace

// The library's entry point, called by the host before anything else here. A new probe class has
// to be added to this list, as nothing else hands its bind on.
ITHMOOR_EXPORT bool ithmoor_library_init(abi::GetFunction get_function, void* library, abi::Initialisation* record) {
    return start_library(get_function, library, record, script_classes<Echo, Bell, Tally, Workshop, Vandal>);
}

}  // namespace ithmoor::engine
