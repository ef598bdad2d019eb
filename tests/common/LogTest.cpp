// Tests of the generation log.
#include "common/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "TestHulp.h"

namespace velmora::common {
namespace {

// The log and its follower are process-wide state behind free functions, so each test gets its own
// temporary station and starts and ends with the log closed. The lines that the follower receives
// collect in gevolgd, which lets a test compare them with the bytes in the file.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SchrijfLog("close");
        ZetLogVolger([this](const std::string& r) { gevolgd.push_back(r); });
    }
    void TearDown() override {
        // The hook goes first, so that closing runs without an injected error. The follower
        // captures this and must be replaced before the fixture is destroyed, or a later line
        // would write into a dead vector.
        platform::ZetFoutHaak({});
        SchrijfLog("close");
        ZetLogVolger({});
    }
    std::string Inhoud(const std::string& relatief) const { return test::LeesHost(station.Host(relatief)); }

    test::TijdelijkeStation station{'T'};
    std::vector<std::string> gevolgd;
};

TEST_F(LogTest, LinesAreWrittenUnchangedWithCrLf) {
    SchrijfLog("open:" + station.Pad("zomer.log"));
    EXPECT_TRUE(LogIsOpen());
    SchrijfLog("Inlezen script T:\\zomer.vms...");
    SchrijfLog("");
    SchrijfLog("Café ën\r\nmet regeleinde");
    SchrijfLog("clos");  // shorter than a command: a line
    SchrijfLog("Normaal einde.");
    SchrijfLog("close");
    EXPECT_FALSE(LogIsOpen());
    EXPECT_EQ(Inhoud("zomer.log"),
              "Inlezen script T:\\zomer.vms...\r\n\r\nCaf\xE9 \xEBn\r\nmet regeleinde\r\nclos\r\nNormaal einde.\r\n");
    EXPECT_EQ(gevolgd, (std::vector<std::string>{"Inlezen script T:\\zomer.vms...", "", "Café ën\r\nmet regeleinde",
                                                 "clos", "Normaal einde."}));
}

// The log of a UTF-8 gallery is UTF-8 (without a mark); "close" returns to Windows-1252, so the
// next log is that again unless its run says otherwise. The follower always gets the text.
TEST_F(LogTest, TheLogIsWrittenInItsGallerysEncoding) {
    ZetLogCodering(Utf8ZonderBom);
    SchrijfLog("open:" + station.Pad("a.log"));
    SchrijfLog("Łódź é");
    SchrijfLog("close");
    // The literal is split before the d because d is a hexadecimal digit and would otherwise be
    // read as part of the escape \xB3.
    EXPECT_EQ(Inhoud("a.log"), "\xC5\x81\xC3\xB3" "d\xC5\xBA \xC3\xA9\r\n");
    SchrijfLog("open:" + station.Pad("b.log"));
    SchrijfLog("Łódź é");
    SchrijfLog("close");
    // Windows-1252 has no place for Ł and ź, so each becomes one question mark, while ó and é
    // become the single bytes F3 and E9.
    EXPECT_EQ(Inhoud("b.log"), "?\xF3" "d? \xE9\r\n");
    EXPECT_EQ(gevolgd, (std::vector<std::string>{"Łódź é", "Łódź é"}));
}

// All sixteen pairs use the same a.log, so the single line found after each round also shows that
// opening empties the file. "closet en meer" closes the log because its first five characters are
// "close"; what follows them is ignored.
TEST_F(LogTest, CommandsIgnoreCaseOfTheirFirstFiveCharacters) {
    const char* openers[] = {"open:", "OPEN:", "Open:", "oPeN:"};
    const char* sluiters[] = {"close", "Close", "CLOSED", "closet en meer"};
    for (const char* o : openers) {
        for (const char* s : sluiters) {
            gevolgd.clear();
            SchrijfLog(std::string(o) + station.Pad("a.log"));
            ASSERT_TRUE(LogIsOpen()) << o;
            SchrijfLog("regel");
            SchrijfLog(s);
            EXPECT_FALSE(LogIsOpen()) << s;
            SchrijfLog("na sluiten");
            EXPECT_EQ(Inhoud("a.log"), "regel\r\n") << o << " / " << s;
            EXPECT_EQ(gevolgd, (std::vector<std::string>{"regel", "na sluiten"}));
        }
    }
}

TEST_F(LogTest, OpenWhileOpenClosesTheFirstAndARunReplacesThePreviousLog) {
    SchrijfLog("open:" + station.Pad("een.log"));
    SchrijfLog("eerste");
    SchrijfLog("OPEN:" + station.Pad("twee.log"));
    SchrijfLog("tweede");
    // This file is read while twee.log is still open: the second open command has already closed
    // the first log, so its content is complete on disk.
    EXPECT_EQ(Inhoud("een.log"), "eerste\r\n");
    SchrijfLog("open:" + station.Pad("EEN.LOG"));  // the same file, another case: truncated
    SchrijfLog("derde");
    SchrijfLog("close");
    EXPECT_EQ(Inhoud("een.log"), "derde\r\n");
    EXPECT_EQ(Inhoud("twee.log"), "tweede\r\n");
}

TEST_F(LogTest, PathIsResolvedWithoutRegardToCase) {
    std::filesystem::create_directories(station.Host("Album"));
    test::SchrijfHost(station.Host("Album/Zomer.vms"), "");
    SchrijfLog("open:" + station.Pad("album\\zomer.log"));
    SchrijfLog("x");
    SchrijfLog("close");
    // The existing directory keeps its own case, Album, while the new file takes the case of the
    // request, since no zomer.log existed to match.
    EXPECT_EQ(Inhoud("Album/zomer.log"), "x\r\n");
}

TEST_F(LogTest, ALogThatCannotBeCreatedStaysClosedAndLinesOnlyReachTheFollower) {
    SchrijfLog("open:" + station.Pad("goed.log"));
    SchrijfLog("open:" + station.Pad("bestaat-niet\\a.log"));
    EXPECT_FALSE(LogIsOpen());
    SchrijfLog("regel zonder log");
    SchrijfLog("close");  // closing a closed log is harmless
    // The failed open had already closed goed.log, so the next line did not end up in it and the
    // file stayed empty.
    EXPECT_EQ(Inhoud("goed.log"), "");
    EXPECT_EQ(gevolgd, std::vector<std::string>{"regel zonder log"});

    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf) return platform::FoutToegang;
        return std::nullopt;
    });
    SchrijfLog("open:" + station.Pad("geweigerd.log"));
    EXPECT_FALSE(LogIsOpen());
    EXPECT_FALSE(std::filesystem::exists(station.Host("geweigerd.log")));
}

TEST_F(LogTest, ALineThatCannotBeWrittenIsDroppedAndTheLogStaysOpen) {
    SchrijfLog("open:" + station.Pad("vol.log"));
    SchrijfLog("voor");
    // The hook makes writes fail and returns nullopt for other operations, which then run
    // normally.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf) return platform::FoutSchijfVol;
        return std::nullopt;
    });
    SchrijfLog("verloren");
    platform::ZetFoutHaak({});
    EXPECT_TRUE(LogIsOpen());
    SchrijfLog("na");
    SchrijfLog("close");
    EXPECT_EQ(Inhoud("vol.log"), "voor\r\nna\r\n");
    EXPECT_EQ(gevolgd, (std::vector<std::string>{"voor", "verloren", "na"}));
}

TEST_F(LogTest, TheFollowerIsCalledOutsideTheLogsLock) {
    // A follower that hands its line to another thread and waits for it (as the desktop program
    // hands it to its window), while that thread uses the log.
    SchrijfLog("open:" + station.Pad("zomer.log"));
    // For "eerste" the follower waits for a second thread, whose own line calls this follower
    // again and returns at once. The two uses of gevolgd cannot overlap, because the first thread
    // is waiting by then.
    ZetLogVolger([this](const std::string& r) {
        gevolgd.push_back(r);
        if (r != "eerste") return;
        // The promise is shared with the detached thread, so it stays alive there even when the
        // wait below times out and the follower returns.
        auto klaar = std::make_shared<std::promise<bool>>();
        std::future<bool> uitkomst = klaar->get_future();
        std::thread([klaar] {
            SchrijfLog("van elders");
            klaar->set_value(LogIsOpen());
        }).detach();
        ASSERT_EQ(uitkomst.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "the log stays locked";
        EXPECT_TRUE(uitkomst.get());
    });
    SchrijfLog("eerste");
    SchrijfLog("close");
    EXPECT_EQ(Inhoud("zomer.log"), "eerste\r\nvan elders\r\n");
    EXPECT_EQ(gevolgd, (std::vector<std::string>{"eerste", "van elders"}));
}

TEST_F(LogTest, ZetLogVolgerReturnsTheFollowerItReplaces) {
    std::vector<std::string> tweede;
    LogVolger eerste = ZetLogVolger([&](const std::string& r) { tweede.push_back(r); });
    SchrijfLog("a");
    ASSERT_TRUE(eerste);
    // Putting the first follower back hands out the second, which refers to the local vector
    // tweede.
    EXPECT_FALSE(ZetLogVolger(std::move(eerste)) == nullptr);
    SchrijfLog("b");
    EXPECT_EQ(tweede, std::vector<std::string>{"a"});
    EXPECT_EQ(gevolgd, std::vector<std::string>{"b"});
    ZetLogVolger({});
    EXPECT_FALSE(ZetLogVolger({}));
}

}  // namespace
}  // namespace velmora::common
