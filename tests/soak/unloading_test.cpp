/*
 * Loads, uses and unloads the library again and again in one process and checks what stays behind.
 * Two tests end the library's threads before each unload and then want threads and descriptors
 * back at the numbers taken before the first load. Three others unload while a thread may still be
 * running, want the library to stay mapped, and load it again. Server, client and account all live
 * in the test process, and `host.run_until` and `run_frame` drive whatever the library delivers.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "host/host.h"
#include "server/server.h"
#include "soak/process.h"

namespace ithmoor::soak {
namespace {

using namespace host;
using protocol::ServerMsg;

class Unloading : public testing::Test {
protected:
    // The body runs before any member is destroyed, so the servers and the host are still there
    // while the threads end. The variable belongs to the process and would otherwise reach the
    // next test.
    ~Unloading() override {
        await_threads();
        unsetenv("IM_TLS");
    }

    Object node(std::string_view class_name) {
        const Object made = host.create(class_name);
        made.add_to_tree();
        return made;
    }

    // The ticket is handed over ready made, so the client goes straight to the world and no login
    // has to be answered.
    Object client_of(const server::Server& world) {
        const Object client = node("IthmoorClient");
        const Value ticket = Dictionary{{"ticket", "pass"}, {"world", world.address()}, {"character_id", 2}};
        client.call("start_ticket", world.address(), ticket, "en");
        return client;
    }

    Object account_asking(const server::Server& login) {
        const Object account = node("IthmoorAccount");
        account.call("set_server", login.address(), "en");
        account.call("info", 1);
        return account;
    }

    /// The last argument of the node's next signal of this name.
    Value await(const Object& source, std::string_view signal) {
        const SignalLog signals = source.record_signals();
        EXPECT_TRUE(host.run_until([&] { return !signals.of(signal).empty(); })) << signal;
        return signals.of(signal).at(0).back();
    }

    void await_threads() {
        EXPECT_TRUE(host.run_until([&] { return resources_in_use().threads <= at_start.threads; }));
    }

    // `use` has to free its own nodes, since the threads must end before the unload: one still
    // running would keep the library mapped. The four passes also catch a leak that appears only
    // on a later load.
    void expect_no_trace_after_each_load(const std::function<void()>& use) {
        for (int loads = 0; loads < 4; ++loads) {
            host.load();
            use();
            await_threads();
            host.unload();
            ASSERT_FALSE(host.is_mapped());
            ASSERT_EQ(resources_in_use(), at_start);
        }
    }

    /// The library must stay for the thread's sake, and must still be fit for loading.
    void reload_under_a_thread() {
        // Needs a library thread at work at this moment. The callers make sure of it by first
        // accepting the connection or seeing the caller.
        host.unload();
        ASSERT_TRUE(host.is_mapped());
        host.load();
    }

    server::Server plain;
    server::Server secure{server::Authority().issue()};
    // Taken after both servers exist and before the host does, so what the servers hold is part of
    // the baseline. The order of these members matters.
    const Resources at_start = resources_at_start();
    const net::ScratchFolder folder;
    Host host{{.library = copy_library_into(folder), .first_level = std::nullopt}};
};

// A plain connection starts OpenSSL too.
TEST_F(Unloading, LeavesNoTraceOfASessionOrACharacter) {
    expect_no_trace_after_each_load([&] {
        const Object client = node("IthmoorClient");
        client.call("start", plain.address(), "Ana", folder / "session", true, "");
        plain.answer_login(plain.ticket());
        const server::Peer world = plain.admit();
        host.create("IthmoorToon").call("far_only", await(client, "welcomed")["look"], "guard");
        client.free();
    });
}

// The library trusts no authority of ours, so the handshake gets as far as the certificate.
TEST_F(Unloading, LeavesNoTraceOfATlsHandshake) {
    // Loopback goes without TLS unless this variable forces it.
    setenv("IM_TLS", "1", 1);
    expect_no_trace_after_each_load([&] {
        const Object client = client_of(secure);
        EXPECT_ANY_THROW(std::ignore = secure.accept());
        EXPECT_THAT(await(client, "closed").text(), testing::StartsWith("tls:verify:"));
        client.free();

        const Object account = account_asking(secure);
        EXPECT_ANY_THROW(std::ignore = secure.accept());
        EXPECT_THAT(await(account, "done")["message"].text(), testing::HasSubstr("tls:verify:"));
        account.free();
    });
}

// The client is connected but not yet welcomed when the library is reloaded, so the welcome
// reaches a thread whose session has already ended. It must close the connection, and the node
// must still answer.
TEST_F(Unloading, IsSafeUnderANetworkThread) {
    host.load();
    const Object client = client_of(plain);
    server::Peer world = plain.accept();
    reload_under_a_thread();
    world.send(ServerMsg(ServerMsg::Welcome{}));
    world.await_close();
    host.run_frame();
    EXPECT_EQ(client.call("is_online"), false);
}

TEST_F(Unloading, IsSafeUnderAnAccountThreadInATlsHandshake) {
    setenv("IM_TLS", "1", 1);
    host.load();
    const SignalLog signals = account_asking(secure).record_signals();
    // Sees the connection without taking it, so the handshake stays unanswered and the account's
    // thread is held in it during the reload.
    ASSERT_TRUE(secure.has_caller(server::PATIENCE));
    reload_under_a_thread();
    EXPECT_ANY_THROW(std::ignore = secure.accept());
    await_threads();
    host.run_frame();
    EXPECT_THAT(signals.all(), testing::IsEmpty());
}

TEST_F(Unloading, IsSafeUnderAPrefetchThread) {
    // The thread may happen to be through in time, and then the library simply goes.
    for (int attempts = 0; attempts < 20 && !host.is_mapped(); ++attempts) {
        host.load();
        const Object toon = host.create("IthmoorToon");
        for (int skin = 0; skin < 4; ++skin) toon.call("far_only", Dictionary{{"skin", skin}}, "guard");
        // If a thread is still prefetching, the library stays mapped and the loop ends; otherwise
        // the next attempt starts afresh.
        host.unload();
    }
    ASSERT_TRUE(host.is_mapped());
    host.load();
    EXPECT_TRUE(host.create("IthmoorToon").call("build", Dictionary{}, "guard").has("body"));
}

}  // namespace
}  // namespace ithmoor::soak
