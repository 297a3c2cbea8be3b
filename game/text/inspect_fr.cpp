// What the hero says of each item in French, by item number. An item that a dialogue row also
// describes speaks that row (saysRow), so both say the same words with the same recording.
// A no-break space stands before "!", "?", ":" and ";", as French typesetting has it.
#include "game/text/item_texts.h"

namespace game {
namespace {
// Items 77, 81, 95 and 96 take this one value, which spares the table four copies of the sentence
// that could drift apart when one is edited. It is spoken text held in this file, unlike the
// saysRow entries, which carry only a row number. If a dialogue row came to describe the wig,
// changing this one initialiser to saysRow with that row would switch all four items together,
// provided the other language files did the same to their own kWig. The name is local to this
// file, so an edit here leaves the other languages as they are.
constexpr InspectText kWig = says("Une perruque. Tout vampire qui se respecte a besoin de beaux cheveux.");
}  // namespace

// Item 60 is the one entry here that the spacing rule touches, before its "!". A no-break space
// looks like an ordinary one in most editors, so retyping the line can lose it unseen, and the
// mark may then wrap alone onto the next line. The apostrophes are the curly kind throughout, as
// in "L’arbalète", so a search with the straight one finds nothing in these texts. The accented
// letters, curly apostrophes and no-break space all lie outside ASCII, so saving the file in
// another encoding can change the bytes of the strings. "Bocal" is the bowl in 58, 69, 70 and 82.
const InspectTable kInspectFrench{
    says("L’arbalète des chasseurs, chargée. Attention à ne pas viser n’importe où."),           // 54
    says("L’arbalète des chasseurs. Il lui manque de quoi tirer."),                              // 55
    says("Un pieu en bois. Pas vraiment mon bijou préféré."),                                    // 56
    says("Un morceau de viande crue. Le dîner de quelqu’un qui a de grandes dents."),            // 57
    says("Le bocal de voyage de Zara. Vide, et elle le préfère ainsi."),                         // 58
    saysRow(71),                                                                                 // 59
    says("Le soufflet est plein de poussière. Un bon coup et atchoum !"),                        // 60
    saysRow(413),                                                                                // 61
    saysRow(74),                                                                                 // 62
    saysRow(112),                                                                                // 63
    says("La couronne de rechange de grand-père. Un peu cabossée, mais toujours très royale."),  // 64
    saysRow(54),                                                                                 // 65
    saysRow(360),                                                                                // 66
    saysRow(203),                                                                                // 67
    says("Le bâton est de nouveau entier. Il ne lui reste plus qu’à briller."),                  // 68
    says("Zara brille dans son bocal. Ma veilleuse personnelle."),                               // 69
    says("Zara dans son bocal. Elle me lance encore ce regard."),                                // 70
    says("La lettre d’amour sent maintenant le parfum de Barbette. Très chic."),                 // 71
    says("Un jouet en caoutchouc tout mâchouillé. Quelque chose de gros l’aimait beaucoup."),    // 72
    saysRow(301),                                                                                // 73
    saysRow(301),                                                                                // 74
    saysRow(301),                                                                                // 75
    saysRow(110),                                                                                // 76
    kWig,                                                                                        // 77
    saysRow(369),                                                                                // 78
    saysRow(57),                                                                                 // 79
    saysRow(116),                                                                                // 80
    kWig,                                                                                        // 81
    says("Un bocal rempli d’eau. Pour Zara, c’est un palais."),                                  // 82
    saysRow(259),                                                                                // 83
    saysRow(114),                                                                                // 84
    saysRow(255),                                                                                // 85
    saysRow(253),                                                                                // 86
    saysRow(254),                                                                                // 87
    says("Un couteau fraîchement aiguisé. Maintenant, il coupe plus que du beurre."),            // 88
    says("Un os cassé. Ou deux petits os, si on voit le bon côté des choses."),                  // 89
    saysRow(118),                                                                                // 90
    says("Un bon pour une saucisse gratuite. Le meilleur des papiers."),                         // 91
    says("Une cuillerée de goudron collant. Ça colle à tout."),                                  // 92
    says("Un grand morceau de toile à voile. De quoi faire une robe entière."),                  // 93
    says("Une longue robe à capuche. Un peu sinistre. Elle me va bien."),                        // 94
    kWig,                                                                                        // 95
    kWig,                                                                                        // 96
    says("Un collier étincelant pris à la momie. Elle n’en aura plus besoin."),                  // 97
    saysRow(319),                                                                                // 98
    saysRow(368),                                                                                // 99
    saysRow(318),                                                                                // 100
    says("Un hot-dog tout simple. Il lui manque un peu de feu."),                                // 101
    says("Un hot-dog noyé dans la sauce piquante. Il brille presque."),                          // 102
    saysRow(320),                                                                                // 103
    saysRow(359),                                                                                // 104
    says("Une canne à pêche avec un gros crochet en fer. Maintenant, je peux tout attraper."),   // 105
};

}  // namespace game
