#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/object.h"

namespace ithmoor::host {

struct EngineState;

/// Which of a method's two entries calls go through.
enum class Entry {
    Variant,
    /// As from a script with static types: the host converts the arguments. A call that such a script could not make
    /// (a wrong count or type, a freed object or one of another class) takes the variant entry.
    Typed,
};

std::ostream& operator<<(std::ostream& out, Entry entry);

/// The library of this build, with the build's sanitizers.
[[nodiscard]] std::string shipped_library();

struct Options {
    std::string library = shipped_library();
    Entry entry = Entry::Variant;
    /// Core as in a running game, Scene as in the editor's reload, or none to leave the loading to the caller.
    std::optional<Level> first_level = Level::Core;
    std::vector<std::string> features{"single"};
    /// A function of the interface that the engine pretends not to have.
    std::string missing_function;
};

/// A small headless engine, which loads the library and plays the part of the scripts:
///
///     Host host({.entry = Entry::Typed});
///     const Object client = host.create("IthmoorClient");
///     const SignalLog signals = client.record_signals();
///     client.add_to_tree();
///     client.call("start", url, "Ada", "", true, "");
///     host.run_until([&] { return !signals.of("welcomed").empty(); });
///
/// It is strict. A wrong hash, a malformed record, a leak, a double destroy, a use after free, or an error line that
/// nobody has taken when the host ends, aborts the process with a message. Mistakes of the caller throw. There is one
/// host at a time, and one thread at a time uses it.
class Host {
public:
    explicit Host(Options options = {});
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    void use_entry(Entry entry);

    /// An object of a class of the library or of the engine. Null when the library fails to make it.
    [[nodiscard]] Object create(std::string_view class_name);

    /// Throws if the call fails or logs an error.
    template <class... Arguments>
    Value call_static(std::string_view class_name, std::string_view method, const Arguments&... arguments) {
        const std::array<Value, sizeof...(Arguments)> values{arguments...};
        return try_call_static_with(class_name, method, values).value_or_throw();
    }

    Outcome try_call_static_with(std::string_view class_name, std::string_view method,
                                 std::span<const Value> arguments);

    /// Calls `_process` of the nodes in the tree, in the order in which they were created.
    void run_frame(double delta_seconds = 1.0 / 60);

    /// Runs frames, a millisecond apart, until the condition holds. False when time runs out first.
    bool run_until(const std::function<bool()>& condition,
                   std::chrono::milliseconds time_limit = std::chrono::seconds(20));

    /// In the order of registration.
    [[nodiscard]] std::vector<std::string> class_names() const;
    [[nodiscard]] const ClassInfo& class_info(std::string_view class_name) const;

    /// What has been logged outside calls, whose lines are in their `Outcome`.
    std::vector<std::string> take_errors();
    std::vector<std::string> take_warnings();

    /// Opens the library and initialises it up to Scene. Objects that have outlived an unload get new instances.
    void load(Level first_level = Level::Core);

    /// De-initialises the library from Scene down and closes it.
    void unload();

    /// The single steps of those two. `open` maps the library and returns the answer of its entry function.
    [[nodiscard]] bool open();
    void initialise(Level level);
    void deinitialise(Level level);
    void close();

    /// Whether the library is in the process's memory, which it may be even after `close`.
    [[nodiscard]] bool is_mapped() const;

private:
    struct Initialisation {
        Level minimum_level;
        void* context;
        void (*initialise)(void* context, Level level);
        void (*deinitialise)(void* context, Level level);
    };

    std::unique_ptr<EngineState> state_;
    void* library_ = nullptr;
    Initialisation callbacks_{};
    /// The highest level that has been initialised and not yet de-initialised.
    std::optional<Level> initialised_;
};

}  // namespace ithmoor::host
