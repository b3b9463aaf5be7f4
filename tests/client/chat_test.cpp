/*
 * Checks how a typed line splits into channel and text. A command counts when it is a whole word
 * at the start, in either case; "/go on" is therefore plain speech, and in "/s /g hi" the second
 * command stays in the text. A command with nothing after it yields no message.
 */
#include "client/chat.h"

#include <gtest/gtest.h>

namespace ithmoor::client::bridge {
namespace {

using enum protocol::ChatChannel;
using Chat = protocol::ClientMsg::Chat;

TEST(ParseChat, TakesAWholeLeadingWordAsTheChannel) {
    const std::pair<const char*, Chat> lines[] = {
        {"  hello there ", {Say, "hello there"}},
        {"/G   Two words ", {Global, "Two words"}},
        {" /GLOBAL MiXed", {Global, "MiXed"}},
        {"/s\thi", {Say, "hi"}},
        {"/Say\u3000hi\u00A0", {Say, "hi"}},
        {"/s /g hi", {Say, "/g hi"}},
        {"/go on", {Say, "/go on"}},
        {"/globally so", {Say, "/globally so"}},
        {"try /g", {Say, "try /g"}},
        {"/", {Say, "/"}},
    };
    for (const auto& [line, chat] : lines) EXPECT_EQ(parse_chat(line), chat) << line;
}

TEST(ParseChat, HasNothingToSendForAnEmptyText) {
    for (const char* line : {"", " \n", "/g", " /Global ", "/S", "/say \t"}) EXPECT_FALSE(parse_chat(line)) << line;
}

}  // namespace
}  // namespace ithmoor::client::bridge
