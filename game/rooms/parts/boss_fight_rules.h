#pragma once
// The rules of the fight against Poppy, apart from its staging: which swing Poppy makes at a gargoyle,
// which pairing of gargoyle, form and weapon makes him lose that weapon in the stone, and what he takes
// up next. Poppy holds one thing at a time: the grail, the sword, the rubber duck or the axe.

#include <optional>
#include <string>

namespace game::bossfight {

enum class Weapon { Grail, Sword, Toy, Axe };
// The hero on a gargoyle: as the bat, or in his own form.
enum class Form { Bat, Vimble };

// What Poppy has lost so far; the grail is never lost.
struct LostWeapons {
    bool sword = false;
    bool toy = false;
    bool axe = false;
    bool all() const { return sword && toy && axe; }
    bool has(Weapon w) const;
    void add(Weapon w);
};

// "Garg1" to "Garg3" as 1 to 3; 0 for anything else.
int gargoyleNumber(const std::string& garg);
// "Bat" or "Vimble"; nothing for anything else.
std::optional<Form> formNamed(const std::string& form);

// The swing-arm animation Poppy strikes with at gargoyle `garg` (1 to 3) while holding `held`.
std::string swingFor(Form form, int garg, Weapon held);
// The weapon Poppy loses by that swing, if it is the one pairing that disarms him of it.
std::optional<Weapon> weaponLostBy(Weapon held, int garg, Form form);
// What Poppy takes up after holding `held`: the first of its candidates he has not lost; `held` again
// when none is left.
Weapon nextWeapon(Weapon held, const LostWeapons& lost);

// The picture of a weapon in Poppy's arm.
const char* weaponPicture(Weapon w);

}  // namespace game::bossfight
