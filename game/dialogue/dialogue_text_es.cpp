// Spanish subtitles of the dialogue rows, one line per row, in row order.
// Rows that reuse another row's recording repeat that row's words exactly; the octopus growls as in
// English. Every question and exclamation opens with ¿ or ¡; quotations stand in « »; an ellipsis is
// three dots. Dracula is written Drácula, as the Spanish hotspot names write him.
// Forms of address: Franco says "señor", "señorito Vimble" and "usted" to Vimble and "amo" to
// Dracula; Vimble says "usted" to grown-up strangers and "tú" to family, Franco, the cultists and the
// animals; the tailor, Victoria and Barbette say "cariño".
//
// Glossary: the Spanish words for items and places that these lines use. The Spanish item names and
// hotspot names follow it. The hints, labels and caption do too; the glossary test
// (tests/game/text_glossary_test.cpp) holds them to its words and look-alikes.
//   Items: ballesta (cargada, descargada), estaca de madera, trozo de carne, pecera (vacía, con
//   agua), fuelle (lleno de polvo), anj, cabeza de jabalí, jaula de pájaro, corona, árbol en
//   miniatura (bonsái), carta de amor (perfumada), báculo roto / reparado / luminoso, Zara en su
//   pecera, juguete para morder (el patito de goma, la reliquia sagrada), llave esqueleto, llave de
//   la luna, llave del sol, rata zombi, peluca (elegante, negra; la peluca real del abuelo),
//   manivela, rollo de piano (perforado), salsa picante, hueso (partido), cucharón, letrero con el
//   número 8, cuchillo viejo / afilado, bastón, cupón para una salchicha gratis, alquitrán, lona de vela,
//   túnica, collar, maza de pinchos, frasco de perfume, carta de queja, perrito caliente (muy
//   picante), caña de pescar (con anzuelo), anzuelo, gancho de hierro.
//   Places and things: castillo, dormitorio, pasillo, estudio, balcón, mazmorra, cámara acorazada, reja de
//   seguridad, el Grial, ataúd, espejo, acuario, bolsa de comida para llevar, plato, lámpara de
//   araña, armadura, órgano, planetario, doncella de hierro, reanimador, templarios, mago,
//   luciérnagas, pasadizo secreto, ciudad, taberna «El Ajo de Oro», escondite, sociedad secreta,
//   costurera, vendedor de salchichas, carrito de perritos calientes, Teatro Real, museo de la
//   ciudad, urna, sarcófago, momia, maniquí, puerto, correos, barril, vela, sótano, pulpo, gárgola.
//   The tailor in town is a woman (costurera); the cat is Slayer in every language.
#include "game/dialogue/dialogue_text.h"

namespace game {
namespace {

// One row a line, however long its text.
// clang-format off
constexpr auto kRows = std::to_array<std::string_view>({
    "NOT IN USE",                                                                                           // 0
    "No lo creo.",                                                                                          // 1
    "No.",                                                                                                  // 2
    "Nop.",                                                                                                 // 3
    "¿Para qué?",                                                                                           // 4
    "Qué va.",                                                                                              // 5
    "No ha funcionado.",                                                                                    // 6
    "Paso.",                                                                                                // 7
    "No tiene sentido.",                                                                                    // 8
    "Nunca.",                                                                                               // 9
    "Buen intento, pero no.",                                                                               // 10
    "Mi pecera de viaje. Zara la odia, pero las normas son las normas.",                                    // 11
    "¡Zara es demasiado rápida! Primero necesito algo para distraerla.",                                    // 12
    "Lo siento, Zara, tendrás que vivir en la pecera una temporada.",                                       // 13
    "Los cazadores se han dejado la ballesta. Qué descuidados.",                                            // 14
    "Vamos, Zara. ¡Nos volvemos a casa, al castillo!",                                                      // 15
    "Mi espejo. Sigo sin reflejo. Lo compruebo de vez en cuando, por si acaso.",                            // 16
    "Alguien está llamando... ¿desde dentro de mi ataúd?",                                                  // 17
    "¡Te pillé! Una rata zombi, enjaulada y de mal humor.",                                                 // 18
    "¿Perdonen? ¿Quiénes son ustedes y qué hacen en mi piso?",                                              // 19
    "¡Es Vimble, el nieto de Drácula! ¡Dispara!",                                                           // 20
    "¡Has fallado, idiota! ¡Corre!",                                                                        // 21
    "¿Qué acaba de pasar?",                                                                                 // 22
    "Mi bolsa de comida para llevar de anoche. ¡Aún queda un filete crudo dentro!",                         // 23
    "¿Franco? ¿Qué haces en mi ataúd?",                                                                     // 24
    "Venía a llevarle a casa, señor. Pero unos visitantes encapuchados se me adelantaron.",                 // 25
    "¿Cómo te saco de ahí?",                                                                                // 26
    "Las cadenas las sujeta un candado enorme, señor. Tendrá que romperlo. O dispararle.",                  // 27
    "El órgano necesita un rollo de piano para tocar algo decente.",                                        // 28
    "¿Quién te ha encerrado ahí?",                                                                          // 29
    "Cazadores, señor. Encapuchados, armados y muy maleducados. Ni siquiera se limpiaron los pies.",        // 30
    "París de noche. Hasta los gatos de aquí son unos esnobs.",                                             // 31
    "¡Señorito Vimble, gracias! Su abuelo se muere y quiere tenerle en casa.",                              // 32
    "¿En casa? ¡Me desterró después del incidente de la lámpara solar!",                                    // 33
    "Le ha perdonado, señor. Morirse le vuelve generoso. Tráigase a su pez.",                               // 34
    "El plato de Zara. Tenga lo que tenga, ella quiere más.",                                               // 35
    "¡La cena está servida, Zara!",                                                                         // 36
    "¿Meter la mano ahí? Zara muerde. Fuerte.",                                                             // 37
    "El acuario está vacío. Ahora hay demasiado silencio aquí.",                                            // 38
    "Una estaca de madera, clavada en pleno acuario de Zara. Me la quedo.",                                 // 39
    "Franco, ¿me recuerdas quién eres?",                                                                    // 40
    "El mayordomo de su abuelo, señor. Desde hace trescientos años. Yo le cambiaba los pañales.",           // 41
    "¿Así que el abuelo me ha levantado el destierro de verdad?",                                           // 42
    "Así es, señor. Lo de la lámpara solar está perdonado. Casi del todo.",                                 // 43
    "¿Cómo paso esa reja de seguridad?",                                                                    // 44
    "Hacen falta tres llaves antiguas, señor. El amo lleva una en el collar de su gata.",                   // 45
    "Háblame más de la gata.",                                                                              // 46
    "Slayer vive en el estudio. Odia a todos, y a los murciélagos más que a nadie.",                        // 47
    "Queso antiquísimo. Más viejo que el abuelo, y huele peor.",                                            // 48
    "El reanimador del abuelo. No tiene corriente, y falta la manivela que lo hace funcionar.",             // 49
    "Lo siento, Zara, tendrás que vivir en la pecera una temporada.",                                       // 50
    "Mejor me esfumo.",                                                                                     // 51
    "Gracias por las joyas, cariño. Puedes adorarme desde lejos.",                                          // 52
    "Los sirvientes no muertos del abuelo. Muy trabajadores. Pero de cabeza, poca cosa.",                   // 53
    "Un árbol en miniatura. El abuelo lo llama bonsái. Yo lo llamo arbusto con aspiraciones.",              // 54
    "¡Esa criada me ha espantado! Se toma su trabajo demasiado en serio.",                                  // 55
    "¡Disculpe! ¡Esa armadura de ahí está asquerosa!",                                                      // 56
    "Un rollo de piano. Toca la marcha fúnebre favorita del abuelo.",                                       // 57
    "¿Zara y esa gata? No creo que se llevaran bien.",                                                      // 58
    "En el antiguo Egipto, a los gatos se los adoraba como dioses. Esta gata no lo ha olvidado.",           // 59
    "Esa corona de la lámpara de araña es trabajo para un murciélago.",                                     // 60
    "Esa corona de la lámpara de araña es trabajo para un murciélago.",                                     // 61
    "Hum. Un acertijo.",                                                                                    // 62
    "El abuelo de vacaciones. El único vampiro que se broncea a la luz de la luna.",                        // 63
    "Un cuadro de toda la gente que odia al abuelo. Es un cuadro muy grande.",                              // 64
    "El abuelo de vacaciones. El único vampiro que se broncea a la luz de la luna.",                        // 65
    "El abuelo de vacaciones. El único vampiro que se broncea a la luz de la luna.",                        // 66
    "El abuelo de vacaciones. El único vampiro que se broncea a la luz de la luna.",                        // 67
    "Puaj. Ni hablar.",                                                                                     // 68
    "El viejo planetario del abuelo. Tiene todos los planetas, pero no el sol. Lógico.",                    // 69
    "La estatua de un viejo rey. Seguro que el abuelo le mordió.",                                          // 70
    "Un fuelle. Sopla aire hacia fuera o aspira cosas hacia dentro.",                                       // 71
    "¡Mira eso! ¡La gata lleva una llave en el collar!",                                                    // 72
    "Esa gata no me deja acercarme a la jaula.",                                                            // 73
    "Una cabeza de jabalí disecada. Pesada, polvorienta y todavía enfadada.",                               // 74
    "Aquí nadie ha quitado el polvo en un siglo.",                                                          // 75
    "Esta armadura brilla tanto que podría verme en ella. Si tuviera reflejo.",                             // 76
    "Cuánto polvo. Si pudiera recogerlo de alguna manera...",                                               // 77
    "El pobre bicho ha teñido de tinta todo el acuario.",                                                   // 78
    "¡Hola, pulpito! ¡Toc, toc!",                                                                           // 79
    "Ahora la peluca es negra. Muy gótica.",                                                                // 80
    "Vaya. No me lo esperaba.",                                                                             // 81
    "¡Eh! ¡Se acabó el descanso del cigarrito! ¡A trabajar!",                                               // 82
    "Mejor lo dejo en paz. Para un zombi, el descanso es sagrado.",                                         // 83
    "¡Luciérnagas! A Zara le encantan los aperitivos luminosos.",                                           // 84
    "¡Zara! ¡Te están usando de lamparita! Aguanta, bonita.",                                               // 85
    "La estatua de un viejo amigo templario del abuelo. Se ha quedado un poco rígido.",                     // 86
    "La peluca real del abuelo. A mí me quedaría genial.",                                                  // 87
    "¡Ni se te ocurra tocar mi peluca, muchacho!",                                                          // 88
    "GRATIS",                                                                                               // 89
    "Los amigos templarios del abuelo, cada uno con algo en un cuenco. Qué afición más rara.",              // 90
    "El báculo del mago está bien agarrado en su mano de piedra.",                                          // 91
    "¡Bienvenido, jovencito! ¿Un traje? ¿Un vestido? Yo no juzgo.",                                         // 92
    "¿Vende túnicas? ¿Largas, con capucha, algo siniestras?",                                               // 93
    "Túnicas no, lo siento. Pero tráeme tela y te coso una.",                                               // 94
    "Oh. Qué brillante.",                                                                                   // 95
    "¿Algo más, cariño?",                                                                                   // 96
    "¡Alto! ¿Quién va?",                                                                                    // 97
    "Soy Vimble, el nieto de Drácula.",                                                                     // 98
    "Solo el amo de este castillo puede pasar.",                                                            // 99
    "El abuelo está enfermo. Digamos que lo sustituyo.",                                                    // 100
    "Buen intento. Reconozco a mi amo cuando lo veo.",                                                      // 101
    "¿Ah, sí? Descríbelo.",                                                                                 // 102
    "El amo lleva una peluca magnífica y un báculo luminoso. Tú no tienes ninguna de las dos cosas.",       // 103
    "¿Podría afilarme este cuchillo viejo?",                                                                // 104
    "Claro. Afilo cuchillos entre salchicha y salchicha.",                                                  // 105
    "Aquí tiene. Tan afilado que corta hasta una sombra.",                                                  // 106
    "¡Gracias! Me vendrá muy bien.",                                                                        // 107
    "GRATIS",                                                                                               // 108
    "¡Mi viejo reanimador! Con él resucitaba moscas muertas.",                                              // 109
    "Una rata zombi. Todavía chilla, solo que un poco menos viva.",                                         // 110
    "Este rollo de piano no tiene arreglo.",                                                                // 111
    "Una jaula de pájaro. Vacía, si no cuentas el olor.",                                                   // 112
    "¡La llave de la que me habló Franco!",                                                                 // 113
    "Un hueso. Espero que no fuera de nadie que yo conociera.",                                             // 114
    "Una doncella de hierro. El abuelo la llama su máquina de abrazos.",                                    // 115
    "Un rollo de piano con muchos agujeros de más. Debería sonar una melodía interesante.",                 // 116
    "Uy. El hueso se ha partido.",                                                                          // 117
    "El bastón del abuelo. Largo y resistente.",                                                            // 118
    "GRATIS",                                                                                               // 119
    "¿Podría hacerme una túnica con esta lona de vela?",                                                    // 120
    "¿Lona de vela? He trabajado con cosas peores. Dame un momento.",                                       // 121
    "Aquí tienes tu túnica, cariño. No te cobro nada.",                                                     // 122
    "¿Gratis? ¿En serio?",                                                                                  // 123
    "Me recuerdas a un chico que conocí de niña. Pálido, dientes afilados, vivía en un castillo...",        // 124
    "Eh... no me suena de nada.",                                                                           // 125
    "Una vez me mordió. Aún conservo unas cicatrices preciosas.",                                           // 126
    "¡Uy, qué tarde es! ¡Adiós!",                                                                           // 127
    "Falta la palanca. Necesito algo largo y resistente que encaje aquí.",                                  // 128
    "Detrás de esa reja hay un pasadizo secreto.",                                                          // 129
    "Un cuervo. Un mal presagio. O solo un pájaro sin modales.",                                            // 130
    "¡Fuera! ¡Fuera! ¡Ve a molestar a otro!",                                                               // 131
    "Un carrito de perritos calientes. El olor podría despertar a un muerto. A mí me ha despertado.",       // 132
    "La peluca real del abuelo. A mí me quedaría genial.",                                                  // 133
    "¡Toca esa peluca y te destierro otros cien años!",                                                     // 134
    "El letrero de la costurera: «Arreglos al momento».",                                                   // 135
    "Un trozo de carne. Crudo y jugoso, como a mí me gusta.",                                               // 136
    "¿Hola? ¿Hay alguien en mi ataúd?",                                                                     // 137
    "¡Soy yo, Franco! Sáqueme de aquí, señor. Esto huele a calcetines.",                                    // 138
    "¿Abuelo? Tienes una pinta horrible. ¿Estás enfermo?",                                                  // 139
    "Unos cazadores han envenenado al amo. Si no bebe del Grial, morirá antes del amanecer.",               // 140
    "Tráeme el Grial, muchacho. Está en la cámara acorazada. Iría yo, pero mi cadera...",                   // 141
    "Sígame, señorito Vimble. Le enseñaré la cámara.",                                                      // 142
    "Abuelo, ¿te estás haciendo... mayor?",                                                                 // 143
    "Esta mañana me he encontrado una cana. ¡En la oreja! Ahora soy mortal, muchacho.",                     // 144
    "¿Cómo ha pasado esto?",                                                                                // 145
    "Alguien cambió mi sangre de la cena por zumo de ajo. Me bebí el vaso entero.",                         // 146
    "¿Me prestas tu peluca?",                                                                               // 147
    "¿Mi peluca real? Ni en mil años.",                                                                     // 148
    "¿Cómo demuestro que soy el amo?",                                                                      // 149
    "El amo lleva una peluca magnífica y un báculo luminoso. Tú no tienes ninguna de las dos cosas.",       // 150
    "Abuelo, ¿sabes algo de un báculo luminoso?",                                                           // 151
    "¿Mi viejo báculo? El mago del balcón lo tiene agarrado desde hace siglos.",                            // 152
    "¡Contempla! ¡El báculo del amo!",                                                                      // 153
    "Roto y sin brillo. Como tú: ninguna lumbrera. Haz que brille y me olvido de la peluca.",               // 154
    "¡Contempla! ¡Un báculo luminoso! ¿A que ahora parezco el amo?",                                        // 155
    "¡El báculo luminoso! Olvidemos la peluca, amo. Solo ha encogido un poco. ¡Adelante!",                  // 156
    "Abuelo, tienes un aspecto horrible.",                                                                  // 157
    "Gracias. He envejecido cuarenta años desde la comida.",                                                // 158
    "¿Puedo ayudarte de alguna manera?",                                                                    // 159
    "Trae el Grial. Y deja de hacer preguntas. Me agotas.",                                                 // 160
    "Sobre esa peluca...",                                                                                  // 161
    "Sigue siendo no. Me estoy muriendo, no chocheando.",                                                   // 162
    "¿Dónde están las otras llaves de la reja?",                                                            // 163
    "Una está en el museo de la ciudad. Se la presté en 1743. La otra... ni idea.",                         // 164
    "¡Tengo la llave de la gata!",                                                                          // 165
    "Espléndido, señor. Solo faltan dos.",                                                                  // 166
    "El abuelo dice que hay una llave en el museo de la ciudad. ¿Cómo voy allí?",                           // 167
    "Por el pasadizo secreto de la mazmorra, señor. Sale justo en la ciudad.",                              // 168
    "Franco, ¿qué dice el diario sobre esa cosa de detrás de la puerta de la cámara?",                      // 169
    "Es Poppy, señor. El pulpo mascota del amo. Guarda el Grial y se come a las visitas.",                  // 170
    "El diario dice que no resiste su juguete para morder favorito. Por desgracia, lo robaron hace años.",  // 171
    "Abuelo, tienes aún peor pinta.",                                                                       // 172
    "¿Eh? ¿Quién anda ahí? ¿Ya amanece? Dile al sol que espere.",                                           // 173
    "¿Me vuelves a contar cómo pasó?",                                                                      // 174
    "Zumo de ajo... en mi sangre... esos cazadores... zzz...",                                              // 175
    "¡Abuelo, hay un pulpo gigante vigilando el Grial!",                                                    // 176
    "¿Poppy? No le hagas daño a mi pequeño Poppy. Es un cielo cuando tiene su juguete para morder.",        // 177
    "Abuelo, ¿ya me prestas tu peluca?",                                                                    // 178
    "Tráeme el Grial y tendrás lo que quieras... zzz...",                                                   // 179
    "Esta es la cámara acorazada, señor. Por desgracia, el amo ha olvidado la combinación.",                // 180
    "¿Cinco botones? Pan comido.",                                                                          // 181
    "Uy. Ahora hay una reja. Con tres cerraduras.",                                                         // 182
    "Iré a leer el diario del amo, señor. Por favor, no toque nada más.",                                   // 183
    "Amo, el Grial es nuestra única esperanza. Pero está demasiado débil para ir a buscarlo.",              // 184
    "Pues manda a alguien. ¡A quien sea! ¿A quién tenemos?",                                                // 185
    "Solo queda su nieto, amo. El que desterró a París.",                                                   // 186
    "¿Ese? Duerme hasta el anochecer y come con los dedos.",                                                // 187
    "Es de la familia, amo. Y el único vampiro que queda aparte de usted.",                                 // 188
    "Está bien. Ve a buscarlo, Franco. Y date prisa, que noto que me sale una arruga.",                     // 189
    "Necesito las tres llaves para abrir esta reja.",                                                       // 190
    "Tengo que detener a ese pájaro ladrón.",                                                               // 191
    "Ahora los botones. Cinco, y un solo orden correcto.",                                                  // 192
    "Ahora los botones. Cinco, y un solo orden correcto.",                                                  // 193
    "Orden equivocado. La puerta ni se ha movido.",                                                         // 194
    "¡Ay! ¿Qué es eso?",                                                                                    // 195
    "¡Fuera! ¡Fuera! ¡Ve a molestar a otro!",                                                               // 196
    "No pienso acercarme al Grial mientras me esté vigilando.",                                             // 197
    "El abuelo duerme. No echará de menos su peluca durante un rato.",                                      // 198
    "Un libro de cócteles. «Bloody Mary, sin la Mary.»",                                                    // 199
    "Hum. No ha pasado nada. Algo he debido de hacer mal.",                                                 // 200
    "Los sirvientes solo hacen lo que se les dice. Exactamente lo que se les dice, nada más.",              // 201
    "Mejor se lo dejo al templario.",                                                                       // 202
    "Un báculo roto. Todavía le queda un cosquilleo de magia.",                                             // 203
    "¡Zara brilla! Ven aquí, mi lamparita.",                                                                // 204
    "Pobre hombre. Lleva muchísimo tiempo esperando a su abogado.",                                         // 205
    "¡Eh, a vosotros os conozco! ¿Qué hacéis en la mazmorra del abuelo?",                                   // 206
    "Garabatos en la pared: «Día 3412. Sigo sin abogado».",                                                 // 207
    "¡Ay, mi cabeza! Se han llevado mi báculo... ¡y a Zara!",                                               // 208
    "¡Michi, michi, michi!",                                                                                // 209
    "¡Salchichas calientes, diez céntimos! ¡Frescas de ayer!",                                              // 210
    "Me encantaría una, pero no tengo ni un céntimo.",                                                      // 211
    "¡Tengo un cupón para una salchicha gratis!",                                                           // 212
    "¡Un cupón! Qué suerte. ¡Marchando una salchicha!",                                                     // 213
    "¿Quién va? ¡La contraseña!",                                                                           // 214
    "Los cuervos vuelan hacia atrás a medianoche.",                                                         // 215
    "Solo cuando el queso es azul. ¿Y?",                                                                    // 216
    "Cuidado dónde pisas, el peligro acecha.",                                                              // 217
    "¡Correcto! Pero la reunión de esta noche se suspende. La jefa está resfriada.",                        // 218
    "¿Otra vez? Vale, me iré a casa a sacar brillo a mis estacas.",                                         // 219
    "Espero que eso fuera el resto de la contraseña.",                                                      // 220
    "Los cuervos vuelan hacia atrás a medianoche.",                                                         // 221
    "Solo cuando el queso es azul.",                                                                        // 222
    "Y la estaca va por correo.",                                                                           // 223
    "¡Error! La última parte ha cambiado. Lárgate.",                                                        // 224
    "¿Cambiado? ¿Desde cuándo? ¡Nadie me cuenta nunca nada!",                                               // 225
    "Tipos encapuchados y contraseñas secretas. ¡Tienen que ser los cazadores!",                            // 226
    "Tengo que entrar en ese edificio.",                                                                    // 227
    "Disculpe, todavía no me ha dado mi salchicha gratis.",                                                 // 228
    "¡Maldito pájaro!",                                                                                     // 229
    "Disculpe, todavía no me ha dado mi salchicha gratis.",                                                 // 230
    "¡Ese pájaro me va a arruinar! ¡No puedo regalar ni una más!",                                          // 231
    "Solo una más. Créame, esta vez es diferente.",                                                         // 232
    "Lo siento, solo una salchicha gratis por cliente.",                                                    // 233
    "Esta vez estoy preparado.",                                                                            // 234
    "Bien. Probemos otra vez con la salchicha.",                                                            // 235
    "Esta vez estoy preparado.",                                                                            // 236
    "Un poste sin letrero. Me pregunto quién se llevaría el letrero. Ah, sí. Yo.",                          // 237
    "Un 8, igual que en la puerta del escondite. Eso confundirá a unos cuantos encapuchados.",              // 238
    "¿Contraseña?",                                                                                         // 239
    "Eh... ¿los cuervos vuelan hacia atrás a medianoche?",                                                  // 240
    "Solo cuando el queso es azul.",                                                                        // 241
    "¡Error! Sin contraseña no se entra.",                                                                  // 242
    "Yo, eh... he olvidado la última parte.",                                                               // 243
    "¿Pez espada?",                                                                                         // 244
    "¿Tres monos con una gabardina?",                                                                       // 245
    "Cuidado dónde pisas, el peligro acecha.",                                                              // 246
    "Contraseña aceptada. Pero los miembros llevan túnica. Vuelve cuando lleves una.",                      // 247
    "¿No podrías hacer una excepción, solo por esta vez?",                                                  // 248
    "¿De dónde saco yo una túnica? Quizá la costurera de la ciudad me pueda hacer una.",                    // 249
    "Contraseña aceptada. Pero los miembros llevan túnica. Vuelve cuando lleves una.",                      // 250
    "¡Mira! Llevo puesta mi túnica.",                                                                       // 251
    "Pasa, hermano.",                                                                                       // 252
    "Un letrero con el número 8. La puerta del escondite tiene uno igual.",                                 // 253
    "Un cuchillo viejo. No corta ni la mantequilla.",                                                       // 254
    "Un cucharón. Para la sopa, o para cualquier cosa que haya que sacar.",                                 // 255
    "«Prohibida la entrada a vampiros». Bah. ¿Quién lo va a comprobar?",                                    // 256
    "Oh, oh. Ese tipo no para de mirarme los colmillos.",                                                   // 257
    "Quizá sea mejor que me mantenga lejos de esa taberna.",                                                // 258
    "Salsa picante extra. Para quien ya no tiene papilas gustativas.",                                      // 259
    "El Ajo de Oro. Un nombre encantador para una taberna, si no eres vampiro.",                            // 260
    "El Teatro Real. El hogar de la famosa Miss Barbette.",                                                 // 261
    "Un cartel de la función de esta noche.",                                                               // 262
    "El teatro está cerrado. Bien cerrado.",                                                                // 263
    "Espero no haberles contado demasiado.",                                                                // 264
    "Jefa, han vuelto los exploradores. El castillo apenas tiene vigilancia.",                              // 265
    "Excelente. Con el viejo murciélago muriéndose, el castillo es nuestro.",                               // 266
    "¿Y el tesoro, jefa?",                                                                                  // 267
    "Sobre todo el tesoro. Atacaremos pronto.",                                                             // 268
    "Oh, ¿eso es un plano del castillo?",                                                                   // 269
    "¿Quién eres tú?",                                                                                      // 270
    "¡El nuevo! Miembro nuevo, túnica nueva. ¿Ves?",                                                        // 271
    "¡Bienvenido, novato! Los aperitivos, los jueves.",                                                     // 272
    "¡Basta de cháchara!",                                                                                  // 273
    "¡Quita las manos de la reliquia sagrada!",                                                             // 274
    "¿Es divertido hacer guardia?",                                                                         // 275
    "Me paso la noche aquí plantado con una maza. Mi madre cree que soy dentista.",                         // 276
    "¿Y de qué va esta sociedad?",                                                                          // 277
    "Cazamos vampiros. Bueno, sobre todo hacemos reuniones sobre cazar vampiros.",                          // 278
    "¿Eso es un patito de goma?",                                                                           // 279
    "¡Es la reliquia sagrada! Amansa a la bestia que guarda el Grial.",                                     // 280
    "¡Eh! ¡Aléjate de esa caja!",                                                                           // 281
    "Mire, jefa. Aquí mismo hay un pasadizo secreto.",                                                      // 282
    "¡Genial! ¡Márcalo!",                                                                                   // 283
    "¡El nuevo es un genio!",                                                                               // 284
    "Y por aquí patrullan los guardias. Cada hora.",                                                        // 285
    "¿Guardias? ¿Qué guardias?",                                                                            // 286
    "¡Apúntalo!",                                                                                           // 287
    "Y aquí es donde duerme Drácula.",                                                                      // 288
    "¿En el cuarto de las escobas?",                                                                        // 289
    "Los vampiros son raros, jefa.",                                                                        // 290
    "Esto... esta parte de aquí también es muy importante. Créanme.",                                       // 291
    "¡Una llave antigua! ¡Una de las tres!",                                                                // 292
    "Espero no haberles contado demasiado.",                                                                // 293
    "¡Lucy! ¡Su gente ha agrietado mi valiosísima urna!",                                                   // 294
    "¿Mis chicos? Lo tratamos todo con cariño.",                                                            // 295
    "Voy a escribir a su central. ¡A su empresa la meterán en la lista negra!",                             // 296
    "Escribe esa carta, George, y te arrepentirás.",                                                        // 297
    "¡Ja! Demasiado tarde. La carta ya está en correos.",                                                   // 298
    "¿Y si Lucy se entera de su carta?",                                                                    // 299
    "Imposible. Está a salvo en la oficina de correos.",                                                    // 300
    "Una llave antigua. La reja de la cámara del abuelo necesita tres como esta.",                          // 301
    "¡No se toca!",                                                                                         // 302
    "Lucy, el del museo está escribiendo a su central. ¡Quiere meterla en la lista negra!",                 // 303
    "¿George? Mucho ruido y pocas nueces. Sin pruebas, nadie le hará caso.",                                // 304
    "¡La carta de George está ahí, en el correo!",                                                          // 305
    "¡Las manos lejos del correo! Sadie, vigílalo.",                                                        // 306
    "¿Ha pescado algo hoy?",                                                                                // 307
    "Solo un resfriado.",                                                                                   // 308
    "Hoy no pican. Al menos sin anzuelo.",                                                                  // 309
    "¡Un cupón para una salchicha gratis! Qué suerte la mía.",                                              // 310
    "Cuidado, que Sadie muerde. Guarda el correo mejor que yo.",                                            // 311
    "¿Le apetece un perrito caliente?",                                                                     // 312
    "¿Un perrito caliente sin nada? No, gracias.",                                                          // 313
    "¿Qué tiene de malo?",                                                                                  // 314
    "Solo me los como con mucha salsa picante. Cuanto más pique, mejor.",                                   // 315
    "¿Y qué tal un perrito muy picante?",                                                                   // 316
    "¡Esto es otra cosa! Mmm... ¡PICA! ¡Agua! ¡Necesito agua!",                                             // 317
    "La carta de queja de George a la central de Lucy. Lucy debería verla.",                                // 318
    "Una maza de pinchos. Ideal para romper cosas. Cerámica, por ejemplo.",                                 // 319
    "Una caña de pescar. Pero sin anzuelo.",                                                                // 320
    "Buena chica, Sadie.",                                                                                  // 321
    "Aquí no hay más que cartas sin entregar.",                                                             // 322
    "Un barril de alquitrán pegajoso. Necesitaría algo para sacarlo.",                                      // 323
    "Una cucharada de alquitrán en el bolsillo. Encantador.",                                               // 324
    "Este cuchillo viejo está demasiado romo para cortar nada.",                                            // 325
    "Agua oscura y fría. Seguro que ahí abajo hay peces.",                                                  // 326
    "GRATIS",                                                                                               // 327
    "Una carta de amor flotando en el agua. A alguien le han dado calabazas.",                              // 328
    "La vela está bien atada. Necesitaría algo afilado para soltarla.",                                     // 329
    "Aquí tiene la prueba. Su carta de queja.",                                                             // 330
    "¡Menuda comadreja! Chicos, coged las palancas. ¡Nos vamos al museo!",                                  // 331
    "Ahí está. Chicos, que parezca un accidente.",                                                          // 332
    "¡Mi museo! ¡Mi urna! ¡Mi dignidad!",                                                                   // 333
    "Ya se han ido. Puede salir.",                                                                          // 334
    "¡No puedo! ¡Estoy atascado! ¡Sáqueme de esta urna!",                                                   // 335
    "¿Quiere que le guarde esta llave mientras está... indispuesto?",                                       // 336
    "¡Sí, sí, llévesela! ¡Pero sáqueme de aquí!",                                                           // 337
    "¡Por fin, el repartidor! ¿Dónde están las joyas de Miss Barbette?",                                    // 338
    "¿Joyas? Yo no soy el repartidor.",                                                                     // 339
    "Sin joyas no hay función. A ver, ¿las tienes o no?",                                                   // 340
    "No las llevo encima, no. Vuelvo enseguida... algún día.",                                              // 341
    "¡Y no vuelvas sin ellas!",                                                                             // 342
    "¡Otra vez tú no! Miss Barbette no recibe admiradores.",                                                // 343
    "¡Pero si le he escrito noventa y nueve cartas!",                                                       // 344
    "Las cartas no son joyas, cariño. ¡Fuera!",                                                             // 345
    "¿Otra vez tú? ¿Esta vez traes las joyas?",                                                             // 346
    "No las llevo encima, no. Vuelvo enseguida... algún día.",                                              // 347
    "Un hueco con forma de anj. Falta la pieza que encaja aquí.",                                           // 348
    "¡Me voy derecho a la policía!",                                                                        // 349
    "¡Una momia de verdad! Y un collar.",                                                                   // 350
    "Espero que no esté maldito.",                                                                          // 351
    "Una momia. Tiene mejor aspecto que el abuelo ahora mismo.",                                            // 352
    "Aquí están las joyas. Recién salidas del museo.",                                                      // 353
    "¡Oh! Son aún más bonitas de lo que recordaba. Pasa, entonces.",                                        // 354
    "Miss Barbette, ¿conoce a un tal Andrew?",                                                              // 355
    "¿El que me escribe cartas todos los días? Cariño, las uso para encender la estufa.",                   // 356
    "¡Cariño, ese pelo! Déjame cortártelo en algo moderno.",                                                // 357
    "¡No, gracias! Pero quizá le traiga otra cosa que cortar.",                                             // 358
    "Un gran gancho de hierro. Sirve para pescar peces. O piratas.",                                        // 359
    "Una carta de amor. Sin nombre, pero rezuma pasión. Y agua de mar.",                                    // 360
    "Andrew, tengo una carta para ti. ¡De Miss Barbette!",                                                  // 361
    "Pero... no está firmada.",                                                                             // 362
    "¡Es tímida!",                                                                                          // 363
    "Si al menos oliera a su perfume. Entonces me lo creería.",                                             // 364
    "Las manos quietas con mi perfume, cariño. Cuesta más que tú.",                                         // 365
    "¡Ay! ¡Una rata! ¡Una rata zombi! ¡Victoria!",                                                          // 366
    "Otra no. Este viejo teatro está lleno. ¡Atrás!",                                                       // 367
    "El perfume de Miss Barbette. Huele a rosas y a dinero.",                                               // 368
    "Una manivela. Debe de ser de alguna máquina vieja.",                                                   // 369
    "Andrew, tengo una carta para ti. ¡De Miss Barbette!",                                                  // 370
    "¡Mmm, su perfume! ¡Es de ella de verdad!",                                                             // 371
    "Toma, pruébate esta peluca. Negra y elegante, como le gustan a Barbette.",                             // 372
    "¡Estoy arrebatador!",                                                                                  // 373
    "¿A qué esperas? ¡Ve con ella!",                                                                        // 374
    "¿Con estas pintas? Antes tengo que arreglarme un poco.",                                               // 375
    "¿A qué esperas? ¡Ve con ella!",                                                                        // 376
    "No hasta que conteste a mis cartas.",                                                                  // 377
    "Entonces, ¿por qué sigues aquí?",                                                                      // 378
    "¡Tienes razón! ¡Barbette, allá voy!",                                                                  // 379
    "Por fin se ha ido.",                                                                                   // 380
    "¿Qué tal esta peluca? Te quedaría bien.",                                                              // 381
    "¡Eso es un animal muerto!",                                                                            // 382
    "¿Qué tal esta peluca? Te quedaría bien.",                                                              // 383
    "Negra, sí, pero ese corte pasó de moda hace doscientos años.",                                         // 384
    "¿Y esta peluca tan elegante?",                                                                         // 385
    "Elegante, pero ¿blanca? Barbette solo quiere hombres oscuros y misteriosos.",                          // 386
    "¿No preferirías estar haciendo otra cosa?",                                                            // 387
    "Preferiría estar con Miss Barbette. Pero no quiere verme.",                                            // 388
    "¿Para qué estábamos aquí?",                                                                            // 389
    "Cazamos vampiros. Bueno, sobre todo hacemos reuniones sobre cazar vampiros.",                          // 390
    "Háblame de Miss Barbette.",                                                                            // 391
    "¡La estrella del teatro! Le escribo todos los días, pero nunca contesta.",                             // 392
    "¿Te ha contestado ya Miss Barbette?",                                                                  // 393
    "Todavía no. Correos debe de ir lento. Desde hace tres años.",                                          // 394
    "¿Por qué no paras de mirarte en ese espejo?",                                                          // 395
    "Ensayo mi cara de galán. Pero mi pelo... Necesito una peluca elegante antes de que me vea.",           // 396
    "¡He abierto la reja de seguridad, abuelo!",                                                            // 397
    "¡Espléndido! Ahora los botones, en el orden correcto. ¿Qué orden? Soy viejo, no una libreta.",         // 398
    "La reliquia sagrada. ¡Cuic!",                                                                          // 399
    "¡Mira lo que tengo, Poppy! ¡Ve a por él!",                                                             // 400
    "Un pulpo gigante vigilando el Grial. Ocho brazos, cero posibilidades.",                                // 401
    "¡Demasiado rápido para la jaula!",                                                                     // 402
    "GRATIS",                                                                                               // 403
    "¿Podría darle un toque moderno a esta peluca?",                                                        // 404
    "Déjamelo a mí.",                                                                                       // 405
    "¡Voilà! Très chic.",                                                                                   // 406
    "La urna está rota. Uy.",                                                                               // 407
    "Beba, amo. El señorito Vimble le ha traído el Grial.",                                                 // 408
    "¡Vuelvo a ser joven! ¡Vuelvo a ser poderoso! ¡Franco, mi peluca real!",                                // 409
    "Un momento. ¿Dónde está mi peluca? ¿DÓNDE ESTÁ MI PELUCA?",                                            // 410
    "¡¡¡Vimble!!!",                                                                                         // 411
    "Eh, creo que me he olvidado algo en la ciudad. ¡Adiós!",                                               // 412
    "Un anj, el antiguo símbolo egipcio de la vida. Muy práctico para un vampiro.",                         // 413
    "¡No le dé de comer a mi perra, jovencito!",                                                            // 414
    "¿Queso en un teatro? Normal, aquí te la dan con queso en cada función.",                               // 415
    "Necesito una trampa para ese pájaro. Algo pegajoso.",                                                  // 416
    "¡Fuera! ¡Fuera! ¡Ve a molestar a otro!",                                                               // 417
    "¿Pescar sin anzuelo? Bueno, probemos de todos modos.",                                                 // 418
    "El museo tiene una pieza nueva.",                                                                      // 419
    "Un maniquí. El mejor vestido de toda la sala.",                                                        // 420
    "Este maniquí tiene una postura perfecta. La competencia más estirada que he visto.",                   // 421
    "El maniquí nunca se ríe de mis chistes. Público difícil.",                                             // 422
    "¡Es la última llave! De vuelta al castillo.",                                                          // 423
    "Mientras están ocupados, echaré un vistazo.",                                                          // 424
    "¡Poppy! ¡Dame el Grial!",                                                                              // 425
    "Grrrblblbl!",                                                                                          // 426
    "Espadas, hachas, un patito de goma... Va armado hasta los dientes.",                                   // 427
    "¡Poppy, sé bueno y dámelo!",                                                                           // 428
    "Grrrblblbl!",                                                                                          // 429
    "¡Suelta el Grial, Poppy! ¡No es un juguete!",                                                          // 430
    "¡Se ha llevado el Grial! ¡Vuelve aquí!",                                                               // 431
    "¡Poppy! ¡Suelta ese Grial!",                                                                           // 432
    "¡Poppy, vuelve aquí!",                                                                                 // 433
    "¡Por favor, Poppy, dame el Grial! ¡No volveré a llamarte calamar a la romana!",                        // 434
    "¡Deja de correr, por favor! Ya no tengo edad para esto. Bueno, ciento doce años.",                     // 435
    "¡Se acabaron las armas! ¿Qué me vas a tirar ahora?",                                                   // 436
    "¡Lo tengo! ¡Vimble uno, pulpo cero!",                                                                  // 437
    "Por aquí no. Ya he pasado por aquí.",                                                                  // 438
    "¡Poppy! ¡El abuelo se va a llevar un disgusto contigo!",                                               // 439
    "Grrrblblbl!",                                                                                          // 440
    "¡Ja! ¡Fallaste!",                                                                                      // 441
    "¡Otra vez fallas! Ocho brazos y ni uno sabe apuntar.",                                                 // 442
    "¡Buenas noches! Una copa de su mejor tinto, por favor. Bien rojo.",                                    // 443
    "Última oportunidad, Poppy. ¡Dame el Grial!",                                                           // 444
    "¡Por favor, Poppy, dame el Grial! ¡No volveré a llamarte calamar a la romana!",                        // 445
    "Grrrblblbl!",                                                                                          // 446
    "¡El Grial! ¡Por fin es mío!",                                                                          // 447
    "¡Nadie aletea más rápido que Vimble!",                                                                 // 448
    "Aguanta, abuelo. ¡Vuelvo a casa!",                                                                     // 449
    "¡Abuelo! ¡Tengo el Grial!",                                                                            // 450
    "¡Bien hecho, señorito Vimble! Justo a tiempo.",                                                        // 451
    "¿Eh? ¿Quién anda ahí? ¿Ya amanece? Dile al sol que espere.",                                           // 452
    "Abuelo, tienes un aspecto horrible.",                                                                  // 453
});
// clang-format on

static_assert(kRows.size() == kDialogueRowCount, "one text for every dialogue row");

}  // namespace

// The position in kRows is the row number, so index 15 gives the line about going home to the
// castle, and index 0 holds a placeholder that keeps the numbering aligned. The trailing numbers
// are plain comments the compiler ignores. std::to_array takes its length from the list, 454
// entries for rows 0 to 453, and the static_assert compares only that length. A forgotten comma
// joins two neighbouring literals, leaves 453 entries and stops the build, but two swapped rows
// still compile and show the wrong subtitles. The string_views point at string literals, which
// live for the whole program, so the text needs no owner.
const DialogueTextTable kDialogueTextSpanish = kRows;

}  // namespace game
