/*
 * Checks how calls from the engine reach the library's classes: signatures, argument checks,
 * faults, locking, threads and signals. Every test runs once for each of the two entries through
 * which the host can call a method. The host plays the engine, creating objects, running frames
 * and collecting errors, while the probe's classes provide methods that fail, hold their object or
 * call back. A refused call should leave one error line and an object that still works, so many
 * tests end with an ordinary call.
 */
#include <thread>

#include "engine/probe_fixture.h"

namespace ithmoor::host {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Calls : public ProbeTest {
protected:
    /// Only the variant entry can tell the engine that a call failed.
    static void expect_invalid_method(const Outcome& outcome, const std::string& line) {
        EXPECT_THAT(outcome.errors, ElementsAre(line));
        EXPECT_EQ(outcome.status.error, GetParam() == Entry::Variant ? CallError::InvalidMethod : CallError::None);
    }

    /// Runs `inner` in the middle of one of the bell's methods that keep their hold.
    void while_held_by(std::string_view method, const std::function<void()>& inner) const {
        // A lambda without captures converts to a plain function pointer, so the function and the
        // address of `inner` can both travel as integers. `inner` only has to live until `call`
        // returns.
        void (*const callback)(std::int64_t) = [](std::int64_t context) {
            (*reinterpret_cast<const std::function<void()>*>(context))();
        };
        bell.call(method, reinterpret_cast<std::int64_t>(callback), reinterpret_cast<std::int64_t>(&inner));
    }

    const Object bell = host.create("Bell");
    const Object tally = host.create("Tally");
    const Object workshop = host.create("Workshop");
};

// With no prefix given, the tests are told apart by the name of their entry alone.
INSTANTIATE_TEST_SUITE_P(, Calls, testing::Values(Entry::Variant, Entry::Typed), testing::PrintToStringParamName());

TEST_P(Calls, SignaturesFollowFromTheFunctions) {
    EXPECT_THAT(host.class_info("Tally").method_signatures(),
                ElementsAre("add(amount: int) -> int", "const total() -> int",
                            "static starting_at(total: int) -> Tally", "static fail_construction()"));
    EXPECT_THAT(host.class_info("Bell").method_signatures(), Contains("const elapsed() -> float"));
    EXPECT_THAT(host.class_info("Echo").method_signatures(), Contains("static Variant(value: Variant) -> Variant"));
    EXPECT_THAT(host.class_info("Workshop").method_signatures(), Contains("rig(name: String, skeleton: Skeleton3D)"));
    EXPECT_THAT(host.class_info("Bell").signal_signatures(),
                ElementsAre("rang(stroke: int, at: Vector3, pitch: float, last: bool)",
                            "ticked(mood: StringName, text: String)"));
}

TEST_P(Calls, EachObjectHasItsOwnState) {
    const Object other(host.call_static("Tally", "starting_at", 10));
    EXPECT_EQ(tally.call("add", 2), 2);
    EXPECT_EQ(other.call("add", 3), 13);
    EXPECT_EQ(tally.call("total"), 2);
    // The caller holds the only reference, so returning the new object left none behind.
    EXPECT_EQ(other.reference_count(), 1);
}

TEST_P(Calls, ArgumentsThatDoNotFitAreRefusedInOneLine) {
    const Object skeleton = host.create("Skeleton3D");
    const Object freed = host.create("Skeleton3D");
    freed.free();
    // The status counts arguments from 0, the text from 1. The last number of a status is the
    // expected count when the number of arguments is wrong; otherwise it goes with the expected
    // type, 4 in the String rows and 24 in the Skeleton3D rows.
    const struct {
        Array arguments;
        CallStatus status;
        std::string cause;
    } refusals[]{
        {{"secret"}, {CallError::TooFewArguments, 0, 2}, "expected 2 arguments, but got 1"},
        {{"secret", skeleton, 3}, {CallError::TooManyArguments, 0, 2}, "expected 2 arguments, but got 3"},
        {{5, skeleton}, {CallError::InvalidArgument, 0, 4}, "argument 1 should be String, but is int"},
        {{Value(), skeleton}, {CallError::InvalidArgument, 0, 4}, "argument 1 should be String, but is Nil"},
        {{"", "secret"}, {CallError::InvalidArgument, 1, 24}, "argument 2 should be Skeleton3D, but is String"},
        {{"", freed}, {CallError::InvalidArgument, 1, 24}, "argument 2 should be Skeleton3D, but is a freed object"},
        {{"", bell},
         {CallError::InvalidArgument, 1, 24},
         "argument 2 should be Skeleton3D, but is an object of another class"},
    };
    for (const auto& [arguments, status, cause] : refusals) {
        const Outcome outcome = workshop.try_call_with("rig", arguments);
        EXPECT_THAT(outcome.errors, ElementsAre("Workshop::rig: " + cause));
        EXPECT_EQ(outcome.status, status) << cause;
    }
    // An empty value and an empty object reference are refused with the same words, unlike an
    // empty value given for a String, which "is Nil".
    for (const Value& null : Array{Value(), Object()}) {
        EXPECT_THAT(workshop.try_call("rig", "head", null).errors,
                    ElementsAre("Workshop::rig: argument 2 should be Skeleton3D, but is null"));
    }
    // Shows that none of the refused calls reached the method, since one accepted `rig` is enough
    // to turn this true.
    EXPECT_EQ(workshop.call("pose"), false);
    workshop.call("rig", "head", skeleton);
    EXPECT_EQ(workshop.call("pose"), true);
}

TEST_P(Calls, AFaultIsOneLineAndTheNextCallIsServed) {
    expect_invalid_method(workshop.try_call("throw", true), "Workshop::throw: the bell cracked");
    expect_invalid_method(workshop.try_call("throw", false), "Workshop::throw: unknown fault");
    expect_invalid_method(bell.try_call("drop"), "Bell::drop: the rope snapped");
    // `total` is not static, so calling it through the class has no object to work on.
    expect_invalid_method(host.try_call_static_with("Tally", "total", {}), "Tally::total: called without an instance");

    bell.add_to_tree();
    host.run_frame(-1);
    // No caller receives an outcome for a frame, so the fault is looked for in the host's own log.
    EXPECT_THAT(host.take_errors(), ElementsAre("Bell::_process: time ran backwards"));
    host.run_frame(2);
    // Exactly 2.0 means that the failed frame changed nothing, and that the fault did not leave
    // the bell marked as busy.
    EXPECT_EQ(bell.call("elapsed"), 2.0);
}

TEST_P(Calls, AFaultInAConstructorMakesNoObject) {
    // `tally` already exists and is unaffected. The setting outlasts one failure: both
    // constructions below fail.
    tally.call("fail_construction");
    EXPECT_FALSE(host.create("Tally").is_alive());
    EXPECT_THAT(host.take_errors(), ElementsAre("Tally::new: out of beads"));
    // The same fault is reported under the method that was called, not under "Tally::new" as for a
    // direct creation.
    expect_invalid_method(tally.try_call("starting_at", 1), "Tally::starting_at: out of beads");
}

TEST_P(Calls, OnlyConstMethodsShareAnInstance) {
    const std::string busy = ": the object is busy with another call";
    // During a shared hold another const call gets through, but one that changes the bell does
    // not. The exclusive hold below refuses both.
    while_held_by("hold_shared", [&] {
        EXPECT_FALSE(bell.try_call("elapsed").failed());
        expect_invalid_method(bell.try_call("inscribe", "x"), "Bell::inscribe" + busy);
    });
    while_held_by("hold_exclusively", [&] {
        expect_invalid_method(bell.try_call("elapsed"), "Bell::elapsed" + busy);
        expect_invalid_method(bell.try_call("inscribe", "x"), "Bell::inscribe" + busy);
    });
    // The hold ends with the call that took it, and the empty result shows that no refused "x" was
    // written.
    EXPECT_EQ(bell.call("ring", 0), "");
}

TEST_P(Calls, OtherThreadsMayOnlyFree) {
    const std::string cause = ": called from a thread other than the main one";
    Object last_reference = host.create("Tally");
    std::thread([&] {
        expect_invalid_method(tally.try_call("add", 1), "Tally::add" + cause);
        expect_invalid_method(tally.try_call("starting_at", 1), "Tally::starting_at" + cause);
        EXPECT_FALSE(host.create("Tally").is_alive());
        // Drops the last reference away from the main thread, which must add no error to the log
        // read below.
        last_reference = {};
    }).join();
    // Read after the join, so the thread has finished writing. Only the failed creation is here,
    // because `try_call` hands its errors back in the outcome.
    EXPECT_THAT(host.take_errors(), ElementsAre("Tally::new" + cause));
    EXPECT_EQ(tally.call("total"), 0);
}

TEST_P(Calls, ANodeIsProcessedWhileInTheTree) {
    const SignalLog signals = bell.record_signals();
    bell.call("inscribe", "vivos voco");
    host.run_frame(1);
    bell.add_to_tree();
    host.run_frame(0.25);
    bell.remove_from_tree();
    host.run_frame(1);
    // Only the middle frame counts: the seconds before the bell joined the tree and after it left
    // are not added.
    EXPECT_EQ(bell.call("elapsed"), 0.25);
    EXPECT_THAT(signals.all(), ElementsAre(Emission{"ticked", {StringName{"Calm"}, "vivos voco"}}));
}

TEST_P(Calls, HandlersMayChangeTheNodeAndEmitAgain) {
    const SignalLog signals = bell.record_signals();
    bell.connect("rang", [&](std::span<const Value> arguments) {
        // The fourth argument is `last`. Returning on it ends the recursion, because the nested
        // `ring(1)` emits a single, last stroke.
        if (arguments[3] == true) return;
        bell.call("inscribe", "changed");
        bell.call("ring", 1);
    });
    // The inscription is read after the strokes, so the caller sees the handler's change.
    EXPECT_EQ(bell.call("ring", 2), "changed");
    const Vector3 at{1, 2, 3};
    // The nested stroke is logged between the two outer ones, since it is emitted while the first
    // is still being handled.
    EXPECT_THAT(signals.of("rang"),
                ElementsAre(Array{1, at, 0.5, false}, Array{1, at, 0.5, true}, Array{2, at, 0.5, true}));
}

TEST_P(Calls, AHandlerMayFreeTheNodeUnderNestedCalls) {
    // Too long for the buffer inside a typical std::string, so the text lives on the heap and a
    // result that pointed into the freed bell could show up as garbage.
    const std::string inscription(100, 'x');
    const SignalLog signals = bell.record_signals();
    bell.call("inscribe", inscription);
    // The ring must still return the whole inscription, although the handler of its first stroke
    // has freed the bell.
    bell.connect("ticked", [&](auto) { EXPECT_EQ(bell.call("ring", 3), inscription); });
    bell.connect("rang", [&](auto) { bell.free(); });
    bell.add_to_tree();
    host.run_frame();
    EXPECT_FALSE(bell.is_alive());
    // Of three strokes only the first is emitted, as the bell is gone before the second.
    EXPECT_THAT(signals.names(), ElementsAre("ticked", "rang"));
}

TEST_P(Calls, WarningsGoToTheirOwnLog) {
    workshop.call("warn", "mind the step");
    EXPECT_THAT(host.take_warnings(), ElementsAre("mind the step"));
}

}  // namespace
}  // namespace ithmoor::host
