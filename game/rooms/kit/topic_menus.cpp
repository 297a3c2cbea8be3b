#include "game/rooms/kit/topic_menus.h"

namespace game {

namespace {

long long flag(const GameState& state, std::string_view name) {
    const engine::Variant v = state.get(name);
    return v.isNumber() ? v.toInt() : 0;
}

TopicMenuChoice menu(int placement, int buttons, std::initializer_list<long long> rows, int nameLabel) {
    TopicMenuChoice choice;
    choice.placement = placement;
    choice.buttons = buttons;
    choice.nameLabel = nameLabel;
    std::size_t i = 0;
    for (long long row : rows) choice.rows[i++] = row;
    return choice;
}

// The hero meets the three gargoyles as a bat (button 1) or in his own form (button 2).
std::optional<TopicMenuChoice> bossFight(long long code) {
    if (code < 4001 || code > 4003) return std::nullopt;
    const int garg = static_cast<int>(code - 4000);
    TopicMenuChoice choice = menu(garg, 2, {24, 29}, garg - 1);
    choice.pictures[0] = "bat_icon.png";
    choice.pictures[1] = "vimble_icon.png";
    choice.gargoyle = "Garg" + std::to_string(garg);
    return choice;
}

std::optional<TopicMenuChoice> tutorial(long long code) {
    if (code != 4003) return std::nullopt;
    TopicMenuChoice choice = menu(1, 3, {24, 29, 26}, 3);
    choice.pictures[2] = "lock_Icon.png";
    return choice;
}

// Franco: the third topic moves on from the gate to the key and the town as the story does; the cat
// comes up once the gate was talked about.
TopicMenuChoice francoInTheBedroom(const GameState& state) {
    const bool cat = flag(state, "BG_CastleBedroom_dialogueCat") == 1;
    TopicMenuChoice choice = menu(1, cat ? 4 : 3, {40, 42, 44, 46}, 3);
    choice.pictures[2] = "SecurityGate_Icon.png";
    if (flag(state, "BG_CastleBedroom_dialogueKey") == 1) {
        choice.rows[2] = 165;
        choice.pictures[2] = "SkeletonKey_Icon.png";
    }
    if (flag(state, "BG_CastleBedroom_dialogueTown") == 1) {
        choice.rows[2] = 167;
        choice.pictures[2] = "Town_Icon.png";
    }
    choice.pictures[3] = "Cat_Icon.png";
    if (choice.rows[2] == 44)
        choice.flagsOnPress[2] = {"BG_CastleBedroom_dialogueCat", "dialogInt_FrancoTalk"};
    return choice;
}

// Dracula standing, seated or lying in bed: the story keeps exactly one of the three away from 10;
// they are tried in that order and a later one wins.
std::optional<TopicMenuChoice> draculaInTheBedroom(const GameState& state) {
    std::optional<TopicMenuChoice> found;
    if (flag(state, "BG_CastleBedroom_dracula1") != 10) {
        // The staff comes up once the hallway's stone statue has described its master (wig and glowing
        // staff); the passage's own state never holds a value that would mean it.
        const bool staff = flag(state, "BG_CastleHallway_stonestatue") == 1;
        found = menu(2, staff ? 4 : 3, {143, 145, 147, 151}, 4);
        found->pictures[2] = "Wig_Icon.png";
        found->pictures[3] = "GlowingStaff_Icon.png";
    }
    if (flag(state, "BG_CastleBedroom_dracula2") != 10) {
        const bool keyFound = flag(state, "BG_CityMuseum_old_key") != 0;
        const bool gateShut = flag(state, "BG_CastleGraalDoor_Security_Gate") == 1;
        if (!keyFound) {
            found = menu(3, 4, {157, 159, 161, 163}, 4);
            found->pictures[3] = "SunKey_Icon.png";
            found->flagsOnPress[3] = {"BG_CastleBedroom_dialogueTown", "dialogInt_FrancoTalk"};
        } else if (gateShut) {
            found = menu(3, 4, {157, 159, 161, 397}, 4);
            found->pictures[3] = "SecurityGate_Icon.png";
        } else {
            found = menu(3, 3, {157, 159, 161}, 4);
        }
        found->pictures[2] = "Wig_Icon.png";
    }
    if (flag(state, "BG_CastleBedroom_dracula3") != 10) {
        const bool wigShown = flag(state, "BG_CastleBedroom_wig") == 2;
        found = menu(4, wigShown ? 4 : 3, {172, 174, 176, 178}, 4);
        found->pictures[2] = "Tentacle_Icon.png";
        found->pictures[3] = "Wig_Icon.png";
    }
    return found;
}

std::optional<TopicMenuChoice> bedroom(long long code, const GameState& state) {
    if (code == 4002) return francoInTheBedroom(state);
    if (code == 4012) return draculaInTheBedroom(state);
    return std::nullopt;
}

// The doorkeeper of the pub: the fourth topic once the strange door of the shop has been seen.
std::optional<TopicMenuChoice> pub(long long code, const GameState& state) {
    if (code != 4007) return std::nullopt;
    const bool door = flag(state, "BG_CityShop_strange_door") != 0;
    TopicMenuChoice choice = menu(1, door ? 4 : 3, {243, 244, 245, 246}, 5);
    choice.pictures = {"dialog2.png", "Swordfish_Icon.png", "ThreeMonkey_Icon.png", "DangerFeet_Icon.png",
                       ""};
    return choice;
}

// Brother Andrew, whatever the code: first the chew toy; once he has joined, Ms Barbette, the mirror
// and the letter, less what has been given him.
std::optional<TopicMenuChoice> secretSociety(const GameState& state) {
    const long long andrew = flag(state, "BG_CitySecret_andrew");
    const long long letter = flag(state, "BG_CitySecret_giveLetter");
    const long long wig = flag(state, "BG_CitySecret_giveWig");
    std::optional<TopicMenuChoice> found;
    if (andrew == 0) {
        found = menu(1, 3, {275, 277, 279}, 6);
        found->pictures[2] = "chewToy_Icon.png";
        return found;
    }
    if (letter == 0 && wig == 0) {
        const bool barbette = flag(state, "BG_CityTheater_barbette") == 1;
        found = menu(1, barbette ? 5 : 4, {387, 389, 391, 395, 393}, 6);
        found->pictures[2] = "MsBarbette_Icon.png";
        found->pictures[3] = "mirror_Icon.png";
        found->pictures[4] = "letter_Icon.png";
    }
    if (letter == 1 && wig != 1) {
        found = menu(1, 4, {387, 389, 391, 395}, 6);
        found->pictures[2] = "MsBarbette_Icon.png";
        found->pictures[3] = "mirror_Icon.png";
    }
    if (wig == 1) {
        found = menu(1, 4, {387, 389, 391, 393}, 6);
        found->pictures[2] = "MsBarbette_Icon.png";
        found->pictures[3] = "letter_Icon.png";
    }
    if (found && found->rows[2] == 391)
        found->flagsOnPress[2] = {"BG_CityTheater_barbette", "dialogInt_AndrewTalk"};
    return found;
}

}  // namespace

std::optional<TopicMenuChoice> topicMenuFor(std::string_view roomScript, long long code,
                                            const GameState& state) {
    if (roomScript == "BG_EndingBossFight") return bossFight(code);
    if (roomScript == "BG_Tutorial") return tutorial(code);
    if (roomScript == "BG_CastleBedroom") return bedroom(code, state);
    if (roomScript == "BG_CityPub") return pub(code, state);
    if (roomScript == "BG_CitySecret") return secretSociety(state);
    return std::nullopt;
}

}  // namespace game
