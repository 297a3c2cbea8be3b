// French subtitles of the dialogue rows, one line per row, in row order.
// Rows that reuse another row's recording repeat that row's words exactly; the octopus growls as in
// English. Apostrophes are right single quotation marks, quotations stand in « » with plain spaces,
// an ellipsis is the one character …. A space stands before ! ? : and ; as French writes them: a
// no-break space (written \u00A0) in the nine rows 20, 21, 165, 174, 182, 208, 269, 300 and 306,
// a plain space everywhere else.
// Forms of address: Franco says "monsieur", "jeune maître Vimble" and "vous" to Vimble and "maître"
// to Dracula; Vimble says "vous" to grown-up strangers and "tu" to family, Franco, the cultists and
// the animals.
//
// Glossary: the French words for items and places that these lines use. The French item names and
// hotspot names follow it. The hints, labels and caption do too; the glossary test
// (tests/game/text_glossary_test.cpp) holds them to its words and look-alikes.
//   Items: arbalète (chargée, vide), pieu en bois, morceau de viande, bocal (vide, rempli d’eau),
//   soufflet (plein de poussière), ânkh, tête de sanglier, cage à oiseau, couronne, arbre miniature
//   (bonsaï), lettre d’amour (parfumée), bâton brisé / réparé / lumineux, Zara dans son bocal,
//   jouet à mâcher (le canard en caoutchouc, la sainte relique), clé squelette, clé de lune,
//   clé de soleil, rat zombie, perruque (chic, noire ; la perruque royale de grand-père),
//   manivelle, rouleau de piano (percé), sauce piquante, os (cassé), louche, panneau numéro 8,
//   vieux couteau / couteau aiguisé, canne, coupon pour une saucisse gratuite, goudron, toile à voile,
//   robe à capuche, collier, masse à pointes, flacon de parfum, lettre de réclamation, hot-dog
//   (très épicé), canne à pêche (avec crochet), crochet (de fer).
//   Places and things: château, chambre, couloir, bureau, balcon, cachot, chambre forte, grille de
//   sécurité, le Graal, cercueil, miroir, aquarium, sac à emporter, assiette, lustre, armure, orgue,
//   planétarium, vierge de fer, réanimateur, templiers, magicien, lucioles, passage secret, ville,
//   pub « L’Ail d’Or », repaire, société secrète, couturière, vendeur de saucisses, stand de
//   hot-dogs, Théâtre Royal, musée de la ville, urne, sarcophage, momie, mannequin, port, poste,
//   tonneau, voile, sous-sol, pieuvre, gargouille, servante zombie.
//   The tailor in town is a woman (couturière); the cat is Faucheuse, her name on her French label.
#include "game/dialogue/dialogue_text.h"

namespace game {
namespace {

// One row a line, however long its text.
// clang-format off
constexpr auto kRows = std::to_array<std::string_view>({
    "NOT IN USE",                                                                                                // 0
    "Je ne crois pas.",                                                                                          // 1
    "Non.",                                                                                                      // 2
    "Nan.",                                                                                                      // 3
    "Pourquoi ?",                                                                                                // 4
    "Bof.",                                                                                                      // 5
    "Ça n’a pas marché.",                                                                                        // 6
    "Je passe.",                                                                                                 // 7
    "Ça n’a aucun sens.",                                                                                        // 8
    "Jamais.",                                                                                                   // 9
    "Bien essayé, mais non.",                                                                                    // 10
    "Mon bocal de voyage. Zara le déteste, mais le règlement, c’est le règlement.",                              // 11
    "Zara est trop rapide ! Il faut d’abord l’occuper avec quelque chose.",                                      // 12
    "Désolé, Zara, tu vas devoir vivre dans le bocal un moment.",                                                // 13
    "Les chasseurs ont oublié leur arbalète. Quelle négligence.",                                                // 14
    "Viens, Zara. On rentre à la maison, au château !",                                                          // 15
    "Mon miroir. Toujours pas de reflet. Je vérifie quand même, on ne sait jamais.",                             // 16
    "Quelqu’un frappe… depuis l’intérieur de mon cercueil ?",                                                    // 17
    "Je te tiens ! Un rat zombie, en cage et de mauvaise humeur.",                                               // 18
    "Pardon ? Qui êtes-vous, et que faites-vous dans mon appartement ?",                                         // 19
    "C’est Vimble, le petit-fils de Dracula\u00A0! Tire\u00A0!",                                                 // 20
    "Raté, espèce d’idiot\u00A0! On file\u00A0!",                                                                // 21
    "Qu’est-ce qui vient de se passer ?",                                                                        // 22
    "Mon sac à emporter d’hier soir. Il reste un steak cru dedans !",                                            // 23
    "Franco ? Qu’est-ce que tu fais dans mon cercueil ?",                                                        // 24
    "Je venais vous ramener, monsieur. Mais des visiteurs encapuchonnés m’ont devancé.",                         // 25
    "Comment je te sors de là ?",                                                                                // 26
    "Les chaînes tiennent par un gros cadenas, monsieur. Il faudra le casser. Ou tirer dessus.",                 // 27
    "L’orgue a besoin d’un rouleau de piano pour jouer quelque chose de correct.",                               // 28
    "Qui t’a enfermé là-dedans ?",                                                                               // 29
    "Des chasseurs, monsieur. Encapuchonnés, armés et très malpolis. Pas même essuyé les pieds.",                // 30
    "Paris la nuit. Même les chats, ici, sont snobs.",                                                           // 31
    "Jeune maître Vimble, merci ! Votre grand-père se meurt et vous réclame au château.",                        // 32
    "Au château ? Il m’a banni après l’incident de la lampe à bronzer !",                                        // 33
    "Il vous a pardonné, monsieur. Mourir le rend généreux. Prenez votre poisson.",                              // 34
    "L’assiette de Zara. Quoi qu’il y ait dessus, elle en veut plus.",                                           // 35
    "Le dîner est servi, Zara !",                                                                                // 36
    "Mettre la main là-dedans ? Zara mord. Fort.",                                                               // 37
    "L’aquarium est vide. C’est bien trop calme ici, maintenant.",                                               // 38
    "Un pieu en bois, planté en plein dans l’aquarium de Zara. Je le prends.",                                   // 39
    "Franco, rappelle-moi qui tu es, déjà ?",                                                                    // 40
    "Le majordome de votre grand-père, monsieur. Depuis trois cents ans. C’est moi qui changeais vos couches.",  // 41
    "Alors grand-père a vraiment levé mon bannissement ?",                                                       // 42
    "Oui, monsieur. L’incident de la lampe à bronzer est pardonné. Presque.",                                    // 43
    "Comment passer cette grille de sécurité ?",                                                                 // 44
    "Il faut trois clés anciennes, monsieur. Le maître en garde une au collier de son chat.",                    // 45
    "Parle-moi encore du chat.",                                                                                 // 46
    "Faucheuse règne sur le bureau. Elle hait tout le monde, surtout les chauves-souris.",                       // 47
    "Un fromage antique. Plus vieux que grand-père, et il sent plus fort.",                                      // 48
    "Le réanimateur de grand-père. Pas de courant, et la manivelle qui le fait marcher a disparu.",              // 49
    "Désolé, Zara, tu vas devoir vivre dans le bocal un moment.",                                                // 50
    "Je ferais mieux de m’éclipser.",                                                                            // 51
    "Merci pour les bijoux, mon chou. Tu peux m’adorer de loin.",                                                // 52
    "Les serviteurs morts-vivants de grand-père. Travailleurs. Mais il n’y a pas grand monde à l’étage.",        // 53
    "Un arbre miniature. Grand-père dit « bonsaï ». Moi, je dis « buisson ambitieux ».",                         // 54
    "Cette servante m’a chassé ! Elle prend son travail bien trop au sérieux.",                                  // 55
    "Excusez-moi ! Cette armure, là-bas, est absolument crasseuse !",                                            // 56
    "Un rouleau de piano. Il joue la marche funèbre préférée de grand-père.",                                    // 57
    "Zara et ce chat ? Je ne crois pas qu’ils s’entendraient.",                                                  // 58
    "Dans l’Égypte ancienne, on vénérait les chats comme des dieux. Ce chat-là ne l’a pas oublié.",              // 59
    "Cette couronne sur le lustre, c’est un travail pour une chauve-souris.",                                    // 60
    "Cette couronne sur le lustre, c’est un travail pour une chauve-souris.",                                    // 61
    "Hum. Une énigme.",                                                                                          // 62
    "Grand-père en vacances. Le seul vampire qui bronze au clair de lune.",                                      // 63
    "Un tableau de tous ceux qui détestent grand-père. C’est un très grand tableau.",                            // 64
    "Grand-père en vacances. Le seul vampire qui bronze au clair de lune.",                                      // 65
    "Grand-père en vacances. Le seul vampire qui bronze au clair de lune.",                                      // 66
    "Grand-père en vacances. Le seul vampire qui bronze au clair de lune.",                                      // 67
    "Beurk. Hors de question.",                                                                                  // 68
    "Le vieux planétarium de grand-père. Toutes les planètes, mais pas de soleil. Évidemment.",                  // 69
    "La statue d’un vieux roi. Grand-père l’a sûrement mordu.",                                                  // 70
    "Un soufflet. Il souffle de l’air, ou il aspire des choses.",                                                // 71
    "Regarde-moi ça ! Le chat a une clé à son collier !",                                                        // 72
    "Ce chat ne me laisse pas approcher de la cage.",                                                            // 73
    "Une tête de sanglier empaillée. Lourde, poussiéreuse, et toujours aussi vexée.",                            // 74
    "Personne n’a fait la poussière ici depuis un siècle.",                                                      // 75
    "Cette armure brille tant que je pourrais m’y voir. Si j’avais un reflet.",                                  // 76
    "Ça fait beaucoup de poussière. Si seulement je pouvais la ramasser.",                                       // 77
    "La pauvre bête a noirci tout l’aquarium d’encre.",                                                          // 78
    "Coucou, petite pieuvre ! Toc toc !",                                                                        // 79
    "La perruque est noire, maintenant. Très gothique.",                                                         // 80
    "Tiens. Je ne m’attendais pas à ça.",                                                                        // 81
    "Hé ! La pause clope est finie ! Au boulot !",                                                               // 82
    "Mieux vaut le laisser tranquille. Pour un zombie, la pause est sacrée.",                                    // 83
    "Des lucioles ! Zara adore les amuse-gueules lumineux.",                                                     // 84
    "Zara ! Ils se servent de toi comme veilleuse ! Tiens bon, ma belle.",                                       // 85
    "La statue d’un vieil ami templier de grand-père. Il est un peu raide, depuis.",                             // 86
    "La perruque royale de grand-père. Elle m’irait à merveille.",                                               // 87
    "Ne t’avise pas de toucher à ma perruque, mon garçon !",                                                     // 88
    "FREE",                                                                                                      // 89
    "Les amis templiers de grand-père, chacun un bol à la main. Drôle de passe-temps.",                          // 90
    "Le bâton du magicien est coincé dans sa main de pierre.",                                                   // 91
    "Bienvenue, jeune homme ! Un costume ? Une robe ? Je ne juge pas.",                                          // 92
    "Vous vendez des robes à capuche ? Longues, un brin sinistres ?",                                            // 93
    "Pas de robes à capuche, désolée. Apportez-moi du tissu, je vous en coudrai une.",                           // 94
    "Ooh. Ça brille.",                                                                                           // 95
    "Je peux faire autre chose pour vous, mon petit ?",                                                          // 96
    "Halte ! Qui va là ?",                                                                                       // 97
    "Je suis Vimble, le petit-fils de Dracula.",                                                                 // 98
    "Seul le maître de ce château peut passer.",                                                                 // 99
    "Grand-père est malade. Je le remplace, en quelque sorte.",                                                  // 100
    "Bien essayé. Je reconnais mon maître quand je le vois.",                                                    // 101
    "Ah oui ? Décris-le.",                                                                                       // 102
    "Le maître porte une perruque magnifique et un bâton lumineux. Tu n’as ni l’un ni l’autre.",                 // 103
    "Pourriez-vous m’aiguiser ce vieux couteau ?",                                                               // 104
    "Bien sûr. J’aiguise les couteaux entre deux saucisses.",                                                    // 105
    "Et voilà. Assez tranchant pour couper une ombre.",                                                          // 106
    "Merci ! Ça va m’être utile.",                                                                               // 107
    "FREE",                                                                                                      // 108
    "Mon vieux réanimateur ! Je ressuscitais des mouches mortes avec.",                                          // 109
    "Un rat zombie. Il couine encore, juste un peu moins vivant.",                                               // 110
    "Ce rouleau de piano est irréparable.",                                                                      // 111
    "Une cage à oiseau. Vide, si on ne compte pas l’odeur.",                                                     // 112
    "La clé dont Franco m’a parlé !",                                                                            // 113
    "Un os. J’espère qu’il n’appartenait à personne que je connais.",                                            // 114
    "Une vierge de fer. Grand-père l’appelle sa machine à câlins.",                                              // 115
    "Un rouleau de piano plein de trous en plus. Ça devrait donner un air intéressant.",                         // 116
    "Oups. L’os s’est cassé.",                                                                                   // 117
    "La canne de grand-père. Longue et solide.",                                                                 // 118
    "FREE",                                                                                                      // 119
    "Pourriez-vous me faire une robe à capuche avec cette toile à voile ?",                                      // 120
    "De la toile à voile ? J’ai connu pire. Donnez-moi une minute.",                                             // 121
    "Voici votre robe à capuche, mon petit. C’est gratuit.",                                                     // 122
    "Gratuit ? Vraiment ?",                                                                                      // 123
    "Vous me rappelez un garçon que j’ai connu petite. Pâle, les dents pointues, il vivait dans un château…",    // 124
    "Euh… jamais entendu parler.",                                                                               // 125
    "Il m’a mordue, une fois. J’en ai gardé de jolies cicatrices.",                                              // 126
    "Oh, regardez l’heure ! Au revoir !",                                                                        // 127
    "Le levier a disparu. Il me faut quelque chose de long et solide à glisser ici.",                            // 128
    "Il y a un passage secret derrière cette grille.",                                                           // 129
    "Un corbeau. Un mauvais présage. Ou juste un oiseau mal élevé.",                                             // 130
    "Ouste ! Ouste ! Va embêter quelqu’un d’autre !",                                                            // 131
    "Un stand de hot-dogs. L’odeur réveillerait un mort. Elle m’a réveillé, moi.",                               // 132
    "La perruque royale de grand-père. Elle m’irait à merveille.",                                               // 133
    "Touche à cette perruque et je te bannis pour cent ans de plus !",                                           // 134
    "L’enseigne de la couturière : « Retouches minute. »",                                                       // 135
    "Un morceau de viande. Cru et juteux, comme je l’aime.",                                                     // 136
    "Hé ho ? Il y a quelqu’un dans mon cercueil ?",                                                              // 137
    "C’est moi, Franco ! Sortez-moi de là, monsieur. Ça sent la chaussette, ici.",                               // 138
    "Grand-père ? Tu as une mine affreuse. Tu es malade ?",                                                      // 139
    "Des chasseurs ont empoisonné le maître. S’il ne boit pas au Graal, il mourra avant l’aube.",                // 140
    "Rapporte-moi le Graal, petit. Il est dans la chambre forte. J’irais bien, mais ma hanche…",                 // 141
    "Suivez-moi, jeune maître Vimble. Je vais vous montrer la chambre forte.",                                   // 142
    "Grand-père, tu serais en train de… vieillir ?",                                                             // 143
    "J’ai trouvé un cheveu blanc ce matin. Dans l’oreille ! Je suis mortel, maintenant.",                        // 144
    "Comment c’est arrivé ?",                                                                                    // 145
    "Quelqu’un a remplacé mon sang du soir par du jus d’ail. J’ai bu tout le verre.",                            // 146
    "Tu me prêterais ta perruque ?",                                                                             // 147
    "Ma perruque royale ? Même pas dans mille ans.",                                                             // 148
    "Comment prouver que je suis le maître ?",                                                                   // 149
    "Le maître porte une perruque magnifique et un bâton lumineux. Tu n’as ni l’un ni l’autre.",                 // 150
    "Grand-père, tu sais quelque chose sur un bâton lumineux ?",                                                 // 151
    "Mon vieux bâton ? Le magicien du balcon le tient depuis des siècles.",                                      // 152
    "Regarde ! Le bâton du maître !",                                                                            // 153
    "Brisé et sans éclat. Comme toi : pas une lumière. Fais-le briller, et j’oublierai la perruque.",            // 154
    "Regarde ! Un bâton lumineux ! Alors, j’ai l’air du maître ?",                                               // 155
    "Le bâton lumineux ! Oubliez la perruque, maître. Vous avez rapetissé, voilà tout. Passez !",                // 156
    "Grand-père, tu as une mine épouvantable.",                                                                  // 157
    "Merci. J’ai pris quarante ans depuis le déjeuner.",                                                         // 158
    "Je peux faire quelque chose pour toi ?",                                                                    // 159
    "Rapporte le Graal. Et arrête de poser des questions. C’est épuisant.",                                      // 160
    "À propos de cette perruque…",                                                                               // 161
    "Toujours non. Je suis mourant, pas gâteux.",                                                                // 162
    "Où sont les autres clés de la grille ?",                                                                    // 163
    "L’une est au musée de la ville. Je la leur ai prêtée en 1743. L’autre… aucune idée.",                       // 164
    "J’ai la clé du chat\u00A0!",                                                                                // 165
    "Splendide, monsieur. Plus que deux.",                                                                       // 166
    "Grand-père dit qu’une clé est au musée de la ville. Comment aller en ville ?",                              // 167
    "Par le passage secret du cachot, monsieur. Il débouche en pleine ville.",                                   // 168
    "Franco, que dit le journal sur la chose derrière la porte de la chambre forte ?",                           // 169
    "C’est Poppy, monsieur. La pieuvre de compagnie du maître. Il garde le Graal et mange les visiteurs.",       // 170
    "Le journal dit qu’il ne résiste pas à son jouet à mâcher préféré. Hélas, on l’a volé il y a des années.",   // 171
    "Grand-père, tu as une mine encore pire.",                                                                   // 172
    "Hein ? Qui est là ? C’est déjà l’aube ? Dis au soleil d’attendre.",                                         // 173
    "Raconte-moi encore comment c’est arrivé\u00A0?",                                                            // 174
    "Jus d’ail… dans mon sang… ces chasseurs… zzz…",                                                             // 175
    "Grand-père, une pieuvre géante garde le Graal !",                                                           // 176
    "Poppy ? Ne fais pas de mal à mon petit Poppy. C’est un amour, quand il a son jouet à mâcher.",              // 177
    "Grand-père, je peux t’emprunter ta perruque, maintenant ?",                                                 // 178
    "Rapporte-moi le Graal et tu auras tout ce que tu veux… zzz…",                                               // 179
    "Voici la chambre forte, monsieur. Hélas, le maître a oublié la combinaison.",                               // 180
    "Cinq boutons ? Facile.",                                                                                    // 181
    "Oups\u00A0! Voilà une grille. Avec trois serrures.",                                                        // 182
    "Je vais lire le journal du maître, monsieur. Ne touchez plus à rien, je vous prie.",                        // 183
    "Maître, le Graal est notre seul espoir. Mais vous êtes trop faible pour aller le chercher.",                // 184
    "Alors envoie quelqu’un. N’importe qui ! Qui avons-nous ?",                                                  // 185
    "Il n’y a que votre petit-fils, maître. Celui que vous avez banni à Paris.",                                 // 186
    "Lui ? Il dort jusqu’au coucher du soleil et mange avec les doigts.",                                        // 187
    "C’est la famille, maître. Et le seul vampire qui reste, à part vous.",                                      // 188
    "Soit. Va le chercher, Franco. Et vite, je sens venir une ride.",                                            // 189
    "Il me faut les trois clés pour ouvrir cette grille.",                                                       // 190
    "Je dois arrêter cet oiseau voleur.",                                                                        // 191
    "Maintenant, les boutons. Cinq, et un seul bon ordre.",                                                      // 192
    "Maintenant, les boutons. Cinq, et un seul bon ordre.",                                                      // 193
    "Mauvais ordre. La porte n’a même pas bougé.",                                                               // 194
    "Hiii ! Qu’est-ce que c’est que ça ?",                                                                       // 195
    "Ouste ! Ouste ! Va embêter quelqu’un d’autre !",                                                            // 196
    "Pas question d’approcher du Graal tant qu’il me surveille.",                                                // 197
    "Grand-père dort. Sa perruque ne lui manquera pas pendant un petit moment.",                                 // 198
    "Un livre de cocktails. « Bloody Mary, sans la Mary. »",                                                     // 199
    "Hum. Rien ne s’est passé. J’ai dû me tromper quelque part.",                                                // 200
    "Les serviteurs font seulement ce qu’on leur dit. Exactement ce qu’on leur dit, rien de plus.",              // 201
    "Je ferais mieux de laisser ça au templier.",                                                                // 202
    "Un bâton brisé. Il picote encore d’un peu de magie.",                                                       // 203
    "Zara brille ! Viens là, ma petite veilleuse.",                                                              // 204
    "Pauvre bougre. Ça fait très longtemps qu’il attend son avocat.",                                            // 205
    "Hé, je vous connais, vous ! Que faites-vous dans le cachot de grand-père ?",                                // 206
    "Un gribouillis sur le mur : « Jour 3412. Toujours pas d’avocat. »",                                         // 207
    "Aïe, ma tête. Ils ont pris mon bâton… et Zara\u00A0!",                                                      // 208
    "Minou, minou, minou !",                                                                                     // 209
    "Saucisses chaudes, dix centimes ! Fraîches d’hier !",                                                       // 210
    "J’en prendrais bien une, mais je n’ai pas un sou.",                                                         // 211
    "J’ai un coupon pour une saucisse gratuite !",                                                               // 212
    "Un coupon ! Veinard. Et une saucisse, une !",                                                               // 213
    "Qui va là ? Le mot de passe !",                                                                             // 214
    "Les corbeaux volent à reculons à minuit.",                                                                  // 215
    "Seulement quand le fromage est bleu. Et ?",                                                                 // 216
    "Attention où tu marches, le danger est proche.",                                                            // 217
    "Correct ! Mais la réunion est annulée ce soir. La patronne est enrhumée.",                                  // 218
    "Encore ? Bon, je rentre astiquer mes pieux.",                                                               // 219
    "J’espère que c’était bien la fin du mot de passe.",                                                         // 220
    "Les corbeaux volent à reculons à minuit.",                                                                  // 221
    "Seulement quand le fromage est bleu.",                                                                      // 222
    "Et le pieu est à la poste.",                                                                                // 223
    "Faux ! La fin a changé. Va-t’en.",                                                                          // 224
    "Changé ? Depuis quand ? Personne ne me dit jamais rien !",                                                  // 225
    "Capuches et mots de passe secrets. Ce sont forcément les chasseurs !",                                      // 226
    "Il faut que j’entre dans ce bâtiment.",                                                                     // 227
    "Excusez-moi, je n’ai toujours pas eu ma saucisse gratuite.",                                                // 228
    "Maudit oiseau !",                                                                                           // 229
    "Excusez-moi, je n’ai toujours pas eu ma saucisse gratuite.",                                                // 230
    "Cet oiseau va me ruiner ! Je ne peux pas en donner une de plus !",                                          // 231
    "Juste une dernière. Croyez-moi, cette fois, c’est différent.",                                              // 232
    "Désolé, une seule saucisse gratuite par client.",                                                           // 233
    "Cette fois, je suis prêt.",                                                                                 // 234
    "Bon. Retentons le coup de la saucisse.",                                                                    // 235
    "Cette fois, je suis prêt.",                                                                                 // 236
    "Un poteau sans panneau. Je me demande qui a pris le panneau. Ah oui. Moi.",                                 // 237
    "Un 8, comme sur la porte du repaire. De quoi embrouiller quelques capuches.",                               // 238
    "Mot de passe ?",                                                                                            // 239
    "Euh… les corbeaux volent à reculons à minuit ?",                                                            // 240
    "Seulement quand le fromage est bleu.",                                                                      // 241
    "Faux ! Pas de mot de passe, pas d’entrée.",                                                                 // 242
    "Je, euh… j’ai oublié la fin.",                                                                              // 243
    "Espadon ?",                                                                                                 // 244
    "Trois singes dans un trench-coat ?",                                                                        // 245
    "Attention où tu marches, le danger est proche.",                                                            // 246
    "Mot de passe accepté. Mais les membres portent la robe à capuche. Reviens quand tu en porteras une.",       // 247
    "Tu ne pourrais pas faire une exception, juste cette fois ?",                                                // 248
    "Où trouver une robe à capuche ? La couturière de la ville pourrait m’en coudre une.",                       // 249
    "Mot de passe accepté. Mais les membres portent la robe à capuche. Reviens quand tu en porteras une.",       // 250
    "Regarde ! Je porte ma robe à capuche.",                                                                     // 251
    "Entre, mon frère.",                                                                                         // 252
    "Un panneau numéro 8. La porte du repaire a le même.",                                                       // 253
    "Un vieux couteau. Trop émoussé pour couper du beurre.",                                                     // 254
    "Une louche. Pour la soupe, ou tout ce qu’il faut puiser.",                                                  // 255
    "« Interdit aux vampires. » Pff. Qui va vérifier ?",                                                         // 256
    "Oh oh. Ce type fixe mes crocs.",                                                                            // 257
    "Je ferais peut-être mieux d’éviter ce pub.",                                                                // 258
    "Sauce extra-piquante. Pour ceux qui n’ont plus de papilles.",                                               // 259
    "L’Ail d’Or. Un nom charmant pour un pub, quand on n’est pas un vampire.",                                   // 260
    "Le Théâtre Royal. Le temple de la célèbre Miss Barbette.",                                                  // 261
    "Une affiche pour le spectacle de ce soir.",                                                                 // 262
    "Le théâtre est fermé. Bouclé à double tour.",                                                               // 263
    "J’espère que je ne leur en ai pas trop dit.",                                                               // 264
    "Patronne, les éclaireurs sont rentrés. Le château est à peine gardé.",                                      // 265
    "Excellent. Maintenant que la vieille chauve-souris se meurt, son château est à nous.",                      // 266
    "Et le trésor, patronne ?",                                                                                  // 267
    "Surtout le trésor. Nous frapperons bientôt.",                                                               // 268
    "Oh, c’est un plan du château\u00A0?",                                                                       // 269
    "Qui es-tu ?",                                                                                               // 270
    "Le nouveau ! Nouveau membre, nouvelle robe. Tu vois ?",                                                     // 271
    "Bienvenue, le nouveau ! Les petits fours, c’est le jeudi.",                                                 // 272
    "Assez bavardé !",                                                                                           // 273
    "Pas touche à la sainte relique !",                                                                          // 274
    "C’est amusant, de monter la garde ?",                                                                       // 275
    "Je passe la nuit ici avec une masse d’armes. Ma mère croit que je suis dentiste.",                          // 276
    "Alors, cette société, c’est pour quoi faire ?",                                                             // 277
    "On chasse les vampires. Enfin, surtout, on fait des réunions sur la chasse aux vampires.",                  // 278
    "C’est un canard en caoutchouc ?",                                                                           // 279
    "C’est la sainte relique ! Elle dompte la bête qui garde le Graal.",                                         // 280
    "Hé ! Éloigne-toi de ce coffret !",                                                                          // 281
    "Regardez, patronne. Il y a un passage secret juste ici.",                                                   // 282
    "Génial ! Marque-le !",                                                                                      // 283
    "Le nouveau est un génie !",                                                                                 // 284
    "Et les gardes font leur ronde par ici. Toutes les heures.",                                                 // 285
    "Des gardes ? Quels gardes ?",                                                                               // 286
    "Note-le !",                                                                                                 // 287
    "Et c’est ici que dort Dracula.",                                                                            // 288
    "Dans le placard à balais ?",                                                                                // 289
    "Les vampires sont bizarres, patronne.",                                                                     // 290
    "Euh… ce coin-là est très important aussi. Croyez-moi.",                                                     // 291
    "Une clé ancienne ! L’une des trois !",                                                                      // 292
    "J’espère que je ne leur en ai pas trop dit.",                                                               // 293
    "Lucy ! Vos gens ont fêlé mon urne inestimable !",                                                           // 294
    "Mes gars ? On manipule tout avec amour.",                                                                   // 295
    "J’écris à votre siège. Votre société sera mise sur liste noire !",                                          // 296
    "Écris cette lettre, George, et tu le regretteras.",                                                         // 297
    "Ha ! Trop tard. La lettre est déjà à la poste.",                                                            // 298
    "Et si Lucy apprenait l’existence de votre lettre ?",                                                        // 299
    "Impossible\u00A0! Elle est bien à l’abri à la poste.",                                                      // 300
    "Une clé ancienne. La grille de la chambre forte de grand-père en demande trois.",                           // 301
    "On ne touche pas !",                                                                                        // 302
    "Lucy, l’homme du musée écrit à votre siège. Il veut vous faire mettre sur liste noire !",                   // 303
    "George ? Que du vent. Sans preuve, personne ne l’écoutera.",                                                // 304
    "La lettre de George est là, dans le courrier !",                                                            // 305
    "Pas touche au courrier\u00A0! Sadie, surveille-le.",                                                        // 306
    "Ça mord, aujourd’hui ?",                                                                                    // 307
    "Rien qu’un rhume.",                                                                                         // 308
    "Ça ne mord pas, aujourd’hui. Pas sans crochet, en tout cas.",                                               // 309
    "Un coupon pour une saucisse gratuite ! Quelle chance.",                                                     // 310
    "Attention, Sadie mord. Elle garde le courrier mieux que moi.",                                              // 311
    "Un hot-dog, ça vous dit ?",                                                                                 // 312
    "Un hot-dog nature ? Non merci.",                                                                            // 313
    "Qu’est-ce qu’il a, ce hot-dog ?",                                                                           // 314
    "Je ne les mange qu’avec plein de sauce piquante. Plus c’est fort, mieux c’est.",                            // 315
    "Et un hot-dog très épicé ?",                                                                                // 316
    "Ah, là, je dis oui ! Mmm… ÇA PIQUE ! De l’eau ! Il me faut de l’eau !",                                     // 317
    "La lettre de réclamation de George au siège de Lucy. Lucy devrait voir ça.",                                // 318
    "Une masse à pointes. Idéale pour casser des choses. De la poterie, par exemple.",                           // 319
    "Une canne à pêche. Mais sans crochet.",                                                                     // 320
    "Brave fille, Sadie.",                                                                                       // 321
    "Rien ici que des lettres non distribuées.",                                                                 // 322
    "Un tonneau de goudron collant. Il me faudrait de quoi en puiser.",                                          // 323
    "Une cuillerée de goudron dans ma poche. Charmant.",                                                         // 324
    "Ce vieux couteau est trop émoussé pour couper quoi que ce soit.",                                           // 325
    "Une eau sombre et froide. Je parie qu’il y a des poissons là-dessous.",                                     // 326
    "FREE",                                                                                                      // 327
    "Une lettre d’amour qui flotte sur l’eau. Quelqu’un s’est fait larguer.",                                    // 328
    "La voile est bien ficelée. Il me faudrait quelque chose de tranchant pour la libérer.",                     // 329
    "Voici votre preuve. Sa lettre de réclamation.",                                                             // 330
    "Cette fouine ! Les gars, prenez vos pieds-de-biche. On va au musée !",                                      // 331
    "Le voilà. Les gars, faites en sorte que ça ait l’air d’un accident.",                                       // 332
    "Mon musée ! Mon urne ! Ma dignité !",                                                                       // 333
    "Ils sont partis. Vous pouvez sortir.",                                                                      // 334
    "Impossible ! Je suis coincé ! Sortez-moi de cette urne !",                                                  // 335
    "Voulez-vous que je garde cette clé pendant que vous êtes… indisposé ?",                                     // 336
    "Oui, oui, prenez-la ! Sortez-moi de là !",                                                                  // 337
    "Enfin, le livreur ! Où sont les bijoux de Miss Barbette ?",                                                 // 338
    "Des bijoux ? Je ne suis pas le livreur.",                                                                   // 339
    "Pas de bijoux, pas de spectacle. Alors, tu les as ou pas ?",                                                // 340
    "Pas sur moi, non. Je reviens tout de suite… un jour.",                                                      // 341
    "Et ne reviens pas sans eux !",                                                                              // 342
    "Encore vous ! Miss Barbette ne reçoit pas ses admirateurs.",                                                // 343
    "Mais je lui ai écrit quatre-vingt-dix-neuf lettres !",                                                      // 344
    "Les lettres, ce ne sont pas des bijoux, mon chou. Ouste !",                                                 // 345
    "Encore toi ? Tu as apporté les bijoux, cette fois ?",                                                       // 346
    "Pas sur moi, non. Je reviens tout de suite… un jour.",                                                      // 347
    "Un creux en forme d’ânkh. La pièce qui s’y loge manque.",                                                   // 348
    "Je vais tout droit à la police !",                                                                          // 349
    "Une vraie momie ! Et un collier.",                                                                          // 350
    "J’espère qu’il n’est pas maudit.",                                                                          // 351
    "Une momie. Elle a meilleure mine que grand-père en ce moment.",                                             // 352
    "Voici les bijoux. Tout droit sortis du musée.",                                                             // 353
    "Oh ! Ils sont encore plus beaux que dans mon souvenir. Entre, alors.",                                      // 354
    "Miss Barbette, vous connaissez un certain Andrew ?",                                                        // 355
    "Celui qui m’écrit tous les jours ? Mon chou, je m’en sers pour allumer le poêle.",                          // 356
    "Mon chou, ces cheveux ! Laisse-moi te couper quelque chose de moderne.",                                    // 357
    "Non merci ! Mais je vous apporterai peut-être autre chose à couper.",                                       // 358
    "Un gros crochet de fer. Pour attraper des poissons. Ou des pirates.",                                       // 359
    "Une lettre d’amour. Pas de nom, mais elle dégouline de passion. Et d’eau de mer.",                          // 360
    "Andrew, j’ai une lettre pour toi. De Miss Barbette !",                                                      // 361
    "Mais… elle n’est pas signée.",                                                                              // 362
    "Elle est timide !",                                                                                         // 363
    "Si seulement elle sentait son parfum. Alors, j’y croirais.",                                                // 364
    "Pas touche à mon parfum, mon chou. Il coûte plus cher que toi.",                                            // 365
    "Hiii ! Un rat ! Un rat zombie ! Victoria !",                                                                // 366
    "Encore un. Ce vieux théâtre en est plein. Reculez !",                                                       // 367
    "Le parfum de Miss Barbette. Il sent la rose et l’argent.",                                                  // 368
    "Une manivelle. Elle doit aller sur une vieille machine.",                                                   // 369
    "Andrew, j’ai une lettre pour toi. De Miss Barbette !",                                                      // 370
    "Mmm, son parfum ! Elle est vraiment d’elle !",                                                              // 371
    "Tiens, essaie cette perruque. Noire et chic, comme Barbette les aime.",                                     // 372
    "Je suis irrésistible !",                                                                                    // 373
    "Qu’est-ce que tu attends ? Va la voir !",                                                                   // 374
    "Avec cette allure ? Je dois d’abord arranger mon look.",                                                    // 375
    "Qu’est-ce que tu attends ? Va la voir !",                                                                   // 376
    "Pas avant qu’elle réponde à mes lettres.",                                                                  // 377
    "Alors, pourquoi tu es encore là ?",                                                                         // 378
    "Tu as raison ! Barbette, j’arrive !",                                                                       // 379
    "Enfin, il est parti.",                                                                                      // 380
    "Que dirais-tu de cette perruque ? Elle t’irait bien.",                                                      // 381
    "C’est un animal mort !",                                                                                    // 382
    "Que dirais-tu de cette perruque ? Elle t’irait bien.",                                                      // 383
    "Noire, d’accord, mais cette coupe est passée de mode il y a deux cents ans.",                               // 384
    "Et cette perruque élégante, alors ?",                                                                       // 385
    "Élégante, mais blanche ? Barbette n’aime que les hommes sombres et mystérieux.",                            // 386
    "Tu n’aimerais pas mieux faire autre chose ?",                                                               // 387
    "J’aimerais mieux être avec Miss Barbette. Mais elle refuse de me voir.",                                    // 388
    "On est là pour quoi, déjà ?",                                                                               // 389
    "On chasse les vampires. Enfin, surtout, on fait des réunions sur la chasse aux vampires.",                  // 390
    "Parle-moi de Miss Barbette.",                                                                               // 391
    "La vedette du théâtre ! Je lui écris tous les jours, mais elle ne répond jamais.",                          // 392
    "Miss Barbette t’a enfin répondu ?",                                                                         // 393
    "Pas encore. La poste doit être lente. Depuis trois ans.",                                                   // 394
    "Pourquoi tu fixes ce miroir sans arrêt ?",                                                                  // 395
    "Je travaille mon air charmeur. Mais mes cheveux… Il me faut une perruque chic avant qu’elle me voie.",      // 396
    "J’ai ouvert la grille de sécurité, Grand-père !",                                                           // 397
    "Splendide ! Maintenant, les boutons, dans le bon ordre. Lequel ? Je suis vieux, pas un calepin.",           // 398
    "La sainte relique. Pouic !",                                                                                // 399
    "Regarde ce que j’ai, Poppy ! Va chercher !",                                                                // 400
    "Une pieuvre géante qui garde le Graal. Huit bras, zéro chance.",                                            // 401
    "Trop rapide pour la cage !",                                                                                // 402
    "FREE",                                                                                                      // 403
    "Pourriez-vous donner une touche moderne à cette perruque ?",                                                // 404
    "Laisse-moi faire.",                                                                                         // 405
    "Et voilà ! Bellissima !",                                                                                   // 406
    "L’urne est cassée. Oups.",                                                                                  // 407
    "Buvez, maître. Le jeune maître Vimble vous a rapporté le Graal.",                                           // 408
    "Je suis jeune à nouveau ! Puissant à nouveau ! Franco, ma perruque royale !",                               // 409
    "Attends. Où est ma perruque ? OÙ EST MA PERRUQUE ?",                                                        // 410
    "Vimble !!!",                                                                                                // 411
    "Euh, je crois que j’ai oublié quelque chose en ville. Salut !",                                             // 412
    "Un ânkh, le symbole égyptien de la vie. Pratique, pour un vampire.",                                        // 413
    "Ne donnez pas à manger à mon chien, jeune homme !",                                                         // 414
    "Du fromage au théâtre ? Sûrement pour les acteurs qui en font tout un fromage.",                            // 415
    "Il me faut un piège pour cet oiseau. Quelque chose de collant.",                                            // 416
    "Ouste ! Ouste ! Va embêter quelqu’un d’autre !",                                                            // 417
    "Pêcher sans crochet ? Bon, essayons quand même.",                                                           // 418
    "Le musée a une nouvelle pièce exposée.",                                                                    // 419
    "Un mannequin. La personne la mieux habillée de la pièce.",                                                  // 420
    "Ce mannequin a une posture parfaite. D’une raideur imbattable.",                                            // 421
    "Le mannequin ne rit jamais à mes blagues. Public difficile.",                                               // 422
    "C’est la dernière clé ! Retour au château.",                                                                // 423
    "Pendant qu’ils sont occupés, je vais jeter un œil.",                                                        // 424
    "Poppy ! Donne-moi le Graal !",                                                                              // 425
    "Grrrblblbl!",                                                                                               // 426
    "Des épées, des haches, un canard en caoutchouc… Il est sacrément armé.",                                    // 427
    "Poppy, sois sage et donne-le-moi !",                                                                        // 428
    "Grrrblblbl!",                                                                                               // 429
    "Lâche le Graal, Poppy ! Ce n’est pas un jouet !",                                                           // 430
    "Il a pris le Graal ! Reviens ici !",                                                                        // 431
    "Poppy ! Lâche ce Graal !",                                                                                  // 432
    "Poppy, reviens ici !",                                                                                      // 433
    "Pitié, Poppy, donne-moi le Graal ! Je ne te traiterai plus jamais de beignet de calamar !",                 // 434
    "Arrête de courir, s’il te plaît ! Je suis trop vieux pour ça. Enfin, cent douze ans.",                      // 435
    "Plus d’armes ! Qu’est-ce que tu vas me lancer, maintenant ?",                                               // 436
    "Je l’ai ! Vimble un, pieuvre zéro !",                                                                       // 437
    "Mauvais chemin. Je suis déjà passé par ici.",                                                               // 438
    "Poppy ! Grand-père va être très déçu par toi !",                                                            // 439
    "Grrrblblbl!",                                                                                               // 440
    "Ha ! Raté !",                                                                                               // 441
    "Encore raté ! Huit bras et pas un qui sait viser.",                                                         // 442
    "Bonsoir ! Un verre de votre meilleur rouge, s’il vous plaît. Bien rouge.",                                  // 443
    "Dernière chance, Poppy. Donne-moi le Graal !",                                                              // 444
    "Pitié, Poppy, donne-moi le Graal ! Je ne te traiterai plus jamais de beignet de calamar !",                 // 445
    "Grrrblblbl!",                                                                                               // 446
    "Le Graal ! Je l’ai enfin !",                                                                                // 447
    "Personne ne bat des ailes comme Vimble !",                                                                  // 448
    "Tiens bon, Grand-père. Je rentre à la maison !",                                                            // 449
    "Grand-père ! J’ai le Graal !",                                                                              // 450
    "Bravo, jeune maître Vimble ! Juste à temps.",                                                               // 451
    "Hein ? Qui est là ? C’est déjà l’aube ? Dis au soleil d’attendre.",                                         // 452
    "Grand-père, tu as une mine épouvantable.",                                                                  // 453
});
// clang-format on

static_assert(kRows.size() == kDialogueRowCount, "one text for every dialogue row");

}  // namespace

// The index into this table is the dialogue row number, so a text's position is its identity. The
// static_assert above checks the count alone: insert a line before row 20 and drop one after it,
// and the build still passes while index 20 yields the words of row 19. The "FREE" rows and row 0
// therefore have to keep their places; taking out row 89 would move the text of row 90 and of each
// row after it down by one. kRows and its literals have static storage, so views into them stay
// valid until the program ends.
const DialogueTextTable kDialogueTextFrench = kRows;

}  // namespace game
