// What the hero says of each item in English, by item number. An item that a dialogue row also
// describes speaks that row (saysRow), so both say the same words with the same recording.
#include "game/text/item_texts.h"

namespace game {
namespace {
constexpr InspectText kWig = says("A wig. Every vampire of standing needs proper hair.");
}  // namespace

const InspectTable kInspectEnglish{
    says("The hunters' crossbow, loaded. Careful where I point it."),           // 54
    says("The hunters' crossbow. It needs something to shoot."),                // 55
    says("A wooden stake. Not my favourite kind of jewellery."),                // 56
    says("A piece of raw meat. Dinner for someone with big teeth."),            // 57
    says("Zara's travel bowl. Empty, and she likes it that way."),              // 58
    saysRow(71),                                                                // 59 bellows
    says("The bellows are full of dust. One good puff and achoo!"),             // 60
    saysRow(413),                                                               // 61 ankh symbol
    saysRow(74),                                                                // 62 boar head
    saysRow(112),                                                               // 63 bird cage
    says("Grandpa's spare crown. A bit dented, still very royal."),             // 64
    saysRow(54),                                                                // 65 miniature tree
    saysRow(360),                                                               // 66 love letter
    saysRow(203),                                                               // 67 broken staff
    says("The staff is whole again. Now it only needs to glow."),               // 68
    says("Zara is glowing in her bowl. My very own night light."),              // 69
    says("Zara in her bowl. She's giving me that look again."),                 // 70
    says("The love letter smells of Barbette's perfume now. Très chic."),       // 71
    says("A chewed-up rubber toy. Something big loved it very much."),          // 72
    saysRow(301),                                                               // 73 skeleton key
    saysRow(301),                                                               // 74 moon key
    saysRow(301),                                                               // 75 sun key
    saysRow(110),                                                               // 76 zombie rat
    kWig,                                                                       // 77 fancy wig
    saysRow(369),                                                               // 78 crank
    saysRow(57),                                                                // 79 piano roll
    saysRow(116),                                                               // 80 pierced piano roll
    kWig,                                                                       // 81 wig
    says("A fishbowl full of water. Zara's idea of a palace."),                 // 82
    saysRow(259),                                                               // 83 hot sauce
    saysRow(114),                                                               // 84 bone
    saysRow(255),                                                               // 85 ladle
    saysRow(253),                                                               // 86 nr 8 sign
    saysRow(254),                                                               // 87 old knife
    says("A freshly sharpened knife. Now it cuts more than butter."),           // 88
    says("A broken bone. Two smaller bones, if you look on the bright side."),  // 89
    saysRow(118),                                                               // 90 walking stick
    says("A coupon for one free sausage. The best kind of paper."),             // 91
    says("A spoonful of sticky tar. It sticks to everything."),                 // 92
    says("A big piece of sailcloth. Enough to make a whole robe."),             // 93
    says("A long hooded robe. Slightly sinister. It suits me."),                // 94
    kWig,                                                                       // 95 black wig
    kWig,                                                                       // 96 black fancy wig
    says("A sparkling necklace from the mummy. She won't need it."),            // 97
    saysRow(319),                                                               // 98 spiked mace
    saysRow(368),                                                               // 99 bottle of perfume
    saysRow(318),                                                               // 100 letter of complaint
    says("A plain hotdog. It could use a bit more fire."),                      // 101
    says("A hotdog drowned in hot sauce. It's practically glowing."),           // 102
    saysRow(320),                                                               // 103 fishing rod
    saysRow(359),                                                               // 104 hook
    says("A fishing rod with a big iron hook. Now I can catch anything."),      // 105
};

}  // namespace game
