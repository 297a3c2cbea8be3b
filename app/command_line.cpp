/*
 * Turns the arguments of `vimble` into an Options record and builds the help text.
 * parseCommandLine walks the list once, and the small parsers above it accept a value only when
 * its whole text is a number of the right form. A fault in a single option ends the parse at once,
 * while rules between options wait until the list is done, so the order of the options does not
 * matter to them. A caller must look at `error` before using `options`, which may be half filled
 * when a parse fails.
 */
#include "app/command_line.h"

#include "app/play_script.h"

#include <charconv>
#include <cstdlib>

namespace app {

namespace {

// Takes a number from 0 up to, but not including, 1e9. strtod stops at the first character it
// cannot use, so "90s" leaves `end` on the s and is refused, as is text without a number, where
// `end` stays at the start. strtod also reads infinity and NaN; the range test turns both away,
// since NaN fails every comparison.
bool parseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && out >= 0.0 && out < 1e9;
}

// Accepts the text only when from_chars uses all of it: "12a" yields 12 but stops at the a, and is
// refused. Leading spaces and a plus sign are refused too, as is a minus sign when T is unsigned.
// A number too large for T comes back as an error instead of wrapping round. The range an option
// allows is left to the caller.
template <typename T>
bool parseWhole(const std::string& text, T& out) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Splits at the first lower-case x: "1920x1080" becomes 1920 and 1080, while in "1920x1080x2" the
// second half stops at its own x and fails. The width may already be stored when the height is
// refused, so after a false answer neither number may be used.
bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseWhole(text.substr(0, x), w) && parseWhole(text.substr(x + 1), h) && w >= 16 && h >= 16 &&
           w <= 16384 && h <= 16384;
}

}  // namespace

// The longest wait comes from the play script's own constant, so the text follows that limit; the
// cast drops any fraction. The defaults and ranges written out by hand, such as 1600x739 and
// languages 0 to 6, have to be kept in step with Options and the checks in parseCommandLine.
std::string helpText() {
    return "usage: vimble [options]\n"
           "  --headless            run without a window on a fixed clock, no sound device\n"
           "  --play FILE           run a play script headless; exit 0 only if every line held\n"
           "                        (a wait in a script is at most " +
           std::to_string(int(kLongestWait)) +
           " s of game time)\n"
           "  --screenshot FILE     render offscreen and write a PNG, then exit\n"
           "  --size WxH            window or screenshot size in pixels (default 1600x739)\n"
           "  --after SECONDS       with --screenshot: run this long before the picture\n"
           "  --seconds SECONDS     stop after this long (headless runs, or a window for measurements)\n"
           "  --data-dir DIR        where the save files go (default: the per-user data folder)\n"
           "  --assets DIR          the game's resource folder (default: assets/ beside the program,\n"
           "                        else the installed share/vimble)\n"
           "  --test-assets DIR     tests: scenes and pictures here win over the game's own\n"
           "  --resume              with --play: quit and start again from the save files after\n"
           "                        every wait-unlocked, then go on\n"
           "  --scene FILE          development: run one scene file instead of the game\n"
           "  --seed N              seed of the random source\n"
           "  --mobile              the mobile form (label at the tapped point)\n"
           "  --language N          0 English, 1 German, 2 Spanish, 3 Swedish, 4 French,\n"
           "                        5 Portuguese, 6 Polish\n"
           "  --config FILE         development switches (debug mode, room chooser)\n"
           "  --check-frames DIR    development: a window draws every partly redrawn frame whole\n"
           "                        again and compares, and checks that no frame shows a state its\n"
           "                        scene has left; differing pairs go to DIR, exit code 3\n"
           "  --frame-log FILE      development: a window writes each frame's time, each tap, each\n"
           "                        room and each line shown first to FILE (for measuring)\n"
           "  --monkey N            send N random taps, holds and drags; fail on a crash or a stuck lock\n"
           "  --keep-saves DIR      with --play: keep a copy of the save files after every save, in\n"
           "                        DIR/001, DIR/002, ... with DIR/saves.tsv saying when each was written\n"
           "  --room-shots DIR      with --play: a picture of each room the script enters, DIR/<room>.png\n"
           "  --sweep-saves DIR     continue a fresh game from every save kept in DIR: input must be free\n"
           "                        within 30 s and a monkey run (--monkey N actions, default 300) hold\n"
           "  --monkey-soak N       with --sweep-saves DIR: N random actions across the game instead,\n"
           "                        item uses and room changes too, in legs from each save kept there\n"
           "  --shard K/N           with --sweep-saves: only every Nth kept save, from the Kth (0 to N-1)\n"
           "  --help                this text\n";
}

// Expects the arguments without the program's name, since args[0] is already read as an option. An
// option given twice keeps its last value. --help only sets a flag and does not end the loop, so a
// mistake after it is still reported.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` on to the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like: `--play --mobile` names a script called
        // --mobile. `a` is bound to the option's own string, not to position `i`, so messages
        // still name the option after the step.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            // An empty name would quietly mean the default (the player's own save folder, say).
            if (out.empty()) {
                r.error = a + " needs a value, not an empty one";
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--mobile")
            o.mobile = true;
        else if (a == "--resume")
            o.resume = true;
        else if (a == "--play") {
            if (!value(o.playScript)) return r;
            o.headless = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return r;
        } else if (a == "--test-assets") {
            if (!value(o.testAssetsDir)) return r;
        } else if (a == "--scene") {
            if (!value(o.scene)) return r;
        } else if (a == "--config") {
            if (!value(o.configFile)) return r;
        } else if (a == "--check-frames") {
            if (!value(o.checkFrames)) return r;
        } else if (a == "--frame-log") {
            if (!value(o.frameLog)) return r;
        } else if (a == "--keep-saves") {
            if (!value(o.keepSaves)) return r;
        } else if (a == "--room-shots") {
            if (!value(o.roomShots)) return r;
        } else if (a == "--sweep-saves") {
            if (!value(o.sweepSaves)) return r;
            o.headless = true;
        } else if (a == "--monkey-soak") {
            if (!value(v)) return r;
            long long n = 0;
            if (!parseWhole(v, n) || n < 1) {
                r.error = "--monkey-soak wants a positive count, not '" + v + "'";
                return r;
            }
            o.soak = n;
            o.headless = true;
        } else if (a == "--shard") {
            if (!value(v)) return r;
            const auto slash = v.find('/');
            // K counts from 0, so of four parts 3/4 is the last and 4/4 is refused. The default
            // 0/1 is one part holding everything.
            if (slash == std::string::npos || !parseWhole(v.substr(0, slash), o.shard) ||
                !parseWhole(v.substr(slash + 1), o.shards) || o.shards < 1 || o.shards > 64 || o.shard < 0 ||
                o.shard >= o.shards) {
                r.error = "--shard wants K/N with 0 <= K < N <= 64, e.g. 0/4, not '" + v + "'";
                return r;
            }
        } else if (a == "--size") {
            if (!value(v)) return r;
            if (!parseSize(v, o.width, o.height)) {
                r.error =
                    "--size wants WIDTHxHEIGHT from 16x16 to 16384x16384, e.g. 1920x1080, not '" + v + "'";
                return r;
            }
            o.sizeGiven = true;
        } else if (a == "--after" || a == "--seconds") {
            if (!value(v)) return r;
            double d = 0;
            if (!parseDouble(v, d)) {
                r.error = a + " wants a number of seconds, not '" + v + "'";
                return r;
            }
            (a == "--after" ? o.after : o.seconds) = d;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            // Parsed as unsigned, so the full range of the type is open and "-1" is an error
            // rather than a huge seed.
            unsigned long long s = 0;
            if (!parseWhole(v, s)) {
                r.error = "--seed wants a whole number, not '" + v + "'";
                return r;
            }
            o.seed = s;
        } else if (a == "--language") {
            if (!value(v)) return r;
            int n = -1;
            // 0 is a real choice (English), so the option is kept as an optional: unset means no
            // language was asked for.
            if (!parseWhole(v, n) || n < 0 || n > 6) {
                r.error = "--language wants 0 to 6, not '" + v + "'";
                return r;
            }
            o.language = n;
        } else if (a == "--monkey") {
            if (!value(v)) return r;
            int n = 0;
            if (!parseWhole(v, n) || n < 1) {
                r.error = "--monkey wants a positive count, not '" + v + "'";
                return r;
            }
            o.monkey = n;
            o.headless = true;
        } else {
            r.error = "unknown option '" + a + "' (see vimble --help)";
            return r;
        }
    }
    // Only the first broken rule is reported. `headless` is also set by --play, --monkey,
    // --sweep-saves and --monkey-soak, so the two window checks refuse those as well:
    // `--check-frames D --monkey 5` stops at the --check-frames message. --monkey beside
    // --sweep-saves passes, because there it gives the length of the monkey runs.
    if (!o.screenshot.empty() && !o.playScript.empty())
        r.error = "--screenshot and --play do not go together";
    else if (!o.checkFrames.empty() && (o.headless || !o.playScript.empty() || !o.screenshot.empty()))
        r.error = "--check-frames checks a window: leave out --headless, --play and --screenshot";
    else if (!o.frameLog.empty() && (o.headless || !o.playScript.empty() || !o.screenshot.empty()))
        r.error = "--frame-log times a window: leave out --headless, --play and --screenshot";
    else if (!o.keepSaves.empty() && o.playScript.empty())
        r.error = "--keep-saves keeps the saves of a play script: give --play FILE";
    else if (!o.roomShots.empty() && o.playScript.empty())
        r.error = "--room-shots pictures the rooms a play script enters: give --play FILE";
    else if (o.soak && o.sweepSaves.empty())
        r.error = "--monkey-soak plays from the saves a run kept: give --sweep-saves DIR";
    else if (o.soak && o.monkey)
        r.error = "--monkey-soak and --monkey do not go together";
    else if (!o.sweepSaves.empty() && (!o.playScript.empty() || !o.screenshot.empty() || !o.scene.empty()))
        r.error = "--sweep-saves does not go with --play, --screenshot or --scene";
    else if (o.monkey && (!o.playScript.empty() || !o.screenshot.empty()))
        r.error = "--monkey does not go with --play or --screenshot";
    else if (o.monkey && !o.scene.empty())
        r.error = "--monkey plays the game, not one scene: leave out --scene";
    else if (!o.playScript.empty() && !o.scene.empty())
        r.error = "--play plays the game, not one scene: leave out --scene";
    return r;
}

}  // namespace app
