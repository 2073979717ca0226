/*
 * Pins down the text of startup ids and of the message that removes one. An id is built from
 * names, numbers and a click time, and the time is read back from behind its mark. The message is
 * quoted where needed and then cut into fixed pieces for sending.
 */
#include <gtest/gtest.h>

#include "frame/startup_id.h"

namespace frame::test {
namespace {

TEST(StartupId, CarriesTheClickTimeAndNoSeparatorsInItsNames) {
    // The hyphen and underscore inside "class-room_2" each become x, which leaves those characters
    // to the id's own structure.
    const std::string id = makeStartupId({"Talvoren", 812, "class-room_2", "Halvarin", 3, 4294967295u});
    EXPECT_EQ(id, "Talvoren-812-classxroomx2-Halvarin-3_TIME4294967295");
    EXPECT_EQ(startupTime(id), 4294967295u);
    // A program name holding the time mark cannot fake a time.
    EXPECT_EQ(startupTime(makeStartupId({"a", 1, "", "b_TIME9", 1, 42})), 42u);
}

TEST(StartupId, TimeIsReadOnlyWhenItIsAWholeNonZero32BitNumber) {
    struct Case { const char* id; std::optional<std::uint32_t> time; };
    // 4294967296 is one past the 32-bit range and the twenty nines exceed even 64 bits; both must
    // give no time instead of a wrapped number.
    const Case cases[] = {
        {"launcher-12-host-app-1_TIME5173", 5173u},
        {"a_TIME1_TIME2", 2u},            // the last mark counts
        {"gnome-panel-1234_TIME4294967295", 4294967295u},
        {"launcher-12-host-app-1", std::nullopt},
        {"a_TIME", std::nullopt},
        {"a_TIME0", std::nullopt},        // "no time"
        {"a_TIME4294967296", std::nullopt},
        {"a_TIME99999999999999999999", std::nullopt},
        {"a_TIME12x", std::nullopt},
        {"a_TIME-5", std::nullopt},
        {"a_TIME 5", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(startupTime(c.id), c.time) << c.id;
}

TEST(StartupId, RemoveMessageQuotesWhatWouldEndTheValue) {
    struct Case { const char* id; const char* message; };
    // A blank, quote or backslash puts the value in quotes, and within them each quote or
    // backslash gets a backslash in front. An id without these stays bare.
    const Case cases[] = {
        {"Talvoren-8-h-Halvarin-1_TIME5", "remove: ID=Talvoren-8-h-Halvarin-1_TIME5"},
        {"with blank", "remove: ID=\"with blank\""},
        {"say \"hi\"", "remove: ID=\"say \\\"hi\\\"\""},
        {"back\\slash", "remove: ID=\"back\\\\slash\""},
    };
    for (const auto& c : cases) EXPECT_EQ(startupRemoveMessage(c.id), c.message) << c.id;
}

TEST(StartupId, MessagesTravelInNulTerminatedPiecesOfTwentyBytes) {
    struct Case { std::size_t length; std::size_t pieces; };
    // The terminator needs room too, so the count is length / 20 + 1: 19 bytes and their NUL fill
    // one piece, while 20 bytes need a second. An empty message still makes one piece.
    const Case cases[] = {{0, 1}, {19, 1}, {20, 2}, {39, 2}, {40, 3}};
    for (const auto& c : cases) {
        std::string message;
        for (std::size_t i = 0; i < c.length; ++i) message += static_cast<char>('a' + i % 26);
        const auto pieces = startupMessagePieces(message);
        ASSERT_EQ(pieces.size(), c.pieces) << c.length;
        std::string joined;
        for (const auto& piece : pieces) joined.append(piece.data(), piece.size());
        EXPECT_EQ(joined.substr(0, c.length), message);
        // What follows the text must be NUL up to the piece's end, so no stray bytes are sent.
        EXPECT_EQ(joined.substr(c.length), std::string(joined.size() - c.length, '\0')) << c.length;
    }
}

}  // namespace
}  // namespace frame::test
