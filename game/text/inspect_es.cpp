// What the hero says of each item in Spanish, by item number. An item that a dialogue row also
// describes speaks that row (saysRow), so both say the same words with the same recording.
#include "game/text/item_texts.h"

namespace game {
namespace {
// Shared by items 77, 81, 95 and 96, so an edit here changes what is said of all four wigs at
// once. constexpr makes the compiler evaluate says() on this line, so its argument has to stay a
// constant expression such as a literal; text put together at run time would not compile. The
// constant has to stand above the table, which uses it by name. The sentence speaks of vampires in
// general and of no particular wig, and a new wording has to keep to that to fit the plain, fancy
// and black ones alike.
constexpr InspectText kWig = says("Una peluca. Todo vampiro que se precie necesita un buen pelo.");
}  // namespace

// Several entries are one object in different states, so their wording belongs together: 54 and 55
// are the crossbow with and without something to shoot, 87 and 88 the knife before and after
// sharpening, 101 and 102 the hotdog without and with sauce, and 105 joins the rod of 103 to the
// hook of 104. "Pecera" names the bowl in 58, 69, 70 and 82, and a new word for it has to go into
// all four. Where one state speaks a row, as 87 does with row 254, its words are not in this
// table, so compare with the dialogue text before changing its partner.
const InspectTable kInspectSpanish{
    says("La ballesta de los cazadores, cargada. Cuidado adónde apunto."),                         // 54
    says("La ballesta de los cazadores. Le falta algo que disparar."),                             // 55
    says("Una estaca de madera. No es mi joya favorita."),                                         // 56
    says("Un trozo de carne cruda. La cena de alguien con dientes grandes."),                      // 57
    says("La pecera de viaje de Zara. Vacía, como a ella le gusta."),                              // 58
    saysRow(71),                                                                                   // 59
    says("El fuelle está lleno de polvo. Un buen soplido y… ¡achís!"),                             // 60
    saysRow(413),                                                                                  // 61
    saysRow(74),                                                                                   // 62
    saysRow(112),                                                                                  // 63
    says("La corona de repuesto del abuelo. Un poco abollada, pero muy real."),                    // 64
    saysRow(54),                                                                                   // 65
    saysRow(360),                                                                                  // 66
    saysRow(203),                                                                                  // 67
    says("El báculo vuelve a estar entero. Ahora solo le falta brillar."),                         // 68
    says("Zara brilla en su pecera. Mi propia lamparita de noche."),                               // 69
    says("Zara en su pecera. Ya me está mirando así otra vez."),                                   // 70
    says("La carta de amor huele ahora al perfume de Barbette. Très chic."),                       // 71
    says("Un juguete de goma mordisqueado. Algo muy grande lo quería mucho."),                     // 72
    saysRow(301),                                                                                  // 73
    saysRow(301),                                                                                  // 74
    saysRow(301),                                                                                  // 75
    saysRow(110),                                                                                  // 76
    kWig,                                                                                          // 77
    saysRow(369),                                                                                  // 78
    saysRow(57),                                                                                   // 79
    saysRow(116),                                                                                  // 80
    kWig,                                                                                          // 81
    says("Una pecera llena de agua. Para Zara, un palacio."),                                      // 82
    saysRow(259),                                                                                  // 83
    saysRow(114),                                                                                  // 84
    saysRow(255),                                                                                  // 85
    saysRow(253),                                                                                  // 86
    saysRow(254),                                                                                  // 87
    says("Un cuchillo recién afilado. Ahora corta algo más que mantequilla."),                     // 88
    says("Un hueso roto. O dos huesos más pequeños, si lo miras por el lado bueno."),              // 89
    saysRow(118),                                                                                  // 90
    says("Un cupón para una salchicha gratis. El mejor tipo de papel."),                           // 91
    says("Una cucharada de alquitrán pegajoso. Se pega a todo."),                                  // 92
    says("Un buen trozo de lona de vela. Basta para una túnica entera."),                          // 93
    says("Una túnica larga con capucha. Algo siniestra. Me queda bien."),                          // 94
    kWig,                                                                                          // 95
    kWig,                                                                                          // 96
    says("Un collar reluciente de la momia. Ella ya no lo necesita."),                             // 97
    saysRow(319),                                                                                  // 98
    saysRow(368),                                                                                  // 99
    saysRow(318),                                                                                  // 100
    says("Un perrito caliente normal. Le falta un poco de fuego."),                                // 101
    says("Un perrito ahogado en salsa picante. Casi brilla."),                                     // 102
    saysRow(320),                                                                                  // 103
    saysRow(359),                                                                                  // 104
    says("Una caña de pescar con un gran anzuelo de hierro. Ahora puedo pescar cualquier cosa."),  // 105
};

}  // namespace game
