// What the hero says of each item in Brazilian Portuguese, by item number. An item that a dialogue row also
// describes speaks that row (saysRow), so both say the same words with the same recording.
#include "game/text/item_texts.h"

namespace game {
namespace {
// Four entries of the table below, items 77, 81, 95 and 96, use this one constant, so a change of
// wording here reaches all four and they cannot drift apart. An item that needs its own line must
// get its own says(...) in the table instead of an edit here. Being constexpr, it is built at
// compile time and is ready before any table that copies from it. The unnamed namespace keeps the
// name private to this source file, which lets the Swedish table define its own kWig without a
// clash at link time.
constexpr InspectText kWig = says("Uma peruca. Todo vampiro que se preze precisa de um cabelo decente.");
}  // namespace

// An entry belongs to an item only by its place; the trailing numbers are comments that the
// compiler ignores. The list starts at item 54, so item n stands at place n - 54 counting from
// zero: item 77 is at 23 and item 105 at 51, which makes 52 entries. Leaving one out or adding one
// in the middle would shift every later item to its neighbour's words. The number inside saysRow
// is a dialogue row, not an item: item 65 speaks row 54, while item 54 is the loaded crossbow with
// its own text. Items 73, 74 and 75 share row 301.
const InspectTable kInspectPortuguese{
    says("A besta dos caçadores, carregada. Cuidado para onde eu aponto."),                  // 54
    says("A besta dos caçadores. Falta algo para atirar."),                                  // 55
    says("Uma estaca de madeira. Não é bem a minha joia favorita."),                         // 56
    says("Um pedaço de carne crua. O jantar de alguém com dentes grandes."),                 // 57
    says("O aquário de viagem da Zara. Vazio, do jeito que ela gosta."),                     // 58
    saysRow(71),                                                                             // 59
    says("O fole está cheio de poeira. Uma boa soprada e atchim!"),                          // 60
    saysRow(413),                                                                            // 61
    saysRow(74),                                                                             // 62
    saysRow(112),                                                                            // 63
    says("A coroa reserva do vovô. Um pouco amassada, mas ainda muito real."),               // 64
    saysRow(54),                                                                             // 65
    saysRow(360),                                                                            // 66
    saysRow(203),                                                                            // 67
    says("O cajado está inteiro de novo. Agora só falta brilhar."),                          // 68
    says("A Zara está brilhando no aquário. Minha própria luz noturna."),                    // 69
    says("A Zara no aquário. Ela está me olhando daquele jeito de novo."),                   // 70
    says("A carta de amor agora tem o cheiro do perfume da Barbette. Très chic."),           // 71
    says("Um brinquedo de borracha todo mastigado. Algo bem grande gostava muito dele."),    // 72
    saysRow(301),                                                                            // 73
    saysRow(301),                                                                            // 74
    saysRow(301),                                                                            // 75
    saysRow(110),                                                                            // 76
    kWig,                                                                                    // 77
    saysRow(369),                                                                            // 78
    saysRow(57),                                                                             // 79
    saysRow(116),                                                                            // 80
    kWig,                                                                                    // 81
    says("Um aquário de viagem cheio de água. Para a Zara, um palácio."),                    // 82
    saysRow(259),                                                                            // 83
    saysRow(114),                                                                            // 84
    saysRow(255),                                                                            // 85
    saysRow(253),                                                                            // 86
    saysRow(254),                                                                            // 87
    says("Uma faca recém-afiada. Agora ela corta mais do que manteiga."),                    // 88
    says("Um osso quebrado. Ou dois ossos menores, olhando pelo lado bom."),                 // 89
    saysRow(118),                                                                            // 90
    says("Um cupom de uma salsicha grátis. O melhor tipo de papel."),                        // 91
    says("Uma colherada de piche grudento. Gruda em tudo."),                                 // 92
    says("Um pedaço grande de lona de vela. Dá para fazer um manto inteiro."),               // 93
    says("Um manto longo com capuz. Meio sinistro. Ficou bem em mim."),                      // 94
    kWig,                                                                                    // 95
    kWig,                                                                                    // 96
    says("Um colar reluzente da múmia. Ela não vai mais precisar dele."),                    // 97
    saysRow(319),                                                                            // 98
    saysRow(368),                                                                            // 99
    saysRow(318),                                                                            // 100
    says("Um cachorro-quente simples. Falta um pouco de fogo."),                             // 101
    says("Um cachorro-quente afogado em molho de pimenta. Está quase brilhando."),           // 102
    saysRow(320),                                                                            // 103
    saysRow(359),                                                                            // 104
    says("Uma vara de pescar com um grande anzol de ferro. Agora eu pego qualquer coisa."),  // 105
};

}  // namespace game
