/*
 * Turns a typed line into a chat message: the line is trimmed, a channel word is looked for at its
 * front, and what follows that word is the text.
 */
#include "client/chat.h"

#include <array>
#include <string>

#include "base/text.h"
#include "base/utf8.h"

namespace ithmoor::client::bridge {
namespace {

using protocol::ChatChannel;
using Chat = protocol::ClientMsg::Chat;

struct Prefix {
    std::string_view word;
    ChatChannel channel;
};

// Written in lower case, since only the typed line is lowered before the two are compared.
constexpr std::array PREFIXES{
    Prefix{"/global", ChatChannel::Global},
    Prefix{"/g", ChatChannel::Global},
    Prefix{"/say", ChatChannel::Say},
    Prefix{"/s", ChatChannel::Say},
};

// White space or the end of the line must follow the word, so "/going" is not "/g". A line shorter
// than the word fails the first test, before the second `substr` could throw.
bool starts_with_word(std::string_view line, std::string_view word) {
    if (ascii_lower(line.substr(0, word.size())) != word) return false;
    std::string_view rest = line.substr(word.size());
    return rest.empty() || is_white_space(utf8::pop_front(rest));
}

Chat split_off_prefix(std::string_view line) {
    for (const auto& [word, channel] : PREFIXES) {
        if (starts_with_word(line, word)) return {channel, std::string(trim(line.substr(word.size())))};
    }
    return {ChatChannel::Say, std::string(line)};
}

}  // namespace

std::optional<Chat> parse_chat(std::string_view line) {
    Chat chat = split_off_prefix(trim(line));
    if (chat.text.empty()) return std::nullopt;
    return chat;
}

}  // namespace ithmoor::client::bridge
