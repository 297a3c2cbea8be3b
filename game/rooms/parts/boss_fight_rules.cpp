/*
 * Works out the result of a strike from three values: the weapon held, the gargoyle's number and
 * the hero's form. weaponLostBy is the single table of disarming pairings, and swingFor asks it
 * first, so the swing shown and the weapon lost agree as long as both get the same values. The
 * functions keep no state of their own. A loss has to be entered in LostWeapons with add, because
 * nextWeapon only reads it and would otherwise offer the lost weapon again on a later turn.
 */
#include "game/rooms/parts/boss_fight_rules.h"

#include <array>

namespace game::bossfight {

bool LostWeapons::has(Weapon w) const {
    switch (w) {
        case Weapon::Sword:
            return sword;
        case Weapon::Toy:
            return toy;
        case Weapon::Axe:
            return axe;
        case Weapon::Grail:
            break;
    }
    // The grail ends up here, which is why nextWeapon can fall back on it; add ignores it in the
    // same way.
    return false;
}

void LostWeapons::add(Weapon w) {
    if (w == Weapon::Sword) sword = true;
    if (w == Weapon::Toy) toy = true;
    if (w == Weapon::Axe) axe = true;
}

int gargoyleNumber(const std::string& garg) {
    // The length is checked first, so reading the fifth character stays in bounds. "Garg12" fails
    // on length and "Garg4" on range, and both give 0.
    if (garg.size() != 5 || garg.compare(0, 4, "Garg") != 0) return 0;
    const int n = garg[4] - '0';
    return n >= 1 && n <= 3 ? n : 0;
}

std::optional<Form> formNamed(const std::string& form) {
    if (form == "Bat") return Form::Bat;
    if (form == "Vimble") return Form::Vimble;
    return std::nullopt;
}

std::optional<Weapon> weaponLostBy(Weapon held, int garg, Form form) {
    // Each weapon misses in one place only: the sword at the praying gargoyle and the duck at the spear
    // gargoyle, both at the bat; the axe at the shield gargoyle, at the hero himself.
    if (held == Weapon::Sword && garg == 2 && form == Form::Bat) return Weapon::Sword;
    if (held == Weapon::Toy && garg == 3 && form == Form::Bat) return Weapon::Toy;
    if (held == Weapon::Axe && garg == 1 && form == Form::Vimble) return Weapon::Axe;
    return std::nullopt;
}

std::string swingFor(Form form, int garg, Weapon held) {
    if (const auto lost = weaponLostBy(held, garg, form)) {
        switch (*lost) {
            case Weapon::Sword:
                return "FinalAttack_Sword";
            case Weapon::Toy:
                return "FinalAttack_Duck";
            case Weapon::Axe:
                return "FinalAttack_Axe";
            case Weapon::Grail:
                break;
        }
    }
    static constexpr std::array<const char*, 3> kPlaces{"ShieldGargoyle", "PrayingGargoyle", "SpearGargoyle"};
    // A number outside 1 to 3, such as the 0 from gargoyleNumber, uses the first place, so the
    // index stays inside the array.
    const int place = garg >= 1 && garg <= 3 ? garg - 1 : 0;
    // A bat sits on top of a gargoyle: Poppy strikes from above; the hero stands there: from the side.
    return std::string(form == Form::Bat ? "HighAttack_" : "SideAttack_") + kPlaces[std::size_t(place)];
}

Weapon nextWeapon(Weapon held, const LostWeapons& lost) {
    // The lists follow the order sword, duck, axe, grail from the held weapon onwards. Holding the
    // sword with the duck lost gives the axe.
    static const auto candidates = [](Weapon w) -> std::array<std::optional<Weapon>, 3> {
        switch (w) {
            case Weapon::Grail:
                return {Weapon::Sword, Weapon::Toy, Weapon::Axe};
            case Weapon::Sword:
                return {Weapon::Toy, Weapon::Axe, Weapon::Grail};
            case Weapon::Toy:
                return {Weapon::Axe, Weapon::Grail, std::nullopt};
            case Weapon::Axe:
                return {Weapon::Grail, std::nullopt, std::nullopt};
        }
        return {};
    };
    for (const std::optional<Weapon>& candidate : candidates(held))
        if (candidate && !lost.has(*candidate)) return *candidate;
    // Reached only with the grail in hand and the other three lost, since every other list
    // contains the grail.
    return held;
}

const char* weaponPicture(Weapon w) {
    switch (w) {
        case Weapon::Toy:
            return "Sprites/GameRooms/EndingBossFight/Weapons/duck01.png";
        case Weapon::Axe:
            return "Sprites/GameRooms/EndingBossFight/Weapons/axe01.png";
        case Weapon::Sword:
            return "Sprites/GameRooms/EndingBossFight/Weapons/Sword02.png";
        case Weapon::Grail:
            break;
    }
    return "Sprites/GameRooms/EndingBossFight/Weapons/grail01.png";
}

}  // namespace game::bossfight
