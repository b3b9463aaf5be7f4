/*
 * Drives the account requests with a function in place of the network. The fixture's function
 * passes each question into a channel, where the test reads it back and compares address, request
 * and timeout. Requests that cannot be right are answered without being asked, and a function that
 * throws still leads to a reply.
 */
#include "client/account.h"

#include <limits>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace ithmoor::client::account {
namespace {

using namespace std::chrono_literals;
using protocol::Credential;
using protocol::ErrorCode;
using protocol::LoginReply;
using protocol::LoginRequest;

// Polls, because the reply comes from another thread; a reply that never came would hang the test.
Reply await_reply(Requests& requests) {
    for (;; std::this_thread::sleep_for(1ms)) {
        if (auto reply = requests.next_reply()) return *std::move(reply);
    }
}

class Account : public testing::Test {
protected:
    struct Asked {
        std::string address;
        LoginRequest request;
        std::chrono::seconds timeout;
    };

    // Blocks until a question arrives, so each request in a test needs its own call, in the same
    // order.
    Asked asked() { return *questions_.receiver.receive(); }

    // Declared before `requests`, whose initializer copies the sender from it.
    Channel<Asked> questions_ = Channel<Asked>::open();
    Requests requests{[to = questions_.sender](const auto&... question) -> Result<LoginReply> {
        // The arguments fill `Asked` in the order of its fields, so that order must match the
        // call.
        to.send({question...});
        return LoginReply::Waiting{};
    }};
};

TEST_F(Account, BuildsEachRequest) {
    // The spaces are trimmed, port 2599 is added, and the language becomes pt-BR in the requests
    // below.
    ASSERT_TRUE(requests.set_server(" login.test ", "pt_PT"));
    const auto expect = [&](const LoginRequest& request, std::chrono::seconds timeout = 10s) {
        const Asked question = asked();
        EXPECT_EQ(question.address, "login.test:2599");
        EXPECT_EQ(question.request, request) << request.index();
        EXPECT_EQ(question.timeout, timeout);
    };
    const protocol::CharacterCustomization choices{.features = {.skin = 4, .build = 95}};

    requests.info(1);
    expect(LoginRequest::Info{});
    requests.discord_start(1);
    expect(LoginRequest::DiscordStart{});
    requests.discord_wait(1, "w");
    // This request gets 40 seconds where the others here get 10.
    expect(LoginRequest::DiscordWait{"w"}, 40s);
    requests.characters(1, "s");
    expect(LoginRequest::Characters{"s"});
    requests.enter(1, "s", 0xFFFFFFFF);
    expect(LoginRequest::Enter{"s", 0xFFFFFFFF});
    requests.delete_character(1, "s", 0, " Ann");
    expect(LoginRequest::DeleteCharacter{"s", 0, " Ann"});
    requests.sign_out(1, "s");
    expect(LoginRequest::SignOut{"s"});
    // Skill names turn into numbers, Magery into 26 and Mining into 0, with order and repeats
    // kept.
    requests.guest(1, {"Ann", "", choices, {"Magery", "Mining", "Magery"}});
    expect(LoginRequest::Guest{{"Ann", "pt-BR", {}, choices, {26, 0, 26}}});
    requests.create(1, "signup", "t", {"Ann", " ", choices, {}});
    expect(LoginRequest::Create{Credential::Signup{"t"}, {"Ann", "pt-BR", " ", choices, {}}});

    // A refused address leaves the earlier server and language in force, as the next request
    // shows.
    EXPECT_FALSE(requests.set_server("a/b", "en"));
    // The word must match exactly: with a capital it is no signup, and the token goes out as a
    // session's.
    requests.create(1, "Signup", "t", {.choices = choices});
    expect(LoginRequest::Create{Credential::Session{"t"}, {"", "pt-BR", {}, choices, {}}});

    ASSERT_TRUE(requests.set_server("login.test", "PT"));
    requests.guest(1, {.choices = choices});
    expect(LoginRequest::Guest{{"", "en", {}, choices, {}}});
}

TEST_F(Account, RefusesWhatCannotBeRightEvenWithoutAServer) {
    // -1 and 0x100000000 lie just outside the 32-bit unsigned range, whose largest value is
    // accepted above.
    requests.enter(0, "s", -1);
    requests.delete_character(1, "s", 0x100000000, "Ann");
    requests.guest(2, {.skills = {"Wrestling", "wrestling"}});
    requests.create(3, "", "", {.skills = {""}});

    Tag tag = 0;
    for (const auto code :
         {ErrorCode::NotFound, ErrorCode::NotFound, ErrorCode::InvalidSkills, ErrorCode::InvalidSkills}) {
        // Taken without waiting: these refusals are ready as soon as the calls return.
        const Reply reply = requests.next_reply().value();
        EXPECT_EQ(reply.tag, tag++);
        EXPECT_EQ(reply.outcome.value(), LoginReply(LoginReply::Failed{code}));
    }
    EXPECT_FALSE(requests.next_reply());
}

TEST(AccountWorker, AlwaysReplies) {
    Requests requests([](const auto&...) -> Result<LoginReply> { throw std::length_error("too long"); });
    // The lowest tag shows that tags come back unchanged, whatever their sign.
    requests.info(std::numeric_limits<Tag>::min());
    const Reply unsent = await_reply(requests);
    EXPECT_EQ(unsent.tag, std::numeric_limits<Tag>::min());
    // The function would have thrown, so this text shows that it was not called.
    EXPECT_EQ(unsent.outcome.error(), "no server chosen");

    ASSERT_TRUE(requests.set_server("login.test", ""));
    requests.info(2);
    EXPECT_EQ(await_reply(requests).outcome.error(), "internal fault: too long");
}

}  // namespace
}  // namespace ithmoor::client::account
