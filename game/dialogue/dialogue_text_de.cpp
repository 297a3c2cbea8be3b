// German subtitles of the dialogue rows, one line per row, in row order.
// Rows that reuse another row's recording repeat that row's words exactly; the octopus growls as in
// English. Quotes are straight double quotes throughout; an ellipsis is three dots.
// Forms of address: Franco says "junger Herr" and "Sie" to Vimble and "Herr" and "Ihr" to Dracula;
// Vimble says "Sie" to grown-up strangers and "du" to family, Franco, the cultists and the animals.
//
// Glossary: the German words for items and places that these lines use. The German item names and
// hotspot names follow it. The hints, labels and caption do too; the glossary test
// (tests/game/text_glossary_test.cpp) holds them to its words and look-alikes.
//   Items: geladene / ungeladene Armbrust, Holzpflock, Stück Fleisch, Fischglas (leer, mit Wasser),
//   Blasebalg (voller Staub), Anch, Keilerkopf, Vogelkäfig, Krone, Miniaturbaum (Bonsai),
//   Liebesbrief (parfümiert), zerbrochener / reparierter / leuchtender Stab, Zara im Fischglas,
//   Kauspielzeug (die Quietscheente, die heilige Reliquie), Skelettschlüssel, Mondschlüssel,
//   Sonnenschlüssel, Zombieratte, Perücke (schick, schwarz; Opas königliche Perücke), Kurbel,
//   Notenrolle (durchlöchert), scharfe Soße, Knochen (zerbrochen), Kelle, Schild mit der Nummer 8,
//   altes / scharfes Messer, Spazierstock, Gutschein (Gratiswürstchen), Teer, Segeltuch, Kutte,
//   Halskette, Morgenstern, Parfümflasche, Beschwerdebrief, Hotdog (extrascharf), Angel, Haken.
//   Places and things: Schloss, Schlafzimmer, Halle, Arbeitszimmer, Balkon, Verlies, Schatzkammer,
//   Tür der Schatzkammer, Sicherheitsgitter, der Gral, Sarg, Spiegel, Aquarium, Imbisstüte, Teller,
//   Kronleuchter, Rüstung, Orgel, Planetarium, Eiserne Jungfrau, Wiederbeleber, Templer, Zauberer,
//   Glühwürmchen, Geheimgang, Stadt, Kneipe "Zum Goldenen Knoblauch", Versteck, Geheimbund,
//   Schneiderin, Wurstverkäufer, Hotdog-Wagen, Königliches Theater, Stadtmuseum, Urne, Sarkophag,
//   Mumie, Schaufensterpuppe, Hafen, Post, Fass, Segel, Keller, Krake, Wasserspeier.
//   The tailor in town is a woman (Schneiderin); the cat is Slayer in every language.
#include "game/dialogue/dialogue_text.h"

namespace game {
namespace {

// One row a line, however long its text.
// clang-format off
constexpr auto kRows = std::to_array<std::string_view>({
    "GERMAN",                                                                                                        // 0
    "Ich glaube kaum.",                                                                                              // 1
    "Nein.",                                                                                                         // 2
    "Nö.",                                                                                                           // 3
    "Wozu?",                                                                                                         // 4
    "Nee.",                                                                                                          // 5
    "Das hat nicht geklappt.",                                                                                       // 6
    "Passe.",                                                                                                        // 7
    "Das ergibt keinen Sinn.",                                                                                       // 8
    "Nie.",                                                                                                          // 9
    "Netter Versuch, aber nein.",                                                                                    // 10
    "Mein Reise-Fischglas. Zara hasst es, aber Regeln sind Regeln.",                                                 // 11
    "Zara ist zu flink! Ich muss sie erst irgendwie ablenken.",                                                      // 12
    "Tut mir leid, Zara, du musst eine Weile im Glas wohnen.",                                                       // 13
    "Die Jäger haben ihre Armbrust liegen lassen. Wie nachlässig.",                                                  // 14
    "Komm, Zara. Wir gehen nach Hause ins Schloss!",                                                                 // 15
    "Mein Spiegel. Immer noch kein Spiegelbild. Ich schaue trotzdem ab und zu nach.",                                // 16
    "Da klopft jemand... in meinem Sarg?",                                                                           // 17
    "Hab dich! Eine Zombieratte, gefangen und grantig.",                                                             // 18
    "Verzeihung? Wer sind Sie, und was tun Sie in meiner Wohnung?",                                                  // 19
    "Das ist Vimble, Draculas Enkel! Schieß auf ihn!",                                                               // 20
    "Daneben, du Trottel! Lauf!",                                                                                    // 21
    "Was ist da gerade passiert?",                                                                                   // 22
    "Meine Imbisstüte von gestern Nacht. Da ist noch ein rohes Steak drin!",                                         // 23
    "Franco? Was machst du in meinem Sarg?",                                                                         // 24
    "Ich wollte Sie nach Hause holen, junger Herr. Aber vermummte Besucher waren schneller.",                        // 25
    "Wie kriege ich dich da raus?",                                                                                  // 26
    "Die Ketten hält ein schweres Schloss, junger Herr. Sie müssen es aufbrechen. Oder zerschießen.",                // 27
    "Die Orgel braucht eine Notenrolle, um etwas Anständiges zu spielen.",                                           // 28
    "Wer hat dich da eingesperrt?",                                                                                  // 29
    "Jäger, junger Herr. Vermummt, bewaffnet und sehr unhöflich. Nicht mal die Füße abgetreten.",                    // 30
    "Paris bei Nacht. Hier sind sogar die Katzen hochnäsig.",                                                        // 31
    "Junger Herr Vimble, danke! Ihr Großvater liegt im Sterben und will Sie zu Hause haben.",                        // 32
    "Nach Hause? Er hat mich wegen der Höhensonne verbannt!",                                                        // 33
    "Er hat Ihnen verziehen. Sterben macht ihn großzügig. Bringen Sie Ihren Fisch mit.",                             // 34
    "Zaras Teller. Egal was drauf ist, sie will mehr.",                                                              // 35
    "Das Abendessen ist serviert, Zara!",                                                                            // 36
    "Meine Hand da reinstecken? Zara beißt. Kräftig.",                                                               // 37
    "Das Aquarium ist leer. Hier ist es jetzt viel zu still.",                                                       // 38
    "Ein Holzpflock, mitten in Zaras Aquarium. Den nehme ich.",                                                      // 39
    "Franco, erinnere mich noch mal, wer du bist?",                                                                  // 40
    "Der Butler Ihres Großvaters, junger Herr. Seit dreihundert Jahren. Ich habe Sie gewickelt.",                    // 41
    "Opa hat meine Verbannung also wirklich aufgehoben?",                                                            // 42
    "Hat er, junger Herr. Die Höhensonne ist verziehen. Größtenteils.",                                              // 43
    "Wie komme ich an dem Sicherheitsgitter vorbei?",                                                                // 44
    "Man braucht drei uralte Schlüssel, junger Herr. Einen trägt die Katze des Herrn am Halsband.",                  // 45
    "Erzähl mir mehr über die Katze.",                                                                               // 46
    "Slayer wohnt im Arbeitszimmer. Sie hasst alle, am meisten Fledermäuse.",                                        // 47
    "Uralter Käse. Älter als Opa und riecht schlimmer.",                                                             // 48
    "Opas Wiederbeleber. Kein Strom, und die Kurbel, die ihn antreibt, fehlt.",                                      // 49
    "Tut mir leid, Zara, du musst eine Weile im Glas wohnen.",                                                       // 50
    "Ich mache mich besser aus dem Staub.",                                                                          // 51
    "Danke für den Schmuck, Schätzchen. Du darfst mich aus der Ferne anbeten.",                                      // 52
    "Opas untote Diener. Fleißig, aber im Oberstübchen ist nicht viel los.",                                         // 53
    "Ein Miniaturbaum. Opa nennt ihn Bonsai. Ich nenne ihn Busch mit Ambitionen.",                                   // 54
    "Das Dienstmädchen hat mich verscheucht! Sie nimmt ihren Job viel zu ernst.",                                    // 55
    "Entschuldigung! Die Rüstung da drüben ist ja völlig verdreckt!",                                                // 56
    "Eine Notenrolle. Darauf ist Opas liebster Trauermarsch.",                                                       // 57
    "Zara und diese Katze? Ich glaube nicht, dass die sich vertragen.",                                              // 58
    "Im alten Ägypten wurden Katzen als Götter verehrt. Diese hier hat das nicht vergessen.",                        // 59
    "Die Krone auf dem Kronleuchter ist ein Job für eine Fledermaus.",                                               // 60
    "Die Krone auf dem Kronleuchter ist ein Job für eine Fledermaus.",                                               // 61
    "Hm. Ein Rätsel.",                                                                                               // 62
    "Opa im Urlaub. Der einzige Vampir, der sich im Mondschein bräunt.",                                             // 63
    "Ein Bild von allen Leuten, die Opa hassen. Es ist ein sehr großes Bild.",                                       // 64
    "Opa im Urlaub. Der einzige Vampir, der sich im Mondschein bräunt.",                                             // 65
    "Opa im Urlaub. Der einzige Vampir, der sich im Mondschein bräunt.",                                             // 66
    "Opa im Urlaub. Der einzige Vampir, der sich im Mondschein bräunt.",                                             // 67
    "Igitt. Auf keinen Fall.",                                                                                       // 68
    "Opas altes Planetarium. Alle Planeten, aber keine Sonne. Selbstverständlich.",                                  // 69
    "Die Statue eines alten Königs. Opa hat ihn vermutlich gebissen.",                                               // 70
    "Ein Blasebalg. Er bläst Luft hinaus oder saugt Dinge ein.",                                                     // 71
    "Sieh mal einer an! Die Katze hat einen Schlüssel am Halsband!",                                                 // 72
    "Diese Katze lässt mich nicht mal in die Nähe des Käfigs.",                                                      // 73
    "Ein ausgestopfter Keilerkopf. Schwer, staubig und immer noch beleidigt.",                                       // 74
    "Hier hat seit hundert Jahren keiner mehr Staub gewischt.",                                                      // 75
    "Diese Rüstung glänzt so, dass ich mich darin sehen könnte. Wenn ich ein Spiegelbild hätte.",                    // 76
    "Das ist eine Menge Staub. Wenn ich ihn nur irgendwie einsammeln könnte.",                                       // 77
    "Das arme Ding hat das ganze Aquarium mit Tinte geschwärzt.",                                                    // 78
    "Hallo, kleiner Krake! Klopf, klopf!",                                                                           // 79
    "Die Perücke ist jetzt schwarz. Sehr gotisch.",                                                                  // 80
    "Huch. Damit hab ich nicht gerechnet.",                                                                          // 81
    "He! Die Raucherpause ist vorbei! Zurück an die Arbeit!",                                                        // 82
    "Lass ihn lieber in Ruhe. Pausen sind Zombies heilig.",                                                          // 83
    "Glühwürmchen! Zara liebt leuchtende Häppchen.",                                                                 // 84
    "Zara! Die benutzen dich als Nachtlicht! Halt durch, Mädchen.",                                                  // 85
    "Die Statue eines alten Templerfreundes von Opa. Er ist ein bisschen steif geworden.",                           // 86
    "Opas königliche Perücke. Die würde mir prächtig stehen.",                                                       // 87
    "Wage es nicht, meine Perücke anzufassen, Junge!",                                                               // 88
    "FREE",                                                                                                          // 89
    "Opas Templerfreunde, jeder mit etwas in einer Schale. Seltsames Hobby.",                                        // 90
    "Der Stab des Zauberers steckt fest in seiner steinernen Hand.",                                                 // 91
    "Willkommen, junger Mann! Ein Anzug? Ein Kleid? Ich urteile nicht.",                                             // 92
    "Verkaufen Sie Kutten? Lang, mit Kapuze, leicht finster?",                                                       // 93
    "Keine Kutten, tut mir leid. Aber bringen Sie mir Stoff, dann nähe ich Ihnen eine.",                             // 94
    "Oh. Glänzend.",                                                                                                 // 95
    "Kann ich sonst noch etwas für Sie tun, Schätzchen?",                                                            // 96
    "Halt! Wer da?",                                                                                                 // 97
    "Ich bin Vimble, Draculas Enkel.",                                                                               // 98
    "Nur der Herr dieses Schlosses darf passieren.",                                                                 // 99
    "Opa ist krank. Ich vertrete ihn sozusagen.",                                                                    // 100
    "Netter Versuch. Ich erkenne meinen Herrn, wenn ich ihn sehe.",                                                  // 101
    "Ach ja? Dann beschreib ihn doch.",                                                                              // 102
    "Der Herr trägt eine prächtige Perücke und einen leuchtenden Stab. Du hast keins von beidem.",                   // 103
    "Könnten Sie mir dieses alte Messer schleifen?",                                                                 // 104
    "Klar. Ich schleife Messer zwischen zwei Würstchen.",                                                            // 105
    "Bitte sehr. Scharf genug, um einen Schatten zu schneiden.",                                                     // 106
    "Danke! Das wird mir nützlich sein.",                                                                            // 107
    "FREE",                                                                                                          // 108
    "Mein alter Wiederbeleber! Damit habe ich früher tote Fliegen wieder zum Leben erweckt.",                        // 109
    "Eine Zombieratte. Quiekt noch, nur etwas weniger lebendig.",                                                    // 110
    "Diese Notenrolle ist nicht mehr zu retten.",                                                                    // 111
    "Ein Vogelkäfig. Leer, wenn man den Geruch nicht mitzählt.",                                                     // 112
    "Der Schlüssel, von dem Franco erzählt hat!",                                                                    // 113
    "Ein Knochen. Hoffentlich von niemandem, den ich kannte.",                                                       // 114
    "Eine Eiserne Jungfrau. Opa nennt sie seine Kuschelmaschine.",                                                   // 115
    "Eine Notenrolle mit vielen zusätzlichen Löchern. Das gibt eine interessante Melodie.",                          // 116
    "Hoppla. Der Knochen ist zerbrochen.",                                                                           // 117
    "Opas Spazierstock. Lang und stabil.",                                                                           // 118
    "KOSTENLOS",                                                                                                     // 119
    "Könnten Sie mir aus diesem Segeltuch eine Kutte nähen?",                                                        // 120
    "Segeltuch? Ich hatte schon Schlimmeres unter der Nadel. Einen Moment.",                                         // 121
    "Hier ist Ihre Kutte, Schätzchen. Kostet nichts.",                                                               // 122
    "Umsonst? Wirklich?",                                                                                            // 123
    "Sie erinnern mich an einen Jungen aus meiner Mädchenzeit. Blass, spitze Zähne, im Schloss...",                  // 124
    "Äh... nie von ihm gehört.",                                                                                     // 125
    "Er hat mich mal gebissen. Die Narben sind entzückend.",                                                         // 126
    "Oh, schon so spät! Tschüss!",                                                                                   // 127
    "Der Hebel fehlt. Ich brauche etwas Langes, Stabiles, das hier hineinpasst.",                                    // 128
    "Hinter dem Gitter liegt ein Geheimgang.",                                                                       // 129
    "Ein Rabe. Ein düsteres Omen. Oder nur ein Vogel ohne Manieren.",                                                // 130
    "Husch! Husch! Geh jemand anderen nerven!",                                                                      // 131
    "Ein Hotdog-Wagen. Der Duft könnte Tote wecken. Mich hat er geweckt.",                                           // 132
    "Opas königliche Perücke. Die würde mir prächtig stehen.",                                                       // 133
    "Fass die Perücke an, und ich verbanne dich für weitere hundert Jahre!",                                         // 134
    "Das Schild der Schneiderin: \"Wir nähen, während Sie warten.\"",                                                // 135
    "Ein Stück Fleisch. Roh und saftig, ganz nach meinem Geschmack.",                                                // 136
    "Hallo? Ist da jemand in meinem Sarg?",                                                                          // 137
    "Ich bin's, Franco! Holen Sie mich raus, junger Herr. Hier drin riecht es nach Socken.",                         // 138
    "Opa? Du siehst furchtbar aus. Bist du krank?",                                                                  // 139
    "Jäger haben den Herrn vergiftet. Wenn er nicht aus dem Gral trinkt, stirbt er vor Sonnenaufgang.",              // 140
    "Hol mir den Gral, Junge. Er ist in der Schatzkammer. Ich ginge selbst, aber meine Hüfte...",                    // 141
    "Folgen Sie mir, junger Herr Vimble. Ich zeige Ihnen die Schatzkammer.",                                         // 142
    "Opa, wirst du etwa... älter?",                                                                                  // 143
    "Heute Morgen fand ich ein graues Haar. Im Ohr! Ich bin jetzt sterblich, Junge.",                                // 144
    "Wie ist das passiert?",                                                                                         // 145
    "Jemand hat mein Abendblut gegen Knoblauchsaft getauscht. Ich habe das ganze Glas getrunken.",                   // 146
    "Könnte ich mir deine Perücke leihen?",                                                                          // 147
    "Meine königliche Perücke? Nicht in tausend Jahren.",                                                            // 148
    "Wie beweise ich, dass ich der Herr bin?",                                                                       // 149
    "Der Herr trägt eine prächtige Perücke und einen leuchtenden Stab. Du hast keins von beidem.",                   // 150
    "Opa, weißt du etwas über einen leuchtenden Stab?",                                                              // 151
    "Meinen alten Stab? Den hält der Zauberer auf dem Balkon seit Jahrhunderten fest.",                              // 152
    "Siehe da! Der Stab des Herrn!",                                                                                 // 153
    "Zerbrochen und dunkel. Wie du. Bring ihn zum Leuchten, dann vergess ich die Perücke.",                          // 154
    "Siehe da! Ein leuchtender Stab! Sehe ich jetzt aus wie der Herr?",                                              // 155
    "Der leuchtende Stab! Vergessen wir die Perücke, Herr. Ihr seid nur geschrumpft. Ihr dürft passieren!",          // 156
    "Opa, du siehst schrecklich aus.",                                                                               // 157
    "Danke. Ich bin seit dem Mittagessen um vierzig Jahre gealtert.",                                                // 158
    "Kann ich dir irgendwie helfen?",                                                                                // 159
    "Hol den Gral. Und hör auf, Fragen zu stellen. Das ist anstrengend.",                                            // 160
    "Wegen der Perücke...",                                                                                          // 161
    "Immer noch nein. Ich sterbe, aber senil bin ich nicht.",                                                        // 162
    "Wo sind die anderen Schlüssel für das Gitter?",                                                                 // 163
    "Einer ist im Stadtmuseum. Ich habe ihn 1743 verliehen. Der andere... keine Ahnung.",                            // 164
    "Ich habe den Schlüssel von der Katze!",                                                                         // 165
    "Großartig, junger Herr. Nur noch zwei.",                                                                        // 166
    "Opa sagt, ein Schlüssel ist im Stadtmuseum. Wie komme ich in die Stadt?",                                       // 167
    "Durch den Geheimgang im Verlies, junger Herr. Er führt direkt in die Stadt.",                                   // 168
    "Franco, was steht im Tagebuch über das Ding hinter der Tür der Schatzkammer?",                                  // 169
    "Das ist Poppy, junger Herr. Der Schoßkrake des Herrn. Er bewacht den Gral und frisst Besucher.",                // 170
    "Laut Tagebuch liebt er sein Kauspielzeug über alles. Leider wurde es vor Jahren gestohlen.",                    // 171
    "Opa, du siehst noch schlimmer aus.",                                                                            // 172
    "Hm? Wer ist da? Ist schon Sonnenaufgang? Sag der Sonne, sie soll warten.",                                      // 173
    "Erzähl mir noch mal, wie es passiert ist?",                                                                     // 174
    "Knoblauchsaft... in meinem Blut... diese Jäger... chrrr...",                                                    // 175
    "Opa, ein riesiger Krake bewacht den Gral!",                                                                     // 176
    "Poppy? Tu meinem kleinen Poppy nichts. Er ist ein Schatz, wenn er sein Kauspielzeug hat.",                      // 177
    "Opa, darf ich mir jetzt deine Perücke leihen?",                                                                 // 178
    "Bring mir den Gral, und du bekommst, was du willst... chrrr...",                                                // 179
    "Das ist die Schatzkammer, junger Herr. Leider hat der Herr die Kombination vergessen.",                         // 180
    "Fünf Knöpfe? Ein Kinderspiel.",                                                                                 // 181
    "Hoppla. Jetzt ist da ein Gitter. Mit drei Schlüssellöchern.",                                                   // 182
    "Ich lese im Tagebuch des Herrn nach, junger Herr. Bitte fassen Sie nichts mehr an.",                            // 183
    "Herr, der Gral ist unsere einzige Hoffnung. Aber Ihr seid viel zu schwach, ihn zu holen.",                      // 184
    "Dann schick jemanden. Irgendwen! Wen haben wir?",                                                               // 185
    "Es gibt nur Euren Enkel, Herr. Den Ihr nach Paris verbannt habt.",                                              // 186
    "Den? Der schläft bis Sonnenuntergang und isst mit den Fingern.",                                                // 187
    "Er gehört zur Familie, Herr. Und er ist der einzige Vampir außer Euch.",                                        // 188
    "Na gut. Hol ihn, Franco. Und beeil dich, ich spüre schon eine Falte kommen.",                                   // 189
    "Ich brauche alle drei Schlüssel, um dieses Gitter zu öffnen.",                                                  // 190
    "Ich muss diesen diebischen Vogel aufhalten.",                                                                   // 191
    "Jetzt die Knöpfe. Fünf Stück, und nur eine richtige Reihenfolge.",                                              // 192
    "Jetzt die Knöpfe. Fünf Stück, und nur eine richtige Reihenfolge.",                                              // 193
    "Falsche Reihenfolge. Die Tür hat sich nicht mal gerührt.",                                                      // 194
    "Huch! Was ist das denn?",                                                                                       // 195
    "Husch! Husch! Geh jemand anderen nerven!",                                                                      // 196
    "Solange er mich beobachtet, gehe ich nicht in die Nähe des Grals.",                                             // 197
    "Opa schläft. Seine Perücke wird er eine Weile nicht vermissen.",                                                // 198
    "Ein Buch mit Cocktailrezepten. \"Bloody Mary, ohne Mary.\"",                                                    // 199
    "Hm. Nichts passiert. Ich muss etwas falsch gemacht haben.",                                                     // 200
    "Die Diener tun nur, was man ihnen sagt. Genau das, nicht mehr.",                                                // 201
    "Das lasse ich besser beim Templer.",                                                                            // 202
    "Ein zerbrochener Stab. Da kribbelt noch ein wenig Magie drin.",                                                 // 203
    "Zara leuchtet! Komm her, mein kleines Nachtlicht.",                                                             // 204
    "Armer Kerl. Er wartet schon sehr lange auf seinen Anwalt.",                                                     // 205
    "He, euch kenne ich doch! Was macht ihr in Opas Verlies?",                                                       // 206
    "Gekritzel an der Wand: \"Tag 3412. Immer noch kein Anwalt.\"",                                                  // 207
    "Au, mein Kopf! Sie haben meinen Stab... und Zara!",                                                             // 208
    "Miez, miez, miez!",                                                                                             // 209
    "Heiße Würstchen, zehn Cent! Frisch von gestern!",                                                               // 210
    "Ich hätte gern eins, aber ich habe keinen Cent.",                                                               // 211
    "Ich habe einen Gutschein für ein Gratiswürstchen!",                                                             // 212
    "Ein Gutschein! Sie Glückspilz. Ein Würstchen, kommt sofort!",                                                   // 213
    "Wer da? Parole!",                                                                                               // 214
    "Krähen fliegen um Mitternacht rückwärts.",                                                                      // 215
    "Nur wenn der Käse blau ist. Und?",                                                                              // 216
    "Pass auf deine Füße auf, Gefahr ist nah.",                                                                      // 217
    "Richtig! Aber das Treffen fällt heute aus. Die Chefin ist erkältet.",                                           // 218
    "Schon wieder? Dann gehe ich eben heim und poliere meine Pflöcke.",                                              // 219
    "Hoffentlich war das der Rest der Parole.",                                                                      // 220
    "Krähen fliegen um Mitternacht rückwärts.",                                                                      // 221
    "Nur wenn der Käse blau ist.",                                                                                   // 222
    "Und der Pflock ist in der Post.",                                                                               // 223
    "Falsch! Der letzte Teil wurde geändert. Verschwinde.",                                                          // 224
    "Geändert? Seit wann? Mir sagt ja nie jemand was!",                                                              // 225
    "Vermummte Typen und geheime Parolen. Das müssen die Jäger sein!",                                               // 226
    "Ich muss in dieses Gebäude hinein.",                                                                            // 227
    "Verzeihung, ich warte immer noch auf mein Gratiswürstchen.",                                                    // 228
    "Dieser verflixte Vogel!",                                                                                       // 229
    "Verzeihung, ich warte immer noch auf mein Gratiswürstchen.",                                                    // 230
    "Der Vogel ruiniert mich! Ich kann nicht noch eins verschenken!",                                                // 231
    "Nur noch eins. Glauben Sie mir, diesmal ist es anders.",                                                        // 232
    "Tut mir leid, nur ein Gratiswürstchen pro Kunde.",                                                              // 233
    "Diesmal bin ich bereit.",                                                                                       // 234
    "Also gut. Noch ein Versuch mit dem Würstchen.",                                                                 // 235
    "Diesmal bin ich bereit.",                                                                                       // 236
    "Ein leerer Wegweiser. Wer wohl das Schild genommen hat? Ach ja. Ich.",                                          // 237
    "Eine 8, genau wie an der Tür des Verstecks. Das dürfte ein paar Kapuzen verwirren.",                            // 238
    "Parole?",                                                                                                       // 239
    "Äh... Krähen fliegen um Mitternacht rückwärts?",                                                                // 240
    "Nur wenn der Käse blau ist.",                                                                                   // 241
    "Falsch! Keine Parole, kein Zutritt.",                                                                           // 242
    "Ich, ähm... habe den letzten Teil vergessen.",                                                                  // 243
    "Schwertfisch?",                                                                                                 // 244
    "Drei Affen in einem Trenchcoat?",                                                                               // 245
    "Pass auf deine Füße auf, Gefahr ist nah.",                                                                      // 246
    "Parole akzeptiert. Aber Mitglieder tragen Kutten. Komm wieder, wenn du eine anhast.",                           // 247
    "Könntest du nicht ausnahmsweise ein Auge zudrücken?",                                                           // 248
    "Wo kriege ich eine Kutte her? Vielleicht näht mir die Schneiderin in der Stadt eine.",                          // 249
    "Parole akzeptiert. Aber Mitglieder tragen Kutten. Komm wieder, wenn du eine anhast.",                           // 250
    "Schau! Ich trage meine Kutte.",                                                                                 // 251
    "Komm herein, Bruder.",                                                                                          // 252
    "Ein Schild mit der Nummer 8. Die Tür des Verstecks hat genau so eins.",                                         // 253
    "Ein altes Messer. Zu stumpf, um Butter zu schneiden.",                                                          // 254
    "Eine Kelle. Gut für Suppe oder alles andere, was man schöpfen muss.",                                           // 255
    "\"Vampire verboten.\" Pah. Wer soll das denn kontrollieren?",                                                   // 256
    "Oh, oh. Der Typ starrt auf meine Eckzähne.",                                                                    // 257
    "Vielleicht halte ich mich von dieser Kneipe lieber fern.",                                                      // 258
    "Extrascharfe Soße. Für Leute, die keine Geschmacksknospen mehr haben.",                                         // 259
    "Zum Goldenen Knoblauch. Ein reizender Name für eine Kneipe, wenn man kein Vampir ist.",                         // 260
    "Das Königliche Theater. Die Heimat der berühmten Miss Barbette.",                                               // 261
    "Ein Plakat für die Vorstellung heute Abend.",                                                                   // 262
    "Das Theater ist geschlossen. Fest verriegelt.",                                                                 // 263
    "Hoffentlich habe ich ihnen nicht zu viel verraten.",                                                            // 264
    "Chefin, die Späher sind zurück. Das Schloss ist kaum bewacht.",                                                 // 265
    "Ausgezeichnet. Jetzt, wo die alte Fledermaus im Sterben liegt, gehört ihr Schloss uns.",                        // 266
    "Und der Schatz, Chefin?",                                                                                       // 267
    "Vor allem der Schatz. Wir schlagen bald zu.",                                                                   // 268
    "Oh, ist das ein Bauplan des Schlosses?",                                                                        // 269
    "Wer bist du denn?",                                                                                             // 270
    "Der Neue! Neues Mitglied, neue Kutte. Siehst du?",                                                              // 271
    "Willkommen, Neuer! Snacks gibt's donnerstags.",                                                                 // 272
    "Genug geplaudert!",                                                                                             // 273
    "Finger weg von der heiligen Reliquie!",                                                                         // 274
    "Macht das Wacheschieben Spaß?",                                                                                 // 275
    "Ich stehe nachts mit einem Morgenstern hier. Meine Mutter denkt, ich sei Zahnarzt.",                            // 276
    "Worum geht es in diesem Bund eigentlich?",                                                                      // 277
    "Wir jagen Vampire. Na ja, meistens halten wir Sitzungen über die Vampirjagd ab.",                               // 278
    "Ist das eine Quietscheente?",                                                                                   // 279
    "Das ist die heilige Reliquie! Sie zähmt die Bestie, die den Gral bewacht.",                                     // 280
    "He! Weg von der Kiste!",                                                                                        // 281
    "Schau, Chefin. Hier ist ein Geheimgang.",                                                                       // 282
    "Genial! Markier ihn!",                                                                                          // 283
    "Der Neue ist ein Genie!",                                                                                       // 284
    "Und hier patrouillieren die Wachen. Jede Stunde.",                                                              // 285
    "Wachen? Welche Wachen?",                                                                                        // 286
    "Schreib das auf!",                                                                                              // 287
    "Und hier schläft Dracula.",                                                                                     // 288
    "In der Besenkammer?",                                                                                           // 289
    "Vampire sind eben seltsam, Chefin.",                                                                            // 290
    "Ähm... und diese Stelle hier ist auch sehr wichtig. Glaubt mir.",                                               // 291
    "Ein uralter Schlüssel! Einer der drei!",                                                                        // 292
    "Hoffentlich habe ich ihnen nicht zu viel verraten.",                                                            // 293
    "Lucy! Ihre Leute haben meine unbezahlbare Urne angeknackst!",                                                   // 294
    "Meine Leute? Wir behandeln alles mit Liebe.",                                                                   // 295
    "Ich schreibe an Ihre Zentrale. Ihre Firma kommt auf die schwarze Liste!",                                       // 296
    "Schreib diesen Brief, George, und du wirst es bereuen.",                                                        // 297
    "Ha! Zu spät. Der Brief ist schon bei der Post.",                                                                // 298
    "Und wenn Lucy von Ihrem Brief erfährt?",                                                                        // 299
    "Unmöglich. Er liegt sicher auf der Post.",                                                                      // 300
    "Ein uralter Schlüssel. Das Gitter vor Opas Schatzkammer braucht drei davon.",                                   // 301
    "Nicht anfassen!",                                                                                               // 302
    "Lucy, der Mann vom Museum schreibt an Ihre Zentrale. Er will Sie auf die schwarze Liste setzen!",               // 303
    "George? Der redet nur. Ohne Beweis hört ihm keiner zu.",                                                        // 304
    "Georges Brief liegt da in der Post!",                                                                           // 305
    "Finger weg von der Post! Sadie, pass auf ihn auf.",                                                             // 306
    "Heute schon was gefangen?",                                                                                     // 307
    "Nur eine Erkältung.",                                                                                           // 308
    "Die Fische beißen heute nicht. Jedenfalls nicht ohne Haken.",                                                   // 309
    "Ein Gutschein für ein Gratiswürstchen! Ich Glückspilz.",                                                        // 310
    "Vorsicht, Sadie beißt. Sie bewacht die Post besser als ich.",                                                   // 311
    "Lust auf einen Hotdog?",                                                                                        // 312
    "Einen Hotdog ohne alles? Nein, danke.",                                                                         // 313
    "Was ist denn falsch daran?",                                                                                    // 314
    "Ich esse sie nur mit viel scharfer Soße. Je schärfer, desto besser.",                                           // 315
    "Wie wäre es mit einem extrascharfen Hotdog?",                                                                   // 316
    "Das lob ich mir! Mmm... SCHARF! Wasser! Ich brauche Wasser!",                                                   // 317
    "Georges Beschwerdebrief an Lucys Zentrale. Das sollte Lucy sehen.",                                             // 318
    "Ein Morgenstern. Gut, um Dinge zu zerschlagen. Töpferwaren zum Beispiel.",                                      // 319
    "Eine Angel. Aber ohne Haken.",                                                                                  // 320
    "Braves Mädchen, Sadie.",                                                                                        // 321
    "Hier sind nur unzustellbare Briefe.",                                                                           // 322
    "Ein Fass voll klebrigem Teer. Ich bräuchte etwas, um ihn abzuschöpfen.",                                        // 323
    "Ein Löffel Teer in meiner Tasche. Reizend.",                                                                    // 324
    "Dieses alte Messer ist zu stumpf, um irgendetwas zu schneiden.",                                                // 325
    "Dunkles, kaltes Wasser. Da unten gibt es bestimmt Fische.",                                                     // 326
    "FREE",                                                                                                          // 327
    "Ein Liebesbrief, der im Wasser treibt. Da hat jemand einen Korb bekommen.",                                     // 328
    "Das Segel ist fest verschnürt. Ich bräuchte etwas Scharfes, um es loszuschneiden.",                             // 329
    "Hier ist Ihr Beweis. Sein Beschwerdebrief.",                                                                    // 330
    "Diese Ratte! Jungs, holt die Brecheisen. Wir fahren ins Museum!",                                               // 331
    "Da ist er. Jungs, lasst es wie einen Unfall aussehen.",                                                         // 332
    "Mein Museum! Meine Urne! Meine Würde!",                                                                         // 333
    "Sie sind weg. Sie können jetzt rauskommen.",                                                                    // 334
    "Geht nicht! Ich stecke fest! Holen Sie mich aus der Urne!",                                                     // 335
    "Soll ich diesen Schlüssel verwahren, solange Sie... verhindert sind?",                                          // 336
    "Ja, ja, nehmen Sie ihn! Holen Sie mich nur raus!",                                                              // 337
    "Endlich, der Lieferjunge! Wo ist Miss Barbettes Schmuck?",                                                      // 338
    "Schmuck? Ich bin nicht der Lieferjunge.",                                                                       // 339
    "Kein Schmuck, keine Vorstellung. Also, hast du ihn oder nicht?",                                                // 340
    "Nicht dabei, nein. Ich bin gleich zurück... irgendwann.",                                                       // 341
    "Und komm nicht ohne ihn wieder!",                                                                               // 342
    "Nicht du schon wieder! Miss Barbette empfängt keine Verehrer.",                                                 // 343
    "Aber ich habe ihr neunundneunzig Briefe geschrieben!",                                                          // 344
    "Briefe sind kein Schmuck, Schätzchen. Husch!",                                                                  // 345
    "Du schon wieder? Hast du diesmal den Schmuck dabei?",                                                           // 346
    "Nicht dabei, nein. Ich bin gleich zurück... irgendwann.",                                                       // 347
    "Eine Vertiefung in Form eines Anchs. Das Teil, das hier hineinpasst, fehlt.",                                   // 348
    "Ich gehe sofort zur Polizei!",                                                                                  // 349
    "Eine echte Mumie! Und eine Halskette.",                                                                         // 350
    "Hoffentlich ist die nicht verflucht.",                                                                          // 351
    "Eine Mumie. Sie sieht besser aus als Opa im Moment.",                                                           // 352
    "Hier ist der Schmuck. Frisch aus dem Museum.",                                                                  // 353
    "Oh! Noch schöner, als ich ihn in Erinnerung hatte. Dann komm herein.",                                          // 354
    "Miss Barbette, kennen Sie einen gewissen Andrew?",                                                              // 355
    "Der mir jeden Tag Briefe schreibt? Schätzchen, damit zünde ich den Ofen an.",                                   // 356
    "Schätzchen, diese Frisur! Lass mich was Modernes daraus schneiden.",                                            // 357
    "Nein, danke! Aber vielleicht bringe ich Ihnen etwas anderes zum Schneiden.",                                    // 358
    "Ein großer eiserner Haken. Gut, um Fische zu fangen. Oder Piraten.",                                            // 359
    "Ein Liebesbrief. Kein Name darauf, aber er trieft vor Leidenschaft. Und Meerwasser.",                           // 360
    "Andrew, ich habe einen Brief für dich. Von Miss Barbette!",                                                     // 361
    "Aber... er ist nicht unterschrieben.",                                                                          // 362
    "Sie ist schüchtern!",                                                                                           // 363
    "Wenn er wenigstens nach ihrem Parfüm röche. Dann würde ich es glauben.",                                        // 364
    "Finger weg von meinem Parfüm, Schätzchen. Das kostet mehr als du.",                                             // 365
    "Iiih! Eine Ratte! Eine Zombieratte! Victoria!",                                                                 // 366
    "Nicht noch eine. Das alte Theater ist voll davon. Zurücktreten!",                                               // 367
    "Miss Barbettes Parfüm. Es duftet nach Rosen und Geld.",                                                         // 368
    "Eine Kurbel. Die passt bestimmt zu irgendeiner alten Maschine.",                                                // 369
    "Andrew, ich habe einen Brief für dich. Von Miss Barbette!",                                                     // 370
    "Mmm, ihr Parfüm! Der ist wirklich von ihr!",                                                                    // 371
    "Hier, probier diese Perücke. Schwarz und schick, genau wie Barbette sie mag.",                                  // 372
    "Ich sehe hinreißend aus!",                                                                                      // 373
    "Worauf wartest du noch? Geh zu ihr!",                                                                           // 374
    "So, wie ich aussehe? Erst muss ich mich in Schale werfen.",                                                     // 375
    "Worauf wartest du noch? Geh zu ihr!",                                                                           // 376
    "Nicht, bevor sie meine Briefe beantwortet.",                                                                    // 377
    "Warum bist du dann noch hier?",                                                                                 // 378
    "Du hast recht! Barbette, ich komme!",                                                                           // 379
    "Endlich ist er weg.",                                                                                           // 380
    "Wie wäre es mit dieser Perücke? Die würde dir stehen.",                                                         // 381
    "Das ist ein totes Tier!",                                                                                       // 382
    "Wie wäre es mit dieser Perücke? Die würde dir stehen.",                                                         // 383
    "Schwarz, ja, aber dieser Schnitt ist seit zweihundert Jahren aus der Mode.",                                    // 384
    "Und wie wäre es mit dieser schicken Perücke?",                                                                  // 385
    "Schick, aber weiß? Barbette mag nur dunkle, geheimnisvolle Männer.",                                            // 386
    "Würdest du nicht lieber etwas anderes machen?",                                                                 // 387
    "Lieber wäre ich bei Miss Barbette. Aber sie will mich nicht sehen.",                                            // 388
    "Wozu sind wir noch mal hier?",                                                                                  // 389
    "Wir jagen Vampire. Na ja, meistens halten wir Sitzungen über die Vampirjagd ab.",                               // 390
    "Erzähl mir von Miss Barbette.",                                                                                 // 391
    "Der Star des Theaters! Ich schreibe ihr jeden Tag, aber sie antwortet nie.",                                    // 392
    "Hat Miss Barbette je zurückgeschrieben?",                                                                       // 393
    "Noch nicht. Die Post ist wohl langsam. Seit drei Jahren.",                                                      // 394
    "Warum starrst du ständig in diesen Spiegel?",                                                                   // 395
    "Ich übe meinen Charme. Aber die Haare... Bevor sie mich sieht, brauche ich eine schicke Perücke.",              // 396
    "Ich habe das Sicherheitsgitter aufbekommen, Opa!",                                                              // 397
    "Großartig! Jetzt die Knöpfe, in der richtigen Reihenfolge. Welche? Ich bin alt, kein Notizbuch.",               // 398
    "Die heilige Reliquie. Quietsch!",                                                                               // 399
    "Schau mal, was ich habe, Poppy! Apport!",                                                                       // 400
    "Ein riesiger Krake bewacht den Gral. Acht Arme, null Chancen.",                                                 // 401
    "Zu schnell für den Käfig!",                                                                                     // 402
    "FREE",                                                                                                          // 403
    "Könnten Sie dieser Perücke einen modernen Schliff geben?",                                                      // 404
    "Überlass das mir.",                                                                                             // 405
    "Voilà! Très chic.",                                                                                             // 406
    "Die Urne ist kaputt. Hoppla.",                                                                                  // 407
    "Trinkt, Herr. Der junge Herr Vimble hat Euch den Gral gebracht.",                                               // 408
    "Ich bin wieder jung! Wieder mächtig! Franco, meine königliche Perücke!",                                        // 409
    "Moment. Wo ist meine Perücke? WO IST MEINE PERÜCKE?",                                                           // 410
    "Vimble!!!",                                                                                                     // 411
    "Äh, ich glaube, ich habe in der Stadt etwas vergessen. Tschüss!",                                               // 412
    "Ein Anch, das altägyptische Symbol des Lebens. Praktisch für einen Vampir.",                                    // 413
    "Füttern Sie nicht meinen Hund, junger Mann!",                                                                   // 414
    "Käse im Theater? Passt. Die meisten Stücke hier sind auch Käse.",                                               // 415
    "Ich brauche eine Falle für diesen Vogel. Etwas Klebriges.",                                                     // 416
    "Husch! Husch! Geh jemand anderen nerven!",                                                                      // 417
    "Angeln ohne Haken? Na, versuchen wir es trotzdem.",                                                             // 418
    "Das Museum hat ein neues Ausstellungsstück.",                                                                   // 419
    "Eine Schaufensterpuppe. Die am besten Gekleidete hier im Raum.",                                                // 420
    "Diese Puppe steht kerzengerade. Eine ziemlich steife Konkurrenz.",                                              // 421
    "Die Puppe lacht nie über meine Witze. Schweres Publikum.",                                                      // 422
    "Das ist der letzte Schlüssel! Zurück zum Schloss.",                                                             // 423
    "Während sie beschäftigt sind, sehe ich mich mal um.",                                                           // 424
    "Poppy! Gib mir den Gral!",                                                                                      // 425
    "Grrrblblbl!",                                                                                                   // 426
    "Schwerter, Äxte, eine Quietscheente... Der ist schwer bewaffnet.",                                              // 427
    "Poppy, sei ein braver Junge und gib ihn her!",                                                                  // 428
    "Grrrblblbl!",                                                                                                   // 429
    "Lass den Gral los, Poppy! Das ist kein Spielzeug!",                                                             // 430
    "Er hat den Gral genommen! Komm sofort zurück!",                                                                 // 431
    "Poppy! Lass den Gral fallen!",                                                                                  // 432
    "Poppy, komm zurück!",                                                                                           // 433
    "Bitte, Poppy, gib mir den Gral! Ich nenne dich auch nie wieder Calamari!",                                      // 434
    "Bitte hör auf zu rennen! Ich bin zu alt dafür. Na ja, hundertzwölf.",                                           // 435
    "Keine Waffen mehr! Was willst du jetzt nach mir werfen?",                                                       // 436
    "Hab ihn! Vimble eins, Krake null!",                                                                             // 437
    "Falscher Weg. Hier war ich schon.",                                                                             // 438
    "Poppy! Opa wird sehr enttäuscht von dir sein!",                                                                 // 439
    "Grrrblblbl!",                                                                                                   // 440
    "Ha! Daneben!",                                                                                                  // 441
    "Schon wieder daneben! Acht Arme, und keiner kann zielen.",                                                      // 442
    "'n Abend! Ein Glas von Ihrem besten Roten, bitte. Sehr rot.",                                                   // 443
    "Letzte Chance, Poppy. Gib mir den Gral!",                                                                       // 444
    "Bitte, Poppy, gib mir den Gral! Ich nenne dich auch nie wieder Calamari!",                                      // 445
    "Grrrblblbl!",                                                                                                   // 446
    "Der Gral! Endlich habe ich ihn!",                                                                               // 447
    "Keiner flattert schneller als Vimble!",                                                                         // 448
    "Halt durch, Opa. Ich komme nach Hause!",                                                                        // 449
    "Opa! Ich habe den Gral!",                                                                                       // 450
    "Gut gemacht, junger Herr Vimble! Gerade noch rechtzeitig.",                                                     // 451
    "Hm? Wer ist da? Ist schon Sonnenaufgang? Sag der Sonne, sie soll warten.",                                      // 452
    "Opa, du siehst schrecklich aus.",                                                                               // 453
});
// clang-format on

static_assert(kRows.size() == kDialogueRowCount, "one text for every dialogue row");

}  // namespace

// External linkage comes from the extern declaration in dialogue_text.h; without that include, a
// const at namespace scope would stay private to this file. The copy duplicates only the string
// views, which keep pointing at the same literals, and since kRows is constexpr the table is
// filled before any dynamic initializer runs. std::to_array takes its size from the list, so a
// dropped line gives 453 entries and stops the build, where an array declared with 454 would pad
// the end with an empty view. The count can't catch order: two swapped lines still compile, and
// each row then shows the other's text.
const DialogueTextTable kDialogueTextGerman = kRows;

}  // namespace game
