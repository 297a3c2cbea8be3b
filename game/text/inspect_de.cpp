// What the hero says of each item in German, by item number. An item that a dialogue row also
// describes speaks that row (saysRow), so both say the same words with the same recording.
#include "game/text/item_texts.h"

namespace game {
namespace {
// One line serves four entries of the table below, items 77, 81, 95 and 96, which the English
// table notes as the fancy wig, the wig, the black wig and the black fancy wig. The words
// therefore name neither colour nor style, as a detail that is true of one wig would be wrong for
// the others. To give one of them its own words, put a says() in that entry and leave this
// constant alone. The unnamed namespace gives kWig internal linkage, so the other language files
// can define their own without a clash at link time.
constexpr InspectText kWig = says("Eine Perücke. Jeder Vampir von Rang braucht anständige Haare.");
}  // namespace

// Position alone ties an entry to its item: the first is item 54 and the last 105, 52 entries in
// all, so item 90 stands at index 90 - 54 = 36. The compiler never sees the trailing numbers, and
// an entry added or dropped in the middle moves every later item to a neighbour's words. The
// number in saysRow is a dialogue row, not an item: item 79 speaks row 57, while item 57 is the
// raw meat with its own text. The 25 saysRow entries hold no German here, and their row numbers
// match those of the other language tables.
const InspectTable kInspectGerman{
    says("Die Armbrust der Jäger, geladen. Vorsicht, wohin ich ziele."),               // 54
    says("Die Armbrust der Jäger. Ihr fehlt etwas zum Schießen."),                     // 55
    says("Ein Holzpflock. Nicht gerade mein Lieblingsschmuck."),                       // 56
    says("Ein Stück rohes Fleisch. Ein Abendessen für jemanden mit großen Zähnen."),   // 57
    says("Zaras Reiseglas. Leer, und so gefällt es ihr am besten."),                   // 58
    saysRow(71),                                                                       // 59
    says("Der Blasebalg ist voller Staub. Einmal kräftig pusten und hatschi!"),        // 60
    saysRow(413),                                                                      // 61
    saysRow(74),                                                                       // 62
    saysRow(112),                                                                      // 63
    says("Opas Ersatzkrone. Etwas verbeult, aber immer noch sehr königlich."),         // 64
    saysRow(54),                                                                       // 65
    saysRow(360),                                                                      // 66
    saysRow(203),                                                                      // 67
    says("Der Stab ist wieder ganz. Jetzt muss er nur noch leuchten."),                // 68
    says("Zara leuchtet in ihrem Glas. Mein ganz eigenes Nachtlicht."),                // 69
    says("Zara in ihrem Glas. Sie wirft mir schon wieder diesen Blick zu."),           // 70
    says("Der Liebesbrief duftet jetzt nach Barbettes Parfüm. Très chic."),            // 71
    says("Ein zerkautes Gummispielzeug. Irgendetwas Großes hat es sehr geliebt."),     // 72
    saysRow(301),                                                                      // 73
    saysRow(301),                                                                      // 74
    saysRow(301),                                                                      // 75
    saysRow(110),                                                                      // 76
    kWig,                                                                              // 77
    saysRow(369),                                                                      // 78
    saysRow(57),                                                                       // 79
    saysRow(116),                                                                      // 80
    kWig,                                                                              // 81
    says("Ein Fischglas voller Wasser. Für Zara ein Palast."),                         // 82
    saysRow(259),                                                                      // 83
    saysRow(114),                                                                      // 84
    saysRow(255),                                                                      // 85
    saysRow(253),                                                                      // 86
    saysRow(254),                                                                      // 87
    says("Ein frisch geschärftes Messer. Jetzt schneidet es mehr als Butter."),        // 88
    says("Ein zerbrochener Knochen. Oder zwei kleinere, wenn man es positiv sieht."),  // 89
    saysRow(118),                                                                      // 90
    says("Ein Gutschein für eine Gratiswurst. Die schönste Art von Papier."),          // 91
    says("Ein Löffel klebriger Teer. Er klebt an allem."),                             // 92
    says("Ein großes Stück Segeltuch. Genug für eine ganze Kutte."),                   // 93
    says("Eine lange Kutte mit Kapuze. Leicht finster. Steht mir gut."),               // 94
    kWig,                                                                              // 95
    kWig,                                                                              // 96
    says("Eine funkelnde Halskette von der Mumie. Sie braucht sie nicht mehr."),       // 97
    saysRow(319),                                                                      // 98
    saysRow(368),                                                                      // 99
    saysRow(318),                                                                      // 100
    says("Ein schlichter Hotdog. Ihm fehlt ein bisschen Feuer."),                      // 101
    says("Ein Hotdog, ertränkt in scharfer Soße. Er glüht förmlich."),                 // 102
    saysRow(320),                                                                      // 103
    saysRow(359),                                                                      // 104
    says("Eine Angel mit einem großen Eisenhaken. Jetzt fange ich alles."),            // 105
};

}  // namespace game
