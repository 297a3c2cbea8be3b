#pragma once
// The hero's walking and gesturing pictures rasterised ahead on the loading worker when a room takes him
// in, at each size his depth range there will draw them, so that his first steps read them back from the
// picture cache rather than wait for a rasteriser. They are left on disk: most poses are not drawn in a
// visit, and memory holds only those that are.

namespace game {

class Hero;

void prepareHeroPictures(const Hero& hero);

}  // namespace game
