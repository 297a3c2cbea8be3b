#pragma once
// The hero's walking and gesturing pictures drawn ahead on the loading worker when a room takes him in,
// at each size his depth range there will draw them, so that his first steps do not wait for them.

namespace game {

class Hero;

void prepareHeroPictures(const Hero& hero);

}  // namespace game
