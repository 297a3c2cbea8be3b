// What the hero says of each item in Swedish, by item number. An item that a dialogue row also
// describes speaks that row (saysRow), so both say the same words with the same recording.
#include "game/text/item_texts.h"

namespace game {
namespace {
// Items 77, 81, 95 and 96 all take their words from here, so the four wigs are described alike and
// a correction is made once. The constant must stand above the table, since a name has to be
// declared before an initializer can use it. Its unnamed namespace gives it internal linkage: the
// Portuguese source has a constant of the same name with other words, and the two never meet.
// Moving either one into a shared header under this name would bring them into conflict.
constexpr InspectText kWig = says("En peruk. Varje vampyr med självaktning behöver ordentligt hår.");
}  // namespace

// The order is that of the Portuguese table, and the two name the same dialogue row for the same
// item in all 25 saysRow entries; a row changed in one table alone would make the languages
// describe different things. The other entries carry their own words, 23 written in place and four
// through kWig. Several items are near twins whose texts tell their states apart, so they are
// easily swapped: 54 is the loaded crossbow and 55 the one without a bolt, 58 the empty bowl and
// 82 the one full of water, 69 the glowing Zara and 70 the plain one.
const InspectTable kInspectSwedish{
    says("Jägarnas armborst, laddat. Bäst att tänka på vart jag siktar."),               // 54
    says("Jägarnas armborst. Det behöver något att skjuta med."),                        // 55
    says("En träpåle. Inte direkt mitt favoritsmycke."),                                 // 56
    says("En bit rått kött. Middag för någon med stora tänder."),                        // 57
    says("Zaras reseskål. Tom, och det gillar hon."),                                    // 58
    saysRow(71),                                                                         // 59
    says("Blåsbälgen är full av damm. En ordentlig pust och atjo!"),                     // 60
    saysRow(413),                                                                        // 61
    saysRow(74),                                                                         // 62
    saysRow(112),                                                                        // 63
    says("Farfars reservkrona. Lite bucklig, men fortfarande mycket kunglig."),          // 64
    saysRow(54),                                                                         // 65
    saysRow(360),                                                                        // 66
    saysRow(203),                                                                        // 67
    says("Staven är hel igen. Nu behöver den bara lysa."),                               // 68
    says("Zara lyser i sin skål. Min alldeles egna nattlampa."),                         // 69
    says("Zara i sin skål. Hon ger mig den där blicken igen."),                          // 70
    says("Kärleksbrevet doftar Barbettes parfym nu. Très chic."),                        // 71
    says("En söndertuggad gummileksak. Något stort har älskat den mycket."),             // 72
    saysRow(301),                                                                        // 73
    saysRow(301),                                                                        // 74
    saysRow(301),                                                                        // 75
    saysRow(110),                                                                        // 76
    kWig,                                                                                // 77
    saysRow(369),                                                                        // 78
    saysRow(57),                                                                         // 79
    saysRow(116),                                                                        // 80
    kWig,                                                                                // 81
    says("En fiskskål full av vatten. Zaras idé om ett palats."),                        // 82
    saysRow(259),                                                                        // 83
    saysRow(114),                                                                        // 84
    saysRow(255),                                                                        // 85
    saysRow(253),                                                                        // 86
    saysRow(254),                                                                        // 87
    says("En nyslipad kniv. Nu skär den mer än smör."),                                  // 88
    says("Ett brutet ben. Eller två mindre ben, om man ser det från den ljusa sidan."),  // 89
    saysRow(118),                                                                        // 90
    says("En kupong på en gratis korv. Den bästa sortens papper."),                      // 91
    says("En sked kladdig tjära. Den fastnar på allt."),                                 // 92
    says("En stor bit segelduk. Tillräckligt för en hel kåpa."),                         // 93
    says("En lång kåpa med huva. Lite olycksbådande. Den klär mig."),                    // 94
    kWig,                                                                                // 95
    kWig,                                                                                // 96
    says("Ett glittrande halsband från mumien. Hon behöver det inte."),                  // 97
    saysRow(319),                                                                        // 98
    saysRow(368),                                                                        // 99
    saysRow(318),                                                                        // 100
    says("En vanlig varmkorv. Den behöver lite mer eld."),                               // 101
    says("En varmkorv dränkt i stark sås. Den nästan glöder."),                          // 102
    saysRow(320),                                                                        // 103
    saysRow(359),                                                                        // 104
    says("Ett fiskespö med en stor järnkrok. Nu kan jag fånga vad som helst."),          // 105
};

}  // namespace game
