/*
 * Checks the handshake that opens a connection and the frames that follow it, each a body behind
 * its length in four bytes. Bytes are pushed into a FrameReader in pieces of any size, and
 * next_frame gives a body, nothing while one is incomplete, or an error. An error is final for
 * that reader.
 */
#include "protocol/frame.h"

#include <gtest/gtest.h>

#include "protocol/client_msg.h"

namespace ithmoor::protocol {
namespace {

constexpr std::size_t MAX_BODY = 1'048'576;

// Copies each body out of its view, so the results do not depend on the reader's later state. For
// streams without a bad length only, as it takes value() unchecked.
std::vector<Bytes> take_all(FrameReader& reader) {
    std::vector<Bytes> bodies;
    while (const std::optional<ByteView> body = reader.next_frame().value())
        bodies.emplace_back(body->begin(), body->end());
    return bodies;
}

TEST(Handshake, ChecksTheMagicBeforeTheVersion) {
    const frame::Handshake ours = frame::handshake(PROTOCOL_VERSION);
    // The first four bytes are "ITMR" in ASCII, and 0x17 is version 23.
    EXPECT_EQ(ours, (frame::Handshake{0x49, 0x54, 0x4D, 0x52, 0x17, 0, 0, 0}));
    EXPECT_TRUE(frame::check_handshake(ours, 23));
    EXPECT_EQ(frame::check_handshake(ours, 24).error().text(), "protocol version 23");
    // The version differs too, but the magic decides the message.
    EXPECT_EQ(frame::check_handshake({'H', 'T', 'T', 'P', 1, 0, 0, 0}, 23).error().text(), "not an Ithmoor connection");
}

TEST(Frames, FollowOneAnotherBehindTheirLengths) {
    Bytes stream;
    frame::append(ClientMsg::Equip{300}, stream);
    frame::append(ClientMsg::TradeCancel{}, stream);
    // A length counts the body without its header: 3 for the message number 4 and the two bytes of
    // 300.
    EXPECT_EQ(stream, (Bytes{3, 0, 0, 0, 4, 0xAC, 0x02, 1, 0, 0, 0, 20}));
}

TEST(FrameReader, GivesTheSameBodiesHoweverTheStreamIsCut) {
    std::vector<Bytes> bodies;
    Bytes stream;
    for (const std::size_t size : {1, 10, 70'000, 300, 65'531, 2}) {
        // Each byte depends on the body's size and its place, so lost, moved or mixed bytes change
        // the result.
        Bytes& body = bodies.emplace_back();
        while (body.size() < size) body.push_back(static_cast<std::uint8_t>((size + body.size()) % 251));
        // Room for the header comes first and the body after it; seal is last, since it is told
        // only where the frame starts.
        const std::size_t start = stream.size();
        stream.resize(start + frame::HEADER_SIZE);
        stream.insert(stream.end(), body.begin(), body.end());
        frame::seal(stream, start);
    }

    // One byte at a time cuts every header, while the largest piece brings all six frames in one
    // push.
    for (const std::size_t piece : {1, 3, 16'384, 70'100, 1'000'000}) {
        FrameReader reader(MAX_BODY);
        std::vector<Bytes> taken;
        for (std::size_t start = 0; start < stream.size(); start += piece) {
            reader.push(ByteView(stream).subspan(start, std::min(piece, stream.size() - start)));
            for (Bytes& body : take_all(reader)) taken.push_back(std::move(body));
        }
        EXPECT_TRUE(taken == bodies) << "in pieces of " << piece;
    }
}

TEST(FrameReader, AcceptsTheLargestBody) {
    FrameReader reader(MAX_BODY);
    // 0x10 in the third byte is 1,048,576, exactly MAX_BODY.
    reader.push(Bytes{0, 0, 0x10, 0});
    reader.push(Bytes(MAX_BODY - 1));
    EXPECT_TRUE(take_all(reader).empty());
    reader.push(Bytes(1));
    EXPECT_EQ(take_all(reader).at(0).size(), MAX_BODY);
}

TEST(FrameReader, RefusesABadLengthAtOnceAndForGood) {
    const std::pair<Bytes, const char*> cases[] = {{{0, 0, 0, 0}, "empty frame"},
                                                   {{1, 0, 0x10, 0}, "frame of 1048577 bytes is too big"},
                                                   {{0xFF, 0xFF, 0xFF, 0xFF}, "frame of 4294967295 bytes is too big"}};
    for (const auto& [header, text] : cases) {
        FrameReader reader(MAX_BODY);
        reader.push(header);
        EXPECT_EQ(reader.next_frame().error().text(), text);
        // A good frame changes nothing: after a bad length, nobody can tell where the next frame
        // starts.
        reader.push(Bytes{1, 0, 0, 0, 20});
        EXPECT_EQ(reader.next_frame().error().text(), text);
    }
}

}  // namespace
}  // namespace ithmoor::protocol
