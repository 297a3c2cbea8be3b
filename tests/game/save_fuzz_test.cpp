// Random bytes and random damage to good save files: loading never crashes and never lets a value in that
// the game could trip over later; whatever was loaded saves and loads back the same.

#include <gtest/gtest.h>

#include <random>

#include <nlohmann/json.hpp>

#include "game/shell/save/inventory_backup.h"
#include "game/shell/save/save_files.h"
#include "game/shell/state/room_names.h"
#include "save_test_support.h"

namespace {

using game::GameState;
using game::StateLoad;
using save_test::Game;
using save_test::readFile;
using save_test::TempFolder;
using save_test::writeFile;

// All damage is drawn from one seeded generator, so a run repeats the same sequence and a failing
// round can be reached again. Adding, removing or reordering a draw changes every file made after
// it.
class Damage {
  public:
    explicit Damage(unsigned seed) : random_(seed) {}

    std::string randomBytes() {
        // The length runs from 0 to 599, so an empty file can come up too.
        std::string bytes(below(600), '\0');
        for (char& c : bytes) c = static_cast<char>(below(256));
        return bytes;
    }

    // A few edits of the kinds a bad disk, a half-done copy or a curious player make.
    std::string mutate(std::string text) {
        // Brackets, digits, signs and the letters of true, false and null: damage made of these is
        // more likely to get deep into the parser than arbitrary bytes are.
        static constexpr std::string_view kJsonish = "{}[]\":,0123456789.-+eE \ntrufalsn\\";
        for (std::size_t edits = 1 + below(8); edits > 0; --edits) {
            // The position is drawn anew for each edit because the one before may have changed the
            // length. Empty text needs the special case, since below must not be called with 0;
            // position 0 is still valid for insert, erase and resize.
            const std::size_t at = text.empty() ? 0 : below(text.size());
            switch (below(7)) {
                case 0:
                    if (!text.empty()) text[at] = static_cast<char>(below(256));
                    break;
                case 1:
                    if (!text.empty()) text[at] = kJsonish[below(kJsonish.size())];
                    break;
                case 2:
                    // One character is drawn and repeated one to four times, for instance "[[[".
                    text.insert(at, std::string(1 + below(4), kJsonish[below(kJsonish.size())]));
                    break;
                case 3:
                    // An erase that reaches past the end just stops there, so the count needs no
                    // limit.
                    text.erase(at, below(40));
                    break;
                case 4:
                    // This doubles a stretch of the text in place: "abcd" with position 1 and
                    // length 2 becomes "abcbcd". substr makes a copy first, so the insert does not
                    // read from the string it is changing.
                    text.insert(at, text.substr(at, below(200)));
                    break;
                case 5:
                    // Cuts the text off like a half-finished copy; at position 0 nothing is left,
                    // and later edits must cope with that.
                    text.resize(at);
                    break;
                case 6:
                    text.insert(at, below(2) ? "1e308" : "\"../x\"");
                    break;
            }
        }
        return text;
    }

    // Well-formed JSON with values of every kind put where the game expects others.
    std::string swapValues(const std::string& text) {
        nlohmann::ordered_json file = nlohmann::ordered_json::parse(text);
        // A state file keeps its fields one level down, under the root's key, while an inventory
        // file has its entries at the top. The reference makes the edits land in the file object
        // that is written out below.
        nlohmann::ordered_json& target =
            file.contains("/root/ControlViewport") ? file["/root/ControlViewport"] : file;
        for (std::size_t edits = 1 + below(10); edits > 0; --edits) {
            // About one key in eight is made up; the others are existing members, so that known
            // fields get wrong values. An empty object has no member to pick, and the test for it
            // also keeps below from being called with 0.
            const std::string key =
                below(8) == 0 || target.empty()
                    ? "unknown" + std::to_string(below(100))
                    : std::next(target.begin(), static_cast<long>(below(target.size()))).key();
            target[key] = randomValue();
        }
        // The replace handler keeps dump from throwing should a string hold bytes that are no
        // UTF-8.
        return file.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    }

    nlohmann::ordered_json randomValue() {
        switch (below(9)) {
            case 0:
                // Whole numbers from -200 to 199, so real item numbers and numbers on both sides
                // of them come up.
                return static_cast<long long>(below(400)) - 200;
            case 1:
                return below(2) ? 1e308 : -1e308;
            case 2:
                return static_cast<double>(below(100000)) / 7.0 - 5000;
            // Reals from -5000 to about 9285.6. Most have a fraction, but a draw that is a
            // multiple of 7 gives a whole number written as a real.
            case 3:
                // A real room name is good for the room field and the wrong kind of value for a
                // numeric one.
                return game::roomArray[below(game::roomArray.size())];
            case 4:
                return below(2) ? "../../etc/passwd" : "Nav_Nowhere";
            case 5:
                return below(2) == 1;
            case 6:
                return nullptr;
            case 7:
                return nlohmann::ordered_json::array({below(200), "x"});
            default:
                return nlohmann::ordered_json::object({{"x", below(10)}, {"y", 2}});
        }
    }

    // The bound must be at least 1: the result lies between 0 and bound - 1, and with 0 that
    // subtraction would wrap round to the largest size.
    std::size_t below(std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
    }

  private:
    std::mt19937 random_;
};

// The rules any loaded game must meet, whatever the files held. A knob, volume or room that is not
// set passes, since a refused value may leave its field empty.
void expectPlayable(const Game& game) {
    const GameState& s = game.state;
    EXPECT_TRUE(s.languageSelected >= 0 && s.languageSelected <= 6);
    EXPECT_TRUE(!s.BGimgNR || game::isRoomName(*s.BGimgNR));
    for (const auto& knob : {s.generalMusicPos, s.generalSoundsPos, s.generalVoicesPos})
        EXPECT_TRUE(!knob || (*knob >= -420 && *knob <= 420));
    for (const auto& volume : {s.generalMusic, s.generalSounds, s.generalVoices})
        EXPECT_TRUE(!volume || (*volume >= -80 && *volume <= 15));
    std::set<int> seen;
    for (const int item : game.inventory.inventoryArray) {
        // The set's insert reports false for an item already seen, which is how the next check
        // finds duplicates.
        EXPECT_TRUE(game::isItemNumber(item)) << item;
        EXPECT_TRUE(seen.insert(item).second) << "twice: " << item;
    }
}

TEST(SaveFuzz, DamagedAndRandomFilesLoadWithoutHarm) {
    TempFolder folder;
    testing::internal::CaptureStderr();  // thousands of warnings about broken files
    {
        Game good(folder.path());
        good.save.start("Linux");
        good.state.BGimgNR = "Nav_CastleStudy";
        good.state.languageSelected = 4;
        good.state.generalMusicPos = -17.5;
        good.state.generalVoices = 3;
        good.state.invSaveSystemInit = 1;
        // Eleven items, two more than the nine backup slots in the state record can take.
        good.inventory.inventoryArray = {57, 58, 99, 60, 61, 62, 63, 64, 65, 70, 71};
        good.save.save_game();
    }
    // The good texts are kept in memory because each round overwrites both files, and an
    // unreadable one may be moved aside.
    const std::string goodState = readFile(folder / "saveFile.save");
    const std::string goodInventory = readFile(folder / "saveINV.save");

    Damage damage(7);
    constexpr int kLoads = 2000;
    int loaded = 0, keptAside = 0;
    for (int round = 0; round < kLoads; ++round) {
        SCOPED_TRACE(round);
        // A quarter random bytes, a quarter damaged bytes, half well-formed files with the wrong values.
        const auto damaged = [&](const std::string& good) {
            switch (round % 4) {
                case 0:
                    return damage.randomBytes();
                case 1:
                    return damage.mutate(good);
                default:
                    return damage.swapValues(good);
            }
        };
        // Both files get the same kind of damage in a round but separate draws. Rounds 0, 4, 8 are
        // random bytes, 1, 5, 9 are edited text, and the rest have swapped values.
        writeFile(folder / "saveFile.save", damaged(goodState));
        writeFile(folder / "saveINV.save", damaged(goodInventory));

        Game game(folder.path());
        const StateLoad outcome = game.save.load_game();
        game.save.loadINV();
        // The backup check comes last because it compares the state's slots with the items loadINV
        // has read; the rules are then checked on the final result.
        game::secondarySaveSystem(game.state, game.inventory);
        expectPlayable(game);
        (outcome == StateLoad::Loaded ? loaded : keptAside)++;

        // Now and then: what was loaded survives a save and a restart unchanged.
        if (round % 40 == 0) {
            game.save.save_game();
            Game restarted(folder.path());
            ASSERT_EQ(restarted.save.load_game(), StateLoad::Loaded);
            restarted.save.loadINV();
            EXPECT_EQ(restarted.state.saveRecord(), game.state.saveRecord());
            EXPECT_EQ(restarted.inventory.inventoryArray, game.inventory.inventoryArray);
        }
        // Stopping at the first bad round keeps the report short, and the break still leads to the
        // call that ends the capture.
        if (HasFailure()) break;
    }
    testing::internal::GetCapturedStderr();
    std::printf("%d damaged saves: %d loaded, %d kept aside as unreadable\n", kLoads, loaded, keptAside);
    // Both outcomes must occur, or the damage was too mild or too harsh to exercise one of the two
    // paths.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(keptAside, 0);
}

}  // namespace
