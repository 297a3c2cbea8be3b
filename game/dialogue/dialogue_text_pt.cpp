// Portuguese (Brazilian) subtitles of the dialogue rows, one line per row, in row order.
// Rows that reuse another row's recording repeat that row's words exactly.
// Quotations use “…”.
//
// The hints, labels and caption use these words too; the glossary test
// (tests/game/text_glossary_test.cpp) holds them to it.
// Item words as the item names give them; place words for the hotspot names to follow:
//   crossbow besta (carregada / descarregada), wooden stake estaca de madeira,
//   piece of meat pedaço de carne, fishbowl aquário de viagem (vazio / com água; Zara no
//   aquário de viagem), bellows fole (cheio de poeira), ankh ankh, boar head cabeça de javali,
//   bird cage gaiola, crown coroa, miniature tree árvore em miniatura, love letter carta de
//   amor (perfumada), staff cajado (quebrado / consertado / brilhante), chew toy brinquedo de
//   morder, skeleton / moon / sun key chave-caveira / chave da lua / chave do sol,
//   zombie rat rato zumbi, wig peruca (fancy: chique; black: preta), crank manivela,
//   piano roll rolo de pianola (perfurado), hot sauce molho de pimenta, bone osso (quebrado),
//   ladle concha, number 8 sign placa do número 8, knife faca (velha / afiada),
//   walking stick bengala, coupon cupom, tar piche, sailcloth lona de vela, robe manto,
//   necklace colar, spiked mace maça cravejada, bottle of perfume frasco de perfume,
//   letter of complaint carta de reclamação, hotdog cachorro-quente (very hot: bem
//   apimentado), fishing rod vara de pescar (com anzol), hook anzol, the Grail o Graal.
//   castle castelo, bedroom quarto, hallway corredor, study escritório, balcony sacada,
//   dungeon masmorra, vault cofre, security gate portão de segurança, coffin caixão,
//   aquarium aquário, organ órgão, re-animator reanimador, iron maiden donzela de ferro,
//   pub taverna (the Golden Garlic: O Alho Dourado), hideout door porta do esconderijo,
//   tailor costureira, sausage seller vendedor de salsichas, museum museu, theatre teatro
//   (o Teatro Real), docks cais, post office correio, secret society sociedade secreta,
//   holy relic relíquia sagrada, mannequin manequim.
#include "game/dialogue/dialogue_text.h"

namespace game {
namespace {

// One row a line, however long: the table is read by row number.
// clang-format off
constexpr auto kRows = std::to_array<std::string_view>({
    "NOT IN USE",                                                                                                   // 0
    "Acho que não.",                                                                                                // 1
    "Não.",                                                                                                         // 2
    "Não.",                                                                                                         // 3
    "Por quê?",                                                                                                     // 4
    "Nem.",                                                                                                         // 5
    "Não funcionou.",                                                                                               // 6
    "Passo.",                                                                                                       // 7
    "Isso não faz sentido.",                                                                                        // 8
    "Nunca.",                                                                                                       // 9
    "Boa tentativa, mas não.",                                                                                      // 10
    "Meu aquário de viagem. A Zara odeia, mas regras são regras.",                                                  // 11
    "A Zara é rápida demais! Preciso de algo para distraí-la primeiro.",                                            // 12
    "Desculpe, Zara, você vai ter que morar no aquário de viagem por um tempo.",                                    // 13
    "Os caçadores deixaram a besta para trás. Que descuido.",                                                       // 14
    "Vamos, Zara. Vamos para casa, para o castelo!",                                                                // 15
    "Meu espelho. Continua sem reflexo. Eu sempre confiro, só por garantia.",                                       // 16
    "Alguém está batendo... de dentro do meu caixão?",                                                              // 17
    "Peguei! Um rato zumbi, engaiolado e rabugento.",                                                               // 18
    "Com licença? Quem são vocês e o que estão fazendo no meu apartamento?",                                        // 19
    "É o Vimble, o neto do Dracula! Atirem nele!",                                                                  // 20
    "Você errou, seu idiota! Corram!",                                                                             // 21
    "O que foi que aconteceu?",                                                                                     // 22
    "Minha sacola do delivery de ontem à noite. Ainda tem um bife cru aqui dentro!",                                // 23
    "Franco? O que você está fazendo no meu caixão?",                                                               // 24
    "Vim levar o senhor para casa. Mas uns visitantes encapuzados chegaram antes.",                                 // 25
    "Como eu tiro você daí?",                                                                                       // 26
    "As correntes estão presas por um cadeado pesado, senhor. Terá que quebrá-lo. Ou atirar nele.",                 // 27
    "O órgão precisa de um rolo de pianola para tocar algo decente.",                                               // 28
    "Quem trancou você aí?",                                                                                        // 29
    "Caçadores, senhor. Encapuzados, armados e muito mal-educados. Nem limparam os pés.",                           // 30
    "Paris à noite. Até os gatos daqui são esnobes.",                                                               // 31
    "Mestre Vimble, obrigado! Seu avô está morrendo e quer o senhor em casa.",                                      // 32
    "Casa? Ele me baniu pelo incidente da lâmpada de bronzear!",                                                    // 33
    "Ele o perdoou, senhor. Estar morrendo o deixou generoso. Traga seu peixe.",                                    // 34
    "O prato da Zara. Tenha o que tiver, ela quer mais.",                                                           // 35
    "O jantar está servido, Zara!",                                                                                 // 36
    "Pôr a mão aí dentro? A Zara morde. Com força.",                                                                // 37
    "O aquário está vazio. Está quieto demais aqui agora.",                                                         // 38
    "Uma estaca de madeira, cravada bem no aquário da Zara. Vou levar.",                                            // 39
    "Franco, me lembre: quem é você mesmo?",                                                                        // 40
    "O mordomo do seu avô, senhor. Há trezentos anos. Eu trocava as suas fraldas.",                                 // 41
    "Então o vovô suspendeu mesmo o meu banimento?",                                                                // 42
    "Sim, senhor. O caso da lâmpada está perdoado. Em boa parte.",                                                  // 43
    "Como eu passo por aquele portão de segurança?",                                                                // 44
    "São necessárias três chaves antigas, senhor. O patrão guarda uma na coleira da gata.",                         // 45
    "Fale mais sobre a gata.",                                                                                      // 46
    "A Slayer mora no escritório. Ela odeia todo mundo, principalmente morcegos.",                                  // 47
    "Queijo antigo. É mais velho que o vovô e cheira pior.",                                                        // 48
    "O reanimador do vovô. Sem energia, e falta a manivela que o faz funcionar.",                                   // 49
    "Desculpe, Zara, você vai ter que morar no aquário de viagem por um tempo.",                                    // 50
    "Melhor eu sumir daqui.",                                                                                       // 51
    "Obrigada pelas joias, querido. Você pode me adorar à distância.",                                              // 52
    "Os servos mortos-vivos do vovô. Dão duro. Mas a cabeça é meio oca.",                                           // 53
    "Uma árvore em miniatura. O vovô chama de bonsai. Eu chamo de arbusto com ambição.",                            // 54
    "Aquela criada me enxotou! Ela leva o trabalho a sério demais.",                                                // 55
    "Com licença! Aquela armadura ali está absolutamente imunda!",                                                  // 56
    "Um rolo de pianola. Toca a marcha fúnebre favorita do vovô.",                                                  // 57
    "A Zara e aquela gata? Acho que elas não iam se dar bem.",                                                      // 58
    "No antigo Egito, os gatos eram adorados como deuses. Esta aqui não esqueceu.",                                 // 59
    "Aquela coroa no lustre é trabalho para um morcego.",                                                           // 60
    "Aquela coroa no lustre é trabalho para um morcego.",                                                           // 61
    "Hmm. Um enigma.",                                                                                              // 62
    "O vovô de férias. O único vampiro que se bronzeia ao luar.",                                                   // 63
    "Um quadro de todo mundo que odeia o vovô. É um quadro bem grande.",                                            // 64
    "O vovô de férias. O único vampiro que se bronzeia ao luar.",                                                   // 65
    "O vovô de férias. O único vampiro que se bronzeia ao luar.",                                                   // 66
    "O vovô de férias. O único vampiro que se bronzeia ao luar.",                                                   // 67
    "Eca. Nem pensar.",                                                                                             // 68
    "O velho planetário do vovô. Tem todos os planetas, menos o Sol. Obviamente.",                                  // 69
    "Uma estátua de algum rei antigo. O vovô deve tê-lo mordido.",                                                  // 70
    "Um fole. Ele sopra ar para fora, ou suga coisas para dentro.",                                                 // 71
    "Olha só! A gata tem uma chave na coleira!",                                                                    // 72
    "Aquela gata não me deixa chegar nem perto da gaiola.",                                                         // 73
    "Uma cabeça de javali empalhada. Pesada, empoeirada e ainda zangada.",                                          // 74
    "Ninguém tira o pó daqui há um século.",                                                                        // 75
    "Esta armadura é tão brilhante que eu poderia me ver nela. Se eu tivesse reflexo.",                             // 76
    "Quanta poeira. Se eu conseguisse juntar tudo isso de algum jeito...",                                          // 77
    "O coitadinho tingiu o aquário inteiro de tinta preta.",                                                        // 78
    "Olá, polvinho! Toc, toc!",                                                                                     // 79
    "A peruca agora está preta. Bem gótica.",                                                                       // 80
    "Ué. Não esperava por essa.",                                                                                   // 81
    "Ei! Acabou o intervalo do cigarro! Volte ao trabalho!",                                                        // 82
    "Melhor deixá-lo em paz. Intervalos são sagrados para zumbis.",                                                 // 83
    "Vaga-lumes! A Zara adora lanchinhos brilhantes.",                                                              // 84
    "Zara! Estão usando você como luminária! Aguenta firme, garota.",                                               // 85
    "Uma estátua de um dos velhos amigos templários do vovô. Ele anda meio travado.",                               // 86
    "A peruca real do vovô. Ia ficar ótima em mim.",                                                                // 87
    "Nem ouse tocar na minha peruca, garoto!",                                                                      // 88
    "GRÁTIS",                                                                                                       // 89
    "Os amigos templários do vovô, cada um segurando algo numa tigela. Hobby estranho.",                            // 90
    "O cajado do mago está preso firme na mão de pedra dele.",                                                      // 91
    "Bem-vindo, rapaz! Um terno? Um vestido? Não julgo ninguém.",                                                   // 92
    "A senhora vende mantos? Longos, com capuz, um pouco sinistros?",                                               // 93
    "Mantos não, desculpe. Mas traga um tecido e eu costuro um para você.",                                         // 94
    "Ooh. Brilhante.",                                                                                              // 95
    "Mais alguma coisa, querido?",                                                                                  // 96
    "Alto lá! Quem vem lá?",                                                                                        // 97
    "Sou o Vimble, neto do Dracula.",                                                                               // 98
    "Só o senhor deste castelo pode passar.",                                                                       // 99
    "O vovô está doente. Estou meio que substituindo ele.",                                                         // 100
    "Boa tentativa. Eu reconheço meu senhor quando o vejo.",                                                        // 101
    "Ah, é? Então descreva ele.",                                                                                   // 102
    "O senhor usa uma peruca magnífica e carrega um cajado brilhante. Você não tem nenhum dos dois.",               // 103
    "Poderia afiar esta faca velha para mim?",                                                                      // 104
    "Claro. Eu afio facas entre uma salsicha e outra.",                                                             // 105
    "Pronto. Afiada o bastante para cortar uma sombra.",                                                            // 106
    "Obrigado! Vai ser útil.",                                                                                      // 107
    "FREE",                                                                                                         // 108
    "Meu velho reanimador! Eu trazia moscas mortas de volta à vida com ele.",                                       // 109
    "Um rato zumbi. Ainda guincha, só que um pouco menos vivo.",                                                    // 110
    "Este rolo de pianola não tem mais conserto.",                                                                  // 111
    "Uma gaiola. Vazia, se não contar o cheiro.",                                                                   // 112
    "A chave de que o Franco falou!",                                                                               // 113
    "Um osso. Espero que não fosse de ninguém que eu conhecia.",                                                    // 114
    "Uma donzela de ferro. O vovô chama de máquina de abraços.",                                                    // 115
    "Um rolo de pianola cheio de furos extras. Deve dar uma música interessante.",                                  // 116
    "Opa. O osso quebrou.",                                                                                         // 117
    "A bengala do vovô. Longa e firme.",                                                                            // 118
    "FREE",                                                                                                         // 119
    "A senhora consegue fazer um manto com esta lona de vela?",                                                     // 120
    "Lona de vela? Já trabalhei com coisa pior. Me dê um minutinho.",                                               // 121
    "Aqui está seu manto, querido. Não custa nada.",                                                                // 122
    "De graça? Sério?",                                                                                             // 123
    "Você me lembra um garoto que conheci quando era menina. Pálido, dentes afiados, morava num castelo...",        // 124
    "Hã... nunca ouvi falar.",                                                                                      // 125
    "Ele me mordeu uma vez. Ainda tenho as lindas cicatrizes.",                                                     // 126
    "Olha a hora! Tchau!",                                                                                          // 127
    "Falta a alavanca. Preciso de algo comprido e firme para encaixar aqui.",                                       // 128
    "Tem uma passagem secreta atrás daquele portão.",                                                               // 129
    "Um corvo. Um mau presságio. Ou só um pássaro mal-educado.",                                                    // 130
    "Xô! Xô! Vá incomodar outro!",                                                                                  // 131
    "Um carrinho de cachorro-quente. O cheiro acordaria os mortos. Me acordou.",                                    // 132
    "A peruca real do vovô. Ia ficar ótima em mim.",                                                                // 133
    "Toque nessa peruca e eu te banirei por mais cem anos!",                                                        // 134
    "A placa da costureira: “Costuramos enquanto você espera.”",                                                    // 135
    "Um pedaço de carne. Crua e suculenta, do jeito que eu gosto.",                                                 // 136
    "Olá? Tem alguém no meu caixão?",                                                                               // 137
    "Sou eu, Franco! Por favor, me tire daqui, senhor. Aqui dentro tem cheiro de meia.",                            // 138
    "Vovô? Você está com uma cara péssima. Está doente?",                                                           // 139
    "Caçadores envenenaram o patrão, senhor. Se ele não beber do Graal, morrerá antes do nascer do sol.",           // 140
    "Traga o Graal, garoto. Está no cofre. Eu mesmo iria, mas meu quadril...",                                      // 141
    "Siga-me, Mestre Vimble. Vou lhe mostrar o cofre.",                                                             // 142
    "Vovô, você está ficando... mais velho?",                                                                       // 143
    "Achei um fio branco hoje de manhã. Na orelha! Agora sou mortal, garoto.",                                      // 144
    "Como isso aconteceu?",                                                                                         // 145
    "Alguém trocou meu sangue da noite por suco de alho. Bebi o copo inteiro.",                                     // 146
    "Posso pegar sua peruca emprestada?",                                                                           // 147
    "Minha peruca real? Nem em mil anos.",                                                                          // 148
    "Como eu provo que sou o senhor do castelo?",                                                                   // 149
    "O senhor usa uma peruca magnífica e carrega um cajado brilhante. Você não tem nenhum dos dois.",               // 150
    "Vovô, você sabe alguma coisa sobre um cajado brilhante?",                                                      // 151
    "Meu velho cajado? O mago da sacada o segura há séculos.",                                                      // 152
    "Eis aqui! O cajado do senhor do castelo!",                                                                     // 153
    "Quebrado, e nem brilha. Você também não. Faça ele brilhar e eu esqueço a peruca.",                             // 154
    "Eis aqui! Um cajado brilhante! Agora pareço o senhor do castelo?",                                             // 155
    "O cajado brilhante! Esqueça a peruca, meu senhor. Só encolheu um pouco. Pode passar!",                         // 156
    "Vovô, você está com uma cara horrível.",                                                                       // 157
    "Obrigado. Envelheci quarenta anos desde o almoço.",                                                            // 158
    "Posso ajudar de alguma forma?",                                                                                // 159
    "Traga o Graal. E pare de fazer perguntas. É exaustivo.",                                                       // 160
    "Sobre aquela peruca...",                                                                                       // 161
    "A resposta ainda é não. Estou morrendo, não caduco.",                                                          // 162
    "Onde estão as outras chaves do portão?",                                                                       // 163
    "Uma está no museu da cidade. Emprestei para eles em 1743. A outra... nem ideia.",                              // 164
    "Peguei a chave da gata!",                                                                                      // 165
    "Esplêndido, senhor. Só faltam duas.",                                                                          // 166
    "O vovô disse que uma chave está no museu da cidade. Como eu chego à cidade?",                                  // 167
    "Pela passagem secreta da masmorra, senhor. Ela sai bem no meio da cidade.",                                    // 168
    "Franco, o que o diário diz sobre a coisa atrás da porta do cofre?",                                            // 169
    "É o Poppy, senhor. O polvo de estimação do patrão. Ele guarda o Graal e come visitantes.",                     // 170
    "O diário diz que ele não resiste ao seu brinquedo de morder favorito. Infelizmente, foi roubado anos atrás.",  // 171
    "Vovô, você está com uma cara ainda pior.",                                                                     // 172
    "Hmm? Quem está aí? Já amanheceu? Diga ao sol para esperar.",                                                   // 173
    "Me conta de novo como aconteceu?",                                                                             // 174
    "Suco de alho... no meu sangue... aqueles caçadores... zzz...",                                                 // 175
    "Vovô, tem um polvo gigante guardando o Graal!",                                                                // 176
    "Poppy? Não machuque o meu Poppyzinho. Ele é um doce quando está com o brinquedo de morder.",                   // 177
    "Vovô, posso pegar sua peruca emprestada agora?",                                                               // 178
    "Traga o Graal e terá o que quiser... zzz...",                                                                  // 179
    "Este é o cofre, senhor. Infelizmente, o patrão esqueceu a combinação.",                                        // 180
    "Cinco botões? Moleza.",                                                                                        // 181
    "Opa. Agora tem um portão. Com três fechaduras.",                                                               // 182
    "Vou ler o diário do patrão, senhor. Por favor, não toque em mais nada.",                                       // 183
    "Patrão, o Graal é nossa única esperança. Mas o senhor está fraco demais para buscá-lo.",                       // 184
    "Então mande alguém. Qualquer um! Quem nós temos?",                                                             // 185
    "Só o seu neto, patrão. Aquele que o senhor baniu para Paris.",                                                 // 186
    "Ele? Ele dorme até o pôr do sol e come com as mãos.",                                                          // 187
    "Ele é da família, patrão. E o único vampiro que sobrou além do senhor.",                                       // 188
    "Está bem. Vá buscá-lo, Franco. E depressa, sinto uma ruga chegando.",                                          // 189
    "Preciso das três chaves para abrir este portão.",                                                              // 190
    "Tenho que deter aquele pássaro ladrão.",                                                                       // 191
    "Agora os botões. Cinco deles, e só uma ordem certa.",                                                          // 192
    "Agora os botões. Cinco deles, e só uma ordem certa.",                                                          // 193
    "Ordem errada. A porta nem se mexeu.",                                                                          // 194
    "Caramba! O que é aquilo?",                                                                                     // 195
    "Xô! Xô! Vá incomodar outro!",                                                                                  // 196
    "Não chego perto daquele Graal enquanto ele estiver me olhando.",                                               // 197
    "O vovô está dormindo. Ele não vai sentir falta da peruca por um tempinho.",                                    // 198
    "Um livro de receitas de coquetéis. “Bloody Mary, sem a Mary.”",                                                // 199
    "Hmm. Nada aconteceu. Devo ter errado alguma coisa.",                                                           // 200
    "Os servos só fazem o que mandam. Exatamente o que mandam, nada mais.",                                         // 201
    "Melhor deixar isso com o templário.",                                                                          // 202
    "Um cajado quebrado. Ainda formiga com um pouco de magia.",                                                     // 203
    "A Zara está brilhando! Vem cá, minha luminária.",                                                              // 204
    "Coitado. Ele está esperando o advogado há muito, muito tempo.",                                                // 205
    "Ei, eu conheço vocês! O que estão fazendo na masmorra do vovô?",                                               // 206
    "Rabiscos na parede: “Dia 3.412. Nada do advogado ainda.”",                                                     // 207
    "Ai, minha cabeça! Levaram meu cajado... e a Zara!",                                                            // 208
    "Psst, psst, gatinha!",                                                                                         // 209
    "Salsicha quente, dez centavos! Fresca como ontem!",                                                            // 210
    "Eu adoraria uma, mas não tenho um tostão.",                                                                    // 211
    "Tenho um cupom de salsicha grátis!",                                                                           // 212
    "Um cupom! Que sorte. Uma salsicha saindo!",                                                                    // 213
    "Quem vem lá? Senha!",                                                                                          // 214
    "Os corvos voam de ré à meia-noite.",                                                                           // 215
    "Só quando o queijo é azul. E?",                                                                                // 216
    "Cuidado onde pisa, o perigo está perto.",                                                                      // 217
    "Correto! Mas a reunião de hoje foi cancelada. A chefe está gripada.",                                          // 218
    "De novo? Tá bom, vou para casa polir minhas estacas.",                                                         // 219
    "Espero que aquilo fosse o resto da senha.",                                                                    // 220
    "Os corvos voam de ré à meia-noite.",                                                                           // 221
    "Só quando o queijo é azul.",                                                                                   // 222
    "E a estaca já foi pelo correio.",                                                                              // 223
    "Errado! A última parte mudou. Vá embora.",                                                                     // 224
    "Mudou? Desde quando? Ninguém nunca me conta nada!",                                                            // 225
    "Sujeitos encapuzados e senhas secretas. Devem ser os caçadores!",                                              // 226
    "Preciso entrar naquele prédio.",                                                                               // 227
    "Com licença, ainda não ganhei minha salsicha grátis.",                                                         // 228
    "Maldito pássaro!",                                                                                             // 229
    "Com licença, ainda não ganhei minha salsicha grátis.",                                                         // 230
    "Esse pássaro vai me levar à falência! Não posso dar mais uma!",                                                // 231
    "Só mais uma. Confie em mim, desta vez é diferente.",                                                           // 232
    "Desculpe, só uma salsicha grátis por cliente.",                                                                // 233
    "Desta vez estou preparado.",                                                                                   // 234
    "Certo. Vamos tentar a salsicha de novo.",                                                                      // 235
    "Desta vez estou preparado.",                                                                                   // 236
    "Um poste sem placa. Quem será que levou a placa? Ah, é. Eu.",                                                  // 237
    "Um número 8, igual ao da porta do esconderijo. Isso deve confundir uns encapuzados.",                          // 238
    "Senha?",                                                                                                       // 239
    "Hã... os corvos voam de ré à meia-noite?",                                                                     // 240
    "Só quando o queijo é azul.",                                                                                   // 241
    "Errado! Sem senha, sem entrada.",                                                                              // 242
    "Eu, hã... esqueci a última parte.",                                                                            // 243
    "Peixe-espada?",                                                                                                // 244
    "Três macacos dentro de um sobretudo?",                                                                         // 245
    "Cuidado onde pisa, o perigo está perto.",                                                                      // 246
    "Senha aceita. Mas membros usam manto. Volte quando estiver vestindo um.",                                      // 247
    "Não dá para abrir uma exceção, só desta vez?",                                                                 // 248
    "Onde eu arranjo um manto? Talvez a costureira da cidade possa fazer um para mim.",                             // 249
    "Senha aceita. Mas membros usam manto. Volte quando estiver vestindo um.",                                      // 250
    "Olha! Estou usando meu manto.",                                                                                // 251
    "Entre, irmão.",                                                                                                // 252
    "Uma placa com o número 8. A porta do esconderijo tem uma igualzinha.",                                         // 253
    "Uma faca velha. Cega demais até para cortar manteiga.",                                                        // 254
    "Uma concha. Boa para sopa, ou para pegar qualquer outra coisa.",                                               // 255
    "“Proibida a entrada de vampiros.” Pff. Quem vai conferir?",                                                    // 256
    "Ih. Aquele cara está encarando minhas presas.",                                                                // 257
    "Acho melhor eu ficar longe daquela taverna.",                                                                  // 258
    "Molho de pimenta extra forte. Para quem não tem mais papilas gustativas.",                                     // 259
    "O Alho Dourado. Um nome encantador para uma taverna, se você não for vampiro.",                                // 260
    "O Teatro Real. Lar da famosa Miss Barbette.",                                                                  // 261
    "Um cartaz do espetáculo de hoje à noite.",                                                                     // 262
    "O teatro está fechado. Bem trancado.",                                                                         // 263
    "Espero não ter contado demais.",                                                                               // 264
    "Chefe, os batedores voltaram. O castelo está quase sem guardas.",                                              // 265
    "Excelente. Com aquele morcego velho morrendo, o castelo é nosso.",                                             // 266
    "E o tesouro, chefe?",                                                                                          // 267
    "Principalmente o tesouro. Atacamos em breve.",                                                                 // 268
    "Ooh, isso é uma planta do castelo?",                                                                           // 269
    "Quem é você?",                                                                                                 // 270
    "O novato! Membro novo, manto novo. Viram?",                                                                    // 271
    "Bem-vindo, novato! Os salgadinhos são às quintas.",                                                            // 272
    "Chega de conversa fiada!",                                                                                     // 273
    "Tire as mãos da relíquia sagrada!",                                                                            // 274
    "É divertido ficar de guarda?",                                                                                 // 275
    "Fico aqui a noite toda segurando uma maça. Minha mãe acha que sou dentista.",                                  // 276
    "Afinal, do que se trata esta sociedade?",                                                                      // 277
    "Nós caçamos vampiros. Bom, na maior parte do tempo fazemos reuniões sobre caçar vampiros.",                    // 278
    "Isso é um patinho de borracha?",                                                                               // 279
    "É a relíquia sagrada! Ela doma a fera que guarda o Graal.",                                                    // 280
    "Ei! Longe dessa caixa!",                                                                                       // 281
    "Veja, chefe. Tem uma passagem secreta bem aqui.",                                                              // 282
    "Brilhante! Marque aí!",                                                                                        // 283
    "O novato é um gênio!",                                                                                         // 284
    "E os guardas patrulham por aqui. De hora em hora.",                                                            // 285
    "Guardas? Que guardas?",                                                                                        // 286
    "Anote isso!",                                                                                                  // 287
    "E é aqui que o Dracula dorme.",                                                                                // 288
    "No armário de vassouras?",                                                                                     // 289
    "Vampiros são esquisitos, chefe.",                                                                              // 290
    "Hã... esta parte aqui também é muito importante. Confie em mim.",                                              // 291
    "Uma chave antiga! Uma das três!",                                                                              // 292
    "Espero não ter contado demais.",                                                                               // 293
    "Lucy! Seu pessoal rachou a minha urna inestimável!",                                                           // 294
    "Minha equipe? Nós tratamos tudo com carinho.",                                                                 // 295
    "Vou escrever para a sua matriz. Sua empresa vai parar na lista negra!",                                        // 296
    "Escreva essa carta, George, e vai se arrepender.",                                                             // 297
    "Rá! Tarde demais. A carta já está no correio.",                                                                // 298
    "E se a Lucy ficar sabendo da sua carta?",                                                                      // 299
    "Impossível. Está em segurança no correio.",                                                                    // 300
    "Uma chave antiga. O portão do cofre do vovô precisa de três destas.",                                          // 301
    "Não toque!",                                                                                                   // 302
    "Lucy, o homem do museu vai escrever para a sua matriz. Ele quer botar vocês na lista negra!",                  // 303
    "George? Ele só fala. Sem provas, ninguém vai dar ouvidos a ele.",                                              // 304
    "A carta do George está bem ali na correspondência!",                                                           // 305
    "Tire as mãos da correspondência! Sadie, vigie ele.",                                                           // 306
    "Pegou alguma coisa hoje?",                                                                                     // 307
    "Só um resfriado.",                                                                                             // 308
    "Os peixes não estão mordendo hoje. Pelo menos não sem anzol.",                                                 // 309
    "Um cupom de salsicha grátis! Que sorte a minha.",                                                              // 310
    "Cuidado, a Sadie morde. Ela vigia o correio melhor do que eu.",                                                // 311
    "Aceita um cachorro-quente?",                                                                                   // 312
    "Um cachorro-quente simples? Não, obrigado.",                                                                   // 313
    "O que tem de errado com ele?",                                                                                 // 314
    "Eu só como com muito molho de pimenta. Quanto mais ardido, melhor.",                                           // 315
    "Que tal um cachorro-quente bem apimentado?",                                                                   // 316
    "Agora sim! Hmm... ARDE! Água! Preciso de água!",                                                               // 317
    "A carta de reclamação do George para a matriz da Lucy. A Lucy precisa ver isto.",                              // 318
    "Uma maça cravejada. Boa para quebrar coisas. Cerâmica, por exemplo.",                                          // 319
    "Uma vara de pescar. Mas sem anzol.",                                                                           // 320
    "Boa menina, Sadie.",                                                                                           // 321
    "Nada aqui além de cartas não entregues.",                                                                      // 322
    "Um barril de piche grudento. Eu precisaria de algo para pegar um pouco.",                                      // 323
    "Uma colherada de piche no bolso. Que maravilha.",                                                              // 324
    "Esta faca velha está cega demais para cortar.",                                                                // 325
    "Água escura e fria. Aposto que tem peixe lá embaixo.",                                                         // 326
    "FREE",                                                                                                         // 327
    "Uma carta de amor boiando na água. Alguém levou um fora.",                                                     // 328
    "A vela está bem amarrada. Eu precisaria de algo afiado para soltá-la.",                                        // 329
    "Aqui está sua prova. A carta de reclamação dele.",                                                             // 330
    "Aquele traíra! Rapazes, peguem os pés de cabra. Vamos ao museu!",                                              // 331
    "Lá está ele. Rapazes, façam parecer um acidente.",                                                             // 332
    "Meu museu! Minha urna! Minha dignidade!",                                                                      // 333
    "Eles foram embora. Pode sair agora.",                                                                          // 334
    "Não posso! Estou entalado! Me tire desta urna!",                                                               // 335
    "Posso cuidar desta chave enquanto o senhor está... indisposto?",                                               // 336
    "Sim, sim, pegue! Só me tire daqui!",                                                                           // 337
    "Finalmente, o entregador! Onde estão as joias da Miss Barbette?",                                              // 338
    "Joias? Eu não sou o entregador.",                                                                              // 339
    "Sem joias, sem espetáculo. E então, está com elas ou não?",                                                    // 340
    "Aqui comigo, não. Volto já... uma hora dessas.",                                                               // 341
    "E não volte sem elas!",                                                                                        // 342
    "Você de novo! A Miss Barbette não recebe admiradores.",                                                        // 343
    "Mas eu escrevi noventa e nove cartas para ela!",                                                               // 344
    "Cartas não são joias, querido. Xô!",                                                                           // 345
    "Você de novo? Trouxe as joias desta vez?",                                                                     // 346
    "Aqui comigo, não. Volto já... uma hora dessas.",                                                               // 347
    "Um encaixe em forma de ankh. Falta a peça que vai aqui.",                                                      // 348
    "Vou direto à polícia!",                                                                                        // 349
    "Uma múmia de verdade! E um colar.",                                                                            // 350
    "Espero que não seja amaldiçoado.",                                                                             // 351
    "Uma múmia. Está com uma cara melhor que a do vovô agora.",                                                     // 352
    "Aqui estão as joias. Fresquinhas do museu.",                                                                   // 353
    "Oh! São ainda mais lindas do que eu lembrava. Entre, então.",                                                  // 354
    "Miss Barbette, a senhora conhece um sujeito chamado Andrew?",                                                  // 355
    "Aquele que me escreve cartas todo dia? Querido, eu uso elas para acender o fogão.",                            // 356
    "Querido, esse cabelo! Deixe-me transformá-lo em algo moderno.",                                                // 357
    "Não, obrigado! Mas talvez eu traga outra coisa para você cortar.",                                             // 358
    "Um anzol de ferro enorme. Bom para pegar peixes. Ou piratas.",                                                 // 359
    "Uma carta de amor. Sem nome, mas pingando de paixão. E de água do mar.",                                       // 360
    "Andrew, tenho uma carta para você. Da Miss Barbette!",                                                         // 361
    "Mas... não está assinada.",                                                                                    // 362
    "Ela é tímida!",                                                                                                // 363
    "Se pelo menos tivesse o cheiro do perfume dela. Aí eu acreditaria.",                                           // 364
    "Tire as mãos do meu perfume, querido. Ele custa mais que você.",                                               // 365
    "Iiih! Um rato! Um rato zumbi! Victoria!",                                                                      // 366
    "Mais um, não. Este teatro velho está cheio deles. Afaste-se!",                                                 // 367
    "O perfume da Miss Barbette. Tem cheiro de rosas e dinheiro.",                                                  // 368
    "Uma manivela. Deve servir em alguma máquina antiga.",                                                          // 369
    "Andrew, tenho uma carta para você. Da Miss Barbette!",                                                         // 370
    "Hmm, o perfume dela! É dela mesmo!",                                                                           // 371
    "Tome, experimente esta peruca. Preta e chique, do jeito que a Barbette gosta.",                                // 372
    "Estou deslumbrante!",                                                                                          // 373
    "O que está esperando? Vá até ela!",                                                                            // 374
    "Com esta cara? Primeiro preciso dar um jeito no meu visual.",                                                  // 375
    "O que está esperando? Vá até ela!",                                                                            // 376
    "Não antes de ela responder às minhas cartas.",                                                                 // 377
    "Então por que ainda está aqui?",                                                                               // 378
    "Você tem razão! Barbette, lá vou eu!",                                                                         // 379
    "Finalmente, ele foi embora.",                                                                                  // 380
    "Que tal esta peruca? Ia ficar bem em você.",                                                                   // 381
    "Isso é um bicho morto!",                                                                                       // 382
    "Que tal esta peruca? Ia ficar bem em você.",                                                                   // 383
    "Preta, sim, mas esse corte saiu de moda há duzentos anos.",                                                    // 384
    "E que tal esta peruca estilosa?",                                                                              // 385
    "Estilosa, mas branca? A Barbette só gosta de homens sombrios e misteriosos.",                                  // 386
    "Você não preferia estar fazendo outra coisa?",                                                                 // 387
    "Preferia estar com a Miss Barbette. Mas ela não quer me ver.",                                                 // 388
    "O que é mesmo que a gente veio fazer aqui?",                                                                   // 389
    "Nós caçamos vampiros. Bom, na maior parte do tempo fazemos reuniões sobre caçar vampiros.",                    // 390
    "Fale da Miss Barbette.",                                                                                       // 391
    "A estrela do teatro! Escrevo para ela todo dia, mas ela nunca responde.",                                      // 392
    "A Miss Barbette já respondeu alguma vez?",                                                                     // 393
    "Ainda não. O correio deve estar lento. Já faz três anos.",                                                     // 394
    "Por que você fica encarando esse espelho?",                                                                    // 395
    "Estou ensaiando minha cara de charmoso. Mas o cabelo... Preciso de uma peruca chique antes que ela me veja.",  // 396
    "Abri o portão de segurança, vovô!",                                                                            // 397
    "Esplêndido! Agora os botões, na ordem certa. Que ordem? Sou velho, não um caderninho.",                        // 398
    "A relíquia sagrada. Quiiic!",                                                                                  // 399
    "Olha o que eu tenho, Poppy! Pega!",                                                                            // 400
    "Um polvo gigante guardando o Graal. Oito braços, zero chance.",                                                // 401
    "Rápido demais para a gaiola!",                                                                                 // 402
    "FREE",                                                                                                         // 403
    "Você poderia dar um toque moderno a esta peruca?",                                                             // 404
    "Deixe comigo.",                                                                                                // 405
    "Voilà! Très chic.",                                                                                            // 406
    "A urna quebrou. Opa.",                                                                                         // 407
    "Beba, patrão. O Mestre Vimble trouxe o Graal para o senhor.",                                                  // 408
    "Estou jovem de novo! Poderoso de novo! Franco, minha peruca real!",                                            // 409
    "Espere. Cadê minha peruca? CADÊ MINHA PERUCA?",                                                                // 410
    "Vimble!!!",                                                                                                    // 411
    "Hã, acho que esqueci uma coisa na cidade. Tchau!",                                                             // 412
    "Um ankh, o antigo símbolo egípcio da vida. Útil para um vampiro.",                                             // 413
    "Não dê comida à minha cachorra, rapaz!",                                                                       // 414
    "Queijo num teatro? Combina com os furos do roteiro.",                                                          // 415
    "Preciso de uma armadilha para o pássaro. Algo grudento.",                                                      // 416
    "Xô! Xô! Vá incomodar outro!",                                                                                  // 417
    "Pescar sem anzol? Bom, vamos tentar assim mesmo.",                                                             // 418
    "O museu tem uma exposição nova.",                                                                              // 419
    "Um manequim. A pessoa mais bem-vestida da sala.",                                                              // 420
    "Este manequim tem uma postura perfeita. Concorrência dura.",                                                   // 421
    "O manequim nunca ri das minhas piadas. Plateia difícil.",                                                      // 422
    "É a última chave! De volta ao castelo.",                                                                       // 423
    "Enquanto eles estão ocupados, vou dar uma olhada por aí.",                                                     // 424
    "Poppy! Me dá o Graal!",                                                                                        // 425
    "Grrrblblbl!",                                                                                                  // 426
    "Espadas, machados, um patinho de borracha... Armado até os tentáculos.",                                       // 427
    "Poppy, seja um bom menino e me entregue isso!",                                                                // 428
    "Grrrblblbl!",                                                                                                  // 429
    "Solte o Graal, Poppy! Não é brinquedo!",                                                                       // 430
    "Ele pegou o Graal! Volte aqui!",                                                                               // 431
    "Poppy! Larga esse Graal!",                                                                                     // 432
    "Poppy, volte aqui!",                                                                                           // 433
    "Por favor, Poppy, me dá o Graal! Nunca mais chamo você de lula à dorê!",                                       // 434
    "Por favor, pare de correr! Estou velho demais para isso. Bom, cento e doze anos.",                             // 435
    "Acabaram as armas! O que você vai jogar em mim agora?",                                                        // 436
    "Peguei! Vimble um, polvo zero!",                                                                               // 437
    "Caminho errado. Já estive aqui antes.",                                                                        // 438
    "Poppy! O vovô vai ficar muito decepcionado com você!",                                                         // 439
    "Grrrblblbl!",                                                                                                  // 440
    "Rá! Errou!",                                                                                                   // 441
    "Errou de novo! Oito braços e nenhum sabe mirar.",                                                              // 442
    "Boa noite! Uma taça do seu melhor tinto, por favor. Bem vermelho.",                                            // 443
    "Última chance, Poppy. Me dá o Graal!",                                                                         // 444
    "Por favor, Poppy, me dá o Graal! Nunca mais chamo você de lula à dorê!",                                       // 445
    "Grrrblblbl!",                                                                                                  // 446
    "O Graal! Finalmente é meu!",                                                                                   // 447
    "Ninguém bate asas como o Vimble!",                                                                             // 448
    "Aguente firme, vovô. Estou indo para casa!",                                                                   // 449
    "Vovô! Consegui o Graal!",                                                                                      // 450
    "Muito bem, Mestre Vimble! Bem a tempo.",                                                                       // 451
    "Hmm? Quem está aí? Já amanheceu? Diga ao sol para esperar.",                                                   // 452
    "Vovô, você está com uma cara horrível.",                                                                       // 453
});
// clang-format on

static_assert(kRows.size() == kDialogueRowCount, "one Portuguese text for every dialogue row");

}  // namespace

// The array takes its length from the initializer, so the static_assert above catches a lost or
// extra row: drop row 12 and the size falls from 454 to 453, and a missing comma does the same by
// joining two literals. It can't catch swapped rows, or one row removed and another added, which
// put texts under the wrong numbers; the trailing row numbers are only comments. Keep placeholder
// rows such as 0 and 108 in place, since deleting one moves all later texts down by one. The array
// and its literals have static storage, so views into them stay valid for the whole run.
const DialogueTextTable kDialogueTextPortuguese = kRows;

}  // namespace game
