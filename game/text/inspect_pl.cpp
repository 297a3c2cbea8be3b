// What the hero says of each item in Polish, by item number. An item that a dialogue row also
// describes speaks that row (saysRow), so both say the same words with the same recording.
#include "game/text/item_texts.h"

namespace game {
namespace {
// Four entries below use this value: 77, 81, 95 and 96. They are not neighbours in the table, so
// when the wording changes, look at all four uses and not only at the pair 95 and 96 near the end.
// The sentence opens with the bare noun and adds no adjective, which lets it stand for the black
// wigs as well as the others. Being a named constant, it can be placed in the table as often as
// needed without a second copy of the text in the source.
constexpr InspectText kWig = says("Peruka. Każdy szanujący się wampir potrzebuje porządnych włosów.");
}  // namespace

// A const at namespace scope has internal linkage unless an earlier declaration says extern, so
// other files can reach this table only through such a declaration from the included header; name
// and type have to match it. Items 73, 74 and 75, three different keys by the notes in the English
// table, share row 301 on purpose of one common line, so a repeated row is no slip of numbering.
// Polish inflects the names: the bowl is "kula" in 58 and 82 but "kuli" in 69 and 70, and Zara
// becomes "Zary" in 58 and 82. Search for the stem when renaming either.
const InspectTable kInspectPolish{
    says("Kusza łowców, naładowana. Muszę uważać, w co celuję."),                          // 54
    says("Kusza łowców. Brakuje jej czegoś do strzelania."),                               // 55
    says("Drewniany kołek. Nie jest to moja ulubiona biżuteria."),                         // 56
    says("Kawałek surowego mięsa. Kolacja dla kogoś z dużymi zębami."),                    // 57
    says("Podróżna kula Zary. Pusta, i tak jej się najbardziej podoba."),                  // 58
    saysRow(71),                                                                           // 59
    says("Miech jest pełen kurzu. Jedno porządne dmuchnięcie i apsik!"),                   // 60
    saysRow(413),                                                                          // 61
    saysRow(74),                                                                           // 62
    saysRow(112),                                                                          // 63
    says("Zapasowa korona dziadka. Trochę wgnieciona, ale wciąż bardzo królewska."),       // 64
    saysRow(54),                                                                           // 65
    saysRow(360),                                                                          // 66
    saysRow(203),                                                                          // 67
    says("Kostur znów jest cały. Teraz musi tylko zacząć świecić."),                       // 68
    says("Zara świeci w swojej kuli. Moja własna lampka nocna."),                          // 69
    says("Zara w swojej kuli. Znowu rzuca mi to spojrzenie."),                             // 70
    says("List miłosny pachnie teraz perfumami Barbette. Très chic."),                     // 71
    says("Pogryziona gumowa zabawka. Coś dużego bardzo ją kochało."),                      // 72
    saysRow(301),                                                                          // 73
    saysRow(301),                                                                          // 74
    saysRow(301),                                                                          // 75
    saysRow(110),                                                                          // 76
    kWig,                                                                                  // 77
    saysRow(369),                                                                          // 78
    saysRow(57),                                                                           // 79
    saysRow(116),                                                                          // 80
    kWig,                                                                                  // 81
    says("Kula pełna wody. Dla Zary to pałac."),                                           // 82
    saysRow(259),                                                                          // 83
    saysRow(114),                                                                          // 84
    saysRow(255),                                                                          // 85
    saysRow(253),                                                                          // 86
    saysRow(254),                                                                          // 87
    says("Świeżo naostrzony nóż. Teraz tnie coś więcej niż masło."),                       // 88
    says("Złamana kość. Albo dwie mniejsze kości, jeśli patrzeć na to z dobrej strony."),  // 89
    saysRow(118),                                                                          // 90
    says("Kupon na darmową kiełbaskę. Najlepszy rodzaj papieru."),                         // 91
    says("Łyżka lepkiej smoły. Przykleja się do wszystkiego."),                            // 92
    says("Duży kawał płótna żaglowego. Wystarczy na całą szatę."),                         // 93
    says("Długa szata z kapturem. Nieco złowroga. Pasuje mi."),                            // 94
    kWig,                                                                                  // 95
    kWig,                                                                                  // 96
    says("Błyszczący naszyjnik od mumii. Jej już się nie przyda."),                        // 97
    saysRow(319),                                                                          // 98
    saysRow(368),                                                                          // 99
    saysRow(318),                                                                          // 100
    says("Zwykły hot dog. Przydałoby mu się trochę ognia."),                               // 101
    says("Hot dog utopiony w ostrym sosie. Prawie świeci."),                               // 102
    saysRow(320),                                                                          // 103
    saysRow(359),                                                                          // 104
    says("Wędka z dużym żelaznym haczykiem. Teraz złowię wszystko."),                      // 105
};

}  // namespace game
